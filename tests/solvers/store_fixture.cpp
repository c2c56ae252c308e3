/*
 * Builds small models in the global store and isolates the solver tests from each other. MakeStore
 * sets sizes and codes and then allocates, after which SetCells and FillCells write the matrix
 * entries as text. SetUp and TearDown both reset the shared globals, so a test may change them
 * freely. A debug file is opened before the solver runs and closed to get its contents.
 */
#include "store_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "platform/cursor.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "solvers/hooks.h"
#include "solvers/solve_state.h"
#include "solvers/solver_results.h"

void MakeStore(const StoreOptions& o) {
  ResetModelStore();
  model.n = o.n;
  model.m = o.m;
  model.l = o.l;
  model.np = o.np;
  model.nInitialPeriod = 0;
  model.nTerminalPeriod = o.T;
  // Periods run from 0 to T inclusive, so T = 1 gives two periods but one step in nt.
  model.nPeriods = o.T + 1;
  model.nt = o.T;
  model.nMaxLead = o.nMaxLead;
  model.nIterLimit = o.nIterLimit;
  model.dTolerance = o.dTolerance;
  model.iCriterionForm = o.iCriterionForm;
  model.iSystemForm = o.iSystemForm;
  model.iForwardVars = o.iForwardVars;
  model.iPolicyToParam = 406;
  model.iZForm = o.iZForm;
  model.iWForm = o.iWForm;
  model.iLambdaForm = o.iLambdaForm;
  model.iXdesForm = o.iXdesForm;
  model.iUdesForm = o.iUdesForm;
  model.iStochasticTerms = o.iStochasticTerms;
  // Allocation comes last because the matrices depend on the sizes and codes set above.
  AllocVarNamesAndResults();
  AllocModelMatrices();
}

void SetCells(CellMatrix& cells, std::initializer_list<std::string_view> texts) {
  int k = 0;
  for (const std::string_view text : texts) {
    // With two columns, k = 3 lands in row 1, column 1. The matrix needs at least one column and
    // no fewer cells than texts; cells beyond the last text keep their value.
    cells(k / cells.Cols(), k % cells.Cols()) = text;
    ++k;
  }
}

void FillCells(CellMatrix& cells, std::string_view text) {
  for (auto& cell : cells.Cells()) cell = text;
}

void MakeScalarModel() {
  StoreOptions o;
  o.l = 0;
  MakeStore(o);
  SetCells(model.lpszMatA, {"1"});
  SetCells(model.lpszMatB, {"1"});
  // The first weight is zero because x(0) does not enter the criterion.
  SetCells(model.lpszMatWT, {"0", "1"});
  SetCells(model.lpszMatLAMBDAT, {"1"});
  SetCells(model.lpszMatX0, {"1"});
}

void SolverTest::SetUp() {
  ResetModelStore();
  headless::Reset();
  debugPrint = DebugPrintState{};
  debugFlags = DebugPrintFlags{};
  solveState = SolveState{};
  solveHooks = SolveHooks{};
  solverResults = SolverResults{};
}

void SolverTest::TearDown() {
  // Closed before the state is replaced, which would lose the handle.
  if (debugPrint.hDebugFile != 0) _lclose(debugPrint.hDebugFile);
  debugPrint = DebugPrintState{};
  debugFlags = DebugPrintFlags{};
  // Both checks must precede the headless reset below, which starts the box records afresh.
  EXPECT_EQ(headless::UnexpectedBoxCount(), 0);
  EXPECT_FALSE(IsWaitCursorShown());
  headless::Reset();
  solveHooks = SolveHooks{};
  ResetModelStore();
}

std::string SolverTest::OpenDebugFile(std::string_view name) {
  const auto path =
      std::filesystem::temp_directory_path() /
      ("pelki_solvers_" + std::string(name) + "_" + std::to_string(getpid()) + ".dbg");
  std::filesystem::remove(path);
  debugPath_ = path.string();
  debugPrint.hDebugFile = _lcreat(debugPath_.c_str(), 0);
  EXPECT_NE(debugPrint.hDebugFile, 0);
  return debugPath_;
}

std::string SolverTest::CloseDebugFile() {
  if (debugPrint.hDebugFile != 0) _lclose(debugPrint.hDebugFile);
  // Zero marks the file as closed, so TearDown does not close it again.
  debugPrint.hDebugFile = 0;
  std::ifstream in(debugPath_, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(debugPath_);
  return bytes;
}
