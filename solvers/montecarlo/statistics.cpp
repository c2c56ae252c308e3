/*
 * Gathers running totals and optional per-run tables for five methods while Monte Carlo runs are
 * stored, then turns them into means, variances and covariances for the debug print file.
 * StoreMcRunMoments takes one run at a time and must see runs 1 to nmc before the averaging
 * functions divide by nmc. McMomentsOverRuns has to fill the average paths before McVarOfAverages
 * reads them. The global debugFlags decide what is kept and what is printed, so they are shared
 * state between the storing and the printing steps. A table that was not made stays an empty
 * matrix, and later steps recognise it by its index ranges.
 */
#include "solvers/montecarlo/statistics.h"

#include <unistd.h>

#include <algorithm>
#include <string>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/moves.h"
#include "model/store.h"
#include "solvers/debug_matrix_print.h"

namespace {

// Joins stem, method part and an optional T, so stem "AvgXsTime" with method 1 and transposed
// gives "AvgXsTimeCeT". The index is not checked and must be below kMcMethods.
std::string Label(std::string_view stem, std::size_t method, bool transposed = false) {
  std::string label(stem);
  label += kMcMethodParts[method];
  if (transposed) label += 'T';
  return label;
}

// The line that stands for an entry without a value.
void PrintNotAvailable(std::string_view label, const std::string& why) {
  std::string text = "\n ";
  text += label;
  text += " n/a: ";
  text += why;
  WriteDebugText(debugPrint.hDebugFile, text);
}

// For the states with s = 3 and T = 10 this gives "the state span s = 3 .. 10", which TooShort
// then completes with the reason.
std::string SpanText(std::string_view what, std::string_view first, int from, int to) {
  return std::string(what) + " span " + std::string(first) + " = " + std::to_string(from) + " .. " +
         std::to_string(to);
}

// Both wordings serve a missing variance: a span without a period says so, while one with a single
// period has a mean but still no variance.
std::string TooShort(const std::string& span, bool empty) {
  return span + (empty ? " has no period" : " has fewer than two periods");
}

// Why an entry has no value; empty when it has one.
using Unavailable = std::string;

// The same array of each method, printed in the method order (a table that was not kept is not
// printed; one without values prints as "n/a").
template <class Member>
void PrintEach(const McStats& stats, Member member, std::string_view stem, bool transposed, int rlo,
               int rhi, int clo, int chi, const Unavailable& why = {}) {
  for (std::size_t k = 0; k < stats.size(); ++k) {
    const DoubleMatrix& M = stats[k].*member;
    // The reason is tested before the ranges, so a moment without a value prints its n/a line for
    // each method even when its table was not kept.
    if (!why.empty()) {
      PrintNotAvailable(Label(stem, k, transposed), why);
    } else if (M.HasRanges(rlo, rhi, clo, chi)) {
      Print(rlo, rhi, clo, chi, M, Label(stem, k, transposed));
    }
  }
}

// Mean and variance (divided by one less than the count) of row i of P over columns lo..hi. A
// span without a period leaves both 0, one with a single period the variance.
void TimeMoments(const DoubleMatrix& P, int i, int lo, int hi, double& mean, double& var) {
  mean = 0.0;
  var = 0.0;
  // Both results are already 0 here, so the caller can add them to its running sums without a test
  // of its own.
  if (hi < lo) return;
  double sum = 0.0;
  for (int t = lo; t <= hi; ++t) sum += P[i][t];
  mean = sum / static_cast<double>(hi - lo + 1);
  if (hi == lo) return;
  double sq = 0.0;
  // The deviations need the finished mean, hence a second pass over the row. Values 1, 2, 6 give
  // mean 3, squares 4 + 1 + 9 = 14 and variance 14 / 2 = 7.
  for (int t = lo; t <= hi; ++t) {
    const double d = P[i][t] - mean;
    sq += d * d;
  }
  var = sq / static_cast<double>(hi - lo);
}

// Both matrices must hold columns lo..hi. A path of 3, 5 against 1, 4 gives 4 + 1 = 5, and an
// empty span gives 0, which is a proper value for a sum and so needs no n/a line.
double SumSqDiff(const DoubleMatrix& P, const DoubleMatrix& D, int i, int lo, int hi) {
  double sum = 0.0;
  for (int t = lo; t <= hi; ++t) {
    const double d = P[i][t] - D[i][t];
    sum += d * d;
  }
  return sum;
}

// The averages over the runs from their sums: a 1..1 x 1..rows matrix.
DoubleMatrix AverageOverRuns(int rows, int nmc, const DoubleMatrix& sums) {
  DoubleMatrix avg = mat2(1, 1, 1, rows);
  // The sums stand in a column and the averages are laid out as a row, so the indices swap. The
  // divisor is nmc itself, which is right only when every run has been added.
  for (int i = 1; i <= rows; ++i) avg[1][i] = sums[i][1] / static_cast<double>(nmc);
  return avg;
}

// The empty matrix for a table not kept is what the tests on nch and HasRanges detect later, so no
// separate record of the kept tables is needed.
DoubleMatrix Table(bool kept, int rlo, int rhi, int clo, int chi) {
  return kept ? mat2(rlo, rhi, clo, chi) : DoubleMatrix{};
}

// Variance across runs at each period of the kept paths around the average path.
void VarianceAcrossRuns(int rows, int lo, int hi, int nmc, const DoubleArray3& runs,
                        const DoubleMatrix& avg, DoubleMatrix& var) {
  for (int i = 1; i <= rows; ++i) {
    for (int t = lo; t <= hi; ++t) {
      double sq = 0.0;
      for (int r = 1; r <= nmc; ++r) {
        const double d = runs[i][t][r] - avg[i][t];
        sq += d * d;
      }
      var[i][t] = sq / static_cast<double>(nmc - 1);
    }
  }
}

}  // namespace

