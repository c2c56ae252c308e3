#include "matrix/plain.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

// Work arrays of the inversion, kept between calls: the solvers invert small matrices once per
// period of every Monte Carlo run. Vectors are indexed 1..n.
struct InverseScratch {
  DoubleMatrix L;  // unit lower triangle, below the diagonal while factorising
  DoubleMatrix U;  // upper triangle with the diagonal
  std::vector<int> perm;
  std::vector<double> scale;
  std::vector<double> b;
  std::vector<double> y;
  std::vector<double> x;
};

InverseScratch& Scratch() {
  thread_local InverseScratch scratch;
  return scratch;
}

// 1.0 / (largest |A[i][j]|) of every row; an all-zero row gets an infinite scale.
void RowScales(int n, const DoubleMatrix& A, std::vector<double>& scale) {
  for (int i = 1; i <= n; ++i) {
    const auto a = A[i];
    double big = 0.0;
    for (int j = 1; j <= n; ++j) {
      const double v = std::fabs(a[j]);
      if (v > big) big = v;
    }
    scale[static_cast<std::size_t>(i)] = 1.0 / big;
  }
}

// Factorises A (rows exchanged as pivoting goes) into L (without its unit diagonal) and U.
void Factorise(int n, DoubleMatrix& A, InverseScratch& s) {
  DoubleMatrix& L = s.L;
  DoubleMatrix& U = s.U;
  std::vector<double>& scale = s.scale;
  for (int j = 1; j <= n; ++j) {
    for (int i = 1; i < j; ++i) {
      const auto li = L[i];
      double sum = 0.0;
      for (int k = 1; k < i; ++k) sum += li[k] * U[k][j];
      U[i][j] = A[i][j] - sum;
    }
    // The pivot is the last row whose scaled candidate is at least the best so far; a column
    // whose candidates are all undefined (all-zero rows) finds none and keeps its rows.
    double best = 0.0;
    int imax = 0;
    for (int i = j; i <= n; ++i) {
      const auto li = L[i];
      double v = A[i][j];
      for (int k = 1; k < j; ++k) v -= li[k] * U[k][j];
      if (i == j) {
        U[j][j] = v;
      } else {
        L[i][j] = v;
      }
      const double candidate = std::fabs(v) * scale[static_cast<std::size_t>(i)];
      if (candidate >= best) {
        best = candidate;
        imax = i;
      }
    }
    if (imax != 0 && imax != j) {
      s.perm[static_cast<std::size_t>(j)] = imax;
      // Row j keeps columns below j in L and column j in U; row imax has all of 1..j in L.
      auto lj = L[j];
      auto lmax = L[imax];
      for (int c = 1; c < j; ++c) std::swap(lj[c], lmax[c]);
      std::swap(U[j][j], lmax[j]);
      auto aj = A[j];
      auto amax = A[imax];
      for (int c = 1; c <= n; ++c) std::swap(aj[c], amax[c]);
      std::swap(scale[static_cast<std::size_t>(j)], scale[static_cast<std::size_t>(imax)]);
    }
    const double pivot = U[j][j];
    for (int i = j + 1; i <= n; ++i) L[i][j] = L[i][j] / pivot;
  }
  for (int i = 1; i <= n; ++i) L[i][i] = 1.0;
}

// Column c of the inverse: solves L U x = P e_c with the recorded exchanges.
void SolveColumn(int n, int c, InverseScratch& s, DoubleMatrix& Ainv) {
  const DoubleMatrix& L = s.L;
  const DoubleMatrix& U = s.U;
  std::vector<double>& b = s.b;
  std::vector<double>& y = s.y;
  std::vector<double>& x = s.x;
  for (int i = 1; i <= n; ++i) b[static_cast<std::size_t>(i)] = i == c ? 1.0 : 0.0;
  for (int i = 1; i <= n; ++i) {
    const auto ip = static_cast<std::size_t>(s.perm[static_cast<std::size_t>(i)]);
    const double v = b[ip];
    b[ip] = b[static_cast<std::size_t>(i)];
    const auto li = L[i];
    double sum = 0.0;
    for (int k = 1; k < i; ++k) sum += li[k] * y[static_cast<std::size_t>(k)];
    y[static_cast<std::size_t>(i)] = v - sum;
  }
  for (int i = n; i >= 1; --i) {
    const auto ui = U[i];
    double sum = 0.0;
    for (int k = i + 1; k <= n; ++k) sum += ui[k] * x[static_cast<std::size_t>(k)];
    x[static_cast<std::size_t>(i)] = (y[static_cast<std::size_t>(i)] - sum) / ui[i];
  }
  for (int i = 1; i <= n; ++i) Ainv[i][c] = x[static_cast<std::size_t>(i)];
}

}  // namespace

void plain::minv(int n, DoubleMatrix& A, DoubleMatrix& Ainv) {
  InverseScratch& s = Scratch();
  s.L.Reshape(1, n, 1, n);
  s.U.Reshape(1, n, 1, n);
  const auto size = static_cast<std::size_t>(n < 0 ? 0 : n) + 1;
  s.perm.assign(size, 0);
  s.scale.assign(size, 0.0);
  s.b.assign(size, 0.0);
  s.y.assign(size, 0.0);
  s.x.assign(size, 0.0);
  for (int i = 1; i <= n; ++i) s.perm[static_cast<std::size_t>(i)] = i;

  RowScales(n, A, s.scale);
  Factorise(n, A, s);
  // A is no longer read, so Ainv may be A.
  for (int c = 1; c <= n; ++c) SolveColumn(n, c, s, Ainv);
}
