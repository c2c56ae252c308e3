/*
 * Keeps the one QApplication that the Qt tests share and drives its event loop for them. App
 * creates it on first use, and a test environment destroys it after the last test. WhenIdle queues
 * an action before a blocking call, and the nested loop of that call then runs it. The watchdog
 * timer fires in the same loop, so it can end a wait that the action failed to finish.
 */
#include "tests/qt/qt_test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace qttest {

namespace {

// QApplication refers to argc and argv for as long as it lives, so they are static, not locals of
// App.
int g_argc = 1;
char g_name[] = "test_qt";
char* g_argv[] = {g_name, nullptr};
std::unique_ptr<QApplication> g_app;

// The application goes before the process exits: destroyed among the static objects, it
// would outlive parts of Qt it still uses.
class AppEnvironment final : public ::testing::Environment {
 public:
  void TearDown() override { g_app.reset(); }
};
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

}  // namespace

QApplication& App() {
  if (!g_app) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_app = std::make_unique<QApplication>(g_argc, g_argv);
  }
  return *g_app;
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

namespace {
std::unique_ptr<QTimer> g_watchdog;
}  // namespace

void StartWatchdog(int seconds) {
  g_watchdog = std::make_unique<QTimer>();
  g_watchdog->setSingleShot(true);
  QObject::connect(g_watchdog.get(), &QTimer::timeout, [] {
    std::fprintf(stderr, "test still waiting after its time: a modal wait never ended\n");
    std::abort();
  });
  g_watchdog->start(seconds * 1000);
}

void StopWatchdog() {
  g_watchdog.reset();
}

void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace qttest
