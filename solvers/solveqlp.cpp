/*
 * Carries a QLP solve from the model store and back: it reads the arrays, solves, repeats the
 * solve for forward variables if the model has them, stores the paths and criterion, and reports.
 * The solve step is a closure so that the iteration can run it again on the same arrays.
 */
#include "solvers/solveqlp.h"

#include <cmath>

#include "model/store.h"
#include "platform/cursor.h"
#include "solvers/forward_loop.h"
#include "solvers/qlp.h"
#include "solvers/solution_check.h"
#include "solvers/solve_arrays.h"
#include "solvers/solve_common.h"
#include "solvers/solve_state.h"
#include "solvers/solver_results.h"

void SolveQlp(HWND hwnd) {
  solveState.bSolveQlp = 1;
  solveState.bSolveOlfWo = 0;
  solveState.iMethodSel = 2160;
  if (!AcceptSolveSizes()) return;

  const int n = model.n, m = model.m, l = model.l;
  const int T = ModelHorizon();
  const int tracking = ModelTracking();
  const int fwd = ModelForward();

  BeginWaitCursor();
  SystemArrays s(n, m, T);
  ReadSystemArrays(n, m, l, T, tracking, fwd, s);
  IterationArrays it(n, m, T, fwd == 1 ? model.nMaxLead : 0);
  QlpWork work(n, m, T);
  const auto solve = [&] {
    qlp(n, m, T, tracking, s.A, s.B, s.cs, s.F, s.lamlin, s.lams, s.utws, s.wlin, s.ws, s.x0,
        s.xtws, it.xs, it.us, work);
  };
  solve();
  const auto finite = [&] {
    // States run to T but controls only to T - 1, the last period having none.
    return IsFiniteOver(1, n, 0, T, it.xs) && IsFiniteOver(1, m, 0, T - 1, it.us) &&
           std::isfinite(solverResults.dCriterionQlp);
  };
  // Taken before the iteration changes the paths; afterwards a diverged iteration would look the
  // same as a first solve that failed.
  const bool firstFinite = finite();
  if (fwd == 1) IterateForwardVariables(n, m, T, s, it, solve);
  EndWaitCursor();

  StorePath(n, T, it.xs, model.xsQlp);
  StorePath(m, T - 1, it.us, model.usQlp);
  StorePath(n, T, s.xtws, model.xtwsQlp);
  StorePath(m, T - 1, s.utws, model.utwsQlp);
  model.dCriterionQlp = solverResults.dCriterionQlp;

  const bool allFinite = finite();
  FinishSolve(hwnd, iMethodQlp, allFinite,
              allFinite ? std::string_view() : NotFiniteCause(n, m, T, s, firstFinite));
}
