/*
 * Checks the QLP solve as a whole and through its single steps, against numbers worked by hand,
 * closed forms and properties of an optimum. A QlpModel holds the problem, its Solve returns the
 * paths xs and us with the criterion J, and a QlpWork passed in keeps the gains gs, the constants
 * glcs and the matrix K for inspection. The step tests call the backward routines in the order of
 * their data: comphi and comphilc form the terms, compkp and compg turn them into K, p and the
 * control rule. Indices of states and controls start at 1, those of periods at 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "qlp_model.h"
#include "solvers/deterministic/criterion_sum.h"
#include "solvers/deterministic/riccati_steps.h"
#include "solvers/deterministic/simulation_steps.h"
#include "solvers/solver_results.h"

namespace {

// One state, one control: x(1) = x(0) + u(0), x(0) = 1, J = 1/2 x(1)^2 + 1/2 u(0)^2.
QlpModel ScalarModel() {
  QlpModel model(1, 1, 1);
  model.A[1][1] = 1.0;
  model.B[1][1] = 1.0;
  // A weight here would price the given x(0) as well: with 1.0, J would rise by 1/2 and the
  // expected 0.25 would no longer hold.
  model.ws[1][0] = 0.0;
  model.ws[1][1] = 1.0;
  model.lams[1][0] = 1.0;
  model.x0[1][1] = 1.0;
  return model;
}

// With x(1) = 1 + u, the derivative of J is (1 + u) + u, so u = -0.5, x(1) = 0.5 and J = 0.125 +
// 0.125 = 0.25. Since x(0) is 1 and the constant is 0, the gain and the control have the same
// value.
TEST(Qlp, ScalarModelByHand) {
  const QlpModel model = ScalarModel();
  QlpWork work;
  const auto s = model.Solve(work);
  EXPECT_DOUBLE_EQ(work.gs[1][1][0], -0.5);
  EXPECT_DOUBLE_EQ(work.glcs[1][0], 0.0);
  EXPECT_DOUBLE_EQ(s.us[1][0], -0.5);
  EXPECT_DOUBLE_EQ(s.xs[1][0], 1.0);
  EXPECT_DOUBLE_EQ(s.xs[1][1], 0.5);
  EXPECT_DOUBLE_EQ(s.J, 0.25);
  // The solve also leaves its criterion in the shared solverResults, so this value belongs to the
  // latest solve.
  EXPECT_DOUBLE_EQ(solverResults.dCriterionQlp, 0.25);
  EXPECT_DOUBLE_EQ(work.K[1][1], 0.5);  // K(0) = phi - psi^2 / theta = 1 - 1/2
}

TEST(Qlp, ScalarBackwardStepByHand) {
  const QlpModel model = ScalarModel();
  // p is not set here; the zeros expected for philc, thetalc and pnew rely on mat2 giving zeroed
  // storage.
  DoubleMatrix K = mat2(1, 1, 1, 1), p = mat2(1, 1, 1, 1);
  K[1][1] = 1.0;  // diag(W(T))
  DoubleMatrix phi = mat2(1, 1, 1, 1), psi = mat2(1, 1, 1, 1), theta = mat2(1, 1, 1, 1);
  // theta = B'KB + Lambda = 1 + 1 = 2. phi adds the weight of period 0, which is 0, to A'KA = 1.
  comphi(1, 1, 1, 0, model.A, model.B, model.F, K, model.lams, phi, psi, theta, model.ws);
  EXPECT_DOUBLE_EQ(phi[1][1], 1.0);
  EXPECT_DOUBLE_EQ(theta[1][1], 2.0);
  EXPECT_DOUBLE_EQ(psi[1][1], 1.0);

  DoubleMatrix philc = mat2(1, 1, 1, 1), thetalc = mat2(1, 1, 1, 1);
  comphilc(1, 1, 1, 0, model.A, model.B, model.cs, K, model.lamlin, philc, p, thetalc, model.wlin);
  EXPECT_DOUBLE_EQ(philc[1][1], 0.0);
  EXPECT_DOUBLE_EQ(thetalc[1][1], 0.0);

  DoubleMatrix thetainv = mat2(1, 1, 1, 1);
  // The step routines take the inverse of theta as input and do not form it; this is 1/2 for the
  // theta of 2 above.
  thetainv[1][1] = 0.5;
  DoubleMatrix Knew = mat2(1, 1, 1, 1), pnew = mat2(1, 1, 1, 1);
  compkp(1, 1, Knew, pnew, phi, philc, psi, thetainv, thetalc);
  EXPECT_DOUBLE_EQ(Knew[1][1], 0.5);
  EXPECT_DOUBLE_EQ(pnew[1][1], 0.0);

  DoubleMatrix G = mat2(1, 1, 1, 1), g = mat2(1, 1, 1, 1);
  compg(1, 1, thetainv, psi, thetalc, G, g);
  EXPECT_DOUBLE_EQ(G[1][1], -0.5);
  EXPECT_DOUBLE_EQ(g[1][1], 0.0);
}

// The linear terms of one backward step against their definitions, on a model where every
// factor differs so that a transposed or swapped factor shows.
TEST(Qlp, StepTermsOfTwoStateModel) {
  // The step is taken at k = 1 of a model with two periods, and the period terms are set in column
  // 1, so a routine that reads column 0 gives other numbers.
  QlpModel model(2, 1, 2);
  model.A[1][1] = 1.0, model.A[1][2] = 2.0, model.A[2][1] = 3.0, model.A[2][2] = 4.0;
  model.B[1][1] = 1.0, model.B[2][1] = -1.0;
  model.F[1][1] = 0.5, model.F[2][1] = 0.25;
  model.cs[1][1] = 1.0, model.cs[2][1] = 2.0;
  model.ws[1][1] = 1.0, model.ws[2][1] = 2.0;
  model.lams[1][1] = 3.0;
  model.wlin[1][1] = 0.1, model.wlin[2][1] = 0.2;
  model.lamlin[1][1] = 0.3;
  DoubleMatrix K = mat2(1, 2, 1, 2), p = mat2(1, 2, 1, 1);
  // K is symmetric, as a Riccati matrix must be, but has off-diagonal entries, so the state terms
  // mix and cannot pass by being computed one by one.
  K[1][1] = 2.0, K[1][2] = 1.0, K[2][1] = 1.0, K[2][2] = 3.0;
  p[1][1] = 1.0, p[2][1] = -1.0;

  DoubleMatrix phi = mat2(1, 2, 1, 2), psi = mat2(1, 2, 1, 1), theta = mat2(1, 1, 1, 1);
  comphi(2, 1, 2, 1, model.A, model.B, model.F, K, model.lams, phi, psi, theta, model.ws);
  // K A = (5 8; 10 14); A' K A = (35 50; 50 72); plus diag(1, 2).
  EXPECT_DOUBLE_EQ(phi[1][1], 36.0);
  EXPECT_DOUBLE_EQ(phi[1][2], 50.0);
  EXPECT_DOUBLE_EQ(phi[2][1], 50.0);
  EXPECT_DOUBLE_EQ(phi[2][2], 74.0);
  EXPECT_DOUBLE_EQ(theta[1][1], 3.0 + 3.0);  // B' K B = 2 - 1 - 1 + 3
  // K B = (1; -2); A' K B = (1 - 6; 2 - 8); plus F.
  EXPECT_DOUBLE_EQ(psi[1][1], -4.5);
  EXPECT_DOUBLE_EQ(psi[2][1], -5.75);

  DoubleMatrix philc = mat2(1, 2, 1, 1), thetalc = mat2(1, 1, 1, 1);
  comphilc(2, 1, 2, 1, model.A, model.B, model.cs, K, model.lamlin, philc, p, thetalc, model.wlin);
  // v = K c(1) + p = (4 + 1; 7 - 1) = (5; 6); A' v = (23; 34); B' v = -1.
  EXPECT_DOUBLE_EQ(philc[1][1], 23.1);
  EXPECT_DOUBLE_EQ(philc[2][1], 34.2);
  // B'v = 5 - 6 = -1, and the linear control weight 0.3 brings it to -0.7.
  EXPECT_DOUBLE_EQ(thetalc[1][1], -0.7);

  DoubleMatrix thetainv = mat2(1, 1, 1, 1);
  // This is not the inverse of theta, which is 6 here. compkp and compg must use the matrix they
  // are given, and the factor 0.25 is exact in binary.
  thetainv[1][1] = 0.25;
  DoubleMatrix Knew = mat2(1, 2, 1, 2), pnew = mat2(1, 2, 1, 1);
  compkp(2, 1, Knew, pnew, phi, philc, psi, thetainv, thetalc);
  EXPECT_DOUBLE_EQ(Knew[1][1], 36.0 - 4.5 * 4.5 * 0.25);
  EXPECT_DOUBLE_EQ(Knew[1][2], 50.0 - 4.5 * 5.75 * 0.25);
  EXPECT_DOUBLE_EQ(Knew[2][2], 74.0 - 5.75 * 5.75 * 0.25);
  // psi and thetalc are both negative, so their product is positive and is subtracted: 23.1 -
  // (-4.5)(0.25)(-0.7) = 23.1 - 0.7875.
  EXPECT_DOUBLE_EQ(pnew[1][1], 23.1 - 4.5 * 0.25 * 0.7);
  EXPECT_DOUBLE_EQ(pnew[2][1], 34.2 - 5.75 * 0.25 * 0.7);
  DoubleMatrix G = mat2(1, 1, 1, 2), g = mat2(1, 1, 1, 1);
  compg(2, 1, thetainv, psi, thetalc, G, g);
  // compg negates the product, G = -thetainv psi', so the negative psi gives a positive gain of
  // 1.125.
  EXPECT_DOUBLE_EQ(G[1][1], 4.5 * 0.25);
  EXPECT_DOUBLE_EQ(G[1][2], 5.75 * 0.25);
  EXPECT_DOUBLE_EQ(g[1][1], 0.7 * 0.25);
}

// With one period the optimum is the minimum of a quadratic in u(0): for one control,
// u = -(F' x0 + lambda(0) + b' W(1) (A x0 + c(0)) + b' w(1)) / (b' W(1) b + Lambda(0)).
TEST(Qlp, OnePeriodMatchesClosedForm) {
  struct Case {
    const char* name;
    int tracking;
    double f1, f2;
  } cases[] = {
      {"quadratic", 0, 0.0, 0.0}, {"tracking", 1, 0.0, 0.0}, {"cross weights", 0, 0.3, -0.2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Seeding anew in each case gives the first and the third the same random model, which then
    // differ in F alone.
    std::mt19937 rng(7);
    QlpModel model = RandomModel(rng, 2, 1, 1, c.tracking);
    model.F[1][1] = c.f1;
    model.F[2][1] = c.f2;
    const auto s = model.Solve();
    ASSERT_EQ(s.xs.nch(), 1);

    // Element 0 is unused so that the indices match the model's. ax is A x0 + c(0), the next state
    // before the control acts.
    double ax[3] = {0.0, 0.0, 0.0};
    for (int i = 1; i <= 2; ++i) {
      ax[i] = model.A[i][1] * model.x0[1][1] + model.A[i][2] * model.x0[2][1] + model.cs[i][0];
    }
    // W and Lambda are stored as diagonals, one column per period, so the products reduce to sums
    // over i. Desired paths act here through wlin and lamlin; their constant terms shift J but not
    // the minimum.
    double num = model.lamlin[1][0], den = model.lams[1][0];
    for (int i = 1; i <= 2; ++i) {
      const double b = model.B[i][1];
      num += model.F[i][1] * model.x0[i][1] + b * model.ws[i][1] * ax[i] + b * model.wlin[i][1];
      den += b * model.ws[i][1] * b;
    }
    const double u = -num / den;
    EXPECT_NEAR(s.us[1][0], u, 1e-12);
    for (int i = 1; i <= 2; ++i) {
      EXPECT_DOUBLE_EQ(s.xs[i][0], model.x0[i][1]);
      EXPECT_NEAR(s.xs[i][1], ax[i] + model.B[i][1] * u, 1e-12);
    }
    EXPECT_NEAR(s.J, model.Criterion(s.xs, s.us), 1e-12);
  }
}

// No state weight and no constant terms: K stays 0, every gain and control is 0, the states
// follow x(k+1) = A x(k) and J = 0.
TEST(Qlp, ZeroStateWeightGivesZeroControls) {
  std::mt19937 rng(3);
  QlpModel model = RandomModel(rng, 2, 2, 4, 0);
  // The control weight of 1 keeps theta = B'KB + Lambda invertible while K is 0.
  model.SetWeights(0.0, 1.0);
  // A constant term would move the states away from A x(k), though with K and p at 0 the controls
  // would still be 0.
  for (int k = 0; k < model.T; ++k) model.cs[1][k] = model.cs[2][k] = 0.0;
  QlpWork work;
  const auto s = model.Solve(work);
  DoubleMatrix x = model.x0;
  for (int k = 0; k <= model.T; ++k) {
    for (int i = 1; i <= 2; ++i) EXPECT_DOUBLE_EQ(s.xs[i][k], x[i][1]) << i << " " << k;
    DoubleMatrix next = mat2(1, 2, 1, 1);
    for (int i = 1; i <= 2; ++i) next[i][1] = model.A[i][1] * x[1][1] + model.A[i][2] * x[2][1];
    x = next;
    // States have T + 1 columns but controls and rules have T, so the last pass must stop after
    // the state check.
    if (k == model.T) break;
    for (int j = 1; j <= 2; ++j) {
      // Exact comparison is possible because the products have a zero factor; a negative zero also
      // compares equal to 0.0.
      EXPECT_EQ(s.us[j][k], 0.0);
      EXPECT_EQ(work.glcs[j][k], 0.0);
      for (int i = 1; i <= 2; ++i) EXPECT_EQ(work.gs[j][i][k], 0.0);
    }
  }
  for (int i = 1; i <= 2; ++i) {
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(work.K[i][j], 0.0);
  }
  EXPECT_EQ(s.J, 0.0);
}

// Desired paths that the system can follow exactly are followed: u = udes, x = xdes, J = 0.
TEST(Qlp, ExactTrackingOfFeasiblePaths) {
  std::mt19937 rng(11);
  const int n = 3, m = 2, T = 6;
  QlpModel model = RandomModel(rng, n, m, T, 0);
  // The desired path has to start at x0. No control can change x(0), so any gap there would stay
  // in J.
  for (int i = 1; i <= n; ++i) model.xtws[i][0] = model.x0[i][1];
  for (int k = 0; k < T; ++k) {
    for (int i = 1; i <= n; ++i) {
      double next = model.cs[i][k];
      for (int j = 1; j <= n; ++j) next += model.A[i][j] * model.xtws[j][k];
      for (int j = 1; j <= m; ++j) next += model.B[i][j] * model.utws[j][k];
      model.xtws[i][k + 1] = next;
    }
  }
  // Comes after the loop so that it works on the finished xtws and utws.
  model.TrackDesiredPaths();
  const auto s = model.Solve();
  for (int k = 0; k <= T; ++k) {
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(s.xs[i][k], model.xtws[i][k], 1e-10);
    for (int j = 1; j <= m && k < T; ++j) EXPECT_NEAR(s.us[j][k], model.utws[j][k], 1e-10);
  }
  // The tolerance is wider than the rounding of a single term: in the tracking form J is a sum of
  // quadratic, linear and constant parts that cancel to 0.
  EXPECT_NEAR(s.J, 0.0, 1e-9);
}

// A reused workspace, also one made for other sizes, gives the same solution as a fresh one.
TEST(Qlp, ReusedWorkspaceGivesSameSolution) {
  std::mt19937 rng(5);
  const QlpModel small = RandomModel(rng, 2, 1, 3, 1);
  const QlpModel large = RandomModel(rng, 4, 2, 5, 1);
  QlpWork work;
  // The sequence takes the workspace through first use, growth, the same size again and shrinking,
  // so leftovers of a larger model would show in the last solve.
  for (const QlpModel* model : {&small, &large, &large, &small}) {
    const auto fresh = model->Solve();
    const auto reused = model->Solve(work);
    // Both solves do the same arithmetic on the same input, so the results must agree to the last
    // bit.
    EXPECT_EQ(reused.J, fresh.J);
    for (int k = 0; k <= model->T; ++k) {
      for (int i = 1; i <= model->n; ++i) EXPECT_EQ(reused.xs[i][k], fresh.xs[i][k]);
    }
  }
}

// The criterion sum term by term: n = m = 1, T = 1, x = (2, 3), u = 4, W = (1, 2),
// Lambda = 3, w = (0.5, 1), lambda = 0.25, F = 0.5, xdes = (1, 1), udes = 2.
TEST(Sumc, TermsByHand) {
  DoubleMatrix ws = mat2(1, 1, 0, 1), wlin = mat2(1, 1, 0, 1), xtws = mat2(1, 1, 0, 1);
  DoubleMatrix xs = mat2(1, 1, 0, 1), lams = mat2(1, 1, 0, 0), lamlin = mat2(1, 1, 0, 0);
  DoubleMatrix utws = mat2(1, 1, 0, 0), us = mat2(1, 1, 0, 0), F = mat2(1, 1, 1, 1);
  ws[1][0] = 1.0, ws[1][1] = 2.0, wlin[1][0] = 0.5, wlin[1][1] = 1.0;
  xs[1][0] = 2.0, xs[1][1] = 3.0, us[1][0] = 4.0;
  lams[1][0] = 3.0, lamlin[1][0] = 0.25, F[1][1] = 0.5;
  xtws[1][0] = xtws[1][1] = 1.0, utws[1][0] = 2.0;
  // k = 0: 2 + 1 + 2*2 + 24 + 1 = 32; k = 1: 9 + 3 = 12.
  const double quadratic = 44.0;
  // Desired-path constants: 0.5 + 1 + 6.
  const double trackingConstants = 7.5;
  struct Case {
    int tracking;
    double expected;
  } cases[] = {{0, quadratic}, {1, quadratic + trackingConstants}, {2, quadratic}};
  // A tracking value of 2 adds no desired-path constants, so sumc must test for 1 and not for
  // nonzero.
  for (const Case& c : cases) {
    // Starting from -1 shows that sumc sets J and does not add to what the caller left in it.
    double J = -1.0;
    sumc(c.tracking, 1, 1, 1, ws, wlin, F, lams, lamlin, xtws, utws, xs, us, J);
    EXPECT_DOUBLE_EQ(J, c.expected) << "tracking " << c.tracking;
  }
  // Without tracking the desired paths are not read at all.
  xtws[1][0] = xtws[1][1] = utws[1][0] = std::numeric_limits<double>::quiet_NaN();
  // NaN survives multiplication by 0 and addition, so a single read of a desired path in the sum
  // would make J NaN.
  double J = 0.0;
  sumc(0, 1, 1, 1, ws, wlin, F, lams, lamlin, xtws, utws, xs, us, J);
  EXPECT_DOUBLE_EQ(J, quadratic);
}

// In the tracking form the sum equals 1/2 (x - xdes)' W (x - xdes) + 1/2 (u - udes)' Lambda
// (u - udes) summed over the periods, for any paths.
TEST(Sumc, TrackingFormEqualsDeviationCriterion) {
  std::mt19937 rng(21);
  std::uniform_real_distribution<double> value(-2.0, 2.0);
  const QlpModel model = RandomModel(rng, 3, 2, 5, 1);
  DoubleMatrix xs = mat2(1, 3, 0, 5), us = mat2(1, 2, 0, 4);
  double expected = 0.0;
  for (int k = 0; k <= 5; ++k) {
    for (int i = 1; i <= 3; ++i) {
      // The paths are random and need not obey the system, since the criterion is a plain sum over
      // them. Expanding 1/2 W (x - xdes)^2 gives 1/2 W x^2, the linear term -W xdes x and the
      // constant 1/2 W xdes^2. The identity needs F = 0, as the deviation form has no cross term.
      xs[i][k] = value(rng);
      const double d = xs[i][k] - model.xtws[i][k];
      expected += 0.5 * model.ws[i][k] * d * d;
    }
    for (int j = 1; j <= 2 && k < 5; ++j) {
      us[j][k] = value(rng);
      const double d = us[j][k] - model.utws[j][k];
      expected += 0.5 * model.lams[j][k] * d * d;
    }
  }
  EXPECT_NEAR(model.Criterion(xs, us), expected, 1e-12);
}

TEST(SimulationSteps, ControlAndStateOfOnePeriod) {
  const int n = 2, m = 1, T = 2, k = 1;
  DoubleArray3 gs = mat3(1, m, 1, n, 0, T - 1);
  DoubleMatrix glcs = mat2(1, m, 0, T - 1), x = mat2(1, n, 1, 1), u = mat2(1, m, 1, 1);
  gs[1][1][0] = 9.0, gs[1][2][0] = 9.0, glcs[1][0] = 9.0;  // another period's rule
  gs[1][1][1] = 2.0, gs[1][2][1] = -1.0, glcs[1][1] = 0.5;
  x[1][1] = 3.0, x[2][1] = 4.0;
  // u = 2*3 - 1*4 + 0.5 = 2.5. The rule of period 0 would give 27 + 36 + 9 = 72. The return value
  // 1 means that the step completed without a failed debug write.
  EXPECT_EQ(compu(n, m, T, k, gs, glcs, x, u), 1);
  EXPECT_DOUBLE_EQ(u[1][1], 2.5);

  DoubleMatrix G = mat2(1, m, 1, n), g = mat2(1, m, 1, 1);
  G[1][1] = 1.0, G[1][2] = 1.0, g[1][1] = -1.0;
  // This rule has no period index: k does not select a column of G or g. It overwrites u with 3 +
  // 4 - 1 = 6, the control that compx uses below.
  EXPECT_EQ(compuhcfr(n, m, k, G, g, x, u), 1);
  EXPECT_DOUBLE_EQ(u[1][1], 6.0);

  DoubleMatrix A = mat2(1, n, 1, n), B = mat2(1, n, 1, m), cs = mat2(1, n, 0, T - 1);
  A[1][1] = 1.0, A[1][2] = 2.0, A[2][1] = 0.0, A[2][2] = -1.0;
  B[1][1] = 1.0, B[2][1] = 2.0;
  cs[1][0] = 100.0, cs[1][1] = 0.25, cs[2][1] = -0.5;
  DoubleMatrix xk1 = mat2(1, n, 1, 1);
  // A x = (3 + 8; -4) and B u = (6; 12). The constant comes from column k = 1; taking column 0
  // would add 100 to the first state.
  compx(n, m, T, k, A, B, cs, x, u, xk1);
  EXPECT_DOUBLE_EQ(xk1[1][1], 11.0 + 6.0 + 0.25);
  EXPECT_DOUBLE_EQ(xk1[2][1], -4.0 + 12.0 - 0.5);
}

}  // namespace
