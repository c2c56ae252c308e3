/*
 * Gathers the model's sizes and arrays, wraps one qlp call as a callable, and leaves iterating,
 * storing and showing to SolveAndStore.
 */
#include "solvers/deterministic/solve_qlp.h"

#include "model/store.h"
#include "platform/cursor.h"
#include "solvers/deterministic/qlp.h"
#include "solvers/deterministic/solve_and_store.h"
#include "solvers/deterministic/solve_arrays.h"
#include "solvers/deterministic/solve_common.h"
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

  // Begun after the size check, so a refusal leaves no wait cursor behind; SolveAndStore ends it.
  BeginWaitCursor();
  SystemArrays s(n, m, T);
  ReadSystemArrays(n, m, l, T, tracking, fwd, s);
  IterationArrays it(n, m, T, fwd == 1 ? model.nMaxLead : 0);
  QlpWork work(n, m, T);
  // Captures by reference, so a repeated call sees what the iteration has changed in s.cs and
  // overwrites it.xs and it.us.
  const auto solve = [&] {
    qlp(n, m, T, tracking, s.A, s.B, s.cs, s.F, s.lamlin, s.lams, s.utws, s.wlin, s.ws, s.x0,
        s.xtws, it.xs, it.us, work);
  };
  SolveAndStore(hwnd, iMethodQlp, n, m, T, fwd, s, it, solve, solverResults.dCriterionQlp,
                {model.xsQlp, model.usQlp, model.xtwsQlp, model.utwsQlp, model.dCriterionQlp});
}
