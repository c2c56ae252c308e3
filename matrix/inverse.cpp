#include "matrix/inverse.h"

#include <cmath>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "matrix/kernels.h"
#include "matrix/plain.h"

namespace {

// Largest order inverted in work arrays on the stack; larger matrices spend their time in the
// arithmetic, not in preparing scratch, and take the plain form.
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
};

// The plain algorithm step for step (the same scales, pivot rule, ties, exchanges and column
// solves), over arrays that need no preparing. Count is an int or a compile-time order, so the
// smallest orders run with their loops unrolled.
template <int Max, class Count>
void InvertSmall(Count order, DoubleMatrix& A, DoubleMatrix& Ainv) {
  const int n = order;
  SmallWork<Max> w;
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
      for (int k = 1; k < i; ++k) sum += w.L[i][k] * w.U[k][j];
      w.U[i][j] = at(i, j) - sum;
    }
    double best = 0.0;
    int imax = 0;
    for (int i = j; i <= n; ++i) {
      double v = at(i, j);
      for (int k = 1; k < j; ++k) v -= w.L[i][k] * w.U[k][j];
      if (i == j) {
        w.U[j][j] = v;
      } else {
        w.L[i][j] = v;
      }
      const double candidate = std::fabs(v) * w.scale[i];
      if (candidate >= best) {
        best = candidate;
        imax = i;
      }
    }
    if (imax != 0 && imax != j) {
      w.perm[j] = imax;
      for (int c = 1; c < j; ++c) std::swap(w.L[j][c], w.L[imax][c]);
      std::swap(w.U[j][j], w.L[imax][j]);
      for (int c = 1; c <= n; ++c) std::swap(at(j, c), at(imax, c));
      std::swap(w.scale[j], w.scale[imax]);
    }
    const double pivot = w.U[j][j];
    for (int i = j + 1; i <= n; ++i) w.L[i][j] = w.L[i][j] / pivot;
  }
  for (int i = 1; i <= n; ++i) w.L[i][i] = 1.0;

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

template <int N>
using Order = std::integral_constant<int, N>;

}  // namespace

void minv(int n, DoubleMatrix& A, DoubleMatrix& Ainv) {
  if (ReferenceKernels() || n > kSmallOrder) {
    plain::minv(n, A, Ainv);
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
