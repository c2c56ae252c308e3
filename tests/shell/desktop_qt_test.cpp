// The program on a real X server, with a window manager (openbox) or without one, as the
// wrapper scripts/desktop-run.sh starts it: the windows a user opens in turn, and after each
// step the program goes idle (activation and paint events over two seconds stay few) and every
// window it shows is drawn on the screen. Pictures of the windows go under the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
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
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QProcess>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QWheelEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>
#include <string>
#include <string_view>
#include <unistd.h>

#include "platform/dialog.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_windows.h"
#include "platform/user.h"
#include "platform/window.h"
#include "results/plot_state.h"
#include "results/results_state.h"
#include "shell/commands/ids.h"
#include "shell/editors/acronyms.h"
#include "shell/editors/description.h"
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

// Runs Qt and the layer's queue for `ms` milliseconds (less when the program is ending).
// Returns whether the whole time ran.
bool Spin(int ms) {
  bool done = false;
  QObject context;  // the timer goes with it when the wait ends early
  QTimer::singleShot(ms, &context, [&done] { done = true; });
  return qtbackend::WaitUntil([&done] { return done; });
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
  const bool ran = Spin(2000);
  App().removeEventFilter(&counter);
  ASSERT_TRUE(ran) << after << ": the program is ending";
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

// A click where a user clicks a button: a radio button or check box takes it on its
// indicator.
void ClickButton(QAbstractButton* b) {
  ASSERT_NE(b, nullptr);
  const bool indicator = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b);
  QTest::mouseClick(b, Qt::LeftButton, {},
                    indicator ? QPoint(6, b->height() / 2) : b->rect().center());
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

// The controls shown directly inside `area` lie inside it, apart, and their texts fit (the
// check the dialog templates pass, for windows the program builds itself).
void ExpectControlsFit(QWidget& area, const std::string& where) {
  std::vector<QWidget*> controls;
  for (QWidget* w : area.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->isVisible() && (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QLabel*>(w))) {
      controls.push_back(w);
    }
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    QWidget* c = controls[i];
    const QRect r = c->geometry();
    const QFontMetrics fm(c->font());
    const int frame = c->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, c);
    EXPECT_TRUE(area.rect().contains(r)) << where << ": a control is clipped by its window";
    if (auto* b = qobject_cast<QPushButton*>(c)) {
      const QString text = Plain(b->text());
      EXPECT_GE(r.height(), b->sizeHint().height()) << where << ": \"" << text.toStdString()
                                                    << "\" is lower than a button";
      EXPECT_LE(fm.horizontalAdvance(text) + 2 * frame + 2 * fm.averageCharWidth(), r.width())
          << where << ": \"" << text.toStdString() << "\" does not fit its button";
    } else if (auto* cell = qobject_cast<QPlainTextEdit*>(c)) {
      EXPECT_EQ(cell->verticalScrollBar()->isVisible(), false) << where << ": a cell scrolls";
      EXPECT_GE(cell->viewport()->height(), fm.height()) << where << ": a cell is cut off below";
    } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
      EXPECT_GE(r.height(), fm.height() + (e->hasFrame() ? 2 * frame : 0))
          << where << ": an edit is cut off below";
    } else if (auto* l = qobject_cast<QLabel*>(c); l && !l->text().isEmpty()) {
      const QRect need = fm.boundingRect(QRect(0, 0, r.width(), 10000),
                                         int(l->alignment()) | Qt::TextWordWrap, l->text());
      EXPECT_LE(need.height(), r.height()) << where << ": \"" << l->text().toStdString()
                                           << "\" does not fit its label";
    }
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      EXPECT_FALSE(r.intersects(controls[j]->geometry())) << where << ": two controls overlap";
    }
  }
}

// A box shows its whole title, text and buttons.
void ExpectBoxFits(QMessageBox& box) {
  const std::string where = "the box \"" + box.windowTitle().toStdString() + "\"";
  const QFontMetrics fm(box.font());
  EXPECT_GE(box.width(), fm.horizontalAdvance(box.windowTitle()) + 100)
      << where << " cuts its title";
  for (QWidget* w : box.findChildren<QWidget*>()) {
    if (!w->isVisible() || !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)))
      continue;
    const QRect r(w->mapTo(&box, QPoint(0, 0)), w->size());
    EXPECT_TRUE(box.rect().contains(r)) << where << " clips a control";
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
      EXPECT_GE(r.width(), l->minimumSizeHint().width()) << where << " cuts its text";
      EXPECT_GE(r.height(), l->heightForWidth(r.width())) << where << " cuts its text";
    }
  }
}

