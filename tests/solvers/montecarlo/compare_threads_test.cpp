// Compare on several threads gives the bytes of one thread: result sets, criteria, counts, the
// debug file and the random stream afterwards, over the stochastic levels, measurement error,
// forward variables (an iteration that fails changes every later run) and the policy effect;
// and a cancelled Compare ends after the run in hand, shows how many were made and prints no
// statistics.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "compare_fixture.h"
#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "model/store.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "solvers/montecarlo/compare.h"
#include "solvers/montecarlo/stochastic_wo.h"
#include "solvers/random/state.h"
#include "solvers/solve_state.h"
#include "solvers/solver_results.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// One model setup for CompareOn. MakeModel branches on level: 1722 leaves out the uncertain
// parameters, 1728 adds the observation matrices, and the default 1724 has the parameters without
// them.
struct Variant {
  const char* name;
  std::int16_t level = 1724;
  bool forward = false;
  bool policy = false;
};

// Two states, two controls, two uncertain parameters (A[1][1] and B[2][2]), T = 7, all five
// methods; generated random terms.
void MakeModel(const Variant& v, int nmc, bool allNoise = true) {
  StoreOptions o;
  o.n = 2;
  o.m = 2;
  // The same test on 1722 guards the TH0, SITT0 and ITHN cells below, so the two conditions have
  // to change together.
  o.np = v.level == 1722 ? 0 : 2;
  o.T = 7;
  o.iStochasticTerms = v.level;
  o.iForwardVars = v.forward ? 405 : 404;
  // Three iterations against a tolerance of 1e-14 are too few for some run to converge. The test
  // of all variants asserts that failure, so a higher limit here could take away the case it
  // relies on.
  o.nIterLimit = v.forward ? 3 : 20;
  o.dTolerance = 1e-14;
  MakeStore(o);
  if (v.level == 1728) {
    // The number of observations is set after MakeStore, so the matrices are allocated again. This
    // has to come before the H, R and GAM cells below, which are filled in for two observations.
    model.nSizeObservations = 2;
    AllocModelMatrices();
  }
  model.nmc = nmc;
  model.iRandomSource = 455;
  model.bNoiseSystemEq = 1;
  model.bRandomTheta0 = 1;
  // Without allNoise only the system noise and theta0 stay random.
  model.bRandomX0 = allNoise ? 1 : 0;
  model.bNoiseParamEq = allNoise ? 1 : 0;
  model.bNoiseMeasEq = allNoise ? 1 : 0;
  SetCells(model.lpszMatA, {"0.9", "0.1", "0.05", "0.8"});
  SetCells(model.lpszMatB, {"1", "0.2", "0", "0.5"});
  SetCells(model.lpszMatX0, {"1", "-0.5"});
  FillCells(model.lpszMatWT, "1");
  FillCells(model.lpszMatLAMBDAT, "0.5");
  SetCells(model.lpszMatQ, {"0.01", "0", "0", "0.02"});
  if (v.level != 1722) {
    SetCells(model.lpszMatTH0, {"0.9", "0.5"});
    SetCells(model.lpszMatSITT0, {"0.04", "0", "0", "0.02"});
    // Each row is kind, row, column: 0 1 1 names A[1][1] and 1 2 2 names B[2][2]. TH0 above starts
    // them at 0.9 and 0.5, the values those cells already have in A and B.
    SetCells(model.lpszMatITHN, {"0", "1", "1", "1", "2", "2"});
  }
  SetCells(model.lpszMatG, {"-0.3", "-0.1", "0", "-0.2"});
  SetCells(model.lpszMatg, {"0.1", "0"});
  if (v.forward) {
    SetCells(model.lpszMatD1, {"0.2", "0", "0", "0.1"});
  }
  if (v.policy) {
    model.iPolicyToParam = 407;
    SetCells(model.lpszMatN, {"0.01", "0", "0", "0.02"});
  }
  if (v.level == 1728) {
    SetCells(model.lpszMatD, {"1", "0", "0", "1"});
    SetCells(model.lpszMatGAM, {"0.0001", "0", "0", "0.0001"});
    SetCells(model.lpszMatH, {"1", "0", "0", "1"});
    SetCells(model.lpszMatR, {"0.01", "0", "0", "0.01"});
    SetCells(model.lpszMatSIXX0, {"0.01", "0", "0", "0.01"});
  }
  model.bMethodHcfr = 1;
  model.bMethodCe = 1;
  model.bMethodCeWo = 1;
  model.bMethodOlf = 1;
  model.bMethodOlfIn = 1;
}

