// The arguments of one product kernel call: raw rows with their strides.
#pragma once

#include <cstddef>

// How an output element is finished from its sum s (d is the element of a fourth matrix).
enum class ProductFinish { Store, AddD, SubtractFromD, Negate };

// c(i, j) = finish(sum over k < depth of a(i, k) b(k, j)) for i < rows, j < cols, where
// a(i, k) = a[i * aRow + k * aSum], b(k, j) = b[k * ldb + j], c(i, j) = c[i * ldc + j] and
// d(i, j) = d[i * ldd + j]. Row-major strides cover both A B (aRow = lda, aSum = 1) and A' B
// (aRow = 1, aSum = lda). c may be d (each element of d is read just before its own is written)
// but never a or b.
struct ProductArgs {
  int rows = 0, depth = 0, cols = 0;
  const double* a = nullptr;
  std::ptrdiff_t aRow = 0, aSum = 0;
  const double* b = nullptr;
  std::ptrdiff_t ldb = 0;
  const double* d = nullptr;
  std::ptrdiff_t ldd = 0;
  double* c = nullptr;
  std::ptrdiff_t ldc = 0;
};

using ProductKernel = void (*)(const ProductArgs&);

// One variant: a kernel per finish, indexed by ProductFinish.
struct KernelTable {
  ProductKernel product[4];
};