// Every message box the program shows during a test is checked once it is up.
class BoxWatcher final : public QObject {
 public:
  BoxWatcher() { App().installEventFilter(this); }
  ~BoxWatcher() override { App().removeEventFilter(this); }
  BoxWatcher(const BoxWatcher&) = delete;
  BoxWatcher& operator=(const BoxWatcher&) = delete;
  int seen = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        ++seen;
        QPointer<QMessageBox> guard(box);
        QTimer::singleShot(50, this, [guard] {
          if (guard && guard->isVisible()) ExpectBoxFits(*guard);
        });
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

// Turns the mouse wheel over the middle of `window` on the X server, as a user does (a notch
// towards the user is negative): the event reaches whatever control lies under the pointer.
void Wheel(QWidget& window, int notches) {
  const QPoint at = window.mapToGlobal(window.rect().center());
  QStringList args = {QStringLiteral("mousemove"), QString::number(at.x()),
                      QString::number(at.y())};
  for (int i = 0; i < std::abs(notches); ++i)
    args << QStringLiteral("click") << (notches < 0 ? QStringLiteral("5") : QStringLiteral("4"));
  ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), args), 0) << "xdotool is missing";
  Spin(200);
}

// A key pressed in the client area of the window `hwnd` (its background has the focus).
void Key(HWND hwnd, Qt::Key key) {
  qtbackend::LayerWidget* w = qtbackend::LayerWidgetOf(hwnd);
  ASSERT_NE(w, nullptr);
  QTest::keyClick(w->ClientArea(), key);
  Spin(50);
}

// Answers the dialogs and boxes of a command as they appear: each step waits for a window of
// its title and then acts on it (from inside the command's modal wait). While an action runs,
// only a window shown after it started (one the action has opened) is answered: an earlier
// one waits until the action has returned, as a user would.
class Script final : public QObject {
 public:
  using Action = std::function<void(QWidget&)>;
  Script() {
    App().installEventFilter(this);
    Arm();
  }
  ~Script() override {
    App().removeEventFilter(this);
    EXPECT_TRUE(steps_.empty()) << "the script still waits for " << Waiting();
  }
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
      ClickButton(b);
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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      shown_[static_cast<QWidget*>(watched)] = ++clock_;
    }
    return QObject::eventFilter(watched, event);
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
    QTimer::singleShot(50, this, [this] { Poll(); });
  }
  void Poll() {
    Arm();
    if (preparing_ || steps_.empty()) return;
    const QString& title = steps_.front().title;
    QWidget* w = title.startsWith(QStringLiteral("text:")) ? DialogShowing(title.mid(5))
                                                           : TopLevelTitled(title);
    if (!w || (!running_.empty() && shown_[w] <= running_.back())) return;
    preparing_ = true;
    Step step = std::move(steps_.front());
    steps_.pop_front();
    Spin(100);  // the window is mapped and has drawn before the user acts
    preparing_ = false;
    if (qEnvironmentVariableIsSet("PELKI_DESKTOP_TRACE"))
      std::fprintf(stderr, "step: %s\n", qPrintable(step.title));
    running_.push_back(clock_);
    step.action(*w);
    running_.pop_back();
  }

  std::deque<Step> steps_;
  std::map<QWidget*, int> shown_;
  std::vector<int> running_;  // the clock when each running action started
  int clock_ = 0;
  bool preparing_ = false;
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
  BoxWatcher boxes_;
};

