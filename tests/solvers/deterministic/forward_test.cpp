/*
 * Checks two parts of the forward-looking solution: how expected future states enter the constant
 * terms, and when the iteration over controls counts as converged or failed. The first tests call
 * forward on a known state path. The others hand CheckConvergence two control paths and look at
 * eps, the saved path, the failure flag and the warning text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "matrix/debugflags.h"
#include "matrix/matrix.h"
#include "solvers/deterministic/forward.h"
#include "solvers/solve_state.h"
#include "store_fixture.h"

namespace {

using ForwardTerms = SolverTest;

// x(k) = k + 1 for k = 0..3 (T = 3) and a column past T that no lead may reach.
DoubleMatrix StatePath(int lead) {
  DoubleMatrix xs = mat2(1, 1, 0, 3 + lead);
  for (int k = 0; k <= 3; ++k) xs[1][k] = k + 1;
  // A term read from these columns would lift a sum to 1000 or more, above the largest expected
  // value, 444.
  for (int k = 4; k <= 3 + lead; ++k) xs[1][k] = 1000.0;
  return xs;
}

TEST_F(ForwardTerms, LeadsPastTheTerminalPeriodTakeTheTerminalState) {
  // The weights 1, 10 and 100 give each lead its own digit. With lead 2 in period 1 the sum is
  // x(2) + 10 x(3) = 3 + 40 = 43; in period 2 both terms use x(3), so it is 4 + 40 = 44.
  const struct {
    int lead;
    double c0, c1, c2;
  } cases[] = {
      {1, 2, 3, 4},        // x(k+1)
      {2, 32, 43, 44},     // x(k+1) + 10 x(k+2), x(4) -> x(3)
      {3, 432, 443, 444},  // + 100 x(k+3), x(4), x(5) -> x(3)
  };
  for (const auto& c : cases) {
    MakeStore(StoreOptions{});
    model.nMaxLead = c.lead;
    DoubleMatrix D1 = mat2(1, 1, 1, 1), D2 = mat2(1, 1, 1, 1), D3 = mat2(1, 1, 1, 1);
    D1[1][1] = 1.0;
    D2[1][1] = 10.0;
    D3[1][1] = 100.0;
    DoubleMatrix cs = mat2(1, 1, 0, 2);
    forward(1, 1, 3, 0, 1, cs, D1, D2, D3, StatePath(c.lead));
    EXPECT_EQ(cs[1][0], c.c0) << c.lead;
    EXPECT_EQ(cs[1][1], c.c1) << c.lead;
    EXPECT_EQ(cs[1][2], c.c2) << c.lead;
    EXPECT_EQ(solveState.iLastIterColumn, 3 + c.lead);
  }
}

TEST_F(ForwardTerms, StartPeriodAndConstantTermsAreKept) {
  MakeStore(StoreOptions{});
  model.nMaxLead = 1;
  DoubleMatrix D = mat2(1, 1, 1, 1);
  D[1][1] = 2.0;
  DoubleMatrix cs = mat2(1, 1, 0, 2);
  // The forward term is added to what cs holds: 0.5 + 2 * 3 = 6.5 in period 1 and 0.5 + 2 * 4 =
  // 8.5 in period 2.
  cs[1][0] = cs[1][1] = cs[1][2] = 0.5;
  forward(1, 1, 3, 1, 1, cs, D, D, D, StatePath(1));
  EXPECT_EQ(cs[1][0], 0.5);  // before k0
  EXPECT_EQ(cs[1][1], 6.5);
  EXPECT_EQ(cs[1][2], 8.5);
}

class Convergence : public SolverTest {
 protected:
  void SetUp() override {
    SolverTest::SetUp();
    MakeStore(StoreOptions{});
    // Both paths have two controls in rows 1 and 2 and periods 0 to 2, which match the 2 and 3
    // passed to CheckConvergence as control count and T.
    usiter = mat2(1, 2, 0, 2);
    usOld = mat2(1, 2, 0, 2);
  }
  DoubleMatrix usiter, usOld;
};

TEST_F(Convergence, FirstIterationHasNoChange) {
  model.nIterLimit = 1;
  model.dTolerance = 0.0;
  usiter[1][0] = 5.0;
  // Starting at -1 shows that eps is set to 0 by the call. Comparing with the zeros in usOld would
  // have given 25.
  double eps = -1.0;
  EXPECT_EQ(CheckConvergence(1, 1, 0, 2, 3, usiter, usOld, eps), 0);
  EXPECT_EQ(eps, 0.0);
  EXPECT_EQ(usOld[1][0], 5.0);
  EXPECT_EQ(model.bForwardLoopFailed, 0);
}

TEST_F(Convergence, SumsSquaredControlChangesFromPeriodK) {
  usOld[1][0] = 1.0;  // period 0 changes by 1 but lies before k
  usiter[1][1] = 2.0;
  usiter[2][2] = -3.0;
  double eps = 0.0;
  CheckConvergence(1, 2, 1, 2, 3, usiter, usOld, eps);
  EXPECT_EQ(eps, 13.0);
  // Counting from period 0 now still gives 0, so the first call also copied period 0, although it
  // lay before k.
  CheckConvergence(1, 2, 0, 2, 3, usiter, usOld, eps);
  EXPECT_EQ(eps, 0.0);  // usOld took usiter
}

// eps is the squared change, so a change of 0.5 gives 0.25, within the tolerance of 0.5. A
// negative tolerance fails even with no change, and a NaN must count as not converged although
// ordered comparisons with it are false.
TEST_F(Convergence, FailureIsRecordedAtTheLimitOnly) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    int iter, limit;
    double tolerance, change;
    bool converged, failed;
  } cases[] = {
      {"within tolerance", 3, 3, 0.5, 0.5, true, false},
      {"above tolerance before the limit", 2, 3, 0.1, 1.0, false, false},
      {"above tolerance at the limit", 3, 3, 0.1, 1.0, false, true},
      {"negative tolerance", 3, 3, -1.0, 0.0, false, true},
      {"limit 1 with tolerance 0", 1, 1, 0.0, 1.0, true, false},
      {"NaN change at the limit", 2, 2, 1.0, nan, false, true},
  };
  for (const auto& c : cases) {
    model.bForwardLoopFailed = 0;
    model.nIterLimit = c.limit;
    model.dTolerance = c.tolerance;
    // Each call copies usiter into usOld. Without this reset the third case would repeat the
    // second one's control of 1.0, see no change and not fail.
    mzerosub(1, 2, 0, 2, usOld);
    mzerosub(1, 2, 0, 2, usiter);
    usiter[1][0] = c.change;
    double eps = 0.0;
    CheckConvergence(1, c.iter, 0, 2, 3, usiter, usOld, eps);
    EXPECT_EQ(IsConverged(eps), c.converged) << c.name;
    EXPECT_EQ(model.bForwardLoopFailed, c.failed ? 1 : 0) << c.name;
  }
}

// With every flag on and no file to write to, eps and the failure come out all the same.
TEST_F(Convergence, FailedWritesChangeNothing) {
  debugFlags.bQlpDbgForwardLooking = 1;
  debugFlags.bDbgFwdEachIter = 1;
  model.nIterLimit = 2;
  model.dTolerance = 0.1;
  usiter[2][1] = 2.0;
  double eps = 0.0;
  CheckConvergence(1, 2, 0, 2, 3, usiter, usOld, eps);
  EXPECT_EQ(eps, 4.0);
  EXPECT_EQ(usOld[2][1], 2.0);
  EXPECT_EQ(model.bForwardLoopFailed, 1);
}

TEST_F(Convergence, WarningNamesTheRunOnlyForCompare) {
  model.nIterLimit = 2;
  model.dTolerance = 0.1;
  usiter[1][0] = 1.0;
  double eps = 0.0;

  OpenDebugFile("warning_qlp");
  solveState.bSolveQlp = 1;
  CheckConvergence(1, 2, 0, 2, 3, usiter, usOld, eps);
  EXPECT_EQ(CloseDebugFile(),
            "\r\n\r\n\r\nWarning!  Reached iteration limit before \r\nreaching convergence "
            "tolerance in CheckConvergence.\r\n\r\n");

  OpenDebugFile("warning_compare");
  solveState.bSolveQlp = 0;
  solveState.iCurrentMethod = iMethodCeWo;
  // The call above left usOld equal to usiter; zeroing it brings back the change of 1 in period 0,
  // which starting at period 1 must then ignore.
  mzerosub(1, 2, 0, 2, usOld);
  CheckConvergence(4, 2, 1, 2, 3, usiter, usOld, eps);
  EXPECT_EQ(eps, 0.0);  // period 0 lies before k: no failure
  usiter[1][2] = 1.0;
  mzerosub(1, 2, 0, 2, usOld);
  CheckConvergence(4, 2, 1, 2, 3, usiter, usOld, eps);
  // The file holds one warning although two calls were made, so the call without a failure wrote
  // nothing.
  EXPECT_EQ(CloseDebugFile(),
            "\r\n\r\n\r\nWarning!  Reached iteration limit before \r\nreaching convergence "
            "tolerance in CheckConvergence \r\nwith method CEWO at time period 1 in Monte Carlo "
            "run 4\r\n");
}

}  // namespace
