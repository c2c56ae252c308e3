/*
 * Fills, copies, adds, subtracts and negates matrices one element at a time, taking a view of each
 * row before running along its columns. The whole-matrix zero, subtract and move forward to their
 * range versions with 1..n and 1..m, so a change to a range version reaches both. Nothing is
 * resized here: the output must already cover the indices written.
 */
#include "matrix/elementwise.h"

void mident(int n, int m, DoubleMatrix& A) {
  for (int i = 1; i <= n; ++i) {
    auto a = A[i];
    for (int j = 1; j <= m; ++j) a[j] = i == j ? 1.0 : 0.0;
  }
}

void mzero(int n, int m, DoubleMatrix& A) {
  mzerosub(1, n, 1, m, A);
}

void mzerosub(int ilo, int ihi, int jlo, int jhi, DoubleMatrix& A) {
  for (int i = ilo; i <= ihi; ++i) {
    auto a = A[i];
    for (int j = jlo; j <= jhi; ++j) a[j] = 0.0;
  }
}

void madd(int n, int m, const DoubleMatrix& A, const DoubleMatrix& B, DoubleMatrix& C) {
  for (int i = 1; i <= n; ++i) {
    const auto a = A[i];
    const auto b = B[i];
    auto c = C[i];
    for (int j = 1; j <= m; ++j) c[j] = a[j] + b[j];
  }
}

void madd3(int n, int m, const DoubleMatrix& A, const DoubleMatrix& B, const DoubleMatrix& C,
           DoubleMatrix& D) {
  // The order of addition affects rounding: 1e16, -1e16 and 1 give 1 from left to right, but 0 if
  // the last two are added first.
  for (int i = 1; i <= n; ++i) {
    const auto a = A[i];
    const auto b = B[i];
    const auto c = C[i];
    auto d = D[i];
    for (int j = 1; j <= m; ++j) d[j] = a[j] + b[j] + c[j];
  }
}

void madd4(int n, int m, const DoubleMatrix& A, const DoubleMatrix& B, const DoubleMatrix& C,
           const DoubleMatrix& D, DoubleMatrix& E) {
  for (int i = 1; i <= n; ++i) {
    const auto a = A[i];
    const auto b = B[i];
    const auto c = C[i];
    const auto d = D[i];
    auto e = E[i];
    for (int j = 1; j <= m; ++j) e[j] = a[j] + b[j] + c[j] + d[j];
  }
}

void msub(int n, int m, const DoubleMatrix& A, const DoubleMatrix& B, DoubleMatrix& C) {
  msubsub(1, n, 1, m, A, B, C);
}

void msubsub(int ilo, int ihi, int jlo, int jhi, const DoubleMatrix& A, const DoubleMatrix& B,
             DoubleMatrix& C) {
  for (int i = ilo; i <= ihi; ++i) {
    const auto a = A[i];
    const auto b = B[i];
    auto c = C[i];
    for (int j = jlo; j <= jhi; ++j) c[j] = a[j] - b[j];
  }
}

void mneg(int n, int m, const DoubleMatrix& A, DoubleMatrix& B) {
  for (int i = 1; i <= n; ++i) {
    const auto a = A[i];
    auto b = B[i];
    // Negation turns 0.0 into -0.0, which 0.0 - a[j] would not.
    for (int j = 1; j <= m; ++j) b[j] = -a[j];
  }
}

void mmov(int n, int m, const DoubleMatrix& A, DoubleMatrix& B) {
  mmovsub(1, n, 1, m, A, B);
}

void mmovsub(int ilo, int ihi, int jlo, int jhi, const DoubleMatrix& A, DoubleMatrix& B) {
  if (&A == &B) return;  // a move onto itself changes nothing
  for (int i = ilo; i <= ihi; ++i) {
    const auto a = A[i];
    auto b = B[i];
    for (int j = jlo; j <= jhi; ++j) b[j] = a[j];
  }
}

void maddiagcol(int n, int m, int k, const DoubleMatrix& A, const DoubleMatrix& V,
                DoubleMatrix& B) {
  for (int i = 1; i <= n; ++i) {
    const auto a = A[i];
    auto b = B[i];
    // V is read only on the diagonal: with A[2][2] = 3 and V[2][k] = 0.5, B[2][2] becomes 3.5
    // while B[2][1] is plain A[2][1].
    for (int j = 1; j <= m; ++j) b[j] = i == j ? a[j] + V[i][k] : a[j];
  }
}

void vaddcol(int n, int k, const DoubleMatrix& a, const DoubleMatrix& B, DoubleMatrix& c) {
  for (int i = 1; i <= n; ++i) c[i][1] = a[i][1] + B[i][k];
}
