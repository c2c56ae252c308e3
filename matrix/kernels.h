// The inner loops of the matrix products, in a plain form and in vector forms chosen at start-up
// by the processor's features. Every form computes each output element exactly as the plain
// loop does: a sum from 0.0 of rounded products in increasing summation index, finished by one
// operation (store, add, subtract from, negate). The vector forms work on several output columns
// at once and never split a sum, and the build never fuses a multiply with an add, so every
// form gives the same bits.
#pragma once

#include <cstddef>
#include <string_view>

#include "matrix/arrays.h"
#include "matrix/kernel_args.h"
#include "matrix/plain_kernel.h"

enum class KernelVariant { Reference, Sse2, Avx2, Avx512 };

// The variant in use. At start-up it is the widest the processor supports, unless the
// environment variable PELKI_KERNELS names another one ("reference", "sse2", "avx2", "avx512")
// that the processor supports.
KernelVariant ActiveKernels();
// Whether this build and processor can run the variant (Reference and Sse2 always can).
bool KernelSupported(KernelVariant variant);
// Switches to the variant; returns false and changes nothing when it is not supported. With
// Reference the matrix routines and the solvers' steps run their plain forms throughout.
bool UseKernels(KernelVariant variant);
std::string_view KernelName(KernelVariant variant);

inline bool ReferenceKernels() {
  return ActiveKernels() == KernelVariant::Reference;
}

// The plain kernels, also the reference the vector forms are tested and timed against.
const KernelTable& ReferenceKernelTable();
// The table of a variant (the reference table for Reference); null when not built in.
const KernelTable* KernelTableOf(KernelVariant variant);

namespace kernel_detail {

// Below this many output columns and rows a vector form only adds overhead: the plain loop runs
// inline.
inline constexpr int kSmallColumns = 4;

inline void Run(ProductArgs& args, ProductFinish finish, const DoubleMatrix* D) {
  if (args.depth <= 0) {
    // Empty sums: the kernels still step through a and b, so they point at a zero.
    static constexpr double kZero = 0.0;
    args.depth = 0;
    args.a = args.b = &kZero;
    args.aRow = args.aSum = args.ldb = 0;
  }
  if (D != nullptr) {
    args.d = &(*D)[1][1];
    args.ldd = D->Cols();
  }
  // Few columns but many rows (products with a vector) still gain from the kernels, which
  // interleave the sums of several rows.
  if (args.cols < kSmallColumns && args.rows < kSmallColumns) {
    switch (finish) {
      case ProductFinish::Store:
        return PlainProduct<ProductFinish::Store>(args);
      case ProductFinish::AddD:
        return PlainProduct<ProductFinish::AddD>(args);
      case ProductFinish::SubtractFromD:
        return PlainProduct<ProductFinish::SubtractFromD>(args);
      case ProductFinish::Negate:
        return PlainProduct<ProductFinish::Negate>(args);
    }
  }
  KernelTableOf(ActiveKernels())->product[static_cast<int>(finish)](args);
}

}  // namespace kernel_detail

// Products on ranged matrices through the active variant. Indexes run from 1; C (and D) start
// at their element [1][1]. ProductInto: C (n x p) = finish(A (n x m) B (m x p));
// TransposedProductInto: C (n x p) = finish(A' B) for A m x n.
inline void ProductInto(int n, int m, int p, const DoubleMatrix& A, const DoubleMatrix& B,
                        DoubleMatrix& C, ProductFinish finish = ProductFinish::Store,
                        const DoubleMatrix* D = nullptr) {
  if (n <= 0 || p <= 0) return;
  ProductArgs args;
  args.rows = n, args.depth = m, args.cols = p;
  if (m > 0) {
    args.a = &A[1][1], args.aRow = A.Cols(), args.aSum = 1;
    args.b = &B[1][1], args.ldb = B.Cols();
  }
  args.c = &C[1][1], args.ldc = C.Cols();
  kernel_detail::Run(args, finish, D);
}

inline void TransposedProductInto(int n, int m, int p, const DoubleMatrix& A, const DoubleMatrix& B,
                                  DoubleMatrix& C, ProductFinish finish = ProductFinish::Store,
                                  const DoubleMatrix* D = nullptr) {
  if (n <= 0 || p <= 0) return;
  ProductArgs args;
  args.rows = n, args.depth = m, args.cols = p;
  if (m > 0) {
    args.a = &A[1][1], args.aRow = 1, args.aSum = A.Cols();
    args.b = &B[1][1], args.ldb = B.Cols();
  }
  args.c = &C[1][1], args.ldc = C.Cols();
  kernel_detail::Run(args, finish, D);
}
