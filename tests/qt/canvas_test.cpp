// The QPainter canvas: the plot mapping puts logical points on the expected pixels, texts are
// black on opaque white at their top-left point, pens keep their pixel width and style, and an
// off-screen canvas copies onto another.
#include <gtest/gtest.h>

#include <QLabel>

#include "platform/canvas.h"
#include "platform/qt/qt_canvas.h"
#include "tests/qt/qt_test_support.h"

namespace {

using qtbackend::QtImageCanvas;

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;

// The single-run plot's mapping: 10000 x 10000 logical units, y upwards, origin inside.
void SetPlotMapping(Canvas& canvas) {
  const SIZE size = canvas.GetSize();
  canvas.SetMapMode(MM_ANISOTROPIC);
  canvas.SetWindowOrg(-10000 / 9, -10000 / 8);
  canvas.SetWindowExt(10000, -10000);
  canvas.SetViewportOrg(0, size.cy);
  canvas.SetViewportExt(size.cx, size.cy);
}

void DrawPlot(Canvas& canvas) {
  SetPlotMapping(canvas);
  canvas.MoveTo({0, 0});
  canvas.LineTo({0, 8000});
  canvas.MoveTo({0, 0});
  canvas.LineTo({8000, 0});
  const Pen old = canvas.SelectPen({PS_SOLID, 2, kRed});
  canvas.MoveTo({1000, 4000});
  canvas.LineTo({7000, 4000});
  canvas.SelectPen({PS_DASH, 2, kBlue});
  canvas.MoveTo({1000, 6000});
  canvas.LineTo({7000, 6000});
  canvas.SelectPen(old);
  canvas.TextOut({8000, 450}, "Time");
  canvas.TextOut({-800, 8800}, "x1 x    1.000");
  canvas.TextOut({3000, 2000}, "a    b");
}

QColor Pixel(const QtImageCanvas& canvas, POINT p) {
  return canvas.Image().pixelColor(p.x, p.y);
}

bool IsDark(const QColor& c) {
  return c.lightness() < 100;
}

// How many pixels of column x (rows y0..y1) have the colour.
int CountInColumn(const QImage& image, int x, int y0, int y1, QColor color) {
  int n = 0;
  for (int y = y0; y <= y1; ++y) n += image.pixelColor(x, y) == color;
  return n;
}

class QtCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override { qttest::App(); }
};

TEST_F(QtCanvasTest, PlotMappingPutsLinesAndTextsOnTheMappedPixels) {
  QtImageCanvas canvas({500, 400});
  DrawPlot(canvas);
  QLabel shot;
  shot.setPixmap(QPixmap::fromImage(canvas.Image()));
  qttest::SaveScreenshot(shot, "canvas_plot");

  const POINT origin = canvas.LPtoDP(POINT{0, 0});
  ASSERT_EQ(origin.x, 56);   // 1111 * 500 / 10000, rounded
  ASSERT_EQ(origin.y, 350);  // 400 - 1250 * 400 / 10000
  const POINT top = canvas.LPtoDP(POINT{0, 8000});
  const POINT right = canvas.LPtoDP(POINT{8000, 0});
  EXPECT_TRUE(IsDark(Pixel(canvas, {origin.x, (origin.y + top.y) / 2})));
  EXPECT_TRUE(IsDark(Pixel(canvas, {(origin.x + right.x) / 2, origin.y})));
  EXPECT_FALSE(IsDark(Pixel(canvas, {origin.x + 3, (origin.y + top.y) / 2})));

  // The red line one pixel thick on its mapped row.
  const POINT redMid = canvas.LPtoDP(POINT{4000, 4000});
  EXPECT_EQ(Pixel(canvas, redMid), QColor(Qt::red));
  EXPECT_EQ(CountInColumn(canvas.Image(), redMid.x, redMid.y - 5, redMid.y + 5, Qt::red), 1);

  // The dashed blue line has dashes and gaps along its row.
  const POINT blueFrom = canvas.LPtoDP(POINT{1000, 6000});
  const POINT blueTo = canvas.LPtoDP(POINT{7000, 6000});
  int blue = 0;
  int white = 0;
  for (int x = blueFrom.x; x < blueTo.x; ++x) {
    const QColor c = Pixel(canvas, {x, blueFrom.y});
    blue += c == QColor(Qt::blue);
    white += c == QColor(Qt::white);
  }
  EXPECT_GT(blue, (blueTo.x - blueFrom.x) / 3);
  EXPECT_GT(white, 5);

  // "Time": its top-left corner at the mapped point, dark glyphs inside its extent.
  const POINT text = canvas.LPtoDP(POINT{8000, 450});
  const SIZE extent = canvas.GetTextExtent("Time");
  int dark = 0;
  for (int y = text.y; y < text.y + extent.cy; ++y) {
    for (int x = text.x; x < text.x + extent.cx; ++x) dark += IsDark(Pixel(canvas, {x, y}));
  }
  EXPECT_GT(dark, 10);
  for (int x = text.x; x < text.x + extent.cx; ++x) {
    EXPECT_FALSE(IsDark(Pixel(canvas, {x, text.y - 2})));
  }
}

TEST_F(QtCanvasTest, TextHasAnOpaqueWhiteBackgroundAndPensKeepPixelWidthWhenLarger) {
  QtImageCanvas canvas({1000, 800});
  canvas.FillRect({0, 0, 1000, 800}, RGB(200, 200, 200));
  DrawPlot(canvas);
  const POINT text = canvas.LPtoDP(POINT{3000, 2000});
  const SIZE extent = canvas.GetTextExtent("a    b");
  // The blanks between the words are white, not the grey underneath.
  int whiteInside = 0;
  for (int x = text.x; x < text.x + extent.cx; ++x) {
    whiteInside += Pixel(canvas, {x, text.y + extent.cy / 2}) == QColor(Qt::white);
  }
  EXPECT_GT(whiteInside, extent.cx / 2);
  EXPECT_EQ(Pixel(canvas, {text.x + extent.cx + 2, text.y + extent.cy / 2}), QColor(200, 200, 200));

  const POINT redMid = canvas.LPtoDP(POINT{4000, 4000});
  EXPECT_EQ(CountInColumn(canvas.Image(), redMid.x, redMid.y - 5, redMid.y + 5, Qt::red), 1);
}

TEST_F(QtCanvasTest, OffscreenCanvasIsAnImageAndCopiesOntoAnother) {
  qtbackend::InstallCanvasFactory();
  const std::unique_ptr<Canvas> offscreen = CreateOffscreenCanvas({300, 200});
  qtbackend::UninstallCanvasFactory();
  auto* image = dynamic_cast<QtImageCanvas*>(offscreen.get());
  ASSERT_NE(image, nullptr);
  image->FillRect({10, 10, 30, 20}, kRed);
  image->TextOut({40, 40}, "Period");

  QtImageCanvas window({200, 100});
  window.BitBlt({0, 0, 200, 100}, *image, {5, 5});
  EXPECT_EQ(Pixel(window, {5, 5}), QColor(Qt::red));      // source (10, 10)
  EXPECT_EQ(Pixel(window, {24, 14}), QColor(Qt::red));    // source (29, 19)
  EXPECT_EQ(Pixel(window, {25, 15}), QColor(Qt::white));  // right and bottom are excluded
  EXPECT_EQ(Pixel(window, {4, 4}), QColor(Qt::white));
}

}  // namespace
