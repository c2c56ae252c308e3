// The results window: a scrollable popup showing the selected method's (or methods') solution
// as a table, with a column-caption strip along the top and a row-caption strip down the left
// that stay in place while the body scrolls. Each window keeps its own copy of everything it
// shows, taken when it opens (results/results_view.h).
#pragma once

#include <string_view>

#include "platform/types.h"

inline constexpr std::string_view kResultsClass = "ResultsWin";
inline constexpr std::string_view kResultsHorzAcrClass = "ResultsHorzAcrWin";
inline constexpr std::string_view kResultsVertAcrClass = "ResultsVertAcrWin";

// Registers the three classes in this order; FALSE at the first that cannot be registered
// (the rest are then not tried).
BOOL RegisterResultsClasses(HINSTANCE hInstance);

// Opens a new results window for the current selection. Earlier windows stay as they are.
void DisplayResults();

// What a finished solve does to show its result: SetDisplayCombination,
// SetDisplayMethodCount, SetDisplayMethodNames, DisplayResults.
void ShowSolveResults();
// Makes ShowSolveResults the solvers' showResults hook (solvers/hooks.h).
void InstallResultsHooks();

// Create the results window (hidden) and its two caption windows for the view DisplayResults
// prepared. Return 1, or 0 when a window could not be created.
int CreateResultsWin();
int CreateResultsAcrWins();

LRESULT ResultsWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ResultsHorzAcrWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ResultsVertAcrWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PaintResultsWin(HWND hwnd);
// The results window's WM_COMMAND: nothing to do.
LRESULT ResultsWinCommand(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
