/*
 * Supplies the steps from which a plot is drawn. SetPlotMapping has to run before the drawing
 * functions, which pass logical coordinates. PlotValueRange gives the range that PlotPoints and
 * DrawValueScale both need; the same range must go to both, or the labels would not fit the curve.
 * The factor from PlotScaleFactor changes only the printed numbers, never the points.
 */
#include "results/plot_frame.h"

#include <cmath>
#include <string>

#include "matrix/numtext.h"
#include "model/store.h"

namespace {

// Rounds toward zero, so -2.7 gives -2. The value must be finite and fit an int, which is why
// PlotPoints tests for finite values first.
int Trunc(double v) {
  return static_cast<int>(v);
}

}  // namespace

int PlotLegendLayout(int W, int H, LegendLayout& slots) {
  constexpr std::array<double, 3> columns = {-0.08, 0.23, 0.545};
  constexpr std::array<double, 2> rows = {-0.065, -0.105};
  for (std::size_t k = 0; k < slots.size(); ++k) {
    const double c = columns[k % 3];
    const double r = rows[k / 3];
    slots[k].lineFrom = {Trunc(c * W), Trunc(r * H)};
    slots[k].lineTo = {Trunc((c + 0.13) * W), Trunc(r * H)};
    // The text point lies above the line because text hangs down from its point while y runs
    // upwards.
    slots[k].text = {Trunc((c + 0.13 + 0.02) * W), Trunc((r + 0.015) * H)};
  }
  return 1;
}

void SetPlotMapping(Canvas& canvas, int cx, int cy) {
  // The mode comes first because GDI ignores the extents in its fixed modes. The negative window
  // height turns y upwards. In a 900 x 800 client, logical (0, 0) lands near pixel (100, 700).
  canvas.SetMapMode(MM_ANISOTROPIC);
  canvas.SetWindowOrg(-kPlotW / 9, -kPlotH / 8);
  canvas.SetWindowExt(kPlotW, -kPlotH);
  canvas.SetViewportOrg(0, cy);
  canvas.SetViewportExt(cx, cy);
}

void DrawPlotAxes(Canvas& canvas) {
  canvas.MoveTo({0, 0});
  canvas.LineTo({0, kPlotLy});
  canvas.MoveTo({0, 0});
  canvas.LineTo({kPlotLx, 0});
}

void PlotText(Canvas& canvas, int x, int y, std::string_view text) {
  canvas.TextOut({x, y}, text);
}

void DrawLegendEntry(Canvas& canvas, const LegendSlot& slot, const Pen& pen,
                     std::string_view text) {
  const Pen old = canvas.SelectPen(pen);
  canvas.MoveTo(slot.lineFrom);
  canvas.LineTo(slot.lineTo);
  canvas.SelectPen(old);
  canvas.TextOut(slot.text, text);
}

PlotRange PlotValueRange(std::span<const DoubleVector> series, int count, int N) {
  PlotRange r;
  if (series.empty() || series[0].nh() < 0) return r;
  if (std::isfinite(series[0][0])) r.ymin = r.ymax = series[0][0];
  for (int k = 0; k < count && k < static_cast<int>(series.size()); ++k) {
    const DoubleVector& s = series[static_cast<std::size_t>(k)];
    for (int i = 0; i <= N && i <= s.nh(); ++i) {
      if (!std::isfinite(s[i])) continue;
      // The first finite point replaces the start value, so NaN, 5, 7 gives 5 to 7 and not 0 to 7.
      if (!r.finite) {
        r.ymin = r.ymax = s[i];
        r.finite = true;
      }
      if (s[i] > r.ymax) r.ymax = s[i];
      if (s[i] < r.ymin) r.ymin = s[i];
    }
  }
  return r;
}

double PlotScaleFactor(double mid) {
  if (mid >= 1e6) return 1e-6;
  if (mid >= 1e3) return 1e-3;
  if (mid >= 1e-3) return 1.0;
  if (mid >= 1e-6) return 1e3;
  if (mid > 0.0) return 1e6;
  // The negative bands are not the mirror image of the positive ones.
  if (mid >= -1e-3) return 1e6;
  if (mid >= -1.0) return 1e3;
  if (mid >= -1e3) return 1.0;
  if (mid >= -1e6) return 1e-3;
  return 1e-6;
}

