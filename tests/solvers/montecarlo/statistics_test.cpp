// The Monte Carlo statistics on two hand-made runs of one method (n = m = 1, T = 2).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "compare_fixture.h"
#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "model/store.h"
#include "solvers/montecarlo/statistics.h"

namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Feeds two small runs through the Monte Carlo statistics and compares each result with a value
// worked out by hand. StoreMcRunMoments records a run's sums and its moments over time;
// McMomentsAcrossTime and McMomentsOverRuns then average over the runs, and McVarOfAverages works
// on the averages alone, so the calls must keep that order. Most averages are checked through the
// debug file, where the global debugFlags decide which tables appear. The random-term test is
// separate and starts from sums filled in by hand.
constexpr int kT = 2;
constexpr int kRuns = 2;

// Builds a one-row matrix with columns 0..last. The values fill it from period 0 on, and there may
// be at most last + 1 of them, because the index is not checked here.
DoubleMatrix Path(int last, std::initializer_list<double> values) {
  DoubleMatrix p = mat2(1, 1, 0, last);
  int t = 0;
  for (const double v : values) p[1][t++] = v;
  return p;
}

// Run 1: x = (1, 2, 3), u = (1, 3); run 2: x = (3, 2, 4), u = (0, 2); xdes = 1, udes = 0.
class McStatsTest : public CompareTest {
 protected:
  // s and c are the first periods that count for the states and the controls in the moments over
  // time. Both runs are stored, so the sums over runs are complete when this returns.
  void StoreRuns(int s, int c, McMethodStats& st) {
    const DoubleMatrix xd = Path(kT, {1, 1, 1});
    const DoubleMatrix ud = Path(kT - 1, {0, 0});
    StoreMcRunMoments(1, 1, 1, kT, kRuns, s, c, Path(kT, {1, 2, 3}), Path(kT - 1, {1, 3}), xd, ud,
                      st);
    StoreMcRunMoments(2, 1, 1, kT, kRuns, s, c, Path(kT, {3, 2, 4}), Path(kT - 1, {0, 2}), xd, ud,
                      st);
  }
  // The Keep functions take no arguments, so a test sets its debug flags before calling this; they
  // decide whether room is made for the individual runs.
  McStats MakeStats() {
    McStats stats;
    for (McMethodStats& s : stats)
      s = McMethodStats(1, 1, kT, kRuns, KeepStateRuns(), KeepControlRuns());
    return stats;
  }
};

TEST_F(McStatsTest, MomentsOverTimeOfEachRunFollowTheStartPeriods) {
  struct Case {
    int s, c;
    double avgX1, varX1, avgU1, varU1;
  };
  // s = c = 0: states over 0..2 (variance / 2), controls over 0..1 (variance / 1). s = c = 1:
  // states over 1..2 (variance / 1), the one control period 1 (no variance: left 0).
  for (const Case& k : {Case{0, 0, 2.0, 1.0, 2.0, 2.0}, Case{1, 1, 2.5, 0.5, 3.0, 0.0}}) {
    SCOPED_TRACE(k.s);
    McMethodStats st(1, 1, kT, kRuns, false, false);
    StoreRuns(k.s, k.c, st);
    // Run 1 with s = 0: the mean of (1, 2, 3) is 2 and the squared deviations sum to 2, over 2
    // gives 1. With s = 1 only (2, 3) count: mean 2.5, variance 0.5 / 1.
    EXPECT_DOUBLE_EQ(st.AvgXsTime[1][1], k.avgX1);
    EXPECT_DOUBLE_EQ(st.VarXsTime[1][1], k.varX1);
    EXPECT_DOUBLE_EQ(st.AvgUsTime[1][1], k.avgU1);
    EXPECT_DOUBLE_EQ(st.VarUsTime[1][1], k.varU1);
    // The T variant is the transpose: the run comes first there and the state second.
    EXPECT_DOUBLE_EQ(st.AvgXsTimeT[1][1], st.AvgXsTime[1][1]);
    EXPECT_DOUBLE_EQ(st.AvgXsTimeT[2][1], st.AvgXsTime[1][2]);
    // The squared deviations leave out period 0 for the states, never for the controls.
    EXPECT_DOUBLE_EQ(st.SumSqDiffXs[1][1], 5.0);
    // Run 2 counts (2, 4) against the desired 1: 1 + 9 = 10. Including period 0 would add 4.
    EXPECT_DOUBLE_EQ(st.SumSqDiffXs[1][2], 10.0);
    // Controls are measured against 0 from period 0 on: 1 + 9 = 10 for run 1 and 0 + 4 = 4 for run
    // 2, in both cases of s and c.
    EXPECT_DOUBLE_EQ(st.SumSqDiffUsT[1][1], 10.0);
    EXPECT_DOUBLE_EQ(st.SumSqDiffUsT[2][1], 4.0);
    // Sums over runs are kept by period: 3 + 4 = 7 for the state in period 2, and 1 + 0 for the
    // control in period 0.
    EXPECT_DOUBLE_EQ(st.SumXs[1][2], 7.0);
    EXPECT_DOUBLE_EQ(st.SumUs[1][0], 1.0);
  }
}

