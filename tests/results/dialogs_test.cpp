// "DISPLAYS" and "PrefResults": what the clicks write at once, what OK adds, what Cancel keeps.
#include <string>
#include <vector>

#include "matrix/debugprint.h"
#include "model/store.h"
#include "platform/dialog.h"
#include "platform/headless.h"
#include "platform/messages.h"
#include "platform/resource.h"
#include "platform/window.h"
#include "results/displays_dialog.h"
#include "results/methods.h"
#include "results/prefresults_dialog.h"
#include "results/results_state.h"
#include "results/results_view.h"
#include "results/results_window.h"
#include "results_fixture.h"
#include "solvers/solve_state.h"

namespace {

// Each test queues a lambda with headless::ExpectDialog and then calls CmdDisplay or
// CmdPrefResults, which runs the lambda against the open dialog before it returns. The script
// therefore has to be queued before the command. Checks inside the lambda see the state while the
// dialog is up, and checks after the call see what it left in solveState, resultsState, model and
// debugPrint. The last test opens nothing and only measures the dialog templates.
constexpr int kFormatIds[] = {770, 774, 778, 782, 784, 785, 786, 790, 795};

class DialogsTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "ResultsTestMain";
    ASSERT_TRUE(RegisterClass(wc));
    // Hidden, so the test can tell whether OK showed it.
    main_ = CreateWindow("ResultsTestMain", "Pelki", WS_OVERLAPPEDWINDOW, 10, 70, 700, 450, HWND{},
                         HMENU{}, HINSTANCE{}, nullptr);
    ASSERT_TRUE(main_);
    MakeModel({.n = 1, .m = 1, .T = 1});
  }
  // How many of the seventeen selection radios are checked.
  static int CheckedSelections(HWND hDlg) {
    int count = 0;
    // Adding up the whole selection table makes the result say more than one IsChecked could: 1
    // after a click means the previous radio was cleared, and 0 means no selection is in force.
    for (const SelectionRow& row : Selections())
      count += headless::IsChecked(hDlg, row.displayId) ? 1 : 0;
    return count;
  }
  HWND main_{};
};

TEST_F(DialogsTest, DisplaysOpensOnAPlotSelectionAndCancelStillDisplaysIt) {
  // A plot id is a valid starting value here. Opening the dialog turns 2174 into the display id
  // 3356 and stores it in solveState, which is why the new id is still there after Escape.
  solveState.iMethodSel = 2174;
  resultsState.bShowDesired = 1;
  headless::ExpectDialog("DISPLAYS", [](HWND hDlg) {
    EXPECT_TRUE(headless::IsChecked(hDlg, 3356));
    EXPECT_EQ(CheckedSelections(hDlg), 1);
    EXPECT_TRUE(headless::IsChecked(hDlg, 3400));
    EXPECT_FALSE(headless::IsChecked(hDlg, 3404));
    headless::PressEscape(hDlg);
  });
  CmdDisplay(main_);
  EXPECT_EQ(solveState.iMethodSel, 3356);
  EXPECT_FALSE(IsWindowVisible(main_)) << "Cancel only invalidates the main window";
  // The window opened all the same, and its count and names are the selection's.
  const ResultsView* view = FindResultsView(resultsState.hwndResults);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->iMethodSel, 3356);
  EXPECT_EQ(view->nDisplayMethods, 3);
  EXPECT_EQ(view->lpszDisplayMethod, (std::array<std::string, 3>{"HCFR", "CE", "OLF"}));
  EXPECT_TRUE(IsWindowVisible(resultsState.hwndResults));
}

TEST_F(DialogsTest, DisplaysClicksWriteAtOnceAndSurviveCancel) {
  solveState.iMethodSel = 3300;
  headless::ExpectDialog("DISPLAYS", [](HWND hDlg) {
    headless::Click(hDlg, 3320);
    EXPECT_EQ(solveState.iMethodSel, 3320);
    EXPECT_EQ(CheckedSelections(hDlg), 1);
    // The two boxes toggle independently. 3400 is clicked once and stays on, while 3404 goes on
    // and off again, so the flags end as bShowDesired 1 and bShowParameters 0.
    headless::Click(hDlg, 3400);
    headless::Click(hDlg, 3404);
    headless::Click(hDlg, 3404);
    EXPECT_TRUE(headless::IsChecked(hDlg, 3400));
    EXPECT_FALSE(headless::IsChecked(hDlg, 3404));
    headless::Click(hDlg, IDCANCEL);
  });
  CmdDisplay(main_);
  EXPECT_EQ(solveState.iMethodSel, 3320);
  EXPECT_EQ(resultsState.bShowDesired, 1);
  EXPECT_EQ(resultsState.bShowParameters, 0);
  // Count and name belong to 3320, the radio clicked before Cancel, not to 3300, the selection the
  // dialog opened with.
  EXPECT_EQ(resultsState.nDisplayMethods, 1);
  EXPECT_EQ(resultsState.lpszDisplayMethod1, "OLF");
}

