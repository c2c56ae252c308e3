/*
 * Copies elements between matrices whose shapes differ: transposes, and single columns or rows
 * moved in and out of a larger matrix. Vectors are matrices too, a column vector using column 1
 * and a row vector row 1.
 */
#include "matrix/moves.h"

#include <cassert>

void mtrans(int n, int m, const DoubleMatrix& A, DoubleMatrix& B) {
  mtranssub(1, n, 1, m, A, B);
}

// The ranges are those of A; B is indexed the other way round, so a 2 x 3 input fills 3 x 2.
void mtranssub(int ilo, int ihi, int jlo, int jhi, const DoubleMatrix& A, DoubleMatrix& B) {
  assert(&A != &B && "a transpose may not write over its input");
  for (int i = ilo; i <= ihi; ++i) {
    const auto a = A[i];
    for (int j = jlo; j <= jhi; ++j) B[j][i] = a[j];
  }
}

void mcoltomat(int n, int k, const DoubleMatrix& v, DoubleMatrix& M) {
  mcoltomatsub(1, n, k, v, M);
}

void mcoltomatsub(int ilo, int ihi, int k, const DoubleMatrix& v, DoubleMatrix& M) {
  for (int i = ilo; i <= ihi; ++i) M[i][k] = v[i][1];
}

void mmattocol(int n, int k, const DoubleMatrix& M, DoubleMatrix& v) {
  mmattocolsub(1, n, k, M, v);
}

void mmattocolsub(int ilo, int ihi, int k, const DoubleMatrix& M, DoubleMatrix& v) {
  for (int i = ilo; i <= ihi; ++i) v[i][1] = M[i][k];
}

void mrowtomat(int n, int k, const DoubleMatrix& r, DoubleMatrix& M) {
  const auto row = r[1];
  auto out = M[k];
  for (int i = 1; i <= n; ++i) out[i] = row[i];
}