TEST_F(McStatsTest, AveragesAcrossRunsAndOverPeriodsReachTheDebugFile) {
  OpenDebugFile("mcstats_avg");
  debugFlags.bDbgAvgAvg = 1;
  debugFlags.bDbgAvgVar = 1;
  debugFlags.bDbgSumSqDiff = 1;
  debugFlags.bDbgAvgStateByPeriod = 1;
  debugFlags.bDbgAvgControlByPeriodT = 1;
  debugFlags.bDbgVarStateByPeriod = 1;
  debugFlags.bDbgVarControlByPeriodT = 1;
  McStats stats = MakeStats();
  StoreRuns(0, 0, stats[3]);  // OLF
  McMomentsAcrossTime(1, 1, kRuns, stats, {kT, 0, 0});
  McAveragesSet avg;
  for (McAverages& a : avg) a = McAverages(1, 1, kT);
  McMomentsOverRuns(1, 1, kT, kRuns, stats, avg);
  // Takes nothing but avg, so it has to follow the call that fills it.
  McVarOfAverages(1, 1, kT, avg);
  const std::string dbg = CloseDebugFile();

  // The runs have state means 2 and 3, hence 2.5, and control means 2 and 1, hence 1.5.
  EXPECT_THAT(EntryValues(dbg, "AvgAvgXsTimeOlf"), ElementsAre(2.5));
  EXPECT_THAT(EntryValues(dbg, "AvgAvgUsTimeOlf"), ElementsAre(1.5));
  // Run 2 has the same spread as run 1: (3, 2, 4) around 3 gives 2 / 2 = 1, so the average
  // variance is 1.
  EXPECT_THAT(EntryValues(dbg, "AvgVarXsTimeOlf"), ElementsAre(1.0));
  EXPECT_THAT(EntryValues(dbg, "AvgVarUsTimeOlf"), ElementsAre(2.0));
  // (5 + 10) / 2 for the states and, on the next line, (10 + 4) / 2 for the controls.
  EXPECT_THAT(EntryValues(dbg, "AvgSumSqDiffXsOlf"), ElementsAre(7.5));
  EXPECT_THAT(EntryValues(dbg, "AvgSumSqDiffUsOlf"), ElementsAre(7.0));
  EXPECT_THAT(EntryValues(dbg, "SumSqDiffXsOlfT"), ElementsAre(5.0, 10.0));
  EXPECT_THAT(EntryValues(dbg, "AvgXsOlf"), ElementsAre(2.0, 2.0, 3.5));
  EXPECT_THAT(EntryValues(dbg, "AvgUsOlfT"), ElementsAre(0.5, 2.5));
  // Variances across two runs divide by 1.
  EXPECT_THAT(EntryValues(dbg, "VarMcXsOlf"), ElementsAre(2.0, 0.0, 0.5));
  // Period 0 has controls 1 and 0 around 0.5: 0.25 + 0.25 = 0.5, over 1. Period 1, with 3 and 2,
  // gives the same.
  EXPECT_THAT(EntryValues(dbg, "VarMcUsOlfT"), ElementsAre(0.5, 0.5));
  // Each orientation of a table has its own flag. Only the plain state table and the transposed
  // control table were switched on.
  EXPECT_FALSE(HasEntry(dbg, "VarMcXsOlfT"));
  EXPECT_FALSE(HasEntry(dbg, "VarMcUsOlf"));
  // The average path's variance over time: states over 0..2 / 2, controls over 0..1 / 1.
  EXPECT_THAT(EntryValues(dbg, "VarAvgXsOlf"), ElementsAre(0.75));
  // The average controls (0.5, 2.5) have mean 1.5, and 1 + 1 over 1 gives 2.
  EXPECT_THAT(EntryValues(dbg, "VarAvgUsOlf"), ElementsAre(DoubleNear(2.0, 1e-12)));
  // A method that did not run prints zeros.
  EXPECT_THAT(EntryValues(dbg, "AvgXsHcfr"), ElementsAre(0.0, 0.0, 0.0));
  EXPECT_THAT(EntryValues(dbg, "AvgAvgXsTimeOlfIn"), ElementsAre(0.0));
  EXPECT_FALSE(HasEntry(dbg, "AvgXsTimeOlf"));  // its flag is off
}

