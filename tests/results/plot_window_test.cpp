// The two plot windows: where axes, lines, legends and labels land in the 10000 x 10000
// logical space, the scale factor, the pens, and the windows' own messages.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "matrix/numtext.h"
#include "model/store.h"
#include "platform/canvas_recording.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/user.h"
#include "platform/window.h"
#include "plots_fixture.h"
#include "results/plot_frame.h"
#include "results/plot_scenarios.h"
#include "results/plot_state.h"
#include "results/plot_window.h"
#include "results/scenario_store.h"
#include "solvers/solve_state.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// On a 10000 x 10000 client one logical unit is one pixel: device = (x + 1111, 8750 - y).
constexpr int kSide = 10000;
POINT D(int x, int y) {
  // The y axis is flipped, because logical y grows upwards and device y downwards: D(0, 0) is
  // (1111, 8750), D(8000, 8000) is (9111, 750), and a title at y = 8800 lands at -50, above the
  // client area.
  return {x + 1111, 8750 - y};
}

// The frame is drawn with the canvas's default pen, so comparing against it is how the helpers
// below tell axes and ticks from series.
constexpr Pen kDefaultPen{};
// A COLORREF keeps red in its lowest byte, so 0x0000FF is red and 0xFF0000 blue.
constexpr Pen kRed{PS_SOLID, 2, 0x0000FF};
constexpr Pen kBlueDash{PS_DASH, 2, 0xFF0000};
constexpr Pen kMagentaDashDot{PS_DASHDOT, 2, 0xFF00FF};
constexpr Pen kGreen{PS_SOLID, 2, 0x00FF00};
constexpr Pen kBlackDot{PS_DOT, 2, 0x000000};
constexpr Pen kBlueDashDotDot{PS_DASHDOTDOT, 2, 0xFF0000};

std::string Line(POINT a, POINT b) {
  return std::to_string(a.x) + "," + std::to_string(a.y) + "-" + std::to_string(b.x) + "," +
         std::to_string(b.y);
}

// Every text drawn, as "text@x,y" (titles above the top edge included).
std::vector<std::string> TextsOf(const RecordingCanvas& canvas) {
  std::vector<std::string> out;
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* t = std::get_if<TextRecord>(&op)) out.push_back(At(t->text, t->at.x, t->at.y));
  return out;
}
std::vector<LineRecord> LinesOf(const RecordingCanvas& canvas) {
  std::vector<LineRecord> out;
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* l = std::get_if<LineRecord>(&op)) out.push_back(*l);
  return out;
}
// The segments drawn with `pen` above the legend rows (the series lines), as "from-to".
std::vector<std::string> SeriesSegments(const RecordingCanvas& canvas, const Pen& pen) {
  // Legend samples share the series' pens and lie below the time axis, at device y = 9400 for the
  // first row, so the 8750 limit drops them yet keeps a segment that runs along the axis itself.
  std::vector<std::string> out;
  for (const LineRecord& l : LinesOf(canvas))
    if (l.pen == pen && l.from.y <= 8750 && l.to.y <= 8750) out.push_back(Line(l.from, l.to));
  return out;
}
// The pens of the series lines, one per line (its first segment), in drawing order.
std::vector<Pen> SeriesPens(const RecordingCanvas& canvas) {
  // A new entry starts where a segment does not begin at the end of the one before, or where the
  // pen changes. Two joined red segments thus give one entry, while a path broken by a gap would
  // give two.
  std::vector<Pen> out;
  POINT last{-1, -1};
  for (const LineRecord& l : LinesOf(canvas)) {
    // Frame lines and legend samples are skipped before last is updated, so one drawn between two
    // segments does not split a series.
    if (l.pen == kDefaultPen || l.from.y > 8750) continue;
    if (out.empty() || l.from.x != last.x || l.from.y != last.y || !(l.pen == out.back()))
      out.push_back(l.pen);
    last = l.to;
  }
  return out;
}

class PlotWindowTest : public PlotsTest {
 protected:
  // One state and one control over T periods after the first, QLP's state path from `xs`.
  static void MakeQlp(int T, std::initializer_list<double> xs = {}) {
    // MakeModel comes first since it sizes the paths that the loop then fills from period 0; xs
    // may hold at most T + 1 values.
    MakeModel({.n = 1, .m = 1, .T = T});
    NameVariables();
    int t = 0;
    for (double v : xs) model.xsQlp[1][t++] = v;
    plotState.iPlotPathKind = 2100;
    plotState.iPlotVarKind = 2150;
    solveState.iMethodSel = 2160;
    // The selected variable is counted from 0 while rows count from 1, so 0 plots row 1; a
    // negative value means nothing is selected.
    plotState.iPlotSeries = 0;
  }
  static RecordingCanvas DrawSingle(int cx = kSide, int cy = kSide) {
    RecordingCanvas canvas({cx, cy});
    DrawPlotSingleRun(canvas, cx, cy);
    return canvas;
  }
};

