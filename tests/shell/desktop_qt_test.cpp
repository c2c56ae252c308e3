// The program on a real X server, with a window manager (openbox) or without one, as the
// wrapper scripts/desktop-run.sh starts it: the windows a user opens in turn, and after each
// step the program goes idle (activation and paint events over two seconds stay few) and every
// window it shows is drawn on the screen. Pictures of the windows go under the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/dialog.h"
#include "platform/headless.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_windows.h"
#include "platform/user.h"
#include "platform/window.h"
#include "results/plot_state.h"
#include "results/results_state.h"
#include "shell/commands/ids.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"
#include "tests/shell/shell_fixture.h"
#include "tests/solvers/store_fixture.h"

namespace {

// "wm" or "nowm", as the wrapper says; the pictures and messages carry it.
std::string Desktop() {
  const QByteArray mode = qgetenv("PELKI_DESKTOP");
  return mode.isEmpty() ? std::string("desktop") : mode.toStdString();
}

std::unique_ptr<QApplication> g_app;

class AppEnvironment final : public ::testing::Environment {
 public:
  void TearDown() override { g_app.reset(); }
};
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

QApplication& App() {
  if (!g_app) {
    static int argc = 1;
    static char name[] = "test_shell_desktop";
    static char* argv[] = {name, nullptr};
    g_app = std::make_unique<QApplication>(argc, argv);
  }
  return *g_app;
}

// Runs Qt and the layer's queue for `ms` milliseconds.
void Spin(int ms) {
  bool done = false;
  QTimer::singleShot(ms, [&done] { done = true; });
  qtbackend::WaitUntil([&done] { return done; });
}

// Waits up to `ms` for `condition`.
bool SpinUntil(const std::function<bool()>& condition, int ms = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > ms) return false;
    Spin(20);
  }
  return true;
}

// The events a busy loop of activations or paints would pour out.
class EventCounter final : public QObject {
 public:
  int activations = 0;
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::WindowActivate:
      case QEvent::WindowDeactivate:
      case QEvent::ActivationChange:
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        ++activations;
        break;
      case QEvent::Paint:
      case QEvent::UpdateRequest:
        ++paints;
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }
};

// A second to settle, then the events of two seconds counted.
void ExpectIdle(const std::string& after) {
  Spin(1000);
  EventCounter counter;
  App().installEventFilter(&counter);
  Spin(2000);
  App().removeEventFilter(&counter);
  // An idle program has none; a window that hands the activation back and forth, or repaints
  // itself for ever, has thousands.
  EXPECT_LT(counter.activations, 20) << after << " on " << Desktop();
  EXPECT_LT(counter.paints, 100) << after << " on " << Desktop();
}

bool IsShownWindow(const QWidget* w) {
  return w->isWindow() && w->isVisible() && !qobject_cast<const QMenu*>(w) &&
         w->windowType() != Qt::ToolTip;
}

// What the screen shows of the window, with its frame.
QImage OnScreen(QWidget& window) {
  QScreen* screen = window.screen();
  const QRect r = window.frameGeometry();
  return screen->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
}

bool HasDarkPixels(const QImage& image) {
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2)
      if (image.pixelColor(x, y).lightness() < 100) return true;
  return false;
}

// The whole screen, when a check fails, to see what the user would have seen.
void SaveScreen(const std::string& name) {
  QDir().mkpath(QStringLiteral(PELKI_SCREENSHOTS));
  QGuiApplication::primaryScreen()->grabWindow(0).save(
      QStringLiteral(PELKI_SCREENSHOTS "/") + QString::fromStdString(Desktop() + "_" + name) +
      QStringLiteral(".png"));
}

// The active window stands on top: the screen shows what it drew. Others may lie under it,
// so their own pictures are checked.
void ExpectAllDrawn(const std::string& after) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!IsShownWindow(w)) continue;
    const bool drawn = HasDarkPixels(w->isActiveWindow() ? OnScreen(*w) : w->grab().toImage());
    EXPECT_TRUE(drawn) << after << ": \"" << w->windowTitle().toStdString() << "\" is blank on "
                       << Desktop();
    if (!drawn) SaveScreen("failed_screen");
  }
}

