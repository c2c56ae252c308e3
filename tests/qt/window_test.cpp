// Program windows on the Qt back end: the menu bar follows the program's check marks and
// graying and sends the popup notifications, an unowned box leaves another window usable,
// and a window's paint lands on its widget.
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/menu.h"
#include "platform/messagebox.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_windows.h"
#include "platform/resource.h"
#include "platform/user.h"
#include "platform/window.h"
#include "tests/qt/qt_fixture.h"

namespace {

constexpr UINT kOpen = 100;
constexpr UINT kExit = 101;
constexpr UINT kWarnings = 168;
constexpr UINT kAbout = 300;
constexpr UINT kShowBox = 400;

MenuItemTemplate Item(std::string text, UINT id, UINT flags = 0) {
  MenuItemTemplate item;
  item.text = std::move(text);
  item.id = id;
  item.flags = flags;
  return item;
}

// A popup carries id 0, since it opens its children and sends no command of its own.
MenuItemTemplate Popup(std::string text, std::vector<MenuItemTemplate> children, UINT flags = 0) {
  MenuItemTemplate item = Item(std::move(text), 0, flags);
  item.children = std::move(children);
  return item;
}

void RegisterTestMenu() {
  // Registered once for the whole program. The order matters: File is popup 0 and Preferences
  // popup 1 in the expected notification log. MF_HELP is what sends the Help popup to the corner
  // of the bar.
  static const bool registered = [] {
    MenuTemplate menu;
    menu.name = "QtTestMenu";
    menu.items = {
        Popup("&File", {Item("&Open...", kOpen), Item("", 0, MF_SEPARATOR), Item("E&xit", kExit)}),
        Popup("&Preferences",
              {Item("&Warning Messages", kWarnings, MF_CHECKED), Item("&Show Box", kShowBox)}),
        Popup("&Help", {Item("&About Pelki...", kAbout)}, MF_HELP),
    };
    return RegisterMenuTemplate(std::move(menu)) != FALSE;
  }();
  (void)registered;
}

// What TestMainProc records for the running test. warnings starts as true to agree with the
// MF_CHECKED mark in the menu template; the first command turns both off.
struct MainState {
  std::vector<std::string> seen;
  bool warnings = true;
  bool commandWhileModal = false;
  int boxResult = 0;
};
// TestMainProc uses this without a null check, so it must point to a state before a QtTestMain
// window gets a menu or command message.
MainState* g_main = nullptr;

LRESULT TestMainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITMENU:
      g_main->seen.push_back("initmenu");
      return 0;
    case WM_INITMENUPOPUP:
      // The low word of lParam is the popup's position in the menu, so File logs "popup 0" and
      // Preferences "popup 1".
      g_main->seen.push_back("popup " + std::to_string(LOWORD(std::uintptr_t(lParam))));
      // Graying happens while the popup is being opened, which lets the test see whether a change
      // made in this handler reaches the menu before the user does.
      EnableMenuItem(GetMenu(hwnd), kOpen, MF_GRAYED);
      return 0;
    case WM_COMMAND:
      g_main->seen.push_back("command " + std::to_string(LOWORD(wParam)));
      if (LOWORD(wParam) == kWarnings) {
        // Recorded before warnings is flipped, because tests wait for the flip and then read this
        // value.
        g_main->commandWhileModal = IsInsideModal();
        g_main->warnings = !g_main->warnings;
        CheckMenuItem(GetMenu(hwnd), kWarnings, g_main->warnings ? MF_CHECKED : MF_UNCHECKED);
      } else if (LOWORD(wParam) == kShowBox) {
        // The procedure stays inside this call until the box closes, and other commands can enter
        // it again meanwhile. boxResult remains 0 until then, which is what the test waits on.
        g_main->boxResult = MessageBox(HWND{}, "Click OK when you have finished editing.",
                                       "Finished Editing", MB_OK | MB_ICONINFORMATION);
      }
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

// A popup window with one edit, like the program's editing windows.
std::vector<std::string>* g_popupSeen = nullptr;
LRESULT TestPopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && g_popupSeen) {
    // Logs control id and notification code, so a change in the edit with id 500 gives "500:"
    // followed by the value of EN_CHANGE.
    g_popupSeen->push_back(std::to_string(LOWORD(wParam)) + ":" + std::to_string(HIWORD(wParam)));
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

// Draws the plot axes and a red line under the plot mapping.
LRESULT TestPlotProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
  PAINTSTRUCT ps;
  Canvas* dc = BeginPaint(hwnd, &ps);
  RECT client{};
  GetClientRect(hwnd, &client);
  dc->SetMapMode(MM_ANISOTROPIC);
  // Integer division gives an origin of (-1111, -1250), which leaves a margin to the left of and
  // below the axes. Logical (0, 0) thus lands 1111/10000 of the width from the left and 1250/10000
  // of the height above the bottom.
  dc->SetWindowOrg(-10000 / 9, -10000 / 8);
  // The negative y extent, together with a viewport origin at the bottom edge, makes logical y
  // grow upwards.
  dc->SetWindowExt(10000, -10000);
  dc->SetViewportOrg(0, client.bottom);
  dc->SetViewportExt(client.right, client.bottom);
  dc->MoveTo({0, 0});
  dc->LineTo({0, 8000});
  dc->MoveTo({0, 0});
  dc->LineTo({8000, 0});
  // The colour has red in its low byte, so 0x0000FF is pure red, the colour the pixel test looks
  // for.
  const Pen old = dc->SelectPen({PS_SOLID, 2, 0x0000FF});
  dc->MoveTo({0, 4000});
  dc->LineTo({8000, 4000});
  // The former pen goes back before painting ends, so the canvas is not left with the red one.
  dc->SelectPen(old);
  dc->TextOut({8000, 450}, "Time");
  EndPaint(hwnd, &ps);
  return 0;
}

