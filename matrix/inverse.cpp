#include "matrix/inverse.h"

#include <cmath>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "matrix/kernels.h"
#include "matrix/plain.h"

namespace {

// Largest order inverted in work arrays on the stack, one column solve after another; larger
// matrices solve all columns at once through the product kernels.
constexpr int kSmallOrder = 8;

// The work arrays of one inversion of order at most Max, indexed from 1 like the plain form.
template <int Max>
struct SmallWork {
  double L[Max + 1][Max + 1];
  double U[Max + 1][Max + 1];
  int perm[Max + 1];
  double scale[Max + 1];
  double b[Max + 1];
  double y[Max + 1];
  double x[Max + 1];
  double& l(int i, int j) { return L[i][j]; }
  double& u(int i, int j) { return U[i][j]; }
};

// The work arrays of a larger inversion, kept between calls and never cleared: every element
// is written before it is read. Rows of the solves are ranged matrices for the product kernels.
struct LargeWork {
  int order = 0;
  std::vector<double> L, U;  // (order + 1) x (order + 1), indexed from 1
  std::vector<int> perm;
  std::vector<double> scale;
  DoubleMatrix Y, X, row;
  double& l(int i, int j) { return L[static_cast<std::size_t>(i * (order + 1) + j)]; }
  double& u(int i, int j) { return U[static_cast<std::size_t>(i * (order + 1) + j)]; }
  void Prepare(int n) {
    if (order == n) return;
    order = n;
    const auto cells = static_cast<std::size_t>((n + 1) * (n + 1));
    L.resize(cells);
    U.resize(cells);
    perm.resize(static_cast<std::size_t>(n + 1));
    scale.resize(static_cast<std::size_t>(n + 1));
    Y.Shape(1, n, 1, n);
    X.Shape(1, n, 1, n);
    row.Shape(1, 1, 1, n);
  }
};

// The plain factorisation step for step: the same scales, pivot rule, ties and exchanges. A
// comes back with its rows in pivot order. Count is an int or a compile-time order, so the
// smallest orders run with their loops unrolled.
template <class Work, class Count>
void Factorise(Count order, DoubleMatrix& A, Work& w) {
  const int n = order;
  double* const a = &A[1][1] - 1;  // a[(i - 1) * lda + j] is A[i][j]
  const std::ptrdiff_t lda = A.Cols();
  auto at = [&](int i, int j) -> double& { return a[(i - 1) * lda + j]; };

  for (int i = 1; i <= n; ++i) {
    w.perm[i] = i;
    double big = 0.0;
    for (int j = 1; j <= n; ++j) {
      const double v = std::fabs(at(i, j));
      if (v > big) big = v;
    }
    w.scale[i] = 1.0 / big;
  }
  for (int j = 1; j <= n; ++j) {
    for (int i = 1; i < j; ++i) {
      double sum = 0.0;
      for (int k = 1; k < i; ++k) sum += w.l(i, k) * w.u(k, j);
      w.u(i, j) = at(i, j) - sum;
    }
    // The pivot is the last row whose scaled candidate is at least the best so far; a column
    // whose candidates are all undefined (all-zero rows) finds none and keeps its rows.
    double best = 0.0;
    int imax = 0;
    for (int i = j; i <= n; ++i) {
      double v = at(i, j);
      for (int k = 1; k < j; ++k) v -= w.l(i, k) * w.u(k, j);
      if (i == j) {
        w.u(j, j) = v;
      } else {
        w.l(i, j) = v;
      }
      const double candidate = std::fabs(v) * w.scale[i];
      if (candidate >= best) {
        best = candidate;
        imax = i;
      }
    }
    if (imax != 0 && imax != j) {
      w.perm[j] = imax;
      for (int c = 1; c < j; ++c) std::swap(w.l(j, c), w.l(imax, c));
      std::swap(w.u(j, j), w.l(imax, j));
      for (int c = 1; c <= n; ++c) std::swap(at(j, c), at(imax, c));
      std::swap(w.scale[j], w.scale[imax]);
    }
    const double pivot = w.u(j, j);
    for (int i = j + 1; i <= n; ++i) w.l(i, j) = w.l(i, j) / pivot;
  }
  for (int i = 1; i <= n; ++i) w.l(i, i) = 1.0;
}

// One solve per column of the identity, column by column as the plain form does.
template <int Max, class Count>
void InvertSmall(Count order, DoubleMatrix& A, DoubleMatrix& Ainv) {
  const int n = order;
  SmallWork<Max> w;
  Factorise(order, A, w);
  // A is no longer read, so Ainv may be A.
  for (int c = 1; c <= n; ++c) {
    for (int i = 1; i <= n; ++i) w.b[i] = i == c ? 1.0 : 0.0;
    for (int i = 1; i <= n; ++i) {
      const int ip = w.perm[i];
      const double v = w.b[ip];
      w.b[ip] = w.b[i];
      double sum = 0.0;
      for (int k = 1; k < i; ++k) sum += w.L[i][k] * w.y[k];
      w.y[i] = v - sum;
    }
    for (int i = n; i >= 1; --i) {
      double sum = 0.0;
      for (int k = i + 1; k <= n; ++k) sum += w.U[i][k] * w.x[k];
      w.x[i] = (w.y[i] - sum) / w.U[i][i];
    }
    for (int i = 1; i <= n; ++i) Ainv[i][c] = w.x[i];
  }
}

// row (1 x n) = finish(coefficients (1 x depth, stride 1) times the first depth rows of M).
void RowProduct(int n, int depth, const double* coefficients, const DoubleMatrix& M,
                const DoubleMatrix* D, DoubleMatrix& out, int outRow) {
  ProductArgs args;
  args.rows = 1, args.depth = depth, args.cols = n;
  if (depth > 0) {
    args.a = coefficients, args.aRow = 0, args.aSum = 1;
    args.b = &M[1][1], args.ldb = M.Cols();
  }
  args.c = &out[outRow][1], args.ldc = out.Cols();
  kernel_detail::Run(args, D == nullptr ? ProductFinish::Store : ProductFinish::SubtractFromD, D);
}

// The solves of all columns at once, a row of every column per kernel call: each element is
// still the plain column solve's own sum, in the same order.
void InvertLarge(int n, DoubleMatrix& A, DoubleMatrix& Ainv) {
  thread_local LargeWork w;
  w.Prepare(n);
  Factorise(n, A, w);
  DoubleMatrix& Y = w.Y;
  DoubleMatrix& X = w.X;
  DoubleMatrix& row = w.row;
  // The right-hand sides: the identity, whose rows the forward pass exchanges as it goes.
  DoubleMatrix& rhs = X;
  for (int i = 1; i <= n; ++i) {
    for (int c = 1; c <= n; ++c) rhs[i][c] = i == c ? 1.0 : 0.0;
  }
  for (int i = 1; i <= n; ++i) {
    const int ip = w.perm[static_cast<std::size_t>(i)];
    for (int c = 1; c <= n; ++c) {
      row[1][c] = rhs[ip][c];
      rhs[ip][c] = rhs[i][c];
    }
    // y[i] = s - sum over k < i of L[i][k] y[k]
    RowProduct(n, i - 1, &w.l(i, 1), Y, &row, Y, i);
  }
  for (int i = n; i >= 1; --i) {
    // x[i] = (y[i] - sum over k > i of U[i][k] x[k]) / U[i][i]
    const double* u = &w.u(i, i + 1 <= n ? i + 1 : i);
    const int depth = n - i;
    ProductArgs args;
    args.rows = 1, args.depth = depth, args.cols = n;
    if (depth > 0) {
      args.a = u, args.aRow = 0, args.aSum = 1;
      args.b = &X[i + 1][1], args.ldb = X.Cols();
    }
    args.d = &Y[i][1], args.ldd = Y.Cols();
    args.c = &row[1][1], args.ldc = row.Cols();
    kernel_detail::Run(args, ProductFinish::SubtractFromD, nullptr);
    const double pivot = w.u(i, i);
    for (int c = 1; c <= n; ++c) X[i][c] = row[1][c] / pivot;
  }
  // A is no longer read, so Ainv may be A.
  for (int i = 1; i <= n; ++i) {
    for (int c = 1; c <= n; ++c) Ainv[i][c] = X[i][c];
  }
}

template <int N>
using Order = std::integral_constant<int, N>;

}  // namespace

void minv(int n, DoubleMatrix& A, DoubleMatrix& Ainv) {
  if (ReferenceKernels()) {
    plain::minv(n, A, Ainv);
    return;
  }
  if (n > kSmallOrder) {
    InvertLarge(n, A, Ainv);
    return;
  }
  switch (n) {
    case 1:
      InvertSmall<1>(Order<1>{}, A, Ainv);
      return;
    case 2:
      InvertSmall<2>(Order<2>{}, A, Ainv);
      return;
    case 3:
      InvertSmall<3>(Order<3>{}, A, Ainv);
      return;
    case 4:
      InvertSmall<4>(Order<4>{}, A, Ainv);
      return;
    default:
      if (n > 0) InvertSmall<kSmallOrder>(n, A, Ainv);
      return;
  }
}
