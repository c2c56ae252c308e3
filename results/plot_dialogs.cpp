/*
 * Lets the user choose a path kind, a variable and methods or scenarios for the next plot, and
 * leaves the choices in plotState and solveState. Opening a dialog restores the stored choices
 * into its controls; radio clicks store theirs and refill the variable list where the kind
 * changes, while OK reads the list boxes.
 */
#include "results/plot_dialogs.h"

#include <array>
#include <cstdint>
#include <string>

#include "matrix/numtext.h"
#include "model/store.h"
#include "platform/dialog.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "results/methods.h"
#include "results/plot_state.h"
#include "results/scenario_store.h"
#include "solvers/solve_state.h"

namespace {

// "PLOTS".
constexpr int idPlotList = 2140;
constexpr int idFirstPathKind = 2100;
constexpr int idLastPathKind = 2105;
constexpr int idFirstVarKind = 2150;
constexpr int idLastVarKind = 2152;
constexpr int idFirstMethod = 2160;
constexpr int idLastMethod = 2176;
constexpr int idPlotExit = 2200;

// "PLOTS-SCENARIOS".
constexpr int idScenVarList = 2592;
// The range serves to clear the old check; of the ids inside it IsScenPathKind accepts only 2500,
// 2510, 2530 and 2533.
constexpr int idScenFirstPathKind = 2500;
constexpr int idScenLastPathKind = 2533;
constexpr int idScenFirstVarKind = 2550;
constexpr int idScenLastVarKind = 2553;
constexpr int idScenDeselect = 2586;
constexpr int idScenExit = 2588;
constexpr std::array<int, 5> idScenLists = {2568, 2572, 2576, 2580, 2584};

bool InRange(int id, int first, int last) {
  return id >= first && id <= last;
}

// Checks `value` in first..last; a value outside the range leaves the whole range cleared.
void CheckIn(HWND hDlg, int first, int last, int value) {
  CheckRadioButton(hDlg, first, last, InRange(value, first, last) ? value : 0);
}

template <class List>
void FillList(HWND hDlg, int id, const List& list, int count) {
  // The selected index is later read as the variable or scenario number, so the list box must keep
  // the order of insertion, and old entries have to go first.
  SendDlgItemMessage(hDlg, id, LB_RESETCONTENT, 0, 0);
  for (int k = 0; k < count && k < static_cast<int>(list.size()); ++k) {
    const std::string text = list[static_cast<std::size_t>(k)].str();
    // The message is sent, not posted, so text is still alive while the list box handles the
    // pointer.
    SendDlgItemMessage(hDlg, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
}

void SelectEntry(HWND hDlg, int id, int index) {
  // An index of -1 clears the selection, so a stored lack of choice is restored as such.
  SendDlgItemMessage(hDlg, id, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int Selection(HWND hDlg, int id) {
  // LB_ERR is negative; folding it to -1 gives the callers one value for no selection.
  const LRESULT sel = SendDlgItemMessage(hDlg, id, LB_GETCURSEL, 0, 0);
  return sel < 0 ? -1 : static_cast<int>(sel);
}

void RefreshOwner(HWND hDlg, bool show) {
  // The owner is reached through the dialog's handle, so callers run this before EndDialog.
  const HWND owner = GetParent(hDlg);
  InvalidateRect(owner, nullptr, TRUE);
  if (!show) return;
  ShowWindow(owner, SW_SHOWNORMAL);
  UpdateWindow(owner);
}

// OK's variable: the list's selection, with a warning when there is none.
void TakePlotSeries(HWND hDlg, int listId) {
  // The index is stored even when it is -1, and the dialog still closes; the scenario painter then
  // draws no lines and warns.
  plotState.iPlotSeries = Selection(hDlg, listId);
  if (plotState.iPlotSeries < 0) {
    MessageBox(HWND{},
               FormatInt("iPlotSeries = %d  Be sure to select item in the list box.",
                         plotState.iPlotSeries),
               "Warning!", MB_OK);
  }
}

void FillPlotList(HWND hDlg) {
  switch (plotState.iPlotVarKind) {
    case 2150:
      FillList(hDlg, idPlotList, model.lpszStateAcronyms, model.n);
      break;
    case 2151:
      FillList(hDlg, idPlotList, model.lpszControlAcronyms, model.m);
      break;
    case 2152:
      FillList(hDlg, idPlotList, model.lpszParamAcronyms, model.np);
      break;
    default:
      SendDlgItemMessage(hDlg, idPlotList, LB_RESETCONTENT, 0, 0);
      break;
  }
}

void InitPlotsDialog(HWND hDlg) {
  plotState.bPlotExit = 0;
  // The method radios carry plot ids, while the results display works with display ids: 3312 is
  // row 3 and becomes 2163.
  DisplayMethodToPlotMethod();
  CheckIn(hDlg, idFirstMethod, idLastMethod, solveState.iMethodSel);
  CheckIn(hDlg, idFirstPathKind, idLastPathKind, plotState.iPlotPathKind);
  CheckIn(hDlg, idFirstVarKind, idLastVarKind, plotState.iPlotVarKind);
  FillPlotList(hDlg);
  SelectEntry(hDlg, idPlotList, plotState.iPlotSeries);
}

// Parameters leave the scenario plot's variable list empty: the store keeps no parameter paths.
void FillScenarioVarList(HWND hDlg) {
  switch (plotState.iScenVarKind) {
    case 2550:
      FillList(hDlg, idScenVarList, model.lpszStateAcronyms, model.n);
      break;
    case 2551:
      FillList(hDlg, idScenVarList, model.lpszControlAcronyms, model.m);
      break;
    default:
      SendDlgItemMessage(hDlg, idScenVarList, LB_RESETCONTENT, 0, 0);
      break;
  }
  // The old index is kept across a change of kind; when the new list is too short to have that
  // entry, nothing is selected and OK warns.
  SelectEntry(hDlg, idScenVarList, plotState.iPlotSeries);
}

void InitPlotsScenariosDialog(HWND hDlg) {
  CheckIn(hDlg, idScenFirstPathKind, idScenLastPathKind, plotState.iScenPathKind);
  CheckIn(hDlg, idScenFirstVarKind, idScenLastVarKind, plotState.iScenVarKind);
  CheckDlgButton(hDlg, idScenDeselect, plotState.bScenDeselect == 1 ? BST_CHECKED : BST_UNCHECKED);
  FillScenarioVarList(hDlg);
  for (std::size_t k = 0; k < idScenLists.size(); ++k) {
    FillList(hDlg, idScenLists[k], scenarioStore.lpszScenarioAcronyms, scenarioStore.nScenarios);
    // With the deselect box on, the scenario lists open without a selection, so each scenario
    // wanted has to be picked again before OK.
    if (plotState.bScenDeselect != 1)
      SelectEntry(hDlg, idScenLists[k], ScenSel(static_cast<int>(k)));
  }
}

bool IsScenPathKind(int id) {
  return id == 2500 || id == 2510 || id == 2530 || id == 2533;
}
bool IsScenVarKind(int id) {
  return id == 2550 || id == 2551 || id == 2553;
}

}  // namespace

BOOL PlotsCommand(HWND hDlg, UINT /*message*/, WPARAM wParam, LPARAM /*lParam*/) {
  // The whole wParam: a list's notification carries its code in the high word.
  if (wParam > 0xFFFF) return FALSE;
  // Past the guard the value fits in 16 bits, so the cast loses nothing, and the ids stored below
  // also fit in int16_t.
  const int id = static_cast<int>(wParam);
  if (InRange(id, idFirstPathKind, idLastPathKind)) {
    plotState.iPlotPathKind = static_cast<std::int16_t>(id);
    CheckIn(hDlg, idFirstPathKind, idLastPathKind, id);
    return TRUE;
  }
  if (InRange(id, idFirstVarKind, idLastVarKind)) {
    plotState.iPlotVarKind = static_cast<std::int16_t>(id);
    CheckIn(hDlg, idFirstVarKind, idLastVarKind, id);
    FillPlotList(hDlg);
    // The old index counted in another list, so the first entry is selected; iPlotSeries itself
    // changes only at OK.
    SelectEntry(hDlg, idPlotList, 0);
    return TRUE;
  }
  if (InRange(id, idFirstMethod, idLastMethod)) {
    solveState.iMethodSel = id;
    CheckIn(hDlg, idFirstMethod, idLastMethod, id);
    return TRUE;
  }
  switch (id) {
    case IDOK:
      TakePlotSeries(hDlg, idPlotList);
      RefreshOwner(hDlg, true);
      EndDialog(hDlg, 0);
      return TRUE;
    case IDCANCEL:
      // Cancel leaves the exit flag alone, so the loop still opens a plot, with iPlotSeries as it
      // was and any radio choice already made.
      RefreshOwner(hDlg, false);
      EndDialog(hDlg, 0);
      return TRUE;
    case idPlotExit:
      plotState.bPlotExit = 1;
      RefreshOwner(hDlg, false);
      EndDialog(hDlg, 0);
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR PlotsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitPlotsDialog(hDlg);
      return TRUE;
    case WM_COMMAND:
      PlotsCommand(hDlg, message, wParam, lParam);
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL PlotsScenariosCommand(HWND hDlg, UINT /*message*/, WPARAM wParam, LPARAM /*lParam*/) {
  if (wParam > 0xFFFF) return FALSE;
  const int id = static_cast<int>(wParam);
  if (IsScenPathKind(id)) {
    plotState.iScenPathKind = static_cast<std::int16_t>(id);
    CheckIn(hDlg, idScenFirstPathKind, idScenLastPathKind, id);
    return TRUE;
  }
  if (IsScenVarKind(id)) {
    plotState.iScenVarKind = static_cast<std::int16_t>(id);
    CheckIn(hDlg, idScenFirstVarKind, idScenLastVarKind, id);
    FillScenarioVarList(hDlg);
    return TRUE;
  }
  switch (id) {
    case idScenDeselect: {
      const bool checked = IsDlgButtonChecked(hDlg, id) == BST_CHECKED;
      CheckDlgButton(hDlg, id, checked ? BST_UNCHECKED : BST_CHECKED);
      // Takes effect when the dialog next opens; the selections on screen stay as they are.
      plotState.bScenDeselect = checked ? 0 : 1;
      return TRUE;
    }
    case IDOK:
      TakePlotSeries(hDlg, idScenVarList);
      for (std::size_t k = 0; k < idScenLists.size(); ++k) {
        const int list = static_cast<int>(k);
        ScenSel(list) = Selection(hDlg, idScenLists[k]);
        // ScenSel keeps the 0-based list index for restoring the list, Scen the 1-based scenario
        // number. No selection gives -1 and 0, and the 0 ends the run of scenarios that are drawn.
        Scen(list) = ScenSel(list) + 1;
      }
      RefreshOwner(hDlg, true);
      EndDialog(hDlg, 0);
      return TRUE;
    case IDCANCEL:
      RefreshOwner(hDlg, false);
      EndDialog(hDlg, 0);
      return TRUE;
    case idScenExit:
      plotState.bScenExit = 1;
      RefreshOwner(hDlg, false);
      EndDialog(hDlg, 0);
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR PlotsScenariosDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitPlotsScenariosDialog(hDlg);
      return TRUE;
    case WM_COMMAND:
      PlotsScenariosCommand(hDlg, message, wParam, lParam);
      return TRUE;
    default:
      return FALSE;
  }
}
