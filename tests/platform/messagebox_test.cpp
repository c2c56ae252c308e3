/*
 * Tests which windows a message box blocks while it is up, and what may happen before it is
 * answered. `headless::ExpectBox` queues an answer ahead of the call, either a button id or a
 * callback; the callback runs inside `MessageBox`, and its return value becomes the result. State
 * that exists only while the box is up is therefore checked in the callback, and the restored
 * state after the call. The fixture offers `main_` as an owner and `grid_` as an unrelated window
 * with a button.
 */
#include <string>
#include <vector>

#include "platform/messagebox.h"
#include "platform/user.h"
#include "platform/window.h"
#include "tests/platform/headless_fixture.h"

namespace {

std::vector<int> g_commands;

// A popup with an OK button at id 1, in the way of the grid editor's button bar.
LRESULT PopupProc(HWND hwnd, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_COMMAND) {
    g_commands.push_back(LOWORD(w));
    // Sent and not posted, so the default handling of WM_CLOSE has destroyed the window by the
    // time the click returns.
    if (LOWORD(w) == 1) SendMessage(hwnd, WM_CLOSE, 0, 0);
    return 0;
  }
  return DefWindowProc(hwnd, m, w, l);
}

class MessageBoxTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    g_commands.clear();
    WNDCLASS wc;
    wc.lpszClassName = "Popup";
    wc.lpfnWndProc = PopupProc;
    RegisterClass(wc);
    main_ = MakePopup("Main");
    grid_ = MakePopup("Grid");
    gridOk_ = CreateWindow(BUTTON_CLASS, "OK", WS_CHILD | WS_VISIBLE, 0, 0, 60, 20, grid_,
                           ChildId(1), HINSTANCE{}, nullptr);
  }
  static HWND MakePopup(const char* title) {
    return CreateWindow("Popup", title, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 200, 100, HWND{},
                        HMENU{}, HINSTANCE{}, nullptr);
  }
  HWND main_{}, grid_{}, gridOk_{};
};

TEST_F(MessageBoxTest, AnOwnedBoxBlocksItsOwnerAndAnUnownedOneBlocksNothing) {
  struct Case {
    const char* name;
    bool owned;
  };
  for (const Case& c : {Case{"owned", true}, Case{"unowned", false}}) {
    headless::ExpectBox([&](const ShownBox& box) {
      EXPECT_EQ(box.owner, c.owned ? main_ : HWND{}) << c.name;
      EXPECT_EQ(IsWindowEnabled(main_), c.owned ? FALSE : TRUE) << c.name;
      EXPECT_EQ(user::CanReach(main_), c.owned ? FALSE : TRUE) << c.name;
      EXPECT_TRUE(user::CanReach(gridOk_)) << c.name << ": other windows stay usable";
      EXPECT_TRUE(IsInsideModal());
      return IDNO;
    });
    EXPECT_EQ(MessageBox(c.owned ? main_ : HWND{}, "Save?", "Pelki", MB_YESNOCANCEL), IDNO);
    EXPECT_TRUE(IsWindowEnabled(main_)) << c.name;
    EXPECT_FALSE(IsInsideModal());
  }
  // Both passes of the loop are on record, in the order shown.
  ASSERT_EQ(headless::ShownBoxes().size(), 2u);
  EXPECT_EQ(headless::ShownBoxes()[0].type, MB_YESNOCANCEL);
  EXPECT_EQ(headless::ShownBoxes()[1].caption, "Pelki");
}

TEST_F(MessageBoxTest, AnUnownedBoxsAnswerMayFirstWorkInAnotherWindow) {
  // The box waits while the user finishes in the grid window and presses its OK.
  headless::ExpectBox([&](const ShownBox& box) {
    EXPECT_EQ(box.caption, "Finished Editing");
    EXPECT_EQ(ModalDepth(), 1);
    // With no owner given, the box disables nothing, so this click reaches the grid even though a
    // modal box is up.
    EXPECT_TRUE(headless::Click(grid_, 1));
    EXPECT_FALSE(IsWindow(grid_)) << "the grid closed itself";
    return IDOK;
  });
  EXPECT_EQ(MessageBox(HWND{}, " ", "Finished Editing", MB_OK), IDOK);
  EXPECT_EQ(g_commands, std::vector<int>{1});
  EXPECT_EQ(ModalDepth(), 0);
}

TEST_F(MessageBoxTest, ABoxWhileABoxOwnedByTheSameWindowIsUpKeepsTheOwnerDisabled) {
  // Queued answers are used in order: the outer box takes this callback, and the nested call
  // inside it takes the plain IDOK queued below. Closing the inner box must not enable `main_`
  // while the outer one still needs it disabled.
  headless::ExpectBox([&](const ShownBox&) {
    EXPECT_EQ(MessageBox(main_, "second", "x", MB_OK), IDOK);
    EXPECT_FALSE(IsWindowEnabled(main_)) << "the outer box still holds the owner";
    return IDOK;
  });
  headless::ExpectBox(IDOK);
  MessageBox(main_, "first", "x", MB_OK);
  EXPECT_TRUE(IsWindowEnabled(main_));
}

}  // namespace
