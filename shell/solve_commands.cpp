/*
 * Maps menu ids to the QLP and OLF solvers. A print variant first opens the debug file and shows
 * that solver's debug options, then solves like the plain one. True means the id was dealt with
 * here, not that a solve took place.
 */
#include "shell/solve_commands.h"

#include "platform/messagebox.h"
#include "shell/command_ids.h"
#include "shell/dlg_debugprint.h"
#include "shell/mainwindow.h"
#include "solvers/olf.h"
#include "solvers/solve_state.h"
#include "solvers/solveqlp.h"

namespace {

constexpr int kQlpSelection = 2160;
constexpr int kOlfWoSelection = 2161;

void SolveQlpCommand(HWND hwnd, bool print) {
  // Recorded before the prompt, so the method stays selected even when the debug file is
  // cancelled.
  solveState.iMethodSel = kQlpSelection;
  if (print) {
    if (DebugFilePrompt(hwnd) == 0) return;
    // Comes after the prompt, so no options are asked for when there is no file to print to.
    QlpDebugOptionsDialog(hwnd);
  }
  SolveQlp(hwnd);
}

void SolveOlfCommand(HWND hwnd, bool print) {
  solveState.iMethodSel = kOlfWoSelection;
  if (print) {
    if (DebugFilePrompt(hwnd) == 0) return;
    OlfDebugPropertySheet(hwnd);
  }
  SolveOlf(hwnd);
}

}  // namespace

bool RunSolveCommand(HWND hwnd, UINT id) {
  switch (id) {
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
    case cmd::kUpdStochWithUp:
    case cmd::kUpdStochMeasError:
    case cmd::kDbgStochWithUp:
    case cmd::kDbgStochMeasError:
      MessageBox(hwnd, "This option not supported yet.", szAppName, MB_OK);
      return true;
    // Headings do nothing, but are claimed so that they do not count as unknown ids.
    case cmd::kHeadingUpdating:
    case cmd::kHeadingUpdatingPrint:
      return true;
    default:
      return false;
  }
}