// Either orientation needs the paths, since the transpose is made from the same variance. The
// flags are read afresh at each call, while storing and again while printing, so a change in
// between alters what is stored or shown.
bool KeepStateRuns() {
  return debugFlags.bDbgVarStateByPeriod == 1 || debugFlags.bDbgVarStateByPeriodT == 1;
}
bool KeepControlRuns() {
  return debugFlags.bDbgVarControlByPeriod == 1 || debugFlags.bDbgVarControlByPeriodT == 1;
}

namespace {

double HalfTheMemory() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long size = sysconf(_SC_PAGE_SIZE);
  // sysconf gives -1 when it cannot tell. The huge value then acts as no practical limit instead
  // of refusing every comparison.
  if (pages <= 0 || size <= 0) return 1e18;
  // The factors are converted before they are multiplied, so the product cannot overflow a long.
  // With 4194304 pages of 4096 bytes the result is 8589934592, half of 16 GiB.
  return 0.5 * static_cast<double>(pages) * static_cast<double>(size);
}

}  // namespace

// Set by a call during static initialisation, so an initialiser in another source file must not
// rely on it having its value yet.
double dMcRunArraysLimit = HalfTheMemory();

double McRunArraysBytes(int n, int m, int T, int nmc, bool keepStates, bool keepControls,
                        McRunTables tables) {
  // The counts become doubles at once, because their product can pass the range of int. Negative
  // sizes count as 0.
  const double runs = std::max(nmc, 0), x = std::max(n, 0), u = std::max(m, 0);
  const double periods = std::max(T + 1, 0);
  double perMethod = 0.0;  // doubles
  if (keepStates) perMethod += x * periods * runs;
  if (keepControls) perMethod += u * (periods - 1.0) * runs;
  // The factor 2 covers a table and its transpose. With n = 2, m = 1, T = 10, nmc = 1000 and
  // everything kept, the paths take 22000 + 10000 doubles and the tables 18000; 50000 doubles for
  // each of five methods at 8 bytes make 2000000 bytes.
  const auto table = [&](bool kept, double rows) { return kept ? 2.0 * rows * runs : 0.0; };
  perMethod += table(tables.avgStates, x) + table(tables.varStates, x) +
               table(tables.avgControls, u) + table(tables.varControls, u) +
               table(tables.sumSqDiff, x + u);
  return kMcMethods * perMethod * static_cast<double>(sizeof(double));
}