// The top of the first menu bar's bottom line below the windows' frames.
int MenuBarBottom(QWidget& window) {
  auto* bar = window.findChild<QMenuBar*>();
  return bar ? bar->mapToGlobal(QPoint(0, bar->height())).y() : 0;
}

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
  EXPECT_GE(results->frameGeometry().top(), MenuBarBottom(*Main())) << "covers the main menu";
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
              if (QWidget* plot = qtbackend::WidgetOf(plotState.hwndPlot)) {
                EXPECT_GE(plot->frameGeometry().top(), MenuBarBottom(*Main()))
                    << "covers the main menu";
                SaveScreenshot(*plot, "plot_window");
              }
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
          auto* tabs = sheet.findChild<QTabWidget*>();
          ASSERT_NE(tabs, nullptr);
          ASSERT_EQ(tabs->count(), 5);
          const QSize size = sheet.size();
          // Ctrl+Tab goes through every page and round to the first; the sheet keeps its size.
          for (int i = 1; i <= 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            Spin(150);
            EXPECT_EQ(tabs->currentIndex(), i % 5) << "Ctrl+Tab";
            EXPECT_EQ(sheet.size(), size) << "page " << i % 5;
            if (i % 5 == 4) SaveScreenshot(sheet, "debug_print_averages");
          }
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                          Qt::ControlModifier | Qt::ShiftModifier);
          Spin(150);
          EXPECT_EQ(tabs->currentIndex(), 4) << "Ctrl+Shift+Tab";
          ExpectSettled("the debug-print sheet's pages");
          QTest::mouseClick(ButtonOf(sheet, "OK"), Qt::LeftButton);
        });
    Choose(cmd::kSolveOlfPrint);
  }
  ASSERT_TRUE(IsWindow(resultsState.hwndResults));
  ExpectSettled("the debug-print sheet and a results window");
}

// The OK and Cancel bar of an editing window: buttons of full height, and still the
// controls on top after the rows have scrolled under it.
void ExpectButtonBarOnTop(QWidget& window, HWND bar, const std::string& where) {
  QWidget* holder = qtbackend::WidgetOf(bar);
  ASSERT_NE(holder, nullptr);
  ExpectControlsFit(*holder, where + " button bar");
  for (QAbstractButton* b : holder->findChildren<QAbstractButton*>()) {
    const QPoint centre = b->mapTo(&window, b->rect().center());
    EXPECT_EQ(window.childAt(centre), b) << where << ": \"" << Plain(b->text()).toStdString()
                                          << "\" is covered";
  }
}

// Wheel and keys move the window's rows as its scroll bar does.
void ExpectScrollsWithWheelAndKeys(QWidget& window, HWND hwnd, const std::string& where) {
  int low = 0;
  int high = 0;
  GetScrollRange(hwnd, SB_VERT, &low, &high);
  ASSERT_GT(high, low) << where;
  const auto pos = [hwnd] { return GetScrollPos(hwnd, SB_VERT); };
  const int start = pos();
  Wheel(window, -1);
  EXPECT_GT(pos(), start) << where << ": the wheel";
  const int wheeled = pos();
  Wheel(window, 1);
  EXPECT_LT(pos(), wheeled) << where << ": the wheel back";
  Key(hwnd, Qt::Key_Down);
  EXPECT_GT(pos(), start) << where << ": Down";
  const int down = pos();
  Key(hwnd, Qt::Key_PageDown);
  EXPECT_GT(pos(), down) << where << ": Page Down";
  const int paged = pos();
  Key(hwnd, Qt::Key_PageUp);
  EXPECT_LT(pos(), paged) << where << ": Page Up";
  Key(hwnd, Qt::Key_End);
  EXPECT_EQ(pos(), high) << where << ": End";
  Key(hwnd, Qt::Key_Home);
  EXPECT_EQ(pos(), low) << where << ": Home";
}

