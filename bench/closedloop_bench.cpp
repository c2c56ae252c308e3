// One closed-loop Monte Carlo run of each Compare method on models of growing size: n states,
// m controls, np uncertain parameters (half of them elements of A, half of B), T periods. The
// workspace is made once, as a Compare command makes it, and reused by every run.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/variant_timing.h"
#include "matrix/arrays.h"
#include "solvers/kalman/setup.h"
#include "solvers/montecarlo/closedloop.h"
#include "solvers/montecarlo/oneperiod.h"
#include "solvers/olf/without_update.h"
#include "solvers/solve_state.h"

namespace {

ClosedLoopArrays BenchArrays(int n, int m, int np, int T) {
  ClosedLoopArrays a(n, m, 1, T, np);
  std::mt19937 rng(7);
  // Entries scaled by 1/n keep A stable, so the paths stay finite for every size.
  std::uniform_real_distribution<double> value(-1.0 / n, 1.0 / n), unit(-1.0, 1.0);
  std::normal_distribution<double> noise(0.0, 0.05);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) a.A[i][j] = value(rng);
    a.A[i][i] += 0.5;
    for (int j = 1; j <= m; ++j) a.B[i][j] = unit(rng);
    a.x0[i][1] = a.x0random[i][1] = a.xs[i][0] = unit(rng);
    a.q[i][i] = 0.01;
    a.h[i][i] = 1.0;
    for (int t = 0; t <= T; ++t) {
      a.ws[i][t] = 1.0;
      a.xtws[i][t] = unit(rng);
      a.wlin[i][t] = -a.xtws[i][t];
      if (t < T) {
        a.cs[i][t] = 0.1 * unit(rng);
        a.xsis[i][t] = noise(rng);
      }
    }
  }
  for (int j = 1; j <= m; ++j) {
    for (int t = 0; t <= T - 1; ++t) a.lams[j][t] = 1.0;
    for (int i = 1; i <= n; ++i) a.G[j][i] = -0.1 * unit(rng);
  }
  for (int p = 1; p <= np; ++p) {
    const bool inA = p <= (np + 1) / 2;
    const int row = 1 + (p - 1) % n;
    const int col = inA ? row : 1 + (p - 1) % m;
    a.ithn[p][1] = inA ? 0 : 1, a.ithn[p][2] = row, a.ithn[p][3] = col;
    const double mean = inA ? a.A[row][col] : a.B[row][col];
    a.theta0[p][1] = a.thetarandom[p][1] = a.thetatrue[p][0] = mean;
    a.sitt0[p][p] = 0.01;
    a.d[p][p] = 1.0;
    a.nmap[p][1] = 1;
  }
  mapithn(n, m, 1, np, a.nmap, a.ithn, a.napar, a.nbpar, a.ncpar);
  ATheta(n, m, 1, np, a.ithn, a.ath, a.bth, a.cth);
  return a;
}

// One closed-loop run of the method with the benchmark's arrays.
void RunMethod(std::int16_t method, ClosedLoopArrays& a, ClosedLoopWork& work, double& J) {
  if (method == iMethodHcfr) {
    CompareHcfr(1, a, work, J);
  } else if (method == iMethodCe || method == iMethodCeWo) {
    CompareCe(1, a, work, J);
  } else {
    CompareOlf(1, a, work, J);
  }
}

void BM_ClosedLoopRun(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int m = static_cast<int>(state.range(1));
  const int np = static_cast<int>(state.range(2));
  const int T = static_cast<int>(state.range(3));
  const auto method = static_cast<std::int16_t>(state.range(4));
  ClosedLoopArrays a = BenchArrays(n, m, np, T);
  ClosedLoopWork work(a);
  solveState.iCurrentMethod = method;
  closedLoopState.bRunningHcfr = method == iMethodHcfr ? 1 : 0;
  double J = 0.0;
  for (auto _ : state) {
    RunMethod(method, a, work, J);
    benchmark::DoNotOptimize(J);
  }
  closedLoopState.bRunningHcfr = 0;
  solveState.iCurrentMethod = iMethodNone;
}

// One run of a method with the reference kernels and with the widest variant.
void BM_ClosedLoopRunAgainstReference(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int m = static_cast<int>(state.range(1));
  const int np = static_cast<int>(state.range(2));
  const int T = static_cast<int>(state.range(3));
  const auto method = static_cast<std::int16_t>(state.range(4));
  ClosedLoopArrays a = BenchArrays(n, m, np, T);
  ClosedLoopWork work(a);
  solveState.iCurrentMethod = method;
  closedLoopState.bRunningHcfr = method == iMethodHcfr ? 1 : 0;
  double J = 0.0;
  TimeAgainstReference(state, WidestKernels(), [&] {
    RunMethod(method, a, work, J);
    benchmark::DoNotOptimize(J);
  });
  closedLoopState.bRunningHcfr = 0;
  solveState.iCurrentMethod = iMethodNone;
}

void ClosedLoopSizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"n", "m", "np", "T", "method"});
  for (const auto& size :
       {std::vector<std::int64_t>{2, 2, 4, 7}, {10, 3, 10, 20}, {30, 5, 30, 40}}) {
    for (std::int64_t method = iMethodHcfr; method <= iMethodOlfIn; ++method) {
      b->Args({size[0], size[1], size[2], size[3], method});
    }
  }
}

BENCHMARK(BM_ClosedLoopRun)->Apply(ClosedLoopSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClosedLoopRunAgainstReference)
    ->Apply(ClosedLoopSizes)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
