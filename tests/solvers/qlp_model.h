// A small deterministic model in the working matrices of a QLP solve, with helpers to solve
// it, to simulate it under a given control path and to price a path with the criterion.
#pragma once

#include <random>

#include "matrix/arrays.h"
#include "solvers/deterministic/qlp_work.h"
#include "solvers/deterministic/solve_arrays.h"

struct QlpModel : SystemArrays {
  QlpModel(int n, int m, int T);

  // Sets every W(k) and Lambda(k) to the same diagonal value.
  void SetWeights(double w, double lambda);
  // Tracking form from the desired paths: wlin = -W xdes, lamlin = -Lambda udes, F = 0.
  void TrackDesiredPaths();

  struct Solution {
    DoubleMatrix xs, us;
    double J = 0.0;
  };
  Solution Solve() const;
  Solution Solve(QlpWork& work) const;
  // The state path of the open-loop control path us, and its criterion.
  Solution Simulate(const DoubleMatrix& us) const;
  double Criterion(const DoubleMatrix& xs, const DoubleMatrix& us) const;

  int n, m, T, tracking = 0;
};

// A random model with W(k) >= 0 and Lambda(k) > 0, so that its optimum is unique.
QlpModel RandomModel(std::mt19937& rng, int n, int m, int T, int tracking);
