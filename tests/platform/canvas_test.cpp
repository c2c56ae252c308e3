#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/canvas.h"
#include "platform/canvas_recording.h"
#include "platform/headless.h"
#include "platform/metrics.h"
#include "platform/window.h"

namespace {

void ExpectAt(POINT actual, POINT expected) {
  EXPECT_EQ(actual.x, expected.x);
  EXPECT_EQ(actual.y, expected.y);
}

// The plot windows' space: 10000 x 10000 logical units, y upwards, the bottom-left corner of
// the client at (-1111, -1250).
void SetPlotMapping(Canvas& c, SIZE client) {
  c.SetMapMode(MM_ANISOTROPIC);
  c.SetWindowOrg(-1111, -1250);
  c.SetWindowExt(10000, -10000);
  c.SetViewportOrg(0, client.cy);
  c.SetViewportExt(client.cx, client.cy);
}

struct MappedPoint {
  POINT logical;
  POINT device;
};

TEST(CanvasMapping, PlotSpaceLandsOnTheClientWithYUpwards) {
  // 500 x 400 pixels: 0.05 pixel per unit across, 0.04 up, so the axes are not equal.
  const MappedPoint cases[] = {
      {{-1111, -1250}, {0, 400}},  // bottom-left corner of the client
      {{8889, 8750}, {500, 0}},    // top-right corner
      {{0, 0}, {56, 350}},         // the axes' origin; 55.55 rounds up
      {{8000, 0}, {456, 350}},     // end of the time axis
      {{0, 8000}, {56, 30}},       // top of the value axis: higher logical y, smaller pixel y
      {{-1111, -1240}, {0, 400}},  // 0.4 pixel above the bottom rounds to the bottom row
      {{-1111, -1237}, {0, 399}},  // 0.52 pixel above rounds to the next row
  };
  RecordingCanvas canvas({500, 400});
  SetPlotMapping(canvas, {500, 400});
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.logical.x << "," << c.logical.y);
    ExpectAt(canvas.LPtoDP(c.logical), c.device);
  }
}

TEST(CanvasMapping, LinesAndTextAreRecordedAfterMapping) {
  RecordingCanvas canvas({500, 400});
  SetPlotMapping(canvas, {500, 400});
  canvas.MoveTo({0, 0});
  canvas.LineTo({0, 8000});
  canvas.LineTo({8000, 0});
  canvas.TextOut({2500, 8800}, "Title");

  ASSERT_EQ(canvas.Lines().size(), 2u);
  ExpectAt(canvas.Lines()[0].from, {56, 350});
  ExpectAt(canvas.Lines()[0].to, {56, 30});
  // The second line starts where the first one ended.
  ExpectAt(canvas.Lines()[1].from, {56, 30});
  ExpectAt(canvas.Lines()[1].to, {456, 350});

  // A text hangs from its point: the top-left corner is the mapped point, the size stays in
  // pixels, black on opaque white.
  const TextRecord* title = canvas.FindText("Title");
  ASSERT_NE(title, nullptr);
  ExpectAt(title->at, {181, -2});
  EXPECT_EQ(title->extent.cx, 5 * CurrentMetrics().cxChar);
  EXPECT_EQ(title->extent.cy, CurrentMetrics().cyChar);
  EXPECT_EQ(title->color, kBlack);
  EXPECT_EQ(title->background, kWhite);
  EXPECT_TRUE(title->opaque);
}

