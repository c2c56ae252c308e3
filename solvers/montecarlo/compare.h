// Solve: Compare: the Monte Carlo comparison of up to five control methods on one stochastic
// model. Every selected method (model.bMethodHcfr .. bMethodOlfIn, in the order HCFR, CE, CEWO,
// OLF, OLIN) controls the same disturbed economy in each of nmc runs; all methods of a run share
// one draw of the random terms. A single run opens the results window for the selected set
// (through solveHooks); two or more show the "Method Count" and "Average Criterion Values"
// boxes and write the Monte Carlo statistics to the debug print file.
#pragma once

#include "platform/types.h"
#include "solvers/montecarlo/compare_prefs.h"

// Menu commands that run it: "&Compare" and "Co&mpare: Print" (after the shell's METHOD dialog,
// and for the second its debug-file prompt and debug-print options).
inline constexpr int IDM_SOLVE_COMPARE = 137;
inline constexpr int IDM_SOLVE_COMPARE_PRINT = 138;

// The command. hwnd is the main window: it parents the progress bar and owns the scenario
// question. Always returns 0.
int maincompare(HWND hwnd, const McPreferences& prefs);