TEST_F(PlotWindowTest, ASmallPathLandsAtItsMappedPoints) {
  // The range is 2000 to 6000, so 4000 lies halfway up, at y = 4000. Its middle, 4000, calls for
  // the factor 0.001, which turns the five labels into 6, 5, 4, 3 and 2.
  MakeQlp(2, {2000, 4000, 6000});
  const RecordingCanvas canvas = DrawSingle();

  std::vector<std::string> frame;
  for (const LineRecord& l : LinesOf(canvas))
    if (l.pen == kDefaultPen) frame.push_back(Line(l.from, l.to));
  // ElementsAre also fixes the drawing order, value axis before time axis, which the half-width
  // test relies on when it takes the second line drawn.
  EXPECT_THAT(frame, ElementsAre(Line(D(0, 0), D(0, 8000)), Line(D(0, 0), D(8000, 0)),
                                 // value ticks at a quarter, half and three quarters
                                 Line(D(0, 6000), D(200, 6000)), Line(D(0, 4000), D(200, 4000)),
                                 Line(D(0, 2000), D(200, 2000)),
                                 // time ticks of periods 0 and 1, step 4000
                                 Line(D(0, 0), D(0, 200)), Line(D(4000, 0), D(4000, 200))));
  EXPECT_THAT(SeriesSegments(canvas, kRed),
              ElementsAre(Line(D(0, 0), D(4000, 4000)), Line(D(4000, 4000), D(8000, 8000))));
  const std::vector<std::string> texts = TextsOf(canvas);
  const auto at = [](const char* text, POINT p) { return At(text, p.x, p.y); };
  EXPECT_THAT(texts, ElementsAre(at("Opt", D(700, -500)), at("State 1", D(2500, 8800)),
                                 at("Time", D(8000, 450)), at("x1 x   0.001", D(-800, 8800)),
                                 at("     6.000", D(-1000, 8300)), at("     5.000", D(-1000, 6300)),
                                 at("     4.000", D(-1000, 4300)), at("     3.000", D(-1000, 2300)),
                                 at("     2.000", D(-1000, 300)), at("p0", D(-300, -100)),
                                 at("p1", D(3700, -100))));
  // The legend sample of slot 1 with the series' pen.
  const std::vector<LineRecord> lines = LinesOf(canvas);
  bool sample = false;
  for (const LineRecord& l : lines)
    sample |= l.pen == kRed && Line(l.from, l.to) == Line(D(-800, -650), D(500, -650));
  EXPECT_TRUE(sample);
}

TEST_F(PlotWindowTest, TicksUseTheIntegerStepWhileThePointsUseTheExactFraction) {
  // With T = 30 there are 30 control points and 29 intervals. Ticks sit at multiples of the
  // truncated step, so number 28 is at 28 * 275 = 7700, while its point is at trunc(28 * 8000 /
  // 29) = 7724.
  MakeQlp(30);
  plotState.iPlotVarKind = 2151;  // controls: N = 29, step 8000 / 29 = 275
  for (int t = 0; t < 30; ++t) model.usQlp[1][t] = t;
  const RecordingCanvas canvas = DrawSingle();
  const std::vector<std::string> texts = TextsOf(canvas);
  EXPECT_THAT(texts, Contains(At("p28", D(7400, -100).x, D(7400, -100).y)));
  EXPECT_THAT(texts, Not(Contains(::testing::StartsWith("p29"))));
  std::vector<std::string> ticks;
  for (const LineRecord& l : LinesOf(canvas))
    if (l.pen == kDefaultPen && l.to.y == D(0, 200).y && l.from.y == D(0, 0).y)
      ticks.push_back(Line(l.from, l.to));
  ASSERT_EQ(ticks.size(), 29u);
  EXPECT_EQ(ticks.back(), Line(D(7700, 0), D(7700, 200)));
  const std::vector<std::string> segments = SeriesSegments(canvas, kRed);
  ASSERT_EQ(segments.size(), 29u);
  // u(28) = 28 of a range 0..29 lands at y = trunc(28 / 29 * 8000) = 7724.
  EXPECT_EQ(segments.back(), Line(D(7724, 7724), D(8000, 8000)));
}

