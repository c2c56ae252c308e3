/*
 * Turns drawing calls given in logical coordinates into the pixel operations a back end supplies:
 * points and rectangles pass through the canvas's Mapping, and the protected virtuals then receive
 * device values. Selecting a pen, moving and the mode and origin setters just swap stored state
 * and hand back the old value, which a caller can pass in again to restore it. The current
 * position is kept in logical units and mapped when a line is drawn. New off-screen canvases come
 * from the installed factory, or are RecordingCanvas objects when there is none.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/canvas_recording.h"

namespace {

// num / den rounded to nearest, halves away from zero.
std::int32_t RoundDiv(std::int64_t num, std::int64_t den) {
  // The sign moves to num so that the rounding below sees a positive divisor. A zero den would
  // divide by zero, which is why the extent setters refuse zero.
  if (den < 0) num = -num, den = -den;
  const std::int64_t half = den / 2;
  // Negative values are rounded as positives and negated, because integer division cuts towards
  // zero: -3 / 2 becomes -((3 + 1) / 2) = -2.
  const std::int64_t q = num >= 0 ? (num + half) / den : -((-num + half) / den);
  return std::int32_t(q);
}

// Extents of opposite sign flip an axis, so a mapped left can exceed the mapped right; sorting
// restores left <= right and top <= bottom.
RECT Normalized(POINT a, POINT b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

CanvasFactory* g_factory = nullptr;

}  // namespace

POINT Mapping::ToDevice(POINT logical) const {
  if (mode != MM_ANISOTROPIC) {
    return {logical.x - windowOrg.x + viewportOrg.x, logical.y - windowOrg.y + viewportOrg.y};
  }
  // Multiplies in 64 bits before dividing, which keeps precision and avoids overflow of the
  // product. With l 10, wo 0, we 100, ve 50 and vo 5 the result is 500 / 100 + 5 = 10.
  const auto axis = [](std::int32_t l, std::int32_t wo, std::int32_t we, std::int32_t ve,
                       std::int32_t vo) { return RoundDiv(std::int64_t(l - wo) * ve, we) + vo; };
  return {axis(logical.x, windowOrg.x, windowExt.cx, viewportExt.cx, viewportOrg.x),
          axis(logical.y, windowOrg.y, windowExt.cy, viewportExt.cy, viewportOrg.y)};
}

int Mapping::WidthToDevice(int logicalWidth) const {
  const std::int32_t pixels =
      mode == MM_ANISOTROPIC ? RoundDiv(std::int64_t(logicalWidth) * viewportExt.cx, windowExt.cx)
                             : logicalWidth;
  // A flipped x axis gives a negative width and a small one can round to 0; both still have to
  // draw.
  return std::max(1, std::abs(pixels));
}

void Canvas::TextOut(POINT at, std::string_view text) {
  DrawText(LPtoDP(at), text);
}

Pen Canvas::SelectPen(const Pen& pen) {
  return std::exchange(pen_, pen);
}

POINT Canvas::MoveTo(POINT to) {
  return std::exchange(position_, to);
}

void Canvas::LineTo(POINT to) {
  DrawLine(LPtoDP(position_), LPtoDP(to), pen_, mapping_.WidthToDevice(pen_.width));
  position_ = to;
}

void Canvas::FillRect(const RECT& logical, COLORREF color) {
  FillDeviceRect(LPtoDP(logical), color);
}

void Canvas::Clear(COLORREF color) {
  const SIZE size = GetSize();
  FillDeviceRect({0, 0, size.cx, size.cy}, color);
}

void Canvas::BitBlt(const RECT& dest, const Canvas& source, POINT from) {
  // Each canvas maps with its own mapping. Only the source's start point is passed on, so the size
  // comes from the mapped `dest` and the copy does not stretch.
  CopyFrom(LPtoDP(dest), source, source.LPtoDP(from));
}

void Canvas::RestoreDefaults() {
  mapping_ = Mapping{};
  pen_ = Pen{};
  position_ = POINT{};
}

int Canvas::SetMapMode(int mode) {
  return std::exchange(mapping_.mode, mode);
}

bool Canvas::SetWindowExt(int cx, int cy) {
  if (cx == 0 || cy == 0) return false;
  mapping_.windowExt = {cx, cy};
  return true;
}

bool Canvas::SetViewportExt(int cx, int cy) {
  if (cx == 0 || cy == 0) return false;
  mapping_.viewportExt = {cx, cy};
  return true;
}

POINT Canvas::SetWindowOrg(int x, int y) {
  return std::exchange(mapping_.windowOrg, {x, y});
}

POINT Canvas::SetViewportOrg(int x, int y) {
  return std::exchange(mapping_.viewportOrg, {x, y});
}

RECT Canvas::LPtoDP(const RECT& logical) const {
  return Normalized(LPtoDP(POINT{logical.left, logical.top}),
                    LPtoDP(POINT{logical.right, logical.bottom}));
}

std::unique_ptr<Canvas> CreateOffscreenCanvas(SIZE size) {
  if (g_factory) return g_factory->CreateOffscreen(size);
  return std::make_unique<RecordingCanvas>(size);
}

void SetCanvasFactory(CanvasFactory* factory) {
  g_factory = factory;
}

CanvasFactory* CurrentCanvasFactory() {
  return g_factory;
}
