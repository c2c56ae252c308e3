// The plots and the scenario store reached from the main window: the scenario question after
// Solve: QLP, the two plot loops of the Results menu, and what File Clear puts back.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/store.h"
#include "platform/dialog.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "results/plot_state.h"
#include "results/scenario_store.h"
#include "shell/commands/ids.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"
#include "tests/shell/shell_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int idScenarioAcronym = 3200;
constexpr int idScenarioDescription = 3204;
constexpr int idPlotsExit = 2200;
constexpr int idScenariosExit = 2588;
constexpr int idFirstScenarioList = 2568;

// Matches the whole class name, so a search for "PlotWin" does not also return the "PlotWinSce"
// windows.
std::vector<HWND> WindowsOfClass(std::string_view name) {
  std::vector<HWND> out;
  for (const HWND h : GetTopLevelWindows())
    if (GetClassName(h) == name) out.push_back(h);
  return out;
}

std::vector<std::string> ListEntries(HWND hDlg, int id) {
  std::vector<std::string> out;
  // A count of 0, or LB_ERR, which is -1, never enters the loop and gives an empty list.
  const auto count = static_cast<int>(SendDlgItemMessage(hDlg, id, LB_GETCOUNT, 0, 0));
  for (int k = 0; k < count; ++k) {
    // LB_GETTEXTLEN leaves out the terminating null but LB_GETTEXT writes it, so the buffer is one
    // longer and is cut back afterwards: "base" reports 4, is read into 5 characters and ends as
    // 4.
    std::string text(
        static_cast<std::size_t>(SendDlgItemMessage(hDlg, id, LB_GETTEXTLEN, k, 0)) + 1, '\0');
    SendDlgItemMessage(hDlg, id, LB_GETTEXT, static_cast<WPARAM>(k),
                       reinterpret_cast<LPARAM>(text.data()));
    text.resize(text.size() - 1);
    out.push_back(text);
  }
  return out;
}

class PlotCommandsTest : public ShellTest {
 protected:
  // Opens the shipped example itself and not a copy, so a test that starts this way must not save
  // the model.
  HWND StartWithModel() { return Start(std::string(PELKI_EXAMPLES) + "/simple.plk"); }

  // The Scenario dialog answered with the two texts and OK, or with Escape when cancel is set.
  static void AnswerScenario(std::string acronym, std::string description, bool cancel = false) {
    // The script runs after this function has returned, so it holds its own copies of the texts;
    // references to the parameters would dangle.
    headless::ExpectDialog("SCENARIO", [=](HWND hDlg) {
      if (cancel) {
        headless::PressEscape(hDlg);
        return;
      }
      headless::SetText(hDlg, idScenarioAcronym, acronym);
      headless::SetText(hDlg, idScenarioDescription, description);
      headless::Click(hDlg, IDOK);
    });
  }

  // The loop's "Continue Plotting" box: unowned, with one visible plot window of `cls` up while
  // it waits; `during` runs before the box is answered.
  static void ExpectContinue(std::string_view text, std::string_view cls,
                             std::function<void()> during = {}) {
    // The copy capture duplicates the string views but not their characters, so callers must pass
    // text that lives until the box is shown, as string literals do.
    headless::ExpectBox([=](const ShownBox& box) {
      EXPECT_EQ(box.owner, HWND{});
      EXPECT_EQ(box.text, text);
      EXPECT_EQ(box.caption, "Continue Plotting");
      const std::vector<HWND> plots = WindowsOfClass(cls);
      EXPECT_EQ(plots.size(), 1u);
      // A loop instead of plots[0], because the failed size check above does not end the script
      // and the vector could be empty.
      for (const HWND plot : plots) EXPECT_TRUE(IsWindowVisible(plot));
      // An empty std::function tests as false; calling it would throw.
      if (during) during();
      return IDOK;
    });
  }
};

