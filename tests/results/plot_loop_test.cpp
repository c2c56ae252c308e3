// The plot loops: the options dialogs, the plot window that stays up while "Continue
// Plotting" waits, Escape that still plots, and Exit that ends the loop.
#include <string>
#include <vector>

#include "model/store.h"
#include "platform/canvas_recording.h"
#include "platform/dialog.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/user.h"
#include "platform/window.h"
#include "plots_fixture.h"
#include "results/plot_commands.h"
#include "results/plot_state.h"
#include "results/plot_window.h"
#include "results/scenario_store.h"
#include "solvers/solve_state.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

// Runs whole plot loops from scripts: a test queues the dialogs and message boxes in the order
// they will appear, then calls CmdPlotSingleRun or CmdPlotScenarios once. A round is an options
// dialog, any warnings, and a "Continue Plotting" box, during which the plot window is looked up
// by its class name. The command returns when a script clicks Exit, 2200 or 2588, so a test that
// opens dialogs must end with such a script. Choices carry over from round to round in plotState
// and solveState, and the scenario tests add data in scenarioStore.
std::vector<HWND> WindowsOfClass(std::string_view name) {
  std::vector<HWND> out;
  for (HWND h : GetTopLevelWindows())
    if (GetClassName(h) == name) out.push_back(h);
  return out;
}

class PlotLoopTest : public PlotsTest {
 protected:
  void SetUp() override {
    PlotsTest::SetUp();
    // These sizes fix what the variable list can hold: three states x1 to x3, one control u1 and
    // two parameters th1 and th2. T = 2 gives the states periods 0 to 2.
    MakeModel({.n = 3, .m = 1, .np = 2, .T = 2});
    NameVariables();
    for (int t = 0; t <= 2; ++t) model.xsQlp[2][t] = 10 + t;
  }
  // The "Continue Plotting" box of a loop: checks the plot window is up and what it shows.
  static void ExpectContinue(std::string_view text, std::string_view cls,
                             std::vector<std::string>* shown = nullptr) {
    // The lambda runs later, inside the plot command. It holds copies of the views and of the
    // pointer, not of what they refer to, so the strings and the vector behind shown must live
    // until that command returns.
    headless::ExpectBox([=](const ShownBox& box) {
      EXPECT_EQ(box.owner, HWND{});
      EXPECT_EQ(box.text, text);
      EXPECT_EQ(box.caption, "Continue Plotting");
      const std::vector<HWND> plots = WindowsOfClass(cls);
      // Exactly one window also shows that the previous round's plot window was destroyed before
      // the new one opened.
      EXPECT_EQ(plots.size(), 1u);
      // A failed EXPECT does not stop the lambda, so this test keeps plots[0] from being read on
      // an empty vector. Without shown, only the existence of the window is checked.
      if (plots.size() == 1 && shown) {
        EXPECT_TRUE(IsWindowVisible(plots[0]));
        // The window stays usable while the box waits: a click repaints it.
        EXPECT_TRUE(user::LeftClick(plots[0], 20, 20));
        // Makes the pending paint happen now; otherwise the canvas might be read before the
        // click's repaint has been recorded.
        UpdateWindow(plots[0]);
        if (const RecordingCanvas* canvas = headless::WindowCanvas(plots[0]))
          *shown = Shown(*canvas);
      }
      // Answering the box lets the loop go on to its next dialog.
      return IDOK;
    });
  }
};

