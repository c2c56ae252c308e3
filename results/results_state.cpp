/*
 * Holds the single results state; the start-up defaults go to the model store and the method
 * selection, not into resultsState.
 */
#include "results/results_state.h"

#include "model/store.h"
#include "solvers/solve_state.h"

ResultsState resultsState;

void InitResultsSettings() {
  model.bResultsOut = 1;
  model.bResultsDebugPrint = 0;
  model.bPeriodsAsColumns = 0;
  model.bPeriodsAsRows = 1;
  model.bResultsShowOpt = 1;
  model.bResultsOptDes = 0;
  model.bResultsFullTable = 0;
  solveState.iMethodSel = 2160;
}

void ResetResultsState() {
  resultsState = ResultsState{};
}
