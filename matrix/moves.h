// Transposes and moves between vectors, rows and the period columns of paths.
#pragma once

#include "matrix/arrays.h"

// B (m x n) = A' for A n x m. B must be another matrix than A.
void mtrans(int n, int m, const DoubleMatrix& A, DoubleMatrix& B);
// B[j][i] = A[i][j] over the ranges: a path 1..n x 0..T becomes 0..T x 1..n. B must be another
// matrix than A.
void mtranssub(int ilo, int ihi, int jlo, int jhi, const DoubleMatrix& A, DoubleMatrix& B);
// M[i][k] = v[i][1], i = 1..n: a vector into period k of a path.
void mcoltomat(int n, int k, const DoubleMatrix& v, DoubleMatrix& M);
void mcoltomatsub(int ilo, int ihi, int k, const DoubleMatrix& v, DoubleMatrix& M);
// v[i][1] = M[i][k], i = 1..n: period k of a path into a vector.
void mmattocol(int n, int k, const DoubleMatrix& M, DoubleMatrix& v);
void mmattocolsub(int ilo, int ihi, int k, const DoubleMatrix& M, DoubleMatrix& v);
// M[k][i] = r[1][i], i = 1..n: a row vector into row k.
void mrowtomat(int n, int k, const DoubleMatrix& r, DoubleMatrix& M);
