// The Compare command on a small stochastic model: one run opens the display through the hook,
// more runs show the summary boxes, the debug gating from the second run on, the refusals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "compare_fixture.h"
#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "model/store.h"
#include "platform/cursor.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "platform/window.h"
#include "solvers/hooks.h"
#include "solvers/montecarlo/compare.h"
#include "solvers/random/state.h"
#include "solvers/solve_state.h"
#include "solvers/solver_results.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// Drives maincompare on a one-state model built by MakeCompareModel and checks what the command
// leaves behind: boxes, hook calls, debug text, and result sets in the global model. Each test
// sets its cells, method flags and hooks first, then queues the answers to the boxes it expects,
// opens the debug file if it needs the text, and runs the command. The main window made in SetUp
// is passed to maincompare as owner and is searched for progress bars. Since model, debugFlags,
// solveState and randomState are globals that a run changes, tests that run the command more than
// once put back what the next pass depends on.
class CompareCommandTest : public CompareTest {
 protected:
  // The base SetUp comes first, then the window, which has to exist before a test calls
  // maincompare or ProgressBars. A failed ASSERT here ends the setup, so the test body does not
  // run with an empty handle.
  void SetUp() override {
    CompareTest::SetUp();
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "CompareTestMain";
    ASSERT_TRUE(RegisterClass(wc));
    main_ = CreateWindow("CompareTestMain", "Pelki", WS_OVERLAPPEDWINDOW, 10, 70, 700, 450, HWND{},
                         HMENU{}, HINSTANCE{}, nullptr);
    ASSERT_TRUE(main_);
  }
  static void SelectCeAndOlf() {
    model.bMethodCe = 1;
    model.bMethodOlf = 1;
  }
  // The progress bars among the main window's children.
  std::vector<HWND> ProgressBars() const {
    // Children are picked by window class, so the result is empty both before the command makes
    // its bar and after it has removed it.
    std::vector<HWND> bars;
    for (const HWND child : GetChildWindows(main_)) {
      if (GetClassName(child) == PROGRESS_CLASS) bars.push_back(child);
    }
    return bars;
  }
  HWND main_{};
};

TEST_F(CompareCommandTest, OneRunOpensTheDisplayThroughTheHook) {
  MakeCompareModel(1, 3);
  SelectCeAndOlf();
  std::vector<int> shown;
  // Starts at a value no bar position can have, so a hook that was not called, or that left early
  // at its ASSERT, fails the position check below.
  int position = -1;
  // The hook runs while maincompare is still active, which is the one moment at which the progress
  // bar and the wait cursor can be observed. The ASSERT inside it returns from the lambda alone,
  // not from the test.
  solveHooks.showResults = [&](int) {
    shown.push_back(solveState.iMethodSel);
    const std::vector<HWND> bars = ProgressBars();
    ASSERT_THAT(bars, SizeIs(1));
    position = static_cast<int>(SendMessage(bars[0], PBM_GETPOS, 0, 0));
    EXPECT_TRUE(IsWaitCursorShown());
  };
  EXPECT_EQ(maincompare(main_, McPreferences{}), 0);

  EXPECT_THAT(shown, SizeIs(1));
  // One, although two methods were selected: the bar had advanced by the one Monte Carlo run, not
  // once for each method.
  EXPECT_EQ(position, 1);
  EXPECT_TRUE(ProgressBars().empty());
  EXPECT_TRUE(headless::ShownBoxes().empty());
  EXPECT_EQ(solveState.iCurrentMethod, iMethodNone);
  // The selected methods' result sets hold the run, the others stay empty.
  EXPECT_TRUE(model.xsCe.HasRanges(1, 1, 0, 3));
  EXPECT_DOUBLE_EQ(model.xsCe[1][0], 1.0);
  EXPECT_TRUE(std::isfinite(model.xsOlf[1][3]));
  EXPECT_DOUBLE_EQ(model.dCriterionCe, solverResults.dCriterionCe);
  EXPECT_GT(model.dCriterionOlf, 0.0);
  // HCFR was not selected, so its last period still holds zero.
  EXPECT_DOUBLE_EQ(model.xsHcfr[1][3], 0.0);
  // Only the methods that ran count as solved.
  for (int method = 1; method <= 7; ++method)
    EXPECT_EQ(ResultsSolved(method), method == iMethodCe || method == iMethodOlf) << method;
}