TEST_F(PlotWindowTest, FourSeriesTakeTheirPensAndLegendSlots) {
  MakeQlp(2);
  // Only period 1 differs from zero, so the range is 0 to 4 and the desired path alone reaches the
  // top, 4 / 4 * 8000 = 8000, at x = 4000.
  model.xsHcfr[1][1] = 1, model.xsCe[1][1] = 2, model.xsOlf[1][1] = 3, model.xtwsHcfr[1][1] = 4;
  plotState.iPlotPathKind = 2101;
  solveState.iMethodSel = 2174;
  const RecordingCanvas canvas = DrawSingle();
  EXPECT_THAT(SeriesPens(canvas), ElementsAre(kRed, kBlueDash, kMagentaDashDot, kGreen));
  // The desired path is HCFR's, the first method's, as Difference measures against.
  EXPECT_THAT(SeriesSegments(canvas, kGreen), Contains(Line(D(0, 0), D(4000, 8000))));
  const std::vector<std::string> texts = TextsOf(canvas);
  const auto at = [](const char* text, POINT p) { return At(text, p.x, p.y); };
  EXPECT_THAT(texts, Contains(at("HCFR", D(700, -500))));
  EXPECT_THAT(texts, Contains(at("CE", D(3800, -500))));
  EXPECT_THAT(texts, Contains(at("OLF", D(6950, -500))));
  EXPECT_THAT(texts, Contains(at("Des", D(700, -900))));
}

TEST_F(PlotWindowTest, LegendSlotsFollowTheirRule) {
  LegendLayout slots;
  EXPECT_EQ(PlotLegendLayout(kPlotW, kPlotH, slots), 1);
  // Each sample is 1300 long, with its text 200 to the right of its end and 150 higher. The
  // columns start at -800, 2300 and 5450, so the spacing is 3100 and then 3150, and the second row
  // is 400 lower.
  const std::vector<std::vector<int>> want = {
      {-800, -650, 500, -650, 700, -500},     {2300, -650, 3600, -650, 3800, -500},
      {5450, -650, 6750, -650, 6950, -500},   {-800, -1050, 500, -1050, 700, -900},
      {2300, -1050, 3600, -1050, 3800, -900}, {5450, -1050, 6750, -1050, 6950, -900}};
  for (std::size_t k = 0; k < slots.size(); ++k) {
    const LegendSlot& s = slots[k];
    EXPECT_EQ(
        (std::vector<int>{s.lineFrom.x, s.lineFrom.y, s.lineTo.x, s.lineTo.y, s.text.x, s.text.y}),
        want[k])
        << "slot " << k + 1;
  }
}

TEST_F(PlotWindowTest, ScaleFactorBands) {
  // The bands of negative middles are not the mirror image of the positive ones: 0.3 gives 1 but
  // -0.3 gives 1000, and 1000 gives 0.001 while -1000 still gives 1. The pairs on both sides of a
  // limit, such as 999.9 and 1000, show on which side it belongs.
  const std::vector<std::pair<double, double>> cases = {
      {2e6, 1e-6},  {1e6, 1e-6}, {4000, 1e-3},  {1e3, 1e-3}, {999.9, 1}, {0.3, 1},
      {1e-3, 1},    {5e-4, 1e3}, {1e-6, 1e3},   {5e-7, 1e6}, {0.0, 1e6}, {-5e-4, 1e6},
      {-1e-3, 1e6}, {-0.3, 1e3}, {-1.0, 1e3},   {-200, 1},   {-1000, 1}, {-1e6, 1e-3},
      {-2e6, 1e-6}, {-1.5, 1},   {-1500, 1e-3},
  };
  for (const auto& [mid, f] : cases) EXPECT_EQ(PlotScaleFactor(mid), f) << mid;
  // Every band's factor reads as itself.
  const std::vector<std::pair<double, std::string>> captions = {
      {1e6, "1000000.000"}, {1e3, "1000.000"},  {1.0, "  1.000"},
      {1e-3, "  0.001"},    {1e-6, "0.000001"},
  };
  // A fixed three decimals would print the factor 0.000001 as 0.000, which is why the caption for
  // it carries six.
  for (const auto& [f, text] : captions) EXPECT_EQ(ScaleFactorText(f), text) << f;
}

