/*
 * Tests the core of the window layer: classes, creation and destruction, messages, focus,
 * painting, sizes and calls on dead handles. Windows of the class LogWin run `LoggingProc`, which
 * writes the messages of interest to `g_log`, so a test can compare the exact order of events.
 * Creating a window already logs messages, so tests that look at a later step clear the log first.
 * `PumpMessages` is used where pending paints must be handled before or during a check.
 */
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/messagebox.h"
#include "platform/user.h"
#include "platform/window.h"
#include "tests/platform/headless_fixture.h"

namespace {

using ::testing::ElementsAre;

std::vector<std::string> g_log;

std::string Name(HWND h) {
  return GetWindowText(h);
}

// Logs the messages that matter here and answers WM_USER + 1 with twice its wParam.
LRESULT LoggingProc(HWND hwnd, UINT m, WPARAM w, LPARAM l) {
  switch (m) {
    case WM_CREATE:
      g_log.push_back("create " + Name(hwnd));
      return 0;
    case WM_DESTROY:
      g_log.push_back("destroy " + Name(hwnd));
      return 0;
    case WM_SIZE:
      // The low word of lParam is the new client width and the high word the height, logged for
      // example as 200x100.
      g_log.push_back("size " + Name(hwnd) + " " + std::to_string(LOWORD(static_cast<WPARAM>(l))) +
                      "x" + std::to_string(HIWORD(static_cast<WPARAM>(l))));
      return 0;
    case WM_SETFOCUS:
      g_log.push_back("setfocus " + Name(hwnd) + " from " + Name(HwndFromWParam(w)));
      return 0;
    case WM_KILLFOCUS:
      g_log.push_back("killfocus " + Name(hwnd) + " to " + Name(HwndFromWParam(w)));
      return 0;
    case WM_PAINT:
      g_log.push_back("paint " + Name(hwnd));
      // Clears the update region; without it the window would still count as needing paint and
      // WM_PAINT would keep coming.
      ValidateRect(hwnd, nullptr);
      return 0;
    case WM_COMMAND:
      g_log.push_back("command " + Name(hwnd) + " " + std::to_string(LOWORD(w)) + "/" +
                      std::to_string(HIWORD(w)));
      return 0;
    case WM_USER + 1:
      return static_cast<LRESULT>(w * 2);
    case WM_USER + 2:
      g_log.push_back("posted " + Name(hwnd) + " " + std::to_string(w));
      return 0;
    default:
      return DefWindowProc(hwnd, m, w, l);
  }
}

class WindowTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    g_log.clear();
    WNDCLASS wc;
    wc.lpszClassName = "LogWin";
    wc.lpfnWndProc = LoggingProc;
    // A second registration of the same name fails, so this relies on the reset in
    // `HeadlessTest::SetUp` having dropped the class from the test before.
    ASSERT_TRUE(RegisterClass(wc));
  }
  static HWND Top(const char* name, DWORD style = WS_POPUP | WS_VISIBLE, HWND owner = HWND{}) {
    return CreateWindow("LogWin", name, style, 10, 20, 200, 100, owner, HMENU{}, HINSTANCE{},
                        nullptr);
  }
  static HWND Child(HWND parent, const char* name, int id) {
    return CreateWindow("LogWin", name, WS_CHILD | WS_VISIBLE, 5, 5, 50, 30, parent, ChildId(id),
                        HINSTANCE{}, nullptr);
  }
};

TEST_F(WindowTest, ClassesRegisterOnceIgnoringCase) {
  WNDCLASS wc;
  wc.lpfnWndProc = LoggingProc;
  // The last two are built-in classes, taken before a program registers anything. The procedure is
  // valid throughout, so only the name can be the reason for the refusal.
  for (const char* taken : {"LogWin", "LOGWIN", "edit", "Button"}) {
    wc.lpszClassName = taken;
    EXPECT_FALSE(RegisterClass(wc)) << taken;
  }
  wc.lpszClassName = "";
  EXPECT_FALSE(RegisterClass(wc));
  // A fresh, valid name, which leaves the null procedure as the only cause of failure.
  wc.lpszClassName = "NoProc";
  wc.lpfnWndProc = nullptr;
  EXPECT_FALSE(RegisterClass(wc));
  EXPECT_EQ(
      CreateWindow("NoSuchClass", "x", WS_POPUP, 0, 0, 1, 1, HWND{}, HMENU{}, HINSTANCE{}, nullptr),
      HWND{});
}

