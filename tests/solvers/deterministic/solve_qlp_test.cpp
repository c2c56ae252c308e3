/*
 * Runs SolveQlp from the filled model store to the stored results, and checks what the user would
 * see on the way. The tests write matrices as text cells, call SolveQlp with an owner window, then
 * read xsQlp, usQlp and dCriterionQlp back from the same global model. Hooks record when results
 * are shown, handlers given to ExpectBox answer the message boxes, and the debug file exposes the
 * iterations of the forward-variable loop. Store, hooks and flags are shared state, so they must
 * be set before SolveQlp is called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "matrix/debugflags.h"
#include "platform/cursor.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "solvers/deterministic/solve_qlp.h"
#include "solvers/hooks.h"
#include "solvers/solve_state.h"
#include "store_fixture.h"

namespace {

// An arbitrary nonzero handle, so that a window passed on by SolveQlp can be told from the null
// owner of the forward-loop box.
constexpr HWND kMainWindow = HWND{7};

// Compared as a whole with the box text, so the tabs, the carriage returns and the spaces around
// them must match too.
const char kForwardWarning[] =
    "Convergence in the forward variable loop\t\t\t\t\r failed. Use Solve:QLP:Print \t\t\t\t\r "
    "with print for forward variables\t\t\t\t\r to track down the problem.";

// The search resumes one character after each match, so overlapping matches count separately: "aa"
// occurs twice in "aaa".
int Count(const std::string& text, const std::string& what) {
  int count = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

using SolveQlpTest = SolverTest;

TEST_F(SolveQlpTest, ScalarModelByHandReachesTheResultSetAndTheHooksInOrder) {
  MakeScalarModel();
  std::vector<std::string> calls;
  // Runs inside SolveQlp: the results must already be stored and the wait cursor taken down when
  // the display starts.
  solveHooks.showResults = [&](int method) {
    EXPECT_FALSE(IsWaitCursorShown());
    EXPECT_EQ(model.usQlp[1][0], -0.5);  // stored before the display
    calls.push_back("show " + std::to_string(method));
  };
  solveHooks.askScenario = [&](HWND owner) {
    EXPECT_EQ(owner, kMainWindow);
    // The current method stays set while the scenario question is asked, and is back to
    // iMethodNone once SolveQlp has returned.
    EXPECT_EQ(solveState.iCurrentMethod, iMethodQlp);
    calls.push_back("scenario");
  };
  SolveQlp(kMainWindow);
  EXPECT_EQ(calls, (std::vector<std::string>{"show 1", "scenario"}));
  EXPECT_EQ(model.xsQlp[1][0], 1.0);
  EXPECT_EQ(model.xsQlp[1][1], 0.5);
  EXPECT_EQ(model.usQlp[1][0], -0.5);
  EXPECT_EQ(model.dCriterionQlp, 0.25);
  EXPECT_EQ(solveState.iCurrentMethod, iMethodNone);
  EXPECT_EQ(solveState.bSolveQlp, 1);
  EXPECT_EQ(solveState.bSolveOlfWo, 0);
  EXPECT_EQ(solveState.iMethodSel, 2160);
  EXPECT_TRUE(headless::ShownBoxes().empty());
  // Solving by one method must not mark the results of the others as available.
  for (int method = 1; method <= 7; ++method)
    EXPECT_EQ(ResultsSolved(method), method == iMethodQlp) << method;
}

TEST_F(SolveQlpTest, WithoutHooksNothingIsShown) {
  MakeScalarModel();
  SolveQlp(kMainWindow);
  EXPECT_EQ(model.usQlp[1][0], -0.5);
  EXPECT_TRUE(headless::ShownBoxes().empty());
}

TEST_F(SolveQlpTest, DesiredPathsLandBesideTheSolution) {
  MakeScalarModel();
  // The cells follow the periods from 0, so "4" is the desired state of k = 1, while the single
  // control cell belongs to k = 0.
  SetCells(model.lpszMatXDEST, {"3", "4"});
  SetCells(model.lpszMatUDEST, {"5"});
  SolveQlp(kMainWindow);
  EXPECT_EQ(model.xtwsQlp[1][1], 4.0);
  EXPECT_EQ(model.utwsQlp[1][0], 5.0);
  EXPECT_EQ(model.usQlp[1][0], -0.5);  // quadratic form: the desired paths do not enter
}

// A scalar model with forward variables: x(k+1) = 0.5 x(k) + u(k) + 1 + D1 x(k+1).
void MakeForwardModel(double d1, int limit, double tolerance) {
  StoreOptions o;
  o.T = 4;
  o.iForwardVars = 405;
  o.nMaxLead = 1;
  o.nIterLimit = limit;
  o.dTolerance = tolerance;
  // The store has to exist before the cells are filled, because SetCells and FillCells write into
  // its matrices.
  MakeStore(o);
  SetCells(model.lpszMatA, {"0.5"});
  SetCells(model.lpszMatB, {"1"});
  SetCells(model.lpszMatC, {"1"});
  SetCells(model.lpszMatZ, {"1"});
  // std::to_string keeps six decimals: 0.3 becomes "0.300000", and a value as small as 1e-7 would
  // turn into zero.
  SetCells(model.lpszMatD1, {std::to_string(d1)});
  FillCells(model.lpszMatWT, "1");
  FillCells(model.lpszMatLAMBDAT, "1");
  SetCells(model.lpszMatX0, {"2"});
}

TEST_F(SolveQlpTest, ZeroForwardMatricesConvergeAtIterationTwo) {
  // With D1 = 0 the second iteration repeats the first exactly. The change is then 0, which must
  // count as converged under a tolerance of 0, long before the limit of 20.
  MakeForwardModel(0.0, 20, 0.0);
  OpenDebugFile("zero_forward");
  debugFlags.bQlpDbgForwardLooking = 1;
  SolveQlp(kMainWindow);
  const std::string text = CloseDebugFile();
  EXPECT_EQ(Count(text, " CheckConvergence - iter = "), 2);
  EXPECT_EQ(Count(text, " CheckConvergence - Convergence at iteration 2\r\n"), 1);
  EXPECT_EQ(Count(text, "Warning!"), 0);
}

TEST_F(SolveQlpTest, IterationLimitOneRunsOnceWithoutWarning) {
  // D1 is not zero, so one pass cannot have settled; a limit of 1 still means a plain single pass
  // and not a failed loop.
  MakeForwardModel(0.3, 1, 0.0);
  OpenDebugFile("limit_one");
  debugFlags.bQlpDbgForwardLooking = 1;
  SolveQlp(kMainWindow);
  const std::string text = CloseDebugFile();
  EXPECT_EQ(Count(text, " CheckConvergence - iter = "), 1);
  EXPECT_EQ(Count(text, "Warning!"), 0);
  EXPECT_EQ(model.bForwardLoopFailed, 0);
}

TEST_F(SolveQlpTest, NegativeToleranceFailsAtTheLimitWithTheBox) {
  // The change between iterations cannot be negative, so a tolerance of -1 is out of reach even
  // for the model that converges at iteration 2 under tolerance 0.
  MakeForwardModel(0.0, 3, -1.0);
  OpenDebugFile("negative_tolerance");
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.text, kForwardWarning);
    EXPECT_EQ(box.caption, "Warning!");
    EXPECT_EQ(box.owner, HWND{});
    // The box appears while the solve is still running, before the cursor is restored for the
    // display.
    EXPECT_TRUE(IsWaitCursorShown());
    return IDOK;
  });
  int shown = 0;
  solveHooks.showResults = [&](int) { ++shown; };
  SolveQlp(kMainWindow);
  const std::string text = CloseDebugFile();  // no print flag: only the warning
  EXPECT_EQ(text,
            "\r\n\r\n\r\nWarning!  Reached iteration limit before \r\nreaching convergence "
            "tolerance in CheckConvergence.\r\n\r\n");
  EXPECT_EQ(headless::ShownBoxes().size(), 1u);
  // The flag reads 0 after the return although the loop hit its limit, so code that runs later
  // cannot learn of the failure from it.
  EXPECT_EQ(model.bForwardLoopFailed, 0);
  EXPECT_EQ(shown, 1);  // the last iteration's solution is still shown
}

// The converged solution satisfies the system with its own forward terms.
TEST_F(SolveQlpTest, ConvergedPathIsAFixedPointOfTheForwardTerms) {
  // The tolerance is far tighter than the 1e-9 allowed below, so what is left of the iteration
  // error does not disturb the check.
  MakeForwardModel(0.3, 200, 1e-24);
  SolveQlp(kMainWindow);
  for (int k = 0; k <= 3; ++k) {
    const double x = model.xsQlp[1][k], u = model.usQlp[1][k], x1 = model.xsQlp[1][k + 1];
    // Solved for x1 this is (0.5 x + u + 1) / 0.7. It holds when the forward term used in the last
    // iteration agrees with the path that came out of it.
    EXPECT_NEAR(x1, 0.5 * x + u + 1.0 + 0.3 * x1, 1e-9) << k;
  }
  // And differs from the solution that ignores them.
  const double withForward = model.usQlp[1][0];
  // The second solve overwrites the results in the store, so the first control has to be saved
  // before this.
  MakeForwardModel(0.0, 200, 1e-24);
  SolveQlp(kMainWindow);
  EXPECT_GT(std::fabs(withForward - model.usQlp[1][0]), 1e-3);
}

// Forward terms so large that the iteration overflows: its eps becomes NaN, which never counts
// as converged, so the loop runs to its limit, warns, and the solution is reported not finite.
TEST_F(SolveQlpTest, DivergedIterationWarnsAndReportsTheSolutionNotFinite) {
  MakeForwardModel(0.0, 6, 1e-6);
  // Written as a cell directly, since std::to_string would spell out all the digits. Two such
  // factors multiply to 1e400, beyond the range of a double.
  SetCells(model.lpszMatD1, {"1e200"});
  OpenDebugFile("diverged");
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.text, kForwardWarning);
    return IDOK;
  });
  // The boxes are answered in the order they are expected: first the loop's warning, then the
  // report on the stored solution.
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.caption, "Warning!");
    EXPECT_NE(box.text.find("the forward-variable iteration diverged"), std::string::npos)
        << box.text;
    return IDOK;
  });
  SolveQlp(kMainWindow);
  EXPECT_EQ(Count(CloseDebugFile(), "Warning!  Reached iteration limit"), 1);
  EXPECT_EQ(headless::ShownBoxes().size(), 2u);
  EXPECT_FALSE(std::isfinite(model.usQlp[1][0]));
}

TEST_F(SolveQlpTest, LeadOutsideOneToThreeIsRefusedBeforeAnything) {
  for (const int lead : {0, 4, -1}) {
    MakeForwardModel(0.3, 5, 0.0);
    // Set after MakeForwardModel, which puts the lead back to 1 in each pass.
    model.nMaxLead = lead;
    // A marker value: it survives only if SolveQlp returns before it stores a solution.
    model.usQlp[1][0] = 42.0;
    int shown = 0;
    solveHooks.showResults = [&](int) { ++shown; };
    headless::ExpectBox([](const ShownBox& box) {
      EXPECT_EQ(box.text, "Maximum Lead must be 1, 2 or 3.");
      EXPECT_EQ(box.caption, "Error");
      return IDOK;
    });
    SolveQlp(kMainWindow);
    EXPECT_EQ(model.usQlp[1][0], 42.0) << lead;
    EXPECT_EQ(shown, 0);
  }
}

TEST_F(SolveQlpTest, NonFiniteSolutionIsStoredAndReported) {
  const struct {
    const char* name;
    bool tarsel;
    const char* cause;
  } cases[] = {
      {"singular theta", false, "theta = B'KB + Lambda is singular"},
      {"singular I - A0", true, "I - A0 of the Tarsel form is singular"},
  };
  for (const auto& c : cases) {
    StoreOptions o;
    o.iSystemForm = c.tarsel ? 403 : 402;
    MakeStore(o);
    if (c.tarsel) {
      SetCells(model.lpszMatA0, {"1"});  // I - A0 = 0
      SetCells(model.lpszMatA1, {"1"});
      SetCells(model.lpszMatB1, {"1"});
      FillCells(model.lpszMatLAMBDAT, "1");
    } else {
      // With B and Lambda at 0, theta = B'KB + Lambda is 0 whatever K is, so the first backward
      // step already has no inverse.
      SetCells(model.lpszMatA, {"1"});  // B = 0 and Lambda = 0: theta = 0
    }
    FillCells(model.lpszMatWT, "1");
    SetCells(model.lpszMatX0, {"1"});
    int shown = 0;
    solveHooks.showResults = [&](int) { ++shown; };
    headless::ExpectBox([&](const ShownBox& box) {
      EXPECT_EQ(box.caption, "Warning!") << c.name;
      EXPECT_EQ(box.text.find("The solution is not finite."), 0u) << c.name;
      EXPECT_NE(box.text.find(c.cause), std::string::npos) << box.text;
      return IDOK;
    });
    SolveQlp(kMainWindow);
    // It is enough that one of the two is not finite, since the two causes need not spoil both
    // values.
    EXPECT_FALSE(std::isfinite(model.usQlp[1][0]) && std::isfinite(model.dCriterionQlp)) << c.name;
    // The warning does not replace the display: the results are shown once even when they are not
    // finite.
    EXPECT_EQ(shown, 1) << c.name;
  }
}

}  // namespace
