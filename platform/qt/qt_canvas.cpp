/*
 * Implements the layer's canvas with QPainter. Drawing calls arrive in device pixels and are
 * turned into Qt rectangles, colours and pens on a painter the canvas only borrows. The factory
 * supplies image-backed canvases for off-screen work and window canvases for painting, and the
 * layer uses it between the install and uninstall calls.
 */
#include "platform/qt/qt_canvas.h"

#include <QApplication>
#include <QFontMetrics>

#include "platform/qt/qt_paint.h"
#include "platform/qt/qt_text.h"

namespace qtbackend {
namespace {

Qt::PenStyle ToQtStyle(int style) {
  switch (style) {
    case PS_DASH:
      return Qt::DashLine;
    case PS_DOT:
      return Qt::DotLine;
    case PS_DASHDOT:
      return Qt::DashDotLine;
    case PS_DASHDOTDOT:
      return Qt::DashDotDotLine;
    default:
      return Qt::SolidLine;
  }
}

QRect ToQRect(const RECT& r) {
  // RECT excludes its right and bottom edges, while QRect's second corner is inclusive, hence the
  // - 1: {10, 10, 20, 15} becomes 10 x 5 pixels.
  return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

class QtCanvasFactory final : public CanvasFactory {
 public:
  std::unique_ptr<Canvas> CreateOffscreen(SIZE size) override {
    return std::make_unique<QtImageCanvas>(size);
  }
  std::unique_ptr<Canvas> CreateForWindow(HWND hwnd, SIZE client) override {
    return CreateWindowCanvas(hwnd, client);
  }
};

QtCanvasFactory& TheFactory() {
  static QtCanvasFactory factory;
  return factory;
}

}  // namespace

QFont CanvasFont() {
  return QApplication::font();
}

QColor ToQColor(COLORREF color) {
  // Red is in the low byte, so 0x0000FF is pure red and 0xFF0000 pure blue.
  return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

QtCanvas::QtCanvas(QPainter& painter, SIZE size) : painter_(painter), size_(size) {
  painter_.setFont(CanvasFont());
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

SIZE QtCanvas::GetTextExtent(std::string_view text) const {
  const QFontMetrics metrics(painter_.font());
  return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

void QtCanvas::DrawText(POINT device, std::string_view text) {
  const QString s = ToQString(text);
  const QFontMetrics metrics(painter_.font());
  // Opaque white behind the text, as wide as the text advances and one line high.
  painter_.fillRect(QRect(device.x, device.y, metrics.horizontalAdvance(s), metrics.height()),
                    Qt::white);
  painter_.setPen(Qt::black);
  // Qt places text by its baseline, so the ascent is added to make device the top left corner.
  painter_.drawText(QPoint(device.x, device.y + metrics.ascent()), s);
}

void QtCanvas::DrawLine(POINT from, POINT to, const Pen& pen, int deviceWidth) {
  QPen qpen(ToQColor(pen.color));
  qpen.setStyle(ToQtStyle(pen.style));
  // Width 0 is Qt's one-pixel cosmetic pen, used for any width up to 1.
  qpen.setWidth(deviceWidth <= 1 ? 0 : deviceWidth);
  qpen.setCosmetic(true);
  qpen.setCapStyle(Qt::FlatCap);
  painter_.setPen(qpen);
  painter_.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

void QtCanvas::FillDeviceRect(const RECT& device, COLORREF color) {
  if (device.right <= device.left || device.bottom <= device.top) return;
  painter_.fillRect(ToQRect(device), ToQColor(color));
}

void QtCanvas::CopyFrom(const RECT& device, const Canvas& source, POINT sourceDevice) {
  // Only a QtImageCanvas has an image to copy from; another kind of source draws nothing.
  const auto* image = dynamic_cast<const QtImageCanvas*>(&source);
  if (!image || device.right <= device.left || device.bottom <= device.top) return;
  const QRect target = ToQRect(device);
  painter_.drawImage(target.topLeft(), image->Image(),
                     QRect(QPoint(sourceDevice.x, sourceDevice.y), target.size()));
}

namespace detail {
// Each side is at least 1, because a QPainter cannot begin on an empty image. The painter is
// declared after the image, so it is destroyed first, while its device still exists.
ImageAndPainter::ImageAndPainter(SIZE size)
    : image(std::max(size.cx, 1), std::max(size.cy, 1), QImage::Format_RGB32) {
  image.fill(Qt::white);
  painter.begin(&image);
}
}  // namespace detail

QtImageCanvas::QtImageCanvas(SIZE size) : ImageAndPainter(size), QtCanvas(painter, size) {}

void InstallCanvasFactory() {
  SetCanvasFactory(&TheFactory());
}
void UninstallCanvasFactory() {
  SetCanvasFactory(nullptr);
}

}  // namespace qtbackend
