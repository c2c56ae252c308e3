// The plain forms of the matrix products and of the inversion: simple loops over the ranged
// arrays with their scratch made afresh on every call. They are what the reference kernel
// variant runs, and what the fast forms are tested and timed against.
#pragma once

#include "matrix/arrays.h"

namespace plain {

void mmul(int n, int m, int p, const DoubleMatrix& A, const DoubleMatrix& B, DoubleMatrix& C);
void mmul3(int na, int nb, int nc, int nd, const DoubleMatrix& A, const DoubleMatrix& B,
           const DoubleMatrix& C, DoubleMatrix& D);
void mtmul3add(int n, int p, const DoubleMatrix& A, const DoubleMatrix& B, const DoubleMatrix& C,
               const DoubleMatrix& D, DoubleMatrix& E);
void mmul31tvq(int n, int m, int k, const DoubleMatrix& A, const DoubleMatrix& K,
               const DoubleMatrix& W, DoubleMatrix& R);
void minv(int n, DoubleMatrix& A, DoubleMatrix& Ainv);

}  // namespace plain
