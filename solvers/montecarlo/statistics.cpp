#include "solvers/montecarlo/statistics.h"

#include <algorithm>
#include <string>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/moves.h"
#include "model/store.h"
#include "solvers/debug_matrix_print.h"

namespace {

std::string Label(std::string_view stem, std::size_t method, bool transposed = false) {
  std::string label(stem);
  label += kMcMethodParts[method];
  if (transposed) label += 'T';
  return label;
}

// The same array of each method, printed in the method order.
template <class Member>
void PrintEach(const McStats& stats, Member member, std::string_view stem, bool transposed, int rlo,
               int rhi, int clo, int chi) {
  for (std::size_t k = 0; k < stats.size(); ++k) {
    Print(rlo, rhi, clo, chi, stats[k].*member, Label(stem, k, transposed));
  }
}

// Mean and variance (divided by one less than the count) of row i of P over columns lo..hi.
void TimeMoments(const DoubleMatrix& P, int i, int lo, int hi, double& mean, double& var) {
  double sum = 0.0;
  for (int t = lo; t <= hi; ++t) sum += P[i][t];
  mean = sum / static_cast<double>(hi - lo + 1);
  double sq = 0.0;
  for (int t = lo; t <= hi; ++t) {
    const double d = P[i][t] - mean;
    sq += d * d;
  }
  var = sq / static_cast<double>(hi - lo);
}

double SumSqDiff(const DoubleMatrix& P, const DoubleMatrix& D, int i, int lo, int hi) {
  double sum = 0.0;
  for (int t = lo; t <= hi; ++t) {
    const double d = P[i][t] - D[i][t];
    sum += d * d;
  }
  return sum;
}

// Row-wise average over columns 1..nmc into a 1..1 x 1..rows matrix.
DoubleMatrix AverageOverRuns(int rows, int nmc, const DoubleMatrix& byRun) {
  DoubleMatrix avg = mat2(1, 1, 1, rows);
  for (int i = 1; i <= rows; ++i) {
    double sum = 0.0;
    for (int r = 1; r <= nmc; ++r) sum += byRun[i][r];
    avg[1][i] = sum / static_cast<double>(nmc);
  }
  return avg;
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

bool KeepStateRuns() {
  return debugFlags.bDbgVarStateByPeriod == 1 || debugFlags.bDbgVarStateByPeriodT == 1;
}
bool KeepControlRuns() {
  return debugFlags.bDbgVarControlByPeriod == 1 || debugFlags.bDbgVarControlByPeriodT == 1;
}

McMethodStats::McMethodStats(int n, int m, int T, int nmc, bool keepStates, bool keepControls)
    : SumXs(mat2(1, n, 0, T)),
      SumUs(mat2(1, m, 0, T - 1)),
      AvgXsTime(mat2(1, n, 1, nmc)),
      VarXsTime(mat2(1, n, 1, nmc)),
      AvgUsTime(mat2(1, m, 1, nmc)),
      VarUsTime(mat2(1, m, 1, nmc)),
      AvgXsTimeT(mat2(1, nmc, 1, n)),
      VarXsTimeT(mat2(1, nmc, 1, n)),
      AvgUsTimeT(mat2(1, nmc, 1, m)),
      VarUsTimeT(mat2(1, nmc, 1, m)),
      SumSqDiffXs(mat2(1, n, 1, nmc)),
      SumSqDiffUs(mat2(1, m, 1, nmc)),
      SumSqDiffXsT(mat2(1, nmc, 1, n)),
      SumSqDiffUsT(mat2(1, nmc, 1, m)) {
  if (keepStates) MonteCarloXs = mat3(1, n, 0, T, 1, nmc);
  if (keepControls) MonteCarloUs = mat3(1, m, 0, T - 1, 1, nmc);
}

McAverages::McAverages(int n, int m, int T)
    : AvgXs(mat2(1, n, 0, T)),
      AvgUs(mat2(1, m, 0, T - 1)),
      AvgXsT(mat2(0, T, 1, n)),
      AvgUsT(mat2(0, T - 1, 1, m)) {}

RandomTermSums::RandomTermSums(int n, int np)
    : theta(mat2(1, np, 1, 1)),
      xsis(mat2(1, n, 1, 1)),
      thetaProd(mat2(1, np, 1, np)),
      xsisProd(mat2(1, n, 1, n)),
      xsis0(mat2(1, n, 1, 1)) {}

void AddPeriodZeroNoise(int n, const DoubleMatrix& xsis, RandomTermSums& sums) {
  if (xsis.nch() < 0) return;  // no period to take
  for (int i = 1; i <= n; ++i) sums.xsis0[i][1] += xsis[i][0];
}

int StoreMcRunMoments(int run, int n, int m, int T, int nmc, int s, int c, const DoubleMatrix& xs,
                      const DoubleMatrix& us, const DoubleMatrix& xtws, const DoubleMatrix& utws,
                      McMethodStats& st) {
  if (run < 1 || run > nmc) return 0;  // no column for it
  const int r = run;
  for (int i = 1; i <= n; ++i) {
    for (int t = 0; t <= T; ++t) st.SumXs[i][t] += xs[i][t];
  }
  for (int j = 1; j <= m; ++j) {
    for (int t = 0; t <= T - 1; ++t) st.SumUs[j][t] += us[j][t];
  }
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
  for (int i = 1; i <= n; ++i) {
    TimeMoments(xs, i, s0, T, st.AvgXsTime[i][r], st.VarXsTime[i][r]);
    st.AvgXsTimeT[r][i] = st.AvgXsTime[i][r];
    st.VarXsTimeT[r][i] = st.VarXsTime[i][r];
    st.SumSqDiffXs[i][r] = SumSqDiff(xs, xtws, i, 1, T);
    st.SumSqDiffXsT[r][i] = st.SumSqDiffXs[i][r];
  }
  for (int j = 1; j <= m; ++j) {
    TimeMoments(us, j, c0, T - 1, st.AvgUsTime[j][r], st.VarUsTime[j][r]);
    st.AvgUsTimeT[r][j] = st.AvgUsTime[j][r];
    st.VarUsTimeT[r][j] = st.VarUsTime[j][r];
    st.SumSqDiffUs[j][r] = SumSqDiff(us, utws, j, 0, T - 1);
    st.SumSqDiffUsT[r][j] = st.SumSqDiffUs[j][r];
  }
  return 0;
}

int McMomentsAcrossTime(int n, int m, int nmc, const McStats& stats) {
  std::array<DoubleMatrix, kMcMethods> avgAvgXs, avgAvgUs, avgVarXs, avgVarUs, avgSqXs, avgSqUs;
  for (std::size_t k = 0; k < stats.size(); ++k) {
    avgAvgXs[k] = AverageOverRuns(n, nmc, stats[k].AvgXsTime);
    avgAvgUs[k] = AverageOverRuns(m, nmc, stats[k].AvgUsTime);
    avgVarXs[k] = AverageOverRuns(n, nmc, stats[k].VarXsTime);
    avgVarUs[k] = AverageOverRuns(m, nmc, stats[k].VarUsTime);
    avgSqXs[k] = AverageOverRuns(n, nmc, stats[k].SumSqDiffXs);
    avgSqUs[k] = AverageOverRuns(m, nmc, stats[k].SumSqDiffUs);
  }
  const auto each = [](const std::array<DoubleMatrix, kMcMethods>& arrays, std::string_view stem,
                       int cols) {
    for (std::size_t k = 0; k < arrays.size(); ++k) Print(1, 1, 1, cols, arrays[k], Label(stem, k));
  };
  const DebugPrintFlags& f = debugFlags;
  using S = McMethodStats;
  if (f.bDbgAvgStateByRun == 1) PrintEach(stats, &S::AvgXsTime, "AvgXsTime", false, 1, n, 1, nmc);
  if (f.bDbgAvgStateByRunT == 1) PrintEach(stats, &S::AvgXsTimeT, "AvgXsTime", true, 1, nmc, 1, n);
  if (f.bDbgAvgControlByRun == 1) PrintEach(stats, &S::AvgUsTime, "AvgUsTime", false, 1, m, 1, nmc);
  if (f.bDbgAvgControlByRunT == 1) {
    PrintEach(stats, &S::AvgUsTimeT, "AvgUsTime", true, 1, nmc, 1, m);
  }
  if (f.bDbgAvgAvg == 1) {
    each(avgAvgXs, "AvgAvgXsTime", n);
    each(avgAvgUs, "AvgAvgUsTime", m);
  }
  if (f.bDbgVarStateByRun == 1) PrintEach(stats, &S::VarXsTime, "VarXsTime", false, 1, n, 1, nmc);
  if (f.bDbgVarStateByRunT == 1) PrintEach(stats, &S::VarXsTimeT, "VarXsTime", true, 1, nmc, 1, n);
  if (f.bDbgVarControlByRun == 1) PrintEach(stats, &S::VarUsTime, "VarUsTime", false, 1, m, 1, nmc);
  if (f.bDbgVarControlByRunT == 1) {
    PrintEach(stats, &S::VarUsTimeT, "VarUsTime", true, 1, nmc, 1, m);
  }
  if (f.bDbgAvgVar == 1) {
    each(avgVarXs, "AvgVarXsTime", n);
    each(avgVarUs, "AvgVarUsTime", m);
  }
  if (f.bDbgSumSqDiff == 1) {
    PrintEach(stats, &S::SumSqDiffXs, "SumSqDiffXs", false, 1, n, 1, nmc);
    PrintEach(stats, &S::SumSqDiffXsT, "SumSqDiffXs", true, 1, nmc, 1, n);
    each(avgSqXs, "AvgSumSqDiffXs", n);
    PrintEach(stats, &S::SumSqDiffUs, "SumSqDiffUs", false, 1, m, 1, nmc);
    PrintEach(stats, &S::SumSqDiffUsT, "SumSqDiffUs", true, 1, nmc, 1, m);
    each(avgSqUs, "AvgSumSqDiffUs", m);
  }
  return 0;
}

int PrintMonteCarloArrays(int n, int m, int T, int nmc, const McStats& stats,
                          const std::array<bool, kMcMethods>& selected) {
  if (debugFlags.bDbgMcArrays != 1) return 0;
  const HFILE h = debugPrint.hDebugFile;
  if (KeepStateRuns()) {
    for (std::size_t k = 0; k < stats.size(); ++k) {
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
  const auto printVar = [](const std::array<DoubleMatrix, kMcMethods>& var, std::string_view stem,
                           bool byPeriod, bool transposed, int rows, int lo, int hi) {
    for (std::size_t k = 0; k < var.size(); ++k) {
      if (!var[k].HasRanges(1, rows, lo, hi)) continue;
      if (byPeriod) Print(1, rows, lo, hi, var[k], Label(stem, k));
      if (transposed) {
        DoubleMatrix varT = mat2(lo, hi, 1, rows);
        mtranssub(1, rows, lo, hi, var[k], varT);
        Print(lo, hi, 1, rows, varT, Label(stem, k, true));
      }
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
    for (int i = 1; i <= n; ++i) TimeMoments(avg[k].AvgXs, i, 0, T, mean, varXs[k][i][1]);
    for (int j = 1; j <= m; ++j) TimeMoments(avg[k].AvgUs, j, 0, T - 1, mean, varUs[k][j][1]);
  }
  if (debugFlags.bDbgAvgVar == 1) {
    for (std::size_t k = 0; k < avg.size(); ++k) Print(1, n, 1, 1, varXs[k], Label("VarAvgXs", k));
    for (std::size_t k = 0; k < avg.size(); ++k) Print(1, m, 1, 1, varUs[k], Label("VarAvgUs", k));
  }
  return 0;
}

int MeanCovRandomTerms(int n, int T, int np, int nmc, const RandomTermSums& sums) {
  if (model.iRandomSource != 455) return 0;
  const double runs = static_cast<double>(nmc);
  DoubleMatrix thetamean = mat2(1, np, 1, 1);
  DoubleMatrix xsimean = mat2(1, n, 1, 1);
  DoubleMatrix xsi0mean = mat2(1, n, 1, 1);
  for (int i = 1; i <= np; ++i) thetamean[i][1] = sums.theta[i][1] / runs;
  for (int i = 1; i <= n; ++i) {
    xsimean[i][1] = sums.xsis[i][1] / (runs * static_cast<double>(T));
    xsi0mean[i][1] = sums.xsis0[i][1] / runs;
  }
  DoubleMatrix thetacovar = mat2(1, np, 1, np);
  for (int i = 1; i <= np; ++i) {
    for (int j = 1; j <= np; ++j) {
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
    Print(1, n, 1, 1, xsimean, "xsimean in maincompare");
    Print(1, np, 1, np, thetacovar, "thetacovar in maincompare");
    Print(1, n, 1, n, xsicovar, "xsicovar in maincompare - only for time period 0");
  }
  return 0;
}
