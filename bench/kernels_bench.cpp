// Each fast product kernel beside the reference loop it replaces, for every variant the
// processor has, on square matrices of order n (the products of one Riccati step) and on the
// small-inverse path.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/variant_timing.h"
#include "matrix/arrays.h"
#include "matrix/inverse.h"
#include "matrix/products.h"
#include "solvers/olf/expectation.h"

namespace {

// The fixed seed gives the same matrix in every run, and callers pass different seeds so that the
// operands of one product differ. Indices start at 1, as mat2 is asked for.
DoubleMatrix RandomMatrix(int rows, int cols, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> value(-1.0, 1.0);
  DoubleMatrix a = mat2(1, rows, 1, cols);
  for (int i = 1; i <= rows; ++i) {
    for (int j = 1; j <= cols; ++j) a[i][j] = value(rng);
  }
  return a;
}

// Reads the benchmark's second argument, so every registration must pass the variant's number
// after n.
KernelVariant VariantOf(const benchmark::State& state) {
  return static_cast<KernelVariant>(state.range(1));
}

void BM_mmul(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const DoubleMatrix A = RandomMatrix(n, n, 1), B = RandomMatrix(n, n, 2);
  DoubleMatrix C = mat2(1, n, 1, n);
  TimeAgainstReference(state, VariantOf(state), [&] {
    mmul(n, n, n, A, B, C);
    // Handing over the result's address keeps the compiler from dropping a product that nothing
    // else reads.
    benchmark::DoNotOptimize(C.Data());
  });
}

void BM_mmul3(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const DoubleMatrix A = RandomMatrix(n, n, 1), B = RandomMatrix(n, n, 2),
                     C = RandomMatrix(n, n, 3);
  DoubleMatrix D = mat2(1, n, 1, n);
  TimeAgainstReference(state, VariantOf(state), [&] {
    mmul3(n, n, n, n, A, B, C, D);
    benchmark::DoNotOptimize(D.Data());
  });
}

void BM_mtmul3add(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const DoubleMatrix A = RandomMatrix(n, n, 1), B = RandomMatrix(n, n, 2),
                     C = RandomMatrix(n, n, 3), D = RandomMatrix(n, n, 4);
  DoubleMatrix E = mat2(1, n, 1, n);
  TimeAgainstReference(state, VariantOf(state), [&] {
    mtmul3add(n, n, A, B, C, D, E);
    benchmark::DoNotOptimize(E.Data());
  });
}

// The transposed product A' (K A) with the diagonal of a path added.
void BM_mmul31tvq(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const DoubleMatrix A = RandomMatrix(n, n, 1), K = RandomMatrix(n, n, 2),
                     W = RandomMatrix(n, 1, 3);
  DoubleMatrix R = mat2(1, n, 1, n);
  TimeAgainstReference(state, VariantOf(state), [&] {
    mmul31tvq(n, n, 1, A, K, W, R);
    benchmark::DoNotOptimize(R.Data());
  });
}

// E[A'KA] with ten parameters among the elements of A.
void BM_ExpectedProduct(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const DoubleMatrix A = RandomMatrix(n, n, 1), K = RandomMatrix(n, n, 2);
  DoubleMatrix S = mat2(1, 10, 1, 10), R = mat2(1, n, 1, n);
  IntMatrix map = imat2(1, n, 1, n);
  // Scatters the parameter numbers over the map. For n = 10, parameter 1 goes to row 4, column 8,
  // and the ten parameters fall in ten different rows and columns. S gets only a diagonal, so the
  // parameters are uncorrelated.
  for (int p = 1; p <= 10; ++p) {
    map[1 + (3 * p) % n][1 + (7 * p) % n] = p;
    S[p][p] = 0.01;
  }
  // Made once outside the timed work, so that every round with either kernel set uses the same
  // workspace.
  ExpectationWorkspace work;
  TimeAgainstReference(state, VariantOf(state), [&] {
    ExpectedProduct(n, n, n, n, map, map, A, K, A, S, R, work);
    benchmark::DoNotOptimize(R.Data());
  });
}

void BM_minv(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  DoubleMatrix original = RandomMatrix(n, n, 5);
  // Makes the matrix well suited to inversion: each diagonal entry is at least n - 1, while the
  // other n - 1 entries of its row add up to at most n - 1 in size.
  for (int i = 1; i <= n; ++i) original[i][i] += n;
  DoubleMatrix a = mat2(1, n, 1, n), inv = mat2(1, n, 1, n);
  TimeAgainstReference(state, VariantOf(state), [&] {
    // minv permutes its input, so each round starts from the same matrix, as callers' copies do.
    for (int i = 1; i <= n; ++i) {
      // The copy is timed too, but it costs both kernel sets the same and so pulls the ratio
      // slightly towards 1.
      for (int j = 1; j <= n; ++j) a[i][j] = original[i][j];
    }
    minv(n, a, inv);
    benchmark::DoNotOptimize(inv.Data());
  });
}

void KernelSizes(benchmark::internal::Benchmark* b) {
  for (int v : {1, 2, 3}) {
    // Variants this processor lacks are left out of the list at registration, so they do not show
    // up as skipped benchmarks.
    if (!KernelSupported(static_cast<KernelVariant>(v))) continue;
    for (int n : {4, 10, 20, 48}) b->Args({n, v});
  }
  // Manual time is required because TimeAgainstReference reports only the fast batch, through
  // SetIterationTime.
  b->ArgNames({"n", "variant"})->UseManualTime()->Unit(benchmark::kMicrosecond);
}

}  // namespace

// Registration happens during static initialisation, and Apply calls KernelSizes at once, so
// KernelSupported has to work before main starts.
BENCHMARK(BM_mmul)->Apply(KernelSizes);
BENCHMARK(BM_mmul3)->Apply(KernelSizes);
BENCHMARK(BM_mtmul3add)->Apply(KernelSizes);
BENCHMARK(BM_mmul31tvq)->Apply(KernelSizes);
BENCHMARK(BM_ExpectedProduct)->Apply(KernelSizes);
// Registered by hand with small orders and variant 1 alone. KernelSizes does not filter these
// cases, so on a processor without that variant TimeAgainstReference ends them with an error
// message.
BENCHMARK(BM_minv)
    ->Args({2, 1})
    ->Args({3, 1})
    ->Args({8, 1})
    ->ArgNames({"n", "variant"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
