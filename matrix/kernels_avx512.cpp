// The product kernels with vectors of 8 doubles, compiled for that variant's instructions.
#include "matrix/kernels_blocked.h"
#include "matrix/kernels_variants.h"

namespace {
using Vec = double __attribute__((vector_size(8 * sizeof(double))));
constexpr KernelTable kTable = BlockedTable<Vec>();
}  // namespace

const KernelTable& Avx512KernelTable() {
  return kTable;
}
