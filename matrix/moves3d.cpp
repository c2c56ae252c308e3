/*
 * Element-by-element copies between matrices and three-index arrays, over ranges that include both
 * ends. The full-range store hands over to its sub-range form, and the copy for a growing array
 * trims its range before handing over to the plain array copy. No routine sizes its destination,
 * which must already cover the ranges written.
 */
#include "matrix/moves3d.h"

#include <algorithm>
#include <cassert>

#include "platform/messagebox.h"

void mmovto3d(int n, int m, int k, const DoubleMatrix& A, DoubleArray3& T) {
  mmovto3dsub(1, n, 1, m, k, A, T);
}

void mmovto3dsub(int ilo, int ihi, int jlo, int jhi, int k, const DoubleMatrix& A,
                 DoubleArray3& T) {
  for (int i = ilo; i <= ihi; ++i) {
    const auto a = A[i];
    DoubleMatrix& slice = T[i];
    for (int j = jlo; j <= jhi; ++j) slice[j][k] = a[j];
  }
}

void mmovfrom3d(int n, int m, int k, const DoubleArray3& T, DoubleMatrix& A) {
  for (int i = 1; i <= n; ++i) {
    const DoubleMatrix& slice = T[i];
    auto a = A[i];
    for (int j = 1; j <= m; ++j) a[j] = slice[j][k];
  }
}

void mmov3d(int ilo, int ihi, int jlo, int jhi, int klo, int khi, const DoubleArray3& S,
            DoubleArray3& D) {
  // Every element keeps its indices, so copying an array onto itself has nothing to do.
  if (&S == &D) return;
  for (int i = ilo; i <= ihi; ++i) {
    const DoubleMatrix& s = S[i];
    DoubleMatrix& d = D[i];
    for (int j = jlo; j <= jhi; ++j) {
      const auto sRow = s[j];
      auto dRow = d[j];
      for (int k = klo; k <= khi; ++k) dRow[k] = sRow[k];
    }
  }
}

void mmov3dsub(int ilo, int ihi, int jlo, int jhi, int klo, int kold, int knew,
               const DoubleArray3& S, DoubleArray3& D) {
  if (kold > knew) {
    // The matrix layer has no main window to own the box, so it has none.
    MessageBox(HWND{}, "l3old greater than l3new in mmov3dsub", "Warning!", MB_OK);
  }
  // With klo 1, kold 5 and knew 3, slices 1..3 are copied; with kold 3 and knew 5, slices 4 and 5
  // of D are left as they were.
  mmov3d(ilo, ihi, jlo, jhi, klo, std::min(kold, knew), S, D);
}

void mtrans3d(int ilo, int ihi, int jlo, int jhi, int klo, int khi, const DoubleArray3& S,
              DoubleArray3& D) {
  assert(&S != &D && "a transpose may not write over its input");
  for (int i = ilo; i <= ihi; ++i) {
    const DoubleMatrix& s = S[i];
    for (int j = jlo; j <= jhi; ++j) {
      const auto sRow = s[j];
      DoubleMatrix& d = D[j];
      // The first index moves to the end: S[2][3][4] lands in D[3][4][2].
      for (int k = klo; k <= khi; ++k) d[k][i] = sRow[k];
    }
  }
}
