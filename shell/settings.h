// The program-wide start-up values that InitSettings sets (and File Clear puts back): the
// line metrics of the row layouts, the defaults File New applies to a new model, the
// preferences and the remembered Monte Carlo, import and caution choices. One instance,
// reached by name.
#pragma once

#include <cstdint>

struct Settings {
  // Line metrics of the windows that lay out rows of edits.
  std::int32_t cyChar = 0;
  std::int32_t cyRowPad = 8;
  std::int32_t cyRowSpacing = 0;
  // Height of the OK and Cancel bar of the acronyms and description windows: a line, or what
  // the screen's buttons need when that is more.
  std::int32_t cyButtonRow = 0;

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

  // The plot and scenario-plot choices and the scenario count are not kept here: InitSettings
  // puts back the results layer's own (plotState, scenarioStore), which the plots read.

  // Monte Carlo options and the matrix import's column count.
  std::int32_t iMcStartState = 0;
  std::int32_t iMcStartControl = 0;
  std::int32_t nImportCols = 5;
};

extern Settings settings;

// Sets every start-up value: the line metrics of the main window's font, the store's
// allocation marks, the new-model defaults, the QLP debug-print flags, the seeds, the results
// layout, the preferences, the remembered choices, the plot choices and an empty scenario
// store. Touches no live option code, size, text, list or matrix of the model. Returns 1.
int InitSettings();
