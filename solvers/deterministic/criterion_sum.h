// The quadratic criterion of a state path xs (n x 0..T) and a control path us (m x 0..T-1).
#pragma once

#include "matrix/arrays.h"

// J = sum over k = 0..T of (1/2 x' W(k) x + w(k)' x) + sum over k = 0..T-1 of
// (x' F u + 1/2 u' Lambda(k) u + lambda(k)' u), W(k) and Lambda(k) being the diagonals in ws
// and lams and w(k), lambda(k) the columns of wlin and lamlin. With tracking = 1 the constant
// terms 1/2 xdes' W xdes and 1/2 udes' Lambda udes are added, so that J is the tracking
// criterion; otherwise xtws and utws are not read.
void sumc(int tracking, int n, int m, int T, const DoubleMatrix& ws, const DoubleMatrix& wlin,
          const DoubleMatrix& F, const DoubleMatrix& lams, const DoubleMatrix& lamlin,
          const DoubleMatrix& xtws, const DoubleMatrix& utws, const DoubleMatrix& xs,
          const DoubleMatrix& us, double& J);
