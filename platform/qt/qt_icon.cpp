/*
 * Paints one small plot at four pixel sizes and gathers the results in a single QIcon, so Qt has a
 * drawn pixmap for each of those sizes.
 */
#include "platform/qt/qt_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qtbackend {
namespace {

QPixmap Draw(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Every coordinate below lies on a 32-unit grid and is multiplied by this factor: at size 48 it
  // is 1.5, so the frame starts at 1.5 and is 45 pixels wide.
  const qreal s = size / 32.0;
  p.setPen(QPen(QColor(90, 90, 90), 1.5 * s));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(1 * s, 1 * s, 30 * s, 30 * s), 4 * s, 4 * s);
  p.setPen(QPen(Qt::black, 1.5 * s));
  p.drawLine(QPointF(6 * s, 5 * s), QPointF(6 * s, 26 * s));
  p.drawLine(QPointF(6 * s, 26 * s), QPointF(27 * s, 26 * s));
  QPainterPath red;
  red.moveTo(7 * s, 20 * s);
  red.cubicTo(12 * s, 8 * s, 18 * s, 22 * s, 26 * s, 9 * s);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(220, 30, 30), 2.2 * s));
  p.drawPath(red);
  QPen dashed(QColor(30, 60, 220), 2 * s, Qt::DashLine);
  p.setPen(dashed);
  p.drawLine(QPointF(7 * s, 16 * s), QPointF(26 * s, 14 * s));
  return pixmap;
}

}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) icon.addPixmap(Draw(size));
  return icon;
}

}  // namespace qtbackend
