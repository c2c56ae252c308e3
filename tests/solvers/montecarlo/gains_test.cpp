// The Compare gains against the solvers they must agree with: the QLP rules for the CE pair,
// the OLF-without-update rules for the OLF pair, and each plain form against its Forw form.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "closedloop_fixture.h"
#include "matrix/matrix.h"
#include "qlp_model.h"
#include "solvers/deterministic/qlp.h"
#include "solvers/montecarlo/gains.h"
#include "solvers/olf/without_update.h"

namespace {

// A random model with two of A's and one of B's elements uncertain.
struct UncertainModel {
  // An element of napar, nbpar or ncpar holds the number of the parameter at that place, 0 for a
  // certain one, and stt is indexed by these numbers. It needs n of at least 2: with n = 1
  // parameter 2 would overwrite parameter 1 in napar[1][1].
  explicit UncertainModel(std::mt19937& rng, int n, int m, int T)
      : qm(RandomModel(rng, n, m, T, 0)),
        napar(imat2(1, n, 1, n)),
        nbpar(imat2(1, n, 1, m)),
        ncpar(imat2(1, n, 1, 1)),
        stt(mat2(1, 3, 1, 3)) {
    napar[1][1] = 1;
    napar[n][1] = 2;
    nbpar[1][m] = 3;
    ncpar[n][1] = 0;
    // Symmetric, with each diagonal element larger than the rest of its row together (0.03 against
    // 0.01 + 0.005), so it is a valid covariance matrix.
    const double s[3][3] = {{0.05, 0.01, 0.0}, {0.01, 0.03, 0.005}, {0.0, 0.005, 0.02}};
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) stt[i][j] = s[i - 1][j - 1];
    }
  }
  QlpModel qm;
  IntMatrix napar, nbpar, ncpar;
  DoubleMatrix stt;
};

// Compares one rule, G and g, with period k of the stored rules gs and glcs. A NaN on either side
// fails, since no difference with NaN is within a tolerance, and tol = 0 asks for equal values.
void ExpectRuleEq(int m, int n, const DoubleMatrix& G, const DoubleMatrix& g,
                  const DoubleArray3& gs, const DoubleMatrix& glcs, int k, double tol) {
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) EXPECT_NEAR(G[i][j], gs[i][j][k], tol) << "k " << k;
    EXPECT_NEAR(g[i][1], glcs[i][k], tol) << "k " << k;
  }
}

class Gains : public ::testing::Test {
 protected:
  // The solvers work with global state, so it is reset on both sides of each test.
  void SetUp() override { ResetClosedLoopGlobals(); }
  void TearDown() override { ResetClosedLoopGlobals(); }
};

TEST_F(Gains, CertaintyEquivalentRuleOfEveryPeriodIsTheQlpRule) {
  std::mt19937 rng(11);
  // The first size is the smallest possible, with a single period, so the rule comes from the
  // terminal terms at once.
  for (const auto& [n, m, T] : {std::tuple{1, 1, 1}, std::tuple{3, 2, 5}, std::tuple{4, 1, 6}}) {
    const QlpModel qm = RandomModel(rng, n, m, T, 0);
    QlpWork qw(n, m, T);
    // One solve gives the rules of all periods, while CompKpgCe below is called afresh for each k
    // and must arrive at the same rule. Its work object is reused, so nothing left from an earlier
    // k may influence the result.
    qm.Solve(qw);
    OlfWork work(n, m, T);
    DoubleMatrix G = mat2(1, m, 1, n), g = mat2(1, m, 1, 1);
    for (int k = 0; k <= T - 1; ++k) {
      CompKpgCe(k, n, m, T, qm.A, qm.B, qm.cs, qm.ws, qm.F, qm.lams, qm.wlin, qm.lamlin, G, g,
                work);
      ExpectRuleEq(m, n, G, g, qw.gs, qw.glcs, k, 1e-10);
    }
  }
}

TEST_F(Gains, OpenLoopFeedbackRuleOfEveryPeriodIsTheOlfRule) {
  std::mt19937 rng(12);
  const int n = 3, m = 2, T = 5;
  UncertainModel um(rng, n, m, T);
  const QlpModel& qm = um.qm;
  DoubleMatrix xs = mat2(1, n, 0, T), us = mat2(1, m, 0, T - 1);
  OlfWork olfWork(n, m, T);
  // The 3 is the number of uncertain parameters and has to match the numbering in um and the size
  // of stt.
  olf(n, m, T, 3, 0, qm.A, qm.B, qm.cs, qm.F, qm.lamlin, qm.lams, qm.utws, qm.wlin, qm.ws, qm.x0,
      qm.xtws, um.napar, um.nbpar, um.ncpar, um.stt, xs, us, olfWork);
  OlfWork work(n, m, T);
  DoubleMatrix G = mat2(1, m, 1, n), g = mat2(1, m, 1, 1);
  for (int k = 0; k <= T - 1; ++k) {
    CompKpg(k, n, m, T, qm.A, qm.B, qm.cs, qm.ws, qm.F, qm.lams, qm.wlin, qm.lamlin, 3, um.napar,
            um.nbpar, um.ncpar, um.stt, G, g, work);
    ExpectRuleEq(m, n, G, g, olfWork.qlp.gs, olfWork.qlp.glcs, k, 1e-10);
  }
}

