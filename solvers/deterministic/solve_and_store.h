// The common end of Solve: QLP and Solve: OLF without update, once their arrays are read: the
// first solve, the forward-variable iteration, storing the result set and the results.
#pragma once

#include <functional>

#include "matrix/arrays.h"
#include "platform/types.h"
#include "solvers/deterministic/solve_arrays.h"

// The model's result set of one method.
struct StoredResultSet {
  DoubleMatrix& xs;
  DoubleMatrix& us;
  DoubleMatrix& xtws;
  DoubleMatrix& utws;
  double& criterion;
};

// Runs solve() into it.xs and it.us, then, with forward variables (fwd 1), iterates it; ends
// the wait cursor; stores the paths, the desired paths s.xtws and s.utws and criterion (the
// solver's own, read after each solve) in out, and finishes the solve as method. Whether the
// first solve was finite names the cause when the stored result is not.
void SolveAndStore(HWND hwnd, int method, int n, int m, int T, int fwd, SystemArrays& s,
                   IterationArrays& it, const std::function<void()>& solve, const double& criterion,
                   const StoredResultSet& out);
