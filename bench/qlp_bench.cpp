// The QLP solve on models of growing size: n states, m = max(1, n/2) controls, T periods.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "matrix/arrays.h"
#include "solvers/qlp.h"
#include "solvers/qlp_work.h"
#include "solvers/solver_results.h"

namespace {

struct BenchModel {
  BenchModel(int n, int m, int T)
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
        us(mat2(1, m, 0, T - 1)) {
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
  }
  DoubleMatrix A, B, cs, F, lamlin, lams, utws, wlin, ws, x0, xtws, xs, us;
};

// One solve as Solve: QLP runs it: the working matrices are made and released by the call.
void BM_Qlp(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int T = static_cast<int>(state.range(1));
  const int m = std::max(1, n / 2);
  BenchModel b(n, m, T);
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
  BenchModel b(n, m, T);
  QlpWork work(n, m, T);
  for (auto _ : state) {
    qlp(n, m, T, 1, b.A, b.B, b.cs, b.F, b.lamlin, b.lams, b.utws, b.wlin, b.ws, b.x0, b.xtws, b.xs,
        b.us, work);
    benchmark::DoNotOptimize(solverResults.dCriterionQlp);
  }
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
