#include "solvers/olf/expectation.h"

#include "matrix/kernels.h"

namespace {

// The plain loops: K Y by rows, added term by term, then X' (K Y) in the same way.
void PlainKY(int p, int q, int m, const DoubleMatrix& K, const DoubleMatrix& Y, DoubleMatrix& ky) {
  for (int k = 1; k <= p; ++k) {
    auto kyRow = ky[k];
    const auto kRow = K[k];
    for (int j = 1; j <= m; ++j) kyRow[j] = 0.0;
    for (int l = 1; l <= q; ++l) {
      const double kkl = kRow[l];
      const auto yRow = Y[l];
      for (int j = 1; j <= m; ++j) kyRow[j] += kkl * yRow[j];
    }
  }
}

void PlainXtKY(int p, int n, int m, const DoubleMatrix& X, const DoubleMatrix& ky,
               DoubleMatrix& R) {
  for (int i = 1; i <= n; ++i) {
    auto rRow = R[i];
    for (int j = 1; j <= m; ++j) rRow[j] = 0.0;
  }
  for (int k = 1; k <= p; ++k) {
    const auto xRow = X[k];
    const auto kyRow = ky[k];
    for (int i = 1; i <= n; ++i) {
      const double xki = xRow[i];
      auto rRow = R[i];
      for (int j = 1; j <= m; ++j) rRow[j] += xki * kyRow[j];
    }
  }
}

}  // namespace

void CollectMapped(int rows, int cols, const IntMatrix& map, MappedElements& out) {
  out.clear();
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      if (map[r][c] > 0) out.push_back({r, c, map[r][c]});
    }
  }
}

void ExpectationKY(int p, int q, int m, const DoubleMatrix& K, const DoubleMatrix& Y,
                   DoubleMatrix& ky) {
  if (ReferenceKernels()) {
    if (!ky.HasRanges(1, p, 1, m)) ky = DoubleMatrix(1, p, 1, m);
    PlainKY(p, q, m, K, Y, ky);
    return;
  }
  // Every element is a sum from 0.0 in increasing l, as in the plain loops.
  ky.Shape(1, p, 1, m);
  ProductInto(p, q, m, K, Y, ky);
}

void ExpectedProductFromKY(int p, int n, int m, const MappedElements& mappedX,
                           const MappedElements& mappedY, const DoubleMatrix& X,
                           const DoubleMatrix& K, const DoubleMatrix& ky, const DoubleMatrix& S,
                           DoubleMatrix& R) {
  // X' (K Y): the certain part of every element, summed in increasing k.
  if (ReferenceKernels()) {
    PlainXtKY(p, n, m, X, ky, R);
  } else {
    TransposedProductInto(n, p, m, X, ky, R);
  }
  // The covariance enters only where both elements are parameters; the terms of an element
  // follow the plain order (k of X outer, l of Y inner).
  if (mappedX.empty()) return;
  for (const auto& x : mappedX) {
    const auto kRow = K[x.row];
    const auto sRow = S[x.param];
    auto rRow = R[x.col];
    for (const auto& y : mappedY) rRow[y.col] += kRow[y.row] * sRow[y.param];
  }
}

void ExpectedProduct(int p, int n, int q, int m, const MappedElements& mappedX,
                     const MappedElements& mappedY, const DoubleMatrix& X, const DoubleMatrix& K,
                     const DoubleMatrix& Y, const DoubleMatrix& S, DoubleMatrix& R,
                     ExpectationWorkspace& work) {
  ExpectationKY(p, q, m, K, Y, work.ky);
  ExpectedProductFromKY(p, n, m, mappedX, mappedY, X, K, work.ky, S, R);
}

void ExpectedProduct(int p, int n, int q, int m, const IntMatrix& IX, const IntMatrix& IY,
                     const DoubleMatrix& X, const DoubleMatrix& K, const DoubleMatrix& Y,
                     const DoubleMatrix& S, DoubleMatrix& R, ExpectationWorkspace& work) {
  CollectMapped(p, n, IX, work.mappedX);
  work.mappedY.clear();
  if (!work.mappedX.empty()) CollectMapped(q, m, IY, work.mappedY);
  ExpectedProduct(p, n, q, m, work.mappedX, work.mappedY, X, K, Y, S, R, work);
}
