/*
 * Puts the start-up values into several global objects: settings, the debug flags, and the solver,
 * random and results state. InitSettings is the one entry and calls the helpers in turn. It also
 * serves File Clear, so each value is assigned outright instead of relying on the member
 * initializers, which act once per process.
 */
#include "shell/settings.h"

#include <algorithm>

#include "matrix/debugflags.h"
#include "matrix/machineeps.h"
#include "model/store.h"
#include "platform/metrics.h"
#include "results/plot_state.h"
#include "results/results_state.h"
#include "results/scenario_store.h"
#include "solvers/random/state.h"
#include "solvers/solve_state.h"

Settings settings;

namespace {

// The line height of the main window's font; the layer measures it for the back end in use.
void MeasureTextMetrics() {
  settings.cyChar = CurrentMetrics().cyChar;
  settings.cyRowPad = 8;
  // Distance from one row to the next: with cyChar 16 it is 16 + 8 - 2 = 22. It needs cyChar and
  // cyRowPad set first.
  settings.cyRowSpacing = settings.cyChar + settings.cyRowPad - 2;
  // The larger of the two wins: with cyChar 16, a cyButton of 23 gives 23, while one of 14 gives
  // 18.
  settings.cyButtonRow = std::max(settings.cyChar + 2, CurrentMetrics().cyButton);
}

// These repeat the initializers in the Settings struct, so a changed default must be changed in
// both places.
void SetNewModelDefaults() {
  Settings& s = settings;
  s.iDefStochasticTerms = 1720;
  s.iDefCriterionForm = 400;
  s.iDefSystemForm = 402;
  s.iDefForwardVars = 404;
  s.iDefPolicyToParam = 406;
  s.iDefZForm = 410;
  s.iDefWForm = 414;
  s.iDefLambdaForm = 416;
  s.iDefXdesForm = 418;
  s.iDefUdesForm = 421;
  s.iDefOption450 = 450;
  s.iDefOption452 = 452;
  s.iDefRandomSource = 454;
  s.bDefDeterministic = 0;
  s.bDefAdditiveNoise = 0;
  s.bDefParamUncertainty = 0;
  s.bDefMeasError = 0;
  s.bDefRandomTheta0 = 0;
  s.bDefRandomX0 = 0;
  s.bDefNoiseSystemEq = 0;
  s.bDefNoiseMeasEq = 0;
  s.bDefNoiseParamEq = 0;
  s.wDefOption313 = 0;
}

// Each flag exists as a default and a live copy. The defaults are cleared first because the live
// flags are then copied from them; a new flag needs a line in both halves.
void SetQlpDebugDefaults() {
  DebugPrintFlags& f = debugFlags;
  f.bDefQlpDbgAll = 0;
  f.bDefQlpDbgSystemEquations = 0;
  f.bDefQlpDbgCriterion = 0;
  f.bDefQlpDbgTrackingToQuadratic = 0;
  f.bDefQlpDbgTarselToRegular = 0;
  f.bDefQlpDbgForwardLooking = 0;
  f.bDefQlpDbgPhiThetaPsi = 0;
  f.bDefQlpDbgKp = 0;
  f.bDefQlpDbgGg = 0;
  f.bDefQlpDbgXu = 0;
  f.bDefQlpDbgXuInterm = 0;
  f.bDefQlpDbgJ = 0;
  // The live flags follow their defaults.
  f.bQlpDbgAll = f.bDefQlpDbgAll;
  f.bQlpDbgSystemEquations = f.bDefQlpDbgSystemEquations;
  f.bQlpDbgCriterion = f.bDefQlpDbgCriterion;
  f.bQlpDbgTrackingToQuadratic = f.bDefQlpDbgTrackingToQuadratic;
  f.bQlpDbgTarselToRegular = f.bDefQlpDbgTarselToRegular;
  f.bQlpDbgForwardLooking = f.bDefQlpDbgForwardLooking;
  f.bQlpDbgPhiThetaPsi = f.bDefQlpDbgPhiThetaPsi;
  f.bQlpDbgKp = f.bDefQlpDbgKp;
  f.bQlpDbgGg = f.bDefQlpDbgGg;
  f.bQlpDbgXu = f.bDefQlpDbgXu;
  f.bQlpDbgXuInterm = f.bDefQlpDbgXuInterm;
  f.bQlpDbgJ = f.bDefQlpDbgJ;
}

void SetRememberedChoices() {
  Settings& s = settings;
  InitPlotSettings();
  // The same code that the QLP solve commands select, so QLP is the method until another is
  // chosen.
  solveState.iMethodSel = 2160;
  s.iMcStartState = 0;
  s.iMcStartControl = 0;
  s.nImportCols = 5;
  solveState.bCautionOn = 0;
  solveState.iCautionRow = 0;
  solveState.iCautionCol = 0;
  solveState.iCautionPeriod = 0;
  solveState.dCautionValue = 0.0;
  InitScenarioStore();
}

}  // namespace

int InitSettings() {
  MeasureTextMetrics();
  model.bVarNamesAllocated = 0;
  model.bMatricesAllocated = 0;
  SetNewModelDefaults();
  SetQlpDebugDefaults();
  settings.bInNewModel = 0;
  settings.dZeroThreshold = 1e-6;
  settings.dMachineEps = meps();
  // The generator's seeds; the deviate it may hold from the last pair is kept.
  randomState.iSeedJx = 27;
  randomState.fSeedBrens = 0.5F;
  // The results layout and selection, owned by the results layer.
  InitResultsSettings();
  settings.iDefNumberFormat = 770;
  settings.bAskScenario = 0;
  settings.bWarningMessages = 1;
  settings.bDebugImportedMatrices = 1;
  SetRememberedChoices();
  return 1;
}
