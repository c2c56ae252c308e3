// The backward Riccati step of the smallest models (states and controls below four) with its
// sizes known to the compiler: plain loops, fully unrolled, no kernel dispatch. Every element is
// formed by the same operations in the same order as the general step, so the bits agree.
#pragma once

#include "matrix/arrays.h"
#include "solvers/deterministic/qlp_work.h"

// The largest order of the small path.
inline constexpr int kSmallStepOrder = 3;

inline bool SmallStepFits(int n, int m) {
  return n >= 1 && m >= 1 && n <= kSmallStepOrder && m <= kSmallStepOrder;
}

// From w.K and w.p of period k+1: w.phi, w.psi, w.theta, w.philc, w.thetalc, w.thetainv, then
// w.K and w.p of period k and the rule of period k, into slice k of gs and column k of glcs
// when gs is given, else into w.G and w.g. Only for SmallStepFits(n, m).
void SmallBackwardStep(int n, int m, int k, const DoubleMatrix& A, const DoubleMatrix& B,
                       const DoubleMatrix& cs, const DoubleMatrix& F, const DoubleMatrix& lamlin,
                       const DoubleMatrix& lams, const DoubleMatrix& wlin, const DoubleMatrix& ws,
                       QlpWork& w, DoubleArray3* gs, DoubleMatrix* glcs);
