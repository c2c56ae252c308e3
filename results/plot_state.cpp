#include "results/plot_state.h"

PlotState plotState;

void InitPlotSettings() {
  PlotState& p = plotState;
  p.iPlotVarKind = 2150;
  p.bPlotExit = 0;
  p.iPlotPathKind = 2101;
  p.iScenVarKind = 2550;
  p.bScenExit = 0;
  p.iScenPathKind = 2500;
  p.bScenDeselect = 0;
  p.iScenSel = {0, 1, 2, 3, 4};
}

void ResetPlotState() {
  plotState = PlotState{};
}
