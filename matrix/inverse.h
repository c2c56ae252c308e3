// Inversion of a square matrix.
#pragma once

#include "matrix/arrays.h"

// Ainv = inverse of the n x n matrix A, by an LU decomposition (Crout, implicitly scaled partial
// pivoting) and one solve per column of the identity. A comes back with its rows in pivot order,
// so callers that still need A pass a copy. Singularity is not tested: a zero pivot leaves
// infinite or undefined elements in Ainv, without any message. Ainv may be A itself.
void minv(int n, DoubleMatrix& A, DoubleMatrix& Ainv);
