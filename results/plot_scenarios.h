// The scenario plot: the paths of up to five stored scenarios for one state or control, alone,
// beside the first one's desired path, minus their own desired paths, or as pairs of desired
// path and path, in a popup of class "PlotWinSce". The frame is the single-run plot's.
#pragma once

#include "platform/canvas.h"
#include "platform/types.h"

// Creates the hidden scenario plot window into plotState.hwndPlotSce. Returns 1, or 0 when it
// could not be created.
int CreatePlotWinSce();
LRESULT PlotSceWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// WM_PAINT of the window: 1 after drawing, 0 when no variable is selected (axes and legend
// stay, and the warning box comes once per window).
int PaintPlotScenarios(HWND hwnd);

// The number of leading choices iScen1, iScen2, ... that name a stored scenario: a choice
// after an empty one is ignored, and none counts while the store does not fit the model.
int ChosenScenarioCount();

// The axes and the legend, then, unless iPlotSeries is negative, the rest. Returns false when
// iPlotSeries is negative.
bool DrawPlotScenarios(Canvas& canvas, int cx, int cy);
