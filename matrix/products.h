// Matrix products. Every element is summed in a local accumulator from 0.0, terms in increasing
// index order, rows outer and columns inner, and stored when complete.
#pragma once

#include "matrix/arrays.h"

// C (n x p) = A (n x m) B (m x p). C must be a third matrix.
void mmul(int n, int m, int p, const DoubleMatrix& A, const DoubleMatrix& B, DoubleMatrix& C);
// D (na x nd) = A (na x nb) (B (nb x nc) C (nc x nd)); B C is formed first, so D may be B or C
// but not A.
void mmul3(int na, int nb, int nc, int nd, const DoubleMatrix& A, const DoubleMatrix& B,
           const DoubleMatrix& C, DoubleMatrix& D);
// E (n x p) = A' (B C) + D for A and B n x n, C and D n x p. E may be B, C or D but not A.
void mtmul3add(int n, int p, const DoubleMatrix& A, const DoubleMatrix& B, const DoubleMatrix& C,
               const DoubleMatrix& D, DoubleMatrix& E);
// R (n x n) = A' (K A) + diag(W[.][k]) for A m x n, K m x m and W a path of diagonals
// (1..n x periods). Under the "K and p" debug flag its intermediates go to the debug print file;
// a failed write does not change the result.
void mmul31tv(int n, int m, int k, const DoubleMatrix& A, const DoubleMatrix& K,
              const DoubleMatrix& W, DoubleMatrix& R);
// The same computation, never writing.
void mmul31tvq(int n, int m, int k, const DoubleMatrix& A, const DoubleMatrix& K,
               const DoubleMatrix& W, DoubleMatrix& R);
