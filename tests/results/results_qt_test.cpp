// A results window on the Qt back end (offscreen): the body copied from its canvas and the two
// caption strips, saved as screenshots under the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>

#include "matrix/arrays.h"
#include "matrix/debugprint.h"
#include "matrix/numtext.h"
#include "platform/canvas.h"
#include "model/store.h"
#include "platform/headless.h"
#include "platform/messages.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_windows.h"
#include "platform/window.h"
#include "results/displays_dialog.h"
#include "results/prefresults_dialog.h"
#include "results/results_state.h"
#include "results/results_view.h"
#include "results/results_window.h"
#include "solvers/solve_state.h"
#include "tests/qt/qt_test_support.h"

namespace {

// Runs the real results windows and dialogs on Qt widgets, while the failures are still collected
// by the headless layer. Each test builds its own result, because SetUp leaves the model store
// empty.
class ResultsQtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qttest::App();
    headless::Reset();
    ResetModelStore();
    ResetResultsState();
    solveState = SolveState{};
    debugPrint = DebugPrintState{};
    InitResultsSettings();
    // The back end goes in after the headless reset and before the class registration, so that the
    // classes are registered with Qt windows in place.
    qtbackend::InstallQtBackend();
    ASSERT_TRUE(RegisterResultsClasses(HINSTANCE{}));
  }
  void TearDown() override {
    // Qt is taken out first, then the failures are read, and only then does the reset discard
    // them.
    qtbackend::UninstallQtBackend();
    EXPECT_TRUE(headless::Failures().empty());
    headless::Reset();
    ResetModelStore();
  }

  // A QLP-like result: two states, one control, seven periods, with desired paths.
  static void MakeQlpResult() {
    // GDP runs from 100 to 109 against a desired 100 to 112, and inflation falls from 4.0 to 1.6
    // against a constant 2.0. States have columns 0 to 6, but the control only 0 to 5, as no
    // control follows the last period.
    model.n = 2;
    model.m = 1;
    model.nPeriods = 7;
    model.nt = 6;
    model.iPolicyToParam = 406;
    model.lpszStateAcronyms = {AcronymText("GDP"), AcronymText("Infl")};
    model.lpszControlAcronyms = {AcronymText("Rate")};
    model.lpszPeriodLabels.clear();
    for (int t = 0; t < 7; ++t) model.lpszPeriodLabels.emplace_back(std::to_string(2020 + t));
    model.xsQlp = mat2(1, 2, 0, 6);
    model.xtwsQlp = mat2(1, 2, 0, 6);
    model.usQlp = mat2(1, 1, 0, 5);
    model.utwsQlp = mat2(1, 1, 0, 5);
    for (int t = 0; t <= 6; ++t) {
      model.xsQlp[1][t] = 100.0 + 1.5 * t;
      model.xsQlp[2][t] = 4.0 - 0.4 * t;
      model.xtwsQlp[1][t] = 100.0 + 2.0 * t;
      model.xtwsQlp[2][t] = 2.0;
    }
    for (int t = 0; t < 6; ++t) {
      model.usQlp[1][t] = 5.0 - 0.25 * t;
      model.utwsQlp[1][t] = 3.0;
    }
    model.dCriterionQlp = 123.456;
    // The matrices were written without a solve, so method 1, the QLP, has to be marked as solved
    // by hand; otherwise the window would not treat it as a result.
    MarkResultsSolved(1);
    solveState.iMethodSel = 3300;
    resultsState.bShowDesired = 1;
  }
};

// True once the window and its caption strips have painted what they were asked to.
bool Painted(HWND hwnd) {
  // GetUpdateState returns true while a window still has an area waiting to be painted. The
  // caption strips are child windows with update areas of their own, so the parent being done says
  // nothing about them.
  if (GetUpdateState(hwnd, nullptr, nullptr)) return false;
  for (const HWND child : GetChildWindows(hwnd))
    if (GetUpdateState(child, nullptr, nullptr)) return false;
  return true;
}

// Text counts as found at the first pixel with a lightness below 100 on Qt's scale of 0 to 255; a
// light background alone gives false.
bool HasDarkPixels(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).lightness() < 100) return true;
  return false;
}

