// Small builders shared by the matrix-operation tests.
#pragma once

#include <initializer_list>
#include <random>

#include "matrix/arrays.h"

// A 1..rows x 1..cols matrix from its rows.
inline DoubleMatrix FromRows(std::initializer_list<std::initializer_list<double>> rows) {
  const int n = static_cast<int>(rows.size());
  const int m = n == 0 ? 0 : static_cast<int>(rows.begin()->size());
  DoubleMatrix M = mat2(1, n, 1, m);
  int i = 1;
  for (const auto& row : rows) {
    int j = 1;
    for (const double v : row) M[i][j++] = v;
    ++i;
  }
  return M;
}

// A matrix over the given ranges with elements uniform in [-1, 1].
inline DoubleMatrix RandomMatrix(std::mt19937& rng, int nrl, int nrh, int ncl, int nch) {
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  DoubleMatrix M = mat2(nrl, nrh, ncl, nch);
  for (int i = nrl; i <= nrh; ++i)
    for (int j = ncl; j <= nch; ++j) M[i][j] = uniform(rng);
  return M;
}

// Every element over the ranges equal (bit for bit, so NaN never matches).
inline bool SameElements(const DoubleMatrix& A, const DoubleMatrix& B, int nrl, int nrh, int ncl,
                         int nch) {
  for (int i = nrl; i <= nrh; ++i)
    for (int j = ncl; j <= nch; ++j)
      if (!(A[i][j] == B[i][j])) return false;
  return true;
}