TEST_F(CompareCommandTest, SeveralRunsShowTheSummaryBoxesAndNoDisplay) {
  MakeCompareModel(3, 3);
  SelectCeAndOlf();
  int shown = 0;
  solveHooks.showResults = [&](int) { ++shown; };
  // Two answers are queued because a comparison of several runs ends with two boxes, the method
  // count and the average criteria.
  headless::ExpectBox(IDOK);
  headless::ExpectBox(IDOK);
  OpenDebugFile("compare_summary");
  maincompare(main_, McPreferences{});
  const std::string dbg = CloseDebugFile();

  EXPECT_EQ(shown, 0);
  const auto& boxes = headless::ShownBoxes();
  ASSERT_THAT(boxes, SizeIs(2));
  EXPECT_EQ(boxes[0].caption, "Method Count");
  EXPECT_EQ(boxes[1].caption, "Average Criterion Values");
  // CE and OLF are a counted pair: one count per run.
  const std::vector<double> ce = EntryValues(dbg, "Runs with Lowest Criterion in CE");
  const std::vector<double> olf = EntryValues(dbg, "Runs with Lowest Criterion in OLF");
  ASSERT_THAT(ce, SizeIs(1));
  ASSERT_THAT(olf, SizeIs(1));
  // Each of the three runs is credited to exactly one of the two methods, so the counts add up to
  // nmc with no run missed or counted twice.
  EXPECT_EQ(ce[0] + olf[0], 3.0);
  // The count is cast to int because to_string of a double would give "2.000000", which the box
  // text does not contain.
  EXPECT_THAT(boxes[0].text, HasSubstr("HCFR = 0, CE = " + std::to_string(int(ce[0]))));
  // The table holds each run's criteria; the averages are its column means.
  const std::vector<double> table = EntryValues(dbg, "mcResults");
  // Three runs of five columns, stored row by row. Column 0 is HCFR, 1 is CE and 3 is OLF, so CE
  // of the three runs is at 1, 6 and 11, and OLF of the last run is at 2 * 5 + 3 = 13.
  ASSERT_THAT(table, SizeIs(15));
  const double meanCe = (table[1] + table[6] + table[11]) / 3.0;
  EXPECT_THAT(EntryValues(dbg, "Average Criterion Value for CE"),
              ElementsAre(::testing::DoubleNear(meanCe, 1e-9)));
  // Columns of methods that were not selected stay zero, here the first column in the first run
  // and the last column in the last run.
  EXPECT_EQ(table[0], 0.0);
  EXPECT_EQ(table[14], 0.0);
  EXPECT_NEAR(table[13], model.dCriterionOlf, 1e-9);  // the last run stays in the result set
  EXPECT_EQ(solveState.iMethodSel, 2165);             // the last method run
}

TEST_F(CompareCommandTest, FromTheSecondRunOnOnlyTheSummaryPrints) {
  MakeCompareModel(3, 2);
  model.bMethodHcfr = 1;
  model.bMethodCe = 1;
  debugFlags.bDbgXuFinal = 1;
  debugFlags.bDbgRanVarsMeans = 1;
  headless::ExpectBox(IDOK);
  headless::ExpectBox(IDOK);
  OpenDebugFile("compare_gating");
  maincompare(main_, McPreferences{});
  const std::string dbg = CloseDebugFile();

  // Counts the occurrences of a piece of text. The leading line feed in the searched headings ties
  // them to the start of a line.
  const auto count = [&](const std::string& what) {
    int n = 0;
    for (std::size_t at = dbg.find(what); at != std::string::npos; at = dbg.find(what, at + 1)) ++n;
    return n;
  };
  // Three runs were made but the paths appear once for each method, since the gating switches
  // their flag off after the first run.
  EXPECT_EQ(count("\n xs in CompareHcfr "), 1);
  EXPECT_EQ(count("\n xs in CompareCe "), 1);
  EXPECT_EQ(debugFlags.bDbgXuFinal, 0);    // left as the gating set it
  EXPECT_EQ(debugFlags.bDbgMcSummary, 1);  // so the summary is printed
  EXPECT_TRUE(HasEntry(dbg, "mcResults"));
  // The random-term means follow the user's choice, not the gating.
  EXPECT_EQ(debugFlags.bDbgRanVarsMeans, 1);
  EXPECT_TRUE(HasEntry(dbg, "xsimean in maincompare"));
}

