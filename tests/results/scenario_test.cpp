// The scenario store: what a stored solution appends, what the dialog writes and keeps, the
// solvers' hook and the debug print.
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "matrix/debugprint.h"
#include "model/store.h"
#include "platform/dialog.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "platform/window.h"
#include "plots_fixture.h"
#include "results/results_state.h"
#include "results/results_window.h"
#include "results/scenario_dialog.h"
#include "results/scenario_store.h"
#include "solvers/hooks.h"
#include "solvers/solve_state.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Works on a model of two states, one control and periods 0..2. A test writes a solution into the
// store, queues an answer for the dialog, and then calls SaveScenario, which opens the dialog and
// appends the solution as a new slice.
class ScenarioTest : public PlotsTest {
 protected:
  void SetUp() override {
    PlotsTest::SetUp();
    MakeModel({.n = 2, .m = 1, .T = 2});
  }
  // QLP paths that carry `base`: x(i, t) = base + 10 i + t, u = -x(1, t), desired + 0.5.
  static void SolveQlp(double base) {
    // The values encode their own position, so a misplaced copy shows up. With base 100, x(2, 1)
    // is 121 and its desired value 121.5.
    for (int i = 1; i <= 2; ++i)
      for (int t = 0; t <= 2; ++t) {
        model.xsQlp[i][t] = base + 10 * i + t;
        model.xtwsQlp[i][t] = base + 10 * i + t + 0.5;
      }
    for (int t = 0; t <= 1; ++t) {
      // The control leaves out the 10 that state 1 adds: base 100 gives u(1, 1) = -101 and a
      // desired value of -100.5.
      model.usQlp[1][t] = -(base + t);
      model.utwsQlp[1][t] = -(base + t) + 0.5;
    }
    // Tells the store which method's result set to copy.
    solveState.iCurrentMethod = iMethodQlp;
  }
  // The Scenario dialog answered with the two texts and OK, or cancelled when cancel is set;
  // `shown` gets the texts it opened with.
  static void Answer(std::string acronym, std::string description, bool cancel = false,
                     std::pair<std::string, std::string>* shown = nullptr) {
    // This only queues the answer; it runs when SaveScenario opens the dialog. The texts are
    // captured by value because Answer has returned by then, and `shown` must point to something
    // that still lives at that moment.
    headless::ExpectDialog("SCENARIO", [=](HWND hDlg) {
      // Read before the new texts go in, so these are the ones the dialog opened with. Control
      // 3200 holds the acronym and 3204 the description.
      if (shown) *shown = {headless::Text(hDlg, 3200), headless::Text(hDlg, 3204)};
      EXPECT_EQ(GetFocus(), GetDlgItem(hDlg, 3200));
      if (cancel) {
        headless::PressEscape(hDlg);
        return;
      }
      headless::SetText(hDlg, 3200, acronym);
      headless::SetText(hDlg, 3204, description);
      headless::Click(hDlg, IDOK);
    });
  }
};

