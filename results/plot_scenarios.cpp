/*
 * Plots one state or control of the chosen stored scenarios in a popup window. A paint goes from
 * PaintPlotScenarios to DrawPlotScenarios, which finds the variable's rows in the scenario store,
 * copies the wanted values into a PlotSeries, takes their common value range and then draws frame,
 * legend, lines and scales. FillScenarioSeries and DrawLegend each switch on the same path kind,
 * so their order of series, pens and slots must stay in step. Both use scenario numbers without
 * checking them and rely on the count from ChosenScenarioCount. The series are rebuilt at each
 * paint from plotState.
 */
#include "results/plot_scenarios.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/store.h"
#include "platform/window.h"
#include "results/plot_frame.h"
#include "results/plot_series.h"
#include "results/plot_state.h"
#include "results/plot_window.h"
#include "results/scenario_store.h"

namespace {

constexpr int kOptimum = 2500;
constexpr int kOptAndDesired = 2510;
constexpr int kDifference = 2530;
constexpr int kMultiDesired = 2533;
constexpr int kStates = 2550;
constexpr int kControls = 2551;
// A pair takes two of the six series in a PlotSeries, so three pairs fill it.
constexpr int kMaxPairs = 3;
constexpr int kDesiredSampleWidth = 4;

// Scenario k's pen in Optimum, Opt and Desired and Difference.
constexpr std::array<Pen, 5> kScenarioPens = {{
    {PS_SOLID, 2, 0x0000FF},
    {PS_DASH, 2, 0xFF0000},
    {PS_DOT, 2, 0x000000},
    {PS_DASHDOT, 2, 0xFF00FF},
    {PS_DASHDOTDOT, 2, 0x0000FF},
}};
constexpr Pen kDesiredPen = {PS_DASHDOTDOT, 2, 0xFF0000};
// MultI Desired: the desired line and the path line of pair k.
constexpr std::array<Pen, 3> kPairDesiredPens = {{
    {PS_DASHDOTDOT, 2, 0xFF0000},
    {PS_DASHDOT, 2, 0xFF00FF},
    {PS_DASHDOTDOT, 2, 0x0000FF},
}};
constexpr std::array<Pen, 3> kPairPathPens = {{
    {PS_SOLID, 2, 0x0000FF},
    {PS_DASH, 2, 0xFF0000},
    {PS_DOT, 2, 0x000000},
}};

// Widens a copy of the pen for the legend sample only; the plotted desired line keeps its width of
// 2.
Pen SamplePen(Pen pen) {
  pen.width = kDesiredSampleWidth;
  return pen;
}

// The scenario number of choice k (0-based).
int Chosen(int k) {
  return Scen(k);
}

// Scenario numbers are 1-based and the store's acronym list is 0-based, so scenario 3 reads entry
// 2. A number below 1 must not get here.
std::string_view ScenarioAcronym(int scenario) {
  return scenarioStore.lpszScenarioAcronyms[static_cast<std::size_t>(scenario - 1)].view();
}

// The store's path and desired arrays of the variable kind, when the variable names a row.
struct ScenarioRows {
  const DoubleArray3* path = nullptr;
  const DoubleArray3* desired = nullptr;
  int N = 0;
};
// Pairs the variable kind with its arrays and its last period. Controls end one period before
// states: with nPeriods = 8, states run over t = 0..7 and controls over t = 0..6. Any other kind,
// or a variable outside 1..n or 1..m, yields nullopt.
std::optional<ScenarioRows> RowsOf(int var) {
  const ScenarioStore& st = scenarioStore;
  if (plotState.iScenVarKind == kStates && var >= 1 && var <= model.n)
    return ScenarioRows{&st.ScenarioXs, &st.ScenarioXsDes, model.nPeriods - 1};
  if (plotState.iScenVarKind == kControls && var >= 1 && var <= model.m)
    return ScenarioRows{&st.ScenarioUs, &st.ScenarioUsDes, model.nPeriods - 2};
  return std::nullopt;
}

// dest[t] := A[var][t][q] - B[var][t][q] (B optional), t = 0..N.
void FillSeries(const DoubleArray3& A, const DoubleArray3* B, int var, int q, int N,
                DoubleVector& dest) {
  // Stops at the end of dest as well as at N, and copies nothing when N is negative.
  for (int t = 0; t <= N && t <= dest.nh(); ++t)
    dest[t] = A[var][t][q] - (B != nullptr ? (*B)[var][t][q] : 0.0);
}

// The slot order here has to match the order in which FillScenarioSeries pushes its pens, or a
// label would stand beside the wrong line.
void DrawLegend(Canvas& canvas, int c) {
  LegendLayout slots;
  PlotLegendLayout(kPlotW, kPlotH, slots);
  switch (plotState.iScenPathKind) {
    case kOptimum:
    case kDifference:
      for (int k = 0; k < c; ++k)
        DrawLegendEntry(canvas, slots[static_cast<std::size_t>(k)],
                        kScenarioPens[static_cast<std::size_t>(k)], ScenarioAcronym(Chosen(k)));
      break;
    case kOptAndDesired:
      DrawLegendEntry(canvas, slots[0], SamplePen(kDesiredPen), "Des");
      // The desired path holds slot 0, so scenario choice k moves to slot k + 1; five choices use
      // slots 1 to 5.
      for (int k = 0; k < c; ++k)
        DrawLegendEntry(canvas, slots[static_cast<std::size_t>(k + 1)],
                        kScenarioPens[static_cast<std::size_t>(k)], ScenarioAcronym(Chosen(k)));
      break;
    case kMultiDesired:
      for (int k = 0; k < std::min(c, kMaxPairs); ++k) {
        const auto pair = static_cast<std::size_t>(k);
        // Pair k owns slots 2k (desired) and 2k + 1 (path): the third pair, k = 2, uses slots 4
        // and 5.
        const LegendSlot& desired = slots[2 * pair];
        const std::string_view acronym = ScenarioAcronym(Chosen(k));
        DrawLegendEntry(canvas, desired, SamplePen(kPairDesiredPens[pair]), acronym);
        // Both samples of a pair carry the same acronym; the "D" at the end of the first sample's
        // line marks the desired one.
        PlotText(canvas, desired.lineTo.x, desired.text.y, "D");
        DrawLegendEntry(canvas, slots[2 * pair + 1], kPairPathPens[pair], acronym);
      }
      break;
    default:
      break;
  }
}

// Fills the series of the path kind and returns their pens in drawing order.
std::vector<Pen> FillScenarioSeries(const ScenarioRows& rows, int var, int c, PlotSeries& s) {
  std::vector<Pen> pens;
  // The number of pens so far is the index of the next free series, so the copy must come before
  // push_back. That keeps pens[i] and s[i] together for the drawing loop.
  const auto fill = [&](const DoubleArray3& A, const DoubleArray3* B, int q, const Pen& pen) {
    FillSeries(A, B, var, q, rows.N, s[pens.size()]);
    pens.push_back(pen);
  };
  switch (plotState.iScenPathKind) {
    case kOptimum:
      for (int k = 0; k < c; ++k)
        fill(*rows.path, nullptr, Chosen(k), kScenarioPens[static_cast<std::size_t>(k)]);
      break;
    case kOptAndDesired:
      // Only the first choice contributes a desired path. With five choices this makes 1 + 5 = 6
      // series, the capacity of PlotSeries.
      if (c >= 1) fill(*rows.desired, nullptr, Chosen(0), kDesiredPen);
      for (int k = 0; k < c; ++k)
        fill(*rows.path, nullptr, Chosen(k), kScenarioPens[static_cast<std::size_t>(k)]);
      break;
    case kDifference:
      // Each scenario is measured against its own desired path, since FillSeries reads both arrays
      // at the same scenario number.
      for (int k = 0; k < c; ++k)
        fill(*rows.path, rows.desired, Chosen(k), kScenarioPens[static_cast<std::size_t>(k)]);
      break;
    case kMultiDesired:
      // Pens and legend slots exist for three pairs; further choices are not drawn.
      for (int k = 0; k < std::min(c, kMaxPairs); ++k) {
        fill(*rows.desired, nullptr, Chosen(k), kPairDesiredPens[static_cast<std::size_t>(k)]);
        fill(*rows.path, nullptr, Chosen(k), kPairPathPens[static_cast<std::size_t>(k)]);
      }
      break;
    default:
      break;
  }
  return pens;
}

}  // namespace