McRunTables McRunTablesPrinted() {
  const DebugPrintFlags& f = debugFlags;
  if (debugPrint.hDebugFile <= 0) return {false, false, false, false, false};
  // The values are matched to McRunTables by position and are all bool, so a change in the order
  // of its members would mix up the tables without a compiler error. A table is wanted when either
  // of its orientations is printed.
  return {f.bDbgAvgStateByRun == 1 || f.bDbgAvgStateByRunT == 1,
          f.bDbgVarStateByRun == 1 || f.bDbgVarStateByRunT == 1,
          f.bDbgAvgControlByRun == 1 || f.bDbgAvgControlByRunT == 1,
          f.bDbgVarControlByRun == 1 || f.bDbgVarControlByRunT == 1, f.bDbgSumSqDiff == 1};
}

// Each table and its transpose are made from the same flag, which lets StoreMcRunMoments test only
// the first of the pair. The running sums are made whatever the flags say, so the averages over
// runs do not depend on the tables.
McMethodStats::McMethodStats(int n, int m, int T, int nmc, bool keepStates, bool keepControls,
                             McRunTables tables)
    : SumXs(mat2(1, n, 0, T)),
      SumUs(mat2(1, m, 0, T - 1)),
      AvgXsTime(Table(tables.avgStates, 1, n, 1, nmc)),
      VarXsTime(Table(tables.varStates, 1, n, 1, nmc)),
      AvgUsTime(Table(tables.avgControls, 1, m, 1, nmc)),
      VarUsTime(Table(tables.varControls, 1, m, 1, nmc)),
      AvgXsTimeT(Table(tables.avgStates, 1, nmc, 1, n)),
      VarXsTimeT(Table(tables.varStates, 1, nmc, 1, n)),
      AvgUsTimeT(Table(tables.avgControls, 1, nmc, 1, m)),
      VarUsTimeT(Table(tables.varControls, 1, nmc, 1, m)),
      SumSqDiffXs(Table(tables.sumSqDiff, 1, n, 1, nmc)),
      SumSqDiffUs(Table(tables.sumSqDiff, 1, m, 1, nmc)),
      SumSqDiffXsT(Table(tables.sumSqDiff, 1, nmc, 1, n)),
      SumSqDiffUsT(Table(tables.sumSqDiff, 1, nmc, 1, m)),
      SumAvgXsTime(mat2(1, n, 1, 1)),
      SumVarXsTime(mat2(1, n, 1, 1)),
      SumSumSqDiffXs(mat2(1, n, 1, 1)),
      SumAvgUsTime(mat2(1, m, 1, 1)),
      SumVarUsTime(mat2(1, m, 1, 1)),
      SumSumSqDiffUs(mat2(1, m, 1, 1)) {
  if (keepStates) MonteCarloXs = mat3(1, n, 0, T, 1, nmc);
  // Controls end at period T - 1 because the last control leads to the state at T, so this array
  // has one period fewer than that of the states.
  if (keepControls) MonteCarloUs = mat3(1, m, 0, T - 1, 1, nmc);
}

McAverages::McAverages(int n, int m, int T)
    : AvgXs(mat2(1, n, 0, T)),
      AvgUs(mat2(1, m, 0, T - 1)),
      AvgXsT(mat2(0, T, 1, n)),
      AvgUsT(mat2(0, T - 1, 1, m)) {}

// The sums that involve parameters take their size from np, which SolveStochWoUp passes as 0
// because it draws noise only.
RandomTermSums::RandomTermSums(int n, int np)
    : theta(mat2(1, np, 1, 1)),
      xsis(mat2(1, n, 1, 1)),
      thetaProd(mat2(1, np, 1, np)),
      xsisProd(mat2(1, n, 1, n)),
      xsis0(mat2(1, n, 1, 1)) {}

