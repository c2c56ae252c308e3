// The plot loops on the Qt back end (offscreen), driven with the mouse: the options dialogs,
// the plot windows drawn through the anisotropic mapping with their coloured pens while the
// "Continue Plotting" box waits, saved as screenshots under the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include <string>

#include "matrix/arrays.h"
#include "matrix/debugprint.h"
#include "model/store.h"
#include "platform/headless.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_windows.h"
#include "platform/window.h"
#include "results/plot_commands.h"
#include "results/plot_state.h"
#include "results/plot_window.h"
#include "results/results_state.h"
#include "results/scenario_store.h"
#include "solvers/solve_state.h"
#include "tests/qt/qt_test_support.h"

namespace {

class PlotsQtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qttest::App();
    headless::Reset();
    ResetModelStore();
    ResetResultsState();
    ResetPlotState();
    ResetScenarioStore();
    solveState = SolveState{};
    debugPrint = DebugPrintState{};
    qtbackend::InstallQtBackend();
    ASSERT_TRUE(RegisterPlotClasses(HINSTANCE{}));
    MakeModel();
    qttest::StartWatchdog();
  }
  void TearDown() override {
    qttest::StopWatchdog();
    qtbackend::UninstallQtBackend();
    EXPECT_TRUE(headless::Failures().empty());
    headless::Reset();
    ResetModelStore();
    ResetPlotState();
    ResetScenarioStore();
  }

  // Two states over seven periods: an optimal and a desired path of the first.
  static void MakeModel() {
    model.n = 2;
    model.m = 1;
    model.nPeriods = 7;
    model.nt = 6;
    model.lpszStateAcronyms = {AcronymText("GDP"), AcronymText("Infl")};
    model.lpszStateNames = {NameText("Gross domestic product"), NameText("Inflation")};
    model.lpszControlAcronyms = {AcronymText("Rate")};
    model.lpszControlNames = {NameText("Interest rate")};
    for (int t = 0; t < 7; ++t) model.lpszPeriodLabels.emplace_back(std::to_string(2020 + t));
    model.xsQlp = mat2(1, 2, 0, 6);
    model.xtwsQlp = mat2(1, 2, 0, 6);
    model.usQlp = mat2(1, 1, 0, 5);
    model.utwsQlp = mat2(1, 1, 0, 5);
    for (int t = 0; t <= 6; ++t) {
      model.xsQlp[1][t] = 100.0 + 1.5 * t;
      model.xtwsQlp[1][t] = 100.0 + 2.0 * t;
    }
  }
};

QAbstractButton* Button(QWidget& dialog, const QString& text) {
  for (auto* b : dialog.findChildren<QAbstractButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// The one window of a class.
HWND WindowOfClass(std::string_view name) {
  for (HWND h : GetTopLevelWindows())
    if (GetClassName(h) == name) return h;
  return HWND{};
}

// How many pixels are close to the colour (0xRRGGBB as Qt writes it).
int PixelsNear(const QImage& image, QColor colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) < 60 && std::abs(c.green() - colour.green()) < 60 &&
          std::abs(c.blue() - colour.blue()) < 60)
        ++count;
    }
  return count;
}

// Clicks `button` of the topmost dialog, first saving it as `screenshot` when given.
void ClickInDialog(const QString& button, const std::string& screenshot = {}) {
  auto* dialog = qttest::TopLevel<QDialog>();
  ASSERT_NE(dialog, nullptr);
  if (!screenshot.empty()) qttest::SaveScreenshot(*dialog, screenshot);
  QAbstractButton* b = Button(*dialog, button);
  ASSERT_NE(b, nullptr) << button.toStdString();
  QTest::mouseClick(b, Qt::LeftButton);
}

// While the "Continue Plotting" box waits: the plot window of `cls` has painted; its picture
// goes to `image` and the screenshot `name`; then the box is answered.
void GrabPlotAndContinue(std::string_view cls, const std::string& name, QImage& image) {
  auto* box = qttest::TopLevel<QMessageBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowTitle(), "Continue Plotting");
  const HWND hwnd = WindowOfClass(cls);
  QWidget* window = qtbackend::WidgetOf(hwnd);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  qtbackend::WaitUntil([&] { return !GetUpdateState(hwnd, nullptr, nullptr); });
  qttest::Settle();
  image = window->grab().toImage();
  qttest::SaveScreenshot(*window, name);
  box->button(QMessageBox::Ok)->click();
}

TEST_F(PlotsQtTest, SingleRunPlotDrawsOptimalAndDesiredPaths) {
  QImage plot;
  qttest::WhenIdle([&] {
    ClickInDialog("Opt and Des", "plots_dialog");
    ClickInDialog("QLP");
    qttest::WhenIdle([&] {
      GrabPlotAndContinue("PlotWin", "plot_single_run", plot);
      qttest::WhenIdle([] { ClickInDialog("Exit"); });
    });
    ClickInDialog("OK");
  });
  CmdPlotSingleRun(HWND{});
  ASSERT_FALSE(plot.isNull());
  EXPECT_GT(PixelsNear(plot, QColor(255, 0, 0)), 50) << "the optimal path in red";
  EXPECT_GT(PixelsNear(plot, QColor(0, 0, 255)), 50) << "the desired path in blue";
  EXPECT_EQ(plotState.bPlotExit, 0);
  EXPECT_EQ(WindowOfClass("PlotWin"), HWND{});
}

TEST_F(PlotsQtTest, ScenarioPlotComparesThreeScenarios) {
  ScenarioStore& st = scenarioStore;
  st.nScenarios = 3;
  st.nStates = 2, st.nControls = 1, st.nHorizon = 6;
  st.lpszScenarioAcronyms = {AcronymText("base"), AcronymText("tight"), AcronymText("loose")};
  st.lpszScenarioDescriptions.resize(3);
  st.ScenarioXs = mat3(1, 2, 0, 6, 1, 3);
  st.ScenarioXsDes = mat3(1, 2, 0, 6, 1, 3);
  st.ScenarioUs = mat3(1, 1, 0, 5, 1, 3);
  st.ScenarioUsDes = mat3(1, 1, 0, 5, 1, 3);
  for (int q = 1; q <= 3; ++q)
    for (int t = 0; t <= 6; ++t) st.ScenarioXs[1][t][q] = 100.0 + q * t;
  QImage plot;
  qttest::WhenIdle([&] {
    qttest::WhenIdle([&] {
      GrabPlotAndContinue("PlotWinSce", "plot_scenarios", plot);
      qttest::WhenIdle([] { ClickInDialog("Exit"); });
    });
    ClickInDialog("OK", "plots_scenarios_dialog");
  });
  CmdPlotScenarios(HWND{});
  EXPECT_EQ(ScenarioChoices(), (std::array<std::int32_t, 5>{1, 2, 3, 0, 0}));
  ASSERT_FALSE(plot.isNull());
  EXPECT_GT(PixelsNear(plot, QColor(255, 0, 0)), 30) << "scenario 1 in red";
  EXPECT_GT(PixelsNear(plot, QColor(0, 0, 255)), 30) << "scenario 2 in blue";
}

}  // namespace