TEST(CanvasMapping, TextModeUsesOriginsOnlyAndRefusesZeroExtents) {
  RecordingCanvas canvas({100, 100});
  EXPECT_EQ(canvas.SetMapMode(MM_TEXT), MM_TEXT);
  canvas.SetWindowOrg(10, 20);
  canvas.SetViewportOrg(100, 0);
  EXPECT_TRUE(canvas.SetWindowExt(10000, 10000));  // kept, but MM_TEXT ignores extents
  ExpectAt(canvas.LPtoDP(POINT{10, 20}), {100, 0});
  ExpectAt(canvas.LPtoDP(POINT{15, 30}), {105, 10});

  EXPECT_FALSE(canvas.SetWindowExt(0, 5));
  EXPECT_FALSE(canvas.SetViewportExt(5, 0));
  EXPECT_EQ(canvas.GetMapping().windowExt.cx, 10000);
  EXPECT_EQ(canvas.GetMapping().viewportExt.cx, 1);

  // Switching to anisotropic later uses the extents set before.
  canvas.SetViewportExt(1, 1);
  canvas.SetMapMode(MM_ANISOTROPIC);
  ExpectAt(canvas.LPtoDP(POINT{10 + 10000, 20}), {101, 0});
}

TEST(CanvasPens, FiveStylesWithWidthAndColourAreRecordedAndRestored) {
  RecordingCanvas canvas({500, 400});
  SetPlotMapping(canvas, {500, 400});
  const Pen pens[] = {
      {PS_SOLID, 2, 0x0000FF},
      {PS_DASH, 2, 0xFF0000},
      {PS_DOT, 2, 0x000000},
      {PS_DASHDOT, 4, 0xFF00FF},
      {PS_DASHDOTDOT, 400, RGB(0, 0, 255)},
  };
  for (const Pen& pen : pens) {
    const Pen old = canvas.SelectPen(pen);
    EXPECT_EQ(old, Pen{}) << "the previous pen is handed back";
    canvas.MoveTo({0, 0});
    canvas.LineTo({1000, 0});
    canvas.SelectPen(old);
  }
  canvas.MoveTo({0, 0});
  canvas.LineTo({0, 1000});

  ASSERT_EQ(canvas.Lines().size(), 6u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(canvas.Lines()[i].pen, pens[i]) << i;
  // Logical widths scale with the x extents: 2 units are less than a pixel, 400 are 20.
  EXPECT_EQ(canvas.Lines()[0].deviceWidth, 1);
  EXPECT_EQ(canvas.Lines()[4].deviceWidth, 20);
  // After the restore the default pen draws: black, solid, one pixel.
  EXPECT_EQ(canvas.Lines()[5].pen, (Pen{PS_SOLID, 1, kBlack}));
  EXPECT_EQ(canvas.Lines()[5].deviceWidth, 1);
  EXPECT_EQ(RGB(0, 0, 255), 0xFF0000u);
}

TEST(CanvasContent, FillsCoverDrawingAndOutsideDrawingNeverShows) {
  RecordingCanvas canvas({200, 100});
  canvas.TextOut({10, 10}, "kept");
  canvas.TextOut({150, 10}, "cov");      // wholly under the fill below
  canvas.TextOut({195, 50}, "edge");     // runs past the right edge but shows in part
  canvas.TextOut({300, 10}, "outside");  // wholly beyond the canvas
  canvas.FillRect({100, 0, 200, 40}, kWhite);

  ASSERT_EQ(canvas.Texts().size(), 2u);
  EXPECT_EQ(canvas.Texts()[0].text, "kept");
  EXPECT_EQ(canvas.Texts()[1].text, "edge");
  // Every operation stays in the log, the fill included.
  ASSERT_EQ(canvas.Ops().size(), 5u);
  ASSERT_TRUE(std::holds_alternative<FillRecord>(canvas.Ops()[4]));
  EXPECT_EQ(std::get<FillRecord>(canvas.Ops()[4]).rect.left, 100);

  canvas.Clear();
  EXPECT_TRUE(canvas.Texts().empty());
  canvas.TextOut({1, 1}, "again");
  ASSERT_EQ(canvas.Texts().size(), 1u);
  EXPECT_EQ(canvas.Ops().size(), 7u);
  canvas.Forget();
  EXPECT_TRUE(canvas.Ops().empty());
  EXPECT_TRUE(canvas.Texts().empty());
}

TEST(CanvasOffscreen, BlitCopiesTheRectangleOntoAnotherCanvas) {
  const Metrics& m = CurrentMetrics();
  std::unique_ptr<Canvas> offscreen = CreateOffscreenCanvas({m.cxScreen, m.cyScreen});
  ASSERT_NE(dynamic_cast<RecordingCanvas*>(offscreen.get()), nullptr);
  EXPECT_EQ(offscreen->GetSize().cx, 1280);
  EXPECT_EQ(offscreen->GetSize().cy, 1024);
  offscreen->TextOut({90, 42}, " 1.00 ");
  offscreen->TextOut({600, 42}, "far");
  offscreen->MoveTo({0, 100});
  offscreen->LineTo({50, 100});

  RecordingCanvas window({500, 350});
  window.TextOut({5, 5}, "stale");
  window.BitBlt({0, 0, 1280, 1024}, *offscreen, {0, 0});
  // The copy replaces what the window showed; "far" lies beyond the window.
  ASSERT_EQ(window.Texts().size(), 1u);
  EXPECT_EQ(window.Texts()[0].text, " 1.00 ");
  ExpectAt(window.Texts()[0].at, {90, 42});
  ASSERT_EQ(window.Lines().size(), 1u);
  ExpectAt(window.Lines()[0].to, {50, 100});
  ASSERT_TRUE(std::holds_alternative<BlitRecord>(window.Ops().back()));
  EXPECT_EQ(std::get<BlitRecord>(window.Ops().back()).source, offscreen.get());

  // A part of the source, taken from (80, 40) to (10, 10): only what meets it comes along.
  RecordingCanvas part({100, 100});
  part.BitBlt({10, 10, 60, 40}, *offscreen, {80, 40});
  ASSERT_EQ(part.Texts().size(), 1u);
  ExpectAt(part.Texts()[0].at, {20, 12});
  EXPECT_TRUE(part.Lines().empty());
  const BlitRecord& blit = std::get<BlitRecord>(part.Ops().back());
  ExpectAt(blit.from, {80, 40});
  EXPECT_EQ(blit.dest.right, 60);
}

TEST(CanvasMetrics, TextExtentFollowsTheMetricsInCharacters) {
  EXPECT_EQ(CurrentMetrics(), Metrics{});
  EXPECT_EQ(CurrentMetrics().cyChar, 16);
  EXPECT_EQ(CurrentMetrics().cxChar, 8);
  SetMetrics({20, 10, 18, 800, 600});
  RecordingCanvas canvas({10, 10});
  EXPECT_EQ(canvas.GetTextExtent("abc").cx, 30);
  EXPECT_EQ(canvas.GetTextExtent("abc").cy, 20);
  EXPECT_EQ(canvas
                .GetTextExtent("\xC3\xA4"
                               "b")
                .cx,
            20);  // two characters in three bytes
  EXPECT_EQ(canvas.GetTextExtent("").cx, 0);
  ResetMetrics();
  EXPECT_EQ(CurrentMetrics().cxScreen, 1280);
  EXPECT_EQ(CurrentMetrics().cyScreen, 1024);
}

}  // namespace

