// The steps of a Monte Carlo comparison around each run: how much of the run reaches the debug
// print file, and what is kept of each method's run (its statistics, its result set, the
// scenario question) before the paths are reset for the next method.
#pragma once

#include "platform/types.h"
#include "solvers/montecarlo/closedloop_arrays.h"
#include "solvers/montecarlo/compare_prefs.h"
#include "solvers/montecarlo/statistics.h"

// At the start of run `run`: from run 2 on only the Monte Carlo summary prints; with "Only run
// number y" run 1 is silenced as well and run runY prints in full after its run line, the runs
// after it only the summary. The flags are left as the last run set them. Returns 0.
int SetPrintForMcRun(int run, int runY);

// After the run of the method `method` (a MethodCode, 3..7): its statistics, its result set
// (paths and criterion), the scenario question when asked for (owned by hwnd), and the reset of
// xs, us and thetatrue for the next method. Returns 0.
int DisplayStoreResults(HWND hwnd, int run, int nmc, int method, double criterion,
                        ClosedLoopArrays& a, McMethodStats& stats, const McPreferences& prefs);

// thetatrue := theta0 in column 0 and 0 elsewhere; xs := x0 in column 0 and 0 elsewhere;
// us := 0. Returns 0.
int ZeroInitialXsUsTh(int n, int m, int T, int np, const DoubleMatrix& x0,
                      const DoubleMatrix& theta0, DoubleMatrix& xs, DoubleMatrix& us,
                      DoubleMatrix& thetatrue);