class QtWindowTest : public QtBackendTest {
 protected:
  void SetUp() override {
    // The base class resets the window layer and installs the back end, so it has to run before
    // the window classes are registered.
    QtBackendTest::SetUp();
    RegisterTestMenu();
    WNDCLASS main;
    main.style = CS_HREDRAW | CS_VREDRAW;
    main.lpfnWndProc = TestMainProc;
    main.lpszMenuName = "QtTestMenu";
    main.lpszClassName = "QtTestMain";
    ASSERT_TRUE(RegisterClass(main));
    WNDCLASS popup;
    popup.lpfnWndProc = TestPopupProc;
    popup.lpszClassName = "QtTestPopup";
    ASSERT_TRUE(RegisterClass(popup));
    WNDCLASS plot;
    // These styles ask for a full repaint when the width or height changes. The plot needs it
    // because its mapping depends on the client size.
    plot.style = CS_HREDRAW | CS_VREDRAW;
    plot.lpfnWndProc = TestPlotProc;
    plot.lpszClassName = "QtTestPlot";
    ASSERT_TRUE(RegisterClass(plot));
    g_main = &main_;
  }
  void TearDown() override {
    // The pointers lead to the fixture's state and to a local of a finished test, so they are
    // cleared before the base class takes the layer down.
    g_main = nullptr;
    g_popupSeen = nullptr;
    QtBackendTest::TearDown();
  }
  // Returns the main window shown, painted and with its pending Qt events handled. The calling
  // test destroys it.
  HWND CreateMain() {
    const HWND hwnd = CreateWindow("QtTestMain", "Pelki - (untitled)", WS_OVERLAPPEDWINDOW, 10, 70,
                                   700, 450, HWND{}, HMENU{}, HINSTANCE{}, nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    qttest::Settle();
    return hwnd;
  }
  MainState main_;
};

// Compares the title with its ampersand, as in "&File". If the bar has no match, the search goes
// on in the menu bar in its right-hand corner, and ends with nullptr if that fails too.
QMenu* PopupTitled(QMenuBar& bar, const QString& title) {
  for (QAction* a : bar.actions()) {
    if (a->text() == title && a->menu()) return a->menu();
  }
  if (auto* corner = qobject_cast<QMenuBar*>(bar.cornerWidget(Qt::TopRightCorner))) {
    return PopupTitled(*corner, title);
  }
  return nullptr;
}

QAction* ActionTitled(QMenu& menu, const QString& title) {
  for (QAction* a : menu.actions()) {
    if (a->text() == title) return a;
  }
  return nullptr;
}

TEST_F(QtWindowTest, MenuBarShowsTheProgramsCheckMarksAndSendsThePopupNotifications) {
  const HWND hwnd = CreateMain();
  QWidget* window = qtbackend::WidgetOf(hwnd);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Pelki - (untitled)");
  auto* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QMenu* prefs = PopupTitled(*bar, "&Preferences");
  ASSERT_NE(prefs, nullptr);
  QAction* warnings = ActionTitled(*prefs, "&Warning Messages");
  ASSERT_NE(warnings, nullptr);
  EXPECT_TRUE(warnings->isChecked());

  // The Help popup sits in the bar's right-hand corner, not among the others.
  auto* corner = qobject_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner));
  ASSERT_NE(corner, nullptr);
  EXPECT_NE(PopupTitled(*corner, "&Help"), nullptr);
  // File and Preferences remain in the main bar; Help is counted in the corner bar.
  EXPECT_EQ(bar->actions().size(), 2);

  // Opening the popup sends WM_INITMENU and WM_INITMENUPOPUP; the program's graying shows.
  QMenu* file = PopupTitled(*bar, "&File");
  ASSERT_NE(file, nullptr);
  // popup() returns at once, unlike exec(), so the test can look at the open menu and go on.
  file->popup(window->mapToGlobal(QPoint(0, 0)));
  qttest::Settle();
  EXPECT_FALSE(ActionTitled(*file, "&Open...")->isEnabled());
  file->hide();

  prefs->popup(window->mapToGlobal(QPoint(40, 0)));
  qttest::Settle();
  qttest::SaveScreenshot(*prefs, "menu_preferences_open");
  warnings->trigger();
  // The command may arrive through the event loop after trigger() returns, so the test waits for
  // its effect before looking at the marks.
  qtbackend::WaitUntil([&] { return !main_.warnings; });
  EXPECT_FALSE(warnings->isChecked());
  EXPECT_EQ(GetMenuState(GetMenu(hwnd), kWarnings, MF_BYCOMMAND) & MF_CHECKED, 0u);
  // Opening a popup adds "initmenu" and its position, first for File and then for Preferences; the
  // trigger adds just the command.
  EXPECT_EQ(main_.seen, (std::vector<std::string>{"initmenu", "popup 0", "initmenu", "popup 1",
                                                  "command 168"}));

  // A check mark set by the program outside any menu action shows as well.
  CheckMenuItem(GetMenu(hwnd), kWarnings, MF_CHECKED);
  EXPECT_TRUE(warnings->isChecked());
  qttest::SaveScreenshot(*window, "menu_main_window");
  DestroyWindow(hwnd);
}

