// The QLP solve on models of growing size: n states, m = max(1, n/2) controls, T periods.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/bench_system.h"
#include "bench/variant_timing.h"
#include "matrix/arrays.h"
#include "solvers/deterministic/qlp.h"
#include "solvers/deterministic/qlp_work.h"
#include "solvers/solver_results.h"

namespace {

// One solve as Solve: QLP runs it: the working matrices are made and released by the call.
void BM_Qlp(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int T = static_cast<int>(state.range(1));
  const int m = std::max(1, n / 2);
  BenchSystem b(n, m, T);
  for (auto _ : state) {
    qlp(n, m, T, 1, b.A, b.B, b.cs, b.F, b.lamlin, b.lams, b.utws, b.wlin, b.ws, b.x0, b.xtws, b.xs,
        b.us);
    benchmark::DoNotOptimize(solverResults.dCriterionQlp);
  }
  state.counters["m"] = m;
}

// Repeated solves in one workspace, as the forward-variable iteration runs them.
void BM_QlpReusedWork(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int T = static_cast<int>(state.range(1));
  const int m = std::max(1, n / 2);
  BenchSystem b(n, m, T);
  QlpWork work(n, m, T);
  for (auto _ : state) {
    qlp(n, m, T, 1, b.A, b.B, b.cs, b.F, b.lamlin, b.lams, b.utws, b.wlin, b.ws, b.x0, b.xtws, b.xs,
        b.us, work);
    benchmark::DoNotOptimize(solverResults.dCriterionQlp);
  }
  state.counters["m"] = m;
}

// The solve in a reused workspace with the reference kernels and the widest variant.
void BM_QlpAgainstReference(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int T = static_cast<int>(state.range(1));
  const int m = std::max(1, n / 2);
  BenchSystem b(n, m, T);
  QlpWork work(n, m, T);
  TimeAgainstReference(state, WidestKernels(), [&] {
    qlp(n, m, T, 1, b.A, b.B, b.cs, b.F, b.lamlin, b.lams, b.utws, b.wlin, b.ws, b.x0, b.xtws, b.xs,
        b.us, work);
    benchmark::DoNotOptimize(solverResults.dCriterionQlp);
  });
  state.counters["m"] = m;
}

void QlpSizes(benchmark::internal::Benchmark* b) {
  for (int n : {2, 5, 10, 20, 40}) {
    for (int T : {10, 40, 100}) b->Args({n, T});
  }
  b->ArgNames({"n", "T"})->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_Qlp)->Apply(QlpSizes);
BENCHMARK(BM_QlpReusedWork)->Apply(QlpSizes);
BENCHMARK(BM_QlpAgainstReference)->Apply(QlpSizes)->UseManualTime();