// Counts up to the first choice that is not a stored scenario: choices 2, 1, 0, 3, 0 give 2. The
// test against kScenarioLists comes first, so Chosen is not asked for a sixth list.
int ChosenScenarioCount() {
  if (!ScenarioStoreFitsModel()) return 0;
  int c = 0;
  while (c < kScenarioLists && Chosen(c) >= 1 && Chosen(c) <= scenarioStore.nScenarios) ++c;
  return c;
}

bool DrawPlotScenarios(Canvas& canvas, int cx, int cy) {
  const int index = plotState.iPlotSeries;
  const int var = index + 1;
  // Stays empty when no variable is selected and when the index names no row of the chosen kind.
  // The two cases part below: the first still counts the choices for the legend, the second sets
  // the count to 0.
  const std::optional<ScenarioRows> rows = index >= 0 ? RowsOf(var) : std::nullopt;
  // A variable the store has no row for is drawn as the frame alone.
  const int c = index < 0 || rows ? ChosenScenarioCount() : 0;
  const bool controls = plotState.iScenVarKind == kControls;
  const int N = controls ? model.nPeriods - 2 : model.nPeriods - 1;
  PlotSeries s = MakePlotSeries();
  const std::vector<Pen> pens =
      index >= 0 && rows ? FillScenarioSeries(*rows, var, c, s) : std::vector<Pen>{};
  // The range spans just the series that were filled, and it is taken before any drawing so that
  // the early return leaves the canvas untouched.
  const PlotRange range = PlotValueRange(s, static_cast<int>(pens.size()), N);
  // Paths without a single number to show are no series.
  if (!pens.empty() && !range.finite) return false;

  SetPlotMapping(canvas, cx, cy);
  DrawPlotAxes(canvas);
  DrawLegend(canvas, c);
  // Without a variable the axes and legend are already on the canvas; the false result makes the
  // caller show the warning.
  if (index < 0) return false;

  const bool states = plotState.iScenVarKind == kStates;
  std::optional<std::string_view> name, acronym;
  if (states)
    name = Entry(model.lpszStateNames, index), acronym = Entry(model.lpszStateAcronyms, index);
  if (controls)
    name = Entry(model.lpszControlNames, index), acronym = Entry(model.lpszControlAcronyms, index);
  if (name)
    PlotText(canvas, static_cast<int>(0.25 * kPlotW), static_cast<int>(0.88 * kPlotH), *name);

  // The caption and the value scale get the same factor, so the two agree.
  const double f = PlotScaleFactor(range);
  DrawTimeAndCaption(canvas, acronym, f);
  for (std::size_t k = 0; k < pens.size(); ++k)
    DrawPlotLine(canvas, pens[k], PlotPoints(s[k], N, range));
  DrawValueScale(canvas, range, f);
  DrawTimeAxis(canvas, N);
  return true;
}

int CreatePlotWinSce() {
  plotState.hwndPlotSce = CreatePlotPopup(kPlotSceClass, "Plot Scenarios Window");
  return plotState.hwndPlotSce != HWND{} ? 1 : 0;
}

LRESULT PlotSceWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return PlotWindowMessage(hwnd, message, wParam, lParam, PaintPlotScenarios);
}

int PaintPlotScenarios(HWND hwnd) {
  PAINTSTRUCT ps;
  Canvas* canvas = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  // This value counts only when BeginPaint gives no canvas: a selected variable then passes as
  // drawn, and the warning is not raised for a failed paint.
  bool drawn = plotState.iPlotSeries >= 0;
  if (canvas != nullptr) drawn = DrawPlotScenarios(*canvas, client.right, client.bottom);
  if (!drawn) WarnNoSeriesOnce(hwnd);
  EndPaint(hwnd, &ps);
  return drawn ? 1 : 0;
}