TEST_F(ResultsQtTest, QlpResultsWindowShowsBodyAndCaptions) {
  MakeQlpResult();
  DisplayResults();
  const HWND hwnd = resultsState.hwndResults;
  ASSERT_TRUE(IsWindow(hwnd));
  qttest::Settle();
  QWidget* window = qtbackend::WidgetOf(hwnd);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  // A grab before the pending paints are done could catch an empty body or strip, so the test
  // waits for the parent and both children first.
  qtbackend::WaitUntil([&] { return Painted(hwnd); });
  qttest::Settle();

  const QImage image = window->grab().toImage();
  // The first rectangle covers x 100 to 299, right of the row captions; the second covers x 0 to
  // 59, inside their strip. Both start at y 60, below the column captions.
  EXPECT_TRUE(HasDarkPixels(image.copy(100, 60, 200, 100))) << "numbers in the body";
  EXPECT_TRUE(HasDarkPixels(image.copy(0, 60, 60, 100))) << "period labels";
  qttest::SaveScreenshot(*window, "results_window_qlp");

  // Scrolled down and right, the body and both caption strips move together.
  headless::Scroll(hwnd, SB_VERT, SB_LINEDOWN);
  headless::Scroll(hwnd, SB_HORZ, SB_PAGERIGHT);
  qtbackend::WaitUntil([&] { return Painted(hwnd); });
  qttest::Settle();
  qttest::SaveScreenshot(*window, "results_window_qlp_scrolled");
  DestroyWindow(hwnd);
}

// In the font on screen an exponent-format number fits its column whole, so the next column's
// opaque background never covers its end.
TEST_F(ResultsQtTest, ExponentNumbersFitTheirColumnsInTheFontOnScreen) {
  MakeQlpResult();
  // The values run from -5.8156e-102 to about -4.07e-101, so each has a minus sign and a
  // three-digit exponent, which makes the text as long as this format gets.
  for (int t = 0; t <= 6; ++t) model.xsQlp[1][t] = -5.8156e-102 * (t + 1);
  // Has to be set before DisplayResults, because a window keeps the format it opened with.
  debugPrint.iNumberFormat = 785;
  DisplayResults();
  const HWND hwnd = resultsState.hwndResults;
  ASSERT_TRUE(IsWindow(hwnd));
  const ResultsView* view = FindResultsView(hwnd);
  ASSERT_NE(view, nullptr);
  // One pixel is enough, since the canvas only measures text and nothing is drawn on it.
  const std::unique_ptr<Canvas> measure = CreateOffscreenCanvas({1, 1});
  for (int t = 0; t <= 6; ++t) {
    const std::string text = FormatDouble(view->lpszNumberFormat, model.xsQlp[1][t]);
    EXPECT_LE(measure->GetTextExtent(text).cx, view->cxColumn) << text;
  }
  qtbackend::WaitUntil([&] { return Painted(hwnd); });
  qttest::Settle();
  qttest::SaveScreenshot(*qtbackend::WidgetOf(hwnd), "results_window_exponents");
  DestroyWindow(hwnd);
}

// The button of `dialog` whose text is `text`, or nullptr.
QAbstractButton* Button(QDialog& dialog, const QString& text) {
  for (auto* b : dialog.findChildren<QAbstractButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

TEST_F(ResultsQtTest, DisplaysDialogPicksACombinationWithTheMouse) {
  MakeQlpResult();
  // The clicks are queued before CmdDisplay, which does not return until its dialog is closed;
  // queued after it, they would come too late to answer the dialog.
  qttest::WhenIdle([] {
    auto* dialog = qttest::TopLevel<QDialog>();
    ASSERT_NE(dialog, nullptr);
    qttest::SaveScreenshot(*dialog, "displays_dialog");
    QAbstractButton* pair = Button(*dialog, "CE-OLF");
    QAbstractButton* ok = Button(*dialog, "OK");
    ASSERT_TRUE(pair && ok);
    QTest::mouseClick(pair, Qt::LeftButton);
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  CmdDisplay(HWND{});
  // The click on "CE-OLF" becomes selection 3336, whose second method is OLF.
  EXPECT_EQ(solveState.iMethodSel, 3336);
  EXPECT_EQ(resultsState.lpszDisplayMethod2, "OLF");
  EXPECT_TRUE(IsWindow(resultsState.hwndResults));
  DestroyWindow(resultsState.hwndResults);
}

TEST_F(ResultsQtTest, PrefResultsDialogSwitchesTheLayout) {
  qttest::WhenIdle([] {
    auto* dialog = qttest::TopLevel<QDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Preferences for Results");
    qttest::SaveScreenshot(*dialog, "prefresults_dialog");
    QAbstractButton* columns = Button(*dialog, "Columns");
    QAbstractButton* ok = Button(*dialog, "OK");
    ASSERT_TRUE(columns && ok);
    QTest::mouseClick(columns, Qt::LeftButton);
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  CmdPrefResults(HWND{});
  // The two layout flags change together: choosing columns also clears the rows flag that
  // InitResultsSettings had set.
  EXPECT_EQ(model.bPeriodsAsColumns, 1);
  EXPECT_EQ(model.bPeriodsAsRows, 0);
}

}  // namespace
