/*
 * Turns the Solve menu's ids into solver runs. Each command first passes AcceptSolve, and a
 * refusal ends it before any dialog opens or any state is set. The print variants then ask for a
 * debug file and its options, and the solver itself comes last. The menu flags are read from the
 * shared settings, while the QLP and OLF commands leave their method number in solveState.
 */
#include "shell/commands/solve.h"

#include "platform/messagebox.h"
#include "shell/commands/ids.h"
#include "shell/dialogs/debugprint.h"
#include "shell/dialogs/options.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"
#include "solvers/deterministic/solve_qlp.h"
#include "solvers/montecarlo/compare.h"
#include "solvers/montecarlo/stochastic_wo.h"
#include "solvers/olf/without_update.h"
#include "solvers/solve_check.h"
#include "solvers/solve_state.h"

namespace {

constexpr int kQlpSelection = 2160;
constexpr int kOlfWoSelection = 2161;

// Reads the flag at the moment of the command, so a toggle in the Preferences menu takes effect at
// the next solve.
bool WarningsWanted() {
  return settings.bWarningMessages == 1;
}

void SolveQlpCommand(HWND hwnd, bool print) {
  if (!AcceptSolve(SolveKind::Qlp, WarningsWanted())) return;
  // Set only after acceptance and before the solver starts, so a refused solve leaves the earlier
  // selection in place.
  solveState.iMethodSel = kQlpSelection;
  if (print) {
    // A 0 here ends the command: neither the options dialog nor the solver runs.
    if (DebugFilePrompt(hwnd) == 0) return;
    // The dialog's outcome is not looked at, so the solve goes ahead however it was closed.
    QlpDebugOptionsDialog(hwnd);
  }
  SolveQlp(hwnd);
}

void SolveOlfCommand(HWND hwnd, bool print) {
  if (!AcceptSolve(SolveKind::OlfWithoutUpdate, WarningsWanted())) return;
  solveState.iMethodSel = kOlfWoSelection;
  if (print) {
    if (DebugFilePrompt(hwnd) == 0) return;
    OlfDebugPropertySheet(hwnd);
  }
  SolveOlf(hwnd);
}

// Hands the comparison copies of four settings instead of the settings object. The initializers
// must stay in the order in which McPreferences declares its members, or the code does not
// compile.
McPreferences CurrentMcPreferences() {
  const Settings& s = settings;
  return {.bWarningMessages = s.bWarningMessages,
          .bAskScenario = s.bAskScenario,
          .iMcStartState = s.iMcStartState,
          .iMcStartControl = s.iMcStartControl};
}

// The methods first, then (with print) the debug file and its options; the comparison runs
// whichever button closed the dialogs.
void CompareCommand(HWND hwnd, bool print) {
  if (!AcceptSolve(SolveKind::Compare, WarningsWanted())) return;
  ModelOptionsDialog(hwnd, "METHOD");
  if (print) {
    if (DebugFilePrompt(hwnd) == 0) return;
    OlfDebugPropertySheet(hwnd);
  }
  // The preferences are gathered here, after the dialogs, so they carry the settings as they stand
  // when the comparison starts.
  maincompare(hwnd, CurrentMcPreferences());
}

// With print the debug file and its options come before the methods.
void StochWoUpCommand(HWND hwnd, bool print) {
  if (!AcceptSolve(SolveKind::StochWithoutUpdating, WarningsWanted())) return;
  if (print) {
    if (DebugFilePrompt(hwnd) == 0) return;
    OlfDebugPropertySheet(hwnd);
  }
  ModelOptionsDialog(hwnd, "METHOD_WO");
  SolveStochWoUp(hwnd);
}

}  // namespace

// True says that the id belongs to this menu, even if the user then stopped the command:
// kSolveQlpPrint with the debug file declined still returns true.
bool RunSolveCommand(HWND hwnd, UINT id) {
  switch (id) {
    // Two menu items share one path; the deterministic Updating item is the plain QLP solve.
    case cmd::kSolveQlp:
    case cmd::kUpdDeterministic:
      SolveQlpCommand(hwnd, false);
      return true;
    case cmd::kSolveQlpPrint:
    case cmd::kDbgDeterministic:
      SolveQlpCommand(hwnd, true);
      return true;
    case cmd::kSolveOlf:
      SolveOlfCommand(hwnd, false);
      return true;
    case cmd::kSolveOlfPrint:
      SolveOlfCommand(hwnd, true);
      return true;
    case cmd::kCompare:
      CompareCommand(hwnd, false);
      return true;
    case cmd::kComparePrint:
      CompareCommand(hwnd, true);
      return true;
    case cmd::kUpdStochWoUp:
      StochWoUpCommand(hwnd, false);
      return true;
    case cmd::kDbgStochWoUp:
      StochWoUpCommand(hwnd, true);
      return true;
    case cmd::kUpdStochWithUp:
    case cmd::kUpdStochMeasError:
    case cmd::kDbgStochWithUp:
    case cmd::kDbgStochMeasError:
      MessageBox(hwnd, "This option not supported yet.", szAppName, MB_OK);
      return true;
    // The headings are claimed without any action, so they do not fall through to the false of an
    // unknown id.
    case cmd::kHeadingUpdating:
    case cmd::kHeadingUpdatingPrint:
      return true;
    default:
      return false;
  }
}
