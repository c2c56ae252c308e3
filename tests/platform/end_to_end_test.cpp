// A small program written the way the program's own window procedures are written, driven
// from start-up to the end of its message loop by a headless script.
#include <string>

#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/messagebox.h"
#include "platform/user.h"
#include "platform/window.h"
#include "tests/platform/headless_fixture.h"

namespace {

using ::testing::ElementsAre;

// Shared by the window procedure, the dialog procedure and the scripts. It is global because those
// procedures receive only a handle and a message.
struct MainState {
  HWND hwndMain{};
  HWND hwndEdit{};
  // Set when the edit reports EN_UPDATE and cleared by the New command. While it is nonzero, New,
  // Exit, closing and the end of the session ask first.
  int bNeedSave = 0;
  std::string szName;
  int nSaves = 0;
};
MainState app;

constexpr UINT kIdNew = 10;
constexpr UINT kIdExit = 13;
constexpr UINT kIdName = 11;
constexpr UINT kIdPaste = 21;

INT_PTR NameDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SetDlgItemText(hDlg, 101, app.szName);
      // Goes together with the FALSE below: returning TRUE would let the dialog choose the focus
      // itself.
      SetFocus(GetDlgItem(hDlg, 101));
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          // At most eight characters are kept, so "LongerThanEight" becomes "LongerTh". Cancel
          // below skips this and leaves the old name.
          app.szName = GetDlgItemText(hDlg, 101, 8);
          EndDialog(hDlg, 0);
          return TRUE;
        case IDCANCEL:
          EndDialog(hDlg, 0);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

// FALSE when the command is to stop.
bool AskSaveChanges(HWND hwnd) {
  if (!app.bNeedSave) return true;
  const int answer = MessageBox(hwnd, "Save current changes in (untitled)?", "Pelki",
                                MB_YESNOCANCEL | MB_ICONQUESTION);
  if (answer == IDYES) ++app.nSaves;
  // Yes and No both let the command go on, and only Cancel stops it.
  return answer != IDCANCEL;
}

LRESULT MainCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The edit's notifications arrive as WM_COMMAND too, with child id 0, so they are told apart by
  // the handle in lParam before the ids are looked at. Menu commands carry no handle.
  if (HwndFromLParam(lParam) == app.hwndEdit) {
    if (HIWORD(wParam) == EN_UPDATE) app.bNeedSave = 1;
    return 0;
  }
  switch (LOWORD(wParam)) {
    case kIdNew:
      if (!AskSaveChanges(hwnd)) return 0;
      // Emptying the edit may itself report an update, so the flag is cleared after it, not
      // before.
      SetWindowText(app.hwndEdit, "");
      app.bNeedSave = 0;
      return 0;
    case kIdName:
      DialogBox(HINSTANCE{}, "TestDialog", hwnd, NameDlgProc);
      return 0;
    case kIdPaste:
      SendMessage(app.hwndEdit, WM_PASTE, 0, 0);
      return 0;
    case kIdExit:
      if (!AskSaveChanges(hwnd)) return 0;
      DestroyWindow(hwnd);
      return 0;
  }
  return DefWindowProc(hwnd, WM_COMMAND, wParam, lParam);
}

LRESULT MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      // Created with no size, because WM_SIZE gives it the whole client area.
      app.hwndEdit = CreateWindow(EDIT_CLASS, "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE,
                                  0, 0, 0, 0, hwnd, ChildId(0), HINSTANCE{}, nullptr);
      SendMessage(app.hwndEdit, EM_LIMITTEXT, 32000, 0);
      return 0;
    case WM_SIZE:
      // lParam packs the new client width in its low word and the height in its high word.
      MoveWindow(app.hwndEdit, 0, 0, LOWORD(static_cast<WPARAM>(lParam)),
                 HIWORD(static_cast<WPARAM>(lParam)), TRUE);
      return 0;
    case WM_SETFOCUS:
      // Sends the focus on to the edit, also when it returns to the main window after a dialog.
      SetFocus(app.hwndEdit);
      return 0;
    case WM_INITMENUPOPUP:
      // The low word is the zero-based position of the popup, so 1 is the second one. Its items
      // are updated just before it shows, from the undo state and the clipboard of that moment.
      if (LOWORD(static_cast<WPARAM>(lParam)) == 1) {
        const HMENU menu = GetMenu(hwnd);
        EnableMenuItem(menu, 20,
                       SendMessage(app.hwndEdit, EM_CANUNDO, 0, 0) ? MF_ENABLED : MF_GRAYED);
        EnableMenuItem(menu, kIdPaste,
                       IsClipboardFormatAvailable(CF_TEXT) ? MF_ENABLED : MF_GRAYED);
      }
      return 0;
    case WM_COMMAND:
      return MainCommand(hwnd, wParam, lParam);
    case WM_CLOSE:
      if (AskSaveChanges(hwnd)) DestroyWindow(hwnd);
      return 0;
    case WM_QUERYENDSESSION:
      // FALSE refuses the end of the session. The window is not destroyed here, unlike on
      // WM_CLOSE.
      return AskSaveChanges(hwnd) ? TRUE : FALSE;
    case WM_DESTROY:
      // Makes GetMessage return 0, which ends the loop in WinMainLike, and its 0 becomes the exit
      // code.
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

