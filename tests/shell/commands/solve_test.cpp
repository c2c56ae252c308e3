// The Solve menu on the shipped model: QLP and OLF without update, with their results window.
#include <string>

#include "model/store.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "results/results_state.h"
#include "shell/commands/ids.h"
#include "shell/mainwindow.h"
#include "solvers/solve_state.h"
#include "tests/shell/shell_fixture.h"

namespace {

using SolveCommandsTest = ShellTest;

// Counts by class name alone, hidden windows included, so visibility needs its own check.
int ResultsWindows() {
  int count = 0;
  for (const HWND w : GetTopLevelWindows()) count += GetClassName(w) == "ResultsWin" ? 1 : 0;
  return count;
}

TEST_F(SolveCommandsTest, QlpSolvesTheShippedModelAndOpensAResultsWindow) {
  // Both commands must give the same solution and window on this model; the trace names the id
  // that failed.
  for (const UINT id : {cmd::kSolveQlp, cmd::kUpdDeterministic}) {
    SCOPED_TRACE(id);
    Start(std::string(PELKI_EXAMPLES) + "/simple.plk");
    // Cleared first, so the 3300 expected below can't be left over from earlier.
    solveState.iMethodSel = 0;
    EXPECT_TRUE(Choose(id));
    EXPECT_EQ(solveState.iMethodSel, 3300);  // the QLP display selection
    // The first index is the state, counted from 1; the second is the period, with the starting
    // values in column 0.
    EXPECT_EQ(model.xsQlp[1][0], 1.0);
    EXPECT_EQ(model.xsQlp[2][0], 3.0);
    // The policy steers inflation down towards its target of 2.
    EXPECT_LT(model.xsQlp[2][6], 3.0);
    EXPECT_GT(model.usQlp[1][0], 0.0);
    EXPECT_GT(model.dCriterionQlp, 0.0);
    EXPECT_EQ(ResultsWindows(), 1);
    EXPECT_TRUE(IsWindowVisible(resultsState.hwndResults));
    EXPECT_TRUE(headless::ShownBoxes().empty());
    // The fixture's set-up runs once per test, not per id, so the second pass needs this reset to
    // expect one window again.
    ResetAll();
    ResetProgramState();
  }
}

TEST_F(SolveCommandsTest, OlfOnADeterministicModelIsRefusedByTheSolver) {
  Start(std::string(PELKI_EXAMPLES) + "/simple.plk");
  // Registered before the command, because the box is answered while the command is still running.
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.caption, "Warning!!");
    return IDOK;
  });
  // The refusal shows in the box and the absent window, not in this result.
  EXPECT_TRUE(Choose(cmd::kSolveOlf));
  EXPECT_EQ(solveState.iMethodSel, 2161);
  EXPECT_EQ(ResultsWindows(), 0);
}

}  // namespace
