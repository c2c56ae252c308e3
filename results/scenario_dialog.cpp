/*
 * Asks for the texts of a solution and files it in the scenario store. SaveScenario adds a blank
 * slot, runs the modal dialog, whose OK branch fills that slot, and then calls StoreScenario to
 * copy the paths. The order matters, as the dialog writes to the last slot and StoreScenario
 * relies on the raised count. Dialog and caller share the global scenarioStore and pass nothing
 * else between them.
 */
#include "results/scenario_dialog.h"

#include "model/store.h"
#include "platform/dialog.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "results/results_state.h"
#include "results/scenario_store.h"
#include "solvers/hooks.h"

namespace {

constexpr int idScenarioAcronym = 3200;
constexpr int idScenarioDescription = 3204;

// The owner of the dialog is the main window.
void RefreshOwner(HWND hDlg, bool show) {
  const HWND owner = GetParent(hDlg);
  InvalidateRect(owner, nullptr, TRUE);
  if (!show) return;
  ShowWindow(owner, SW_SHOWNORMAL);
  UpdateWindow(owner);
}

// Slot S of both lists, blank.
void AddBlankSlots(ScenarioStore& st, int S) {
  // S must be at least 1, since back() needs an element. With S - 1 slots present, the resize adds
  // exactly the new one.
  st.lpszScenarioAcronyms.resize(static_cast<std::size_t>(S));
  st.lpszScenarioDescriptions.resize(static_cast<std::size_t>(S));
  st.lpszScenarioAcronyms.back() = " ";
  st.lpszScenarioDescriptions.back() = " ";
}

}  // namespace

BOOL ScenarioCommand(HWND hDlg, UINT /*message*/, WPARAM wParam, LPARAM /*lParam*/) {
  ScenarioStore& st = scenarioStore;
  switch (LOWORD(wParam)) {
    case IDOK: {
      // The texts also stay in the store itself, where the next dialog picks them up as its
      // starting values.
      st.szScenarioAcr = GetDlgItemText(hDlg, idScenarioAcronym, AcronymText::kLimit);
      st.szScenarioDesc = GetDlgItemText(hDlg, idScenarioDescription, NameText::kLimit);
      // Without a scenario there is no slot, and the index would wrap around. With three scenarios
      // the slot is 2.
      if (st.nScenarios >= 1) {
        const auto slot = static_cast<std::size_t>(st.nScenarios - 1);
        st.lpszScenarioAcronyms[slot] = st.szScenarioAcr.view();
        st.lpszScenarioDescriptions[slot] = st.szScenarioDesc.view();
      }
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

INT_PTR ScenarioDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SetDlgItemText(hDlg, idScenarioAcronym, scenarioStore.szScenarioAcr.view());
      SetDlgItemText(hDlg, idScenarioDescription, scenarioStore.szScenarioDesc.view());
      SetFocus(GetDlgItem(hDlg, idScenarioAcronym));
      // FALSE tells the dialog manager that the focus has been set here; TRUE would let it move
      // the focus to its default control.
      return FALSE;
    case WM_COMMAND:
      ScenarioCommand(hDlg, message, wParam, lParam);
      return TRUE;
    default:
      return FALSE;
  }
}

int SaveScenario(HWND owner) {
  // A model without periods has no path to keep (its control range would be negative).
  if (model.nPeriods < 1) return 1;
  ScenarioStore& st = scenarioStore;
  if (!ScenarioStoreFitsModel()) {
    // Slices of other ranges cannot be grown or plotted with the current ones.
    MessageBox(HWND{},
               "The model's sizes differ from those of the stored scenarios.\r\nThe stored "
               "scenarios are dropped and a new set begins with this solution.",
               "Warning!", MB_OK);
    InitScenarioStore();
  }
  // Computed after a possible reset, so a new set starts at 1, the count at which StoreScenario
  // records the model's sizes.
  const int S = st.nScenarios + 1;
  st.nScenarios = S;
  AddBlankSlots(st, S);
  // Returns once the dialog has ended, so the slot has its final texts before the paths are
  // stored.
  DialogBox(HINSTANCE{}, "Scenario", owner, ScenarioDlgProc);
  // A cancelled dialog still stores the solution, under the blank texts.
  StoreScenario();
  if (IsWindow(resultsState.hwndResults)) SetActiveWindow(resultsState.hwndResults);
  return 1;
}

void InstallScenarioHook(AskScenarioPreference askScenario) {
  // The callback is asked at each solution, so a changed preference takes effect without
  // installing the hook again. A null callback means no scenario is saved.
  solveHooks.askScenario = [askScenario](HWND owner) {
    if (askScenario != nullptr && askScenario()) SaveScenario(owner);
  };
}
