// The deterministic quadratic-linear problem: the optimal feedback rules u(k) = G(k) x(k) + g(k)
// by a backward Riccati recursion, the optimal paths simulated forward from x0, and their
// criterion, which is also kept in solverResults.dCriterionQlp.
#pragma once

#include "matrix/arrays.h"
#include "solvers/deterministic/qlp_work.h"

// Fills xs columns 0..T and us columns 0..T-1 (xs may have more columns; they are left alone).
// Shapes: A n x n, B n x m, cs n x 0..T-1, F n x m, ws and wlin and xtws n x 0..T, lams and
// lamlin and utws m x 0..T-1, x0 n x 1. tracking is 1 for the tracking criterion form.
void qlp(int n, int m, int T, int tracking, const DoubleMatrix& A, const DoubleMatrix& B,
         const DoubleMatrix& cs, const DoubleMatrix& F, const DoubleMatrix& lamlin,
         const DoubleMatrix& lams, const DoubleMatrix& utws, const DoubleMatrix& wlin,
         const DoubleMatrix& ws, const DoubleMatrix& x0, const DoubleMatrix& xtws, DoubleMatrix& xs,
         DoubleMatrix& us);

// The same in a caller's workspace, remade only when the sizes changed, so that repeated
// solves (the forward-variable iteration) allocate nothing. Afterwards work.gs and work.glcs
// hold the rules of this solve.
void qlp(int n, int m, int T, int tracking, const DoubleMatrix& A, const DoubleMatrix& B,
         const DoubleMatrix& cs, const DoubleMatrix& F, const DoubleMatrix& lamlin,
         const DoubleMatrix& lams, const DoubleMatrix& utws, const DoubleMatrix& wlin,
         const DoubleMatrix& ws, const DoubleMatrix& x0, const DoubleMatrix& xtws, DoubleMatrix& xs,
         DoubleMatrix& us, QlpWork& work);