TEST_F(DialogsTest, DisplaysOkRecomputesCountAndNamesAndShowsTheMainWindow) {
  solveState.iMethodSel = 3344;
  headless::ExpectDialog("DISPLAYS", [](HWND hDlg) { headless::Click(hDlg, IDOK); });
  CmdDisplay(main_);
  // SetUp created main_ hidden and nothing else in this test shows it, so being visible here is
  // the effect of OK.
  EXPECT_TRUE(IsWindowVisible(main_));
  EXPECT_EQ(resultsState.nDisplayMethods, 2);
  EXPECT_EQ(resultsState.lpszDisplayMethod1, "CEWO");
  EXPECT_EQ(resultsState.lpszDisplayMethod2, "OLF");
}

TEST_F(DialogsTest, DisplaysWithoutSelectionChecksNoRadioAndKeepsCountAndNames) {
  solveState.iMethodSel = 0;
  // Seeded by hand, because selection 0 has no methods of its own. If OK recomputed the count or
  // the names anyway, these values would be lost.
  resultsState.nDisplayMethods = 2;
  resultsState.lpszDisplayMethod1 = "CE";
  resultsState.lpszDisplayMethod2 = "OLF";
  headless::ExpectDialog("DISPLAYS", [](HWND hDlg) {
    EXPECT_EQ(CheckedSelections(hDlg), 0);
    headless::Click(hDlg, IDOK);
  });
  CmdDisplay(main_);
  EXPECT_EQ(resultsState.nDisplayMethods, 2);
  EXPECT_EQ(resultsState.lpszDisplayMethod1, "CE");
  const ResultsView* view = FindResultsView(resultsState.hwndResults);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->nDisplayMethods, 2) << "captions use the count in force";
  EXPECT_TRUE(view->methods.empty()) << "and no body";
}

TEST_F(DialogsTest, ASingleAfterATripleKeepsTheOtherNames) {
  // The triple fills all three name fields, which gives the second run something to leave behind.
  solveState.iMethodSel = 3360;
  headless::ExpectDialog("DISPLAYS", [](HWND hDlg) { headless::Click(hDlg, IDOK); });
  CmdDisplay(main_);
  headless::ExpectDialog("DISPLAYS", [](HWND hDlg) {
    headless::Click(hDlg, 3312);
    headless::Click(hDlg, IDOK);
  });
  CmdDisplay(main_);
  // The single selection 3312 writes the count and the first name only. OLF and OLIN are left over
  // from 3360, so a reader of the names has to stop at nDisplayMethods.
  EXPECT_EQ(resultsState.nDisplayMethods, 1);
  EXPECT_EQ(resultsState.lpszDisplayMethod1, "CE");
  EXPECT_EQ(resultsState.lpszDisplayMethod2, "OLF");
  EXPECT_EQ(resultsState.lpszDisplayMethod3, "OLIN");
}

TEST_F(DialogsTest, PrefResultsAfterStartUpShowsRowsAndNoFormat) {
  InitResultsSettings();
  headless::ExpectDialog("PrefResults", [](HWND hDlg) {
    EXPECT_TRUE(headless::IsChecked(hDlg, 3450));
    EXPECT_FALSE(headless::IsChecked(hDlg, 3454));
    // The format is still 0 after start-up, which matches none of these ids. OK without a click
    // must then keep it at 0 instead of picking a default.
    for (const int id : kFormatIds) EXPECT_FALSE(headless::IsChecked(hDlg, id)) << id;
    EXPECT_FALSE(headless::IsChecked(hDlg, 3460));
    EXPECT_FALSE(headless::IsChecked(hDlg, 3464));
    headless::Click(hDlg, IDOK);
  });
  CmdPrefResults(main_);
  EXPECT_EQ(model.bPeriodsAsRows, 1);
  EXPECT_EQ(model.bPeriodsAsColumns, 0);
  EXPECT_EQ(debugPrint.iNumberFormat, 0);
  EXPECT_TRUE(IsWindowVisible(main_));
}