TEST_F(PlotLoopTest, PlotsUntilExitWithEscapeStillPlotting) {
  solveState.iMethodSel = 3312;  // left by a results display of CE
  // The series index counts from zero, so 1 selects the second entry, x2, and the plot is labelled
  // "State 2".
  plotState.iPlotSeries = 1;
  headless::ExpectDialog("PLOTS", [](HWND hDlg) {
    EXPECT_TRUE(headless::IsChecked(hDlg, 2163)) << "the display id becomes the plot id";
    EXPECT_TRUE(headless::IsChecked(hDlg, 2101));
    EXPECT_TRUE(headless::IsChecked(hDlg, 2150));
    EXPECT_THAT(ListEntries(hDlg, 2140), ElementsAre("x1", "x2", "x3"));
    EXPECT_EQ(ListSelection(hDlg, 2140), 1);
    headless::Click(hDlg, 2160);
    headless::Click(hDlg, 2100);
    headless::Click(hDlg, IDOK);
  });
  std::vector<std::string> first;
  ExpectContinue("Plot", "PlotWin", &first);
  headless::ExpectDialog("PLOTS", [](HWND hDlg) {
    headless::Click(hDlg, 2102);
    headless::PressEscape(hDlg);
  });
  ExpectContinue("Plot", "PlotWin");
  // The third dialog ends the loop without another plot, so two plot windows are seen for three
  // dialogs.
  headless::ExpectDialog("PLOTS", [](HWND hDlg) { headless::Click(hDlg, 2200); });

  CmdPlotSingleRun(main_);
  EXPECT_THAT(first, Contains(StartsWith("State 2@")));
  EXPECT_THAT(first, Contains(StartsWith("Opt@")));
  EXPECT_EQ(plotState.iPlotPathKind, 2102) << "Escape keeps the clicks";
  // The exit flag is cleared by the time the command returns. If it stayed set, it could end the
  // next loop early.
  EXPECT_EQ(plotState.bPlotExit, 0);
  EXPECT_THAT(WindowsOfClass("PlotWin"), IsEmpty());
  EXPECT_EQ(plotState.hwndPlot, HWND{});
  EXPECT_THAT(headless::ShownDialogs(), ElementsAre("PLOTS", "PLOTS", "PLOTS"));
}

TEST_F(PlotLoopTest, ExitAtOnceShowsNoPlotWindow) {
  headless::ExpectDialog("PLOTS", [](HWND hDlg) { headless::Click(hDlg, 2200); });
  CmdPlotSingleRun(main_);
  EXPECT_EQ(plotState.bPlotExit, 0);
  // Exit in the first dialog leaves before the plot step, so not even the "Continue Plotting" box
  // may appear.
  EXPECT_THAT(headless::ShownBoxes(), IsEmpty());
  EXPECT_THAT(WindowsOfClass("PlotWin"), IsEmpty());
}

TEST_F(PlotLoopTest, AKindRefillsTheListAndOkWithoutASelectionWarnsTwice) {
  // Index 2 would lie beyond the single control u1, so the reset to 0 after the next click is
  // visible.
  plotState.iPlotSeries = 2;
  headless::ExpectDialog("PLOTS", [](HWND hDlg) {
    headless::Click(hDlg, 2151);
    EXPECT_THAT(ListEntries(hDlg, 2140), ElementsAre("u1"));
    EXPECT_EQ(ListSelection(hDlg, 2140), 0) << "a new kind selects its first entry";
    headless::Click(hDlg, 2152);
    EXPECT_THAT(ListEntries(hDlg, 2140), ElementsAre("th1", "th2"));
    // A list notification is not a command of the dialog.
    SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(2140, LBN_SELCHANGE), 0);
    // Setting the current selection to -1 clears it, and OK then stores that -1 as iPlotSeries.
    SendDlgItemMessage(hDlg, 2140, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    headless::Click(hDlg, IDOK);
  });
  // Boxes are answered in the order they come, whichever script queued them.
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.owner, HWND{});
    // The first warning comes from OK in the dialog and quotes the stored index. The next box
    // comes from the plot window, which opens anyway.
    EXPECT_EQ(box.text, "iPlotSeries = -1  Be sure to select item in the list box.");
    EXPECT_EQ(box.caption, "Warning!");
    return IDOK;
  });
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.text, "No series selected.");
    return IDOK;
  });
  ExpectContinue("Plot", "PlotWin");
  headless::ExpectDialog("PLOTS", [](HWND hDlg) {
    EXPECT_TRUE(headless::IsChecked(hDlg, 2152));
    // The missing selection is remembered like any other: the dialog opens again on kind 2152 with
    // no entry chosen.
    EXPECT_EQ(ListSelection(hDlg, 2140), -1);
    headless::Click(hDlg, 2200);
  });
  CmdPlotSingleRun(main_);
  EXPECT_EQ(plotState.iPlotSeries, -1);
  EXPECT_EQ(plotState.iPlotVarKind, 2152);
  EXPECT_TRUE(IsWindowVisible(main_)) << "OK shows the main window";
}