TEST_F(DesktopTest, EditingAndResultsWindowsScrollWithWheelAndKeys) {
  Choose(cmd::kAcronyms);
  const HWND acr = acronymsWindow.hwndAcr;
  QWidget* acronyms = qtbackend::WidgetOf(acr);
  ASSERT_NE(acronyms, nullptr);
  ASSERT_TRUE(SpinUntil([acronyms] { return acronyms->isActiveWindow(); }));
  ExpectSettled("the acronyms window");
  SaveScreenshot(*acronyms, "acronyms_window");
  ExpectButtonBarOnTop(*acronyms, acronymsWindow.hwndAcrOk, "acronyms");
  for (const AcrBlockHandles& block : acronymsWindow.blocks)
    for (const HWND holder : block.phHolder)
      if (QWidget* row = qtbackend::WidgetOf(holder)) ExpectControlsFit(*row, "an acronyms row");
  ExpectScrollsWithWheelAndKeys(*acronyms, acr, "acronyms");
  Key(acr, Qt::Key_PageDown);
  ExpectSettled("the acronyms window scrolled");
  ExpectButtonBarOnTop(*acronyms, acronymsWindow.hwndAcrOk, "acronyms scrolled");
  SendMessage(acr, WM_CLOSE, 0, 0);

  Choose(cmd::kDescription);
  const HWND desc = descriptionWindow.hwndDesc;
  QWidget* description = qtbackend::WidgetOf(desc);
  ASSERT_NE(description, nullptr);
  ASSERT_TRUE(SpinUntil([description] { return description->isActiveWindow(); }));
  ExpectSettled("the description window");
  SaveScreenshot(*description, "description_window");
  ExpectButtonBarOnTop(*description, descriptionWindow.hwndDescOk, "description");
  // The text lies below the button bar.
  QWidget* text = qtbackend::WidgetOf(descriptionWindow.hwndDescTextHolder);
  QWidget* bar = qtbackend::WidgetOf(descriptionWindow.hwndDescOk);
  ASSERT_TRUE(text && bar);
  EXPECT_GE(text->geometry().top(), bar->geometry().bottom());
  Wheel(*description, -1);
  EXPECT_GT(GetScrollPos(desc, SB_VERT), 0) << "description: the wheel";
  SendMessage(desc, WM_CLOSE, 0, 0);

  SolveQlp();
  QWidget* results = qtbackend::WidgetOf(resultsState.hwndResults);
  ASSERT_NE(results, nullptr);
  ASSERT_TRUE(SpinUntil([results] { return results->isActiveWindow(); }));
  ExpectScrollsWithWheelAndKeys(*results, resultsState.hwndResults, "results");
  ExpectSettled("a scrolled results window");
}

TEST_F(DesktopTest, ReturnAndEscapeReachTheDialogOrBoxOnTop) {
  {
    Script script;
    script.Key("Stochastic Terms", Qt::Key_Return);
    Choose(cmd::kStochasticTerms);
  }
  const QString unwritable = QString::fromStdString((dir_ / "missing" / "x.dbg").string());
  {
    Script script;
    script.Key("Pelki", Qt::Key_Return)
        .On("Save As",
            [unwritable](QWidget& w) {
              auto* name = w.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
              ASSERT_NE(name, nullptr);
              name->setText(unwritable);
              QTest::keyClick(name, Qt::Key_Return);
            })
        .Key("Pelki", Qt::Key_Return);  // "Could not write file x.dbg"
    Choose(cmd::kSolveQlpPrint);
  }
  // The grid over its data-entry dialog, the "Finished Editing" box over both: once the grid
  // is closed, the keyboard goes to the box, then to the dialog.
  {
    Script script;
    script
        .On("System Equations",
            [](QWidget& dialog) { ClickButton(ButtonOf(dialog, "A")); })
        .On("Finished Editing",
            [](QWidget&) {
              QWidget* grid = TopLevelTitled("A Matrix");
              ASSERT_NE(grid, nullptr);
              ExpectSettled("the grid and its box");
              SaveScreenshot(*grid, "grid_window");
              // Its button bar and every band of labels and cells.
              const HWND hwnd = qtbackend::HwndOfWidget(grid);
              for (const HWND band : GetChildWindows(hwnd))
                if (QWidget* w = qtbackend::WidgetOf(band)) ExpectControlsFit(*w, "a grid band");
              QTest::mouseClick(ButtonOf(*grid, "Cancel"), Qt::LeftButton);
            })
        .Key("Finished Editing", Qt::Key_Return)
        .Key("System Equations", Qt::Key_Escape);
    Choose(cmd::kSystemEquations);
  }
  ExpectSettled("the data-entry dialog closed");
}

// A double click on the window's title bar, where the window manager maximises and
// restores a window.
bool DoubleClickTitle(QWidget& window) {
  const QRect frame = window.frameGeometry();
  const int titleY = (frame.top() + window.geometry().top()) / 2;
  return QProcess::execute(QStringLiteral("xdotool"),
                           {QStringLiteral("mousemove"), QString::number(frame.center().x()),
                            QString::number(titleY), QStringLiteral("click"),
                            QStringLiteral("--repeat"), QStringLiteral("2"),
                            QStringLiteral("1")}) == 0;
}