void ExpectSettled(const std::string& after) {
  ExpectIdle(after);
  ExpectAllDrawn(after);
}

void SaveScreenshot(QWidget& window, const std::string& name) {
  QDir().mkpath(QStringLiteral(PELKI_SCREENSHOTS));
  const QString path = QStringLiteral(PELKI_SCREENSHOTS "/") +
                       QString::fromStdString(Desktop() + "_" + name) + QStringLiteral(".png");
  OnScreen(window).save(path);
}

QWidget* TopLevelTitled(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (IsShownWindow(w) && w->windowTitle() == title) return w;
  }
  return nullptr;
}

QString Plain(QString text) {
  return text.remove(QLatin1Char('&'));
}

// A shown dialog without caption, found by a text it shows.
QWidget* DialogShowing(const QString& text) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!IsShownWindow(w) || !qobject_cast<QDialog*>(w)) continue;
    for (auto* label : w->findChildren<QLabel*>())
      if (label->isVisible() && label->text() == text) return w;
  }
  return nullptr;
}

QAbstractButton* ButtonOf(QWidget& window, const QString& text) {
  for (auto* b : window.findChildren<QAbstractButton*>()) {
    if (b->isVisible() && Plain(b->text()) == text) return b;
  }
  return nullptr;
}

// Answers the dialogs and boxes of a command as they appear: each step waits for a window of
// its title and then acts on it (from inside the command's modal wait).
class Script {
 public:
  using Action = std::function<void(QWidget&)>;
  Script() { Arm(); }
  ~Script() { EXPECT_TRUE(steps_.empty()) << "the script still waits for " << Waiting(); }
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;

  // `title` is the window's caption, or "text:" and a text the caption-less dialog shows.
  Script& On(const QString& title, Action action) {
    steps_.push_back({title, std::move(action)});
    return *this;
  }
  Script& Click(const QString& title, const QString& button) {
    return On(title, [button, title](QWidget& w) {
      QAbstractButton* b = ButtonOf(w, button);
      ASSERT_NE(b, nullptr) << title.toStdString() << " has no " << button.toStdString();
      QTest::mouseClick(b, Qt::LeftButton);
    });
  }
  // The key goes where the keyboard focus is: the window must have it.
  Script& Key(const QString& title, Qt::Key key) {
    return On(title, [key, title](QWidget& w) {
      ASSERT_TRUE(SpinUntil([&w] { return w.isActiveWindow(); }))
          << title.toStdString() << " never got the keyboard";
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus && focus->window() == &w ? focus : &w, key);
    });
  }

 private:
  struct Step {
    QString title;
    Action action;
  };
  std::string Waiting() const {
    return steps_.empty() ? std::string() : steps_.front().title.toStdString();
  }
  // A timer does not fire again while its own handler waits in a nested loop; each poll arms
  // the next one first.
  void Arm() {
    QTimer::singleShot(50, &context_, [this] { Poll(); });
  }
  void Poll() {
    Arm();
    if (busy_ || steps_.empty()) return;
    const QString& title = steps_.front().title;
    QWidget* w = title.startsWith(QStringLiteral("text:")) ? DialogShowing(title.mid(5))
                                                           : TopLevelTitled(title);
    if (!w) return;
    busy_ = true;
    Step step = std::move(steps_.front());
    steps_.pop_front();
    Spin(100);  // the window is mapped and has drawn before the user acts
    // The action may open the next window and wait in it: the next step must be free to run.
    busy_ = false;
    step.action(*w);
  }

  QObject context_;
  std::deque<Step> steps_;
  bool busy_ = false;
};

