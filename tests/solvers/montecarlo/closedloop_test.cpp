// One closed-loop run of each method: hand-checked periods, the properties that tie the methods
// together (CEWO keeps its estimate, OLIN without N is OLF, a certain economy is the QLP
// solution), runs that never depend on what ran before them or on the debug file, and the
// forward-variable iteration.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "closedloop_fixture.h"
#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/matrix.h"
#include "model/store.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "solvers/deterministic/qlp.h"
#include "solvers/montecarlo/closedloop.h"
#include "solvers/solve_state.h"

namespace {

// The paths and criterion of one run.
struct RunResult {
  DoubleMatrix xs, us, thetas, thetatrue;
  double J = 0.0;
};

// The reset the driver makes between runs: true parameters back to theta0, paths to zero with
// X0 in period 0.
void ResetPaths(ClosedLoopArrays& a) {
  mzerosub(1, a.np, 0, a.T, a.thetatrue);
  mzerosub(1, a.n, 0, a.T, a.xs);
  mzerosub(1, a.m, 0, a.T - 1, a.us);
  for (int i = 1; i <= a.np; ++i) a.thetatrue[i][0] = a.theta0[i][1];
  for (int i = 1; i <= a.n; ++i) a.xs[i][0] = a.x0[i][1];
}

RunResult RunMethod(std::int16_t method, ClosedLoopArrays& a, ClosedLoopWork& work, int run = 1) {
  ResetPaths(a);
  solveState.iCurrentMethod = method;
  closedLoopState.bRunningHcfr = method == iMethodHcfr ? 1 : 0;
  RunResult r;
  if (method == iMethodHcfr) {
    CompareHcfr(run, a, work, r.J);
  } else if (method == iMethodCe || method == iMethodCeWo) {
    CompareCe(run, a, work, r.J);
  } else {
    CompareOlf(run, a, work, r.J);
  }
  closedLoopState.bRunningHcfr = 0;
  solveState.iCurrentMethod = iMethodNone;
  r.xs = a.xs, r.us = a.us, r.thetas = a.thetas, r.thetatrue = a.thetatrue;
  return r;
}

RunResult RunMethod(std::int16_t method, ClosedLoopArrays& a) {
  ClosedLoopWork work(a);
  return RunMethod(method, a, work);
}

void ExpectSameRun(const ClosedLoopArrays& a, const RunResult& x, const RunResult& y, double tol,
                   const std::string& what) {
  for (int t = 0; t <= a.T; ++t) {
    for (int i = 1; i <= a.n; ++i) EXPECT_NEAR(x.xs[i][t], y.xs[i][t], tol) << what << " t " << t;
    for (int i = 1; i <= a.np; ++i) {
      EXPECT_NEAR(x.thetas[i][t], y.thetas[i][t], tol) << what << " t " << t;
      EXPECT_NEAR(x.thetatrue[i][t], y.thetatrue[i][t], tol) << what << " t " << t;
    }
    if (t == a.T) break;
    for (int j = 1; j <= a.m; ++j) EXPECT_NEAR(x.us[j][t], y.us[j][t], tol) << what << " t " << t;
  }
  EXPECT_NEAR(x.J, y.J, tol * (1.0 + std::fabs(x.J))) << what;
}

// System noise, and parameter noise that moves the true A[1][1] and B[2][1] every period, so
// that the true system of the last period differs from that of period 0.
void AddNoise(ClosedLoopArrays& a) {
  for (int t = 0; t <= a.T - 1; ++t) {
    a.xsis[1][t] = 0.03 * std::sin(1.0 + t);
    a.xsis[2][t] = -0.02 * std::cos(2.0 * t);
    a.etas[1][t] = 0.01 * std::cos(0.5 + t);
    a.etas[2][t] = -0.015 * std::sin(3.0 * t);
  }
  a.gam[1][1] = a.gam[2][2] = 1e-4;
}

const std::int16_t kMethods[] = {iMethodHcfr, iMethodCe, iMethodCeWo, iMethodOlf, iMethodOlfIn};

class ClosedLoop : public ::testing::Test {
 protected:
  void SetUp() override { ResetClosedLoopGlobals(); }
  void TearDown() override {
    EXPECT_EQ(headless::UnexpectedBoxCount(), 0);
    ResetClosedLoopGlobals();
  }
};

// HCFR on a one-state model with no uncertain parameter, measured without error: u(k) is the
// rule applied to the estimate, which from period 1 on is the true state.
TEST_F(ClosedLoop, HcfrPeriodsByHand) {
  const int T = 2;
  ClosedLoopArrays a(1, 1, 0, T, 0);
  a.A[1][1] = 0.5, a.B[1][1] = 1.0;
  a.cs[1][0] = a.cs[1][1] = 0.1;
  a.x0[1][1] = a.x0random[1][1] = a.xs[1][0] = 1.0;
  a.xsis[1][0] = 0.01, a.xsis[1][1] = -0.02;
  a.q[1][1] = 0.01;
  a.h[1][1] = 1.0;
  a.G[1][1] = -0.2, a.g[1][1] = 0.05;
  for (int t = 0; t <= T; ++t) a.ws[1][t] = 1.0;  // lams = 0, xtws = 0
  const RunResult r = RunMethod(iMethodHcfr, a);
  const double u0 = -0.2 * 1.0 + 0.05;
  const double x1 = 0.5 * 1.0 + (u0 + (0.1 + 0.01));
  const double u1 = -0.2 * x1 + 0.05;
  const double x2 = 0.5 * x1 + (u1 + (0.1 - 0.02));
  EXPECT_DOUBLE_EQ(r.us[1][0], u0);
  EXPECT_DOUBLE_EQ(r.xs[1][1], x1);
  EXPECT_NEAR(r.us[1][1], u1, 1e-12);
  EXPECT_NEAR(r.xs[1][2], x2, 1e-12);
  // Criterion 400 with W = 1, Lambda = 0 and xdes = 0: half the sum of the squared states.
  EXPECT_NEAR(r.J, 0.5 * (1.0 + x1 * x1 + x2 * x2), 1e-12);
}

// With no parameter uncertainty and no noise every re-solving method applies the QLP rule to
// the true state, so CE and OLF give the QLP solution.
TEST_F(ClosedLoop, CertainEconomyGivesTheQlpSolution) {
  ClosedLoopArrays a = SmallClosedLoopModel(5);
  mzero(2, 2, a.sitt0);
  DoubleMatrix xs = mat2(1, 2, 0, 5), us = mat2(1, 1, 0, 4);
  qlp(2, 1, 5, 1, a.A, a.B, a.cs, a.F, a.lamlin, a.lams, a.utws, a.wlin, a.ws, a.x0, a.xtws, xs,
      us);
  RunResult expected;
  expected.xs = xs, expected.us = us, expected.thetas = mat2(1, 2, 0, 5);
  for (int t = 0; t <= 5; ++t) expected.thetas[1][t] = 0.9, expected.thetas[2][t] = 0.5;
  expected.thetatrue = expected.thetas;
  for (const std::int16_t method : {iMethodCe, iMethodCeWo, iMethodOlf, iMethodOlfIn}) {
    RunResult r = RunMethod(method, a);
    r.J = 0.0;  // the tracking criterion is not sumc's quadratic form; compared below
    ExpectSameRun(a, expected, r, 1e-10, "method " + std::to_string(method));
  }
  double Jqlp = 0.0;
  SumTracking(2, 1, 5, a.ws, a.lams, a.xtws, a.utws, xs, us, Jqlp);
  EXPECT_NEAR(RunMethod(iMethodCe, a).J, Jqlp, 1e-10);
}

TEST_F(ClosedLoop, CeWoKeepsItsInitialEstimate) {
  ClosedLoopArrays a = SmallClosedLoopModel(6);
  AddNoise(a);
  a.thetarandom[1][1] = 0.8, a.thetarandom[2][1] = 0.6;
  const RunResult cewo = RunMethod(iMethodCeWo, a);
  const RunResult ce = RunMethod(iMethodCe, a);
  for (int t = 0; t <= a.T; ++t) {
    EXPECT_EQ(cewo.thetas[1][t], 0.8) << t;
    EXPECT_EQ(cewo.thetas[2][t], 0.6) << t;
  }
  // CE learns from the same observations.
  EXPECT_GT(std::fabs(ce.thetas[1][a.T] - 0.8), 1e-6);
}

TEST_F(ClosedLoop, OlinWithoutPolicyEffectIsOlf) {
  for (const int option : {406, 407}) {
    ResetClosedLoopGlobals();
    model.iPolicyToParam = static_cast<OptionCode>(option);
    ClosedLoopArrays a = SmallClosedLoopModel(6);
    AddNoise(a);
    a.thetarandom[1][1] = 0.85;
    const RunResult olf = RunMethod(iMethodOlf, a);
    const RunResult olin = RunMethod(iMethodOlfIn, a);
    ExpectSameRun(a, olf, olin, 0.0, "option " + std::to_string(option));
  }
}

// Every run starts from the model's true system, so a run repeated after other methods (whose
// true parameters drifted away with the parameter noise) or in a new workspace is the same.
TEST_F(ClosedLoop, RunDoesNotDependOnWhatRanBefore) {
  model.iPolicyToParam = 407;
  ClosedLoopArrays a = SmallClosedLoopModel(6);
  AddNoise(a);
  a.npolicyparm[1][1] = 0.01;
  a.thetarandom[1][1] = 0.8;
  for (const std::int16_t method : kMethods) {
    ClosedLoopWork work(a);
    const RunResult first = RunMethod(method, a, work);
    for (const std::int16_t other : kMethods) RunMethod(other, a, work, 2);
    const RunResult again = RunMethod(method, a, work);
    ExpectSameRun(a, first, again, 0.0, "method " + std::to_string(method));
    ExpectSameRun(a, first, RunMethod(method, a), 0.0, "new workspace " + std::to_string(method));
  }
}

// Measured without error, the state estimate is the true state after every update.
TEST_F(ClosedLoop, ExactMeasurementRecoversTheState) {
  ClosedLoopArrays a = SmallClosedLoopModel(4);
  AddNoise(a);
  for (const std::int16_t method : kMethods) {
    ClosedLoopWork work(a);
    const RunResult r = RunMethod(method, a, work);
    for (int i = 1; i <= 2; ++i) EXPECT_NEAR(work.xhkk[i][1], r.xs[i][a.T], 1e-9) << method;
  }
}

// Forward variables whose matrices are zero change nothing: the iteration projects from the
// true state, which is the estimate here, with the rules of the plain solution.
TEST_F(ClosedLoop, ForwardIterationWithZeroLeadTermsIsThePlainRun) {
  ClosedLoopArrays a = SmallClosedLoopModel(5);
  AddNoise(a);
  for (const std::int16_t method : kMethods) {
    ResetClosedLoopGlobals();
    a.forward = 0;
    const RunResult plain = RunMethod(method, a);
    a.forward = 1;
    model.nMaxLead = 2;
    model.nIterLimit = 6;
    model.dTolerance = 1e-14;
    const RunResult iterated = RunMethod(method, a);
    ExpectSameRun(a, plain, iterated, 1e-10, "method " + std::to_string(method));
    EXPECT_EQ(model.bForwardLoopFailed, 0);
  }
}

// With a lead term the iteration converges to a fixed point; with no pass at all the control
// of every period is the desired control; a single pass never fails.
TEST_F(ClosedLoop, ForwardIterationLimits) {
  ClosedLoopArrays a = SmallClosedLoopModel(4);
  a.forward = 1;
  a.D1[1][1] = 0.2, a.D1[2][1] = -0.1;
  model.nMaxLead = 1;
  for (int t = 0; t <= 3; ++t) a.utws[1][t] = 0.3 + 0.1 * t;
  for (const std::int16_t method : kMethods) {
    ResetClosedLoopGlobals();
    model.nMaxLead = 1;
    model.nIterLimit = 0;
    const RunResult none = RunMethod(method, a);
    for (int t = 0; t <= 3; ++t) EXPECT_EQ(none.us[1][t], 0.3 + 0.1 * t) << method;

    // One pass has nothing to compare with: it is used and never counts as failed.
    model.nIterLimit = 1;
    model.dTolerance = 0.0;
    EXPECT_TRUE(std::isfinite(RunMethod(method, a).J)) << method;
    EXPECT_EQ(model.bForwardLoopFailed, 0) << method;

    model.nIterLimit = 50;
    model.dTolerance = 1e-20;
    const RunResult converged = RunMethod(method, a);
    EXPECT_EQ(model.bForwardLoopFailed, 0) << method;
    EXPECT_TRUE(std::isfinite(converged.J)) << method;
  }
}

// The debug file never changes the computation: no file, a file taking every entry with every
// flag on, and a full disk give the same runs.
TEST_F(ClosedLoop, DebugPrintNeverChangesTheRun) {
  ClosedLoopArrays a = SmallClosedLoopModel(3);
  AddNoise(a);
  model.iPolicyToParam = 407;
  a.npolicyparm[2][1] = 0.02;
  for (const int forward : {0, 1}) {
    a.forward = forward;
    model.nMaxLead = 1;
    model.nIterLimit = 4;
    a.D1[1][2] = forward == 1 ? 0.1 : 0.0;
    for (const std::int16_t method : kMethods) {
      debugFlags = DebugPrintFlags{};
      const RunResult quiet = RunMethod(method, a);
      SetAllDebugPrint(1);
      const std::filesystem::path path = TempPath("closedloop_all.dbg");
      debugPrint.hDebugFile = _lcreat(path.string().c_str(), 0);
      const RunResult printed = RunMethod(method, a);
      _lclose(debugPrint.hDebugFile);
      debugPrint.hDebugFile = _lopen("/dev/full", OF_WRITE);
      const RunResult full = RunMethod(method, a);
      if (debugPrint.hDebugFile != 0) _lclose(debugPrint.hDebugFile);
      debugPrint.hDebugFile = 0;
      const std::string text = ReadFileBytes(path);
      std::filesystem::remove(path);
      const std::string what =
          "method " + std::to_string(method) + " forward " + std::to_string(forward);
      ExpectSameRun(a, quiet, printed, 0.0, what);
      ExpectSameRun(a, quiet, full, 0.0, what);
      EXPECT_NE(text.find(" - major time loop   k = 2"), std::string::npos) << what;
      EXPECT_NE(text.find("criterion in Compare"), std::string::npos) << what;
    }
  }
}

// A filter whose innovation covariance is singular (no noise, no uncertainty, exact
// measurement) makes every method's results not finite: one box for the whole command.
TEST_F(ClosedLoop, NotFiniteRunReportedOncePerCommand) {
  ClosedLoopArrays a = SmallClosedLoopModel(3);
  mzero(2, 2, a.q);
  mzero(2, 2, a.sitt0);
  headless::ExpectBox(IDOK);
  for (const std::int16_t method : kMethods) RunMethod(method, a);
  ASSERT_EQ(headless::ShownBoxes().size(), 1u);
  EXPECT_EQ(headless::ShownBoxes()[0].caption, "Warning!");
  EXPECT_NE(headless::ShownBoxes()[0].text.find("not finite"), std::string::npos);
}

}  // namespace
