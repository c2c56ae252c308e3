// OLF without update (its Riccati recursion with expectations, the simulation and the
// criterion) on models of growing size: n states, m = max(1, n/2) controls, T = 20 periods and
// np uncertain parameters, each one element of A or B. The cost should grow like n^3 at fixed np.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "matrix/arrays.h"
#include "matrix/expectation.h"
#include "solvers/expectation.h"
#include "solvers/olf.h"

namespace {

struct OlfBenchModel {
  OlfBenchModel(int n, int m, int T, int np)
      : A(mat2(1, n, 1, n)),
        B(mat2(1, n, 1, m)),
        cs(mat2(1, n, 0, T - 1)),
        F(mat2(1, n, 1, m)),
        lamlin(mat2(1, m, 0, T - 1)),
        lams(mat2(1, m, 0, T - 1)),
        utws(mat2(1, m, 0, T - 1)),
        wlin(mat2(1, n, 0, T)),
        ws(mat2(1, n, 0, T)),
        x0(mat2(1, n, 1, 1)),
        xtws(mat2(1, n, 0, T)),
        xs(mat2(1, n, 0, T)),
        us(mat2(1, m, 0, T - 1)),
        napar(imat2(1, n, 1, n)),
        nbpar(imat2(1, n, 1, m)),
        ncpar(imat2(1, n, 1, 1)),
        sitt0(mat2(1, np, 1, np)) {
    std::mt19937 rng(1);
    // Entries scaled by 1/n keep A stable, so the paths stay finite for every size.
    std::uniform_real_distribution<double> value(-1.0 / n, 1.0 / n), unit(-1.0, 1.0);
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) A[i][j] = value(rng);
      for (int j = 1; j <= m; ++j) B[i][j] = unit(rng);
      x0[i][1] = unit(rng);
    }
    for (int k = 0; k <= T; ++k) {
      for (int i = 1; i <= n; ++i) {
        ws[i][k] = 1.0;
        xtws[i][k] = unit(rng);
        wlin[i][k] = -xtws[i][k];
        if (k < T) cs[i][k] = unit(rng);
      }
      for (int j = 1; j <= m && k < T; ++j) {
        lams[j][k] = 1.0;
        utws[j][k] = unit(rng);
        lamlin[j][k] = -utws[j][k];
      }
    }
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

  DoubleMatrix A, B, cs, F, lamlin, lams, utws, wlin, ws, x0, xtws, xs, us;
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

BENCHMARK(BM_Olf)->ArgsProduct({{2, 10, 30}, {2, 10, 30}})->Unit(benchmark::kMicrosecond);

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
