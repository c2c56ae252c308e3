// The main window's own messages: creation (with the model named on the command line),
// layout, focus, the Edit popup's graying, closing, the end of the session and the edit
// control's notifications. Menu commands go to MainCommand.
#include <string>

#include "model/filedialogs.h"
#include "model/modelfile.h"
#include "platform/menu.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "shell/commands/ids.h"
#include "shell/commands/table.h"
#include "shell/mainwindow.h"

MainWindowState mainWindow;

namespace {

constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_VSCROLL |
                             ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_NOHIDESEL;

// Reads the model named on the command line. A path that does not fit the path buffer is
// refused rather than cut, since a cut path could name another file.
void ReadCommandLineModel(HWND hwnd, std::string_view cmdLine) {
  MainWindowState& w = mainWindow;
  if (cmdLine.size() >= kPathRoom) {
    w.szFileName.clear();
    w.szFileTitle.clear();
    std::string title = GetFileTitle(cmdLine);
    if (title.size() >= kTitleRoom) title.resize(kTitleRoom - 1);
    ShowFileMessage(hwnd, "File %s cannot be read!", title);
    return;
  }
  w.szFileName = cmdLine;
  w.szFileTitle = GetFileTitle(w.szFileName);
  if (ReadModelFile(w.szFileName) == 0) {
    ShowFileMessage(hwnd, "File %s cannot be read!", w.szFileTitle);
  } else {
    w.bModelOpen = 1;
  }
}

LRESULT OnCreate(HWND hwnd, LPARAM lParam) {
  const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
  MainWindowState& w = mainWindow;
  w.hInstMain = cs->hInstance;
  w.hwndEdit =
      CreateWindow(EDIT_CLASS, "", kEditStyle, 0, 0, 0, 0, hwnd, ChildId(0), w.hInstMain, nullptr);
  if (w.hwndEdit == HWND{}) return -1;
  SendMessage(w.hwndEdit, EM_LIMITTEXT, kEditTextLimit, 0);
  InitFileDialogs(hwnd);
  const char* cmdLine = static_cast<const char*>(cs->lpCreateParams);
  if (cmdLine != nullptr && *cmdLine != '\0') ReadCommandLineModel(hwnd, cmdLine);
  SetTitle(hwnd, w.szFileTitle);
  UpdateMenuStates(hwnd);
  return 0;
}

void OnInitMenuPopup(HWND hwnd, WPARAM wParam) {
  const HMENU bar = GetMenu(hwnd);
  UpdateMenuStates(hwnd);
  if (static_cast<HMENU>(static_cast<std::uint32_t>(wParam)) != GetSubMenu(bar, 1)) return;
  const bool canUndo = SendMessage(mainWindow.hwndEdit, EM_CANUNDO, 0, 0) != 0;
  EnableMenuItem(bar, cmd::kUndo, canUndo ? MF_ENABLED : MF_GRAYED);
  EnableMenuItem(bar, cmd::kPaste, IsClipboardFormatAvailable(CF_TEXT) ? MF_ENABLED : MF_GRAYED);
}

LRESULT OnEditNotification(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (HIWORD(wParam)) {
    case EN_UPDATE:
      mainWindow.bNeedSave = 1;
      return 0;
    case EN_ERRSPACE:
    case EN_MAXTEXT:
      MessageBox(hwnd, "Edit control out of space.", szAppName, MB_ICONHAND);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

LRESULT MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return OnCreate(hwnd, lParam);
    case WM_SIZE:
      MoveWindow(mainWindow.hwndEdit, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      return 0;
    case WM_SETFOCUS:
      SetFocus(mainWindow.hwndEdit);
      return 0;
    case WM_INITMENUPOPUP:
      OnInitMenuPopup(hwnd, wParam);
      return 0;
    case WM_CLOSE:
      // Closing while a command still runs below would pull the window from under it.
      if (RefuseWhileBusy()) return 0;
      if (AskSaveQuestion(hwnd)) DestroyWindow(hwnd);
      return 0;
    case WM_QUERYENDSESSION:
      if (mainWindow.bNeedSave == 0) return TRUE;
      return AskSaveQuestion(hwnd) ? TRUE : FALSE;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_COMMAND:
      if (lParam != 0 && HwndFromLParam(lParam) == mainWindow.hwndEdit) {
        return OnEditNotification(hwnd, message, wParam, lParam);
      }
      return MainCommand(hwnd, message, wParam, lParam);
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}
