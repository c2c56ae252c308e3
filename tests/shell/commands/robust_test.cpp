// What the Solve menu refuses before it allocates anything, the boxes of solutions that are not
// finite, and a command whose memory runs out: it ends with its box and the model, the result
// sets and the program go on as they were.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "matrix/arrays.h"
#include "model/store.h"
#include "platform/cursor.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "results/results_state.h"
#include "shell/commands/ids.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"
#include "solvers/solve_check.h"
#include "solvers/solve_state.h"
#include "solvers/solver_results.h"
#include "tests/shell/shell_fixture.h"
#include "tests/solvers/compare_fixture.h"
#include "tests/solvers/store_fixture.h"

namespace {

using ::testing::HasSubstr;

// Tells whether a solve got as far as showing its results. Windows left by an earlier solve count
// too, so a test that solves repeatedly has to destroy them in between.
int ResultsWindows() {
  int count = 0;
  for (const HWND w : GetTopLevelWindows()) count += GetClassName(w) == "ResultsWin" ? 1 : 0;
  return count;
}

class RobustSolveTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ResetMonteCarloGlobals();
    // Starts without a file: the tests build their models in code and then call Open.
    Start();
  }
  void TearDown() override {
    // The gate and the limit are global and outlast a test, even one that an ASSERT ended early.
    // They come off first, so that the rest of the teardown cannot run into a refused allocation.
    pelki::SetAllocationGate(nullptr);
    SetSolveMemoryLimit(0);
    ShellTest::TearDown();
    ResetMonteCarloGlobals();
  }
  // The model built in code becomes the open model.
  static void Open() {
    mainWindow.bModelOpen = 1;
    // The Solve items are grayed until a model is open. Setting the flag does not change the menu
    // by itself, so the states are refreshed before a test calls Choose.
    UpdateMenuStates(mainWindow.hwndMain);
  }
  // Expects one box of this caption whose text holds `part`.
  static void ExpectBoxWith(std::string caption, std::string part) {
    // Both strings are captured by value because the box appears after this function has returned.
    headless::ExpectBox([caption, part](const ShownBox& box) {
      EXPECT_EQ(box.caption, caption);
      EXPECT_THAT(box.text, HasSubstr(part));
      return IDOK;
    });
  }
};

// The result sets of QLP as they stand.
struct QlpResults {
  // Copies of the elements, so the snapshot stays valid when a solve replaces the matrices.
  std::vector<double> xs, us;
  // The criterion is kept in two places, the model and the solver results. Holding both catches a
  // command that changes only one.
  double criterion = 0.0, shown = 0.0;
  static QlpResults Now() {
    return {{model.xsQlp.Data(), model.xsQlp.Data() + model.xsQlp.Size()},
            {model.usQlp.Data(), model.usQlp.Data() + model.usQlp.Size()},
            model.dCriterionQlp,
            solverResults.dCriterionQlp};
  }
  // Compares the sizes and every value exactly, with no tolerance. A NaN would make a snapshot
  // unequal even to itself.
  friend bool operator==(const QlpResults&, const QlpResults&) = default;
};

// A model with every covariance of the measurement-error level.
void MakeMeasurementModel() {
  MakeStore({.np = 1, .T = 3, .iStochasticTerms = 1728});
  model.nmc = 2;
  // With one observation variable R is 1 x 1, so the cases that set a single cell fill all of it.
  model.nSizeObservations = 1;
  model.lpszMatR = CellMatrix(1, 1);
}

struct Refusal {
  const char* what;
  // Run inside the loop and not while the table is built, because every case writes to the same
  // global model.
  std::function<void()> make;
  UINT command;
  const char* part;  // what the box names
};

