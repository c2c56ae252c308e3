// The name, Monte Carlo options, seed, import-columns and about dialogs.
#include "shell/dialogs/small.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "matrix/numtext.h"
#include "model/store.h"
#include "platform/dialog.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "shell/dialogs/small_internal.h"
#include "shell/settings.h"
#include "shell/typed_numbers.h"
#include "solvers/random/state.h"

SmallDialogTexts smallDialogs;

namespace {

constexpr int idAcronym = 300;
constexpr int idName = 301;
constexpr int idStateStart = 2400;
constexpr int idControlStart = 2402;
constexpr int idSeedInt = 2254;
constexpr int idSeedFloat = 2258;
constexpr int idImportCols = 2250;

void InitName(HWND hDlg) {
  SetDlgItemText(hDlg, idAcronym, model.szModelAcronym.view());
  SetDlgItemText(hDlg, idName, model.szModelName.view());
  SetFocus(GetDlgItem(hDlg, idName));
}

void FillPeriodList(HWND hDlg, int id) {
  SendDlgItemMessage(hDlg, id, LB_RESETCONTENT, 0, 0);
  const AcronymList& labels = model.lpszPeriodLabels;
  const std::size_t count =
      std::min(labels.size(), static_cast<std::size_t>(std::max(model.nPeriods, 0)));
  for (std::size_t k = 0; k < count; ++k) {
    SendDlgItemMessage(hDlg, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(labels[k].c_str()));
  }
  SendDlgItemMessage(hDlg, id, LB_SETCURSEL, 0, 0);
}

// The selected period, 0 when the list has none (a model without periods), so the statistics
// never start before the first period.
std::int32_t SelectedPeriod(HWND hDlg, int id) {
  const LRESULT sel = SendDlgItemMessage(hDlg, id, LB_GETCURSEL, 0, 0);
  return sel == LB_ERR ? 0 : static_cast<std::int32_t>(sel);
}

// A seed as the field can hold it: the shortest of the %g forms of up to 6 digits that fits.
std::string SeedText(float seed) {
  for (int digits = 6; digits > 1; --digits) {
    std::string text = FormatDouble("%." + std::to_string(digits) + "g", seed);
    if (text.size() <= static_cast<std::size_t>(kSmallEditChars)) return text;
  }
  return FormatDouble("%.1g", seed);
}

// A field never typed into shows the value in use, so OK without typing keeps the seeds.
void InitPrefSeed(HWND hDlg) {
  const SmallDialogTexts& t = smallDialogs;
  SetDlgItemText(hDlg, idSeedInt,
                 t.szSeedInt.empty() ? std::to_string(randomState.iSeedJx) : t.szSeedInt.str());
  SetDlgItemText(hDlg, idSeedFloat,
                 t.szSeedFloat.empty() ? SeedText(randomState.fSeedBrens) : t.szSeedFloat.str());
  SetFocus(GetDlgItem(hDlg, idSeedFloat));
}

// False, with a box and the dialog left open, when a seed is not a number.
bool ReadSeeds(HWND hDlg) {
  const std::string seedInt = ReadEdit(hDlg, idSeedInt, kSmallEditChars);
  const std::string seedFloat = ReadEdit(hDlg, idSeedFloat, kSmallEditChars);
  if (RefuseNonNumber(hDlg, "Warning!", seedInt, FieldWhere("Integer Seed for JX Method"),
                      NumberKind::Whole) ||
      RefuseNonNumber(hDlg, "Warning!", seedFloat,
                      FieldWhere("Floating Point Seed for Brens' Method")))
    return false;
  SmallDialogTexts& t = smallDialogs;
  t.szSeedInt = seedInt;
  t.iSeedEntered = AtoiC(t.szSeedInt.view());
  randomState.iSeedJx = t.iSeedEntered;
  t.szSeedFloat = seedFloat;
  t.fSeedEntered = static_cast<float>(AtofC(t.szSeedFloat.view()));
  randomState.fSeedBrens = t.fSeedEntered;
  return true;
}

// A field never typed into shows the count in use.
void InitImportCols(HWND hDlg) {
  const SmallDialogTexts& t = smallDialogs;
  SetDlgItemText(
      hDlg, idImportCols,
      t.szImportCols.empty() ? std::to_string(settings.nImportCols) : t.szImportCols.str());
  SetFocus(GetDlgItem(hDlg, idImportCols));
}

// The matrix-file reader divides its columns into blocks of this count, so it must be 1 or
// more; false, with a box and the dialog left open, otherwise.
bool ReadImportCols(HWND hDlg) {
  const std::string typed = ReadEdit(hDlg, idImportCols, kSmallEditChars);
  if (RefuseNonNumber(hDlg, "Warning!", typed, FieldWhere("Columns in Imported Matrix"),
                      NumberKind::Whole))
    return false;
  if (AtoiC(typed) < 1) {
    MessageBox(hDlg, "The number of columns in the imported matrix must be 1 or more.", "Warning!",
               MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  smallDialogs.szImportCols = typed;
  settings.nImportCols = AtoiC(typed);
  return true;
}

// The procedure shape the small dialogs share: fill at opening, commands to the handler.
INT_PTR SmallDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam, void (*init)(HWND),
                     BOOL (*command)(HWND, UINT, WPARAM, LPARAM), BOOL initResult) {
  switch (message) {
    case WM_INITDIALOG:
      init(hDlg);
      return initResult;
    case WM_COMMAND:
      command(hDlg, message, wParam, lParam);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

std::string ReadEdit(HWND hDlg, int id, int maxChars) {
  return GetDlgItemText(hDlg, id, maxChars);
}

BOOL EndSmallDialog(HWND hDlg, int id) {
  const HWND owner = GetParent(hDlg);
  InvalidateRect(owner, nullptr, TRUE);
  if (id == IDOK) {
    ShowWindow(owner, SW_SHOWNORMAL);
    UpdateWindow(owner);
  }
  EndDialog(hDlg, id);
  return TRUE;
}

BOOL NameCommand(HWND hDlg, UINT /*message*/, WPARAM wParam, LPARAM /*lParam*/) {
  const int id = LOWORD(wParam);
  if (id == IDOK) {
    model.szModelAcronym = ReadEdit(hDlg, idAcronym, kSmallEditChars);
    model.szModelName = ReadEdit(hDlg, idName, kNameEditChars);
  }
  return id == IDOK || id == IDCANCEL ? EndSmallDialog(hDlg, id) : FALSE;
}

INT_PTR NameDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  return SmallDlgProc(hDlg, message, wParam, lParam, InitName, NameCommand, FALSE);
}

BOOL OptionsMcCommand(HWND hDlg, UINT /*message*/, WPARAM wParam, LPARAM /*lParam*/) {
  const int id = LOWORD(wParam);
  if (id == IDOK) {
    settings.iMcStartState = SelectedPeriod(hDlg, idStateStart);
    settings.iMcStartControl = SelectedPeriod(hDlg, idControlStart);
  }
  return id == IDOK || id == IDCANCEL ? EndSmallDialog(hDlg, id) : FALSE;
}

INT_PTR OptionsMcDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto init = [](HWND h) {
    FillPeriodList(h, idStateStart);
    FillPeriodList(h, idControlStart);
  };
  return SmallDlgProc(hDlg, message, wParam, lParam, init, OptionsMcCommand, TRUE);
}

BOOL PrefSeedCommand(HWND hDlg, UINT /*message*/, WPARAM wParam, LPARAM /*lParam*/) {
  const int id = LOWORD(wParam);
  if (id == IDOK && !ReadSeeds(hDlg)) return TRUE;
  return id == IDOK || id == IDCANCEL ? EndSmallDialog(hDlg, id) : FALSE;
}

INT_PTR PrefSeedDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  return SmallDlgProc(hDlg, message, wParam, lParam, InitPrefSeed, PrefSeedCommand, FALSE);
}

BOOL ImportColsCommand(HWND hDlg, UINT /*message*/, WPARAM wParam, LPARAM /*lParam*/) {
  const int id = LOWORD(wParam);
  if (id == IDOK && !ReadImportCols(hDlg)) return TRUE;
  return id == IDOK || id == IDCANCEL ? EndSmallDialog(hDlg, id) : FALSE;
}

INT_PTR ImportColsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  return SmallDlgProc(hDlg, message, wParam, lParam, InitImportCols, ImportColsCommand, FALSE);
}

INT_PTR AboutDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      // Only OK closes the box; Escape and the other keys leave it up.
      if (LOWORD(wParam) == IDOK) {
        EndDialog(hDlg, IDOK);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}
