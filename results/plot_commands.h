// The two plot loops of the main window's Results menu: the options dialog, then, unless its
// Exit button was chosen, a plot window that stays up while the "Continue Plotting" box waits,
// and again, until Exit.
#pragma once

#include "platform/types.h"

// Menu command ids of the loops.
inline constexpr UINT idPlotSingleRun = 150;  // "Plot: Single Run"
inline constexpr UINT idPlotScenarios = 154;  // "Plot: Scenarios"

// Results: Plot: Single Run, with the "PLOTS" dialog and the "PlotWin" window.
void CmdPlotSingleRun(HWND hwndMain);
// Results: Plot: Scenarios, with the "PLOTS-SCENARIOS" dialog and the "PlotWinSce" window.
void CmdPlotScenarios(HWND hwndMain);
