/*
 * Runs a solver through the given callback, repeats it for forward variables when fwd is 1, then
 * stores the paths and the criterion and reports whether they are finite. Results are stored even
 * when they are not.
 */
#include "solvers/deterministic/solve_and_store.h"

#include <cmath>
#include <string>
#include <string_view>

#include "model/store.h"
#include "platform/cursor.h"
#include "solvers/deterministic/forward_loop.h"
#include "solvers/deterministic/solve_common.h"
#include "solvers/solution_check.h"

void SolveAndStore(HWND hwnd, int method, int n, int m, int T, int fwd, SystemArrays& s,
                   IterationArrays& it, const std::function<void()>& solve, const double& criterion,
                   const StoredResultSet& out) {
  ResetThetaFindings();
  solve();
  // Everything is captured by reference, criterion included, so the second call tests the values
  // after the iteration.
  const auto finite = [&] {
    return IsFiniteOver(1, n, 0, T, it.xs) && IsFiniteOver(1, m, 0, T - 1, it.us) &&
           std::isfinite(criterion);
  };
  // Taken before the iteration, which may overwrite the paths of the first solve.
  const bool firstFinite = finite();
  if (fwd == 1) IterateForwardVariables(n, m, T, s, it, solve);
  EndWaitCursor();

  StorePath(n, T, it.xs, out.xs);
  StorePath(m, T - 1, it.us, out.us);
  StorePath(n, T, s.xtws, out.xtws);
  StorePath(m, T - 1, s.utws, out.utws);
  out.criterion = criterion;
  MarkResultsSolved(method);

  const bool allFinite = finite();
  const std::string cause = allFinite ? std::string() : NotFiniteCause(n, m, T, s, firstFinite);
  FinishSolve(hwnd, method, allFinite, cause);
}
