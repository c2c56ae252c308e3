/*
 * Holds the single plot state and lets callers address the five scenario lists by number instead
 * of by field name. Two tables of member pointers fix which field list k means, and
 * ScenarioChoices and SetScenarioChoices go through Scen, so they follow the same order.
 */
#include "results/plot_state.h"

PlotState plotState;

namespace {

using Slot = std::int32_t PlotState::*;
constexpr std::array<Slot, kScenarioLists> kScenSel = {&PlotState::iScenSel1, &PlotState::iScenSel2,
                                                       &PlotState::iScenSel3, &PlotState::iScenSel4,
                                                       &PlotState::iScenSel5};
constexpr std::array<Slot, kScenarioLists> kScen = {&PlotState::iScen1, &PlotState::iScen2,
                                                    &PlotState::iScen3, &PlotState::iScen4,
                                                    &PlotState::iScen5};

}  // namespace

// The checked at() throws for k outside 0..4; a negative k becomes a huge index and throws too.
// The reference points into plotState, so a later ResetPlotState changes the value seen through
// it.
std::int32_t& ScenSel(int k) {
  return plotState.*kScenSel.at(static_cast<std::size_t>(k));
}

std::int32_t& Scen(int k) {
  return plotState.*kScen.at(static_cast<std::size_t>(k));
}

std::array<std::int32_t, kScenarioLists> ScenarioChoices() {
  std::array<std::int32_t, kScenarioLists> out{};
  for (int k = 0; k < kScenarioLists; ++k) out[static_cast<std::size_t>(k)] = Scen(k);
  return out;
}

void SetScenarioChoices(const std::array<std::int32_t, kScenarioLists>& choices) {
  for (int k = 0; k < kScenarioLists; ++k) Scen(k) = choices[static_cast<std::size_t>(k)];
}

void InitPlotSettings() {
  PlotState& p = plotState;
  p.iPlotVarKind = 2150;
  p.bPlotExit = 0;
  p.iPlotPathKind = 2101;
  p.iScenVarKind = 2550;
  p.bScenExit = 0;
  p.iScenPathKind = 2500;
  p.bScenDeselect = 0;
  p.iScenSel1 = 0;
  p.iScenSel2 = 1;
  p.iScenSel3 = 2;
  p.iScenSel4 = 3;
  p.iScenSel5 = 4;
}

void ResetPlotState() {
  plotState = PlotState{};
}
