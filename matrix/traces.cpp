/*
 * Computes traces of matrix products directly from the factors, without storing any product
 * matrix. Only the diagonal terms are summed, and each result is written once its sum is complete.
 * The loop order fixes the order of the additions, so changing it can change the last digits.
 */
#include "matrix/traces.h"

double mtrace2(int n, int m, const DoubleMatrix& A, const DoubleMatrix& B) {
  double sum = 0.0;
  for (int i = 1; i <= n; ++i) {
    const auto a = A[i];
    // Row i of A meets column i of B, which gives diagonal element i of the product.
    for (int j = 1; j <= m; ++j) sum += a[j] * B[j][i];
  }
  return sum;
}

void mtrace3dcol(int nk, int r, int c, const DoubleArray3& T, const DoubleMatrix& B,
                 DoubleMatrix& out) {
  // Reads slice k in place: the same sum as the trace of a copy of it.
  for (int k = 1; k <= nk; ++k) {
    double sum = 0.0;
    for (int i = 1; i <= r; ++i) {
      const DoubleMatrix& t = T[i];
      for (int j = 1; j <= c; ++j) sum += t[j][k] * B[j][i];
    }
    // Results form a column vector, one row per slice.
    out[k][1] = sum;
  }
}

void mtrace4a(int n, int p, const DoubleMatrix& X, const DoubleMatrix& Y, const DoubleMatrix& Z,
              const DoubleMatrix& W, double& out) {
  double sum = 0.0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      for (int k = 1; k <= p; ++k)
        for (int l = 1; l <= p; ++l) sum += X[i][k] * Y[k][j] * Z[j][l] * W[l][i];
  out = sum;
}

void mtrace4b(int n, int p, const DoubleMatrix& X, const DoubleMatrix& Y, const DoubleMatrix& Z,
              const DoubleMatrix& W, double& out) {
  double sum = 0.0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= p; ++j)
      for (int k = 1; k <= p; ++k)
        for (int l = 1; l <= n; ++l) sum += X[i][k] * Y[k][j] * Z[j][l] * W[l][i];
  out = sum;
}