TEST_F(McStatsTest, PerRunPathsPrintOnlyForSelectedMethodsAndOnlyWhenKept) {
  struct Case {
    const char* name;
    bool varState;
    bool stateArrays, controlArrays;
  };
  for (const Case& k : {Case{"kept", true, true, false}, Case{"notkept", false, false, false}}) {
    SCOPED_TRACE(k.name);
    debugFlags = DebugPrintFlags{};
    debugFlags.bDbgMcArrays = 1;
    // bDbgMcArrays is on in both cases; this second flag decides whether the state runs are kept,
    // and without them there is nothing to print.
    debugFlags.bDbgVarStateByPeriodT = k.varState ? 1 : 0;
    OpenDebugFile(std::string("mcstats_arrays_") + k.name);
    McStats stats = MakeStats();
    StoreRuns(0, 0, stats[0]);
    // Only the first method is selected. CE has to stay out of the file although its entry in
    // stats exists.
    PrintMonteCarloArrays(1, 1, kT, kRuns, stats, {true, false, false, false, false});
    const std::string dbg = CloseDebugFile();
    EXPECT_EQ(dbg.find("MonteCarloXsHcfr") != std::string::npos, k.stateArrays);
    EXPECT_EQ(dbg.find("MonteCarloXsCe"), std::string::npos);
    EXPECT_EQ(dbg.find("MonteCarloUs") != std::string::npos, k.controlArrays);
    if (k.stateArrays) {
      // State 1 in run 2 and period 2, the last value of the second path.
      EXPECT_DOUBLE_EQ(stats[0].MonteCarloXs[1][2][2], 4.0);
    }
  }
}

TEST_F(McStatsTest, RandomTermMeansAndCovariances) {
  RandomTermSums sums(1, 1);
  // Parameter draws 1 and 2; noise paths (1, 3) and (2, 0).
  sums.theta[1][1] = 3.0;
  // Sums of squares of the draws: 1 + 4 = 5. The noise product below is also 1 + 4, from the
  // period-0 terms alone, while the noise sum 6 runs over both periods of both paths.
  sums.thetaProd[1][1] = 5.0;
  sums.xsis[1][1] = 6.0;
  sums.xsisProd[1][1] = 5.0;
  AddPeriodZeroNoise(1, Path(kT - 1, {1, 3}), sums);
  AddPeriodZeroNoise(1, Path(kT - 1, {2, 0}), sums);
  debugFlags.bDbgRanVarsMeans = 1;
  for (const int source : {455, 454}) {
    SCOPED_TRACE(source);
    model.iRandomSource = static_cast<OptionCode>(source);
    OpenDebugFile("mcstats_random_" + std::to_string(source));
    MeanCovRandomTerms(1, kT, 1, kRuns, sums);
    const std::string dbg = CloseDebugFile();
    if (source == 454) {
      // With source 454 nothing may be written, even though the flag is on and the sums are
      // filled.
      EXPECT_THAT(dbg, IsEmpty());
      continue;
    }
    // 3 / 2 runs = 1.5; the noise mean divides 6 by 2 runs times 2 periods. The covariances divide
    // by the number of runs, not by one less: 5 / 2 - 1.5 * 1.5 = 0.25.
    EXPECT_THAT(EntryValues(dbg, "thetamean in maincompare"), ElementsAre(1.5));
    EXPECT_THAT(EntryValues(dbg, "xsimean in maincompare"), ElementsAre(1.5));
    EXPECT_THAT(EntryValues(dbg, "thetacovar in maincompare"), ElementsAre(0.25));
    // Around the mean of the period-0 terms (1 and 2), not of all periods.
    EXPECT_THAT(EntryValues(dbg, "xsicovar in maincompare - only for time period 0"),
                ElementsAre(0.25));
  }
}

}  // namespace
