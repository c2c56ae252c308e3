// The debug-print options: the QLP dialog stores each click at once; the property sheet's pages
// show, store, apply and put back their flags at the sheet's notifications.
#include <functional>
#include <string>
#include <vector>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "model/store.h"
#include "platform/dialog.h"
#include "platform/filedialog_headless.h"
#include "platform/headless.h"
#include "platform/propsheet.h"
#include "shell/commands/ids.h"
#include "shell/dialogs/debugprint.h"
#include "shell/mainwindow.h"
#include "solvers/solve_state.h"
#include "tests/shell/shell_fixture.h"

namespace {

using DebugOptionsTest = ShellTest;

// The eleven boxes of the QLP dialog that "All" switches. Box 800, "All" itself, is left out
// because the tests click and check it separately.
constexpr int kQlpBoxes[] = {802, 804, 806, 808, 810, 812, 814, 816, 818, 819, 820};
// Has to equal the sheet's title, by which the headless layer is told which property sheet to
// expect.
constexpr const char* kSheet = "Debug Print Options for OLF";
// Zero-based page positions, in the order of the tab titles that the OLF print test checks. The
// fifth page, Averages, needs no constant because no test here opens it.
constexpr int kSummary = 0, kInputs = 1, kIntermediates = 2, kResults = 3;

// Reads the flags through the dialog's own control table, filtered to the QLP page, so the result
// follows table order. It holds twelve values, the "All" flag among them.
std::vector<std::int16_t> QlpFlags() {
  std::vector<std::int16_t> v;
  for (const DebugFlagControl& c : DebugFlagControls())
    if (c.page == DebugFlagPage::Qlp) v.push_back(debugFlags.*c.flag);
  return v;
}

// Walks the table of per-run flags, so a flag added to that table is checked here too. Group,
// Averages and QLP flags lie outside it and need their own checks.
void ExpectPerRunFlags(std::int16_t value) {
  for (const PerRunDebugFlag& f : PerRunDebugFlags()) EXPECT_EQ(debugFlags.*f.flag, value);
}

// The script has to be registered before the dialog is opened, because it does the clicking while
// the dialog call runs. The script must also end the dialog with a button.
void RunQlpDialog(const std::function<void(HWND)>& script) {
  headless::ExpectDialog("DebugPrintOptions", script);
  QlpDebugOptionsDialog(HWND{});
}

// "All" sets or clears the other eleven flags and their boxes show it, from any mix of boxes.
TEST_F(DebugOptionsTest, QlpAllSwitchesTheOtherFlagsAndTheirBoxes) {
  // One flag is already set at opening and a second is clicked on below, so "All" starts from a
  // mix of set and clear flags.
  debugFlags.bQlpDbgGg = 1;
  RunQlpDialog([](HWND hDlg) {
    const auto expectBoxes = [hDlg](bool checked) {
      for (const int id : kQlpBoxes) EXPECT_EQ(headless::IsChecked(hDlg, id) != 0, checked) << id;
    };
    headless::Click(hDlg, 814);  // "K and p" on before "All"
    headless::Click(hDlg, 800);
    // Twelve ones are the "All" flag plus its eleven; the two that were already on must stay on
    // rather than be toggled off.
    EXPECT_EQ(QlpFlags(), std::vector<std::int16_t>(12, 1));
    EXPECT_TRUE(headless::IsChecked(hDlg, 800));
    expectBoxes(true);
    // A box clicked after "All" is unchecked with its flag.
    headless::Click(hDlg, 814);
    EXPECT_FALSE(headless::IsChecked(hDlg, 814));
    EXPECT_EQ(debugFlags.bQlpDbgKp, 0);
    // "All" was still on although box 814 had been cleared, so this click turns it off and clears
    // everything. Had the click on 814 also cleared "All", this one would set all twelve flags
    // again.
    headless::Click(hDlg, 800);
    EXPECT_EQ(QlpFlags(), std::vector<std::int16_t>(12, 0));
    EXPECT_FALSE(headless::IsChecked(hDlg, 800));
    expectBoxes(false);
    headless::Click(hDlg, IDOK);
  });
  // What the boxes showed is what the next opening shows.
  RunQlpDialog([](HWND hDlg) {
    for (const int id : kQlpBoxes) EXPECT_FALSE(headless::IsChecked(hDlg, id)) << id;
    headless::Click(hDlg, IDCANCEL);
  });
}

// Clicks write straight into the flags, so Cancel has nothing to undo: both endings must leave the
// same values.
TEST_F(DebugOptionsTest, QlpBoxesShowTheFlagsAndEachClickStoresItsFlagWhateverEndsTheDialog) {
  for (const int end : {IDOK, IDCANCEL}) {
    SCOPED_TRACE(end);
    // The flags are global and survive the dialog, so each pass starts from cleared ones;
    // otherwise the second would inherit the edits of the first.
    debugFlags = DebugPrintFlags{};
    debugFlags.bQlpDbgGg = 1;
    debugFlags.bQlpDbgJ = 1;
    RunQlpDialog([end](HWND hDlg) {
      EXPECT_TRUE(headless::IsChecked(hDlg, 816));
      EXPECT_TRUE(headless::IsChecked(hDlg, 820));
      EXPECT_FALSE(headless::IsChecked(hDlg, 802));
      headless::Click(hDlg, 816);  // off
      headless::Click(hDlg, 802);  // on
      headless::Click(hDlg, 819);  // on, off
      headless::Click(hDlg, 819);
      EXPECT_FALSE(headless::IsChecked(hDlg, 816));
      headless::Click(hDlg, end);
    });
    // Traced through the clicks: Gg goes 1 to 0, the system equations 0 to 1, XuInterm 0 to 1 to
    // 0, and J is not clicked and stays 1.
    EXPECT_EQ(debugFlags.bQlpDbgGg, 0);
    EXPECT_EQ(debugFlags.bQlpDbgSystemEquations, 1);
    EXPECT_EQ(debugFlags.bQlpDbgXuInterm, 0);
    EXPECT_EQ(debugFlags.bQlpDbgJ, 1);
    // Clicks on single boxes leave the "All" flag alone.
    EXPECT_EQ(debugFlags.bQlpDbgAll, 0);
  }
}

TEST_F(DebugOptionsTest, QlpPrintShowsTheOptionsAfterThePromptAndSolvesWhicheverButtonClosedThem) {
  for (const int end : {IDOK, IDCANCEL}) {
    SCOPED_TRACE(end);
    Start(CopyOfExample("model.plk"));
    // Each pass gets its own file name. A file that already exists would bring up a further box
    // asking whether to replace it, which is not expected here.
    const std::string path = PathOf("qlp" + std::to_string(end) + ".dbg");
    headless::ExpectBox(IDOK);  // the prompt's box
    headless::ExpectFileDialog(path);
    headless::ExpectDialog("DebugPrintOptions", [end](HWND hDlg) {
      EXPECT_EQ(GetParent(hDlg), mainWindow.hwndMain);
      EXPECT_NE(debugPrint.hDebugFile, 0);  // the file is open before the options
      // Turns on the criterion output that is searched for in the file after the solve.
      headless::Click(hDlg, 820);           // "J"
      headless::Click(hDlg, end);
    });
    EXPECT_TRUE(Choose(cmd::kSolveQlpPrint));
    EXPECT_EQ(solveState.bSolveQlp, 1);
    // The command leaves the debug file open for later solves, so it is closed before its contents
    // are read.
    CloseDebugFile();
    EXPECT_NE(ReadBytes(path).find("criterion"), std::string::npos);
    EXPECT_EQ(headless::ShownDialogs(), std::vector<std::string>{"DebugPrintOptions"});
    // The next pass again expects exactly one shown dialog and a solve that has not yet run, so
    // both the headless records and the program state are reset.
    ResetAll();
    ResetProgramState();
  }
}

TEST_F(DebugOptionsTest, OlfPrintShowsTheSheetOwnedByTheMainWindowBeforeTheSolve) {
  Start(CopyOfExample("model.plk"));
  headless::ExpectBox(IDOK);
  headless::ExpectFileDialog(PathOf("olf.dbg"));
  headless::ExpectPropertySheet(kSheet, [](HWND hSheet) {
    // Read while the sheet is still open: a zero shows that the solve waits for the sheet to end.
    EXPECT_EQ(solveState.bSolveOlfWo, 0);
    // A failed ASSERT returns from this script only, not from the test, and keeps the loop below
    // from asking for pages that do not exist.
    ASSERT_EQ(GetSheetPageCount(hSheet), 5);
    const std::vector<std::string> titles = {"Summary", "Inputs", "Intermediates", "Results",
                                             "Averages"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(GetSheetPageTitle(hSheet, i), titles[i]);
    EXPECT_EQ(GetSheetCurrentPage(hSheet), 0);
    // Cancel gives up the flag edits but not the command: the solver still runs and shows the box
    // expected next.
    headless::PressSheetCancel(hSheet);
  });
  headless::ExpectBox(IDOK);  // the solver refuses the deterministic model
  EXPECT_TRUE(Choose(cmd::kSolveOlfPrint));
  EXPECT_EQ(solveState.iMethodSel, 2161);
  CloseDebugFile();
}

// Works as RunQlpDialog does, for the sheet: the script is queued first, then runs inside the
// sheet call and has to finish with OK or Cancel.
void RunSheet(const std::function<void(HWND)>& script) {
  headless::ExpectPropertySheet(kSheet, script);
  OlfDebugPropertySheet(HWND{});
}

TEST_F(DebugOptionsTest, SummaryAllOnOkAloneSetsThePerRunFlagsOnly) {
  // One Averages flag starts at 1 and another at 0, so the checks at the end would notice "All"
  // either setting or clearing that page.
  debugFlags.bDbgAvgAvg = 1;
  RunSheet([](HWND hSheet) {
    headless::Click(GetSheetPage(hSheet, kSummary), 900);
    headless::PressSheetOk(hSheet);
  });
  ExpectPerRunFlags(1);
  EXPECT_EQ(debugFlags.bDbgAll, 1);
  // Group, Averages and QLP flags are not per-run flags.
  EXPECT_EQ(debugFlags.bDbgAllInputs, 0);
  EXPECT_EQ(debugFlags.bDbgAllMeansCov, 0);
  EXPECT_EQ(debugFlags.bDbgAllResults, 0);
  EXPECT_EQ(debugFlags.bDbgAvgAvg, 1);
  EXPECT_EQ(debugFlags.bDbgAvgVar, 0);
  EXPECT_EQ(debugFlags.bQlpDbgKp, 0);
}

TEST_F(DebugOptionsTest, ALaterPageAppliesAfterSummaryAndPagesNeverShownKeepWhatSummarySet) {
  // On OK the pages apply in order. Summary first sets the per-run flags to 1, then Inputs writes
  // its own boxes, all unchecked, over its share of them.
  RunSheet([](HWND hSheet) {
    headless::Click(GetSheetPage(hSheet, kSummary), 900);
    headless::ShowSheetPage(hSheet, kInputs);  // its boxes show 0: nothing applied yet
    headless::PressSheetOk(hSheet);
  });
  for (const DebugFlag f :
       {&DebugPrintFlags::bDbgSystemEquations, &DebugPrintFlags::bDbgCriterion,
        &DebugPrintFlags::bDbgOtherInputs, &DebugPrintFlags::bDbgMapTheta,
        &DebugPrintFlags::bDbgTrackingToQuadratic, &DebugPrintFlags::bDbgRanVarsMeans}) {
    EXPECT_EQ(debugFlags.*f, 0);
  }
  // These flags belong to Intermediates and Results, which were not opened and so have no boxes to
  // write back; the 1 from Summary remains.
  EXPECT_EQ(debugFlags.bDbgKp, 1);
  EXPECT_EQ(debugFlags.bDbgKalmanCovFinal, 1);
  EXPECT_EQ(debugFlags.bDbgMcSummary, 1);
}

TEST_F(DebugOptionsTest, GroupBoxesOnApplySetTheirGroupsAndUncheckedGroupsTakeTheirBoxes) {
  struct Case {
    const char* name;
    int page;
    std::vector<int> clicks;
    std::vector<DebugFlag> ones;
    std::vector<DebugFlag> zeros;
  };
  using F = DebugPrintFlags;
  // In the second case three clicks give seven ones: the conversion group sets its own flag and
  // the four flags under it, and the other two clicks set one flag each. In the first, the group
  // flags below "All Inputs" stay 0 although their members become 1.
  const std::vector<Case> cases = {
      {"All Inputs wins over its boxes",
       kInputs,
       {905, 907},
       {&F::bDbgAllInputs, &F::bDbgSystemEquations, &F::bDbgCriterion, &F::bDbgOtherInputs,
        &F::bDbgTrackingToQuadratic, &F::bDbgMapTheta, &F::bDbgRanVarsInterm, &F::bDbgRanVarsFinal,
        &F::bDbgRanVarsMeans},
       // The group boxes stay as the page's leaving stored them.
       {&F::bDbgAllModel, &F::bDbgAllConversion, &F::bDbgAllStochastic}},
      {"one group checked, the others from their boxes",
       kInputs,
       {912, 908, 927},
       {&F::bDbgAllConversion, &F::bDbgTrackingToQuadratic, &F::bDbgTarselToRegular,
        &F::bDbgForwardLooking, &F::bDbgMapTheta, &F::bDbgCriterion, &F::bDbgRanVarsFinal},
       {&F::bDbgAllInputs, &F::bDbgSystemEquations, &F::bDbgOtherInputs, &F::bDbgRanVarsInterm,
        &F::bDbgRanVarsMeans}},
      {"All Means and Covariances",
       kIntermediates,
       {934, 930},
       {&F::bDbgAllMeansCov, &F::bDbgKp, &F::bDbgProjMeansInterm, &F::bDbgProjCovFinal,
        &F::bDbgKalmanMeansFinal, &F::bDbgKalmanCovInterm},
       {&F::bDbgKpInterm, &F::bDbgGg, &F::bDbgFwdEachIter}},
      {"means and covariances from their boxes",
       kIntermediates,
       {946, 932},
       {&F::bDbgKalmanMeansFinal, &F::bDbgFwdEachIter},
       {&F::bDbgAllMeansCov, &F::bDbgKalmanMeansInterm, &F::bDbgProjMeansFinal}},
      {"All Results",
       kResults,
       {970},
       {&F::bDbgAllResults, &F::bDbgThetaTrueInterm, &F::bDbgThetaTrueFinal, &F::bDbgXuFinal,
        &F::bDbgMcSummary},
       {}},
      {"results from their boxes",
       kResults,
       {972, 988},
       {&F::bDbgThetaTrueFinal, &F::bDbgCriterionInterm},
       {&F::bDbgAllResults, &F::bDbgThetaTrueInterm, &F::bDbgMcSummary}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    debugFlags = DebugPrintFlags{};
    RunSheet([&c](HWND hSheet) {
      // A page is created when it is first shown, so it has to be shown before its boxes can be
      // clicked.
      headless::ShowSheetPage(hSheet, c.page);
      for (const int id : c.clicks) headless::Click(GetSheetPage(hSheet, c.page), id);
      headless::PressSheetOk(hSheet);
    });
    for (const DebugFlag f : c.ones) EXPECT_EQ(debugFlags.*f, 1);
    for (const DebugFlag f : c.zeros) EXPECT_EQ(debugFlags.*f, 0);
  }
}

// Starts with the group and its boxes all checked, then unchecks the group and one box. Only that
// box's flag may drop to 0; the others keep the 1 their boxes still show.
TEST_F(DebugOptionsTest, UncheckingAGroupClearsNothingItsBoxesDecide) {
  debugFlags.bDbgAllResults = 1;
  SetDebugResults(1);
  RunSheet([](HWND hSheet) {
    headless::ShowSheetPage(hSheet, kResults);
    const HWND page = GetSheetPage(hSheet, kResults);
    EXPECT_TRUE(headless::IsChecked(page, 970));
    EXPECT_TRUE(headless::IsChecked(page, 992));
    headless::Click(page, 970);
    headless::Click(page, 971);
    headless::PressSheetOk(hSheet);
  });
  EXPECT_EQ(debugFlags.bDbgAllResults, 0);
  EXPECT_EQ(debugFlags.bDbgThetaTrueInterm, 0);
  EXPECT_EQ(debugFlags.bDbgThetaTrueFinal, 1);
  EXPECT_EQ(debugFlags.bDbgMcSummary, 1);
}

// A page stores its boxes as soon as the user leaves it, so Cancel has to restore saved values and
// cannot merely skip storing. The covariance flag goes 1, 0 on leaving the page, then 1 again.
TEST_F(DebugOptionsTest, CancelPutsBackTheFlagsEachPageHadWhenItWasCreated) {
  debugFlags.bDbgProjCovFinal = 1;
  debugFlags.bDbgAvgVar = 1;
  RunSheet([](HWND hSheet) {
    headless::ShowSheetPage(hSheet, kIntermediates);
    const HWND page = GetSheetPage(hSheet, kIntermediates);
    headless::Click(page, 934);
    headless::Click(page, 940);
    headless::Click(page, 929);
    headless::ShowSheetPage(hSheet, kResults);  // the Intermediates boxes are stored here
    // The group flag is 1 while a flag under it is 0: leaving a page stores the boxes as they
    // stand, and the group is spread over its members only when the sheet applies.
    EXPECT_EQ(debugFlags.bDbgAllMeansCov, 1);
    EXPECT_EQ(debugFlags.bDbgProjCovFinal, 0);
    // Results is still the current page at Cancel, so this covers a click on a page that was not
    // left, beside the stored edits of Intermediates.
    headless::Click(GetSheetPage(hSheet, kResults), 992);
    headless::PressSheetCancel(hSheet);
  });
  EXPECT_EQ(debugFlags.bDbgAllMeansCov, 0);
  EXPECT_EQ(debugFlags.bDbgProjCovFinal, 1);
  EXPECT_EQ(debugFlags.bDbgKpInterm, 0);
  EXPECT_EQ(debugFlags.bDbgMcSummary, 0);
  EXPECT_EQ(debugFlags.bDbgAvgVar, 1);  // a page never shown keeps its flags
}

TEST_F(DebugOptionsTest, RunNumberIsReadOnOkWithItsLimitAndKeptOnCancel) {
  struct Case {
    const char* typed;
    int end;
    const char* text;
    int runY;
  };
  // The nine digits of "123456789" are cut to eight, in the text and the number alike. Spaces
  // around a number are accepted: " 4 " keeps them in the stored text and reads as 4.
  const std::vector<Case> cases = {
      {"7", IDOK, "7", 7},
      {"12", IDCANCEL, "3", 3},  // the earlier number stays
      {"123456789", IDOK, "12345678", 12345678},
      {" 4 ", IDOK, " 4 ", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    debugFlags = DebugPrintFlags{};
    // Text and number are kept separately, so both are set to the same earlier value; the tests
    // then check that they change together or not at all.
    debugFlags.szDbgRunY = {'3'};
    debugFlags.iDbgRunY = 3;
    RunSheet([&c](HWND hSheet) {
      const HWND page = GetSheetPage(hSheet, kSummary);
      EXPECT_EQ(headless::Text(page, 1062), "3");
      headless::Click(page, 904);
      headless::SetText(page, 1062, c.typed);
      if (c.end == IDOK) {
        headless::PressSheetOk(hSheet);
      } else {
        headless::PressSheetCancel(hSheet);
      }
    });
    EXPECT_EQ(std::string(debugFlags.szDbgRunY.data()), c.text);
    EXPECT_EQ(debugFlags.iDbgRunY, c.runY);
    // The click on box 904 is likewise stored by OK and dropped by Cancel.
    EXPECT_EQ(debugFlags.bDbgRunYOnly, c.end == IDOK ? 1 : 0);
  }
}

// A run number never typed shows the one in use; one that is not a whole number keeps the
// user on the page, for OK and for a switch to another page alike, and nothing is stored.
TEST_F(DebugOptionsTest, RunNumberThatIsNotAWholeNumberKeepsTheUserOnThePage) {
  RunSheet([](HWND hSheet) {
    EXPECT_EQ(headless::Text(GetSheetPage(hSheet, kSummary), 1062), "0");
    headless::PressSheetCancel(hSheet);
  });
  // Beside plain words, this covers the empty field and texts that begin with digits, such as
  // "1.5" and "1e3"; reading just the leading 1 would wrongly accept those.
  for (const char* typed : {"x9", "", "1.5", "1e3", "six", "1,5"}) {
    SCOPED_TRACE(typed);
    debugFlags = DebugPrintFlags{};
    debugFlags.szDbgRunY = {'3'};
    debugFlags.iDbgRunY = 3;
    // Two warnings are queued because the script is turned back twice, once on switching pages and
    // once on OK.
    for (int i = 0; i < 2; ++i) {
      headless::ExpectBox([](const ShownBox& box) {
        EXPECT_EQ(box.caption, "Warning!");
        EXPECT_NE(box.text.find("\"Only run number y\""), std::string::npos) << box.text;
        return IDOK;
      });
    }
    RunSheet([typed](HWND hSheet) {
      const HWND page = GetSheetPage(hSheet, kSummary);
      headless::Click(page, 904);
      headless::SetText(page, 1062, typed);
      EXPECT_FALSE(headless::ShowSheetPage(hSheet, 1));
      EXPECT_EQ(SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0), static_cast<LRESULT>(page));
      headless::PressSheetOk(hSheet);
      // The refused OK leaves the sheet open, so the Cancel that follows is what ends it.
      EXPECT_FALSE(IsDialogEnded(hSheet));
      headless::PressSheetCancel(hSheet);
    });
    EXPECT_EQ(std::string(debugFlags.szDbgRunY.data()), "3");
    EXPECT_EQ(debugFlags.iDbgRunY, 3);
    // Box 904 was clicked as well, so a 0 here shows that the rejected number kept the page's
    // other edits from being stored too.
    EXPECT_EQ(debugFlags.bDbgRunYOnly, 0);
  }
}

}  // namespace
