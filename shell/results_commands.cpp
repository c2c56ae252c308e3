/*
 * Runs the two results commands by id; false tells the caller that the id belongs to neither of
 * them.
 */
#include "shell/results_commands.h"

#include "results/displays_dialog.h"
#include "results/prefresults_dialog.h"
#include "shell/command_ids.h"

bool RunResultsCommand(HWND hwnd, UINT id) {
  switch (id) {
    case cmd::kDisplay:
      CmdDisplay(hwnd);
      return true;
    case cmd::kPrefResults:
      CmdPrefResults(hwnd);
      return true;
    default:
      return false;
  }
}