TEST_F(CompareCommandTest, TheSameComparisonFromTheSameSeedGivesTheSameNumbers) {
  MakeCompareModel(2, 3);
  model.bMethodHcfr = 1;
  model.bMethodCe = 1;
  model.bMethodOlf = 1;
  std::vector<std::vector<double>> tables;
  std::vector<double> lastXs;
  for (int pass = 0; pass < 2; ++pass) {
    // The random state is replaced as a whole so that both passes draw the same sequence. That
    // also discards the machine epsilon, which therefore has to be set again.
    randomState = RandomState{};
    randomState.dMachineEps = 2.220446049250313e-16;
    headless::ExpectBox(IDOK);
    headless::ExpectBox(IDOK);
    OpenDebugFile("compare_repeat");
    // A comparison of several runs leaves this flag at 1, so it is cleared to let the second pass
    // start from the same flags as the first.
    debugFlags.bDbgMcSummary = 0;
    maincompare(main_, McPreferences{});
    tables.push_back(EntryValues(CloseDebugFile(), "mcResults"));
    lastXs.push_back(model.xsOlf[1][3]);
  }
  ASSERT_THAT(tables[0], SizeIs(10));
  // Compared without a tolerance: the same seed has to give identical numbers, not just close
  // ones.
  EXPECT_EQ(tables[0], tables[1]);
  EXPECT_EQ(lastXs[0], lastXs[1]);
  // Entries 0 and 5 are the first column, HCFR, of runs 1 and 2.
  EXPECT_NE(tables[0][0], tables[0][5]);  // the two runs met different noise
}

TEST_F(CompareCommandTest, RefusalsAndEarlyEnds) {
  // The length of captions is also the number of boxes queued, and answer is given to each of
  // them. ithnKind has a default so that just the bad map case needs to name it.
  struct Case {
    const char* name;
    int stochastic;
    int nmc;
    const char* q;
    int warnings;
    int answer;
    std::vector<std::string> captions;
    const char* ithnKind = "0";
  };
  // The last tiny Q case sets nmc to 0 on purpose. With warnings off the question about Q is
  // skipped, and the command then stops at the zero run count, so a single box appears; if the
  // question were still asked there would be two.
  const Case cases[] = {
      {"deterministic", 1720, 1, "0.01", 1, IDOK, {"Warning!!"}},
      {"zero runs", 1724, 0, "0.01", 1, IDOK, {"Warning!"}},
      {"negative runs", 1724, -2, "0.01", 1, IDOK, {"Warning!"}},
      {"tiny Q answered No", 1724, 1, "0", 1, IDNO, {"Warning!"}},
      {"tiny Q without warnings", 1724, 0, "0", 0, IDOK, {"Warning!"}},
      // An unusable parameter map is refused once, before any run.
      {"bad ITHN", 1724, 2, "0.01", 1, IDOK, {"Error in input."}, "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    headless::Reset();
    MakeCompareModel(c.nmc, 2);
    // The case's values are written after MakeCompareModel, which would otherwise put its own
    // cells over them.
    model.iStochasticTerms = static_cast<OptionCode>(c.stochastic);
    SetCells(model.lpszMatQ, {c.q});
    SetCells(model.lpszMatITHN, {c.ithnKind});
    model.bMethodCe = 1;
    // Set beforehand so that the check for 0 below shows that the command clears it on an early
    // end too.
    solveState.bSolveQlp = 1;
    int shown = 0;
    solveHooks.showResults = [&](int) { ++shown; };
    for (std::size_t i = 0; i < c.captions.size(); ++i) headless::ExpectBox(c.answer);
    McPreferences prefs;
    prefs.bWarningMessages = static_cast<std::int16_t>(c.warnings);
    maincompare(main_, prefs);
    std::vector<std::string> captions;
    for (const ShownBox& box : headless::ShownBoxes()) captions.push_back(box.caption);
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(solveState.bSolveQlp, 0);
    EXPECT_FALSE(IsWaitCursorShown());
    EXPECT_TRUE(ProgressBars().empty());
    EXPECT_EQ(model.dCriterionCe, 0.0);
  }
}

TEST_F(CompareCommandTest, ScenarioQuestionForEveryMethodOfEveryRun) {
  MakeCompareModel(2, 2);
  SelectCeAndOlf();
  std::vector<int> asked;
  // The current method is recorded at the moment of the question, so the list shows the order of
  // the loops: runs outside, methods inside, giving CE, OLF, CE, OLF for two runs.
  solveHooks.askScenario = [&](HWND owner) {
    EXPECT_EQ(owner, main_);
    asked.push_back(solveState.iCurrentMethod);
  };
  for (int i = 0; i < 4; ++i) headless::ExpectBox(IDOK);  // "Scenario solution stored for plot"
  // The two summary boxes follow the four scenario boxes, making six answers in all.
  headless::ExpectBox(IDOK);
  headless::ExpectBox(IDOK);
  McPreferences prefs;
  prefs.bAskScenario = 1;
  maincompare(main_, prefs);
  EXPECT_THAT(asked, ElementsAre(iMethodCe, iMethodOlf, iMethodCe, iMethodOlf));
  EXPECT_EQ(headless::ShownBoxes()[0].owner, main_);
}

}  // namespace

