// Controls of a program window on Qt, the message loop, the wait cursor and the clipboard:
// the widgets show what the program set, the user's actions reach the program as its
// messages, and the program's own state (scroll position, selection) stays in charge.
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/cursor.h"
#include "platform/dialog.h"
#include "platform/messagebox.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_windows.h"
#include "platform/window.h"
#include "tests/qt/qt_fixture.h"

namespace {

// Builds a small panel of four child controls on the Qt back end and checks both directions: calls
// of the program change the Qt widgets, and events on the widgets reach the window procedures.
// PanelProc creates the children on WM_CREATE and logs what arrives through g_seen, which SetUp
// points at the fixture's record before the panel exists and TearDown clears after it is gone.
// Other tests run the message loop to its end, use the wait cursor and clipboard, destroy a window
// from its own button, and type into a multi-line edit.
constexpr int kEdit = 10;
constexpr int kList = 11;
constexpr int kBar = 12;
constexpr int kProgress = 13;
// Values from WM_USER upwards are free for a window class's own use, so this cannot clash with a
// system message.
constexpr UINT kPing = WM_USER + 1;

struct Seen {
  // In order of arrival: "command id:code", "vscroll code" or "ping".
  std::vector<std::string> messages;
  bool barFollows = false;  // the program moves the thumb on SB_LINEDOWN
};
// PanelProc is a plain function and reads the record through this pointer without a null check, so
// it must be set as long as the panel can receive messages.
Seen* g_seen = nullptr;

LRESULT PanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      // The identifier takes the place of the menu handle, as usual for child windows; GetDlgItem
      // finds the control by it later.
      CreateWindow("edit", "initial", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 200, 24, hwnd,
                   ChildId(kEdit), HINSTANCE{}, nullptr);
      CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY, 10, 44, 200, 80,
                   hwnd, ChildId(kList), HINSTANCE{}, nullptr);
      CreateWindow("scrollbar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 220, 10, 16, 114, hwnd,
                   ChildId(kBar), HINSTANCE{}, nullptr);
      CreateWindow("msctls_progress32", "", WS_CHILD | WS_VISIBLE, 0, 136, 300, 16, hwnd,
                   ChildId(kProgress), HINSTANCE{}, nullptr);
      return 0;
    case WM_COMMAND:
      // The low word is the control's identifier and the high word its notification code, so a new
      // selection in the list is logged as "command 11:1".
      g_seen->messages.push_back("command " + std::to_string(LOWORD(wParam)) + ":" +
                                 std::to_string(HIWORD(wParam)));
      return 0;
    case WM_VSCROLL: {
      // The bar's handle comes in lParam because the bar is a control of its own.
      const HWND bar = HwndFromLParam(lParam);
      g_seen->messages.push_back("vscroll " + std::to_string(LOWORD(wParam)));
      // A scroll request only asks for a move; the position changes when the procedure sets it.
      // With barFollows on, a bar at 5 goes to 6.
      if (g_seen->barFollows && LOWORD(wParam) == SB_LINEDOWN) {
        SetScrollPos(bar, SB_CTL, GetScrollPos(bar, SB_CTL) + 1, TRUE);
      }
      return 0;
    }
    case kPing:
      g_seen->messages.push_back("ping");
      return 0;
    case WM_DESTROY:
      // The message loop test reads this 3 back as the quit code.
      PostQuitMessage(3);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

class QtControlsTest : public QtBackendTest {
 protected:
  void SetUp() override {
    QtBackendTest::SetUp();
    WNDCLASS wc;
    wc.lpfnWndProc = PanelProc;
    wc.lpszClassName = "QtTestPanel";
    ASSERT_TRUE(RegisterClass(wc));
    // Set before CreateWindow, since children are created during that call and may already notify
    // PanelProc.
    g_seen = &seen_;
    panel_ = CreateWindow("QtTestPanel", "Controls", WS_OVERLAPPEDWINDOW, 40, 40, 320, 200, HWND{},
                          HMENU{}, HINSTANCE{}, nullptr);
    ShowWindow(panel_, SW_SHOWNORMAL);
    qttest::Settle();
  }
  void TearDown() override {
    // The message loop test has closed the panel by now. Otherwise it is destroyed while g_seen is
    // still valid, because destruction can send messages to PanelProc.
    if (IsWindow(panel_)) DestroyWindow(panel_);
    g_seen = nullptr;
    QtBackendTest::TearDown();
  }
  template <class T>
  T* Widget(int id) {
    // The cast gives null if the control is backed by another kind of widget, so callers assert
    // the result before using it.
    return dynamic_cast<T*>(qtbackend::WidgetOf(GetDlgItem(panel_, id)));
  }
  HWND panel_{};
  Seen seen_;
};

