// The example library on the Qt back end: pictures of the Examples menu dropped down on one
// grouping and of the description window that loading an example opens.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/store.h"
#include "platform/headless.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_windows.h"
#include "platform/window.h"
#include "shell/commands/examples.h"
#include "shell/editors/description.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"

namespace {

// The title must match exactly, including any "&" mnemonic as in "&File". An action with that
// title but no submenu is passed over, and null means that none fits.
QMenu* SubMenu(const QList<QAction*>& actions, const QString& title) {
  for (QAction* a : actions) {
    if (a->text() == title && a->menu()) return a->menu();
  }
  return nullptr;
}

QAction* ActionTitled(QMenu& menu, const QString& title) {
  for (QAction* a : menu.actions()) {
    if (a->text() == title) return a;
  }
  return nullptr;
}

// Handling one event can post others, such as layout and paint after a show, so the queue is run
// several times.
void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// Opens `child` beside the item of `parent` that holds it, as the user's pointer does.
void OpenBeside(QMenu& parent, QMenu& child) {
  const QRect item = parent.actionGeometry(child.menuAction());
  // popup() returns at once, unlike exec(), so a parent menu can stay open while its child is
  // opened and the whole chain can be pictured together.
  child.popup(parent.mapToGlobal(item.topRight()));
  Settle();
}

// The window with the open popups drawn over it where they stand on the screen.
QPixmap WindowWithPopups(QWidget& window, const std::vector<QWidget*>& popups) {
  const QPixmap frame = window.grab();
  const QPoint origin = window.mapToGlobal(QPoint(0, 0));
  QRect bounds(QPoint(0, 0), frame.size());
  // Everything is measured from the window's top left corner, and the bounds grow wherever a popup
  // sticks out. If one starts 30 pixels left of the window, bounds.left() becomes -30 and the
  // frame is drawn at x = 30, so nothing is cut off.
  for (QWidget* p : popups)
    bounds = bounds.united(QRect(p->mapToGlobal(QPoint(0, 0)) - origin, p->size()));
  QPixmap picture(bounds.size());
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.drawPixmap(-bounds.topLeft(), frame);
  for (QWidget* p : popups) {
    painter.drawPixmap(p->mapToGlobal(QPoint(0, 0)) - origin - bounds.topLeft(), p->grab());
  }
  return picture;
}

TEST(ExamplesQt, TheExamplesMenuOpensOnAGroupingAndAnExampleShowsItsDescription) {
  // Must come before the QApplication is built, which picks its platform plugin then; offscreen
  // needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication keeps referring to argc and argv for as long as it lives, so they are static.
  static int argc = 1;
  static char name[] = "test_examples_qt";
  static char* argv[] = {name, nullptr};
  auto app = std::make_unique<QApplication>(argc, argv);
  headless::Reset();
  qtbackend::InstallQtBackend();
  // Started in a folder without example files: the installed ones are found.
  const std::filesystem::path previous = std::filesystem::current_path();
  const std::filesystem::path empty =
      std::filesystem::temp_directory_path() / "pelki_examples_qt_start";
  std::filesystem::create_directories(empty);
  std::filesystem::current_path(empty);
  SetInstalledExampleFolders(std::vector<std::string>{PELKI_EXAMPLES});

  ASSERT_EQ(StartUp(HINSTANCE{}, HINSTANCE{}, "", SW_SHOWNORMAL), 0);
  Settle();
  QWidget* window = qtbackend::WidgetOf(mainWindow.hwndMain);
  ASSERT_NE(window, nullptr);
  auto* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);

  QMenu* file = SubMenu(bar->actions(), "&File");
  ASSERT_NE(file, nullptr);
  // Drops the menu below the first item of the bar, which is where File is taken to stand.
  file->popup(bar->mapToGlobal(bar->actionGeometry(bar->actions()[0]).bottomLeft()));
  Settle();
  QMenu* examples = SubMenu(file->actions(), "Examples");
  ASSERT_NE(examples, nullptr);
  OpenBeside(*file, *examples);
  QMenu* grouping = SubMenu(examples->actions(), "By Stochastic Terms");
  ASSERT_NE(grouping, nullptr);
  OpenBeside(*examples, *grouping);
  QMenu* group = SubMenu(grouping->actions(), "Param Uncer");
  ASSERT_NE(group, nullptr);
  OpenBeside(*grouping, *group);
  ASSERT_TRUE(group->isVisible());
  QAction* example = ActionTitled(*group, "One Control: Parameter Uncertainty");
  ASSERT_NE(example, nullptr);
  EXPECT_TRUE(example->isEnabled());
  QDir().mkpath(PELKI_SCREENSHOTS);
  EXPECT_TRUE(WindowWithPopups(*window, {file, examples, grouping, group})
                  .save(QStringLiteral(PELKI_SCREENSHOTS "/examples_menu_param_uncer.png")));
  // Hidden from the innermost outwards once the picture is taken, because an open popup would hold
  // on to mouse and keyboard input while the example loads.
  for (QMenu* m : {group, grouping, examples, file}) m->hide();
  Settle();

  // The "Model Loaded" box is answered as soon as it is up.
  QString loaded;
  // trigger() may not return until the box is answered, so the answer cannot follow it in the
  // code. A timer still fires in an event loop nested inside the call, looks through the top-level
  // widgets every 20 ms and presses OK.
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (box != nullptr && box->isVisible()) {
        // Title and text are joined so that one comparison below checks both; the string stays
        // empty if no box appeared.
        loaded = box->windowTitle() + ": " + box->text();
        box->button(QMessageBox::Ok)->click();
      }
    }
  });
  answer.start(20);
  example->trigger();
  // The description window is waited for rather than expected at once, with the timer still
  // running to answer a box that comes up meanwhile.
  EXPECT_TRUE(qtbackend::WaitUntil([] { return IsWindow(descriptionWindow.hwndDesc) != FALSE; }));
  answer.stop();
  EXPECT_EQ(loaded, "Model Loaded: ex3644 - One Control: Parameter Uncertainty");
  EXPECT_EQ(window->windowTitle(), "Pelki - ex3644.plk");
  EXPECT_EQ(model.iStochasticTerms, 1724);
  Settle();
  QWidget* description = qtbackend::WidgetOf(descriptionWindow.hwndDesc);
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(description->windowTitle(), "Model Description");
  EXPECT_TRUE(GetWindowText(descriptionWindow.hwndDescEdit).starts_with("The one-instrument"));
  EXPECT_TRUE(description->grab().save(
      QStringLiteral(PELKI_SCREENSHOTS "/example_description_window.png")));

  // Windows go first, while the back end is still installed, and the QApplication goes last, since
  // widgets must not outlive it.
  DestroyWindow(descriptionWindow.hwndDesc);
  DestroyWindow(mainWindow.hwndMain);
  EXPECT_TRUE(headless::Failures().empty());
  SetInstalledExampleFolders(std::nullopt);
  // Leave the temporary folder before deleting it: some platforms refuse to remove a process's
  // current folder.
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(empty);
  qtbackend::UninstallQtBackend();
  headless::Reset();
  ResetModelStore();
  app.reset();
}

}  // namespace
