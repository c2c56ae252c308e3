// Moving the terminal period: every period-wide matrix gains "0" periods at its end or loses
// its last ones, and the paths are made anew for the new horizon.
#include <string>

#include "platform/messagebox.h"
#include "shell/transforms/size_internal.h"

using namespace transform_size;

namespace {

void SetPeriods(int nTerminalPeriod) {
  ModelStore& s = model;
  SetCount(s.nTerminalPeriod, s.szTerminalPeriod, nTerminalPeriod);
  SetCount(s.nPeriods, s.szPeriods, s.nTerminalPeriod - s.nInitialPeriod + 1);
  SetCount(s.nt, s.szNt, s.nPeriods - 1);
}

}  // namespace

bool ChangeTerminalPeriod(int nTerminalPeriodFrom) {
  ModelStore& s = model;
  if (s.nPeriods < 1) {
    // A horizon without a period cannot hold a path; the model keeps its old horizon.
    SetPeriods(nTerminalPeriodFrom);
    RecreateStatePaths();
    RecreateControlPaths();
    RecreateParamPaths();
    MessageBox(HWND{},
               "The terminal period must not come before the initial period.\r The terminal "
               "period was not changed.",
               "Warning!", MB_ICONEXCLAMATION);
    return false;
  }
  const int P = s.nPeriods;
  const int T = s.nt;
  ResizeStringList(P, s.lpszPeriodLabels);
  if (s.iZForm == 411) ResizeCellMatrixCols(T, s.lpszMatZT);
  if (s.iWForm == 414) ResizeCellMatrixCols(P, s.lpszMatWT);
  if (s.iLambdaForm == 416) ResizeCellMatrixCols(T, s.lpszMatLAMBDAT);
  if (s.iXdesForm == 418 || s.iXdesForm == 419) ResizeCellMatrixCols(P, s.lpszMatXDEST);
  if (s.iUdesForm == 421) ResizeCellMatrixCols(T, s.lpszMatUDEST);
  const int level = s.iStochasticTerms;
  if (level == 1722 || level == 1724 || level == 1728) ResizeCellMatrixCols(T, s.lpszMatXSIS);
  // The measurement-error group follows the horizon wherever it exists, whatever the level.
  ResizeCellMatrixCols(T, s.lpszMatZETAS);
  ResizeCellMatrixCols(T, s.lpszMatETAS);
  RecreateStatePaths();
  RecreateControlPaths();
  RecreateParamPaths();
  ShowTransformation("Changed the terminal time period.");
  return true;
}
