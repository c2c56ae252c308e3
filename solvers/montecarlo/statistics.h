// The statistics of a Monte Carlo comparison: how each method's state and control paths behave
// across the runs. Everything here goes to the debug print file only, each quantity under its
// Averages-page flag (the random-term means under bDbgRanVarsMeans). The five methods are always
// processed and printed in the order HCFR, CE, CEWO, OLF, OLIN; a method that did not run keeps
// zero arrays and prints zeros. T is the last period; paths have their periods as columns.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "matrix/arrays.h"

// The compared methods, in their fixed order.
inline constexpr int kMcMethods = 5;
inline constexpr std::array<std::string_view, kMcMethods> kMcMethodParts = {"Hcfr", "Ce", "CeWo",
                                                                            "Olf", "OlfIn"};

// Whether the per-run state (control) paths are kept: only a variance by period needs them.
bool KeepStateRuns();
bool KeepControlRuns();

// The per-run tables of the moments over time (one column or row per run) that a command
// keeps. Only their prints need them; the averages over the runs come from running sums, so a
// comparison whose tables are not printed holds nothing that grows with the run count.
struct McRunTables {
  bool avgStates = true, varStates = true;      // AvgXsTime<M>(T), VarXsTime<M>(T)
  bool avgControls = true, varControls = true;  // AvgUsTime<M>(T), VarUsTime<M>(T)
  bool sumSqDiff = true;                        // SumSqDiffXs<M>(T), SumSqDiffUs<M>(T)
};
// The tables the Averages-page flags will print (none without an open debug print file).
McRunTables McRunTablesPrinted();

// The spans of the moments over time: states over s..T, controls over c..T-1, the average
// paths over 0..T and 0..T-1. A mean needs one period, a variance two; an entry whose span is
// too short has no value and prints as "n/a".
struct McSpans {
  int T = 0, s = 0, c = 0;
  int StatePeriods() const { return T - s + 1; }
  int ControlPeriods() const { return T - c; }
};

// One method's statistics, accumulated run by run (made zero-filled once per command).
struct McMethodStats {
  McMethodStats() = default;
  // keepStates / keepControls make MonteCarloXs / MonteCarloUs; otherwise they stay empty.
  // tables says which per-run tables are made; the others stay empty.
  McMethodStats(int n, int m, int T, int nmc, bool keepStates, bool keepControls,
                McRunTables tables = {});

  DoubleMatrix SumXs;                       // 1..n x 0..T, sum over runs of the state path
  DoubleMatrix SumUs;                       // 1..m x 0..T-1
  DoubleArray3 MonteCarloXs;                // 1..n x 0..T x 1..nmc, only with keepStates
  DoubleArray3 MonteCarloUs;                // 1..m x 0..T-1 x 1..nmc, only with keepControls
  DoubleMatrix AvgXsTime, VarXsTime;        // 1..n x 1..nmc: moments over time of each run
  DoubleMatrix AvgUsTime, VarUsTime;        // 1..m x 1..nmc
  DoubleMatrix AvgXsTimeT, VarXsTimeT;      // 1..nmc x 1..n
  DoubleMatrix AvgUsTimeT, VarUsTimeT;      // 1..nmc x 1..m
  DoubleMatrix SumSqDiffXs, SumSqDiffUs;    // 1..n x 1..nmc, 1..m x 1..nmc
  DoubleMatrix SumSqDiffXsT, SumSqDiffUsT;  // 1..nmc x 1..n, 1..nmc x 1..m
  // Sums over the runs of the per-run moments (1..n x 1..1, 1..m x 1..1), added in run order.
  DoubleMatrix SumAvgXsTime, SumVarXsTime, SumSumSqDiffXs;
  DoubleMatrix SumAvgUsTime, SumVarUsTime, SumSumSqDiffUs;
};
using McStats = std::array<McMethodStats, kMcMethods>;

// The bytes the run-count-dependent arrays of the five methods take: the kept per-run paths and
// the per-run tables (with their transposes).
double McRunArraysBytes(int n, int m, int T, int nmc, bool keepStates, bool keepControls,
                        McRunTables tables);
// The most those arrays may take: half the machine's memory (a test may lower it).
extern double dMcRunArraysLimit;

// The average paths over the runs, made after the runs when there was more than one.
struct McAverages {
  McAverages() = default;
  McAverages(int n, int m, int T);

  DoubleMatrix AvgXs;   // 1..n x 0..T
  DoubleMatrix AvgUs;   // 1..m x 0..T-1
  DoubleMatrix AvgXsT;  // 0..T x 1..n
  DoubleMatrix AvgUsT;  // 0..T-1 x 1..m
};
using McAveragesSet = std::array<McAverages, kMcMethods>;

// The sums of the generated random terms, zero before the first run: the initial parameter
// estimates (np x 1), the system noise over runs and periods (n x 1), the products of the
// parameter estimates (np x np) and of the period-0 system noise (n x n), and the period-0
// system noise itself (n x 1), so that its covariance over runs can be formed.
struct RandomTermSums {
  RandomTermSums() = default;
  RandomTermSums(int n, int np);

  DoubleMatrix theta, xsis, thetaProd, xsisProd, xsis0;
};
// xsis0 += column 0 of xsis (the other four sums are added by the random-term draw).
void AddPeriodZeroNoise(int n, const DoubleMatrix& xsis, RandomTermSums& sums);

// After run r of one method: adds the paths to the sums, keeps them when asked, and forms the
// run's moments over time: states over periods s..T (mean divided by T - s + 1 periods, variance
// by T - s), controls over c..T-1 (T - c and T - 1 - c), the squared deviations from the desired
// paths over 1..T (states) and 0..T-1 (controls), with the transposed rows of the tables kept.
// A moment whose span is too short (McSpans) is left 0. Returns 0.
int StoreMcRunMoments(int run, int n, int m, int T, int nmc, int s, int c, const DoubleMatrix& xs,
                      const DoubleMatrix& us, const DoubleMatrix& xtws, const DoubleMatrix& utws,
                      McMethodStats& stats);

// Averages over the runs of the per-run moments, and the prints of the per-run moments; a
// moment that the spans leave without a value prints as its label and "n/a". Returns 0.
int McMomentsAcrossTime(int n, int m, int nmc, const McStats& stats, McSpans spans);

// The kept per-run paths of the selected methods, under bDbgMcArrays. Returns 0.
int PrintMonteCarloArrays(int n, int m, int T, int nmc, const McStats& stats,
                          const std::array<bool, kMcMethods>& selected);

// The average path at each period and, from the kept paths, the variance across runs (divided
// by nmc - 1). Fills avg. Returns 0.
int McMomentsOverRuns(int n, int m, int T, int nmc, const McStats& stats, McAveragesSet& avg);

// The variance over time of each average path (states over 0..T divided by T, controls over
// 0..T-1 divided by T - 1), printed under bDbgAvgVar ("n/a" when the divisor is not positive).
// Returns 0.
int McVarOfAverages(int n, int m, int T, const McAveragesSet& avg);

// The means and covariances of the generated random terms (nothing unless iRandomSource is 455;
// "n/a" without a run). Returns 0.
int MeanCovRandomTerms(int n, int T, int np, int nmc, const RandomTermSums& sums);