// Ends the run with the windows that were up when a step never came: a script that waits
// for a window that never shows would otherwise hold the modal wait for ever.
class Watchdog {
 public:
  Watchdog() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [] {
      std::fprintf(stderr, "test still waiting after its time; windows shown:\n");
      for (QWidget* w : QApplication::topLevelWidgets())
        if (IsShownWindow(w)) std::fprintf(stderr, "  \"%s\"\n", qPrintable(w->windowTitle()));
      std::abort();
    });
    timer_.start(60000);
  }

 private:
  QTimer timer_;
};

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    watchdog_ = std::make_unique<Watchdog>();
    headless::Reset();
    ResetProgramState();
    qtbackend::InstallQtBackend();
    dir_ = std::filesystem::temp_directory_path() /
           ("pelki_desktop_" + std::to_string(getpid()) + "_" + Desktop());
    std::filesystem::create_directories(dir_);
    ASSERT_EQ(StartUp(HINSTANCE{}, HINSTANCE{}, PELKI_EXAMPLES "/simple.plk", SW_SHOWNORMAL), 0);
    ASSERT_TRUE(SpinUntil([] { return Main() && Main()->isVisible(); }));
    Spin(300);
  }
  void TearDown() override {
    for (const HWND h : GetTopLevelWindows()) DestroyWindow(h);
    Spin(100);
    qtbackend::UninstallQtBackend();
    EXPECT_TRUE(headless::Failures().empty());
    headless::Reset();
    ResetProgramState();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
    watchdog_.reset();
  }

  static QWidget* Main() { return qtbackend::WidgetOf(mainWindow.hwndMain); }
  static void Choose(UINT id) {
    const ActionInProgress scope;
    user::ChooseMenuItem(mainWindow.hwndMain, id);
  }
  static void SolveQlp() {
    Choose(cmd::kSolveQlp);
    ASSERT_TRUE(IsWindow(resultsState.hwndResults));
  }
  static int ResultsWindowCount() {
    int count = 0;
    for (const HWND h : GetTopLevelWindows())
      if (GetClassName(h) == "ResultsWin" && IsWindowVisible(h)) ++count;
    return count;
  }

  // The menu handlers run as the user's action does (widgets of windows closed meanwhile
  // are deleted once it has returned).
  struct ActionInProgress {
    qtbackend::ActionScope scope;
  };

  std::filesystem::path dir_;
  std::unique_ptr<Watchdog> watchdog_;
};

TEST_F(DesktopTest, DisplayOpensAResultsWindowAfterTheFirstIsClosed) {
  SolveQlp();
  Spin(300);
  SendMessage(resultsState.hwndResults, WM_CLOSE, 0, 0);
  Spin(300);
  {
    Script script;
    script.Click("text:Display Options", "OK");
    Choose(cmd::kDisplay);
  }
  ASSERT_TRUE(IsWindow(resultsState.hwndResults));
  ExpectSettled("Results: Display");
  QWidget* results = qtbackend::WidgetOf(resultsState.hwndResults);
  ASSERT_NE(results, nullptr);
  EXPECT_TRUE(results->isActiveWindow());
  SaveScreenshot(*Main(), "main_window");
  SaveScreenshot(*results, "results_window");
}

TEST_F(DesktopTest, TwoResultsWindows) {
  SolveQlp();
  {
    Script script;
    script.Click("text:Display Options", "OK");
    Choose(cmd::kDisplay);
  }
  EXPECT_EQ(ResultsWindowCount(), 2);
  ExpectSettled("a second results window");
}