TEST_F(QtWindowTest, UnownedBoxLeavesAnotherWindowUsable) {
  const HWND hwnd = CreateMain();
  const HWND popup = CreateWindow("QtTestPopup", "Grid Editor", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                  60, 52, 300, 120, HWND{}, HMENU{}, HINSTANCE{}, nullptr);
  const HWND cell = CreateWindow("edit", "0", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 120, 24,
                                 popup, ChildId(500), HINSTANCE{}, nullptr);
  ShowWindow(popup, SW_SHOWNORMAL);
  qttest::Settle();
  std::vector<std::string> popupSeen;
  // Attached after the edit exists, so notifications from its creation with "0" do not enter the
  // count below.
  g_popupSeen = &popupSeen;

  bool typedWhileWaiting = false;
  bool commandInsideBox = false;
  qttest::WhenIdle([&] {
    auto* box = qttest::TopLevel<QMessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(IsInsideModal());
    auto* edit = qobject_cast<QLineEdit*>(qtbackend::WidgetOf(cell));
    ASSERT_NE(edit, nullptr);
    edit->window()->activateWindow();
    // The layer learns which window the user brought forward.
    EXPECT_TRUE(QTest::qWaitFor([&] { return GetActiveWindow() == popup; }, 2000));
    // With the "0" selected, the first key replaces it, and the text ends as "2.5" rather than
    // with the old digit in it.
    edit->selectAll();
    QTest::keyClicks(edit, "2.5");
    typedWhileWaiting = GetWindowText(cell) == "2.5" && box->isVisible() && edit->isVisible();
    // The main window's menu still works; its command runs inside the box's wait, which
    // the program can tell (and refuse store-changing commands).
    auto* bar = qtbackend::WidgetOf(hwnd)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ActionTitled(*PopupTitled(*bar, "&Preferences"), "&Warning Messages")->trigger();
    // The warnings flag changes after commandWhileModal is written, so once this wait ends the
    // value read next is current.
    qtbackend::WaitUntil([&] { return !main_.warnings; });
    commandInsideBox = main_.commandWhileModal;
    qttest::SaveScreenshot(*box, "unowned_box");
    qttest::SaveScreenshot(*edit->window(), "unowned_box_other_window");
    box->button(QMessageBox::Ok)->click();
  });
  // Posted, not sent: a sent message would block here until the box closed. This way the box opens
  // while WaitUntil runs the event loop, and the queued action can reach it.
  PostMessage(hwnd, WM_COMMAND, MAKEWPARAM(kShowBox, 0), 0);
  qtbackend::WaitUntil([&] { return main_.boxResult != 0; });
  EXPECT_EQ(main_.boxResult, IDOK);
  EXPECT_TRUE(typedWhileWaiting);
  EXPECT_TRUE(commandInsideBox);
  EXPECT_FALSE(IsInsideModal());
  const std::string change = "500:" + std::to_string(EN_CHANGE);
  // Typing "2.5" over the selection passes through "2", "2." and "2.5", one change per key.
  EXPECT_EQ(std::count(popupSeen.begin(), popupSeen.end(), change), 3);
  DestroyWindow(popup);
  DestroyWindow(hwnd);
}

