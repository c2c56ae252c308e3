// The fixed-point iteration of a solve with forward variables, around any solver of the
// problem: QLP and OLF without update run the same loop with their own solver.
#pragma once

#include <functional>

#include "solvers/deterministic/solve_arrays.h"

// Runs, for iter = 1..nIterLimit: forward (from period 0) adds the forward terms of it.xs to
// s.cs; solve() solves again into it.xs and it.us; cs is put back as read; the controls are
// compared with the previous iteration's, and the loop ends once they agree within dTolerance
// (from iteration 2 on). When the limit was reached unconverged the "Warning!" box is shown.
// bForwardLoopFailed is 0 afterwards. Returns the number of iterations run.
int IterateForwardVariables(int n, int m, int T, SystemArrays& s, IterationArrays& it,
                            const std::function<void()>& solve);
