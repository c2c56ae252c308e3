// The per-run debug gating and what is kept of each method's run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "compare_fixture.h"
#include "matrix/debugflags.h"
#include "model/store.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "solvers/hooks.h"
#include "solvers/montecarlo/perrun.h"
#include "solvers/solve_state.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Checks what happens around each Monte Carlo run: which debug flags stay on during it, where a
// finished run is stored, and how the working paths are cleared for the next one. SetPrintForMcRun
// changes the global debugFlags in place, so the gating test replays the runs in order and looks
// after each call. DisplayStoreResults copies the arrays into the global model, adds to the
// statistics, may ask the scenario question through solveHooks, and then clears the paths. Printed
// output is examined as the text that CloseDebugFile returns, so a debug file is opened before the
// calls that print.
class PerRunTest : public CompareTest {};

TEST_F(PerRunTest, FullPrintOnlyForTheRunTheOptionsChoose) {
  struct Case {
    const char* name;
    int runYOnly, y, nmc;
    std::vector<int> fullRuns;  // runs during which a per-run flag stays on
    int flagAfter;              // bDbgXuFinal after the last run
    std::vector<int> runLines;  // runs whose "Print for Monte Carlo run" line is written
  };
  // With y = 2 and nmc = 3 the flag is off in run 1, on in run 2 and off again in run 3, which
  // gives fullRuns {2} and flagAfter 0. With y = nmc = 3 no later run switches it off, so 1
  // remains.
  const Case cases[] = {
      {"first run only", 0, 0, 3, {1}, 0, {}},
      {"one run keeps the flags", 0, 0, 1, {1}, 1, {}},
      {"run y = 2", 1, 2, 3, {2}, 0, {2}},
      {"run y = 1", 1, 1, 3, {1}, 0, {1}},
      {"run y = 0", 1, 0, 3, {}, 0, {}},
      {"run y beyond nmc", 1, 5, 3, {}, 0, {}},
      {"run y = nmc stays in force", 1, 3, 3, {3}, 1, {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetPrintForMcRun writes into these globals. Without a fresh set, a bDbgMcSummary left at 1
    // by an earlier case could satisfy the check below.
    debugFlags = DebugPrintFlags{};
    debugFlags.bDbgXuFinal = 1;
    debugFlags.bDbgAvgAvg = 1;
    debugFlags.bDbgRunYOnly = static_cast<std::int16_t>(c.runYOnly);
    OpenDebugFile("perrun_gating");
    std::vector<int> full;
    for (int run = 1; run <= c.nmc; ++run) {
      SetPrintForMcRun(run, c.y);
      if (debugFlags.bDbgXuFinal == 1) full.push_back(run);
      // Nothing in this loop sets bDbgMcSummary; the call itself must have it at 1 as soon as full
      // printing is restricted, which is from run 2, or from run 1 when one run is singled out.
      if (run >= 2 || c.runYOnly == 1) {
        EXPECT_EQ(debugFlags.bDbgMcSummary, 1);
      }
    }
    const std::string dbg = CloseDebugFile();
    EXPECT_EQ(full, c.fullRuns);
    EXPECT_EQ(debugFlags.bDbgXuFinal, c.flagAfter);
    EXPECT_EQ(debugFlags.bDbgAvgAvg, 1);  // the Averages page is never touched
    for (int run = 1; run <= c.nmc; ++run) {
      // The search is by substring, so "i = 1" would also match "i = 10"; the cases stay at three
      // runs or fewer.
      const std::string line = "\r\n\r\n\r\n Print for Monte Carlo run i = " + std::to_string(run);
      const bool expected =
          std::find(c.runLines.begin(), c.runLines.end(), run) != c.runLines.end();
      EXPECT_EQ(dbg.find(line) != std::string::npos, expected) << run;
    }
  }
}

TEST_F(PerRunTest, StoresTheRunAndResetsThePathsForTheNextMethod) {
  MakeCompareModel(2, 2);
  ClosedLoopArrays a(1, 1, 1, 2, 1);
  a.x0[1][1] = 1.0;
  a.theta0[1][1] = 0.9;
  // Values that differ by period reveal a shifted column: xs becomes (1, 2, 3) and thetatrue (0.9,
  // 1.9, 2.9), so period 2 must be stored as 3.0 and 2.9.
  for (int t = 0; t <= 2; ++t) {
    a.xs[1][t] = 1.0 + t;
    a.thetas[1][t] = 0.8;
    a.thetatrue[1][t] = 0.9 + t;
    a.xtws[1][t] = 0.5;
  }
  a.us[1][0] = -1.0;
  a.us[1][1] = -2.0;
  McMethodStats stats(1, 1, 2, 2, false, false);
  std::vector<int> asked;
  // Records the method at the moment of the question, so the last check on asked also covers the
  // solve state the hook sees.
  solveHooks.askScenario = [&](HWND) { asked.push_back(solveState.iCurrentMethod); };
  McPreferences prefs;
  prefs.bAskScenario = 1;
  headless::ExpectBox(IDOK);
  solveState.iCurrentMethod = iMethodCeWo;
  DisplayStoreResults(HWND{}, 1, 2, iMethodCeWo, 7.5, a, stats, prefs);

  EXPECT_DOUBLE_EQ(model.xsCeWo[1][2], 3.0);
  EXPECT_DOUBLE_EQ(model.usCeWo[1][1], -2.0);
  EXPECT_DOUBLE_EQ(model.xtwsCeWo[1][0], 0.5);
  EXPECT_DOUBLE_EQ(model.thetasCeWo[1][2], 0.8);
  EXPECT_DOUBLE_EQ(model.thetatrueCeWo[1][2], 2.9);
  EXPECT_TRUE(model.thetasCeWo.HasRanges(1, 1, 0, 3));
  EXPECT_DOUBLE_EQ(model.dCriterionCeWo, 7.5);
  // The run was added to the sums before its paths were cleared: xs in period 1 was 2.0, and this
  // is the only run.
  EXPECT_DOUBLE_EQ(stats.SumXs[1][1], 2.0);
  ASSERT_EQ(headless::ShownBoxes().size(), 1U);
  EXPECT_EQ(headless::ShownBoxes()[0].text, "Scenario solution stored for plot");
  EXPECT_EQ(headless::ShownBoxes()[0].caption, "Scenario");
  EXPECT_THAT(asked, ElementsAre(iMethodCeWo));

  // The next method starts from x0 and theta0, never from this run's paths.
  EXPECT_DOUBLE_EQ(a.xs[1][0], 1.0);
  EXPECT_DOUBLE_EQ(a.xs[1][2], 0.0);
  EXPECT_DOUBLE_EQ(a.us[1][0], 0.0);
  EXPECT_DOUBLE_EQ(a.thetatrue[1][0], 0.9);
  EXPECT_DOUBLE_EQ(a.thetatrue[1][1], 0.0);
  EXPECT_DOUBLE_EQ(a.thetas[1][1], 0.8);  // the estimates are rewritten by the next run
}

TEST_F(PerRunTest, NoScenarioQuestionWhenThePreferenceIsOff) {
  MakeCompareModel(1, 1);
  ClosedLoopArrays a(1, 1, 1, 1, 1);
  McMethodStats stats(1, 1, 1, 1, false, false);
  int asked = 0;
  solveHooks.askScenario = [&](HWND) { ++asked; };
  DisplayStoreResults(HWND{}, 1, 1, iMethodHcfr, 1.0, a, stats, McPreferences{});
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(headless::ShownBoxes().empty());
}

TEST_F(PerRunTest, ZeroInitialPrintsUnderTheTrueParameterFlag) {
  debugFlags.bDbgThetaTrueInterm = 1;
  OpenDebugFile("perrun_zero");
  DoubleMatrix x0 = mat2(1, 1, 1, 1), theta0 = mat2(1, 1, 1, 1);
  x0[1][1] = 2.0;
  theta0[1][1] = 0.5;
  DoubleMatrix xs = mat2(1, 1, 0, 1), us = mat2(1, 1, 0, 0), thetatrue = mat2(1, 1, 0, 1);
  // A leftover value in period 1 that has to be gone from the print: xs must read (2.0, 0.0), with
  // x0 in period 0.
  xs[1][1] = 9.0;
  ZeroInitialXsUsTh(1, 1, 1, 1, x0, theta0, xs, us, thetatrue);
  const std::string dbg = CloseDebugFile();
  EXPECT_THAT(EntryValues(dbg, "thetatrue in ZeroInitialXsUsTh"), ElementsAre(0.5, 0.0));
  EXPECT_THAT(EntryValues(dbg, "xs in ZeroInitialXsUsTh"), ElementsAre(2.0, 0.0));
  EXPECT_THAT(EntryValues(dbg, "us in ZeroInitialXsUsTh"), ElementsAre(0.0));
  EXPECT_THAT(dbg, Not(HasSubstr("nan")));
}

}  // namespace