TEST_F(RobustSolveTest, ModelsThatCannotMeanAnythingAreRefusedBeforeTheSolve) {
  // The box names the cell with indices counted from 1 and prints the value as a number, not as
  // the typed text: "-1e-3" appears as -0.001.
  const Refusal cases[] = {
      {"no states", [] { MakeStore({.n = 0}); }, cmd::kSolveQlp, "no state variables (n = 0)"},
      {"no controls", [] { MakeStore({.m = 0}); }, cmd::kSolveQlp, "no control variables (m = 0)"},
      {"no controls, Compare", [] { MakeCompareModel(2, 3), model.m = 0; }, cmd::kCompare,
       "(m = 0)"},
      {"SITT0, OLF", [] { MakeCompareModel(2, 3), SetCells(model.lpszMatSITT0, {"-0.04"}); },
       cmd::kSolveOlf, "SITT0(1,1) = -0.04"},
      {"Q, Compare", [] { MakeCompareModel(2, 3), SetCells(model.lpszMatQ, {"-1e-3"}); },
       cmd::kCompare, "Q(1,1) = -0.001"},
      {"Q, Stochastic w/o Updating",
       [] { MakeCompareModel(2, 3), SetCells(model.lpszMatQ, {"-2"}); }, cmd::kUpdStochWoUp,
       "Q(1,1) = -2"},
      {"R, Compare", [] { MakeMeasurementModel(), SetCells(model.lpszMatR, {"-1"}); },
       cmd::kCompare, "R(1,1) = -1"},
      {"GAM, Compare", [] { MakeMeasurementModel(), SetCells(model.lpszMatGAM, {"-1"}); },
       cmd::kCompare, "GAM(1,1) = -1"},
      {"SIXX0, Compare", [] { MakeMeasurementModel(), SetCells(model.lpszMatSIXX0, {"-1"}); },
       cmd::kCompare, "SIXX0(1,1) = -1"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    Open();
    // A copy of the cells of A, compared after the refusal to show that the model was left alone.
    const std::vector<TextCell> cells(model.lpszMatA.Cells().begin(), model.lpszMatA.Cells().end());
    const QlpResults before = QlpResults::Now();
    // Cleared for each case so that SolveRan speaks for this command and not for an earlier one.
    solveState.bSolveQlp = solveState.bSolveOlfWo = 0;
    ExpectBoxWith("Error", c.part);
    EXPECT_TRUE(Choose(c.command));
    // Compare normally opens its METHOD dialog. None may have appeared, so the check has to come
    // before it.
    EXPECT_EQ(headless::ShownDialogs().size(), 0u) << "no method dialog before the refusal";
    EXPECT_FALSE(SolveRan());
    EXPECT_TRUE(QlpResults::Now() == before);
    EXPECT_EQ(ResultsWindows(), 0);
    EXPECT_TRUE(std::equal(cells.begin(), cells.end(), model.lpszMatA.Cells().begin()));
    // The queued box was really shown. A script left over here would answer a box of the next
    // case.
    EXPECT_EQ(headless::PendingScripts(), 0);
  }
}

TEST_F(RobustSolveTest, ANegativeWeightIsWarnedOnceAndTheSolveGoesOn) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"LAMBDAT(1,1) = -0.5", [] { SetCells(model.lpszMatLAMBDAT, {"-0.5"}); }},
      {"WT(1,2) = -0.5",
       [] {
         // The first weight is 0 and is not reported; the second cell is the negative one, hence
         // WT(1,2).
         SetCells(model.lpszMatWT, {"0", "-0.5"});
       }},
  };
  for (const auto& [named, make] : cases) {
    SCOPED_TRACE(named);
    // Built anew for each case, so the negative weight of the one before is gone and the box can
    // only name the new one.
    MakeScalarModel();
    make();
    Open();
    solveState.bSolveQlp = 0;
    ExpectBoxWith("Warning!", named);
    EXPECT_TRUE(Choose(cmd::kSolveQlp));
    EXPECT_TRUE(SolveRan()) << "the solve went on";
    EXPECT_EQ(ResultsWindows(), 1);
    // Without this the next case would count two results windows instead of one.
    DestroyWindow(resultsState.hwndResults);
  }
  // Without the Preferences' warning messages the solve just runs.
  settings.bWarningMessages = 0;
  solveState.bSolveQlp = 0;
  // The negative WT cell of the last case is still in the model, and no box is queued, so the
  // silence comes from the preference alone.
  EXPECT_TRUE(Choose(cmd::kSolveQlp));
  EXPECT_TRUE(SolveRan());
}