TEST_F(DesktopTest, PlotWindowAndAModalDialogOverIt) {
  SolveQlp();
  {
    Script script;
    script.Click("text:Plot Options", "OK")
        .On("Continue Plotting",
            [](QWidget& box) {
              ExpectSettled("a single-run plot");
              if (QWidget* plot = qtbackend::WidgetOf(plotState.hwndPlot))
                SaveScreenshot(*plot, "plot_window");
              SaveScreenshot(box, "message_box");
              // A modal dialog of the main window over the plot, while the box waits.
              Script inner;
              inner.On("Preferences for Results", [](QWidget& dialog) {
                ExpectSettled("a modal dialog over a plot");
                QAbstractButton* ok = ButtonOf(dialog, "OK");
                ASSERT_NE(ok, nullptr);
                QTest::mouseClick(ok, Qt::LeftButton);
              });
              Choose(cmd::kPrefResults);
              QAbstractButton* ok = ButtonOf(box, "OK");
              ASSERT_NE(ok, nullptr);
              QTest::mouseClick(ok, Qt::LeftButton);
            })
        .Click("text:Plot Options", "Exit");
    Choose(cmd::kPlotSingle);
  }
  ExpectSettled("the plot loop's end");
}

TEST_F(DesktopTest, SizeDialogAndItsBoxOverAResultsWindow) {
  SolveQlp();
  {
    Script script;
    script
        .On("Model Size",
            [](QWidget& dialog) {
              const HWND hDlg = qtbackend::HwndOfWidget(&dialog);
              const HWND initial = GetDlgItem(hDlg, 309);
              auto* edit = qobject_cast<QLineEdit*>(qtbackend::WidgetOf(initial));
              ASSERT_NE(edit, nullptr);
              edit->selectAll();
              QTest::keyClicks(edit, "1");
              QTest::mouseClick(ButtonOf(dialog, "OK"), Qt::LeftButton);
            })
        .On("Deletion procedure.", [](QWidget& box) {
          ExpectSettled("the Size dialog's box");
          QTest::mouseClick(ButtonOf(box, "OK"), Qt::LeftButton);
        });
    Choose(cmd::kSize);
  }
  ExpectSettled("the Size dialog and its box over a results window");
}

// Two states, two controls and an exogenous variable, with A(1, 2), B(2, 1) and c(1)
// uncertain: a model that OLF without update solves.
void MakeParameterModel() {
  StoreOptions o;
  o.n = 2;
  o.m = 2;
  o.np = 3;
  o.T = 4;
  o.iCriterionForm = 400;
  o.iStochasticTerms = 1724;
  MakeStore(o);
  SetCells(model.lpszMatA, {"0.9", "0.2", "-0.1", "0.7"});
  SetCells(model.lpszMatB, {"1", "0.3", "0.5", "1.2"});
  SetCells(model.lpszMatC, {"0.4", "-0.2"});
  SetCells(model.lpszMatZ, {"1.5"});
  FillCells(model.lpszMatWT, "1");
  FillCells(model.lpszMatLAMBDAT, "0.5");
  FillCells(model.lpszMatXDEST, "1");
  FillCells(model.lpszMatUDEST, "0.2");
  SetCells(model.lpszMatX0, {"2", "-1"});
  SetCells(model.lpszMatITHN, {"0", "1", "2", "1", "2", "1", "2", "1", "1"});
  FillCells(model.lpszMatSITT0, "0.01");
}

TEST_F(DesktopTest, DebugPrintSheetThenAResultsWindow) {
  MakeParameterModel();
  const QString path = QString::fromStdString((dir_ / "olf.dbg").string());
  {
    Script script;
    script.Key("Pelki", Qt::Key_Return)
        .On("Save As",
            [path](QWidget& w) {
              auto* name = w.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
              ASSERT_NE(name, nullptr);
              name->setText(path);
              QTest::keyClick(name, Qt::Key_Return);
            })
        .On("Debug Print Options for OLF", [](QWidget& sheet) {
          ExpectSettled("the debug-print sheet");
          QTest::mouseClick(ButtonOf(sheet, "OK"), Qt::LeftButton);
        });
    Choose(cmd::kSolveOlfPrint);
  }
  ASSERT_TRUE(IsWindow(resultsState.hwndResults));
  ExpectSettled("the debug-print sheet and a results window");
}

}  // namespace
