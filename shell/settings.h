// The program-wide start-up values that InitSettings sets (and File Clear puts back): the
// line metrics of the row layouts, the defaults File New applies to a new model, the
// preferences, the seeds and the remembered plot, scenario, Monte Carlo, import and caution
// choices. One instance, reached by name.
#pragma once

#include <cstdint>

struct Settings {
  // Line metrics of the windows that lay out rows of edits.
  std::int32_t cyChar = 0;
  std::int32_t cyRowPad = 8;
  std::int32_t cyRowSpacing = 0;

  // Option codes and flags of a new model (File New).
  std::int16_t iDefStochasticTerms = 1720;
  std::int16_t iDefCriterionForm = 400;
  std::int16_t iDefSystemForm = 402;
  std::int16_t iDefForwardVars = 404;
  std::int16_t iDefPolicyToParam = 406;
  std::int16_t iDefZForm = 410;
  std::int16_t iDefWForm = 414;
  std::int16_t iDefLambdaForm = 416;
  std::int16_t iDefXdesForm = 418;
  std::int16_t iDefUdesForm = 421;
  std::int16_t iDefOption450 = 450;
  std::int16_t iDefOption452 = 452;
  std::int16_t iDefRandomSource = 454;
  std::int16_t bDefDeterministic = 0;
  std::int16_t bDefAdditiveNoise = 0;
  std::int16_t bDefParamUncertainty = 0;
  std::int16_t bDefMeasError = 0;
  std::int16_t bDefRandomTheta0 = 0;
  std::int16_t bDefRandomX0 = 0;
  std::int16_t bDefNoiseSystemEq = 0;
  std::int16_t bDefNoiseMeasEq = 0;
  std::int16_t bDefNoiseParamEq = 0;
  std::uint16_t wDefOption313 = 0;

  // 1 while File New runs its dialogs: their OK buttons then store without transforming.
  std::int32_t bInNewModel = 0;

  double dZeroThreshold = 1e-6;
  double dMachineEps = 0.0;
  // The two Monte Carlo seeds are not kept here: InitSettings and the seed dialog write them
  // straight into the generator's own state (randomState), so a seed set never misses it.

  std::int32_t iDefNumberFormat = 770;

  // The Preferences menu's three check-mark items.
  std::int16_t bAskScenario = 0;
  std::int16_t bWarningMessages = 1;
  std::int16_t bDebugImportedMatrices = 1;

  // Plot and scenario-plot choices.
  std::int16_t iPlotVarKind = 2150;
  std::int16_t bPlotExit = 0;
  std::int16_t iPlotPathKind = 2101;
  std::int16_t iScenVarKind = 2550;
  std::int16_t bScenExit = 0;
  std::int16_t iScenPathKind = 2500;
  std::int16_t bScenDeselect = 0;
  std::int32_t iScenSel1 = 0;
  std::int32_t iScenSel2 = 1;
  std::int32_t iScenSel3 = 2;
  std::int32_t iScenSel4 = 3;
  std::int32_t iScenSel5 = 4;

  // Monte Carlo options and the matrix import's column count.
  std::int32_t iMcStartState = 0;
  std::int32_t iMcStartControl = 0;
  std::int32_t nImportCols = 5;

  std::int32_t nScenarios = 0;
};

extern Settings settings;

// Sets every start-up value: the line metrics of the main window's font, the store's
// allocation marks, the new-model defaults, the QLP debug-print flags, the seeds, the results
// layout, the preferences and the remembered choices. Touches no live option code, size,
// text, list or matrix of the model. Returns 1.
int InitSettings();
