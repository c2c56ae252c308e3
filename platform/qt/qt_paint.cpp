/*
 * Keeps one image per window and lends it to a canvas for each paint. The canvas draws into the
 * image, and its destruction asks the widget to repaint. The images live in a std::map, so a
 * canvas's reference stays valid while other windows gain theirs.
 */
#include "platform/qt/qt_paint.h"

#include <map>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_windows.h"

namespace qtbackend {
namespace {

std::map<HWND, QImage>& Images() {
  static std::map<HWND, QImage> images;
  return images;
}

QImage& ImageFor(HWND hwnd, SIZE client) {
  QImage& image = Images()[hwnd];
  // A zero-sized QImage would be null and could not be painted on, so a 0 by 0 client area gets a
  // 1 by 1 image. A new size starts again in white, without the old drawing.
  const QSize size(std::max(client.cx, 1), std::max(client.cy, 1));
  if (image.size() != size) {
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(Qt::white);
    image.swap(resized);
  }
  return image;
}

// The painter is opened before the canvas that draws through it and closed after it.
struct PainterOn {
  explicit PainterOn(QImage& image) : painter(&image) {}
  QPainter painter;
};

class WindowCanvas final : private PainterOn, public QtCanvas {
 public:
  WindowCanvas(HWND hwnd, QImage& image, SIZE client)
      : PainterOn(image), QtCanvas(painter, client), hwnd_(hwnd) {}
  ~WindowCanvas() override {
    painter.end();
    if (LayerWidget* w = LayerWidgetOf(hwnd_)) w->ClientArea()->update();
  }

 private:
  HWND hwnd_;
};

}  // namespace

std::unique_ptr<Canvas> CreateWindowCanvas(HWND hwnd, SIZE client) {
  return std::make_unique<WindowCanvas>(hwnd, ImageFor(hwnd, client), client);
}

const QImage& BackingImage(HWND hwnd) {
  static const QImage none;
  const auto it = Images().find(hwnd);
  return it == Images().end() ? none : it->second;
}

void ForgetBackingImage(HWND hwnd) {
  Images().erase(hwnd);
}

}  // namespace qtbackend
