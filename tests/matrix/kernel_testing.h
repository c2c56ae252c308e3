// The kernel variants a test can put in force on this machine, one scope at a time.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "matrix/kernels.h"

namespace kerneltest {

// The variants besides the reference that this machine can run.
inline std::vector<KernelVariant> FastVariants() {
  std::vector<KernelVariant> variants;
  for (KernelVariant v : {KernelVariant::Sse2, KernelVariant::Avx2, KernelVariant::Avx512}) {
    if (KernelSupported(v)) variants.push_back(v);
  }
  return variants;
}

// Puts the variant in force for one scope.
class ScopedKernels {
 public:
  explicit ScopedKernels(KernelVariant v) : before_(ActiveKernels()) { EXPECT_TRUE(UseKernels(v)); }
  ~ScopedKernels() { UseKernels(before_); }
  ScopedKernels(const ScopedKernels&) = delete;
  ScopedKernels& operator=(const ScopedKernels&) = delete;

 private:
  KernelVariant before_;
};

}  // namespace kerneltest