TEST_F(Gains, OpenLoopFeedbackWithoutCovarianceIsCertaintyEquivalence) {
  std::mt19937 rng(13);
  const int n = 3, m = 2, T = 4;
  UncertainModel um(rng, n, m, T);
  // The three parameters stay named in napar and nbpar, but with zero covariance their terms
  // vanish, so both rules must agree.
  mzero(3, 3, um.stt);
  const QlpModel& qm = um.qm;
  OlfWork work(n, m, T);
  DoubleMatrix Gce = mat2(1, m, 1, n), gce = mat2(1, m, 1, 1);
  DoubleMatrix Golf = mat2(1, m, 1, n), golf = mat2(1, m, 1, 1);
  // Starting at k = 0 takes the recursion through the whole horizon, where a difference in any
  // period could build up.
  CompKpgCe(0, n, m, T, qm.A, qm.B, qm.cs, qm.ws, qm.F, qm.lams, qm.wlin, qm.lamlin, Gce, gce,
            work);
  CompKpg(0, n, m, T, qm.A, qm.B, qm.cs, qm.ws, qm.F, qm.lams, qm.wlin, qm.lamlin, 3, um.napar,
          um.nbpar, um.ncpar, um.stt, Golf, golf, work);
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) EXPECT_NEAR(Gce[i][j], Golf[i][j], 1e-12);
    EXPECT_NEAR(gce[i][1], golf[i][1], 1e-12);
  }
}

// The Forw forms store in period k exactly the rule the plain forms return, fill every period
// from k on and leave the periods below k as they were.
TEST_F(Gains, ForwFormsStoreThePlainRuleFromPeriodKOn) {
  std::mt19937 rng(14);
  const int n = 3, m = 2, T = 6;
  UncertainModel um(rng, n, m, T);
  const QlpModel& qm = um.qm;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const bool olfPair : {false, true}) {
    // The first period, one in the middle and the last, where only a single rule is stored.
    for (const int k : {0, 2, T - 1}) {
      OlfWork work(n, m, T);
      DoubleArray3 gs = mat3(1, m, 1, n, 0, T - 1);
      DoubleMatrix glcs = mat2(1, m, 0, T - 1);
      for (int i = 1; i <= m; ++i) {
        for (int t = 0; t <= T - 1; ++t) {
          // NaN marks a period as not written, as no computed rule should be NaN.
          glcs[i][t] = nan;
          for (int j = 1; j <= n; ++j) gs[i][j][t] = nan;
        }
      }
      DoubleMatrix G = mat2(1, m, 1, n), g = mat2(1, m, 1, 1);
      if (olfPair) {
        CompKpgOlfForw(k, n, m, T, qm.A, qm.B, qm.cs, qm.ws, qm.F, qm.lams, qm.wlin, qm.lamlin, 3,
                       um.napar, um.nbpar, um.ncpar, um.stt, gs, glcs, work);
        CompKpg(k, n, m, T, qm.A, qm.B, qm.cs, qm.ws, qm.F, qm.lams, qm.wlin, qm.lamlin, 3,
                um.napar, um.nbpar, um.ncpar, um.stt, G, g, work);
      } else {
        CompKpgCeForw(k, n, m, T, qm.A, qm.B, qm.cs, qm.ws, qm.F, qm.lams, qm.wlin, qm.lamlin, gs,
                      glcs, work);
        CompKpgCe(k, n, m, T, qm.A, qm.B, qm.cs, qm.ws, qm.F, qm.lams, qm.wlin, qm.lamlin, G, g,
                  work);
      }
      // The tolerance is zero because both forms must give the very same numbers, not just close
      // ones.
      ExpectRuleEq(m, n, G, g, gs, glcs, k, 0.0);
      for (int t = 0; t <= T - 1; ++t) {
        // With k = 2 and T = 6, periods 0 and 1 must still be NaN and periods 2 to 5 must hold
        // numbers.
        EXPECT_EQ(std::isnan(glcs[1][t]), t < k) << "olf " << olfPair << " k " << k << " t " << t;
      }
    }
  }
}

}  // namespace
