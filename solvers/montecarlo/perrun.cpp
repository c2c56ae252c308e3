/*
 * Frames each method's run in a Monte Carlo comparison: the debug flags are set before it, its
 * results are kept after it, and its paths are then cleared. The clearing comes last because the
 * storing reads the same arrays that it wipes. The arrays belong to the caller, while the debug
 * flags are shared state that carries over from one run to the next.
 */
#include "solvers/montecarlo/perrun.h"

#include <string>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/matrix.h"
#include "model/store.h"
#include "platform/messagebox.h"
#include "solvers/deterministic/solve_common.h"
#include "solvers/hooks.h"
#include "solvers/solve_state.h"

namespace {

// dst := src over rows 1..rows and columns 0..last, dst keeping (or getting) columns 0..chi.
void StoreColumns(int rows, int last, int chi, const DoubleMatrix& src, DoubleMatrix& dst) {
  // A destination that already fits is reused, so its columns above last keep what they held; with
  // last T and chi T+1, as the caller below passes, column T+1 is not written here.
  if (!dst.HasRanges(1, rows, 0, chi)) dst = mat2(1, rows, 0, chi);
  mmovsub(1, rows, 0, last, src, dst);
}

}  // namespace

int SetPrintForMcRun(int run, int runY) {
  if (run == 2) SetDebugSummaryOnly();
  if (debugFlags.bDbgRunYOnly != 1) return 0;
  if (run == 1) {
    SaveRestoreDebugPrint(1);
    SetAllDebugPrint(0);
    debugFlags.bDbgMcSummary = 1;
  }
  // Tested after the run 1 branch and not as its alternative, so with runY 1 a single call saves,
  // silences and restores the flags. With runY 3, runs 1 and 2 stay quiet, run 3 gets the saved
  // flags back and run 4 is quiet again.
  if (run == runY) {
    SaveRestoreDebugPrint(0);
    debugFlags.bDbgMcSummary = 1;
    if (WriteDebugText(debugPrint.hDebugFile,
                       "\r\n\r\n\r\n Print for Monte Carlo run i = " + std::to_string(run)) == 0) {
      return 0;
    }
  }
  if (run == runY + 1) {
    SetAllDebugPrint(0);
    debugFlags.bDbgMcSummary = 1;
  }
  return 0;
}

int DisplayStoreResults(HWND hwnd, int run, int nmc, int method, double criterion,
                        ClosedLoopArrays& a, McMethodStats& stats, const McPreferences& prefs) {
  const int n = a.n, m = a.m, T = a.T, np = a.np;
  StoreMcRunMoments(run, n, m, T, nmc, prefs.iMcStartState, prefs.iMcStartControl, a.xs, a.us,
                    a.xtws, a.utws, stats);
  const MethodResultSet set = ResultSetOf(method);
  // A method with no result set still counts in the statistics above and still goes through the
  // reset below.
  if (set.xs != nullptr) {
    StorePath(n, T, a.xs, *set.xs);
    StorePath(m, T - 1, a.us, *set.us);
    StorePath(n, T, a.xtws, *set.xtws);
    StorePath(m, T - 1, a.utws, *set.utws);
    StoreColumns(np, T, T + 1, a.thetas, *set.thetas);
    StoreColumns(np, T, T + 1, a.thetatrue, *set.thetatrue);
    *set.dCriterion = criterion;
    MarkResultsSolved(method);
  }
  if (prefs.bAskScenario == 1) {
    MessageBox(hwnd, "Scenario solution stored for plot", "Scenario", MB_OK);
    if (solveHooks.askScenario) solveHooks.askScenario(hwnd);
  }
  ZeroInitialXsUsTh(n, m, T, np, a.x0, a.theta0, a.xs, a.us, a.thetatrue);
  return 0;
}

int ZeroInitialXsUsTh(int n, int m, int T, int np, const DoubleMatrix& x0,
                      const DoubleMatrix& theta0, DoubleMatrix& xs, DoubleMatrix& us,
                      DoubleMatrix& thetatrue) {
  mzerosub(1, np, 0, T, thetatrue);
  // Must follow the zeroing, which would otherwise wipe column 0 again.
  for (int i = 1; i <= np; ++i) thetatrue[i][0] = theta0[i][1];
  mzerosub(1, n, 0, T, xs);
  for (int i = 1; i <= n; ++i) xs[i][0] = x0[i][1];
  mzerosub(1, m, 0, T - 1, us);
  if (debugFlags.bDbgThetaTrueInterm == 1) {
    const HFILE h = debugPrint.hDebugFile;
    prmat(h, 1, np, 0, T, thetatrue, "thetatrue in ZeroInitialXsUsTh");
    prmat(h, 1, n, 0, T, xs, "xs in ZeroInitialXsUsTh");
    prmat(h, 1, m, 0, T - 1, us, "us in ZeroInitialXsUsTh");
  }
  return 0;
}
