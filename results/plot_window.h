// The single-run plot: up to six paths of one variable of the last solve, with legend, title,
// value scale and period labels, in a popup of class "PlotWin" that the plot loop opens for
// each pass. Everything is computed anew at each paint from the plot choices.
#pragma once

#include <string_view>

#include "platform/canvas.h"
#include "platform/types.h"

inline constexpr std::string_view kPlotClass = "PlotWin";
inline constexpr std::string_view kPlotSceClass = "PlotWinSce";

// Registers "PlotWin" and then "PlotWinSce"; FALSE at the first that cannot be registered.
BOOL RegisterPlotClasses(HINSTANCE hInstance);

// Creates the hidden plot window into plotState.hwndPlot. Returns 1, or 0 when it could not
// be created.
int CreatePlotWin();
LRESULT PlotWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// WM_PAINT of the window: 1 after drawing, 0 when there is no series to show (the warning box
// comes once per window, not at every uncovering).
int PaintPlotSingleRun(HWND hwnd);
// The drawing itself on a cx x cy client. False, with nothing drawn, when no variable is
// selected, the variable lies beyond its list, or the paths to draw hold no finite value.
bool DrawPlotSingleRun(Canvas& canvas, int cx, int cy);

// A hidden plot popup of `className`: captioned, sizable, with both scroll bars, no owner.
HWND CreatePlotPopup(std::string_view className, std::string_view title);

// What both plot windows do with the messages they share; WM_PAINT calls `paint`.
LRESULT PlotWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                          int (*paint)(HWND));
// The "No series selected." box, once per window; the window remembers it was shown.
void WarnNoSeriesOnce(HWND hwnd);