namespace {

// A window whose paint draws one text in the plot mapping and one in the default mapping.
int g_paints = 0;

LRESULT PaintingWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
  ++g_paints;
  PAINTSTRUCT ps;
  Canvas* dc = BeginPaint(hwnd, &ps);
  // A fresh paint starts from the default mapping, whatever the last one left.
  dc->TextOut({10, 10}, "paint " + std::to_string(g_paints));
  RECT client{};
  GetClientRect(hwnd, &client);
  SetPlotMapping(*dc, {client.right, client.bottom});
  dc->MoveTo({0, 0});
  dc->LineTo({8000, 0});
  EndPaint(hwnd, &ps);
  return 0;
}

class WindowPaintTest : public testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    headless::ResetWindowCanvases();
    g_paints = 0;
    WNDCLASS wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = PaintingWndProc;
    wc.lpszClassName = "CanvasTestWin";
    ASSERT_TRUE(RegisterClass(wc));
    hwnd_ = CreateWindow("CanvasTestWin", "Plot Window", WS_POPUP, 60, 52, 500, 400, HWND{},
                         HMENU{}, HINSTANCE{}, nullptr);
    ASSERT_TRUE(IsWindow(hwnd_));
  }
  void TearDown() override { headless::Reset(); }
  HWND hwnd_{};
};

