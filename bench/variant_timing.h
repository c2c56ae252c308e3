// Times one computation with the reference kernels and with a fast variant in the same
// benchmark, alternating the two in every iteration so that both meet the same machine load.
// The benchmark's own time is the fast one; the counters give both and their ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "matrix/kernels.h"

// The widest variant the processor has.
inline KernelVariant WidestKernels() {
  KernelVariant best = KernelVariant::Sse2;
  for (KernelVariant v : {KernelVariant::Avx2, KernelVariant::Avx512}) {
    if (KernelSupported(v)) best = v;
  }
  return best;
}

template <class Work>
void TimeAgainstReference(benchmark::State& state, KernelVariant fast, Work&& work) {
  if (!KernelSupported(fast)) {
    state.SkipWithError("kernel variant not supported here");
    return;
  }
  using Clock = std::chrono::steady_clock;
  const KernelVariant before = ActiveKernels();
  // Short computations are repeated inside each timing, so that reading the clock does not
  // weigh in the figures.
  UseKernels(KernelVariant::Reference);
  const auto c0 = Clock::now();
  work();
  const double once = std::chrono::duration<double>(Clock::now() - c0).count();
  const int repeats = once >= 2e-6 ? 1 : static_cast<int>(2e-6 / (once > 1e-9 ? once : 1e-9)) + 1;
  auto timed = [&] {
    for (int r = 0; r < repeats; ++r) work();
  };
  double reference = 0.0, vector = 0.0;
  for (auto _ : state) {
    UseKernels(KernelVariant::Reference);
    const auto t0 = Clock::now();
    timed();
    const auto t1 = Clock::now();
    UseKernels(fast);
    timed();
    const auto t2 = Clock::now();
    const double fastSeconds = std::chrono::duration<double>(t2 - t1).count();
    reference += std::chrono::duration<double>(t1 - t0).count();
    vector += fastSeconds;
    state.SetIterationTime(fastSeconds / repeats);
  }
  UseKernels(before);
  const auto runs = static_cast<double>(state.iterations()) * repeats;
  state.counters["ref_us"] = 1e6 * reference / runs;
  state.counters["fast_us"] = 1e6 * vector / runs;
  state.counters["ratio"] = vector > 0.0 ? reference / vector : 0.0;
  state.SetLabel(std::string(KernelName(fast)));
}