TEST_F(DesktopTest, MaximiseThenRestoreGivesTheFormerGeometry) {
  QWidget* main = Main();
  if (main->frameGeometry() == main->geometry()) GTEST_SKIP() << "no window manager";
  const QRect before = main->geometry();
  RECT layerBefore{};
  GetWindowRect(mainWindow.hwndMain, &layerBefore);
  ASSERT_TRUE(DoubleClickTitle(*main)) << "xdotool is missing";
  ASSERT_TRUE(SpinUntil([main, before] { return main->geometry().size() != before.size(); }))
      << "the window manager did not maximise the window";
  Spin(500);
  RECT maximised{};
  GetWindowRect(mainWindow.hwndMain, &maximised);
  EXPECT_GT(maximised.right - maximised.left, layerBefore.right - layerBefore.left);
  ASSERT_TRUE(DoubleClickTitle(*main));
  EXPECT_TRUE(SpinUntil([main, before] { return main->geometry() == before; }))
      << "restored to " << main->geometry().width() << " x " << main->geometry().height();
  Spin(500);
  RECT after{};
  GetWindowRect(mainWindow.hwndMain, &after);
  EXPECT_EQ(after.right - after.left, layerBefore.right - layerBefore.left);
  EXPECT_EQ(after.bottom - after.top, layerBefore.bottom - layerBefore.top);
  ExpectSettled("maximise and restore");
}

TEST_F(DesktopTest, ScenarioPlotWindow) {
  Choose(cmd::kAskScenario);  // every solution is stored as a scenario
  for (const char* acronym : {"base", "tight"}) {
    Script script;
    script.On("Scenario Acryonm and Description", [acronym](QWidget& dialog) {
      const HWND hDlg = qtbackend::HwndOfWidget(&dialog);
      auto* edit = qobject_cast<QLineEdit*>(qtbackend::WidgetOf(GetDlgItem(hDlg, 3200)));
      ASSERT_NE(edit, nullptr);
      QTest::keyClicks(edit, acronym);
      ClickButton(ButtonOf(dialog, "OK"));
    });
    SolveQlp();
  }
  {
    Script script;
    script.Click("text:Scenario Plots", "OK")
        .On("Continue Plotting",
            [](QWidget& box) {
              ExpectSettled("a scenario plot");
              if (QWidget* plot = qtbackend::WidgetOf(plotState.hwndPlotSce)) {
                EXPECT_GE(plot->frameGeometry().top(), MenuBarBottom(*Main()))
                    << "covers the main menu";
                SaveScreenshot(*plot, "scenario_plot_window");
              }
              ClickButton(ButtonOf(box, "OK"));
            })
        .Click("text:Scenario Plots", "Exit");
    Choose(cmd::kPlotScenarios);
  }
  ExpectSettled("the scenario plot loop's end");
}

// The kinds of box the program shows, with its longest texts: each fits its title, text and
// buttons (the box watcher checks every box), and Return or Escape answers it.
TEST_F(DesktopTest, BoxesShowTheirWholeTitleAndText) {
  struct Box {
    const char* text;
    const char* caption;
    UINT type;
    Qt::Key key;
    int answer;
  };
  const Box boxes[] = {
      {" ", "Finished Editing", MB_OK, Qt::Key_Return, IDOK},
      {"Warning: Need stochastic terms specification \t\t   \r of 'uncertain parameters' or "
       "'measurement error' in \t\t   \r order to use the Solve: OLF solver.  Use the \t\t   "
       "\r Solve: Compare solver instead and select 'Certainty Equivalence'.",
       "Warning!!", MB_OK, Qt::Key_Escape, IDOK},
      {"Index too small.  \t\t\t\r It must be greater than zero.", "Warning!", MB_OK,
       Qt::Key_Return, IDOK},
      {"Data will be lost in the deletion. Proceed?", "Warning!",
       MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2, Qt::Key_Return, IDNO},
      {"Save current changes in simple.plk?", "Pelki", MB_YESNOCANCEL | MB_ICONQUESTION,
       Qt::Key_Escape, IDCANCEL},
  };
  for (const Box& box : boxes) {
    SCOPED_TRACE(box.caption);
    Script script;
    script.On(box.caption, [&box](QWidget& w) {
      if (std::string_view(box.caption) == "Warning!!") SaveScreenshot(w, "message_box_long");
      ASSERT_TRUE(SpinUntil([&w] { return w.isActiveWindow(); })) << "the box has no keyboard";
      QTest::keyClick(QApplication::focusWidget(), box.key);
    });
    EXPECT_EQ(MessageBox(HWND{}, box.text, box.caption, box.type), box.answer);
  }
  EXPECT_EQ(boxes_.seen, 5);
}

}  // namespace
