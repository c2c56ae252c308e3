/*
 * Fills the working matrices of a small linear-quadratic problem, then either hands them to qlp or
 * steps the state equation with compx under given controls and prices the path with sumc. Both
 * routes return a Solution, so a solved path and a simulated one can be compared. Weights and
 * desired paths must be in place before TrackDesiredPaths, which derives the linear terms from
 * them and has to run again if they change.
 */
#include "qlp_model.h"

#include "solvers/deterministic/criterion_sum.h"
#include "solvers/deterministic/qlp.h"
#include "solvers/deterministic/simulation_steps.h"
#include "solvers/solver_results.h"

QlpModel::QlpModel(int n_, int m_, int T_) : SystemArrays(n_, m_, T_), n(n_), m(m_), T(T_) {}

void QlpModel::SetWeights(double w, double lambda) {
  for (int k = 0; k <= T; ++k) {
    for (int i = 1; i <= n; ++i) ws[i][k] = w;
    if (k < T) {
      for (int j = 1; j <= m; ++j) lams[j][k] = lambda;
    }
  }
}

void QlpModel::TrackDesiredPaths() {
  tracking = 1;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= m; ++j) F[i][j] = 0.0;
  }
  for (int k = 0; k <= T; ++k) {
    for (int i = 1; i <= n; ++i) wlin[i][k] = -ws[i][k] * xtws[i][k];
    if (k < T) {
      for (int j = 1; j <= m; ++j) lamlin[j][k] = -lams[j][k] * utws[j][k];
    }
  }
}

QlpModel::Solution QlpModel::Solve() const {
  Solution s{mat2(1, n, 0, T), mat2(1, m, 0, T - 1)};
  qlp(n, m, T, tracking, A, B, cs, F, lamlin, lams, utws, wlin, ws, x0, xtws, s.xs, s.us);
  // The criterion is read from the shared solverResults, so it has to be taken straight after the
  // solve, before another one replaces it.
  s.J = solverResults.dCriterionQlp;
  return s;
}

QlpModel::Solution QlpModel::Solve(QlpWork& work) const {
  Solution s{mat2(1, n, 0, T), mat2(1, m, 0, T - 1)};
  qlp(n, m, T, tracking, A, B, cs, F, lamlin, lams, utws, wlin, ws, x0, xtws, s.xs, s.us, work);
  s.J = solverResults.dCriterionQlp;
  return s;
}

QlpModel::Solution QlpModel::Simulate(const DoubleMatrix& us) const {
  Solution s{mat2(1, n, 0, T), us};
  DoubleMatrix x = x0, u = mat2(1, m, 1, 1), xk1 = mat2(1, n, 1, 1);
  for (int i = 1; i <= n; ++i) s.xs[i][0] = x[i][1];
  // Column 0 holds x0 and step k fills column k + 1, so T controls give T + 1 states.
  for (int k = 0; k < T; ++k) {
    for (int j = 1; j <= m; ++j) u[j][1] = us[j][k];
    compx(n, m, T, k, A, B, cs, x, u, xk1);
    x = xk1;
    for (int i = 1; i <= n; ++i) s.xs[i][k + 1] = x[i][1];
  }
  s.J = Criterion(s.xs, us);
  return s;
}

double QlpModel::Criterion(const DoubleMatrix& xs, const DoubleMatrix& us) const {
  double J = 0.0;
  sumc(tracking, n, m, T, ws, wlin, F, lams, lamlin, xtws, utws, xs, us, J);
  return J;
}

QlpModel RandomModel(std::mt19937& rng, int n, int m, int T, int tracking) {
  std::uniform_real_distribution<double> value(-1.0, 1.0), weight(0.0, 2.0), lambda(0.1, 2.0);
  QlpModel model(n, m, T);
  // The order of the draws decides which model a given rng state produces; adding or moving one
  // changes the values drawn after it.
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) model.A[i][j] = value(rng);
    for (int j = 1; j <= m; ++j) model.B[i][j] = value(rng);
    model.x0[i][1] = value(rng);
  }
  for (int k = 0; k <= T; ++k) {
    for (int i = 1; i <= n; ++i) {
      model.ws[i][k] = weight(rng);
      model.xtws[i][k] = value(rng);
      if (k < T) model.cs[i][k] = value(rng);
    }
    for (int j = 1; j <= m && k < T; ++j) {
      model.lams[j][k] = lambda(rng);
      model.utws[j][k] = value(rng);
    }
  }
  if (tracking == 1) model.TrackDesiredPaths();
  return model;
}
