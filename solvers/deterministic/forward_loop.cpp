/*
 * Repeats a solve whose forward terms come from the previous state path until the controls settle.
 * The constant terms are saved once and put back after each solve, because forward adds into s.cs
 * in place and the terms would otherwise pile up.
 */
#include "solvers/deterministic/forward_loop.h"

#include "matrix/matrix.h"
#include "model/store.h"
#include "platform/messagebox.h"
#include "solvers/deterministic/forward.h"

int IterateForwardVariables(int n, int m, int T, SystemArrays& s, IterationArrays& it,
                            const std::function<void()>& solve) {
  model.bForwardLoopFailed = 0;
  mmovsub(1, n, 0, T - 1, s.cs, it.csSave);
  ForwardWork work(n, m, T);
  int iterations = 0;
  for (int iter = 1; iter <= model.nIterLimit; ++iter) {
    iterations = iter;
    forward(n, m, T, 0, 1, s.cs, s.D1, s.D2, s.D3, it.xs, work);
    solve();
    mmovsub(1, n, 0, T - 1, it.csSave, s.cs);
    mmovsub(1, m, 0, T - 1, it.us, it.usiter);
    double eps = 0.0;
    CheckConvergence(1, iter, 0, m, T, it.usiter, it.usOld, eps, work);
    // Iteration 1 reports eps 0 with nothing to compare, so it must not count as converged.
    if (iter >= 2 && IsConverged(eps)) break;
  }
  if (model.bForwardLoopFailed == 1) {
    MessageBox(HWND{},
               "Convergence in the forward variable loop\t\t\t\t\r failed. Use Solve:QLP:Print "
               "\t\t\t\t\r with print for forward variables\t\t\t\t\r to track down the problem.",
               "Warning!", MB_OK);
  }
  model.bForwardLoopFailed = 0;
  return iterations;
}