TEST_F(PlotWindowTest, APathOfMillionsIsScaledByALegibleFactor) {
  MakeQlp(2, {2e6, 3e6, 4e6});
  const std::vector<std::string> texts = TextsOf(DrawSingle());
  const auto at = [](const char* text, POINT p) { return At(text, p.x, p.y); };
  EXPECT_THAT(texts, Contains(at("x1 x 0.000001", D(-800, 8800))));
  EXPECT_THAT(texts, Contains(at("     4.000", D(-1000, 8300))));
  EXPECT_THAT(texts, Contains(at("     2.000", D(-1000, 300))));
}

TEST_F(PlotWindowTest, PointsThatAreNotNumbersAreSkipped) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const double bad : {nan, inf, -inf}) {
    SCOPED_TRACE(bad);
    // Periods 0..3 at x = 0, 2666, 5333, 8000; the scale comes from 1, 2 and 4 alone.
    MakeQlp(3, {1, 2, bad, 4});
    const RecordingCanvas canvas = DrawSingle();
    // The bad value at period 2 takes away the segments on both sides of it. The 4 at period 3 is
    // left without a neighbour and draws nothing, yet still sets the top of the range, which puts
    // 2 at trunc(1 / 3 * 8000) = 2666.
    EXPECT_THAT(SeriesSegments(canvas, kRed), ElementsAre(Line(D(0, 0), D(2666, 2666))));
    const std::vector<std::string> texts = TextsOf(canvas);
    const auto at = [](const char* text, POINT p) { return At(text, p.x, p.y); };
    EXPECT_THAT(texts, Contains(at("     4.000", D(-1000, 8300))));
    EXPECT_THAT(texts, Contains(at("     1.000", D(-1000, 300))));
    EXPECT_THAT(texts, Contains(at("x1 x   1.000", D(-800, 8800))));
    for (const std::string& t : texts) {
      EXPECT_EQ(t.find("inf"), std::string::npos) << t;
      EXPECT_EQ(t.find("nan"), std::string::npos) << t;
    }
  }
  // The first point counts only when it is a number.
  MakeQlp(2, {nan, 10, 20});
  // A NaN taken as the starting minimum and maximum would stay there, as comparisons with it are
  // false; a top label of 20 shows the range came from 10 and 20.
  EXPECT_THAT(TextsOf(DrawSingle()),
              Contains(At("    20.000", D(-1000, 8300).x, D(-1000, 8300).y)));
}

TEST_F(PlotWindowTest, WhatCannotBePlottedIsNoSeries) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The index goes into iPlotSeries and counts from 0, so with one state and one control an index
  // of 1 is already out of range.
  struct Case {
    const char* what;
    int pathKind, varKind, index;
    std::vector<double> xs;
  };
  const std::vector<Case> cases = {
      {"a path without a finite value", 2100, 2150, 0, {nan, nan, nan}},
      {"a path of infinities", 2100, 2150, 0, {HUGE_VAL, -HUGE_VAL, HUGE_VAL}},
      {"a state beyond the states", 2100, 2150, 1, {1, 2, 3}},
      {"a control beyond the controls", 2100, 2151, 3, {1, 2, 3}},
      {"a parameter kind with no parameter", 2103, 2150, 0, {1, 2, 3}},
      {"the parameters as variables, none there", 2100, 2152, 0, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeQlp(2);
    for (int t = 0; t < 3; ++t) model.xsQlp[1][t] = c.xs[static_cast<std::size_t>(t)];
    plotState.iPlotPathKind = static_cast<std::int16_t>(c.pathKind);
    plotState.iPlotVarKind = static_cast<std::int16_t>(c.varKind);
    plotState.iPlotSeries = c.index;
    RecordingCanvas canvas({kSide, kSide});
    // The check has to come before the first drawing call, as not even the axes may be recorded.
    EXPECT_FALSE(DrawPlotSingleRun(canvas, kSide, kSide));
    EXPECT_THAT(canvas.Ops(), IsEmpty());

    // The window says so, once, and stays empty.
    headless::ExpectBox([](const ShownBox& box) {
      EXPECT_EQ(box.text, "No series selected.");
      EXPECT_EQ(box.caption, "Warning!");
      return IDOK;
    });
    ASSERT_EQ(CreatePlotWin(), 1);
    const HWND hwnd = plotState.hwndPlot;
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    const RecordingCanvas* shown = headless::WindowCanvas(hwnd);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Lines().empty());
    DestroyWindow(hwnd);
  }
}