TEST_F(PlotCommandsTest, QlpWithTheQuestionOnStoresEverySolutionAndOffAsksNothing) {
  StartWithModel();
  ASSERT_TRUE(Choose(cmd::kAskScenario));
  ASSERT_EQ(settings.bAskScenario, 1);
  // The answer is queued before the solve because the dialog opens and is answered inside the
  // Choose call.
  AnswerScenario("base", "the base run");
  ASSERT_TRUE(Choose(cmd::kSolveQlp));

  const ScenarioStore& st = scenarioStore;
  ASSERT_EQ(st.nScenarios, 1);
  EXPECT_THAT(st.lpszScenarioAcronyms, ElementsAre(AcronymText("base")));
  EXPECT_THAT(st.lpszScenarioDescriptions, ElementsAre(NameText("the base run")));
  // T is the last period, not the number of periods. With 3 periods T is 2: the states run from 0
  // to 2 and the controls only from 0 to 1, since no control acts in the last period.
  const int n = model.n, m = model.m, T = model.nPeriods - 1;
  // The third index is the scenario, here 1 to 1. These are ASSERTs because the loops below index
  // the arrays by the same bounds.
  ASSERT_TRUE(st.ScenarioXs.HasRanges(1, n, 0, T, 1, 1));
  ASSERT_TRUE(st.ScenarioUs.HasRanges(1, m, 0, T - 1, 1, 1));
  for (int i = 1; i <= n; ++i)
    for (int t = 0; t <= T; ++t) {
      EXPECT_EQ(st.ScenarioXs[i][t][1], model.xsQlp[i][t]) << i << " " << t;
      EXPECT_EQ(st.ScenarioXsDes[i][t][1], model.xtwsQlp[i][t]) << i << " " << t;
    }
  for (int j = 1; j <= m; ++j)
    for (int t = 0; t < T; ++t) EXPECT_EQ(st.ScenarioUs[j][t][1], model.usQlp[j][t]) << t;
  EXPECT_NE(st.ScenarioXs[1][T][1], 0.0) << "the path itself, not a blank slice";

  // A cancelled question still stores the solution, under blank texts.
  AnswerScenario("", "", true);
  // A different solve command, so the question is shown to belong to more than Solve: QLP.
  ASSERT_TRUE(Choose(cmd::kUpdDeterministic));
  EXPECT_EQ(st.nScenarios, 2);
  // Blank here means a single space, not an empty string, and the first scenario's text stays in
  // front.
  EXPECT_THAT(st.lpszScenarioAcronyms, ElementsAre(AcronymText("base"), AcronymText(" ")));
  // The second solution goes to scenario index 2; the store has grown without starting over.
  EXPECT_EQ(st.ScenarioXs[2][T][2], model.xsQlp[2][T]);

  // With the preference off again nothing is asked and nothing is stored.
  ASSERT_TRUE(Choose(cmd::kAskScenario));
  ASSERT_TRUE(Choose(cmd::kSolveQlp));
  EXPECT_EQ(st.nScenarios, 2);
  // Still the two dialogs from before: the last solve had no answer queued and opened none.
  EXPECT_THAT(headless::ShownDialogs(), ElementsAre("SCENARIO", "SCENARIO"));
  EXPECT_THAT(headless::ShownBoxes(), IsEmpty());
}

TEST_F(PlotCommandsTest, PlotCommandsNeedAModel) {
  Start();
  EXPECT_TRUE(IsGrayed(cmd::kPlotSingle));
  EXPECT_TRUE(IsGrayed(cmd::kPlotScenarios));
  // The grayed state has to be read in a program without a model, so the second half starts a new
  // one.
  ResetAll();
  ResetProgramState();
  StartWithModel();
  EXPECT_FALSE(IsGrayed(cmd::kPlotSingle));
  EXPECT_FALSE(IsGrayed(cmd::kPlotScenarios));
}

TEST_F(PlotCommandsTest, SingleRunLoopsUntilExitAndKeepsTheStoreWhileItsBoxWaits) {
  const HWND hwnd = StartWithModel();
  ASSERT_TRUE(Choose(cmd::kSolveQlp));
  headless::ExpectDialog("PLOTS", [](HWND hDlg) {
    EXPECT_TRUE(headless::IsChecked(hDlg, 2160)) << "the QLP selection";
    headless::Click(hDlg, IDOK);
  });
  // The box leaves the main window usable, but a command that would release the model the
  // plot reads is turned away until the loop ends.
  ExpectContinue("Plot", "PlotWin", [hwnd] {
    // SendMessage returns only when the command has been handled, so the model is read after the
    // refusal. Had Clear run, n would be 0.
    SendMessage(hwnd, WM_COMMAND, cmd::kClear, 0);
    EXPECT_EQ(model.n, 2);
  });
  // Boxes are answered in the order they come: this one is File Clear's, inside the first.
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.text, "Please finish the current command first.");
    return IDOK;
  });
  // Escape in the dialog does not end the loop: the plot is drawn and the continue box comes
  // again. Only the Exit button below stops it, and no box is queued after that.
  headless::ExpectDialog("PLOTS", [](HWND hDlg) { headless::PressEscape(hDlg); });
  ExpectContinue("Plot", "PlotWin");
  headless::ExpectDialog("PLOTS", [](HWND hDlg) { headless::Click(hDlg, idPlotsExit); });

  ASSERT_TRUE(Choose(cmd::kPlotSingle));
  // One dialog for each round: OK, Escape and Exit.
  EXPECT_THAT(headless::ShownDialogs(), ElementsAre("PLOTS", "PLOTS", "PLOTS"));
  EXPECT_THAT(WindowsOfClass("PlotWin"), IsEmpty());
  EXPECT_EQ(plotState.hwndPlot, HWND{});
  // The exit flag that ended the loop is down again and the window handle is null, so nothing of
  // this run is left in the shared plot state.
  EXPECT_EQ(plotState.bPlotExit, 0);
  EXPECT_TRUE(IsWindow(hwnd));
}