double PlotScaleFactor(const PlotRange& range) {
  return PlotScaleFactor((range.ymax + range.ymin) / 2);
}

PlotPath PlotPoints(const DoubleVector& s, int N, const PlotRange& range) {
  PlotPath points;
  if (N < 0) return points;
  points.reserve(static_cast<std::size_t>(N) + 1);
  const double spread = range.ymax - range.ymin;
  for (int i = 0; i <= N; ++i) {
    const int x = N > 0 ? Trunc(static_cast<double>(i) / N * kPlotLx) : 0;
    const double v = i <= s.nh() ? s[i] : 0.0;
    if (!std::isfinite(v)) {
      // Keeps the entry's place, so entry i still belongs to period i and DrawPlotLine sees the
      // gap.
      points.emplace_back();
      continue;
    }
    // The test avoids dividing by zero on a flat range. With a range of 10 to 30, the value 15
    // gives 5 / 20 * 8000 = 2000.
    const int y = spread > 0.0 ? Trunc((v - range.ymin) / spread * kPlotLy) : 0;
    points.push_back(POINT{x, y});
  }
  return points;
}

void DrawPlotLine(Canvas& canvas, const Pen& pen, const PlotPath& points) {
  const Pen old = canvas.SelectPen(pen);
  bool joined = false;
  for (const std::optional<POINT>& p : points) {
    if (!p) {
      joined = false;
      continue;
    }
    if (joined)
      canvas.LineTo(*p);
    else
      canvas.MoveTo(*p);
    // Set after either call, so the first point after a gap only moves the pen and the next one
    // draws.
    joined = true;
  }
  canvas.SelectPen(old);
}

std::string ScaleFactorText(double f) {
  return FormatDouble(f >= 1e-3 ? "%7.3f" : "%.6f", f);
}

void DrawTimeAndCaption(Canvas& canvas, std::optional<std::string_view> acronym, double f) {
  PlotText(canvas, Trunc(0.8 * kPlotW), Trunc(0.045 * kPlotH), "Time");
  if (!acronym) return;
  PlotText(canvas, Trunc(-0.08 * kPlotW), Trunc(0.88 * kPlotH),
           std::string(*acronym) + " x " + ScaleFactorText(f));
}

void DrawValueScale(Canvas& canvas, const PlotRange& r, double f) {
  const int x = Trunc(-0.1 * kPlotW);
  const int dy = Trunc(0.03 * kPlotH);
  const double spread = r.ymax - r.ymin;
  const auto label = [&](double value, int y) {
    PlotText(canvas, x, y, FormatDouble("%10.3f", value * f));
  };
  // Raised by dy so that the text, which hangs down from its point, sits beside its level. A range
  // of 10 to 30 with factor 1 prints 30, 25, 20, 15 and 10.
  label(r.ymax, kPlotLy + dy);
  label(spread * 0.75 + r.ymin, Trunc(0.75 * kPlotLy) + dy);
  label(spread * 0.5 + r.ymin, Trunc(0.5 * kPlotLy) + dy);
  label(spread * 0.25 + r.ymin, Trunc(0.25 * kPlotLy) + dy);
  label(r.ymin, dy);
  for (double q : {0.75, 0.5, 0.25}) {
    canvas.MoveTo({0, Trunc(q * kPlotLy)});
    canvas.LineTo({Trunc(0.02 * kPlotW), Trunc(q * kPlotLy)});
  }
}

void DrawTimeAxis(Canvas& canvas, int N) {
  // Also keeps the division below from dividing by zero.
  if (N <= 0) return;
  const int step = kPlotLx / N;
  const AcronymList& labels = model.lpszPeriodLabels;
  for (int i = 0; i < N; ++i) {
    if (i < static_cast<int>(labels.size()))
      PlotText(canvas, step * i - Trunc(0.03 * kPlotW), Trunc(-0.01 * kPlotH),
               labels[static_cast<std::size_t>(i)].view());
  }
  // Runs apart from the labels, so a period without a label still gets its tick.
  for (int i = 0; i < N; ++i) {
    canvas.MoveTo({step * i, 0});
    canvas.LineTo({step * i, Trunc(0.02 * kPlotH)});
  }
}