// Raw bytes make the comparison exact: a difference in the last bit, or -0 against 0, counts as a
// difference, which a comparison with a tolerance would let through.
void AppendBytes(std::string& out, const DoubleMatrix& M) {
  out.append(reinterpret_cast<const char*>(M.Data()), M.Size() * sizeof(double));
}

// Everything a Compare leaves, as bytes.
std::string Outcome(const std::string& dbg) {
  std::string out = dbg;
  // Relies on the method constants being consecutive from iMethodHcfr to iMethodOlfIn.
  for (int method = iMethodHcfr; method <= iMethodOlfIn; ++method) {
    const MethodResultSet set = ResultSetOf(method);
    for (const DoubleMatrix* M : {set.xs, set.us, set.thetas, set.thetatrue}) AppendBytes(out, *M);
    out.append(reinterpret_cast<const char*>(set.dCriterion), sizeof(double));
  }
  // The stream is part of the outcome because a draw too many or too few would alter whatever is
  // solved next, even when all results agree. The fields go in one by one, so padding bytes of the
  // struct can't enter the comparison.
  const RandomState& r = randomState;
  out.append(reinterpret_cast<const char*>(&r.fSeedBrens), sizeof r.fSeedBrens);
  out.append(reinterpret_cast<const char*>(&r.bNormalCached), sizeof r.bNormalCached);
  out.append(reinterpret_cast<const char*>(&r.dNormalCached), sizeof r.dNormalCached);
  out += std::to_string(model.bForwardLoopFailed);
  // The boxes are added in the order shown, so a changed count, average or number of boxes makes
  // the outcomes differ.
  for (const ShownBox& box : headless::ShownBoxes()) out += box.caption + "|" + box.text + "\n";
  return out;
}

class CompareThreadsTest : public CompareTest {
 protected:
  void SetUp() override {
    CompareTest::SetUp();
    MakeMainWindow();
  }
  void TearDown() override {
    // The variable belongs to the whole process and would otherwise set the thread count of later
    // tests.
    unsetenv("PELKI_THREADS");
    CompareTest::TearDown();
  }
  void MakeMainWindow() {
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "CompareThreadsMain";
    RegisterClass(wc);
    main_ = CreateWindow("CompareThreadsMain", "Pelki", WS_OVERLAPPEDWINDOW, 10, 70, 700, 450,
                         HWND{}, HMENU{}, HINSTANCE{}, nullptr);
    ASSERT_TRUE(main_);
    ShowWindow(main_, SW_SHOW);
  }
  // One Compare of nmc runs on `threads` threads from a fresh stream, with the statistics and
  // the summary printed.
  std::string CompareOn(const Variant& v, int nmc, int threads) {
    // Both resets come before the window, the model and the debug flags are set up, so each call
    // starts from the same state and its outcome can be held against that of an earlier call.
    headless::Reset();
    ResetMonteCarloGlobals();
    randomState.dMachineEps = 2.220446049250313e-16;
    MakeMainWindow();
    setenv("PELKI_THREADS", std::to_string(threads).c_str(), 1);
    MakeModel(v, nmc);
    debugFlags.bDbgAvgStateByRun = 1;
    debugFlags.bDbgAvgAvg = 1;
    debugFlags.bDbgAvgVar = 1;
    debugFlags.bDbgSumSqDiff = 1;
    debugFlags.bDbgVarStateByPeriod = 1;
    debugFlags.bDbgVarControlByPeriodT = 1;
    debugFlags.bDbgMcArrays = 1;
    debugFlags.bDbgRanVarsMeans = 1;
    // The boxes come up inside maincompare, while this function is blocked in the call, so the OK
    // answers have to be queued beforehand.
    for (int i = 0; i < 8; ++i) headless::ExpectBox(IDOK);
    OpenDebugFile("compare_threads");
    maincompare(main_, McPreferences{});
    return Outcome(CloseDebugFile());
  }
  HWND main_{};
};