TEST_F(PlotCommandsTest, ScenariosLoopOffersTheStoredScenarios) {
  StartWithModel();
  ASSERT_TRUE(Choose(cmd::kAskScenario));
  AnswerScenario("base", "");
  ASSERT_TRUE(Choose(cmd::kSolveQlp));
  AnswerScenario("again", "");
  ASSERT_TRUE(Choose(cmd::kSolveQlp));

  headless::ExpectDialog("PLOTS-SCENARIOS", [](HWND hDlg) {
    // The list shows the acronyms in the order the solutions were stored.
    EXPECT_THAT(ListEntries(hDlg, idFirstScenarioList), ElementsAre("base", "again"));
    headless::Click(hDlg, IDOK);
  });
  ExpectContinue("Plot Scenarios", "PlotWinSce");
  headless::ExpectDialog("PLOTS-SCENARIOS",
                         [](HWND hDlg) { headless::Click(hDlg, idScenariosExit); });
  ASSERT_TRUE(Choose(cmd::kPlotScenarios));
  // Choices count scenarios from 1. OK was clicked without touching the lists, so the first two
  // hold scenarios 1 and 2, and the other three hold 0 because only two are stored.
  EXPECT_EQ(ScenarioChoices(), (std::array<std::int32_t, kScenarioLists>{1, 2, 0, 0, 0}));
  EXPECT_THAT(WindowsOfClass("PlotWinSce"), IsEmpty());
  EXPECT_EQ(plotState.hwndPlotSce, HWND{});
  EXPECT_EQ(plotState.bScenExit, 0);
}

TEST_F(PlotCommandsTest, ClearEmptiesTheScenarioStoreAndPutsThePlotSettingsBack) {
  StartWithModel();
  ASSERT_TRUE(Choose(cmd::kAskScenario));
  AnswerScenario("base", "kept for the dialog");
  ASSERT_TRUE(Choose(cmd::kSolveQlp));
  ASSERT_EQ(scenarioStore.nScenarios, 1);
  PlotState& p = plotState;
  // Every setting is first moved away from the value expected after Clear; one left at its default
  // would pass even if Clear ignored it.
  p.iPlotPathKind = 2104;
  p.iPlotVarKind = 2151;
  p.iScenPathKind = 2533;
  p.iScenVarKind = 2551;
  p.bScenDeselect = 1;
  // ScenSel returns a reference to one of the five iScenSel fields, so this loop sets them all to
  // -1.
  for (int k = 0; k < kScenarioLists; ++k) ScenSel(k) = -1;

  ASSERT_TRUE(Choose(cmd::kClear));
  const ScenarioStore& st = scenarioStore;
  EXPECT_EQ(st.nScenarios, 0);
  EXPECT_THAT(st.lpszScenarioAcronyms, IsEmpty());
  EXPECT_THAT(st.lpszScenarioDescriptions, IsEmpty());
  // A released array has an upper row bound below its lower one, that is, no rows at all.
  EXPECT_LT(st.ScenarioXs.nrh(), st.ScenarioXs.nrl()) << "the paths are released";
  EXPECT_EQ(st.szScenarioAcr, "base") << "the dialog opens with the last texts";
  EXPECT_EQ(p.iPlotPathKind, 2101);
  EXPECT_EQ(p.iPlotVarKind, 2150);
  EXPECT_EQ(p.iScenPathKind, 2500);
  EXPECT_EQ(p.iScenVarKind, 2550);
  EXPECT_EQ(p.bScenDeselect, 0);
  // List k goes back to selection k, counted from 0, so the five lists start on different entries.
  EXPECT_THAT((std::vector{p.iScenSel1, p.iScenSel2, p.iScenSel3, p.iScenSel4, p.iScenSel5}),
              ElementsAre(0, 1, 2, 3, 4));
  // Clear also turns the question off, although this test had switched it on.
  EXPECT_EQ(settings.bAskScenario, 0);
}

}  // namespace
