// Inversion of well-conditioned random matrices of the sizes the solvers meet: a control block,
// a state block and an augmented filter covariance.
#include <benchmark/benchmark.h>

#include <random>

#include "matrix/inverse.h"

namespace {

DoubleMatrix RandomWellConditioned(int n) {
  std::mt19937 rng(static_cast<unsigned>(n));
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  DoubleMatrix a = mat2(1, n, 1, n);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) a[i][j] = uniform(rng);
    a[i][i] += n;
  }
  return a;
}

void BM_minv(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const DoubleMatrix original = RandomWellConditioned(n);
  DoubleMatrix a = mat2(1, n, 1, n);
  DoubleMatrix inv = mat2(1, n, 1, n);
  for (auto _ : state) {
    // minv permutes its input, so each round starts from the same matrix, as callers' copies do.
    a = original;
    minv(n, a, inv);
    benchmark::DoNotOptimize(inv.Data());
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(BM_minv)->Arg(2)->Arg(10)->Arg(40);
