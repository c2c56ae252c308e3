// OLF without update (its Riccati recursion with expectations, the simulation and the
// criterion) on models of growing size: n states, m = max(1, n/2) controls, T = 20 periods and
// np uncertain parameters, each one element of A or B. The cost should grow like n^3 at fixed np.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "bench/bench_system.h"
#include "bench/variant_timing.h"
#include "matrix/arrays.h"
#include "matrix/expectation.h"
#include "solvers/olf/expectation.h"
#include "solvers/olf/without_update.h"

namespace {

// The benchmark system with np uncertain parameters drawn after it.
struct OlfBenchModel : BenchSystem {
  OlfBenchModel(int n, int m, int T, int np)
      : BenchSystem(n, m, T),
        napar(imat2(1, n, 1, n)),
        nbpar(imat2(1, n, 1, m)),
        ncpar(imat2(1, n, 1, 1)),
        sitt0(mat2(1, np, 1, np)) {
    // Parameters alternate between elements of A and B; a small positive definite covariance.
    std::uniform_int_distribution<int> row(1, n), colA(1, n), colB(1, m);
    for (int p = 1; p <= np; ++p) {
      if (p % 2 == 1) {
        napar[row(rng)][colA(rng)] = p;
      } else {
        nbpar[row(rng)][colB(rng)] = p;
      }
      sitt0[p][p] = 0.01;
      if (p > 1) sitt0[p][p - 1] = sitt0[p - 1][p] = 0.002;
    }
  }

  IntMatrix napar, nbpar, ncpar;
  DoubleMatrix sitt0;
};

void BM_Olf(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int np = static_cast<int>(state.range(1));
  const int m = std::max(1, n / 2);
  const int T = 20;
  OlfBenchModel b(n, m, T, np);
  OlfWork work(n, m, T);
  for (auto _ : state) {
    olf(n, m, T, np, 1, b.A, b.B, b.cs, b.F, b.lamlin, b.lams, b.utws, b.wlin, b.ws, b.x0, b.xtws,
        b.napar, b.nbpar, b.ncpar, b.sitt0, b.xs, b.us, work);
    benchmark::DoNotOptimize(b.us[1][0]);
  }
  state.counters["n3"] = static_cast<double>(n) * n * n;
}

BENCHMARK(BM_Olf)->ArgsProduct({{2, 10, 30, 48}, {2, 10, 30}})->Unit(benchmark::kMicrosecond);

// The solve with the reference kernels and the widest variant.
void BM_OlfAgainstReference(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int np = static_cast<int>(state.range(1));
  const int m = std::max(1, n / 2);
  const int T = 20;
  OlfBenchModel b(n, m, T, np);
  OlfWork work(n, m, T);
  TimeAgainstReference(state, WidestKernels(), [&] {
    olf(n, m, T, np, 1, b.A, b.B, b.cs, b.F, b.lamlin, b.lams, b.utws, b.wlin, b.ws, b.x0, b.xtws,
        b.napar, b.nbpar, b.ncpar, b.sitt0, b.xs, b.us, work);
    benchmark::DoNotOptimize(b.us[1][0]);
  });
}

BENCHMARK(BM_OlfAgainstReference)
    ->ArgsProduct({{2, 10, 30, 48}, {2, 10, 30}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// E[A'KA] of one backward step, element by element (order n^4) and in the solvers' form.
template <bool kReference>
void BM_ExpectationOfAKA(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int np = static_cast<int>(state.range(1));
  OlfBenchModel b(n, 1, 1, np);
  DoubleMatrix K = mat2(1, n, 1, n), R = mat2(1, n, 1, n);
  for (int i = 1; i <= n; ++i) K[i][i] = 1.0;
  ExpectationWorkspace work;
  for (auto _ : state) {
    if (kReference) {
      mexpxky(n, n, n, n, b.napar, b.napar, b.A, K, b.A, b.sitt0, R);
    } else {
      ExpectedProduct(n, n, n, n, b.napar, b.napar, b.A, K, b.A, b.sitt0, R, work);
    }
    benchmark::DoNotOptimize(R[1][1]);
  }
}

BENCHMARK(BM_ExpectationOfAKA<true>)->ArgsProduct({{10, 30}, {10}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpectationOfAKA<false>)->ArgsProduct({{10, 30}, {10}})->Unit(benchmark::kMicrosecond);

}  // namespace
