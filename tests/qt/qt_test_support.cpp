#include "tests/qt/qt_test_support.h"

#include <QDir>
#include <QPixmap>
#include <QTimer>

namespace qttest {

QApplication& App() {
  static int argc = 1;
  static char name[] = "test_qt";
  static char* argv[] = {name, nullptr};
  static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  (void)offscreen;
  return app;
}

std::string SaveScreenshot(QWidget& widget, const std::string& name) {
  QDir().mkpath(QStringLiteral(PELKI_SCREENSHOTS));
  const QString path =
      QStringLiteral(PELKI_SCREENSHOTS) + QLatin1Char('/') + QString::fromStdString(name) + ".png";
  widget.grab().save(path);
  return path.toStdString();
}

void WhenIdle(std::function<void()> action) {
  QTimer::singleShot(0, &App(), std::move(action));
}

void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace qttest
