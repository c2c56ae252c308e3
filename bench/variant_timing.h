// Times one computation with the reference kernels and with a fast variant in the same
// benchmark, alternating the two in every iteration so that both meet the same machine load.
// The times are the thread's processor time, so that being descheduled on a shared machine does
// not count. Short computations run several times per timing (the counter "repeats"); the
// benchmark's own time is that of the fast batch, and the counters give the time of one
// computation with each kernel set and their ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <time.h>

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

// Seconds of processor time this thread has used.
inline double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

template <class Work>
void TimeAgainstReference(benchmark::State& state, KernelVariant fast, Work&& work) {
  if (!KernelSupported(fast)) {
    state.SkipWithError("kernel variant not supported here");
    return;
  }
  const KernelVariant before = ActiveKernels();
  // Short computations are repeated inside each timing, so that reading the clock does not
  // weigh in the figures.
  UseKernels(KernelVariant::Reference);
  const double c0 = ThreadSeconds();
  work();
  const double once = ThreadSeconds() - c0;
  const int repeats = once >= 5e-5 ? 1 : static_cast<int>(5e-5 / (once > 1e-9 ? once : 1e-9)) + 1;
  auto timed = [&] {
    for (int r = 0; r < repeats; ++r) work();
  };
  double reference = 0.0, vector = 0.0;
  for (auto _ : state) {
    UseKernels(KernelVariant::Reference);
    const double t0 = ThreadSeconds();
    timed();
    const double t1 = ThreadSeconds();
    UseKernels(fast);
    timed();
    const double t2 = ThreadSeconds();
    const double fastSeconds = t2 - t1;
    reference += t1 - t0;
    vector += fastSeconds;
    state.SetIterationTime(fastSeconds);
  }
  UseKernels(before);
  const auto runs = static_cast<double>(state.iterations()) * repeats;
  state.counters["ref_us"] = 1e6 * reference / runs;
  state.counters["fast_us"] = 1e6 * vector / runs;
  state.counters["ratio"] = vector > 0.0 ? reference / vector : 0.0;
  state.counters["repeats"] = repeats;
  state.SetLabel(std::string(KernelName(fast)));
}
