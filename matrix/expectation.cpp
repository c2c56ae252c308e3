/*
 * Computes each element of the result as a double sum over the rows of X and Y, weighted by K,
 * adding a covariance where both factors are uncertain.
 */
#include "matrix/expectation.h"

#include <cassert>

void mexpxky(int p, int n, int q, int m, const IntMatrix& IX, const IntMatrix& IY,
             const DoubleMatrix& X, const DoubleMatrix& K, const DoubleMatrix& Y,
             const DoubleMatrix& S, DoubleMatrix& R) {
  assert(&R != &X && &R != &K && &R != &Y && &R != &S && "mexpxky needs its own output");
  for (int i = 1; i <= n; ++i) {
    auto r = R[i];
    for (int j = 1; j <= m; ++j) {
      double sum = 0.0;
      for (int k = 1; k <= p; ++k) {
        const int ix = IX[k][i];
        const double x = X[k][i];
        const auto kRow = K[k];
        for (int l = 1; l <= q; ++l) {
          const int iy = IY[l][j];
          // Both must be parameter numbers; a covariance is read only for those.
          if (ix > 0 && iy > 0) {
            // E[xy] is the product of the means plus the covariance: means 2 and 3, covariance 0.5
            // and weight 4 add 26, not 24.
            sum += (x * Y[l][j] + S[ix][iy]) * kRow[l];
          } else {
            sum += kRow[l] * x * Y[l][j];
          }
        }
      }
      r[j] = sum;
    }
  }
}