TEST_F(ScenarioTest, TwoSolvesAppendTwoSlicesUnderTheirTexts) {
  SolveQlp(100);
  Answer("base", "the base run");
  EXPECT_EQ(SaveScenario(main_), 1);
  SolveQlp(200);
  std::pair<std::string, std::string> shown;
  Answer("tight", "tight policy", false, &shown);
  SaveScenario(main_);

  const ScenarioStore& st = scenarioStore;
  // The second dialog opens with what the first OK left.
  EXPECT_EQ(shown, (std::pair<std::string, std::string>{"base", "the base run"}));
  EXPECT_EQ(st.nScenarios, 2);
  EXPECT_THAT(st.lpszScenarioAcronyms, ElementsAre(AcronymText("base"), AcronymText("tight")));
  EXPECT_THAT(st.lpszScenarioDescriptions,
              ElementsAre(NameText("the base run"), NameText("tight policy")));
  // The third range counts scenarios from 1. The ranges are asserted first because the loops below
  // index by them.
  ASSERT_TRUE(st.ScenarioXs.HasRanges(1, 2, 0, 2, 1, 2));
  ASSERT_TRUE(st.ScenarioUs.HasRanges(1, 1, 0, 1, 1, 2));
  ASSERT_TRUE(st.ScenarioXsDes.HasRanges(1, 2, 0, 2, 1, 2));
  ASSERT_TRUE(st.ScenarioUsDes.HasRanges(1, 1, 0, 1, 1, 2));
  for (int k = 1; k <= 2; ++k) {
    // Slice k was solved with base 100 k, so ScenarioXs[2][1][2] is 200 + 20 + 1 = 221. Slice 1 is
    // compared again after the second save to show that growing the store kept it.
    const double base = 100.0 * k;
    for (int i = 1; i <= 2; ++i)
      for (int t = 0; t <= 2; ++t) {
        EXPECT_EQ(st.ScenarioXs[i][t][k], base + 10 * i + t) << i << " " << t << " " << k;
        EXPECT_EQ(st.ScenarioXsDes[i][t][k], base + 10 * i + t + 0.5);
      }
    for (int t = 0; t <= 1; ++t) {
      EXPECT_EQ(st.ScenarioUs[1][t][k], -(base + t));
      EXPECT_EQ(st.ScenarioUsDes[1][t][k], -(base + t) + 0.5);
    }
  }
}

// Cancel refuses the texts, not the solution: the slice is still appended, under a single blank as
// acronym and as description.
TEST_F(ScenarioTest, CancelStoresUnderBlankTextsAndKeepsTheEarlierTexts) {
  SolveQlp(1);
  Answer("base", "first");
  SaveScenario(main_);
  SolveQlp(2);
  std::pair<std::string, std::string> shown;
  Answer("", "", true, &shown);
  SaveScenario(main_);
  EXPECT_EQ(shown.first, "base");
  SolveQlp(3);
  // A second cancel in a row shows that the first one did not blank the remembered texts.
  Answer("", "", true, &shown);
  SaveScenario(main_);

  const ScenarioStore& st = scenarioStore;
  EXPECT_EQ(shown, (std::pair<std::string, std::string>{"base", "first"}))
      << "a cancel leaves the dialog's texts as the last OK left them";
  EXPECT_EQ(st.nScenarios, 3);
  EXPECT_THAT(st.lpszScenarioAcronyms,
              ElementsAre(AcronymText("base"), AcronymText(" "), AcronymText(" ")));
  EXPECT_THAT(st.lpszScenarioDescriptions,
              ElementsAre(NameText("first"), NameText(" "), NameText(" ")));
  // Slice 2 was solved with base 2, so x(1, 0) is 2 + 10 + 0; slice 3 with base 3 gives x(2, 2) =
  // 3 + 20 + 2 = 25.
  EXPECT_EQ(st.ScenarioXs[1][0][2], 12.0) << "the cancelled solution is stored all the same";
  EXPECT_EQ(st.ScenarioXs[2][2][3], 25.0);
}

TEST_F(ScenarioTest, LongTextsAreCutToTheirRoom) {
  SolveQlp(1);
  const std::string description(60, 'd');
  // Twelve characters are cut to 8 for the acronym, and the sixty of the description to 47.
  Answer("abcdefghijkl", description);
  SaveScenario(main_);
  EXPECT_EQ(scenarioStore.lpszScenarioAcronyms[0], "abcdefgh");
  EXPECT_EQ(scenarioStore.lpszScenarioDescriptions[0], std::string(47, 'd'));
  // The text remembered for the next dialog is cut as well, not just the stored one.
  EXPECT_EQ(scenarioStore.szScenarioAcr, "abcdefgh");
}