TEST_F(CompareThreadsTest, AnyThreadCountGivesTheBytesOfOne) {
  // hardware_concurrency may return 0 when the count is unknown; the lower bound of 2 keeps this
  // case on more than one thread.
  const int all = static_cast<int>(std::max(2U, std::thread::hardware_concurrency()));
  const Variant variants[] = {
      {"additive noise", 1722},
      {"parameter uncertainty", 1724},
      {"measurement error", 1728},
      {"forward variables", 1724, true},
      {"policy effect", 1724, false, true},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.name);
    // More runs than one batch of a thread, so the draws go on across batches.
    const int nmc = 150;
    const std::string one = CompareOn(v, nmc, 1);
    // Two outcomes without any results would also be equal, so the reference has to contain the
    // table of runs, and below it no "nan".
    EXPECT_THAT(one, HasSubstr("mcResults"));
    EXPECT_THAT(one, Not(HasSubstr("nan")));
    for (const int threads : {2, 7, all}) {
      SCOPED_TRACE(threads);
      // A plain comparison inside EXPECT_TRUE keeps a failure from printing two long binary
      // strings.
      EXPECT_TRUE(CompareOn(v, nmc, threads) == one);
    }
    // The short iteration fails in some run, which every later run then feels.
    if (v.forward) {
      EXPECT_EQ(model.bForwardLoopFailed, 1);
    }
  }
}

TEST_F(CompareThreadsTest, StochasticWithoutUpdatingOnAnyThreadCountGivesTheBytesOfOne) {
  std::vector<std::string> outcomes;
  for (const int threads : {1, 2, 7}) {
    SCOPED_TRACE(threads);
    headless::Reset();
    ResetMonteCarloGlobals();
    MakeMainWindow();
    setenv("PELKI_THREADS", std::to_string(threads).c_str(), 1);
    // Parameter blocks present but np ignored at additive noise.
    MakeModel({"rule", 1722}, 700, false);
    // MakeModel built the store with np = 0 and filled no theta cells, so a solver that used this
    // 3 would be working with parameters that were never given.
    model.np = 3;
    stochWoMethods.bMethodWoHcfr = 1;
    stochWoMethods.bMethodWoCe = 1;
    stochWoMethods.bMethodWoOlf = 1;
    debugFlags.bDbgRanVarsMeans = 1;
    OpenDebugFile("stochwo_threads");
    EXPECT_EQ(SolveStochWoUp(main_), 1);
    std::string out = CloseDebugFile();
    AppendBytes(out, model.xsHcfr);
    AppendBytes(out, model.usHcfr);
    out.append(reinterpret_cast<const char*>(&randomState.fSeedBrens), sizeof(float));
    EXPECT_TRUE(headless::ShownBoxes().empty());
    outcomes.push_back(out);
  }
  // Shows that the statistics were printed at all; the cancel test further down looks for the
  // absence of "xsimean".
  EXPECT_THAT(outcomes[0], HasSubstr("xsimean in maincompare"));
  EXPECT_TRUE(outcomes[1] == outcomes[0]);
  EXPECT_TRUE(outcomes[2] == outcomes[0]);
}

