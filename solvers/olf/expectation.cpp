#include "solvers/olf/expectation.h"

namespace {

void CollectMapped(int rows, int cols, const IntMatrix& map,
                   std::vector<ExpectationWorkspace::MappedElement>& out) {
  out.clear();
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      if (map[r][c] > 0) out.push_back({r, c, map[r][c]});
    }
  }
}

}  // namespace

void ExpectedProduct(int p, int n, int q, int m, const IntMatrix& IX, const IntMatrix& IY,
                     const DoubleMatrix& X, const DoubleMatrix& K, const DoubleMatrix& Y,
                     const DoubleMatrix& S, DoubleMatrix& R, ExpectationWorkspace& work) {
  DoubleMatrix& ky = work.ky;
  if (!ky.HasRanges(1, p, 1, m)) ky = DoubleMatrix(1, p, 1, m);

  // K Y, then X' (K Y): the certain part of every element.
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

  // The covariance enters only where both elements are parameters.
  CollectMapped(p, n, IX, work.mappedX);
  if (work.mappedX.empty()) return;
  CollectMapped(q, m, IY, work.mappedY);
  for (const auto& x : work.mappedX) {
    const auto kRow = K[x.row];
    const auto sRow = S[x.param];
    auto rRow = R[x.col];
    for (const auto& y : work.mappedY) rRow[y.col] += kRow[y.row] * sRow[y.param];
  }
}
