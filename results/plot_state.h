// The choices of the two plot dialogs, the legend texts of the single-run plot and the two
// plot windows. The option codes are the ids of the radio buttons that choose them. One
// instance, reached by name; the method selection is solveState.iMethodSel.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/types.h"

struct PlotState {
  // "PLOTS".
  std::int16_t iPlotPathKind = 2101;  // 2100 .. 2105
  std::int16_t iPlotVarKind = 2150;   // 2150 states, 2151 controls, 2152 parameters
  std::int16_t bPlotExit = 0;         // 1 after the dialog's Exit button
  // The 0-based variable of either dialog's list at its last OK; -1 when nothing was selected.
  std::int32_t iPlotSeries = 0;

  // "PLOTS-SCENARIOS".
  std::int16_t iScenPathKind = 2500;  // 2500, 2510, 2530, 2533
  std::int16_t iScenVarKind = 2550;   // 2550 states, 2551 controls, 2553 parameters
  std::int16_t bScenDeselect = 0;     // the lists open without selection
  std::int16_t bScenExit = 0;         // 1 after the dialog's Exit button
  // Remembered 0-based selections of the lists "First" .. "Fifth" (-1: none).
  std::int32_t iScenSel1 = 0;
  std::int32_t iScenSel2 = 1;
  std::int32_t iScenSel3 = 2;
  std::int32_t iScenSel4 = 3;
  std::int32_t iScenSel5 = 4;
  // The 1-based scenarios chosen in those lists at the last OK; 0: none.
  std::int32_t iScen1 = 0;
  std::int32_t iScen2 = 0;
  std::int32_t iScen3 = 0;
  std::int32_t iScen4 = 0;
  std::int32_t iScen5 = 0;

  // Legend texts of the single-run plot's six series; a later plot with fewer series leaves
  // the higher entries as they were (they are not drawn).
  std::array<std::string, 6> lpszLegend = {" ", " ", " ", " ", " ", " "};

  HWND hwndPlot{};     // the single-run plot window of the running plot loop
  HWND hwndPlotSce{};  // the scenario plot window of the running plot loop
};

extern PlotState plotState;

// The five scenario lists in order, "First" .. "Fifth".
inline constexpr int kScenarioLists = 5;
// List k's (0-based) remembered selection and chosen scenario.
std::int32_t& ScenSel(int k);
std::int32_t& Scen(int k);
// iScen1 .. iScen5 as one value, and set from one.
std::array<std::int32_t, kScenarioLists> ScenarioChoices();
void SetScenarioChoices(const std::array<std::int32_t, kScenarioLists>& choices);

// The start-up values of the plot choices, set again by File Clear: path and variable kinds,
// exit flags, the deselect box and the remembered list selections. The variable index, the
// chosen scenarios and the legends are kept.
void InitPlotSettings();

// A fresh instance (tests).
void ResetPlotState();