TEST_F(PlotWindowTest, ParameterPathsAreTitledByTheParameter) {
  MakeModel({.n = 1, .m = 1, .np = 2, .T = 2});
  NameVariables();
  for (int t = 0; t <= 2; ++t) model.thetasCe[2][t] = 1 + t;
  solveState.iMethodSel = 2163;
  plotState.iPlotVarKind = 2150;  // whatever the variable kind says
  plotState.iPlotSeries = 1;
  for (const int kind : {2103, 2104, 2105}) {
    SCOPED_TRACE(kind);
    plotState.iPlotPathKind = static_cast<std::int16_t>(kind);
    const std::vector<std::string> texts = TextsOf(DrawSingle());
    EXPECT_THAT(texts, Contains(At("Param 2", D(2500, 8800).x, D(2500, 8800).y)));
    EXPECT_THAT(texts, Contains(::testing::StartsWith("th2 x ")));
    for (const std::string& t : texts) EXPECT_EQ(t.find("x1"), std::string::npos) << t;
  }
}

TEST_F(PlotWindowTest, FlatPathsAndOnePointAxesDrawWithoutDividingByZero) {
  // A flat path lies along the time axis; its labels all read the one value.
  MakeQlp(2, {5, 5, 5});
  RecordingCanvas flat = DrawSingle();
  EXPECT_THAT(SeriesSegments(flat, kRed),
              ElementsAre(Line(D(0, 0), D(4000, 0)), Line(D(4000, 0), D(8000, 0))));
  int fives = 0;
  // Searching with rfind at position 0 is a starts-with test, and the @ ends the label, so only
  // the value labels are counted.
  for (const std::string& t : TextsOf(flat)) fives += t.rfind("     5.000@", 0) == 0 ? 1 : 0;
  EXPECT_EQ(fives, 5);

  // One period: one point for a state, none for a control; no period label or tick.
  MakeQlp(0, {3});
  RecordingCanvas one = DrawSingle();
  EXPECT_THAT(SeriesSegments(one, kRed), IsEmpty());
  EXPECT_THAT(TextsOf(one), Not(Contains(::testing::StartsWith("p0"))));
  // With T = 0 the last control period is -1, so there is not a single point and no interval to
  // divide the axis by.
  plotState.iPlotVarKind = 2151;
  RecordingCanvas none = DrawSingle();
  EXPECT_THAT(SeriesSegments(none, kRed), IsEmpty());
}

TEST_F(PlotWindowTest, NoSeriesBuiltStillDrawsTheFrameAtFactorOneMillion) {
  MakeQlp(2, {1, 2, 3});
  // This replaces the model made by MakeQlp, which has no parameter. With np = 1 the chosen
  // parameter exists, so the frame is drawn although no path belongs to it; without one the plot
  // is refused, as in the table above.
  MakeModel({.n = 1, .m = 1, .np = 1, .T = 2});
  plotState.iPlotPathKind = 2103;  // Estimated with QLP: nothing to draw
  const RecordingCanvas canvas = DrawSingle();
  EXPECT_THAT(SeriesPens(canvas), IsEmpty());
  const std::vector<std::string> texts = TextsOf(canvas);
  // Without a path the range is 0 to 0, its middle 0 falls in the band of factor 1000000, and the
  // labels read 0.000.
  EXPECT_THAT(texts, Contains(At("th1 x 1000000.000", D(-800, 8800).x, D(-800, 8800).y)));
  EXPECT_THAT(texts, Contains(At("     0.000", D(-1000, 8300).x, D(-1000, 8300).y)));
  EXPECT_THAT(texts, Not(Contains(::testing::StartsWith("Opt@"))));
}

TEST_F(PlotWindowTest, HalfTheWidthHalvesTheHorizontalDistances) {
  MakeQlp(2, {1, 2, 3});
  const RecordingCanvas wide = DrawSingle(1000, 1000);
  const RecordingCanvas narrow = DrawSingle(500, 1000);
  const LineRecord w = LinesOf(wide)[1];  // the time axis
  const LineRecord n = LinesOf(narrow)[1];
  // The 8000 units of the axis are eight tenths of the 10000 across the client: 800 pixels of
  // 1000, 400 of 500. Height is mapped on its own, so the axis stays at the same y.
  EXPECT_EQ(w.to.x - w.from.x, 800);
  EXPECT_EQ(n.to.x - n.from.x, 400);
  EXPECT_EQ(w.from.y, n.from.y);
}

