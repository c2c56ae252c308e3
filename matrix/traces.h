// Traces of products, summed from 0.0 with the loops from outer to inner as listed.
#pragma once

#include "matrix/arrays.h"

// tr(A B) = sum over i = 1..n (outer), j = 1..m (inner) of A[i][j] B[j][i].
double mtrace2(int n, int m, const DoubleMatrix& A, const DoubleMatrix& B);
// out[k][1] = tr(T[.][.][k] B) for k = 1..nk, slice k of T being r x c and B c x r.
void mtrace3dcol(int nk, int r, int c, const DoubleArray3& T, const DoubleMatrix& B,
                 DoubleMatrix& out);
// out = tr(X Y Z W) for X n x p, Y p x n, Z n x p, W p x n.
void mtrace4a(int n, int p, const DoubleMatrix& X, const DoubleMatrix& Y, const DoubleMatrix& Z,
              const DoubleMatrix& W, double& out);
// out = tr(X Y Z W) for X n x p, Y p x p, Z p x n, W n x n.
void mtrace4b(int n, int p, const DoubleMatrix& X, const DoubleMatrix& Y, const DoubleMatrix& Z,
              const DoubleMatrix& W, double& out);
