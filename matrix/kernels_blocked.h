// The product kernels as templates over a vector type of doubles (GNU vector extensions), each
// compiled in its own file with that variant's target flags. Everything here has internal
// linkage and uses no library code, so no instruction of a wider variant can reach a caller
// that did not choose it. Included only by the kernel files.
#pragma once

#include "matrix/kernel_args.h"
#include "matrix/plain_kernel.h"

namespace {

template <class Vec>
inline Vec Load(const double* p) {
  Vec v;
  __builtin_memcpy(&v, p, sizeof v);
  return v;
}

template <class Vec>
inline void Store(double* p, Vec v) {
  __builtin_memcpy(p, &v, sizeof v);
}

template <class Vec, ProductFinish F>
inline Vec FinishVec(Vec sum, const double* d) {
  if constexpr (F == ProductFinish::Store) {
    (void)d;
    return sum;
  } else if constexpr (F == ProductFinish::AddD) {
    return sum + Load<Vec>(d);
  } else if constexpr (F == ProductFinish::SubtractFromD) {
    return Load<Vec>(d) - sum;
  } else {
    (void)d;
    return -sum;
  }
}

// R output rows by V vectors of columns starting at column j: each lane is one element's own
// sum, the products added in increasing k.
template <class Vec, ProductFinish F, int R, int V>
inline void Tile(const ProductArgs& g, int i0, int j) {
  constexpr int kLanes = static_cast<int>(sizeof(Vec) / sizeof(double));
  Vec acc[R][V];
  for (int r = 0; r < R; ++r) {
    for (int v = 0; v < V; ++v) acc[r][v] = Vec{};
  }
  const double* a = g.a + i0 * g.aRow;
  const double* b = g.b + j;
  for (int k = 0; k < g.depth; ++k) {
    Vec bk[V];
    for (int v = 0; v < V; ++v) bk[v] = Load<Vec>(b + k * g.ldb + v * kLanes);
    for (int r = 0; r < R; ++r) {
      const double ark = a[r * g.aRow + k * g.aSum];
      for (int v = 0; v < V; ++v) acc[r][v] += bk[v] * ark;
    }
  }
  for (int r = 0; r < R; ++r) {
    double* c = g.c + (i0 + r) * g.ldc + j;
    const double* d = g.d == nullptr ? nullptr : g.d + (i0 + r) * g.ldd + j;
    for (int v = 0; v < V; ++v) {
      Store<Vec>(c + v * kLanes,
                 FinishVec<Vec, F>(acc[r][v], d == nullptr ? nullptr : d + v * kLanes));
    }
  }
}

// The last column of R rows, one element per row, the rows' sums interleaved.
template <ProductFinish F, int R>
inline void TailColumn(const ProductArgs& g, int i0, int j) {
  double sum[R];
  for (int r = 0; r < R; ++r) sum[r] = 0.0;
  const double* a = g.a + i0 * g.aRow;
  for (int k = 0; k < g.depth; ++k) {
    const double bkj = g.b[k * g.ldb + j];
    for (int r = 0; r < R; ++r) sum[r] += a[r * g.aRow + k * g.aSum] * bkj;
  }
  for (int r = 0; r < R; ++r) {
    const double* d = g.d == nullptr ? nullptr : g.d + (i0 + r) * g.ldd + j;
    g.c[(i0 + r) * g.ldc + j] = Finish<F>(sum[r], d);
  }
}

using Vec2 = double __attribute__((vector_size(2 * sizeof(double))));
using Vec4 = double __attribute__((vector_size(4 * sizeof(double))));

template <class Vec, ProductFinish F, int R>
inline void RowBlock(const ProductArgs& g, int i0) {
  constexpr int kLanes = static_cast<int>(sizeof(Vec) / sizeof(double));
  int j = 0;
  for (; j + 2 * kLanes <= g.cols; j += 2 * kLanes) Tile<Vec, F, R, 2>(g, i0, j);
  for (; j + kLanes <= g.cols; j += kLanes) Tile<Vec, F, R, 1>(g, i0, j);
  // What is left of the columns goes through narrower vectors, then one column by itself.
  if constexpr (kLanes > 4) {
    if (j + 4 <= g.cols) Tile<Vec4, F, R, 1>(g, i0, j), j += 4;
  }
  if constexpr (kLanes > 2) {
    if (j + 2 <= g.cols) Tile<Vec2, F, R, 1>(g, i0, j), j += 2;
  }
  if (j < g.cols) TailColumn<F, R>(g, i0, j);
}

// Six rows at a time share the loads of B (then four); the rows left over go one by one.
template <class Vec, ProductFinish F>
void BlockedProduct(const ProductArgs& g) {
  int i = 0;
  for (; i + 6 <= g.rows; i += 6) RowBlock<Vec, F, 6>(g, i);
  for (; i + 4 <= g.rows; i += 4) RowBlock<Vec, F, 4>(g, i);
  for (; i < g.rows; ++i) RowBlock<Vec, F, 1>(g, i);
}

template <class Vec>
constexpr KernelTable BlockedTable() {
  return KernelTable{{&BlockedProduct<Vec, ProductFinish::Store>,
                      &BlockedProduct<Vec, ProductFinish::AddD>,
                      &BlockedProduct<Vec, ProductFinish::SubtractFromD>,
                      &BlockedProduct<Vec, ProductFinish::Negate>}};
}

}  // namespace
