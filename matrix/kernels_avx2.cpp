// The product kernels with vectors of 4 doubles, compiled for that variant's instructions.
#include "matrix/kernels_blocked.h"
#include "matrix/kernels_variants.h"

namespace {
using Vec = double __attribute__((vector_size(4 * sizeof(double))));
constexpr KernelTable kTable = BlockedTable<Vec>();
}  // namespace

const KernelTable& Avx2KernelTable() {
  return kTable;
}
