// Moves between matrices and the slices of three-index arrays T[i][j][k]; "slice k" is the
// matrix over i and j with the third index k (a scenario, a run or a period).
#pragma once

#include "matrix/arrays.h"

// T[i][j][k] = A[i][j], i = 1..n, j = 1..m: store A as slice k.
void mmovto3d(int n, int m, int k, const DoubleMatrix& A, DoubleArray3& T);
void mmovto3dsub(int ilo, int ihi, int jlo, int jhi, int k, const DoubleMatrix& A, DoubleArray3& T);
// A[i][j] = T[i][j][k]: take slice k.
void mmovfrom3d(int n, int m, int k, const DoubleArray3& T, DoubleMatrix& A);
// D = S over all three ranges.
void mmov3d(int ilo, int ihi, int jlo, int jhi, int klo, int khi, const DoubleArray3& S,
            DoubleArray3& D);
// D[i][j][k] = S[i][j][k] for k = klo..kold, the slices of an array about to grow to knew.
// When kold is greater than knew a warning box is shown and only slices klo..knew are written.
void mmov3dsub(int ilo, int ihi, int jlo, int jhi, int klo, int kold, int knew,
               const DoubleArray3& S, DoubleArray3& D);
// D[j][k][i] = S[i][j][k]: [variable][period][scenario] becomes [period][scenario][variable].
// D must be another array than S.
void mtrans3d(int ilo, int ihi, int jlo, int jhi, int klo, int khi, const DoubleArray3& S,
              DoubleArray3& D);
