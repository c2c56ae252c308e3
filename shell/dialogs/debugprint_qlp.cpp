// "DebugPrintOptions": the twelve QLP debug-print flags.
#include <cstdint>

#include "matrix/debugflags.h"
#include "platform/dialog.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "shell/dialogs/debugprint.h"

namespace {

constexpr int idQlpAll = 800;

bool IsQlpBox(int id) {
  for (const DebugFlagControl& c : DebugFlagControls()) {
    if (c.page == DebugFlagPage::Qlp && c.id == id) return true;
  }
  return false;
}

// A plain box: the click only notifies, so the box is flipped here and its new state returned.
std::int16_t ToggleBox(HWND hDlg, int id) {
  CheckDlgButton(hDlg, id,
                 IsDlgButtonChecked(hDlg, id) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
  return IsDlgButtonChecked(hDlg, id) == BST_CHECKED ? 1 : 0;
}

// "All" switches the other eleven flags, and their boxes show what it set.
void ClickAll(HWND hDlg) {
  const std::int16_t all = ToggleBox(hDlg, idQlpAll);
  debugFlags.bQlpDbgAll = all;
  for (const DebugFlagControl& c : DebugFlagControls()) {
    if (c.page != DebugFlagPage::Qlp || c.id == idQlpAll) continue;
    debugFlags.*c.flag = all;
    CheckDlgButton(hDlg, c.id, all == 1 ? BST_CHECKED : BST_UNCHECKED);
  }
}

void InitQlpDialog(HWND hDlg) {
  for (const DebugFlagControl& c : DebugFlagControls()) {
    if (c.page != DebugFlagPage::Qlp) continue;
    SendDlgItemMessage(hDlg, c.id, BM_SETCHECK,
                       debugFlags.*c.flag == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

}  // namespace

BOOL QlpDebugOptionsCommand(HWND hDlg, UINT /*message*/, WPARAM wParam, LPARAM /*lParam*/) {
  const int id = LOWORD(wParam);
  const HWND owner = GetParent(hDlg);
  if (id == idQlpAll) {
    ClickAll(hDlg);
    return TRUE;
  }
  if (IsQlpBox(id)) {
    *DebugFlagByControl(id) = ToggleBox(hDlg, id);
    return TRUE;
  }
  switch (id) {
    case IDOK:
      InvalidateRect(owner, nullptr, TRUE);
      ShowWindow(owner, SW_SHOWNORMAL);
      UpdateWindow(owner);
      EndDialog(hDlg, 0);
      return TRUE;
    case IDCANCEL:
      // The flags keep what the clicks stored.
      InvalidateRect(owner, nullptr, TRUE);
      EndDialog(hDlg, 0);
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR QlpDebugOptionsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitQlpDialog(hDlg);
      return TRUE;
    case WM_COMMAND:
      QlpDebugOptionsCommand(hDlg, message, wParam, lParam);
      return TRUE;
    default:
      return FALSE;
  }
}

void QlpDebugOptionsDialog(HWND hwndMain) {
  DialogBox(HINSTANCE{}, "DebugPrintOptions", hwndMain, QlpDebugOptionsDlgProc);
}