TEST_F(QtWindowTest, PaintUnderThePlotMappingLandsOnTheWidgetAndFollowsAResize) {
  const HWND plot = CreateWindow("QtTestPlot", "Plot Window", WS_POPUP | WS_CAPTION | WS_THICKFRAME,
                                 60, 52, 500, 525, HWND{}, HMENU{}, HINSTANCE{}, nullptr);
  ShowWindow(plot, SW_SHOWNORMAL);
  UpdateWindow(plot);
  qttest::Settle();
  QWidget* window = qtbackend::WidgetOf(plot);
  ASSERT_NE(window, nullptr);

  // Works out where the mapping of TestPlotProc should put the axes and the red line, and compares
  // pixels there. It reads the client size on each call, so the same formulas serve before and
  // after the resize.
  const auto check = [&](const char* shot) {
    RECT client{};
    GetClientRect(plot, &client);
    const QImage image = window->grab().toImage();
    // Image pixels must match client pixels one to one, or the positions computed below would miss
    // the lines.
    ASSERT_EQ(image.width(), client.right);
    // The origin of the axes: logical (0, 0).
    const int x0 = int(std::lround(1111.0 * client.right / 10000));
    // Logical y 0 lies 1250 units above the bottom edge and the red line at 4000 lies 5250 above
    // it. In a client 400 high that gives y0 = 400 - 50 = 350 and yRed = 400 - 210 = 190.
    const int y0 = client.bottom - int(std::lround(1250.0 * client.bottom / 10000));
    const int yRed = client.bottom - int(std::lround(5250.0 * client.bottom / 10000));
    // Halfway between the origin and the red line, this point is on the vertical axis, which runs
    // up to 8000, so it must be dark.
    EXPECT_LT(image.pixelColor(x0, (y0 + yRed) / 2).lightness(), 100) << shot;
    EXPECT_EQ(image.pixelColor(client.right / 2, yRed), QColor(Qt::red)) << shot;
    // The pen is 2 wide, so two pixels higher the red must have ended; a drawing scaled or filled
    // wrongly would fail here.
    EXPECT_NE(image.pixelColor(client.right / 2, yRed - 2), QColor(Qt::red)) << shot;
    qttest::SaveScreenshot(*window, shot);
  };
  check("plot_window");

  // The user makes the window wider: the layer repaints and the drawing stretches.
  window->resize(window->width() + 200, window->height());
  // Both conditions are needed: the layer must have taken over the new width, and no repaint may
  // be pending, or the check could measure the old drawing.
  qtbackend::WaitUntil([&] {
    RECT client{};
    GetClientRect(plot, &client);
    return client.right == window->width() && !GetUpdateState(plot, nullptr, nullptr);
  });
  check("plot_window_wider");
  DestroyWindow(plot);
}

TEST_F(QtWindowTest, OwnedBoxIsModalToItsOwnerOnly) {
  const HWND hwnd = CreateMain();
  // Becomes true only if the menu choice is refused and warnings still has its initial value, so
  // no command got through to TestMainProc.
  bool ownerBlocked = false;
  qttest::WhenIdle([&] {
    auto* box = qttest::TopLevel<QMessageBox>();
    ASSERT_NE(box, nullptr);
    // A box with an owner is window-modal and a child of the owner's widget, while an unowned one
    // is non-modal.
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->parentWidget(), qtbackend::WidgetOf(hwnd));
    // The owner takes no command while its box waits.
    ownerBlocked = !user::ChooseMenuItem(hwnd, kWarnings) && main_.warnings;
    box->button(QMessageBox::Yes)->click();
  });
  EXPECT_EQ(MessageBox(hwnd, "Save current changes in (untitled)?", "Pelki",
                       MB_YESNOCANCEL | MB_ICONQUESTION),
            IDYES);
  EXPECT_TRUE(ownerBlocked);
  // Blocking must end with the box, so the owner has to accept input again once MessageBox has
  // returned.
  EXPECT_TRUE(IsWindowEnabled(hwnd));
  DestroyWindow(hwnd);
}

}  // namespace