TEST_F(ScenarioTest, MethodsWithoutAResultSetLeaveTheirSliceZero) {
  // Each method code stores its own set; a code outside 1..7 stores zeros.
  model.xsCeWo[1][1] = 7.0;
  model.xsOlfIn[2][2] = 9.0;
  // Three saves make slices 1, 2 and 3 in this order. The int{} wrappers give the list a single
  // element type, and 0 is a code that has no result set.
  for (const int method : {int{iMethodCeWo}, int{iMethodOlfIn}, 0}) {
    solveState.iCurrentMethod = static_cast<std::int16_t>(method);
    Answer("m", "");
    SaveScenario(main_);
  }
  const ScenarioStore& st = scenarioStore;
  EXPECT_EQ(st.ScenarioXs[1][1][1], 7.0);
  EXPECT_EQ(st.ScenarioXs[2][2][2], 9.0);
  // Slice 3 stays zero although the two matrices set above still hold their values.
  for (int i = 1; i <= 2; ++i)
    for (int t = 0; t <= 2; ++t) EXPECT_EQ(st.ScenarioXs[i][t][3], 0.0);
}

TEST_F(ScenarioTest, OtherModelSizesBeginANewStoreInsteadOfMixingShapes) {
  SolveQlp(1);
  Answer("a", "");
  SaveScenario(main_);
  Answer("b", "");
  SaveScenario(main_);
  // Three states and T = 4 no longer fit the store, which holds two slices of two states with T =
  // 2.
  MakeModel({.n = 3, .m = 1, .T = 4});
  model.xsQlp[3][4] = 5.0;
  // The warning must be queued before the save, as must the dialog's answer after it.
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.owner, HWND{});
    EXPECT_EQ(box.caption, "Warning!");
    EXPECT_THAT(box.text, HasSubstr("sizes differ"));
    return IDOK;
  });
  Answer("c", "");
  SaveScenario(main_);
  const ScenarioStore& st = scenarioStore;
  // The two earlier scenarios are gone and the new one is slice 1, so the third range is 1..1.
  EXPECT_EQ(st.nScenarios, 1);
  EXPECT_THAT(st.lpszScenarioAcronyms, ElementsAre(AcronymText("c")));
  ASSERT_TRUE(st.ScenarioXs.HasRanges(1, 3, 0, 4, 1, 1));
  EXPECT_EQ(st.ScenarioXs[3][4][1], 5.0);
  EXPECT_TRUE(ScenarioStoreFitsModel());
}

TEST_F(ScenarioTest, TheHookAsksOnlyWhileThePreferenceIsOn) {
  // Static, so that the lambda can read it without a capture and sees the later change: the hook
  // asks for the preference at each call, not once at installation.
  static bool ask = false;
  InstallScenarioHook([] { return ask; });
  ASSERT_TRUE(solveHooks.askScenario);
  SolveQlp(1);
  // No answer is queued here, so a dialog opened by mistake would not go unnoticed.
  solveHooks.askScenario(main_);
  EXPECT_EQ(scenarioStore.nScenarios, 0);
  ask = true;
  Answer("asked", "");
  solveHooks.askScenario(main_);
  EXPECT_EQ(scenarioStore.nScenarios, 1);
  // Two calls of the hook, but one dialog.
  EXPECT_THAT(headless::ShownDialogs(), ElementsAre("SCENARIO"));
}

TEST_F(ScenarioTest, SavingBringsTheNewestResultsWindowForward) {
  SolveQlp(1);
  solveState.iMethodSel = 3300;
  DisplayResults();
  const HWND results = resultsState.hwndResults;
  ASSERT_TRUE(IsWindow(results));
  // Takes the activation away from the results window first; otherwise the last check could hold
  // without SaveScenario doing anything.
  SetActiveWindow(main_);
  Answer("a", "");
  SaveScenario(main_);
  EXPECT_EQ(GetActiveWindow(), results);
}

