// The canvas on QPainter: on a widget while it paints, or on an off-screen QImage.
#pragma once

#include <memory>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "platform/canvas.h"

namespace qtbackend {

// Draws through a painter that the caller keeps open for the canvas's lifetime. The layer
// applies the mapping; this class only sees pixel coordinates, so pens keep their pixel width
// whatever the window's size.
class QtCanvas : public Canvas {
 public:
  QtCanvas(QPainter& painter, SIZE size);

  SIZE GetSize() const override { return size_; }
  SIZE GetTextExtent(std::string_view text) const override;

 protected:
  void DrawText(POINT device, std::string_view text) override;
  void DrawLine(POINT from, POINT to, const Pen& pen, int deviceWidth) override;
  void FillDeviceRect(const RECT& device, COLORREF color) override;
  void CopyFrom(const RECT& device, const Canvas& source, POINT sourceDevice) override;

 private:
  QPainter& painter_;
  SIZE size_;
};

namespace detail {
// The image and its painter, built before the QtCanvas base that draws through the painter.
struct ImageAndPainter {
  explicit ImageAndPainter(SIZE size);
  QImage image;
  QPainter painter;
};
}  // namespace detail

// An off-screen canvas that owns its image (white at first).
class QtImageCanvas final : private detail::ImageAndPainter, public QtCanvas {
 public:
  explicit QtImageCanvas(SIZE size);
  const QImage& Image() const { return image; }
};

// The font that the layer's texts and metrics use: the user-interface font.
QFont CanvasFont();
QColor ToQColor(COLORREF color);

// Makes the layer's off-screen canvases QImages.
void InstallCanvasFactory();
void UninstallCanvasFactory();

}  // namespace qtbackend