namespace {

// A model of one period point has nothing to control: the runs only value x(0).
TEST_F(CompareCommandTest, ModelWithoutControlPeriodsRunsWithinItsArrays) {
  // With T = 0 the control periods 0 to T - 1 form an empty range, while the states still have
  // period 0.
  MakeCompareModel(2, 0);
  SelectCeAndOlf();
  model.bMethodHcfr = 1;
  // These prints average or take variances over periods and runs, so they are switched on to take
  // them through the empty control range.
  debugFlags.bDbgAvgAvg = 1;
  debugFlags.bDbgVarStateByPeriod = 1;
  debugFlags.bDbgVarControlByPeriod = 1;
  debugFlags.bDbgRanVarsMeans = 1;
  headless::ExpectBox(IDOK);
  headless::ExpectBox(IDOK);
  OpenDebugFile("compare_no_periods");
  maincompare(main_, McPreferences{});
  const std::string dbg = CloseDebugFile();
  EXPECT_DOUBLE_EQ(model.dCriterionCe, 0.5);  // 1/2 x(0)^2
  // The state average covers the single period 0, where x is 1 in both runs, so the average over
  // runs is (1 + 1) / 2 = 1.
  EXPECT_THAT(EntryValues(dbg, "AvgAvgXsTimeCe"), ElementsAre(1.0));
}

}  // namespace

