// What the single-run and the scenario plot share: a fixed logical space of 10000 x 10000
// units with y upwards that the anisotropic mapping stretches over the client area, the axes,
// the legend slots, the value range and scale factor, the value labels and ticks, and the
// period labels and ticks of the time axis.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "matrix/arrays.h"
#include "platform/canvas.h"

inline constexpr int kPlotW = 10000;
inline constexpr int kPlotH = 10000;
inline constexpr int kPlotLx = 8000;  // length of the time axis
inline constexpr int kPlotLy = 8000;  // length of the value axis

// One legend slot: its sample line and where its text goes.
struct LegendSlot {
  POINT lineFrom;
  POINT lineTo;
  POINT text;
};
using LegendLayout = std::array<LegendSlot, 6>;

// Two rows of three slots below the time axis, slots 1..6 as entries 0..5. Returns 1.
int PlotLegendLayout(int W, int H, LegendLayout& slots);

// Logical (-1111, -1250) at the bottom-left corner of a cx x cy client, y upwards.
void SetPlotMapping(Canvas& canvas, int cx, int cy);
void DrawPlotAxes(Canvas& canvas);

// A legend entry: the sample line with `pen`, the text at the slot's text point.
void DrawLegendEntry(Canvas& canvas, const LegendSlot& slot, const Pen& pen, std::string_view text);

struct PlotRange {
  double ymin = 0.0;
  double ymax = 0.0;
  bool finite = false;  // some drawn point is a finite number
};
// Widens over the finite points 0..N of the first `count` series, starting at the first of
// them; with none the range is series[0][0] alone (0 when that is not finite either). A NaN or
// an infinity has no place on the scale, so it never sets the range.
PlotRange PlotValueRange(std::span<const DoubleVector> series, int count, int N);
// The factor the value labels are multiplied by, from the middle of the range.
double PlotScaleFactor(double mid);
double PlotScaleFactor(const PlotRange& range);

// The logical points 0..N of a series (none when N < 0); a point whose value is not finite is
// empty. A flat range lies along the time axis and a one-point axis at the value axis.
using PlotPath = std::vector<std::optional<POINT>>;
PlotPath PlotPoints(const DoubleVector& s, int N, const PlotRange& range);
// A line through the points with `pen`, broken where a point is empty; the canvas keeps its
// pen.
void DrawPlotLine(Canvas& canvas, const Pen& pen, const PlotPath& points);

// The factor as the scale caption prints it: three decimals, or six for the 1e-6 band, which
// three would print as 0.000.
std::string ScaleFactorText(double f);
// "Time" and the scale caption (the acronym, when the variable has one, and the factor).
void DrawTimeAndCaption(Canvas& canvas, std::optional<std::string_view> acronym, double f);
// The five value labels and the three value ticks.
void DrawValueScale(Canvas& canvas, const PlotRange& range, double f);
// Labels and ticks of periods 0..N-1 at the integer step Lx / N.
void DrawTimeAxis(Canvas& canvas, int N);

// Entry `index` of a label list, when the list has one.
template <class List>
std::optional<std::string_view> Entry(const List& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return std::nullopt;
  return list[static_cast<std::size_t>(index)].view();
}

// A text at a logical point.
void PlotText(Canvas& canvas, int x, int y, std::string_view text);
