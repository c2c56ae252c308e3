// "Caution_Exp": the element of the parameter covariance that OLF without update replaces in
// one period, and the value it takes. Only the upper bounds are checked here; the solver skips
// an element outside the matrix.
#include <string>
#include <string_view>

#include "matrix/numtext.h"
#include "model/store.h"
#include "platform/dialog.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "shell/dialogs/small.h"
#include "shell/dialogs/small_internal.h"
#include "solvers/solve_state.h"

namespace {

constexpr int idOn = 2300;
constexpr int idRow = 2310;
constexpr int idCol = 2315;
constexpr int idPeriod = 2318;
constexpr int idValue = 2320;

void InitCaution(HWND hDlg) {
  const SmallDialogTexts& t = smallDialogs;
  SetDlgItemText(hDlg, idOn, t.szCautionOn.view());
  SetDlgItemText(hDlg, idRow, t.szCautionRow.view());
  SetDlgItemText(hDlg, idCol, t.szCautionCol.view());
  SetDlgItemText(hDlg, idPeriod, t.szCautionPeriod.view());
  SetDlgItemText(hDlg, idValue, t.szCautionValue.view());
  SetFocus(GetDlgItem(hDlg, idOn));
}

// An index above its bound is set to the bound, its text with it, and the user told.
void LimitIndex(int& index, SmallEditText& text, int bound, std::string_view message) {
  if (index <= bound) return;
  index = bound;
  text = std::to_string(bound);
  MessageBox(HWND{}, message, "Warning!", MB_OK);
}

void ReadCaution(HWND hDlg) {
  SmallDialogTexts& t = smallDialogs;
  SolveState& c = solveState;
  t.szCautionOn = ReadEdit(hDlg, idOn, kSmallEditChars);
  t.szCautionRow = ReadEdit(hDlg, idRow, kSmallEditChars);
  t.szCautionCol = ReadEdit(hDlg, idCol, kSmallEditChars);
  t.szCautionPeriod = ReadEdit(hDlg, idPeriod, kSmallEditChars);
  t.szCautionValue = ReadEdit(hDlg, idValue, kSmallEditChars);
  c.bCautionOn = AtoiC(t.szCautionOn.view());
  c.iCautionRow = AtoiC(t.szCautionRow.view());
  c.iCautionCol = AtoiC(t.szCautionCol.view());
  c.iCautionPeriod = AtoiC(t.szCautionPeriod.view());
  c.dCautionValue = AtofC(t.szCautionValue.view());
  LimitIndex(c.iCautionRow, t.szCautionRow, model.np,
             "Row index too large!\t\t\t\t   \r  Has been reset to max row.");
  LimitIndex(c.iCautionCol, t.szCautionCol, model.np,
             "Column index too large!\t\t\t\t   \r  Has been reset to max column.");
  LimitIndex(c.iCautionPeriod, t.szCautionPeriod, model.nPeriods,
             "Time period index too large!\t\t\t\t   \r  Has been reset to max time period.");
}

}  // namespace

BOOL CautionExpCommand(HWND hDlg, UINT /*message*/, WPARAM wParam, LPARAM /*lParam*/) {
  const int id = LOWORD(wParam);
  if (id == IDOK) ReadCaution(hDlg);
  return id == IDOK || id == IDCANCEL ? EndSmallDialog(hDlg, id) : FALSE;
}

INT_PTR CautionExpDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitCaution(hDlg);
      return FALSE;  // the focus is set
    case WM_COMMAND:
      CautionExpCommand(hDlg, message, wParam, lParam);
      return TRUE;
    default:
      return FALSE;
  }
}
