/*
 * Tests building, querying and replacing menus, and what a window hears when the user picks an
 * item. The fixture registers a class that names a menu template, creates a window from it and
 * keeps the menu handle. `user::ChooseMenuItem` plays the user, the window procedure appends what
 * it receives to `g_log`, and the tests compare that order. The item ids and positions used here
 * come from the template registered as TestMenu.
 */
#include <string>
#include <vector>

#include "platform/menu.h"
#include "platform/user.h"
#include "platform/window.h"
#include "tests/platform/headless_fixture.h"

namespace {

using ::testing::ElementsAre;

std::vector<std::string> g_log;

// Grays Paste whenever the Edit popup (index 1 of the bar) opens without text to paste.
LRESULT MenuOwnerProc(HWND hwnd, UINT m, WPARAM w, LPARAM l) {
  switch (m) {
    case WM_INITMENU:
      g_log.push_back("initmenu");
      return 0;
    case WM_INITMENUPOPUP:
      g_log.push_back("popup " + std::to_string(LOWORD(static_cast<WPARAM>(l))));
      // The index counts within the popup's own parent. Recent reports 2 because it is the third
      // entry of File, so 1 means Edit only as long as no nested popup sits at position 1.
      if (LOWORD(static_cast<WPARAM>(l)) == 1)
        EnableMenuItem(GetMenu(hwnd), 21,
                       IsClipboardFormatAvailable(CF_TEXT) ? MF_ENABLED : MF_GRAYED);
      return 0;
    case WM_COMMAND:
      g_log.push_back("command " + std::to_string(LOWORD(w)));
      return 0;
    default:
      return DefWindowProc(hwnd, m, w, l);
  }
}

class MenuTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    g_log.clear();
    WNDCLASS wc;
    wc.lpszClassName = "MenuOwner";
    wc.lpfnWndProc = MenuOwnerProc;
    wc.lpszMenuName = "testmenu";  // the class menu, found ignoring case
    RegisterClass(wc);
    // The null menu argument leaves the window with its class menu, which `GetMenu` then returns.
    hwnd_ = CreateWindow("MenuOwner", "m", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, HWND{},
                         HMENU{}, HINSTANCE{}, nullptr);
    menu_ = GetMenu(hwnd_);
  }
  HWND hwnd_{};
  HMENU menu_{};
};

TEST_F(MenuTest, TheClassMenuIsBuiltFromItsTemplate) {
  ASSERT_TRUE(IsMenu(menu_));
  EXPECT_EQ(GetMenuItemCount(menu_), 3);
  EXPECT_EQ(GetMenuString(menu_, 0, MF_BYPOSITION), "&File");
  EXPECT_EQ(GetMenuState(menu_, 2, MF_BYPOSITION) & (MF_HELP | MF_POPUP), MF_HELP | MF_POPUP);
  const HMENU file = GetSubMenu(menu_, 0);
  // New, the separator, Recent and Exit: a separator takes up a position, which puts Exit at 3.
  EXPECT_EQ(GetMenuItemCount(file), 4);
  EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR);
  EXPECT_EQ(GetMenuItemID(file, 3), 13u);
  EXPECT_EQ(GetMenuItemID(file, 2), MENU_ITEM_MISSING) << "a popup has no id";
  EXPECT_EQ(GetMenuString(menu_, 12, MF_BYCOMMAND), "Two") << "found inside a nested popup";
  EXPECT_EQ(GetMenuString(menu_, 20, MF_BYCOMMAND), "&Undo\tCtrl+Z");
  EXPECT_EQ(LoadMenu(HINSTANCE{}, "NoSuchMenu"), HMENU{});
}

