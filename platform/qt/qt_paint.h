// Window painting: each painted window keeps a backing image of its client area. A paint of
// the layer (BeginPaint / EndPaint) draws on it; the widget shows it whenever Qt asks.
#pragma once

#include <QImage>
#include <memory>

#include "platform/canvas.h"

namespace qtbackend {

// The canvas for one paint of `hwnd` (CanvasFactory::CreateForWindow); when it is destroyed
// the window's widget is updated.
std::unique_ptr<Canvas> CreateWindowCanvas(HWND hwnd, SIZE client);
// What the window's paints have drawn, or a null image before its first paint.
const QImage& BackingImage(HWND hwnd);
void ForgetBackingImage(HWND hwnd);

}  // namespace qtbackend