// The QLP sizes of 20,000 controls pass the store's check, but theta and its inverse alone are
// 3.2 GB each.
TEST_F(RobustSolveTest, TheMemoryOfASolveCountsEveryMatrixItMakes) {
  // Only the sizes are passed in and only a figure comes back, so the test can ask about gigabytes
  // without allocating them.
  const SolveMemory qlp = SolveMemoryNeeded(SolveKind::Qlp, {.n = 1, .m = 20000, .T = 1});
  EXPECT_EQ(qlp.largest, "m x m (20000 x 20000)");
  // 20000 x 20000 doubles of 8 bytes are 3.2e9 bytes, and the solve must count at least three such
  // matrices.
  EXPECT_GE(qlp.largestBytes, 3 * 3.2e9L);
  const SolveMemory filter =
      SolveMemoryNeeded(SolveKind::Compare, {.n = 300, .m = 1, .np = 3000, .ny = 300, .T = 2});
  // n + m + l is 300 + 1 + 0 = 301, times n gives 90300 columns. That is about 271 million
  // elements, against 3300 x 3300, or about 11 million, for the (n + np) square.
  EXPECT_EQ(filter.largest, "np x n x (n + m + l) (3000 x 90300)");
  const SolveMemory augmented =
      SolveMemoryNeeded(SolveKind::Compare, {.n = 100, .m = 1, .np = 10000, .ny = 1, .T = 2});
  // Here the order turns, but narrowly: 10100 x 10100 is 102.01 million elements, while np x n(n +
  // m + l) is 10000 x 10100, or 101 million.
  EXPECT_EQ(augmented.largest, "(n + np) x (n + np) (10100 x 10100)");
  // A run count of 99,999,999 makes nothing grow: the runs share their workspaces.
  MakeCompareModel(99999999, 3);
  EXPECT_TRUE(AcceptSolve(SolveKind::Compare));
  EXPECT_TRUE(headless::ShownBoxes().empty());
  EXPECT_GT(
      SolveMemoryNeeded(SolveKind::OlfWithoutUpdate, {.n = 2, .m = 1, .np = 40, .T = 2}).bytes,
      SolveMemoryNeeded(SolveKind::Qlp, {.n = 2, .m = 1, .np = 40, .T = 2}).bytes);
}

TEST_F(RobustSolveTest, ASolveThatCannotBeHeldIsRefusedAtTheEdgeOfTheLimit) {
  MakeStore({.n = 1, .m = 200, .l = 0, .T = 2});
  FillCells(model.lpszMatLAMBDAT, "1");
  Open();
  const SolveMemory need = SolveMemoryNeeded(SolveKind::Qlp, ModelSolveSizes(SolveKind::Qlp));
  // One byte less than the solve needs is refused, and exactly the need is accepted further down,
  // so the limit itself is still allowed.
  SetSolveMemoryLimit(static_cast<std::size_t>(need.bytes) - 1);
  // One 200 x 200 matrix of doubles takes 320,000 bytes, so the 2.6 MB in the box adds up about
  // eight of them.
  ExpectBoxWith("Error", "the m x m (200 x 200) matrices alone need 2.6 MB");
  EXPECT_TRUE(Choose(cmd::kSolveQlp));
  EXPECT_FALSE(SolveRan());
  EXPECT_EQ(ResultsWindows(), 0);

  SetSolveMemoryLimit(static_cast<std::size_t>(need.bytes));
  EXPECT_TRUE(Choose(cmd::kSolveQlp));
  EXPECT_TRUE(SolveRan());
  EXPECT_EQ(ResultsWindows(), 1);
}

std::atomic<int> g_allocations{0};
std::atomic<int> g_failAt{0};  // the allocation that fails; 0: none

bool CountingGate(std::size_t) {
  // Counts first and compares afterwards, so allocations are numbered from 1. With g_failAt at 3
  // the third call returns false and the fourth passes again; with 0 none matches.
  return ++g_allocations != g_failAt;
}

