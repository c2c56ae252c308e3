// The product kernels with vectors of 2 doubles: SSE2, which every x86-64 processor has.
#include "matrix/kernels_blocked.h"
#include "matrix/kernels_variants.h"

namespace {
using Vec = double __attribute__((vector_size(2 * sizeof(double))));
constexpr KernelTable kTable = BlockedTable<Vec>();
}  // namespace

const KernelTable& Sse2KernelTable() {
  return kTable;
}
