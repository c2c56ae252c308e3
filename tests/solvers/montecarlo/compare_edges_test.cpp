// Compare at the edges of what the model allows: the observation count and the uncertain
// parameters of each stochastic level, and statistics whose spans or run counts leave nothing to
// divide by.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "compare_fixture.h"
#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "model/store.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "platform/window.h"
#include "solvers/montecarlo/compare.h"
#include "solvers/montecarlo/statistics.h"
#include "solvers/random/state.h"
#include "solvers/solver_results.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class CompareEdgesTest : public CompareTest {
 protected:
  void SetUp() override {
    CompareTest::SetUp();
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "CompareEdgesMain";
    ASSERT_TRUE(RegisterClass(wc));
    main_ = CreateWindow("CompareEdgesMain", "Pelki", WS_OVERLAPPEDWINDOW, 10, 70, 700, 450, HWND{},
                         HMENU{}, HINSTANCE{}, nullptr);
    ASSERT_TRUE(main_);
  }
  // The compare model at a stochastic level with ny observations and np parameters (their
  // blocks made as the level calls for them).
  static void MakeModel(int level, int ny, int np, int nmc) {
    StoreOptions o;
    o.np = level == 1722 ? 0 : 1;
    o.T = 2;
    o.iStochasticTerms = static_cast<std::int16_t>(level);
    MakeStore(o);
    model.nSizeObservations = 1;  // the blocks of one observation per state
    AllocModelMatrices();
    MakeCompareModelCells(nmc);
    model.nSizeObservations = ny;
    // The Size dialog lets np change where the parameter blocks are absent.
    model.np = np;
  }
  static void MakeCompareModelCells(int nmc) {
    model.nmc = nmc;
    model.iRandomSource = 455;
    model.bNoiseSystemEq = 1;
    SetCells(model.lpszMatA, {"0.9"});
    SetCells(model.lpszMatB, {"1"});
    SetCells(model.lpszMatX0, {"1"});
    FillCells(model.lpszMatWT, "1");
    FillCells(model.lpszMatLAMBDAT, "1");
    SetCells(model.lpszMatQ, {"0.01"});
    if (model.iStochasticTerms != 1722) {
      SetCells(model.lpszMatTH0, {"0.9"});
      SetCells(model.lpszMatSITT0, {"0.04"});
      SetCells(model.lpszMatITHN, {"0", "1", "1"});
    }
    if (model.iStochasticTerms == 1728) {
      FillCells(model.lpszMatH, "1");
      SetCells(model.lpszMatR, {"0.01"});
      SetCells(model.lpszMatSIXX0, {"0.01"});
    }
  }
  HWND main_{};
};

TEST_F(CompareEdgesTest, ObservationCountAndParametersByStochasticLevel) {
  struct Case {
    int level, ny, np;
    bool warned;  // "ny in maincompare not equal to nSizeObservations."
    bool runs;
  };
  const Case cases[] = {
      // Measurement error: the blocks have one row per observation; only n can be read.
      {1728, 1, 1, false, true},
      {1728, 0, 1, true, false},
      {1728, 2, 1, true, false},
      // Without measurement error the count is only noted (0 without a word).
      {1724, 1, 1, false, true},
      {1724, 0, 1, false, true},
      {1724, 2, 1, true, true},
      // Additive noise: no parameter blocks, whatever np holds.
      {1722, 1, 0, false, true},
      {1722, 1, 2, false, true},
      {1722, 0, 3, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " ny " << c.ny << " np " << c.np);
    headless::Reset();
    ASSERT_NO_FATAL_FAILURE(SetUp());
    MakeModel(c.level, c.ny, c.np, 1);
    model.bMethodCe = 1;
    model.dCriterionCe = -7.0;
    if (c.warned) headless::ExpectBox(IDOK);
    maincompare(main_, McPreferences{});
    std::vector<std::string> texts;
    for (const ShownBox& box : headless::ShownBoxes()) texts.push_back(box.text);
    EXPECT_EQ(texts, c.warned ? std::vector<std::string>{"ny in maincompare not equal to "
                                                         "nSizeObservations."}
                              : std::vector<std::string>{});
    if (c.runs) {
      EXPECT_TRUE(std::isfinite(model.dCriterionCe));
      EXPECT_NE(model.dCriterionCe, -7.0);
      EXPECT_TRUE(std::isfinite(model.xsCe[1][2]));
    } else {
      EXPECT_EQ(model.dCriterionCe, -7.0);  // no result set changes
    }
  }
}