TEST_F(QtControlsTest, WidgetsShowTheProgramsStateAndReportTheUsersActions) {
  auto* edit = Widget<QLineEdit>(kEdit);
  auto* list = Widget<QListWidget>(kList);
  auto* bar = Widget<QScrollBar>(kBar);
  auto* progress = Widget<QProgressBar>(kProgress);
  ASSERT_TRUE(edit && list && bar && progress);
  EXPECT_EQ(edit->text(), "initial");

  SetDlgItemText(panel_, kEdit, "x1 acronym");
  EXPECT_EQ(edit->text(), "x1 acronym");
  for (const char* item : {"Scenario 1", "Scenario 2", "Scenario 3"}) {
    SendDlgItemMessage(panel_, kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  }
  ASSERT_EQ(list->count(), 3);
  // The low word is the minimum and the high word the maximum: 0 to 10. Three steps of 1 then give
  // 3.
  SendDlgItemMessage(panel_, kProgress, PBM_SETRANGE, 0, MAKELPARAM(0, 10));
  SendDlgItemMessage(panel_, kProgress, PBM_SETSTEP, 1, 0);
  for (int i = 0; i < 3; ++i) SendDlgItemMessage(panel_, kProgress, PBM_STEPIT, 0, 0);
  EXPECT_EQ(progress->value(), 3);
  const HWND barHwnd = GetDlgItem(panel_, kBar);
  SetScrollRange(barHwnd, SB_CTL, 0, 20, TRUE);
  SetScrollPos(barHwnd, SB_CTL, 5, TRUE);
  EXPECT_EQ(bar->maximum(), 20);
  EXPECT_EQ(bar->value(), 5);
  qttest::SaveScreenshot(*qtbackend::WidgetOf(panel_), "controls_panel");

  // A click on an entry selects it in the program and tells it.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(SendDlgItemMessage(panel_, kList, LB_GETCURSEL, 0, 0), 1);
  // The click moved the focus, and the program knows where it is.
  EXPECT_EQ(GetFocus(), GetDlgItem(panel_, kList));
  SetFocus(GetDlgItem(panel_, kEdit));
  EXPECT_TRUE(edit->hasFocus());

  // The thumb stays where the program keeps it, and moves when the program moves it.
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  // The request was logged, but barFollows is still false and nobody set a new position, so the
  // thumb is back at 5.
  EXPECT_EQ(bar->value(), 5);
  seen_.barFollows = true;
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(bar->value(), 6);
  EXPECT_EQ(GetScrollPos(barHwnd, SB_CTL), 6);

  const std::string selChange =
      "command " + std::to_string(kList) + ":" + std::to_string(LBN_SELCHANGE);
  // Counting one entry, not comparing the whole log, tolerates commands from other controls.
  EXPECT_EQ(std::count(seen_.messages.begin(), seen_.messages.end(), selChange), 1);
  // Guards the access to the last but one entry below.
  ASSERT_GE(seen_.messages.size(), 2u);
  EXPECT_EQ(seen_.messages.back(), "vscroll 1");
  // Both steps were reported, including the one that left the thumb where it was.
  EXPECT_EQ(seen_.messages.end()[-2], "vscroll 1");
}

TEST_F(QtControlsTest, MessageLoopDispatchesPostedMessagesAndEndsWithTheQuitCode) {
  // Queued before the loop starts, because GetMessage blocks. The close is queued from inside the
  // first callback, so the ping is posted ahead of it.
  qttest::WhenIdle([&] {
    PostMessage(panel_, kPing, 0, 0);
    qttest::WhenIdle([&] { qtbackend::WidgetOf(panel_)->close(); });
  });
  MSG msg;
  // GetMessage returns 0 on the quit message, whose wParam holds the code. Closing the widget gets
  // there by way of WM_DESTROY.
  while (GetMessage(&msg, HWND{}, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  EXPECT_EQ(msg.wParam, 3u);
  EXPECT_FALSE(IsWindow(panel_));
  // The whole log is compared, so creating, showing and closing the panel must not log a command
  // or scroll.
  EXPECT_EQ(seen_.messages, std::vector<std::string>{"ping"});
}

TEST_F(QtControlsTest, WaitCursorAndClipboardFollowTheLayer) {
  {
    // Two nested objects show that the override cursor is fully gone only when both have been
    // released.
    const WaitCursor outer;
    const WaitCursor inner;
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // The program copies from its edit: the system clipboard gets the text.
  const HWND edit = GetDlgItem(panel_, kEdit);
  // The range is half open: 0 to 4 of "initial" marks "init".
  SendMessage(edit, EM_SETSEL, 0, 4);
  SendMessage(edit, WM_COPY, 0, 0);
  qtbackend::WaitUntil([] { return QGuiApplication::clipboard()->text() == "init"; });
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "init");

  // Text copied elsewhere can be pasted by the program.
  QGuiApplication::clipboard()->setText("0.25");
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(GetClipboardText(), "0.25");
}

// The OK button of an editing window destroys its own window from inside the click.
LRESULT SelfClosingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    CreateWindow("button", "OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 80, 26, hwnd,
                 ChildId(IDOK), HINSTANCE{}, nullptr);
    return 0;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
    // The button's click handler is still on the stack here, so its widget must outlive this call.
    DestroyWindow(hwnd);
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(QtControlsTest, WindowDestroyedFromItsOwnButtonClickGoesAwayCleanly) {
  WNDCLASS wc;
  wc.lpfnWndProc = SelfClosingProc;
  wc.lpszClassName = "QtTestSelfClosing";
  ASSERT_TRUE(RegisterClass(wc));
  const HWND hwnd = CreateWindow("QtTestSelfClosing", "Acronyms", WS_OVERLAPPEDWINDOW, 30, 30, 200,
                                 100, HWND{}, HMENU{}, HINSTANCE{}, nullptr);
  ShowWindow(hwnd, SW_SHOWNORMAL);
  qttest::Settle();
  // A QPointer turns null when the widget is deleted, where a raw pointer would dangle.
  QPointer<QWidget> window = qtbackend::WidgetOf(hwnd);
  auto* ok = dynamic_cast<QPushButton*>(qtbackend::WidgetOf(GetDlgItem(hwnd, IDOK)));
  ASSERT_TRUE(window && ok);
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_FALSE(IsWindow(hwnd));
  // The handle dies and the widget hides at once, but the widget itself is deleted only after the
  // click has returned.
  EXPECT_FALSE(window->isVisible());
  qttest::Settle();
  EXPECT_TRUE(window.isNull());
}

TEST_F(QtControlsTest, MultiLineEditKeepsTheProgramsLineEndsWhileTheUserTypes) {
  const HWND edit = CreateWindow("edit", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE | WS_VSCROLL, 0,
                                 0, 300, 120, panel_, ChildId(20), HINSTANCE{}, nullptr);
  SetWindowText(edit, "n 2\r\nm 1\r\n");
  auto* widget = dynamic_cast<QPlainTextEdit*>(qtbackend::WidgetOf(edit));
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->toPlainText(), "n 2\nm 1\n");
  // Drops what creating the edit and setting its text may have logged, so that the count below
  // covers only typing.
  seen_.messages.clear();

  widget->setFocus();
  widget->moveCursor(QTextCursor::End);
  QTest::keyClicks(widget, "l 0");
  QTest::keyClick(widget, Qt::Key_Return);
  EXPECT_EQ(GetWindowText(edit), "n 2\r\nm 1\r\nl 0\r\n");
  const std::string change = "command 20:" + std::to_string(EN_CHANGE);
  // One change for each key: l, blank, 0 and Return.
  EXPECT_EQ(std::count(seen_.messages.begin(), seen_.messages.end(), change), 4);

  // The layer's selection follows the caret, so the program's Copy takes what the user marked.
  widget->selectAll();
  DWORD start = 0;
  DWORD end = 0;
  SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  // The layer counts each line end as two characters: 15 here, against 12 in the Qt widget's text.
  EXPECT_EQ(end, DWORD(GetWindowTextLength(edit)));
}

}  // namespace