TEST_F(PlotWindowTest, TheWindowIsAnInertScrollingPopupThatRepaintsOnAClick) {
  MakeQlp(2, {1, 2, 3});
  ASSERT_EQ(CreatePlotWin(), 1);
  const HWND hwnd = plotState.hwndPlot;
  EXPECT_EQ(GetClassName(hwnd), "PlotWin");
  EXPECT_EQ(GetWindowText(hwnd), "Plot Window");
  // The visible bit is masked out because it depends on whether the window has been shown; the
  // other style bits must match exactly.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE)) & ~WS_VISIBLE, 0x82FD0000u);
  EXPECT_EQ(GetWindowOwner(hwnd), HWND{});
  RECT r;
  GetWindowRect(hwnd, &r);
  EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right - r.left, r.bottom - r.top}),
            (std::vector<LONG>{60, 52, 500, 525}));
  int lo = -1, hi = -1;
  GetScrollRange(hwnd, SB_VERT, &lo, &hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 20);
  ShowWindow(hwnd, SW_SHOWNORMAL);
  UpdateWindow(hwnd);
  // The bar has a range, but the window does not act on it: after a page down the position is
  // still 0.
  headless::Scroll(hwnd, SB_VERT, SB_PAGEDOWN);
  EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 0);

  RecordingCanvas* canvas = headless::WindowCanvas(hwnd);
  ASSERT_NE(canvas, nullptr);
  EXPECT_THAT(Shown(*canvas), Contains(::testing::StartsWith("Time@")));
  // The first paint is erased from the recording, so a Time label found afterwards can only come
  // from the repaint after the click.
  canvas->Forget();
  user::LeftClick(hwnd, 10, 10);
  UpdateWindow(hwnd);
  EXPECT_THAT(Shown(*canvas), Contains(::testing::StartsWith("Time@"))) << "a click repaints";

  headless::Close(hwnd);
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(PlotWindowTest, NoSelectedVariableWarnsOncePerWindow) {
  MakeQlp(2, {1, 2, 3});
  plotState.iPlotSeries = -1;
  for (int (*create)() : {CreatePlotWin, CreatePlotWinSce}) {
    // One box is expected per window and the window is painted twice; the count of two at the end
    // would rise if the second paint warned again.
    headless::ExpectBox([](const ShownBox& box) {
      EXPECT_EQ(box.owner, HWND{});
      EXPECT_EQ(box.text, "No series selected.");
      EXPECT_EQ(box.caption, "Warning!");
      EXPECT_EQ(box.type, MB_OK);
      return IDOK;
    });
    create();
    // In the first pass hwndPlotSce is still null, so this takes the single-run window there and
    // the scenario window in the second.
    const HWND hwnd = plotState.hwndPlotSce ? plotState.hwndPlotSce : plotState.hwndPlot;
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);  // uncovered again: no second box
    const RecordingCanvas* canvas = headless::WindowCanvas(hwnd);
    ASSERT_NE(canvas, nullptr);
    // The single-run plot stays empty; the scenario plot keeps its axes.
    EXPECT_EQ(canvas->Lines().empty(), hwnd == plotState.hwndPlot && !plotState.hwndPlotSce);
    DestroyWindow(hwnd);
  }
  EXPECT_EQ(headless::ShownBoxes().size(), 2u);
}

// Three scenarios of one state and one control over periods 0..2: scenario q's state path
// is 100 q + t, its desired path 1000 q + t, its control path -(100 q + t), desired -(10 q).
class ScenarioPlotTest : public PlotWindowTest {
 protected:
  void SetUp() override {
    PlotWindowTest::SetUp();
    MakeQlp(2);
    ScenarioStore& st = scenarioStore;
    st.nScenarios = 3;
    // The store's sizes have to equal the model's, or ChosenScenarioCount gives 0 and no series is
    // drawn.
    st.nStates = 1, st.nControls = 1, st.nHorizon = 2;
    st.lpszScenarioAcronyms = {AcronymText("s1"), AcronymText("s2"), AcronymText("s3")};
    st.lpszScenarioDescriptions.resize(3);
    st.ScenarioXs = mat3(1, 1, 0, 2, 1, 3);
    st.ScenarioXsDes = mat3(1, 1, 0, 2, 1, 3);
    st.ScenarioUs = mat3(1, 1, 0, 1, 1, 3);
    st.ScenarioUsDes = mat3(1, 1, 0, 1, 1, 3);
    for (int q = 1; q <= 3; ++q) {
      for (int t = 0; t <= 2; ++t) {
        st.ScenarioXs[1][t][q] = 100 * q + t;
        st.ScenarioXsDes[1][t][q] = 1000 * q + t;
      }
      for (int t = 0; t <= 1; ++t) {
        st.ScenarioUs[1][t][q] = -(100 * q + t);
        st.ScenarioUsDes[1][t][q] = -10 * q;
      }
    }
    plotState.iScenVarKind = 2550;
    plotState.iScenPathKind = 2500;
    // Choices are scenario numbers from 1, and 0 leaves a place empty. The order 2, 3, 1 lets a
    // test tell choice order from store order.
    SetScenarioChoices({2, 3, 1, 0, 0});
  }
  static RecordingCanvas Draw() {
    RecordingCanvas canvas({kSide, kSide});
    DrawPlotScenarios(canvas, kSide, kSide);
    return canvas;
  }
  static std::string Txt(const char* text, int x, int y) {
    const POINT p = D(x, y);
    return At(text, p.x, p.y);
  }
};