TEST_F(CompareEdgesTest, AdditiveNoiseNamesNoParameterMatrix) {
  MakeModel(1722, 1, 4, 2);
  model.bMethodHcfr = 1;
  model.bMethodCe = 1;
  headless::ExpectBox(IDOK);
  headless::ExpectBox(IDOK);
  maincompare(main_, McPreferences{});
  for (const ShownBox& box : headless::ShownBoxes()) {
    EXPECT_THAT(box.text, Not(HasSubstr("ITHN")));
  }
  EXPECT_EQ(headless::ShownBoxes().size(), 2U);  // the two summary boxes
}

TEST_F(CompareEdgesTest, ARunMadeNotFiniteByACellNamesTheCell) {
  MakeModel(1724, 1, 1, 2);
  model.bMethodHcfr = 1;
  model.bMethodCe = 1;
  SetCells(model.lpszMatX0, {"nan"});  // a file is read leniently; the grid refuses this
  std::vector<std::string> texts;
  for (int k = 0; k < 3; ++k) {
    headless::ExpectBox([&texts](const ShownBox& box) {
      texts.push_back(box.text);
      return IDOK;
    });
  }
  maincompare(main_, McPreferences{});
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0],
            "The solution is not finite. Likely cause: an element of the model's matrices is not a "
            "finite number: X0(1,1) = nan.");
}