namespace {

TEST_F(CompareCommandTest, HeaderAndSeedLinesUnderTheirFlags) {
  MakeCompareModel(1, 2);
  model.bMethodCe = 1;
  debugFlags.bDbgSystemEquations = 1;
  debugFlags.bDbgSumSqDiff = 1;
  OpenDebugFile("compare_header");
  maincompare(main_, McPreferences{});
  const std::string dbg = CloseDebugFile();
  // The expected text is matched byte for byte, including the mix of bare line feeds after labels
  // and carriage return pairs between blocks, so a change of line ends in the printing code shows
  // up here.
  EXPECT_THAT(dbg, HasSubstr(" Debug File for OLF \r\n"));
  EXPECT_THAT(dbg, HasSubstr("\r\n Observation Variables, ny \n   1\r\n Uncertain Parameters, np "
                             "\n   1\r\n Time Periods, nt \n   2\r\n"));
  EXPECT_THAT(dbg, HasSubstr("\r\n Monte Carlo Runs, nmc \n   1"));
  EXPECT_THAT(dbg, HasSubstr("\r\n\r\n\r\n Monte Carlo seed for JX generator = 27"
                             "\r\n\r\n\r\n Monte Carlo seed for Brens' generator = 0.500000"));
}

TEST_F(CompareCommandTest, InitialParameterEstimateFollowsTheSourceSettings) {
  struct Case {
    const char* name;
    int random, different;
    double first;  // the estimate every run starts from
    bool box;
  };
  // Read-in terms: TH0 = 0.9, TH0DIFF = 0.5; TH0DEV = 0.2 is read with measurement error only.
  for (const Case& c :
       {Case{"theta0", 0, 0, 0.9, false}, Case{"theta0diff", 0, 1, 0.5, false},
        Case{"theta0 + th0dev", 1, 0, 0.9, false}, Case{"both set", 1, 1, 0.9, true}}) {
    SCOPED_TRACE(c.name);
    headless::Reset();
    MakeCompareModel(1, 2);
    model.iRandomSource = 454;
    // The deviation is filled in although it must not be used here. If it were added, the third
    // case would start from 0.9 + 0.2 = 1.1 instead of 0.9.
    SetCells(model.lpszMatTH0DEV, {"0.2"});
    SetCells(model.lpszMatTH0DIFF, {"0.5"});
    model.bRandomTheta0 = static_cast<CheckFlag>(c.random);
    model.bTheta0Different = static_cast<CheckFlag>(c.different);
    // CEWO is the method run because its estimate does not move, so the starting value can be read
    // in period 0 and again in the last period, 2.
    model.bMethodCeWo = 1;
    if (c.box) headless::ExpectBox(IDOK);
    maincompare(main_, McPreferences{});
    EXPECT_EQ(headless::ShownBoxes().size(), c.box ? 1U : 0U);
    if (c.box) {
      EXPECT_EQ(headless::ShownBoxes()[0].caption, "Warning !");
    }
    // CEWO keeps its initial estimate in every period.
    EXPECT_NEAR(model.thetasCeWo[1][0], c.first, 1e-12);
    EXPECT_NEAR(model.thetasCeWo[1][2], c.first, 1e-12);
    // The true parameter starts from TH0 in all four cases, also where the estimate starts from
    // TH0DIFF at 0.5.
    EXPECT_NEAR(model.thetatrueCeWo[1][0], 0.9, 1e-12);
  }
}

}  // namespace

namespace {

// A debug file that takes nothing (a full disk) loses the print, never the comparison.
TEST_F(CompareCommandTest, AFullDebugFileNeverChangesTheComparison) {
  MakeCompareModel(2, 2);
  SelectCeAndOlf();
  std::vector<double> criteria;
  // The pass without a file comes first and serves as the reference. Each pass adds CE and then
  // OLF, so entries 0 and 1 are compared with entries 2 and 3.
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full);
    randomState = RandomState{};
    randomState.dMachineEps = 2.220446049250313e-16;
    // The gating of the first comparison changes the flags, so they are reset along with the
    // random state before each pass.
    debugFlags = DebugPrintFlags{};
    if (full) {
      // This Linux device opens normally but refuses each write as if the disk were full, so the
      // failure comes at the first print and not at the open.
      debugPrint.hDebugFile = _lopen("/dev/full", OF_WRITE);
      ASSERT_GT(debugPrint.hDebugFile, 0);
      debugFlags.bDbgSystemEquations = 1;
      debugFlags.bDbgSumSqDiff = 1;
      debugFlags.bDbgXuFinal = 1;
    }
    headless::ExpectBox(IDOK);
    headless::ExpectBox(IDOK);
    maincompare(main_, McPreferences{});
    // After the failed writes the command has given up the handle, so nothing is left for the test
    // to close.
    EXPECT_EQ(debugPrint.hDebugFile, 0);
    criteria.push_back(model.dCriterionCe);
    criteria.push_back(model.dCriterionOlf);
  }
  EXPECT_EQ(criteria[0], criteria[2]);
  EXPECT_EQ(criteria[1], criteria[3]);
  // Keeps the comparisons above from passing merely because no run was made and the criteria
  // stayed at zero.
  EXPECT_NE(criteria[0], 0.0);
}

}  // namespace
