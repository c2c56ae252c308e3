// The forward-variable iteration shared by QLP, OLF without update and the Compare runs: the
// state path of the last solution supplies the forward terms D1 x(k+1) + D2 x(k+2) + D3 x(k+3),
// which are added to the constant terms before the problem is solved again, until the control
// path stops changing.
#pragma once

#include "matrix/arrays.h"

// Scratch of forward and CheckConvergence for n states, m controls and T periods, kept by
// callers that iterate in every period (the Compare runs) so that no step allocates.
struct ForwardWork {
  ForwardWork() = default;
  ForwardWork(int n, int m, int T);
  bool Fits(int n, int m, int T) const;

  DoubleMatrix xk1, xk2, xk3, dx1, dx2, dx3, ck, ckdx1, ckdx1dx2, ckdx;  // n x 1
  DoubleMatrix usIterDiff;                                               // m x 0..T-1
};

// Adds the forward terms computed from xs to columns k0..T-1 of cs in place, for the lead
// nMaxLead (any other lead adds nothing). A lead past the terminal period takes x(T). Sets
// iLastIterColumn to T + nMaxLead. The argument forward is not used.
void forward(int n, int m, int T, int k0, int forward, DoubleMatrix& cs, const DoubleMatrix& D1,
             const DoubleMatrix& D2, const DoubleMatrix& D3, const DoubleMatrix& xs);
void forward(int n, int m, int T, int k0, int forward, DoubleMatrix& cs, const DoubleMatrix& D1,
             const DoubleMatrix& D2, const DoubleMatrix& D3, const DoubleMatrix& xs,
             ForwardWork& work);

// eps := the sum of squared changes of the controls (periods k..T-1) between usOld and usiter,
// 0 at the first iteration; usOld := usiter. At iteration nIterLimit an eps that is not within
// dTolerance (a NaN included) sets bForwardLoopFailed and writes the warning to the debug print
// file whatever the flags say. run and k only appear in the warning of a Compare run. A failed
// debug write changes nothing of this. Returns 0.
int CheckConvergence(int run, int iter, int k, int m, int T, const DoubleMatrix& usiter,
                     DoubleMatrix& usOld, double& eps);
int CheckConvergence(int run, int iter, int k, int m, int T, const DoubleMatrix& usiter,
                     DoubleMatrix& usOld, double& eps, ForwardWork& work);

// Whether an iteration with this eps has converged: eps within dTolerance (never for a NaN).
bool IsConverged(double eps);