TEST_F(ScenarioTest, TheInitialStateIsAnEmptyStoreThatKeepsTheDialogTexts) {
  SolveQlp(1);
  Answer("keep", "me");
  SaveScenario(main_);
  // Empties the scenarios but leaves the remembered dialog texts, which the next dialog shows
  // again.
  InitScenarioStore();
  EXPECT_EQ(scenarioStore.nScenarios, 0);
  EXPECT_TRUE(scenarioStore.lpszScenarioAcronyms.empty());
  std::pair<std::string, std::string> shown;
  Answer("new", "", false, &shown);
  SaveScenario(main_);
  EXPECT_EQ(shown, (std::pair<std::string, std::string>{"keep", "me"}));
  EXPECT_EQ(scenarioStore.nScenarios, 1);
  EXPECT_TRUE(scenarioStore.ScenarioXs.HasRanges(1, 2, 0, 2, 1, 1));
}

// Adds a real debug file to the scenario tests, so that what a save prints can be read back as
// text.
class ScenarioPrintTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    // Process id and test name keep tests that run at the same time from sharing a file.
    path_ = ::testing::TempDir() + "scenario_print_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".dbg";
    // Opened after the base setup, which replaces the debugPrint state.
    ASSERT_EQ(OpenDebugFile(path_), 1);
  }
  void TearDown() override {
    // Closed before the file is removed and before the base class resets debugPrint.
    CloseDebugFile();
    std::remove(path_.c_str());
    ScenarioTest::TearDown();
  }
  std::string Printed() const {
    // Binary mode keeps the \r\n pairs that the tests compare.
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string path_;
};

TEST_F(ScenarioPrintTest, TheFirstScenarioPrintsItsArraysWithoutHeadingsThenTheListJoins) {
  SolveQlp(1);
  Answer("base", "the base run");
  SaveScenario(main_);
  const std::string first = Printed();
  // The number after a plain name is the scenario, after a name ending in T the state or control.
  // One scenario with two states and one control therefore gives ScenarioXsT 1 and 2 but
  // ScenarioUsT 1.
  for (const char* label : {"ScenarioXs    1", "ScenarioUs    1", "ScenarioXsDes    1",
                            "ScenarioUsDes    1", "ScenarioXsT    1", "ScenarioUsT    1",
                            "ScenarioXsDesT    1", "ScenarioUsDesT    1", "ScenarioXsT    2"})
    EXPECT_THAT(first, HasSubstr(label)) << label;
  EXPECT_THAT(first, Not(HasSubstr("Scenarios")));
  EXPECT_THAT(first, Not(HasSubstr("Transpose")));

  SolveQlp(2);
  Answer("tight", "tight policy");
  SaveScenario(main_);
  // The second save adds to the file, so cutting off the first print leaves what the second one
  // wrote.
  const std::string both = Printed().substr(first.size());
  // Position 0, not merely present: with two scenarios the list comes ahead of the arrays.
  EXPECT_EQ(
      both.find("\r\n \r\n  Scenarios  \r\n\r\n1  base        the base run\r\n2  tight        "
                "tight policy"),
      0u)
      << both.substr(0, 120);
  const std::size_t transpose =
      both.find("\r\n \r\n  Transpose of Scenarios - each state and each control  \r\n");
  // Checked first because npos is the largest position, and the comparison below would then hold
  // for any match.
  ASSERT_NE(transpose, std::string::npos);
  EXPECT_LT(both.find("ScenarioUsDes    2"), transpose);
  EXPECT_GT(both.find("ScenarioXsT    1"), transpose);
}

TEST_F(ScenarioPrintTest, WithoutADebugFileNothingIsPrintedAndTheStoreStillGrows) {
  CloseDebugFile();
  SolveQlp(1);
  Answer("a", "");
  SaveScenario(main_);
  solveState.iCurrentMethod = iMethodQlp;
  // Called directly, without the dialog, to show that storing works by itself too.
  EXPECT_EQ(StoreScenario(), 1);
  // The setup created the file, so an empty text means nothing was written to it.
  EXPECT_EQ(Printed(), "");
}

}  // namespace
