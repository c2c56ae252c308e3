#include "shell/commands/results.h"

#include <array>

#include "model/store.h"
#include "results/displays_dialog.h"
#include "results/plot_commands.h"
#include "results/prefresults_dialog.h"
#include "shell/commands/ids.h"
#include "shell/mainwindow.h"

namespace {

// The results layout the model file carries.
std::array<int, 7> StoredLayout() {
  const ModelStore& s = model;
  return {s.bResultsOut,     s.bResultsDebugPrint, s.bPeriodsAsColumns, s.bPeriodsAsRows,
          s.bResultsShowOpt, s.bResultsOptDes,     s.bResultsFullTable};
}

}  // namespace

bool RunResultsCommand(HWND hwnd, UINT id) {
  switch (id) {
    case cmd::kPlotSingle:
      CmdPlotSingleRun(hwnd);
      return true;
    case cmd::kPlotScenarios:
      CmdPlotScenarios(hwnd);
      return true;
    case cmd::kDisplay:
      CmdDisplay(hwnd);
      return true;
    case cmd::kPrefResults: {
      // The layout is saved with the model, so a changed one is a change to save.
      const auto before = StoredLayout();
      CmdPrefResults(hwnd);
      if (StoredLayout() != before) MarkModelChanged();
      return true;
    }
    default:
      return false;
  }
}