// Every allocation of the solve fails in turn: each time the command ends with its box, the
// earlier solution stays, and the next solve works.
TEST_F(RobustSolveTest, AnAllocationFailingInsideASolveEndsOnlyThatCommand) {
  MakeScalarModel();
  // The first solve starts from 2 and the later ones from 1, so a result that slipped through a
  // failed solve would differ from the snapshot.
  SetCells(model.lpszMatX0, {"2"});
  Open();
  EXPECT_TRUE(Choose(cmd::kSolveQlp));
  const QlpResults first = QlpResults::Now();
  ASSERT_EQ(first.xs.size(), 2u);
  SetCells(model.lpszMatX0, {"1"});  // a second solve would change every path

  // A solve with nothing failing, run only to count the allocations that pass through the gate.
  g_allocations = 0;
  g_failAt = 0;
  pelki::SetAllocationGate(CountingGate);
  EXPECT_TRUE(Choose(cmd::kSolveQlp));
  // Read at once, because the gate stays installed and the matrices made below would be counted as
  // well.
  const int allocations = g_allocations;
  // Guards the loop: with a count of 0 it would run no case and the test would pass without
  // checking anything.
  ASSERT_GT(allocations, 10);
  // The counting solve replaced the first solution, so it is put back by hand. The ranges match
  // the scalar model: one state over periods 0 to 1, hence the two values checked above, and one
  // control in period 0.
  model.xsQlp = mat2(1, 1, 0, 1), model.usQlp = mat2(1, 1, 0, 0);
  std::copy(first.xs.begin(), first.xs.end(), model.xsQlp.Data());
  std::copy(first.us.begin(), first.us.end(), model.usQlp.Data());
  model.dCriterionQlp = first.criterion;
  solverResults.dCriterionQlp = first.shown;

  for (int k = 1; k <= allocations; ++k) {
    SCOPED_TRACE(k);
    g_allocations = 0;
    g_failAt = k;
    ExpectBoxWith("Pelki", "Not enough memory for this command.");
    EXPECT_TRUE(Choose(cmd::kSolveQlp));
    // This must hold for the last k too, when every other allocation has succeeded. The solve may
    // therefore touch the stored results only once nothing more can fail.
    EXPECT_TRUE(QlpResults::Now() == first);
    EXPECT_FALSE(IsWaitCursorShown());
    // The depth and the wait cursor have to be undone on the failure path as well, or the program
    // would look as if the command were still running.
    EXPECT_EQ(mainWindow.nCommandDepth, 0);
  }
  pelki::SetAllocationGate(nullptr);
  EXPECT_TRUE(Choose(cmd::kSolveQlp));
  // The path begins at the new X0 of 1, not at the 2 of the solution kept so far.
  EXPECT_EQ(model.xsQlp[1][0], 1.0) << "the program goes on and solves";
}

struct NotFinite {
  const char* what;
  std::function<void()> make;
  UINT command;
  const char* cause;
};

TEST_F(RobustSolveTest, TheNotFiniteBoxNamesTheLikelyCause) {
  // 1e308 and 1e200 are finite, but the arithmetic on them is not: 1e200 squared passes the
  // largest double, about 1.8e308. A nan cell is named itself. In the last case B and Lambda are
  // both 0, so theta is 0 and has no inverse.
  const NotFinite cases[] = {
      {"X0 = 1e308", [] { SetCells(model.lpszMatX0, {"1e308"}); }, cmd::kSolveQlp, "overflow"},
      {"A = 1e200", [] { SetCells(model.lpszMatA, {"1e200"}); }, cmd::kSolveQlp, "overflow"},
      {"A = nan", [] { SetCells(model.lpszMatA, {"nan"}); }, cmd::kSolveQlp, "A(1,1) = nan."},
      {"singular theta",
       [] { SetCells(model.lpszMatB, {"0"}), SetCells(model.lpszMatLAMBDAT, {"0"}); },
       cmd::kSolveQlp, "theta = B'KB + Lambda is singular"},
  };
  for (const NotFinite& c : cases) {
    SCOPED_TRACE(c.what);
    MakeScalarModel();
    // Changes cells of the scalar model just built, so it has to follow MakeScalarModel.
    c.make();
    Open();
    ExpectBoxWith("Warning!", c.cause);
    EXPECT_TRUE(Choose(c.command));
    EXPECT_EQ(headless::PendingScripts(), 0);
  }
}

