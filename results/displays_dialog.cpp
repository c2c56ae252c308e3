/*
 * Runs the modal dialog that picks the display selection and two extra switches, then shows the
 * results. Clicks write straight into the shared solveState and resultsState, so either closing
 * button leaves them in place; OK additionally derives the method count and names from the
 * selection. The radios carry display ids, hence the conversion from a plot id when the dialog
 * opens.
 */
#include "results/displays_dialog.h"

#include "platform/dialog.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "results/methods.h"
#include "results/results_state.h"
#include "results/results_window.h"
#include "solvers/solve_state.h"

namespace {

constexpr int idShowDesired = 3400;
constexpr int idShowParameters = 3404;

bool IsSelectionRadio(int id) {
  return FindDisplaySelection(id) != nullptr;
}

// CheckRadioButton clears the other radios between the first and last id, so the two check boxes
// at 3400 and 3404 must stay above 3364.
void CheckSelection(HWND hDlg, int id) {
  CheckRadioButton(hDlg, kFirstDisplaySelection, kLastDisplaySelection, id);
}

// A plain check box: the click only notifies, so the handler flips the check itself.
std::int16_t ToggleCheck(HWND hDlg, int id) {
  const bool checked = IsDlgButtonChecked(hDlg, id) == BST_CHECKED;
  CheckDlgButton(hDlg, id, checked ? BST_UNCHECKED : BST_CHECKED);
  return checked ? 0 : 1;
}

void RefreshOwner(HWND hDlg, bool show) {
  const HWND owner = GetParent(hDlg);
  InvalidateRect(owner, nullptr, TRUE);
  if (!show) return;
  ShowWindow(owner, SW_SHOWNORMAL);
  UpdateWindow(owner);
}

void InitDisplaysDialog(HWND hDlg) {
  SendDlgItemMessage(hDlg, idShowDesired, BM_SETCHECK,
                     resultsState.bShowDesired == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
  SendDlgItemMessage(hDlg, idShowParameters, BM_SETCHECK,
                     resultsState.bShowParameters == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
  // Must precede the check: iMethodSel may still hold a plot id, which no radio here carries. 2163
  // becomes 3300 + 4 * 3 = 3312.
  PlotMethodToDisplayMethod();
  CheckSelection(hDlg, solveState.iMethodSel);
}

}  // namespace

BOOL DisplaysCommand(HWND hDlg, UINT /*message*/, WPARAM wParam, LPARAM /*lParam*/) {
  const int id = LOWORD(wParam);
  if (IsSelectionRadio(id)) {
    solveState.iMethodSel = id;
    CheckSelection(hDlg, id);
    return TRUE;
  }
  switch (id) {
    case idShowDesired:
      resultsState.bShowDesired = ToggleCheck(hDlg, id);
      return TRUE;
    case idShowParameters:
      resultsState.bShowParameters = ToggleCheck(hDlg, id);
      return TRUE;
    case IDOK:
      // Both calls read iMethodSel as a display id; with 0 they leave the earlier count and names
      // as they were.
      SetDisplayMethodCount();
      SetDisplayMethodNames();
      RefreshOwner(hDlg, true);
      EndDialog(hDlg, 0);
      return TRUE;
    case IDCANCEL:
      RefreshOwner(hDlg, false);
      EndDialog(hDlg, 0);
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR DisplaysDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitDisplaysDialog(hDlg);
      return TRUE;
    case WM_COMMAND:
      DisplaysCommand(hDlg, message, wParam, lParam);
      return TRUE;
    default:
      return FALSE;
  }
}

void CmdDisplay(HWND hwndMain) {
  DialogBox(HINSTANCE{}, "DISPLAYS", hwndMain, DisplaysDlgProc);
  // Whichever button closed the dialog, the choice made in it is shown.
  DisplayResults();
}