TEST_F(WindowPaintTest, APaintDrawsOnTheWindowsScreenWithFreshDefaults) {
  EXPECT_EQ(headless::WindowCanvas(hwnd_), nullptr);
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  UpdateWindow(hwnd_);
  ASSERT_EQ(g_paints, 1);
  RecordingCanvas* screen = headless::WindowCanvas(hwnd_);
  ASSERT_NE(screen, nullptr);
  RECT client{};
  GetClientRect(hwnd_, &client);
  EXPECT_EQ(screen->GetSize().cx, client.right);
  EXPECT_EQ(screen->GetSize().cy, client.bottom);
  BOOL erase = TRUE;
  EXPECT_FALSE(GetUpdateState(hwnd_, nullptr, &erase)) << "BeginPaint validates";

  // Without erasing, the new paint draws over the old one; with erasing, it starts white.
  InvalidateRect(hwnd_, nullptr, FALSE);
  UpdateWindow(hwnd_);
  ASSERT_EQ(g_paints, 2);
  ASSERT_NE(screen->FindText("paint 1"), nullptr);
  const TextRecord* second = screen->FindText("paint 2");
  ASSERT_NE(second, nullptr);
  ExpectAt(second->at, {10, 10});
  InvalidateRect(hwnd_, nullptr, TRUE);
  UpdateWindow(hwnd_);
  EXPECT_EQ(screen->FindText("paint 1"), nullptr);
  EXPECT_NE(screen->FindText("paint 3"), nullptr);
  EXPECT_EQ(screen->Lines().size(), 1u);
}

// A back end's factory: only off-screen canvases of its own, so window paints get them too.
class CountingFactory final : public CanvasFactory {
 public:
  std::unique_ptr<Canvas> CreateOffscreen(SIZE size) override {
    sizes.push_back(size);
    return std::make_unique<RecordingCanvas>(size);
  }
  std::vector<SIZE> sizes;
};

TEST_F(WindowPaintTest, AnInstalledFactoryMakesTheCanvasOfEachPaint) {
  CountingFactory factory;
  SetCanvasFactory(&factory);
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  UpdateWindow(hwnd_);
  InvalidateRect(hwnd_, nullptr, TRUE);
  UpdateWindow(hwnd_);
  std::unique_ptr<Canvas> offscreen = CreateOffscreenCanvas({3, 4});
  SetCanvasFactory(nullptr);

  EXPECT_EQ(g_paints, 2);
  ASSERT_EQ(factory.sizes.size(), 3u);
  RECT client{};
  GetClientRect(hwnd_, &client);
  EXPECT_EQ(factory.sizes[0].cx, client.right);
  EXPECT_EQ(factory.sizes[1].cy, client.bottom);
  EXPECT_EQ(factory.sizes[2].cx, 3);
  EXPECT_EQ(headless::WindowCanvas(hwnd_), nullptr);
}

TEST_F(WindowPaintTest, AStaleWindowPaintsNowhere) {
  DestroyWindow(hwnd_);
  PAINTSTRUCT ps;
  Canvas* dc = BeginPaint(hwnd_, &ps);
  ASSERT_NE(dc, nullptr);
  dc->TextOut({1, 1}, "lost");
  EXPECT_EQ(dc->GetSize().cx, 0);
  EXPECT_TRUE(EndPaint(hwnd_, &ps));
  EXPECT_EQ(headless::WindowCanvas(hwnd_), nullptr);
}

}  // namespace
