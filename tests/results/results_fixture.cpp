/*
 * Resets the headless window layer, the stores and the solver state around each results test, and
 * fills the store with small result sets in place of a solver run. MakeModel comes before Fill,
 * since it replaces the matrices with zeros. PaintBody then draws the current state on a recording
 * canvas, whose texts Shown turns into strings with their positions.
 */
#include "results_fixture.h"

#include "matrix/debugprint.h"
#include "matrix/numtext.h"
#include "model/store.h"
#include "platform/filedialog_headless.h"
#include "platform/headless.h"
#include "platform/metrics.h"
#include "results/methods.h"
#include "results/results_state.h"
#include "results/results_window.h"
#include "results/table_painters.h"
#include "solvers/hooks.h"
#include "solvers/solve_state.h"

namespace {

void ResetAll() {
  headless::Reset();
  headless::ResetFileDialogs();
  headless::ResetWindowCanvases();
  ResetMetrics();
  ResetModelStore();
  ResetResultsState();
  solveState = SolveState{};
  solveHooks = SolveHooks{};
  debugPrint = DebugPrintState{};
  // Comes after ResetModelStore, because the layout flags it sets are members of model.
  InitResultsSettings();  // the start-up layout: periods as rows
}

template <class List>
void Label(List& list, int count, const std::string& stem, int first) {
  list.resize(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k)
    list[static_cast<std::size_t>(k)] = stem + std::to_string(k + first);
}

}  // namespace

void ResultsTest::SetUp() {
  ResetAll();
  ASSERT_TRUE(RegisterResultsClasses(HINSTANCE{}));
}

void ResultsTest::TearDown() {
  // The checks come before ResetAll, which wipes the failures and queued scripts they look at.
  EXPECT_THAT(headless::Failures(), ::testing::IsEmpty());
  EXPECT_EQ(headless::PendingScripts(), 0) << "queued scripts were never used";
  EXPECT_EQ(headless::UnexpectedBoxCount(), 0);
  ResetAll();
}

void ResultsTest::MakeModel(const ResultModel& rm) {
  model.n = rm.n;
  model.m = rm.m;
  model.np = rm.np;
  model.nPeriods = rm.T + 1;
  model.nt = rm.T;
  model.iPolicyToParam = static_cast<OptionCode>(rm.iPolicyToParam);
  Label(model.lpszStateAcronyms, rm.n, "x", 1);
  Label(model.lpszControlAcronyms, rm.m, "u", 1);
  Label(model.lpszParamAcronyms, rm.np, "th", 1);
  Label(model.lpszPeriodLabels, rm.T + 1, "p", 0);
  for (int method = 1; method <= 7; ++method) {
    // The set holds pointers to one method's matrices, so the assignments below replace them in
    // the store itself.
    const MethodResultSet set = ResultSetOf(method);
    *set.xs = mat2(1, rm.n, 0, rm.T);
    *set.us = mat2(1, rm.m, 0, rm.T - 1);
    *set.xtws = mat2(1, rm.n, 0, rm.T);
    *set.utws = mat2(1, rm.m, 0, rm.T - 1);
    // Parameters get one column more than the states: with T = 1 they run from 0 to 2. The pointer
    // is null for a method without this matrix.
    if (set.thetas) *set.thetas = mat2(1, rm.np, 0, rm.T + 1);
    if (set.thetatrue) *set.thetatrue = mat2(1, rm.np, 0, rm.T + 1);
    // The tests write results straight into the sets, as a solve would.
    MarkResultsSolved(method);
  }
}

void ResultsTest::Fill(DoubleMatrix& M, std::initializer_list<std::initializer_list<double>> rows) {
  // Counting starts at M's own lower bounds, and the rows must fit M; a shorter row leaves its
  // remaining columns unchanged.
  int i = M.nrl();
  for (const auto& row : rows) {
    int t = M.ncl();
    for (double v : row) M[i][t++] = v;
    ++i;
  }
}

std::vector<std::string> ResultsTest::Shown(const RecordingCanvas& canvas) {
  std::vector<std::string> out;
  for (const TextRecord& t : canvas.Texts()) out.push_back(At(t.text, t.at.x, t.at.y));
  return out;
}

std::vector<std::string> ResultsTest::PaintBody(int hOffset, int vOffset) {
  SetDisplayMethodCount();
  SetDisplayMethodNames();
  ResultsView view = TakeResultsView();
  MeasureResultsView(view);
  RecordingCanvas canvas({4000, 4000});
  DrawResultsTable(view, canvas, hOffset, vOffset);
  return Shown(canvas);
}

std::string At(const std::string& text, int x, int y) {
  return text + "@" + std::to_string(x) + "," + std::to_string(y);
}

std::string Num(double value, const char* format) {
  return FormatDouble(format, value);
}
