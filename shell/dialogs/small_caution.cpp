// "Caution_Exp": the element of the parameter covariance that OLF without update replaces in
// one period, and the value it takes. Every field must be a number; row and column must name
// an element of SITT0 and the period one of the model's periods.
#include <array>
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
#include "shell/typed_numbers.h"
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

struct CautionField {
  int id;
  SmallEditText SmallDialogTexts::*text;
  std::string_view label;
  NumberKind kind;
};

// The five edits in the order OK reads them.
constexpr std::array<CautionField, 5> kFields = {{
    {idOn, &SmallDialogTexts::szCautionOn, "Indicator to Turn On Experiment", NumberKind::Whole},
    {idRow, &SmallDialogTexts::szCautionRow, "Row", NumberKind::Whole},
    {idCol, &SmallDialogTexts::szCautionCol, "Column", NumberKind::Whole},
    {idPeriod, &SmallDialogTexts::szCautionPeriod, "Time Period", NumberKind::Whole},
    {idValue, &SmallDialogTexts::szCautionValue, "Perturbed Value", NumberKind::Real},
}};

using CautionTexts = std::array<std::string, kFields.size()>;

void Refuse(HWND hDlg, int id, const std::string& message) {
  MessageBox(hDlg, message, "Warning!", MB_OK | MB_ICONEXCLAMATION);
  SetFocus(GetDlgItem(hDlg, id));
}

// Row, column and period are 1-based indexes of SITT0 and of the periods: one below 1 would
// make the solver skip the experiment without a word. An index above its bound is reset
// after the texts are stored (LimitIndex).
bool RefuseBadIndex(HWND hDlg, const CautionTexts& typed) {
  if (model.np < 1) {
    Refuse(hDlg, idRow,
           "The model has no uncertain parameters, so there is no element of SITT0 to "
           "perturb.");
    return true;
  }
  const auto typedAt = [&typed](int id) {
    for (std::size_t k = 0; k < kFields.size(); ++k)
      if (kFields[k].id == id) return AtoiC(typed[k]);
    return 0;
  };
  const std::string params = "1 to " + std::to_string(model.np);
  const std::string periods = "1 to " + std::to_string(model.nPeriods);
  const struct {
    int id;
    std::string message;
  } indexes[] = {{idRow, "The row must be from " + params + "."},
                 {idCol, "The column must be from " + params + "."},
                 {idPeriod, "The time period must be from " + periods + "."}};
  for (const auto& index : indexes) {
    if (typedAt(index.id) < 1) {
      Refuse(hDlg, index.id, index.message);
      return true;
    }
  }
  return false;
}

// Nothing is stored unless every field reads as its number and every index is at least 1.
bool RefuseCaution(HWND hDlg, const CautionTexts& typed) {
  for (std::size_t k = 0; k < kFields.size(); ++k) {
    const CautionField& f = kFields[k];
    if (RefuseNonNumber(hDlg, "Warning!", typed[k], FieldWhere(f.label), f.kind)) {
      SetFocus(GetDlgItem(hDlg, f.id));
      return true;
    }
  }
  return RefuseBadIndex(hDlg, typed);
}

// An index above its bound is set to the bound, its text with it, and the user told.
void LimitIndex(int& index, SmallEditText& text, int bound, std::string_view message) {
  if (index <= bound) return;
  index = bound;
  text = std::to_string(bound);
  MessageBox(HWND{}, message, "Warning!", MB_OK);
}

bool ReadCaution(HWND hDlg) {
  CautionTexts typed;
  for (std::size_t k = 0; k < kFields.size(); ++k)
    typed[k] = ReadEdit(hDlg, kFields[k].id, kSmallEditChars);
  if (RefuseCaution(hDlg, typed)) return false;
  SmallDialogTexts& t = smallDialogs;
  for (std::size_t k = 0; k < kFields.size(); ++k) t.*kFields[k].text = typed[k];
  SolveState& c = solveState;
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
  return true;
}

}  // namespace

BOOL CautionExpCommand(HWND hDlg, UINT /*message*/, WPARAM wParam, LPARAM /*lParam*/) {
  const int id = LOWORD(wParam);
  if (id == IDOK && !ReadCaution(hDlg)) return TRUE;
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