void AddPeriodZeroNoise(int n, const DoubleMatrix& xsis, RandomTermSums& sums) {
  // The columns of the noise run over 0..T-1, so a model with T = 0 has high column -1 and no
  // column 0 to read.
  if (xsis.nch() < 0) return;  // no period to take
  for (int i = 1; i <= n; ++i) sums.xsis0[i][1] += xsis[i][0];
}

int StoreMcRunMoments(int run, int n, int m, int T, int nmc, int s, int c, const DoubleMatrix& xs,
                      const DoubleMatrix& us, const DoubleMatrix& xtws, const DoubleMatrix& utws,
                      McMethodStats& st) {
  // Leaving before the sums are touched keeps the running totals in step with the per-run tables.
  // Runs count from 1, like the last index of the kept paths.
  if (run < 1 || run > nmc) return 0;  // no column for it
  const int r = run;
  for (int i = 1; i <= n; ++i) {
    for (int t = 0; t <= T; ++t) st.SumXs[i][t] += xs[i][t];
  }
  for (int j = 1; j <= m; ++j) {
    for (int t = 0; t <= T - 1; ++t) st.SumUs[j][t] += us[j][t];
  }
  // Two tests are needed: the flag is read now, but the array was made or left empty by an earlier
  // constructor argument. The row count shows whether there is anything to write into.
  if (KeepStateRuns() && st.MonteCarloXs.nrh() == n) {
    for (int i = 1; i <= n; ++i) {
      for (int t = 0; t <= T; ++t) st.MonteCarloXs[i][t][r] = xs[i][t];
    }
  }
  if (KeepControlRuns() && st.MonteCarloUs.nrh() == m) {
    for (int j = 1; j <= m; ++j) {
      for (int t = 0; t <= T - 1; ++t) st.MonteCarloUs[j][t][r] = us[j][t];
    }
  }
  // A first period below 0 cannot come from the dialog; read it as 0 rather than index
  // before the path.
  const int s0 = std::max(s, 0);
  const int c0 = std::max(c, 0);
  // A table is written only where it was made (the tables follow the flags of the command).
  const auto put = [r](DoubleMatrix& byRun, DoubleMatrix& byRunT, int i, double v) {
    if (byRun.nch() < r) return;
    byRun[i][r] = v;
    byRunT[r][i] = v;
  };
  for (int i = 1; i <= n; ++i) {
    double mean = 0.0, var = 0.0;
    TimeMoments(xs, i, s0, T, mean, var);
    // The deviations ignore s and c. States are compared from period 1 and controls from period 0,
    // so the starting state does not count.
    const double sq = SumSqDiff(xs, xtws, i, 1, T);
    // The sums are added for every stored run, including when put finds no table. Skipping them
    // there would make the averages over runs depend on the print flags.
    st.SumAvgXsTime[i][1] += mean;
    st.SumVarXsTime[i][1] += var;
    st.SumSumSqDiffXs[i][1] += sq;
    put(st.AvgXsTime, st.AvgXsTimeT, i, mean);
    put(st.VarXsTime, st.VarXsTimeT, i, var);
    put(st.SumSqDiffXs, st.SumSqDiffXsT, i, sq);
  }
  for (int j = 1; j <= m; ++j) {
    double mean = 0.0, var = 0.0;
    TimeMoments(us, j, c0, T - 1, mean, var);
    const double sq = SumSqDiff(us, utws, j, 0, T - 1);
    st.SumAvgUsTime[j][1] += mean;
    st.SumVarUsTime[j][1] += var;
    st.SumSumSqDiffUs[j][1] += sq;
    put(st.AvgUsTime, st.AvgUsTimeT, j, mean);
    put(st.VarUsTime, st.VarUsTimeT, j, var);
    put(st.SumSqDiffUs, st.SumSqDiffUsT, j, sq);
  }
  return 0;
}