TEST_F(ScenarioPlotTest, OptimumDrawsTheChosenScenariosInChoiceOrder) {
  const RecordingCanvas canvas = Draw();
  // Pens go by place among the choices and not by scenario number; the third is black dots here,
  // where the single-run plot uses magenta.
  EXPECT_THAT(SeriesPens(canvas), ElementsAre(kRed, kBlueDash, kBlackDot));
  // Range 100..302: scenario 2 starts at trunc(100 / 202 * 8000) = 3960.
  EXPECT_THAT(SeriesSegments(canvas, kRed), Contains(Line(D(0, 3960), D(4000, 4000))));
  const std::vector<std::string> texts = TextsOf(canvas);
  EXPECT_THAT(texts, Contains(Txt("s2", 700, -500)));
  EXPECT_THAT(texts, Contains(Txt("s3", 3800, -500)));
  EXPECT_THAT(texts, Contains(Txt("s1", 6950, -500)));
  EXPECT_THAT(texts, Contains(Txt("State 1", 2500, 8800)));
  EXPECT_THAT(texts, Contains(Txt("x1 x   1.000", -800, 8800)));
}

TEST_F(ScenarioPlotTest, OptAndDesiredAddsTheFirstChoicesDesiredPath) {
  plotState.iScenPathKind = 2510;
  const RecordingCanvas canvas = Draw();
  // The desired path is drawn first and takes slot 1, which moves the chosen scenarios on by one
  // slot and s1 into the second row.
  EXPECT_THAT(SeriesPens(canvas), ElementsAre(kBlueDashDotDot, kRed, kBlueDash, kBlackDot));
  bool wideSample = false;
  for (const LineRecord& l : LinesOf(canvas))
    wideSample |= l.pen == Pen{PS_DASHDOTDOT, 4, 0xFF0000} &&
                  Line(l.from, l.to) == Line(D(-800, -650), D(500, -650));
  EXPECT_TRUE(wideSample) << "the desired sample is twice as wide, in slot A";
  const std::vector<std::string> texts = TextsOf(canvas);
  EXPECT_THAT(texts, Contains(Txt("Des", 700, -500)));
  EXPECT_THAT(texts, Contains(Txt("s2", 3800, -500)));
  EXPECT_THAT(texts, Contains(Txt("s3", 6950, -500)));
  EXPECT_THAT(texts, Contains(Txt("s1", 700, -900)));
}

TEST_F(ScenarioPlotTest, OnlyTheLeadingValidChoicesCount) {
  struct Case {
    std::array<std::int32_t, 5> choices;
    int count;
  };
  // The count stops at the first place that is 0 or above nScenarios: {1, 0, 3} gives 1 because
  // the 3 comes after the gap, and {3, 4, 1} gives 1 because 4 is beyond three scenarios. Repeats
  // count, so {1, 2, 3, 1, 2} gives 5.
  const std::vector<Case> cases = {
      {{2, 3, 1, 0, 0}, 3}, {{1, 0, 3, 0, 0}, 1}, {{0, 2, 0, 0, 0}, 0},
      {{3, 4, 1, 0, 0}, 1},  // beyond the store: left over from before it was emptied
      {{1, 2, 3, 1, 2}, 5},
  };
  for (const Case& c : cases) {
    SetScenarioChoices(c.choices);
    EXPECT_EQ(ChosenScenarioCount(), c.count);
    EXPECT_EQ(SeriesPens(Draw()).size(), static_cast<std::size_t>(c.count));
  }
  // A store of other sizes than the model names no slice.
  SetScenarioChoices({1, 2, 0, 0, 0});
  MakeModel({.n = 2, .m = 1, .T = 2});
  EXPECT_EQ(ChosenScenarioCount(), 0);
  EXPECT_THAT(SeriesPens(Draw()), IsEmpty());
}