TEST_F(RobustSolveTest, TheNotFiniteBoxOfOlfNamesANonFiniteOrHugeVariance) {
  // A nan or inf cell is the cause itself and is named. 1e308 is an ordinary number that only
  // overflows on the way, so the box speaks of overflow instead.
  const std::pair<const char*, std::string> cases[] = {
      {"nan", "SITT0(1,1) = nan."},
      {"inf", "SITT0(1,1) = inf."},
      {"1e308", "overflow"},
  };
  for (const auto& [cell, cause] : cases) {
    SCOPED_TRACE(cell);
    MakeCompareModel(2, 3);
    SetCells(model.lpszMatSITT0, {cell});
    Open();
    // A warning, not the "Error" box that a negative SITT0 gets: these values pass the check made
    // before the solve, and the box speaks of its solution.
    ExpectBoxWith("Warning!", cause);
    EXPECT_TRUE(Choose(cmd::kSolveOlf));
  }
}

TEST_F(RobustSolveTest, AnAverageCriterionThatIsNotFiniteSaysSo) {
  MakeCompareModel(2, 3);
  SetCells(model.lpszMatX0, {"1e308"});
  Open();
  headless::ExpectDialog("METHOD", [](HWND hDlg) {
    headless::Click(hDlg, 1620);  // CE
    headless::Click(hDlg, IDOK);
  });
  // The runs' not-finite warning, the method count, then the averages.
  for (int i = 0; i < 3; ++i)
    headless::ExpectBox([](const ShownBox& box) {
      // The same script answers all three boxes and looks closely only at the one with the
      // averages.
      if (box.caption == "Average Criterion Values") {
        EXPECT_THAT(box.text, HasSubstr("CE = not finite"));
        EXPECT_THAT(box.text, ::testing::Not(HasSubstr("nan")));
      }
      return IDOK;
    });
  EXPECT_TRUE(Choose(cmd::kCompare));
  const auto& boxes = headless::ShownBoxes();
  // back() on an empty vector is undefined, so the test stops here if no box was shown.
  ASSERT_FALSE(boxes.empty());
  // The script checks the text only under this caption, so without this line the test could pass
  // with no averages box at all.
  EXPECT_EQ(boxes.back().caption, "Average Criterion Values");
}

// File Open of what is not a regular file of bounded size: the read-failure box at once, and
// the model as it was.
TEST_F(RobustSolveTest, FileOpenOfADeviceFifoFolderOrHugeFileChangesNothing) {
  MakeScalarModel();
  Open();
  const std::string fifo = PathOf("fifo.plk");
  // A plain open of a FIFO for reading waits until someone writes to it, and nobody does here, so
  // the command has to look at the kind of file first or the test would hang.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(PathOf("folder.plk"));
  const std::string huge = PathOf("huge.plk");
  WriteBytes(huge, "");
  // 256 << 20 is 268,435,456 bytes, and the file is one byte longer. Resizing sets the length
  // without the test writing the content.
  std::filesystem::resize_file(huge, (std::size_t{256} << 20) + 1);
  // Reading /dev/zero never reaches an end. The second string is the last part of the path, which
  // is what the box shows.
  const std::pair<std::string, std::string> cases[] = {
      {"/dev/zero", "zero"}, {fifo, "fifo.plk"}, {PathOf("folder.plk"), "folder.plk"},
      {huge, "huge.plk"}};
  for (const auto& [path, title] : cases) {
    SCOPED_TRACE(path);
    headless::ExpectFileDialog(path);
    ExpectBoxWith("Pelki", "Could not read file " + title + "!");
    EXPECT_TRUE(Choose(cmd::kOpen));
    // The one state and the cell "1" of the scalar model are still there after each refused file.
    EXPECT_EQ(model.n, 1);
    EXPECT_EQ(model.lpszMatA(0, 0), "1");
  }
}

}  // namespace