int McMomentsAcrossTime(int n, int m, int nmc, const McStats& stats, McSpans spans) {
  std::array<DoubleMatrix, kMcMethods> avgAvgXs, avgAvgUs, avgVarXs, avgVarUs, avgSqXs, avgSqUs;
  for (std::size_t k = 0; k < stats.size(); ++k) {
    // All six averages are formed before a flag is looked at; each is a single row per method, so
    // the unused ones cost little.
    avgAvgXs[k] = AverageOverRuns(n, nmc, stats[k].SumAvgXsTime);
    avgAvgUs[k] = AverageOverRuns(m, nmc, stats[k].SumAvgUsTime);
    avgVarXs[k] = AverageOverRuns(n, nmc, stats[k].SumVarXsTime);
    avgVarUs[k] = AverageOverRuns(m, nmc, stats[k].SumVarUsTime);
    avgSqXs[k] = AverageOverRuns(n, nmc, stats[k].SumSumSqDiffXs);
    avgSqUs[k] = AverageOverRuns(m, nmc, stats[k].SumSumSqDiffUs);
  }
  const std::string stateSpan = SpanText("the state", "s", spans.s, spans.T);
  const std::string controlSpan = SpanText("the control", "c", spans.c, spans.T - 1);
  const int xp = spans.StatePeriods(), up = spans.ControlPeriods();
  // The mean and the variance have separate reasons because they need different lengths. With T =
  // 10, s = 3 has 8 periods and both values, s = 10 has 1 period and only a mean, and s = 11 has
  // neither.
  const Unavailable xMean = xp < 1 ? TooShort(stateSpan, true) : "";
  const Unavailable xVar = xp < 2 ? TooShort(stateSpan, xp < 1) : "";
  const Unavailable uMean = up < 1 ? TooShort(controlSpan, true) : "";
  const Unavailable uVar = up < 2 ? TooShort(controlSpan, up < 1) : "";
  // Unlike PrintEach this makes no range test, because the averages come from the running sums and
  // exist for every method.
  const auto each = [](const std::array<DoubleMatrix, kMcMethods>& arrays, std::string_view stem,
                       int cols, const Unavailable& why) {
    for (std::size_t k = 0; k < arrays.size(); ++k) {
      if (why.empty()) {
        Print(1, 1, 1, cols, arrays[k], Label(stem, k));
      } else {
        PrintNotAvailable(Label(stem, k), why);
      }
    }
  };
  const DebugPrintFlags& f = debugFlags;
  using S = McMethodStats;
  if (f.bDbgAvgStateByRun == 1) {
    PrintEach(stats, &S::AvgXsTime, "AvgXsTime", false, 1, n, 1, nmc, xMean);
  }
  if (f.bDbgAvgStateByRunT == 1) {
    PrintEach(stats, &S::AvgXsTimeT, "AvgXsTime", true, 1, nmc, 1, n, xMean);
  }
  if (f.bDbgAvgControlByRun == 1) {
    PrintEach(stats, &S::AvgUsTime, "AvgUsTime", false, 1, m, 1, nmc, uMean);
  }
  if (f.bDbgAvgControlByRunT == 1) {
    PrintEach(stats, &S::AvgUsTimeT, "AvgUsTime", true, 1, nmc, 1, m, uMean);
  }
  if (f.bDbgAvgAvg == 1) {
    each(avgAvgXs, "AvgAvgXsTime", n, xMean);
    each(avgAvgUs, "AvgAvgUsTime", m, uMean);
  }
  if (f.bDbgVarStateByRun == 1) {
    PrintEach(stats, &S::VarXsTime, "VarXsTime", false, 1, n, 1, nmc, xVar);
  }
  if (f.bDbgVarStateByRunT == 1) {
    PrintEach(stats, &S::VarXsTimeT, "VarXsTime", true, 1, nmc, 1, n, xVar);
  }
  if (f.bDbgVarControlByRun == 1) {
    PrintEach(stats, &S::VarUsTime, "VarUsTime", false, 1, m, 1, nmc, uVar);
  }
  if (f.bDbgVarControlByRunT == 1) {
    PrintEach(stats, &S::VarUsTimeT, "VarUsTime", true, 1, nmc, 1, m, uVar);
  }
  // This flag also governs McVarOfAverages, so setting it prints both the average of the variances
  // and the variance of the averages.
  if (f.bDbgAvgVar == 1) {
    each(avgVarXs, "AvgVarXsTime", n, xVar);
    each(avgVarUs, "AvgVarUsTime", m, uVar);
  }
  if (f.bDbgSumSqDiff == 1) {
    // No reason is passed for the squared deviations: they are sums over fixed spans, so a short s
    // or c span does not take their value away.
    PrintEach(stats, &S::SumSqDiffXs, "SumSqDiffXs", false, 1, n, 1, nmc);
    PrintEach(stats, &S::SumSqDiffXsT, "SumSqDiffXs", true, 1, nmc, 1, n);
    each(avgSqXs, "AvgSumSqDiffXs", n, "");
    PrintEach(stats, &S::SumSqDiffUs, "SumSqDiffUs", false, 1, m, 1, nmc);
    PrintEach(stats, &S::SumSqDiffUsT, "SumSqDiffUs", true, 1, nmc, 1, m);
    each(avgSqUs, "AvgSumSqDiffUs", m, "");
  }
  return 0;
}

