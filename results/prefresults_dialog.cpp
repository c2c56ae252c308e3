/*
 * Runs the modal results preferences dialog and writes its choices into the shared stores. A click
 * on a format or show flag changes the stored setting at once, whereas the two layout flags are
 * written only on OK. Both ways of closing invalidate the owner window, so it is redrawn with the
 * settings then in force.
 */
#include "results/prefresults_dialog.h"

#include <cstdint>

#include "matrix/debugprint.h"
#include "model/store.h"
#include "platform/dialog.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "results/results_state.h"

namespace {

constexpr int idRows = 3450;
constexpr int idColumns = 3454;
constexpr int idShowDesired = 3460;
constexpr int idShowParameters = 3464;
constexpr int idFirstFormat = 770;
constexpr int idLastFormat = 795;

// Returns the new state as a flag: a box found checked is cleared and gives 0, any other is
// checked and gives 1.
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
  // Paints the owner immediately, while the dialog is still open, instead of waiting for the
  // message queue.
  UpdateWindow(owner);
}

// The layout in force decides which radio the dialog opens with.
void SyncPeriodsAs() {
  // If both flags are equal, neither line applies and iPeriodsAs keeps its value. Otherwise the
  // flags win, which discards a radio choice left behind by Cancel.
  if (model.bPeriodsAsColumns == 1 && model.bPeriodsAsRows != 1) model.iPeriodsAs = idColumns;
  if (model.bPeriodsAsRows == 1 && model.bPeriodsAsColumns != 1) model.iPeriodsAs = idRows;
}

void InitPrefResultsDialog(HWND hDlg) {
  SyncPeriodsAs();
  CheckRadioButton(hDlg, idRows, idColumns, model.iPeriodsAs);
  SendDlgItemMessage(hDlg, idShowDesired, BM_SETCHECK,
                     resultsState.bShowDesired == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
  SendDlgItemMessage(hDlg, idShowParameters, BM_SETCHECK,
                     resultsState.bShowParameters == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
  CheckRadioButton(hDlg, idFirstFormat, idLastFormat, debugPrint.iNumberFormat);
}

}  // namespace

BOOL PrefResultsCommand(HWND hDlg, UINT /*message*/, WPARAM wParam, LPARAM /*lParam*/) {
  const int id = LOWORD(wParam);
  // Format ids are tested first, so the switch sees only ids that FindNumberFormat does not know.
  if (FindNumberFormat(id)) {
    debugPrint.iNumberFormat = id;
    CheckRadioButton(hDlg, idFirstFormat, idLastFormat, id);
    return TRUE;
  }
  switch (id) {
    case idRows:
    case idColumns:
      model.iPeriodsAs = static_cast<std::int16_t>(id);
      CheckRadioButton(hDlg, idRows, idColumns, id);
      return TRUE;
    case idShowDesired:
      resultsState.bShowDesired = ToggleCheck(hDlg, id);
      return TRUE;
    case idShowParameters:
      resultsState.bShowParameters = ToggleCheck(hDlg, id);
      return TRUE;
    case IDOK: {
      // Exactly one flag ends up set; any value other than idRows counts as columns. The flags
      // must be written before RefreshOwner, which repaints the owner synchronously.
      const bool rows = model.iPeriodsAs == idRows;
      model.bPeriodsAsRows = rows ? 1 : 0;
      model.bPeriodsAsColumns = rows ? 0 : 1;
      RefreshOwner(hDlg, true);
      EndDialog(hDlg, 0);
      return TRUE;
    }
    case IDCANCEL:
      RefreshOwner(hDlg, false);
      EndDialog(hDlg, 0);
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR PrefResultsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitPrefResultsDialog(hDlg);
      return FALSE;  // no control is given the focus
    case WM_COMMAND:
      PrefResultsCommand(hDlg, message, wParam, lParam);
      // WM_COMMAND counts as handled even when PrefResultsCommand did not know the id.
      return TRUE;
    default:
      return FALSE;
  }
}

void CmdPrefResults(HWND hwndMain) {
  DialogBox(HINSTANCE{}, "PrefResults", hwndMain, PrefResultsDlgProc);
}
