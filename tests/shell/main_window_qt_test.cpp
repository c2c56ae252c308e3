// The main window on the Qt back end with the shipped model open: its menu bar, a picture of
// it with the File menu dropped down, and Solve: QLP chosen from the menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <memory>
#include <string>

#include "model/filedialogs.h"
#include "model/store.h"
#include "platform/headless.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_windows.h"
#include "platform/window.h"
#include "results/results_state.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"

namespace {

// Titles are compared exactly, with the "&" of the mnemonic. An entry without a menu is passed
// over, and null means that nothing matched.
QMenu* PopupTitled(QMenuBar& bar, const QString& title) {
  for (QAction* a : bar.actions()) {
    if (a->text() == title && a->menu()) return a->menu();
  }
  return nullptr;
}

// Looks at the menu's own entries and does not descend into submenus; null when no text matches.
QAction* ActionTitled(QMenu& menu, const QString& title) {
  for (QAction* a : menu.actions()) {
    if (a->text() == title) return a;
  }
  return nullptr;
}

// Handling events can queue new ones, such as layouts and paints, so one pass may not be enough.
// The fixed count keeps the wait bounded.
void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// The window with the open popup drawn over it where it stands on the screen.
QPixmap WindowWithPopup(QWidget& window, QWidget& popup) {
  const QPixmap frame = window.grab();
  // The popup is a window of its own and missing from the frame's grab, so its place is worked out
  // from screen coordinates.
  const QPoint offset = popup.mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0));
  // The picture covers both rectangles even where the popup hangs over the edge. With the popup at
  // (-10, 30) the bounds start at x = -10, so the frame is drawn at x = 10 and the popup at x = 0.
  const QRect bounds = QRect(QPoint(0, 0), frame.size()).united(QRect(offset, popup.size()));
  QPixmap picture(bounds.size());
  // A new pixmap has undefined contents, and the bounds can include areas that neither grab
  // covers.
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.drawPixmap(-bounds.topLeft(), frame);
  painter.drawPixmap(offset - bounds.topLeft(), popup.grab());
  return picture;
}

TEST(MainWindowQt, OpensTheShippedModelShowsItsFileMenuAndSolvesQlpFromTheMenu) {
  // Qt picks its platform plugin when the application object is built, so this has to come first.
  // The offscreen plugin needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication keeps references to argc and argv, which therefore have to outlive it.
  static int argc = 1;
  static char name[] = "test_shell_qt";
  static char* argv[] = {name, nullptr};
  auto app = std::make_unique<QApplication>(argc, argv);
  headless::Reset();
  qtbackend::InstallQtBackend();

  ASSERT_EQ(StartUp(HINSTANCE{}, HINSTANCE{}, PELKI_EXAMPLES "/simple.plk", SW_SHOWNORMAL), 0);
  Settle();
  const HWND hwnd = mainWindow.hwndMain;
  QWidget* window = qtbackend::WidgetOf(hwnd);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Pelki - simple.plk");
  EXPECT_TRUE(window->isVisible());
  auto* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QStringList titles;
  for (QAction* a : bar->actions()) titles << a->text();
  // Joining the titles checks their order and number along with the texts.
  EXPECT_EQ(
      titles.join("|"),
      "&File|&Edit|Specification|Data|&Solve|Results|Transformations|&Preferences|&Character");

  QMenu* file = PopupTitled(*bar, "&File");
  ASSERT_NE(file, nullptr);
  // popup() returns at once, unlike exec(), so the test goes on and lets the events run before it
  // looks at the menu.
  file->popup(bar->mapToGlobal(bar->actionGeometry(bar->actions()[0]).bottomLeft()));
  Settle();
  ASSERT_TRUE(file->isVisible());
  EXPECT_TRUE(ActionTitled(*file, "&Save")->isEnabled());
  // Grayed in the menu resource, offered once the window is up.
  EXPECT_TRUE(ActionTitled(*file, "Import: QLP")->isEnabled());
  // Saving does not create folders, so the folder has to exist first.
  QDir().mkpath(PELKI_SCREENSHOTS);
  const QString shot = QStringLiteral(PELKI_SCREENSHOTS "/main_window_file_menu.png");
  EXPECT_TRUE(WindowWithPopup(*window, *file).save(shot));
  file->hide();
  Settle();

  QMenu* solve = PopupTitled(*bar, "&Solve");
  ASSERT_NE(solve, nullptr);
  ActionTitled(*solve, "&QLP")->trigger();
  EXPECT_TRUE(qtbackend::WaitUntil([] { return IsWindow(resultsState.hwndResults) != FALSE; }));
  EXPECT_TRUE(model.xsQlp.HasRanges(1, 2, 0, 6));
  Settle();
  if (QWidget* results = qtbackend::WidgetOf(resultsState.hwndResults)) {
    results->grab().save(QStringLiteral(PELKI_SCREENSHOTS "/results_after_qlp.png"));
  }

  // The order matters: the window goes while the back end is still installed, and the application
  // object goes last because widgets may not outlive it.
  DestroyWindow(hwnd);
  EXPECT_TRUE(headless::Failures().empty());
  qtbackend::UninstallQtBackend();
  headless::Reset();
  ResetModelStore();
  app.reset();
}

}  // namespace