int PrintMonteCarloArrays(int n, int m, int T, int nmc, const McStats& stats,
                          const std::array<bool, kMcMethods>& selected) {
  // This flag alone prints nothing. The paths exist only when a variance by period is also asked
  // for, so the keep tests below must hold as well.
  if (debugFlags.bDbgMcArrays != 1) return 0;
  const HFILE h = debugPrint.hDebugFile;
  if (KeepStateRuns()) {
    for (std::size_t k = 0; k < stats.size(); ++k) {
      // A method that was not selected is skipped, and so is one whose array was not made, since
      // its ranges would not fit the print.
      if (!selected[k] || stats[k].MonteCarloXs.nrh() != n) continue;
      prmat3d(h, 1, n, 0, T, 1, nmc, stats[k].MonteCarloXs, Label("MonteCarloXs", k));
    }
  }
  if (KeepControlRuns()) {
    for (std::size_t k = 0; k < stats.size(); ++k) {
      if (!selected[k] || stats[k].MonteCarloUs.nrh() != m) continue;
      prmat3d(h, 1, m, 0, T - 1, 1, nmc, stats[k].MonteCarloUs, Label("MonteCarloUs", k));
    }
  }
  return 0;
}

int McMomentsOverRuns(int n, int m, int T, int nmc, const McStats& stats, McAveragesSet& avg) {
  const DebugPrintFlags& f = debugFlags;
  const double runs = static_cast<double>(nmc);
  for (std::size_t k = 0; k < stats.size(); ++k) {
    for (int i = 1; i <= n; ++i) {
      for (int t = 0; t <= T; ++t) {
        // avg must already have been made with the same n, m and T. It is filled whatever the
        // flags say, because the variances below are centred on it and McVarOfAverages reads it
        // later.
        avg[k].AvgXs[i][t] = stats[k].SumXs[i][t] / runs;
        avg[k].AvgXsT[t][i] = avg[k].AvgXs[i][t];
      }
    }
    for (int j = 1; j <= m; ++j) {
      for (int t = 0; t <= T - 1; ++t) {
        avg[k].AvgUs[j][t] = stats[k].SumUs[j][t] / runs;
        avg[k].AvgUsT[t][j] = avg[k].AvgUs[j][t];
      }
    }
  }
  const auto each = [&](DoubleMatrix McAverages::*member, std::string_view stem, bool transposed,
                        int rlo, int rhi, int clo, int chi) {
    for (std::size_t k = 0; k < avg.size(); ++k) {
      Print(rlo, rhi, clo, chi, avg[k].*member, Label(stem, k, transposed));
    }
  };
  if (f.bDbgAvgStateByPeriod == 1) each(&McAverages::AvgXs, "AvgXs", false, 1, n, 0, T);
  if (f.bDbgAvgControlByPeriod == 1) each(&McAverages::AvgUs, "AvgUs", false, 1, m, 0, T - 1);
  if (f.bDbgAvgStateByPeriodT == 1) each(&McAverages::AvgXsT, "AvgXs", true, 0, T, 1, n);
  if (f.bDbgAvgControlByPeriodT == 1) each(&McAverages::AvgUsT, "AvgUs", true, 0, T - 1, 1, m);

  // Entries stay empty for methods without kept paths, and printVar passes over them by their
  // ranges.
  std::array<DoubleMatrix, kMcMethods> varXs, varUs;
  const bool states = KeepStateRuns();
  const bool controls = KeepControlRuns();
  for (std::size_t k = 0; k < stats.size(); ++k) {
    if (states && stats[k].MonteCarloXs.nrh() == n) {
      varXs[k] = mat2(1, n, 0, T);
      VarianceAcrossRuns(n, 0, T, nmc, stats[k].MonteCarloXs, avg[k].AvgXs, varXs[k]);
    }
    if (controls && stats[k].MonteCarloUs.nrh() == m) {
      varUs[k] = mat2(1, m, 0, T - 1);
      VarianceAcrossRuns(m, 0, T - 1, nmc, stats[k].MonteCarloUs, avg[k].AvgUs, varUs[k]);
    }
  }
  // Each group for the five methods in turn: the variances, then their transposes.
  const auto printVar = [](const std::array<DoubleMatrix, kMcMethods>& var, std::string_view stem,
                           bool byPeriod, bool transposed, int rows, int lo, int hi) {
    if (byPeriod) {
      for (std::size_t k = 0; k < var.size(); ++k) {
        if (var[k].HasRanges(1, rows, lo, hi)) Print(1, rows, lo, hi, var[k], Label(stem, k));
      }
    }
    // The two orientations are independent, so either can be printed without the other. The
    // transpose is built only for its print and dropped after each method, unlike those of the
    // averages, which are kept in avg.
    if (!transposed) return;
    for (std::size_t k = 0; k < var.size(); ++k) {
      if (!var[k].HasRanges(1, rows, lo, hi)) continue;
      DoubleMatrix varT = mat2(lo, hi, 1, rows);
      mtranssub(1, rows, lo, hi, var[k], varT);
      Print(lo, hi, 1, rows, varT, Label(stem, k, true));
    }
  };
  if (states) {
    printVar(varXs, "VarMcXs", f.bDbgVarStateByPeriod == 1, f.bDbgVarStateByPeriodT == 1, n, 0, T);
  }
  if (controls) {
    printVar(varUs, "VarMcUs", f.bDbgVarControlByPeriod == 1, f.bDbgVarControlByPeriodT == 1, m, 0,
             T - 1);
  }
  return 0;
}

