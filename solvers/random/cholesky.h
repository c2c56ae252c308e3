// The lower Cholesky factor of a covariance matrix, used to draw correlated normal vectors.
#pragma once

#include "matrix/arrays.h"

// lmat (n x n) = the lower triangular L with a = L L', a (n x n) unchanged. A pivot below
// randomState.dMachineEps (a[1][1], or a later diagonal once the earlier columns are taken out)
// makes lmat zero: the "Cholesky" box is shown once per command, and the condition is written
// to the debug print file every time. Returns 1, or 0 when lmat was set to zero.
int Cholesky(int n, const DoubleMatrix& a, DoubleMatrix& lmat);
