#include "results/plot_series.h"

#include <algorithm>
#include <span>
#include <string>

#include "model/store.h"
#include "results/methods.h"
#include "results/plot_state.h"
#include "solvers/solve_state.h"

namespace {

constexpr int kStates = 2150;
constexpr int kControls = 2151;
constexpr int kFirstCompareMethod = iMethodHcfr;

// The methods of the plot selection in iMethodSel, in series order; empty for any other value.
std::span<const int> SelectedMethods() {
  const SelectionRow* row = FindPlotSelection(solveState.iMethodSel);
  if (row == nullptr) return {};
  return std::span<const int>(row->methods.data(), static_cast<std::size_t>(row->count));
}

void SetLegend(int slot, std::string_view text) {
  plotState.lpszLegend[static_cast<std::size_t>(slot)] = std::string(text);
}

std::string_view EstLabel(int method) {
  return lpszMethodEstTrueLabels[static_cast<std::size_t>(method - kFirstCompareMethod)];
}
std::string_view TrueLabel(int method) {
  return lpszMethodEstTrueLabels[static_cast<std::size_t>(method - kFirstCompareMethod + 5)];
}

// dest := row var of src minus row var of sub (when given), over the periods both have. A row
// the matrices do not have leaves dest at zero.
void CopyRow(int var, const DoubleMatrix* src, const DoubleMatrix* sub, DoubleVector& dest) {
  if (src == nullptr || var < src->nrl() || var > src->nrh()) return;
  if (sub != nullptr && (var < sub->nrl() || var > sub->nrh())) return;
  int tLo = std::max(0, src->ncl());
  int tHi = std::min(dest.nh(), src->nch());
  if (sub != nullptr) {
    tLo = std::max(tLo, sub->ncl());
    tHi = std::min(tHi, sub->nch());
  }
  for (int t = tLo; t <= tHi; ++t) dest[t] = (*src)[var][t] - (sub ? (*sub)[var][t] : 0.0);
}

// The path of the variable kind (xs or us), or its desired path; null for another kind.
const DoubleMatrix* VariablePath(int method, bool desired) {
  const MethodResultSet set = ResultSetOf(method);
  switch (plotState.iPlotVarKind) {
    case kStates:
      return desired ? set.xtws : set.xs;
    case kControls:
      return desired ? set.utws : set.us;
    default:
      return nullptr;
  }
}

// The method whose desired path a variable plot uses: the first of the selection, the one
// every Difference measures against too.
int DesiredMethod(std::span<const int> methods) {
  return methods[0];
}

// The variable kinds 2100 .. 2102: paths, optionally minus the desired path, optionally with
// the desired path as the last series.
int BuildVariableSeries(int var, int& count, PlotSeries& s, int singleLabel, bool subtract,
                        bool addDesired) {
  const std::span<const int> methods = SelectedMethods();
  if (methods.empty()) return 1;
  const DoubleMatrix* desired = VariablePath(DesiredMethod(methods), true);
  const int k = static_cast<int>(methods.size());
  for (int j = 0; j < k; ++j) {
    SetLegend(j, k == 1 ? lpszPlotSeriesLabels[static_cast<std::size_t>(singleLabel)]
                        : MethodName(methods[static_cast<std::size_t>(j)]));
    const DoubleMatrix* path = VariablePath(methods[static_cast<std::size_t>(j)], false);
    // With the parameter kind the legends are set but nothing is copied.
    if (path != nullptr) CopyRow(var, path, subtract ? desired : nullptr, s[j]);
  }
  count = k;
  if (addDesired) {
    SetLegend(k, lpszPlotSeriesLabels[1]);
    if (desired != nullptr) CopyRow(var, desired, nullptr, s[k]);
    count = k + 1;
  }
  return 1;
}

enum class ParamPaths { Estimated, True, Both };

// The parameter kinds 2103 .. 2105: only the Compare methods have parameter paths, and a
// variable beyond the parameters names no row, so neither gives a series.
int BuildParameterSeries(int var, int& count, PlotSeries& s, ParamPaths which) {
  const std::span<const int> methods = SelectedMethods();
  if (methods.empty()) return 1;
  for (int method : methods)
    if (method < kFirstCompareMethod) return 1;
  if (var < 1 || var > model.np) return 1;
  const int k = static_cast<int>(methods.size());
  const auto put = [&](int slot, int method, bool truePath, std::string_view label) {
    const MethodResultSet set = ResultSetOf(method);
    SetLegend(slot, label);
    CopyRow(var, truePath ? set.thetatrue : set.thetas, nullptr, s[slot]);
  };
  if (which != ParamPaths::Both) {
    const bool truePath = which == ParamPaths::True;
    for (int j = 0; j < k; ++j) {
      const int method = methods[static_cast<std::size_t>(j)];
      put(j, method, truePath,
          k == 1 ? lpszPlotSeriesLabels[truePath ? 4 : 3] : MethodName(method));
    }
    count = k;
    return 1;
  }
  for (int j = 0; j < k; ++j) {
    const int method = methods[static_cast<std::size_t>(j)];
    // Two methods interleave estimate and true value; one and three list the estimates first.
    const int estSlot = k == 2 ? 2 * j : j;
    const int trueSlot = k == 2 ? 2 * j + 1 : j + k;
    put(estSlot, method, false, EstLabel(method));
    put(trueSlot, method, true, TrueLabel(method));
  }
  count = 2 * k;
  return 1;
}

}  // namespace

PlotSeries MakePlotSeries() {
  const int last = std::max(0, model.nPeriods - 1);
  PlotSeries s;
  for (DoubleVector& v : s) v = vec1(0, last);
  return s;
}

int BuildSeriesOptimum(int var, int& count, PlotSeries& s) {
  return BuildVariableSeries(var, count, s, 0, false, false);
}
int BuildSeriesOptAndDes(int var, int& count, PlotSeries& s) {
  return BuildVariableSeries(var, count, s, 0, false, true);
}
int BuildSeriesDifference(int var, int& count, PlotSeries& s) {
  return BuildVariableSeries(var, count, s, 2, true, false);
}
int BuildSeriesEstimated(int var, int& count, PlotSeries& s) {
  return BuildParameterSeries(var, count, s, ParamPaths::Estimated);
}
int BuildSeriesTrue(int var, int& count, PlotSeries& s) {
  return BuildParameterSeries(var, count, s, ParamPaths::True);
}
int BuildSeriesEstAndTrue(int var, int& count, PlotSeries& s) {
  return BuildParameterSeries(var, count, s, ParamPaths::Both);
}

int BuildPlotSeries(int var, int& count, PlotSeries& s) {
  switch (plotState.iPlotPathKind) {
    case 2100:
      return BuildSeriesOptimum(var, count, s);
    case 2101:
      return BuildSeriesOptAndDes(var, count, s);
    case 2102:
      return BuildSeriesDifference(var, count, s);
    case 2103:
      return BuildSeriesEstimated(var, count, s);
    case 2104:
      return BuildSeriesTrue(var, count, s);
    case 2105:
      return BuildSeriesEstAndTrue(var, count, s);
    default:
      return 1;
  }
}