int McVarOfAverages(int n, int m, int T, const McAveragesSet& avg) {
  std::array<DoubleMatrix, kMcMethods> varXs, varUs;
  for (std::size_t k = 0; k < avg.size(); ++k) {
    varXs[k] = mat2(1, n, 1, 1);
    varUs[k] = mat2(1, m, 1, 1);
    double mean = 0.0;
    // TimeMoments writes the variance straight into the result through its reference; the mean is
    // a by-product that the next call overwrites.
    for (int i = 1; i <= n; ++i) TimeMoments(avg[k].AvgXs, i, 0, T, mean, varXs[k][i][1]);
    for (int j = 1; j <= m; ++j) TimeMoments(avg[k].AvgUs, j, 0, T - 1, mean, varUs[k][j][1]);
  }
  if (debugFlags.bDbgAvgVar == 1) {
    // The states cover T + 1 periods and the controls T, so their limits differ by one. With T = 1
    // the states have two periods and a variance, while the controls have one and print n/a.
    const Unavailable xVar = T < 1 ? TooShort(SpanText("the state", "t", 0, T), T < 0) : "";
    const Unavailable uVar = T < 2 ? TooShort(SpanText("the control", "t", 0, T - 1), T < 1) : "";
    for (std::size_t k = 0; k < avg.size(); ++k) {
      if (xVar.empty()) {
        Print(1, n, 1, 1, varXs[k], Label("VarAvgXs", k));
      } else {
        PrintNotAvailable(Label("VarAvgXs", k), xVar);
      }
    }
    for (std::size_t k = 0; k < avg.size(); ++k) {
      if (uVar.empty()) {
        Print(1, m, 1, 1, varUs[k], Label("VarAvgUs", k));
      } else {
        PrintNotAvailable(Label("VarAvgUs", k), uVar);
      }
    }
  }
  return 0;
}