TEST_F(WindowTest, SendMessageReturnsTheProcedureResult) {
  const HWND w = Top("w");
  EXPECT_EQ(SendMessage(w, WM_USER + 1, 21, 0), 42);
  EXPECT_EQ(GetClassName(w), "LogWin");
  const HWND edit =
      CreateWindow("EDIT", "abc", WS_CHILD, 0, 0, 10, 10, w, ChildId(3), HINSTANCE{}, nullptr);
  EXPECT_EQ(SendMessage(edit, WM_GETTEXTLENGTH, 0, 0), 3);
  EXPECT_EQ(GetDlgCtrlID(edit), 3);
  EXPECT_EQ(GetParent(edit), w);
}

TEST_F(WindowTest, CreationRunsCreateAndSizeAndMayBeRefused) {
  const HWND w = Top("w", WS_POPUP);
  // A popup without caption or scroll bars has no frame, so its client area is the full 200x100.
  // The bottom edge checked below is the top plus the height, 20 + 100 = 120.
  EXPECT_THAT(g_log, ElementsAre("create w", "size w 200x100"));
  RECT r;
  ASSERT_TRUE(GetWindowRect(w, &r));
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.bottom, 120);
  EXPECT_FALSE(IsWindowVisible(w));

  WNDCLASS wc;
  wc.lpszClassName = "Refuses";
  wc.lpfnWndProc = [](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    // Returning -1 from WM_CREATE cancels the creation: the window still gets WM_DESTROY, and the
    // caller gets a null handle.
    if (m == WM_CREATE) return -1;
    if (m == WM_DESTROY) g_log.push_back("refused destroyed");
    return DefWindowProc(h, m, wp, lp);
  };
  ASSERT_TRUE(RegisterClass(wc));
  g_log.clear();
  EXPECT_EQ(
      CreateWindow("Refuses", "r", WS_POPUP, 0, 0, 1, 1, HWND{}, HMENU{}, HINSTANCE{}, nullptr),
      HWND{});
  EXPECT_THAT(g_log, ElementsAre("refused destroyed"));
  // Only the first window is left; the refused one is not in the list.
  EXPECT_EQ(GetTopLevelWindows().size(), 1u);
}

TEST_F(WindowTest, DestroyTakesChildrenAndOwnedWindows) {
  const HWND parent = Top("parent");
  const HWND child = Child(parent, "child", 1);
  const HWND grandchild = Child(child, "grandchild", 2);
  const HWND owned = Top("owned", WS_POPUP, parent);
  const HWND other = Top("other");
  g_log.clear();
  EXPECT_TRUE(DestroyWindow(parent));
  // Owned windows go first, then the window itself, then its children from the top down, so a
  // parent handles WM_DESTROY while its children still exist.
  EXPECT_THAT(
      g_log, ElementsAre("destroy owned", "destroy parent", "destroy child", "destroy grandchild"));
  for (HWND h : {parent, child, grandchild, owned}) EXPECT_FALSE(IsWindow(h));
  EXPECT_TRUE(IsWindow(other));
  EXPECT_FALSE(DestroyWindow(parent));
}