int WinMainLike() {
  WNDCLASS wc;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = MainWndProc;
  wc.lpszMenuName = "TestMenu";
  wc.lpszClassName = "MainWClass";
  if (!RegisterClass(wc)) return 0;
  app.hwndMain = CreateWindow("MainWClass", "Pelki", WS_OVERLAPPEDWINDOW, 10, 70, 700, 450, HWND{},
                              HMENU{}, HINSTANCE{}, nullptr);
  if (app.hwndMain == HWND{}) return 0;
  ShowWindow(app.hwndMain, SW_SHOWNORMAL);
  UpdateWindow(app.hwndMain);
  MSG msg;
  while (GetMessage(&msg, HWND{}, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return static_cast<int>(msg.wParam);
}

class EndToEndTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The state is global, so without this the handles and text of an earlier test would still be
    // there.
    app = MainState{};
  }
};

TEST_F(EndToEndTest, AScriptDrivesTheProgramFromStartToExit) {
  // The idle steps run in the order queued, between the dialog and boxes they cause. Each
  // ExpectBox is queued in the order the questions appear: Cancel for the end of the session, then
  // No for the close.
  headless::ExpectIdle([] {
    EXPECT_EQ(GetFocus(), app.hwndEdit) << "the main window hands the focus to its edit";
    RECT r;
    GetClientRect(app.hwndMain, &r);
    RECT e;
    GetClientRect(app.hwndEdit, &e);
    // A border of one pixel on each side makes the edit's own client area 2 narrower than the
    // window's.
    EXPECT_EQ(e.right + 2, r.right) << "the edit fills the client area (inside its border)";
    EXPECT_FALSE(headless::ChooseMenuItem(app.hwndMain, kIdPaste)) << "grayed: nothing to paste";
    EXPECT_EQ(app.bNeedSave, 0);
    user::Type(app.hwndEdit, "notes");
    EXPECT_EQ(app.bNeedSave, 1);
    EXPECT_TRUE(headless::ChooseMenuItem(app.hwndMain, kIdName));
  });
  headless::ExpectDialog("TestDialog", [](HWND hDlg) {
    EXPECT_EQ(GetFocus(), GetDlgItem(hDlg, 101));
    headless::SetText(hDlg, 101, "LongerThanEight");
    headless::PressEnter(GetFocus());
  });
  headless::ExpectIdle([] {
    EXPECT_EQ(app.szName, "LongerTh");
    EXPECT_EQ(GetFocus(), app.hwndEdit) << "the focus came back after the dialog";
    EXPECT_FALSE(headless::EndSession()) << "Cancel refuses the end of the session";
  });
  headless::ExpectBox(IDCANCEL);
  headless::ExpectIdle([] { headless::Close(app.hwndMain); });
  headless::ExpectBox(IDNO);
  EXPECT_EQ(WinMainLike(), 0);
  EXPECT_FALSE(IsWindow(app.hwndMain));
  // The close was answered No, so the program ended without counting a save.
  EXPECT_EQ(app.nSaves, 0);
  ASSERT_EQ(headless::ShownBoxes().size(), 2u);
  EXPECT_EQ(headless::ShownBoxes()[0].owner, app.hwndMain);
  EXPECT_THAT(headless::ShownDialogs(), ElementsAre("TestDialog"));
}

TEST_F(EndToEndTest, AnOwnedDialogBlocksTheMenuOfItsOwner) {
  headless::ExpectIdle([] { headless::ChooseMenuItem(app.hwndMain, kIdName); });
  headless::ExpectDialog("TestDialog", [](HWND hDlg) {
    EXPECT_FALSE(user::ChooseMenuItem(app.hwndMain, kIdExit)) << "the owner is disabled";
    EXPECT_TRUE(IsWindow(app.hwndMain));
    headless::PressEscape(hDlg);
  });
  // Nothing was typed in this test, so Exit asks no question and no box is queued.
  headless::ExpectIdle([] { headless::ChooseMenuItem(app.hwndMain, kIdExit); });
  EXPECT_EQ(WinMainLike(), 0);
  EXPECT_FALSE(IsWindow(app.hwndMain));
}

}  // namespace