class ScenarioLoopTest : public PlotLoopTest {
 protected:
  void SetUp() override {
    PlotLoopTest::SetUp();
    // The store is filled by hand, so no solver has to run. Its sizes repeat those given to the
    // model.
    ScenarioStore& st = scenarioStore;
    st.nScenarios = 3;
    st.nStates = 3, st.nControls = 1, st.nHorizon = 2;
    st.lpszScenarioAcronyms = {AcronymText("base"), AcronymText("tight"), AcronymText("loose")};
    st.lpszScenarioDescriptions.resize(3);
    // The bounds come in pairs: states 1 to 3, periods 0 to 2, scenarios 1 to 3. The controls
    // below stop at period 1, one short of the states.
    st.ScenarioXs = mat3(1, 3, 0, 2, 1, 3);
    st.ScenarioXsDes = mat3(1, 3, 0, 2, 1, 3);
    st.ScenarioUs = mat3(1, 1, 0, 1, 1, 3);
    st.ScenarioUsDes = mat3(1, 1, 0, 1, 1, 3);
    // State 1 gets the values 1, 2 and 3 at period 1, so the three scenarios do not draw the same
    // curve.
    for (int q = 1; q <= 3; ++q) st.ScenarioXs[1][1][q] = q;
  }
  // The five scenario list boxes, in the order of iScenSel1 to iScenSel5 and of the array from
  // ScenarioChoices.
  static constexpr int kLists[] = {2568, 2572, 2576, 2580, 2584};
};

TEST_F(ScenarioLoopTest, TheListsOpenOnTheRememberedSelectionsAndOkTakesThem) {
  headless::ExpectDialog("PLOTS-SCENARIOS", [](HWND hDlg) {
    EXPECT_TRUE(headless::IsChecked(hDlg, 2500));
    EXPECT_TRUE(headless::IsChecked(hDlg, 2550));
    EXPECT_FALSE(headless::IsChecked(hDlg, 2586));
    EXPECT_THAT(ListEntries(hDlg, 2592), ElementsAre("x1", "x2", "x3"));
    EXPECT_EQ(ListSelection(hDlg, 2592), 0);
    for (int k = 0; k < 5; ++k) {
      EXPECT_THAT(ListEntries(hDlg, kLists[k]), ElementsAre("base", "tight", "loose"));
      // The first three lists start on entries 0, 1 and 2, and the last two start with nothing
      // selected.
      EXPECT_EQ(ListSelection(hDlg, kLists[k]), k < 3 ? k : -1) << k;
    }
    headless::Click(hDlg, IDOK);
  });
  std::vector<std::string> shown;
  ExpectContinue("Plot Scenarios", "PlotWinSce", &shown);
  headless::ExpectDialog("PLOTS-SCENARIOS", [](HWND hDlg) {
    // The tick is stored at once: the next click is Exit, not OK, and bScenDeselect is still 1
    // after the loop.
    headless::Click(hDlg, 2586);
    EXPECT_TRUE(headless::IsChecked(hDlg, 2586));
    headless::Click(hDlg, 2588);
  });
  CmdPlotScenarios(main_);
  // Choices are scenario numbers counted from 1, with 0 for none, while iScenSel1 to iScenSel5 are
  // list indexes counted from 0, with -1 for none. List entry 2, "loose", is therefore choice 3,
  // and -1 becomes 0.
  EXPECT_EQ(ScenarioChoices(), (std::array<std::int32_t, 5>{1, 2, 3, 0, 0}));
  EXPECT_EQ(
      (std::array<std::int32_t, 5>{plotState.iScenSel1, plotState.iScenSel2, plotState.iScenSel3,
                                   plotState.iScenSel4, plotState.iScenSel5}),
      (std::array<std::int32_t, 5>{0, 1, 2, -1, -1}));
  EXPECT_THAT(shown, Contains(StartsWith("base@")));
  EXPECT_THAT(shown, Contains(StartsWith("loose@")));
  EXPECT_EQ(plotState.bScenDeselect, 1);
  EXPECT_EQ(plotState.bScenExit, 0);
  EXPECT_THAT(WindowsOfClass("PlotWinSce"), IsEmpty());

  // With the deselect box on, the lists open empty and OK gives five zeros.
  headless::ExpectDialog("PLOTS-SCENARIOS", [](HWND hDlg) {
    for (int id : kLists) EXPECT_EQ(ListSelection(hDlg, id), -1);
    headless::Click(hDlg, IDOK);
  });
  ExpectContinue("Plot Scenarios", "PlotWinSce");
  headless::ExpectDialog("PLOTS-SCENARIOS", [](HWND hDlg) { headless::Click(hDlg, 2588); });
  CmdPlotScenarios(main_);
  // The earlier choices 1, 2, 3 are overwritten, not kept, when OK finds the lists empty.
  EXPECT_EQ(ScenarioChoices(), (std::array<std::int32_t, 5>{0, 0, 0, 0, 0}));
}

