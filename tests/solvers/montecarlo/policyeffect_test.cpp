// The one-period evolution of the true parameters and OLIN's insight.
#include <gtest/gtest.h>

#include <string>

#include "closedloop_fixture.h"
#include "matrix/debugprint.h"
#include "model/store.h"
#include "platform/files.h"
#include "solvers/montecarlo/policyeffect.h"
#include "solvers/solve_state.h"

namespace {

// Checks the effect of a relative change in the control on the parameters, first on the true ones
// (CompThetaTrueOnePeriod) and then on OLIN's estimate (CompPolicyParmEffect). Both work from the
// change against the previous period's control, scaled by N. The option, the warning flag and the
// debug file handle are globals, so the fixture resets them on both sides of a test and the loops
// reset them again for each case.
class PolicyEffect : public ::testing::Test {
 protected:
  void SetUp() override { ResetClosedLoopGlobals(); }
  void TearDown() override { ResetClosedLoopGlobals(); }
};

// One control, one parameter, T = 3: theta(k+1) from theta(k) = 2.0, eta(k) = 0.1, the previous
// control us(k-1) and the control u of period k.
TEST_F(PolicyEffect, TrueParameterStep) {
  struct Case {
    const char* name;
    int option;  // iPolicyToParam
    int k;
    double previous;  // us[1][k-1]
    double u;
    double N;
    double expected;
    bool warning;
  };
  // In the second row the control goes from 2 to 3, a relative change of 0.5; times N = 0.5 that
  // is 0.25, so theta = 1.25 * 2.0 + 0.1 = 2.6. A base of 1e-9 is still divided by: (2e-9 - 1e-9)
  // / 1e-9 = 1, hence the factor 1.5. A zero base uses 99999.0 in place of the quotient.
  const Case cases[] = {
      {"first period has no change", 407, 0, 0.0, 3.0, 0.5, 2.0 + 0.1, false},
      {"half again the control", 407, 1, 2.0, 3.0, 0.5, 1.25 * 2.0 + 0.1, false},
      {"option off ignores N", 406, 1, 2.0, 3.0, 0.5, 2.0 + 0.1, false},
      {"base of 1e-9 passes", 407, 1, 1e-9, 2e-9, 0.5, 1.5 * 2.0 + 0.1, false},
      {"zero base", 407, 2, 0.0, 1.0, 0.5, 2.0 + 0.5 * 99999.0 * 2.0 + 0.1, true},
      {"zero base with the option off", 406, 2, 0.0, 1.0, 0.5, 2.0 + 0.1, false},
  };
  for (const Case& c : cases) {
    // The last case expects no warning straight after one that raises it, so the flag must not
    // carry over.
    ResetClosedLoopGlobals();
    model.iPolicyToParam = static_cast<OptionCode>(c.option);
    solveState.iCurrentMethod = iMethodCe;
    const int T = 3;
    DoubleMatrix u = mat2(1, 1, 1, 1), us = mat2(1, 1, 0, T - 1), N = mat2(1, 1, 1, 1);
    DoubleMatrix etas = mat2(1, 1, 0, T - 1), thetatrue = mat2(1, 1, 0, T);
    u[1][1] = c.u;
    // Period 0 has no predecessor: us starts at column 0, and k - 1 would index before it.
    if (c.k >= 1) us[1][c.k - 1] = c.previous;
    N[1][1] = c.N;
    etas[1][c.k] = 0.1;
    thetatrue[1][c.k] = 2.0;
    const std::filesystem::path path = TempPath("policy_step.dbg");
    debugPrint.hDebugFile = _lcreat(path.string().c_str(), 0);
    PolicyWork work(1, 1);
    CompThetaTrueOnePeriod(4, 1, 1, T, c.k, u, us, N, etas, thetatrue, work);
    // Closed before the read so that everything written is in the file, and the handle is zeroed
    // so that nothing later writes through a closed one.
    _lclose(debugPrint.hDebugFile);
    debugPrint.hDebugFile = 0;
    const std::string text = ReadFileBytes(path);
    std::filesystem::remove(path);
    EXPECT_DOUBLE_EQ(thetatrue[1][c.k + 1], c.expected) << c.name;
    EXPECT_EQ(model.bUkpercentWarning == 1, c.warning) << c.name;
    if (c.warning) {
      // The text is compared whole: run 4 comes from the first argument of the call and period 2
      // from c.k.
      EXPECT_EQ(text,
                "\r\n\r\n\r\nWarning!  In subr CompThetaTrueOnePeriod - division \r\n"
                "by a very small number in ukpercent calculation for \r\n"
                "policy-to-param with method CE\r\nfor control variable 1\r\n"
                "at time period 2\r\nin Monte Carlo run 4\r\nukpercent set to 99999.0\r\n")
          << c.name;
    } else {
      EXPECT_EQ(text, "") << c.name;
    }
  }
}

// OLIN adds diag(N ukpercent) thetatrue(k) to its estimate, whatever the option says.
TEST_F(PolicyEffect, OlinInsight) {
  struct Case {
    const char* name;
    int k;
    double N;
    double expected;
  };
  // The last row adds 0.25 times the true parameter 2.0, giving 1.2. Scaling the estimate 0.7
  // itself would give 0.875, so the row also tells which of the two is used.
  const Case cases[] = {
      {"first period", 0, 0.5, 0.7},
      {"no effect with N = 0", 1, 0.0, 0.7},
      {"half again the control", 1, 0.5, 0.7 + 0.25 * 2.0},
  };
  for (const Case& c : cases) {
    ResetClosedLoopGlobals();
    const int T = 2;
    DoubleMatrix u = mat2(1, 1, 1, 1), us = mat2(1, 1, 0, T - 1), N = mat2(1, 1, 1, 1);
    DoubleMatrix thetatrue = mat2(1, 1, 0, T), thk1k1 = mat2(1, 1, 1, 1);
    u[1][1] = 3.0;
    us[1][0] = 2.0;
    N[1][1] = c.N;
    thetatrue[1][c.k] = 2.0;
    thk1k1[1][1] = 0.7;
    PolicyWork work(1, 1);
    CompPolicyParmEffect(1, c.k, 1, 1, T, u, us, N, thetatrue, thk1k1, work);
    EXPECT_DOUBLE_EQ(thk1k1[1][1], c.expected) << c.name;
  }
}

// A warning that cannot be written (no file open) still sets the flag and the value.
TEST_F(PolicyEffect, WarningWithoutDebugFileKeepsTheComputation) {
  model.iPolicyToParam = 407;
  DoubleMatrix u = mat2(1, 1, 1, 1), us = mat2(1, 1, 0, 1), N = mat2(1, 1, 1, 1);
  DoubleMatrix etas = mat2(1, 1, 0, 1), thetatrue = mat2(1, 1, 0, 2);
  u[1][1] = 1.0;
  // us[1][0] stays zero, so the base is zero and the substitute 99999.0 applies; this small N
  // keeps the result at 1.99999.
  N[1][1] = 1e-5;
  thetatrue[1][1] = 1.0;
  PolicyWork work(1, 1);
  CompThetaTrueOnePeriod(1, 1, 1, 2, 1, u, us, N, etas, thetatrue, work);
  EXPECT_EQ(model.bUkpercentWarning, 1);
  EXPECT_DOUBLE_EQ(thetatrue[1][2], 1.0 + 1e-5 * 99999.0);
}

}  // namespace