TEST_F(MenuTest, CheckAndGrayStatesReturnThePreviousState) {
  struct Step {
    UINT (*call)(HMENU, UINT, UINT);
    UINT flags;
    UINT previous;
  };
  // The steps build on each other: a step expects the state left by the one before it. Checking
  // and graying are tracked apart, so the first EnableMenuItem step sees MF_ENABLED whatever the
  // check steps did. The last step leaves item 11 disabled for the checks below.
  const std::vector<Step> steps = {
      {CheckMenuItem, MF_CHECKED, MF_UNCHECKED}, {CheckMenuItem, MF_CHECKED, MF_CHECKED},
      {CheckMenuItem, MF_UNCHECKED, MF_CHECKED}, {EnableMenuItem, MF_GRAYED, MF_ENABLED},
      {EnableMenuItem, MF_ENABLED, MF_GRAYED},   {EnableMenuItem, MF_DISABLED, MF_ENABLED},
  };
  for (const Step& s : steps) EXPECT_EQ(s.call(menu_, 11, MF_BYCOMMAND | s.flags), s.previous);
  EXPECT_EQ(GetMenuState(menu_, 11, MF_BYCOMMAND), MF_DISABLED);
  // Without MF_BYPOSITION the 11 is taken as an id. The check mark is added to the disabled state
  // and does not replace it.
  CheckMenuItem(menu_, 11, MF_CHECKED);
  EXPECT_EQ(GetMenuState(menu_, 11, MF_BYCOMMAND), MF_DISABLED | MF_CHECKED);
  EXPECT_EQ(CheckMenuItem(menu_, 999, MF_CHECKED), MENU_ITEM_MISSING);
  EXPECT_EQ(GetMenuState(menu_, 999, MF_BYCOMMAND), MENU_ITEM_MISSING);
}

TEST_F(MenuTest, ChoosingAnItemOpensItsPopupsFirst) {
  EXPECT_TRUE(user::ChooseMenuItem(hwnd_, 12));
  // Item 12 lies in Recent, the entry at position 2 of File, so the popups open from the outside
  // in before the command arrives.
  EXPECT_THAT(g_log, ElementsAre("initmenu", "popup 0", "popup 2", "command 12"));
  g_log.clear();
  EXPECT_FALSE(user::ChooseMenuItem(hwnd_, 999));
  EXPECT_TRUE(g_log.empty());
}

TEST_F(MenuTest, AnItemGrayedWhenItsPopupOpensCannotBeChosen) {
  // The procedure grays item 21 while Edit opens, and the choice is settled only after that, so no
  // command follows.
  EXPECT_FALSE(user::ChooseMenuItem(hwnd_, 21));
  EXPECT_THAT(g_log, ElementsAre("initmenu", "popup 1"));
  EXPECT_EQ(GetMenuState(menu_, 21, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);

  SetClipboardText("x");
  g_log.clear();
  EXPECT_TRUE(user::ChooseMenuItem(hwnd_, 21));
  EXPECT_THAT(g_log, ElementsAre("initmenu", "popup 1", "command 21"));

  // File itself has no id, so it is addressed by position. Being gray it cannot open, and the log
  // stops at initmenu although item 10 is enabled.
  EnableMenuItem(menu_, 0, MF_BYPOSITION | MF_GRAYED);  // the whole File popup
  g_log.clear();
  EXPECT_FALSE(user::ChooseMenuItem(hwnd_, 10));
  EXPECT_THAT(g_log, ElementsAre("initmenu"));
}

TEST_F(MenuTest, SetMenuReplacesTheBar) {
  const HMENU bar = CreateMenu();
  const HMENU popup = CreatePopupMenu();
  AppendMenu(popup, MF_STRING, 77, "Seventy-seven");
  AppendMenu(bar, MF_POPUP, static_cast<UINT>(popup), "&Own");
  EXPECT_TRUE(SetMenu(hwnd_, bar));
  EXPECT_EQ(GetMenu(hwnd_), bar);
  EXPECT_TRUE(user::ChooseMenuItem(hwnd_, 77));
  EXPECT_FALSE(user::ChooseMenuItem(hwnd_, 10)) << "the old bar is gone from the window";
  EXPECT_TRUE(IsMenu(menu_)) << "but not destroyed";
  // SetMenu only detached the old bar, so the window will not clean it up and the test has to.
  DestroyMenu(menu_);
}

}  // namespace