TEST_F(CompareThreadsTest, CancelEndsAfterTheRunInHandWithoutStatistics) {
  for (const int threads : {1, 4}) {
    SCOPED_TRACE(threads);
    headless::Reset();
    ResetMonteCarloGlobals();
    MakeMainWindow();
    setenv("PELKI_THREADS", std::to_string(threads).c_str(), 1);
    MakeModel({"cancel", 1724}, 200000, false);
    debugFlags.bDbgAvgAvg = 1;
    // A marker that the runs must overwrite; the check near the end uses it to tell that results
    // were stored in spite of the cancel.
    model.dCriterionCe = -1.0;
    HWND cancel{};
    // The user clicks Cancel the first time the command lets input through; Escape on the
    // second is the other way out.
    headless::ExpectWhileBusy([&] {
      for (const HWND child : GetChildWindows(main_)) {
        if (GetClassName(child) == "PelkiMcCancel") cancel = child;
      }
      ASSERT_TRUE(cancel);
      EXPECT_TRUE(headless::Click(cancel, IDCANCEL));
    });
    std::string text;
    headless::ExpectBox([&](const ShownBox& box) {
      text = box.text;
      EXPECT_EQ(box.caption, "Compare");
      return IDOK;
    });
    OpenDebugFile("compare_cancel");
    maincompare(main_, McPreferences{});
    const std::string dbg = CloseDebugFile();
    // Both numbers must convert. Then 0 < done < 200000 shows that at least one run was completed
    // and that the cancel took effect before the last.
    int done = 0, runs = 0;
    ASSERT_EQ(std::sscanf(text.c_str(), "Cancelled after %d of %d Monte Carlo runs.", &done, &runs),
              2)
        << text;
    EXPECT_EQ(runs, 200000);
    EXPECT_GT(done, 0);
    EXPECT_LT(done, 200000);
    EXPECT_EQ(headless::ShownBoxes().size(), 1U);  // no summary boxes
    EXPECT_THAT(dbg, Not(HasSubstr("AvgAvgXsTime")));
    EXPECT_THAT(dbg, Not(HasSubstr("mcResults")));
    EXPECT_NE(model.dCriterionCe, -1.0);  // the runs made left their result sets
    // Neither the progress bar nor the Cancel window may stay behind on the main window.
    for (const HWND child : GetChildWindows(main_)) {
      EXPECT_NE(GetClassName(child), PROGRESS_CLASS);
      EXPECT_NE(GetClassName(child), "PelkiMcCancel");
    }
  }
}

TEST_F(CompareThreadsTest, StochasticWithoutUpdatingCancelKeepsTheLastRun) {
  for (const int threads : {1, 3}) {
    SCOPED_TRACE(threads);
    headless::Reset();
    ResetMonteCarloGlobals();
    MakeMainWindow();
    setenv("PELKI_THREADS", std::to_string(threads).c_str(), 1);
    // So many runs that the Escape arrives long before the last one.
    MakeModel({"rule", 1722}, 50000000, false);
    stochWoMethods.bMethodWoHcfr = 1;
    debugFlags.bDbgRanVarsMeans = 1;
    headless::ExpectWhileBusy([&] { EXPECT_TRUE(headless::PressEscape(GetFocus())); });
    headless::ExpectBox(IDOK);
    OpenDebugFile("stochwo_cancel");
    EXPECT_EQ(SolveStochWoUp(main_), 1);
    const std::string dbg = CloseDebugFile();
    ASSERT_EQ(headless::ShownBoxes().size(), 1U);
    EXPECT_EQ(headless::ShownBoxes()[0].caption, "Stochastic w/o Updating");
    EXPECT_THAT(headless::ShownBoxes()[0].text, HasSubstr(" of 50000000 Monte Carlo runs."));
    EXPECT_THAT(dbg, Not(HasSubstr("xsimean")));  // no statistics of a part of the runs
    // Two states over periods 0 to T = 7: the result matrix of a run was stored although the
    // command was cancelled.
    EXPECT_TRUE(model.xsHcfr.HasRanges(1, 2, 0, 7));
  }
}

TEST_F(CompareThreadsTest, EscapeCancelsToo) {
  // The window from SetUp serves here, since this test makes a single pass and resets nothing in
  // between.
  setenv("PELKI_THREADS", "1", 1);
  MakeModel({"escape", 1724}, 100000, false);
  headless::ExpectWhileBusy([&] { EXPECT_TRUE(headless::PressEscape(GetFocus())); });
  headless::ExpectBox(IDOK);
  maincompare(main_, McPreferences{});
  ASSERT_EQ(headless::ShownBoxes().size(), 1U);
  EXPECT_THAT(headless::ShownBoxes()[0].text, HasSubstr("Cancelled after "));
}

}  // namespace
