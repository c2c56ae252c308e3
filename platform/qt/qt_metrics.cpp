/*
 * Measures the canvas font and the primary screen afresh on each call, so the application object
 * must already exist.
 */
#include "platform/qt/qt_metrics.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "platform/qt/qt_canvas.h"

namespace qtbackend {

Metrics MeasureMetrics() {
  const QFontMetrics fm(CanvasFont());
  Metrics m;
  m.cyChar = fm.height() + fm.leading();
  m.cxChar = std::max(1, fm.averageCharWidth());
  m.cxMaxChar = std::max(m.cxChar, fm.maxWidth());
  m.cyButton = QPushButton(QStringLiteral("Cancel")).sizeHint().height();
  // Without a primary screen the two size fields keep the defaults of Metrics.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    m.cxScreen = screen->size().width();
    m.cyScreen = screen->size().height();
  }
  return m;
}

BaseUnits FontBaseUnits() {
  const QFontMetrics fm(CanvasFont());
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // Rounded up, so that a label sized for its text in dialog units is never clipped.
  const int width = fm.horizontalAdvance(letters);
  // Ceiling division over the 52 letters: an advance of 365 gives (365 + 51) / 52 = 8, where plain
  // division gives 7.
  return {std::max(1, (width + 51) / 52), std::max(1, fm.height())};
}

}  // namespace qtbackend