TEST_F(DialogsTest, PrefResultsCancelKeepsTheLayoutButNotTheFormatOrShowFlags) {
  InitResultsSettings();
  headless::ExpectDialog("PrefResults", [](HWND hDlg) {
    // The layout click only moves the radios and waits for OK. The format and show-flag clicks
    // below reach debugPrint and resultsState at once, so Escape undoes the first and not the
    // others.
    headless::Click(hDlg, 3454);
    EXPECT_TRUE(headless::IsChecked(hDlg, 3454));
    EXPECT_FALSE(headless::IsChecked(hDlg, 3450));
    headless::Click(hDlg, 770);
    headless::Click(hDlg, 786);
    EXPECT_FALSE(headless::IsChecked(hDlg, 770));
    EXPECT_TRUE(headless::IsChecked(hDlg, 786));
    headless::Click(hDlg, 3460);
    headless::PressEscape(hDlg);
  });
  CmdPrefResults(main_);
  EXPECT_EQ(model.bPeriodsAsRows, 1);
  EXPECT_EQ(model.bPeriodsAsColumns, 0);
  EXPECT_EQ(debugPrint.iNumberFormat, 786);
  EXPECT_EQ(resultsState.bShowDesired, 1);
  // This has to be checked before the second run, whose OK may show the window.
  EXPECT_FALSE(IsWindowVisible(main_));

  headless::ExpectDialog("PrefResults", [](HWND hDlg) {
    EXPECT_TRUE(headless::IsChecked(hDlg, 3450)) << "the layout in force, not the cancelled choice";
    EXPECT_TRUE(headless::IsChecked(hDlg, 786));
    EXPECT_TRUE(headless::IsChecked(hDlg, 3460));
    headless::Click(hDlg, 3454);
    headless::Click(hDlg, IDOK);
  });
  CmdPrefResults(main_);
  EXPECT_EQ(model.bPeriodsAsRows, 0);
  EXPECT_EQ(model.bPeriodsAsColumns, 1);
  // OK stores the choice twice, as the pair of flags and as the radio's id, and the two must
  // agree: 0, 1 and 3454.
  EXPECT_EQ(model.iPeriodsAs, 3454);
}

TEST_F(DialogsTest, PrefResultsOpensWithTheLayoutAModelFileGave) {
  model.bPeriodsAsRows = 0;
  model.bPeriodsAsColumns = 1;
  model.iPeriodsAs = 3450;  // stale: the flags decide
  headless::ExpectDialog("PrefResults", [](HWND hDlg) {
    EXPECT_TRUE(headless::IsChecked(hDlg, 3454));
    EXPECT_FALSE(headless::IsChecked(hDlg, 3450));
    // OK without a click also tests the way back. If the stale 3450 were taken here, the flags
    // would come out as rows 1 and columns 0.
    headless::Click(hDlg, IDOK);
  });
  CmdPrefResults(main_);
  EXPECT_EQ(model.bPeriodsAsColumns, 1);
  EXPECT_EQ(model.bPeriodsAsRows, 0);
}

TEST_F(DialogsTest, TemplatesHoldTheirControlsWithoutOverlap) {
  for (const char* name : {"DISPLAYS", "PREFRESULTS"}) {
    const DialogTemplate* tpl = FindDialogTemplate(name);
    ASSERT_NE(tpl, nullptr) << name;
    std::vector<RECT> boxes;
    for (const DialogControl& c : tpl->controls) {
      const RECT& r = c.rect;
      // In template rectangles, right and bottom hold width and height, not far edges. A control
      // with left 10 and right 50 ends at 60, and that sum must fit the dialog's own width.
      EXPECT_LE(r.left + r.right, tpl->rect.right) << name << " " << c.text;
      EXPECT_LE(r.top + r.bottom, tpl->rect.bottom) << name << " " << c.text;
      // A group box is a frame around other controls, so it has to fit the dialog but is left out
      // of the overlap check.
      if (c.kind == ControlKind::GroupBox) continue;
      for (const RECT& o : boxes) {
        // Two boxes are apart if one ends at or before the start of the other in either direction.
        // With <=, controls that merely touch pass: 10 + 50 <= 60.
        const bool apart = r.left + r.right <= o.left || o.left + o.right <= r.left ||
                           r.top + r.bottom <= o.top || o.top + o.bottom <= r.top;
        EXPECT_TRUE(apart) << name << " " << c.text;
      }
      // Stored after the comparison, so a control is not tested against itself and each pair is
      // tested once.
      boxes.push_back(r);
    }
  }
  // Comparing pointers shows that lookup ignores case and that both spellings give the same
  // template object.
  EXPECT_EQ(FindDialogTemplate("PrefResults"), FindDialogTemplate("PREFRESULTS"));
}

}  // namespace