TEST_F(ScenarioLoopTest, KindsKeepTheIndexAndParametersLeaveTheListEmpty) {
  plotState.iPlotSeries = 2;
  headless::ExpectDialog("PLOTS-SCENARIOS", [](HWND hDlg) {
    EXPECT_EQ(ListSelection(hDlg, 2592), 2);
    headless::Click(hDlg, 2551);
    EXPECT_THAT(ListEntries(hDlg, 2592), ElementsAre("u1"));
    // This differs from the single-run dialog, where a new kind selects entry 0. Here index 2 is
    // kept although u1 is the only entry, so nothing is highlighted.
    EXPECT_EQ(ListSelection(hDlg, 2592), -1) << "the index stays, beyond the shorter list";
    headless::Click(hDlg, 2553);
    EXPECT_THAT(ListEntries(hDlg, 2592), IsEmpty());
    headless::Click(hDlg, 2533);
    // With an empty list there is nothing to select, so OK stores -1 and the first warning below
    // follows.
    headless::Click(hDlg, IDOK);
  });
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.text, "iPlotSeries = -1  Be sure to select item in the list box.");
    return IDOK;
  });
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.text, "No series selected.");
    return IDOK;
  });
  ExpectContinue("Plot Scenarios", "PlotWinSce");
  headless::ExpectDialog("PLOTS-SCENARIOS", [](HWND hDlg) { headless::PressEscape(hDlg); });
  // Each new window warns once more: Escape kept the missing variable.
  headless::ExpectBox([](const ShownBox& box) {
    // This round has one warning instead of two, because the list-box message belongs to OK and
    // the dialog was left with Escape.
    EXPECT_EQ(box.text, "No series selected.");
    return IDOK;
  });
  ExpectContinue("Plot Scenarios", "PlotWinSce");
  headless::ExpectDialog("PLOTS-SCENARIOS", [](HWND hDlg) { headless::Click(hDlg, 2588); });
  CmdPlotScenarios(main_);
  EXPECT_EQ(plotState.iScenPathKind, 2533);
  EXPECT_EQ(plotState.iScenVarKind, 2553);
  EXPECT_EQ(plotState.iPlotSeries, -1);
}

TEST_F(PlotLoopTest, ALoopWhoseDialogCannotOpenEndsInsteadOfSpinning) {
  // A stale owner: the dialog cannot be shown, so its Exit button can never be chosen.
  const HWND gone = CreateWindow("PlotsTestMain", "x", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, HWND{},
                                 HMENU{}, HINSTANCE{}, nullptr);
  // Destroying the window leaves gone with a non-null value that no longer names a window, so a
  // plain null check would not catch it.
  DestroyWindow(gone);
  // No dialog script is queued for either command. Both must return by themselves when the dialog
  // fails to open, since no click can set the exit flag.
  CmdPlotSingleRun(gone);
  CmdPlotScenarios(gone);
  EXPECT_THAT(headless::ShownBoxes(), IsEmpty());
  EXPECT_EQ(plotState.bPlotExit, 0);
}

TEST_F(PlotLoopTest, TemplatesHoldTheirControlsWithoutOverlap) {
  for (const char* name : {"PLOTS", "PLOTS-SCENARIOS", "Scenario"}) {
    const DialogTemplate* tpl = FindDialogTemplate(name);
    ASSERT_NE(tpl, nullptr) << name;
    std::vector<RECT> boxes;
    for (const DialogControl& c : tpl->controls) {
      const RECT& r = c.rect;
      // Here too right and bottom are sizes, so left + right is the control's far edge.
      EXPECT_LE(r.left + r.right, tpl->rect.right) << name << " " << c.text;
      EXPECT_LE(r.top + r.bottom, tpl->rect.bottom) << name << " " << c.text;
      // Frames enclose other controls by design and would fail the overlap check.
      if (c.kind == ControlKind::GroupBox) continue;
      for (const RECT& o : boxes) {
        // One clear direction is enough: controls side by side may share rows, and stacked ones
        // may share columns.
        const bool apart = r.left + r.right <= o.left || o.left + o.right <= r.left ||
                           r.top + r.bottom <= o.top || o.top + o.bottom <= r.top;
        EXPECT_TRUE(apart) << name << " " << c.text;
      }
      boxes.push_back(r);
    }
  }
  EXPECT_EQ(FindDialogTemplate("Scenario")->caption, "Scenario Acryonm and Description");
}

}  // namespace
