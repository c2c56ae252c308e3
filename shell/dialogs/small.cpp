// The name, Monte Carlo options, seed, import-columns and about dialogs.
#include "shell/dialogs/small.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "matrix/numtext.h"
#include "model/store.h"
#include "platform/dialog.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "shell/dialogs/small_internal.h"
#include "shell/settings.h"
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

void InitPrefSeed(HWND hDlg) {
  SetDlgItemText(hDlg, idSeedInt, smallDialogs.szSeedInt.view());
  SetDlgItemText(hDlg, idSeedFloat, smallDialogs.szSeedFloat.view());
  SetFocus(GetDlgItem(hDlg, idSeedFloat));
}

void ReadSeeds(HWND hDlg) {
  SmallDialogTexts& t = smallDialogs;
  t.szSeedInt = ReadEdit(hDlg, idSeedInt, kSmallEditChars);
  t.iSeedEntered = AtoiC(t.szSeedInt.view());
  randomState.iSeedJx = t.iSeedEntered;
  t.szSeedFloat = ReadEdit(hDlg, idSeedFloat, kSmallEditChars);
  t.fSeedEntered = static_cast<float>(AtofC(t.szSeedFloat.view()));
  randomState.fSeedBrens = t.fSeedEntered;
}

void InitImportCols(HWND hDlg) {
  SetDlgItemText(hDlg, idImportCols, smallDialogs.szImportCols.view());
  SetFocus(GetDlgItem(hDlg, idImportCols));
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
  if (id == IDOK) ReadSeeds(hDlg);
  return id == IDOK || id == IDCANCEL ? EndSmallDialog(hDlg, id) : FALSE;
}

INT_PTR PrefSeedDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  return SmallDlgProc(hDlg, message, wParam, lParam, InitPrefSeed, PrefSeedCommand, FALSE);
}

BOOL ImportColsCommand(HWND hDlg, UINT /*message*/, WPARAM wParam, LPARAM /*lParam*/) {
  const int id = LOWORD(wParam);
  if (id == IDOK) {
    smallDialogs.szImportCols = ReadEdit(hDlg, idImportCols, kSmallEditChars);
    settings.nImportCols = AtoiC(smallDialogs.szImportCols.view());
  }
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
