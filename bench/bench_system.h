// The random system and tracking criterion the solver benchmarks solve: n states, m controls,
// T periods, drawn from a fixed seed so that every run times the same model.
#pragma once

#include <random>

#include "matrix/arrays.h"
#include "solvers/deterministic/solve_arrays.h"

struct BenchSystem : SystemArrays {
  BenchSystem(int n, int m, int T);

  DoubleMatrix xs, us;  // the solve's paths
  // The generator after the system was drawn; a benchmark that needs more of the model draws
  // it from here.
  std::mt19937 rng{1};
};
