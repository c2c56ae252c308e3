/*
 * Turns the model's settings into the horizon and 0/1 flags a solve takes, refuses unusable sizes,
 * and stores and presents the outcome.
 */
#include "solvers/deterministic/solve_common.h"

#include "matrix/matrix.h"
#include "model/store.h"
#include "platform/messagebox.h"
#include "solvers/hooks.h"
#include "solvers/solution_check.h"
#include "solvers/solve_state.h"

int ModelHorizon() {
  // Eight periods give T = 7; a single one gives T = 0, which AcceptSolveSizes still accepts.
  return model.nPeriods - 1;
}
int ModelTracking() {
  return model.iCriterionForm != 401 ? 1 : 0;
}
int ModelForward() {
  return model.iForwardVars != 404 ? 1 : 0;
}

bool AcceptSolveSizes() {
  if (ModelHorizon() < 0) {
    MessageBox(HWND{}, "The model has no periods to solve.", "Error", MB_OK);
    return false;
  }
  if (ModelForward() == 1 && (model.nMaxLead < 1 || model.nMaxLead > 3)) {
    MessageBox(HWND{}, "Maximum Lead must be 1, 2 or 3.", "Error", MB_OK);
    return false;
  }
  return true;
}

void StorePath(int rows, int last, const DoubleMatrix& src, DoubleMatrix& dst) {
  // A matrix that already has these ranges is reused and overwritten.
  if (!dst.HasRanges(1, rows, 0, last)) dst = mat2(1, rows, 0, last);
  mmovsub(1, rows, 0, last, src, dst);
}

void FinishSolve(HWND hwnd, int method, bool finite, std::string_view cause) {
  if (!finite) ReportNotFinite(cause);
  if (solveHooks.showResults) solveHooks.showResults(method);
  // Set after showResults and reset after askScenario, so it names the method just for the
  // question.
  solveState.iCurrentMethod = static_cast<std::int16_t>(method);
  if (solveHooks.askScenario) solveHooks.askScenario(hwnd);
  solveState.iCurrentMethod = iMethodNone;
}
