#include <cassert>

#include "matrix/elementwise.h"
#include "matrix/plain.h"

namespace {

// Scratch of the plain products, cleared on every call. None of these routines calls another
// that uses the same scratch.
struct ProductScratch {
  DoubleMatrix bc;      // mmul3, mtmul3add
  DoubleMatrix kuca;    // mmul31tvq
  DoubleMatrix atkuca;  // mmul31tvq when R is A
};

ProductScratch& Scratch() {
  thread_local ProductScratch scratch;
  return scratch;
}

// C (n x p) = A' B for A and B m x n and m x p: the product of the transpose without forming it.
void TransposeTimes(int n, int m, int p, const DoubleMatrix& A, const DoubleMatrix& B,
                    DoubleMatrix& C) {
  for (int i = 1; i <= n; ++i) {
    auto c = C[i];
    for (int j = 1; j <= p; ++j) {
      double sum = 0.0;
      for (int l = 1; l <= m; ++l) sum += A[l][i] * B[l][j];
      c[j] = sum;
    }
  }
}

}  // namespace

void plain::mmul(int n, int m, int p, const DoubleMatrix& A, const DoubleMatrix& B,
                 DoubleMatrix& C) {
  assert(&C != &A && &C != &B && "mmul needs a third matrix for its product");
  for (int i = 1; i <= n; ++i) {
    const auto a = A[i];
    auto c = C[i];
    for (int j = 1; j <= p; ++j) {
      double sum = 0.0;
      for (int k = 1; k <= m; ++k) sum += a[k] * B[k][j];
      c[j] = sum;
    }
  }
}

void plain::mmul3(int na, int nb, int nc, int nd, const DoubleMatrix& A, const DoubleMatrix& B,
                  const DoubleMatrix& C, DoubleMatrix& D) {
  assert(&D != &A && "mmul3 may not write over its first factor");
  DoubleMatrix& bc = Scratch().bc;
  bc.Reshape(1, nb, 1, nd);
  plain::mmul(nb, nc, nd, B, C, bc);
  plain::mmul(na, nb, nd, A, bc, D);
}

void plain::mtmul3add(int n, int p, const DoubleMatrix& A, const DoubleMatrix& B,
                      const DoubleMatrix& C, const DoubleMatrix& D, DoubleMatrix& E) {
  assert(&E != &A && "mtmul3add may not write over A");
  DoubleMatrix& bc = Scratch().bc;
  bc.Reshape(1, n, 1, p);
  plain::mmul(n, n, p, B, C, bc);
  for (int i = 1; i <= n; ++i) {
    const auto d = D[i];
    auto e = E[i];
    for (int j = 1; j <= p; ++j) {
      double sum = 0.0;
      for (int l = 1; l <= n; ++l) sum += A[l][i] * bc[l][j];
      e[j] = sum + d[j];
    }
  }
}

void plain::mmul31tvq(int n, int m, int k, const DoubleMatrix& A, const DoubleMatrix& K,
                      const DoubleMatrix& W, DoubleMatrix& R) {
  ProductScratch& scratch = Scratch();
  scratch.kuca.Reshape(1, m, 1, n);
  plain::mmul(m, m, n, K, A, scratch.kuca);
  if (&R == &A) {
    // A is still read while the product forms, so it goes through the temporary.
    scratch.atkuca.Reshape(1, n, 1, n);
    TransposeTimes(n, m, n, A, scratch.kuca, scratch.atkuca);
    maddiagcol(n, n, k, scratch.atkuca, W, R);
    return;
  }
  TransposeTimes(n, m, n, A, scratch.kuca, R);
  for (int i = 1; i <= n; ++i) R[i][i] = R[i][i] + W[i][k];
}