// Every word of a debug file.
std::vector<std::string> Numbers(const std::string& dbg) {
  std::vector<std::string> words;
  std::istringstream in(dbg);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

TEST_F(CompareEdgesTest, StatisticsWithoutDivisorsPrintNotAvailable) {
  struct Case {
    const char* name;
    int T, s, c, nmc;
    std::vector<std::string> unavailable;  // labels printed as "n/a"
  };
  const Case cases[] = {
      {"T = 1", 1, 0, 0, 3, {"VarUsTimeCeT", "AvgVarUsTimeCe", "VarAvgUsCe"}},
      {"s = T", 2, 2, 0, 3, {"VarXsTimeCe", "AvgVarXsTimeCe"}},
      {"c = T - 1", 2, 0, 1, 3, {"VarUsTimeCeT", "AvgVarUsTimeCe"}},
      {"s beyond T", 2, 5, 0, 3, {"AvgXsTimeCe", "VarXsTimeCe", "AvgAvgXsTimeCe"}},
      {"c beyond T", 2, 0, 4, 3, {"AvgUsTimeCe", "VarUsTimeCeT", "AvgAvgUsTimeCe"}},
      {"one run", 2, 0, 0, 1, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    headless::Reset();
    ASSERT_NO_FATAL_FAILURE(SetUp());
    MakeCompareModel(k.nmc, k.T);
    model.bMethodCe = 1;
    debugFlags.bDbgAvgStateByRun = 1;
    debugFlags.bDbgAvgControlByRun = 1;
    debugFlags.bDbgVarStateByRun = 1;
    debugFlags.bDbgVarControlByRunT = 1;
    debugFlags.bDbgAvgAvg = 1;
    debugFlags.bDbgAvgVar = 1;
    debugFlags.bDbgVarStateByPeriod = 1;
    debugFlags.bDbgVarControlByPeriodT = 1;
    debugFlags.bDbgRanVarsMeans = 1;
    if (k.nmc > 1) {
      headless::ExpectBox(IDOK);
      headless::ExpectBox(IDOK);
    }
    McPreferences prefs;
    prefs.iMcStartState = k.s;
    prefs.iMcStartControl = k.c;
    OpenDebugFile("compare_divisors");
    maincompare(main_, prefs);
    const std::string dbg = CloseDebugFile();
    for (const std::string& w : Numbers(dbg)) {
      EXPECT_THAT(w, Not(HasSubstr("nan")));
      EXPECT_THAT(w, Not(HasSubstr("NAN")));
      EXPECT_THAT(w, Not(HasSubstr("inf")));
      EXPECT_THAT(w, Not(HasSubstr("INF")));
    }
    // No variance is negative (nor a negative zero).
    for (const char* stem : {"VarXsTimeCe", "VarUsTimeCeT", "AvgVarXsTimeCe", "AvgVarUsTimeCe",
                             "VarAvgXsCe", "VarAvgUsCe", "VarMcXsCe", "VarMcUsCeT"}) {
      for (const double v : EntryValues(dbg, stem)) {
        EXPECT_FALSE(std::signbit(v)) << stem;
      }
    }
    for (const std::string& label : k.unavailable) {
      EXPECT_THAT(dbg, HasSubstr("\n " + label + " n/a: ")) << label;
    }
  }
}

TEST_F(CompareEdgesTest, RandomTermMeansWithoutARunAreNotAvailable) {
  MakeCompareModel(0, 2);
  model.bMethodCe = 1;
  debugFlags.bDbgRanVarsMeans = 1;
  headless::ExpectBox(IDOK);  // "Number of Monte Carlo runs set to zero so no solution."
  OpenDebugFile("compare_no_runs");
  maincompare(main_, McPreferences{});
  const std::string dbg = CloseDebugFile();
  EXPECT_THAT(dbg, HasSubstr("\n thetamean in maincompare n/a: no Monte Carlo run was made"));
  EXPECT_THAT(dbg, HasSubstr("\n xsicovar in maincompare - only for time period 0 n/a: "));
  EXPECT_THAT(dbg, Not(HasSubstr("nan")));
  EXPECT_THAT(dbg, Not(HasSubstr("inf")));
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The variances by period print group by group: all methods of VarMcXs<M>, then all of their
// transposes, then the same for VarMcUs<M>.
TEST_F(CompareEdgesTest, VarianceByPeriodPrintsEachGroupForEveryMethod) {
  McStats stats;
  for (McMethodStats& s : stats) s = McMethodStats(1, 1, 1, 2, true, true);
  DoubleMatrix xd = mat2(1, 1, 0, 1), ud = mat2(1, 1, 0, 0);
  for (std::size_t k = 0; k < stats.size(); ++k) {
    for (int run = 1; run <= 2; ++run) {
      DoubleMatrix xs = mat2(1, 1, 0, 1), us = mat2(1, 1, 0, 0);
      xs[1][0] = 1.0;
      xs[1][1] = static_cast<double>(k + run);
      us[1][0] = static_cast<double>(run) * 0.5;
      StoreMcRunMoments(run, 1, 1, 1, 2, 0, 0, xs, us, xd, ud, stats[k]);
    }
  }
  debugFlags.bDbgVarStateByPeriod = 1;
  debugFlags.bDbgVarStateByPeriodT = 1;
  debugFlags.bDbgVarControlByPeriod = 1;
  debugFlags.bDbgVarControlByPeriodT = 1;
  debugPrint.lpszNumberFormat = " %12.4g ";
  debugPrint.iNumberFormat = 795;
  McAveragesSet avg;
  for (McAverages& a : avg) a = McAverages(1, 1, 1);
  OpenDebugFile("compare_var_order");
  McMomentsOverRuns(1, 1, 1, 2, stats, avg);
  const std::string dbg = CloseDebugFile();
  EXPECT_EQ(dbg, ReadFile(std::string(PELKI_TEST_DATA) + "/varmc_order.dbg"));
}

// The arrays that grow with the run count are made only for the prints that need them, and
// refused before anything is made when they would not fit.
TEST_F(CompareEdgesTest, RunCountArraysBeyondTheLimitAreRefused) {
  const double limit = dMcRunArraysLimit;
  dMcRunArraysLimit = 100000.0;  // 100 kB
  struct Case {
    const char* name;
    bool variances, debugFile;
    bool refused;
  };
  for (const Case& c :
       {Case{"variances by period", true, true, true}, Case{"no debug prints", false, true, false},
        Case{"no debug file", false, false, false}}) {
    SCOPED_TRACE(c.name);
    headless::Reset();
    ASSERT_NO_FATAL_FAILURE(SetUp());
    MakeCompareModel(3000, 2);
    model.bMethodCe = 1;
    model.dCriterionCe = -7.0;
    debugFlags.bDbgVarStateByPeriod = c.variances ? 1 : 0;
    debugFlags.bDbgAvgStateByRun = c.variances ? 1 : 0;
    if (c.debugFile) OpenDebugFile("compare_limit");
    headless::ExpectBox(IDOK);
    if (!c.refused) headless::ExpectBox(IDOK);
    maincompare(main_, McPreferences{});
    if (c.debugFile) CloseDebugFile();
    const auto& boxes = headless::ShownBoxes();
    ASSERT_FALSE(boxes.empty());
    if (c.refused) {
      ASSERT_EQ(boxes.size(), 1U);
      EXPECT_EQ(boxes[0].caption, "Compare");
      EXPECT_THAT(boxes[0].text, HasSubstr("3000 Monte Carlo runs (nmc)"));
      EXPECT_EQ(model.dCriterionCe, -7.0);
    } else {
      EXPECT_EQ(boxes[0].caption, "Method Count");
      EXPECT_NE(model.dCriterionCe, -7.0);
    }
  }
  EXPECT_GT(McRunArraysBytes(2, 2, 7, 99999999, true, true, {}), 1e11);
  EXPECT_EQ(McRunArraysBytes(2, 2, 7, 99999999, false, false, {false, false, false, false, false}),
            0.0);
  dMcRunArraysLimit = limit;
}

}  // namespace