TEST_F(ScenarioPlotTest, MultiDesiredDrawsPairsWithTheirLegends) {
  plotState.iScenPathKind = 2533;
  SetScenarioChoices({2, 3, 0, 0, 0});
  const RecordingCanvas canvas = Draw();
  // Each choice gives its desired path and then its optimum. The D stands 200 units left of the
  // name in slots 1 and 3, the desired ones, and tells the two equal names apart.
  EXPECT_THAT(SeriesPens(canvas), ElementsAre(kBlueDashDotDot, kRed, kMagentaDashDot, kBlueDash));
  const std::vector<std::string> texts = TextsOf(canvas);
  EXPECT_THAT(texts, Contains(Txt("s2", 700, -500)));
  EXPECT_THAT(texts, Contains(Txt("D", 500, -500)));
  EXPECT_THAT(texts, Contains(Txt("s2", 3800, -500)));
  EXPECT_THAT(texts, Contains(Txt("s3", 6950, -500)));
  EXPECT_THAT(texts, Contains(Txt("D", 6750, -500)));
  EXPECT_THAT(texts, Contains(Txt("s3", 700, -900)));

  SetScenarioChoices({1, 2, 3, 1, 2});  // five choices: three pairs
  EXPECT_EQ(SeriesPens(Draw()).size(), 6u);
}

TEST_F(ScenarioPlotTest, DifferenceOnAControlMeasuresEachAgainstItsOwnDesiredPath) {
  plotState.iScenPathKind = 2530;
  plotState.iScenVarKind = 2551;
  SetScenarioChoices({1, 3, 0, 0, 0});
  // Scenario 1: -(100 + t) + 10 = -90, -91; scenario 3: -270, -271. Range -271..-90.
  const RecordingCanvas canvas = Draw();
  // The range spans 181. The value -91 lies at trunc(180 / 181 * 8000) = 7955 and -270 at trunc(1
  // / 181 * 8000) = 44. Two control periods make one segment across the whole axis.
  EXPECT_THAT(SeriesSegments(canvas, kRed), ElementsAre(Line(D(0, 8000), D(8000, 7955))));
  EXPECT_THAT(SeriesSegments(canvas, kBlueDash), ElementsAre(Line(D(0, 44), D(8000, 0))));
  EXPECT_THAT(TextsOf(canvas), Contains(Txt("Control 1", 2500, 8800)));
}

TEST_F(ScenarioPlotTest, PathsWithoutANumberAreNoSeries) {
  for (int q = 1; q <= 3; ++q)
    for (int t = 0; t <= 2; ++t)
      scenarioStore.ScenarioXs[1][t][q] = t == 1 ? 5.0 : std::numeric_limits<double>::quiet_NaN();
  RecordingCanvas canvas({kSide, kSide});
  EXPECT_TRUE(DrawPlotScenarios(canvas, kSide, kSide)) << "one number is enough";
  EXPECT_THAT(TextsOf(canvas), Contains(Txt("     5.000", -1000, 8300)));
  // This replaces the last finite numbers, leaving nothing but NaN and infinity, so the plot is
  // refused.
  for (int q = 1; q <= 3; ++q) scenarioStore.ScenarioXs[1][1][q] = HUGE_VAL;
  RecordingCanvas none({kSide, kSide});
  EXPECT_FALSE(DrawPlotScenarios(none, kSide, kSide));
  EXPECT_THAT(none.Ops(), IsEmpty());
}

TEST_F(ScenarioPlotTest, ParametersOrAMissingRowGiveTheFrameAlone) {
  // One pair selects the parameters, the other a fourth state where there is one. Unlike the
  // single-run plot, which refuses a state index out of range, this one still draws its axes.
  for (const auto& [kind, index] : std::vector<std::pair<int, int>>{{2553, 0}, {2550, 3}}) {
    plotState.iScenVarKind = static_cast<std::int16_t>(kind);
    plotState.iPlotSeries = index;
    const RecordingCanvas canvas = Draw();
    EXPECT_THAT(SeriesPens(canvas), IsEmpty());
    EXPECT_THAT(TextsOf(canvas), Contains(::testing::StartsWith("Time@")));
    EXPECT_THAT(TextsOf(canvas), Not(Contains(::testing::StartsWith("s2@"))));
  }
}

}  // namespace