TEST_F(WindowTest, EveryCallOnAStaleHandleIsAHarmlessNoOp) {
  const HWND w = Top("w", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND c = Child(w, "c", 5);
  SetMenu(w, LoadMenu(HINSTANCE{}, "TestMenu"));
  // Fetched while the window lives, so that the checks at the end can show the menu was destroyed
  // along with it.
  const HMENU menu = GetMenu(w);
  DestroyWindow(w);
  g_log.clear();
  RECT r{1, 2, 3, 4};
  char buffer[8] = "keep";
  // Three kinds of dead handle: a destroyed window, a child that went with its parent, and a
  // number no window here was given.
  for (HWND stale : {w, c, static_cast<HWND>(9999)}) {
    EXPECT_EQ(SendMessage(stale, WM_USER + 1, 21, 0), 0);
    EXPECT_FALSE(PostMessage(stale, WM_USER + 2, 0, 0));
    EXPECT_FALSE(SetWindowText(stale, "x"));
    EXPECT_EQ(GetWindowText(stale), "");
    // Fails but still writes a terminator, so the buffer ends up empty and no longer holds keep.
    // `GetWindowRect` by contrast leaves its rectangle untouched, as the checks after the loop
    // show.
    EXPECT_EQ(GetWindowText(stale, buffer), 0);
    EXPECT_FALSE(MoveWindow(stale, 0, 0, 5, 5, TRUE));
    EXPECT_FALSE(GetWindowRect(stale, &r));
    EXPECT_FALSE(ShowWindow(stale, SW_SHOW));
    EXPECT_FALSE(EnableWindow(stale, FALSE));
    EXPECT_FALSE(IsWindowEnabled(stale));
    EXPECT_EQ(SetFocus(stale), HWND{});
    EXPECT_FALSE(InvalidateRect(stale, nullptr, TRUE));
    EXPECT_FALSE(UpdateWindow(stale));
    EXPECT_EQ(SetScrollPos(stale, SB_VERT, 3, TRUE), 0);
    EXPECT_EQ(GetDlgItem(stale, 5), HWND{});
    EXPECT_FALSE(CheckDlgButton(stale, 5, BST_CHECKED));
    EXPECT_FALSE(CheckRadioButton(stale, 1, 3, 2));
    EXPECT_FALSE(SetMenu(stale, HMENU{}));
    EXPECT_EQ(GetMenu(stale), HMENU{});
    EXPECT_EQ(SetWindowLongPtr(stale, GWLP_USERDATA, 7), 0);
    EXPECT_FALSE(DestroyWindow(stale));
    // Returns 0 without showing a box, so no answer needs to be queued and the list of shown boxes
    // stays empty.
    EXPECT_EQ(MessageBox(stale, "lost", "x", MB_OK), 0);
    EXPECT_EQ(DialogBox(HINSTANCE{}, "TestDialog", stale, nullptr), -1);
    EXPECT_FALSE(user::Click(stale));
    EXPECT_FALSE(user::ChooseMenuItem(stale, 10));
  }
  EXPECT_EQ(r.left, 1);
  EXPECT_STREQ(buffer, "");
  EXPECT_TRUE(g_log.empty()) << "no procedure ran";
  EXPECT_FALSE(IsMenu(menu)) << "the menu went with its window";
  EXPECT_EQ(CheckMenuItem(menu, 10, MF_CHECKED), MENU_ITEM_MISSING);
  EXPECT_TRUE(headless::ShownBoxes().empty());
}

TEST_F(WindowTest, TheMessageLoopDispatchesPostedMessagesAndEndsWithTheQuitCode) {
  const HWND a = Top("a");
  const HWND b = Top("b");
  PumpMessages();  // the first paints
  PostMessage(a, WM_USER + 2, 1, 0);
  PostMessage(b, WM_USER + 2, 2, 0);
  PostMessage(a, WM_USER + 2, 3, 0);
  DestroyWindow(b);  // its queued message is dropped
  // Runs once the loop has used up the queue, that is after messages 1 and 3, and refills it with
  // 4, the quit request and 5.
  headless::ExpectIdle([a] {
    PostMessage(a, WM_USER + 2, 4, 0);
    PostQuitMessage(3);
    PostMessage(a, WM_USER + 2, 5, 0);  // still delivered: quit comes once the queue is empty
  });
  g_log.clear();
  MSG msg;
  int loops = 0;
  while (GetMessage(&msg, HWND{}, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
    // Bounds the loop, so that a quit that never arrives fails the test and does not hang it.
    ASSERT_LT(++loops, 100);
  }
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(static_cast<int>(msg.wParam), 3);
  EXPECT_THAT(g_log, ElementsAre("posted a 1", "posted a 3", "posted a 4", "posted a 5"));
}

TEST_F(WindowTest, ALoopWithNothingScriptedEndsAndFails) {
  MSG msg;
  // Nothing is queued and no idle script is set, so a real loop would wait forever. The headless
  // layer ends it and records a failure.
  EXPECT_FALSE(GetMessage(&msg, HWND{}, 0, 0));
  EXPECT_EQ(headless::Failures().size(), 1u);
  // Clears the failure provoked on purpose, which the fixture's TearDown would otherwise report
  // against this test.
  headless::Reset();
}

TEST_F(WindowTest, FocusMovesWithKillAndSetFocus) {
  const HWND w = Top("w");
  const HWND one = Child(w, "one", 1);
  const HWND edit = CreateWindow(EDIT_CLASS, "e", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, w,
                                 ChildId(9), HINSTANCE{}, nullptr);
  SetFocus(one);
  g_log.clear();
  EXPECT_EQ(SetFocus(edit), one);
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(SetFocus(one), edit);
  // The window losing focus is told before the one gaining it. The edit control does not log for
  // itself; its changes show up as WM_COMMAND to the parent, with id 9 in the low word and the
  // notification code in the high word.
  EXPECT_THAT(g_log,
              ElementsAre("killfocus one to e", "command w 9/" + std::to_string(EN_SETFOCUS),
                          "command w 9/" + std::to_string(EN_KILLFOCUS), "setfocus one from e"));
  DestroyWindow(one);
  EXPECT_EQ(GetFocus(), HWND{});
}

TEST_F(WindowTest, PaintingFollowsInvalidation) {
  const HWND w = Top("w");
  const HWND hidden = Top("hidden", WS_POPUP);
  PumpMessages();
  g_log.clear();
  UpdateWindow(w);
  EXPECT_TRUE(g_log.empty()) << "a valid window is not painted";
  InvalidateRect(w, nullptr, TRUE);
  InvalidateRect(hidden, nullptr, FALSE);
  RECT r;
  BOOL erase = FALSE;
  ASSERT_TRUE(GetUpdateState(w, &r, &erase));
  EXPECT_TRUE(erase);
  // A null rectangle invalidates the whole client area, here 200 wide.
  EXPECT_EQ(r.right, 200);
  UpdateWindow(w);
  // The first call painted and so validated the window, which leaves nothing for this one to do.
  UpdateWindow(w);
  EXPECT_THAT(g_log, ElementsAre("paint w"));
  InvalidateRect(w, nullptr, FALSE);
  PumpMessages();
  EXPECT_THAT(g_log, ElementsAre("paint w", "paint w")) << "a hidden window waits to be shown";
  // The invalidation made while the window was hidden is kept, so showing it is enough to bring
  // the paint.
  ShowWindow(hidden, SW_SHOWNOACTIVATE);
  PumpMessages();
  EXPECT_THAT(g_log, ElementsAre("paint w", "paint w", "paint hidden"));
}

TEST_F(WindowTest, MoveWindowSendsSizeWithTheClientArea) {
  const HWND w = Top("w", WS_POPUP | WS_CAPTION | WS_VSCROLL);
  const HWND c = Child(w, "c", 1);
  g_log.clear();
  MoveWindow(c, 0, 0, 120, 40, TRUE);
  MoveWindow(c, 3, 3, 120, 40, TRUE);  // same size: no WM_SIZE
  RECT client;
  GetClientRect(w, &client);
  // The outer size is the wanted client size plus what the frame takes, measured as 200 minus the
  // current client width. If the frame took 16, the client would be 184 wide and the call would
  // ask for 316 to get 300.
  MoveWindow(w, 0, 0, 300 + (200 - client.right), 150 + (100 - client.bottom), FALSE);
  EXPECT_THAT(g_log, ElementsAre("size c 120x40", "size w 300x150"));
  RECT cr;
  GetWindowRect(c, &cr);
  POINT origin{0, 0};
  ClientToScreen(w, &origin);
  // The child keeps its place at 3,3 within the client area although the parent moved after it;
  // `GetWindowRect` reports screen coordinates, hence the converted origin.
  EXPECT_EQ(cr.left, origin.x + 3);
  EXPECT_EQ(cr.top, origin.y + 3);
}

TEST_F(WindowTest, ScrollBarMetricsMatchTheSpaceTheBarsTake) {
  const HWND plain = Top("plain", WS_POPUP);
  const HWND bars = Top("bars", WS_POPUP | WS_VSCROLL | WS_HSCROLL);
  RECT a, b;
  GetClientRect(plain, &a);
  GetClientRect(bars, &b);
  // Both windows have the same outer size, so the difference between their client areas is exactly
  // what the bars take.
  EXPECT_EQ(a.right - b.right, GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(a.bottom - b.bottom, GetSystemMetrics(SM_CYHSCROLL));
  EXPECT_EQ(GetSystemMetrics(SM_CYVSCROLL), GetSystemMetrics(SM_CYHSCROLL));
  EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 0);
}

}  // namespace
