// The plain product loop over raw rows, with internal linkage in every file that includes it:
// the kernel files compiled for wider instructions include it too, and their copies must never
// stand in for the baseline ones.
#pragma once

#include "matrix/kernel_args.h"

namespace {

template <ProductFinish F>
inline double Finish(double sum, const double* d) {
  if constexpr (F == ProductFinish::Store) {
    (void)d;
    return sum;
  } else if constexpr (F == ProductFinish::AddD) {
    return sum + *d;
  } else if constexpr (F == ProductFinish::SubtractFromD) {
    return *d - sum;
  } else {
    (void)d;
    return -sum;
  }
}

// The plain loop: every element summed on its own, rows outer, columns inner.
template <ProductFinish F>
void PlainProduct(const ProductArgs& g) {
  for (int i = 0; i < g.rows; ++i) {
    const double* a = g.a + i * g.aRow;
    double* c = g.c + i * g.ldc;
    const double* d = g.d == nullptr ? nullptr : g.d + i * g.ldd;
    for (int j = 0; j < g.cols; ++j) {
      double sum = 0.0;
      for (int k = 0; k < g.depth; ++k) sum += a[k * g.aSum] * g.b[k * g.ldb + j];
      c[j] = Finish<F>(sum, d == nullptr ? nullptr : d + j);
    }
  }
}

}  // namespace
