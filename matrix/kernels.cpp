/*
 * Selects the kernel variant used by the whole process and maps a variant to its table of product
 * functions. The first query fixes the choice from the processor's features and the environment;
 * after that only UseKernels replaces it. Both routes ask ProcessorHas first, so a variant left
 * out of the build cannot become active.
 */
#include "matrix/kernels.h"

#include <atomic>
#include <cstdlib>

#include "matrix/kernels_variants.h"

namespace {

// The entries must follow the order of ProductFinish, whose value is the index: SubtractFromD is 2
// and takes the third.
constexpr KernelTable kReferenceTable{
    {&PlainProduct<ProductFinish::Store>, &PlainProduct<ProductFinish::AddD>,
     &PlainProduct<ProductFinish::SubtractFromD>, &PlainProduct<ProductFinish::Negate>}};

bool ProcessorHas(KernelVariant variant) {
#if defined(PELKI_X86_KERNELS)
  // The features may be asked for before the run-time library has read them.
  __builtin_cpu_init();
#endif
  switch (variant) {
    case KernelVariant::Reference:
    case KernelVariant::Sse2:
      return true;
#if defined(PELKI_X86_KERNELS)
    case KernelVariant::Avx2:
      return __builtin_cpu_supports("avx2") != 0;
    case KernelVariant::Avx512:
      return __builtin_cpu_supports("avx512f") != 0;
#else
    case KernelVariant::Avx2:
    case KernelVariant::Avx512:
      return false;
#endif
  }
  return false;
}

KernelVariant StartupVariant() {
  KernelVariant best = KernelVariant::Sse2;
  // Ordered from narrow to wide, so the last supported variant wins.
  for (KernelVariant v : {KernelVariant::Avx2, KernelVariant::Avx512}) {
    if (ProcessorHas(v)) best = v;
  }
  // A name that is unknown or not supported here leaves the widest variant.
  if (const char* forced = std::getenv("PELKI_KERNELS"); forced != nullptr) {
    const std::string_view name(forced);
    for (KernelVariant v : {KernelVariant::Reference, KernelVariant::Sse2, KernelVariant::Avx2,
                            KernelVariant::Avx512}) {
      if (name == KernelName(v) && ProcessorHas(v)) return v;
    }
  }
  return best;
}

// Read by every product, possibly from several threads at once; changed only by UseKernels.
std::atomic<KernelVariant>& Current() {
  // Initialised once, even if several threads arrive together; later changes to the environment
  // variable have no effect.
  static std::atomic<KernelVariant> current{StartupVariant()};
  return current;
}

}  // namespace

KernelVariant ActiveKernels() {
  return Current().load(std::memory_order_relaxed);
}

bool KernelSupported(KernelVariant variant) {
  return ProcessorHas(variant);
}

bool UseKernels(KernelVariant variant) {
  if (!ProcessorHas(variant)) return false;
  // Relaxed order is enough because no other data is published with the variant. A kernel call
  // that has already fetched its table finishes with it.
  Current().store(variant, std::memory_order_relaxed);
  return true;
}

std::string_view KernelName(KernelVariant variant) {
  switch (variant) {
    case KernelVariant::Reference:
      return "reference";
    case KernelVariant::Sse2:
      return "sse2";
    case KernelVariant::Avx2:
      return "avx2";
    case KernelVariant::Avx512:
      return "avx512";
  }
  return "";
}

const KernelTable& ReferenceKernelTable() {
  return kReferenceTable;
}

const KernelTable* KernelTableOf(KernelVariant variant) {
  switch (variant) {
    case KernelVariant::Reference:
      return &kReferenceTable;
    case KernelVariant::Sse2:
      return &Sse2KernelTable();
#if defined(PELKI_X86_KERNELS)
    case KernelVariant::Avx2:
      return &Avx2KernelTable();
    case KernelVariant::Avx512:
      return &Avx512KernelTable();
#else
    case KernelVariant::Avx2:
    case KernelVariant::Avx512:
      // kernel_detail::Run uses the table without a null test and relies on ProcessorHas refusing
      // these variants.
      return nullptr;
#endif
  }
  return nullptr;
}
