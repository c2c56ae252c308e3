/*
 * Drives both plot menu commands with one loop: dialog, exit test, plot window, waiting box, then
 * the dialog again. The dialog and the loop talk through plotState, where the dialog leaves the
 * exit flag and the create function leaves the window handle.
 */
#include "results/plot_commands.h"

#include <cstdint>
#include <string_view>

#include "platform/dialog.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "results/plot_dialogs.h"
#include "results/plot_scenarios.h"
#include "results/plot_state.h"
#include "results/plot_window.h"

namespace {

// Holds what differs between the two loops; the member pointers select the handle and exit flag
// that each uses in plotState.
struct PlotLoop {
  std::string_view dialog;
  DLGPROC dialogProc;
  int (*create)();
  HWND PlotState::*window;
  std::int16_t PlotState::*exit;
  std::string_view boxText;
};

void RunPlotLoop(HWND hwndMain, const PlotLoop& loop) {
  do {
    // A dialog that cannot be shown can never choose Exit, so the loop ends instead.
    if (DialogBox(HINSTANCE{}, loop.dialog, hwndMain, loop.dialogProc) == -1) break;
    if (plotState.*loop.exit == 1) break;
    loop.create();
    const HWND plot = plotState.*loop.window;
    ShowWindow(plot, SW_SHOWNORMAL);
    UpdateWindow(plot);
    InvalidateRect(hwndMain, nullptr, TRUE);
    UpdateWindow(hwndMain);
    // No owner: the plot window stays usable (resized, clicked, closed) while the box waits.
    MessageBox(HWND{}, loop.boxText, "Continue Plotting", MB_OK);
    DestroyWindow(plot);
    plotState.*loop.window = HWND{};
  } while (plotState.*loop.exit != 1);
  // The scenario dialog does not clear its flag when it opens, so a flag left at 1 would end the
  // next run after its first OK.
  plotState.*loop.exit = 0;
}

}  // namespace

void CmdPlotSingleRun(HWND hwndMain) {
  RunPlotLoop(hwndMain, {"PLOTS", PlotsDlgProc, CreatePlotWin, &PlotState::hwndPlot,
                         &PlotState::bPlotExit, "Plot"});
}

void CmdPlotScenarios(HWND hwndMain) {
  RunPlotLoop(hwndMain, {"PLOTS-SCENARIOS", PlotsScenariosDlgProc, CreatePlotWinSce,
                         &PlotState::hwndPlotSce, &PlotState::bScenExit, "Plot Scenarios"});
}