int MeanCovRandomTerms(int n, int T, int np, int nmc, const RandomTermSums& sums) {
  // With another random source nothing is printed, not even n/a lines.
  if (model.iRandomSource != 455) return 0;
  if (nmc < 1) {
    if (debugFlags.bDbgRanVarsMeans != 1) return 0;
    // The same four labels are used as in the normal prints, so each quantity appears in the debug
    // file with either a value or a reason.
    for (const char* label :
         {"thetamean in maincompare", "xsimean in maincompare", "thetacovar in maincompare",
          "xsicovar in maincompare - only for time period 0"}) {
      PrintNotAvailable(label, "no Monte Carlo run was made");
    }
    return 0;
  }
  const bool periods = T >= 1;  // the noise means need a period
  const double runs = static_cast<double>(nmc);
  DoubleMatrix thetamean = mat2(1, np, 1, 1);
  DoubleMatrix xsimean = mat2(1, n, 1, 1);
  DoubleMatrix xsi0mean = mat2(1, n, 1, 1);
  for (int i = 1; i <= np; ++i) thetamean[i][1] = sums.theta[i][1] / runs;
  for (int i = 1; i <= n; ++i) {
    // The noise was summed over runs and periods, so the divisor is their product: 1000 runs of 8
    // periods divide by 8000. The period-0 sum has one term per run and divides by the runs alone.
    xsimean[i][1] = sums.xsis[i][1] / (runs * static_cast<double>(T));
    xsi0mean[i][1] = sums.xsis0[i][1] / runs;
  }
  DoubleMatrix thetacovar = mat2(1, np, 1, np);
  for (int i = 1; i <= np; ++i) {
    for (int j = 1; j <= np; ++j) {
      // Mean of the products less product of the means, divided by the number of runs and not by
      // one less. Two runs with values 1 and 3 give 10 / 2 - 2 * 2 = 1, where VarianceAcrossRuns
      // would give 2.
      thetacovar[i][j] = sums.thetaProd[i][j] / runs - thetamean[i][1] * thetamean[j][1];
    }
  }
  // The covariance over runs of the period-0 noise, around the mean of the period-0 terms.
  DoubleMatrix xsicovar = mat2(1, n, 1, n);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      xsicovar[i][j] = sums.xsisProd[i][j] / runs - xsi0mean[i][1] * xsi0mean[j][1];
    }
  }
  if (debugFlags.bDbgRanVarsMeans == 1) {
    Print(1, np, 1, 1, thetamean, "thetamean in maincompare");
    // Without a period the noise results have no meaning and give way to a reason, while the
    // parameter results, which do not depend on T, still print.
    if (periods) {
      Print(1, n, 1, 1, xsimean, "xsimean in maincompare");
    } else {
      PrintNotAvailable("xsimean in maincompare", "the model has no period");
    }
    Print(1, np, 1, np, thetacovar, "thetacovar in maincompare");
    if (periods) {
      Print(1, n, 1, n, xsicovar, "xsicovar in maincompare - only for time period 0");
    } else {
      PrintNotAvailable("xsicovar in maincompare - only for time period 0",
                        "the model has no period");
    }
  }
  return 0;
}
