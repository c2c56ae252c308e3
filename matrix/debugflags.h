// The debug-print flags: what a solve writes to the debug print file. Each flag is a 0/1 word;
// an entry is written when the flag that gates it is 1. The QLP flags belong to the QLP dialog,
// the others to the pages of the debug-print property sheet.
#pragma once

#include <array>
#include <cstdint>
#include <span>

struct DebugPrintFlags {
  // QLP dialog.
  std::int16_t bQlpDbgAll = 0;
  std::int16_t bQlpDbgSystemEquations = 0;
  std::int16_t bQlpDbgCriterion = 0;
  std::int16_t bQlpDbgTrackingToQuadratic = 0;
  std::int16_t bQlpDbgTarselToRegular = 0;
  std::int16_t bQlpDbgForwardLooking = 0;
  std::int16_t bQlpDbgPhiThetaPsi = 0;
  std::int16_t bQlpDbgKp = 0;
  std::int16_t bQlpDbgGg = 0;
  std::int16_t bQlpDbgXu = 0;
  std::int16_t bQlpDbgXuInterm = 0;
  std::int16_t bQlpDbgJ = 0;

  // Defaults of the QLP flags, put back by the settings reset.
  std::int16_t bDefQlpDbgAll = 0;
  std::int16_t bDefQlpDbgSystemEquations = 0;
  std::int16_t bDefQlpDbgCriterion = 0;
  std::int16_t bDefQlpDbgTrackingToQuadratic = 0;
  std::int16_t bDefQlpDbgTarselToRegular = 0;
  std::int16_t bDefQlpDbgForwardLooking = 0;
  std::int16_t bDefQlpDbgPhiThetaPsi = 0;
  std::int16_t bDefQlpDbgKp = 0;
  std::int16_t bDefQlpDbgGg = 0;
  std::int16_t bDefQlpDbgXu = 0;
  std::int16_t bDefQlpDbgXuInterm = 0;
  std::int16_t bDefQlpDbgJ = 0;

  // Summary page.
  std::int16_t bDbgAll = 0;
  std::int16_t bDbgInputsResultsSummary = 0;
  std::int16_t bDbgResultsSummary = 0;
  std::int16_t bDbgFirstRunOnly = 0;
  std::int16_t bDbgRunYOnly = 0;
  std::array<char, 9> szDbgRunY{};  // run number y as typed: at most 8 characters and a NUL
  std::int32_t iDbgRunY = 0;

  // Inputs page.
  std::int16_t bDbgAllInputs = 0;
  std::int16_t bDbgAllModel = 0;
  std::int16_t bDbgSystemEquations = 0;
  std::int16_t bDbgCriterion = 0;
  std::int16_t bDbgOtherInputs = 0;
  std::int16_t bDbgAllConversion = 0;
  std::int16_t bDbgTrackingToQuadratic = 0;
  std::int16_t bDbgTarselToRegular = 0;
  std::int16_t bDbgForwardLooking = 0;
  std::int16_t bDbgMapTheta = 0;
  std::int16_t bDbgAllStochastic = 0;
  std::int16_t bDbgRanVarsInterm = 0;
  std::int16_t bDbgRanVarsFinal = 0;
  std::int16_t bDbgRanVarsMeans = 0;

  // Intermediates page.
  std::int16_t bDbgKpInterm = 0;
  std::int16_t bDbgKp = 0;
  std::int16_t bDbgGg = 0;
  std::int16_t bDbgFwdEachIter = 0;
  std::int16_t bDbgFwdLastTwo = 0;
  std::int16_t bDbgAllMeansCov = 0;
  std::int16_t bDbgProjMeansInterm = 0;
  std::int16_t bDbgProjMeansFinal = 0;
  std::int16_t bDbgProjCovInterm = 0;
  std::int16_t bDbgProjCovFinal = 0;
  std::int16_t bDbgKalmanMeansInterm = 0;
  std::int16_t bDbgKalmanMeansFinal = 0;
  std::int16_t bDbgKalmanCovInterm = 0;
  std::int16_t bDbgKalmanCovFinal = 0;

  // Results page.
  std::int16_t bDbgAllResults = 0;
  std::int16_t bDbgThetaTrueInterm = 0;
  std::int16_t bDbgThetaTrueFinal = 0;
  std::int16_t bDbgThetaMeans = 0;
  std::int16_t bDbgThetaCov = 0;
  std::int16_t bDbgXuInterm = 0;
  std::int16_t bDbgXuFinal = 0;
  std::int16_t bDbgCriterionInterm = 0;
  std::int16_t bDbgCriterionFinal = 0;
  std::int16_t bDbgMcSummary = 0;

  // Averages page.
  std::int16_t bDbgAvgStateByRun = 0;
  std::int16_t bDbgAvgStateByRunT = 0;
  std::int16_t bDbgAvgControlByRun = 0;
  std::int16_t bDbgAvgControlByRunT = 0;
  std::int16_t bDbgVarStateByRun = 0;
  std::int16_t bDbgVarStateByRunT = 0;
  std::int16_t bDbgVarControlByRun = 0;
  std::int16_t bDbgVarControlByRunT = 0;
  std::int16_t bDbgMcArrays = 0;
  std::int16_t bDbgSumSqDiff = 0;
  std::int16_t bDbgAvgAvg = 0;
  std::int16_t bDbgAvgVar = 0;
  std::int16_t bDbgAvgStateByPeriod = 0;
  std::int16_t bDbgAvgStateByPeriodT = 0;
  std::int16_t bDbgAvgControlByPeriod = 0;
  std::int16_t bDbgAvgControlByPeriodT = 0;
  std::int16_t bDbgVarStateByPeriod = 0;
  std::int16_t bDbgVarStateByPeriodT = 0;
  std::int16_t bDbgVarControlByPeriod = 0;
  std::int16_t bDbgVarControlByPeriodT = 0;

  // Saved copies of the 32 per-run flags, written and read only by SaveRestoreDebugPrint.
  std::int16_t bDbgSystemEquationsSaved = 0;
  std::int16_t bDbgCriterionSaved = 0;
  std::int16_t bDbgOtherInputsSaved = 0;
  std::int16_t bDbgTrackingToQuadraticSaved = 0;
  std::int16_t bDbgTarselToRegularSaved = 0;
  std::int16_t bDbgForwardLookingSaved = 0;
  std::int16_t bDbgMapThetaSaved = 0;
  std::int16_t bDbgRanVarsFinalSaved = 0;
  std::int16_t bDbgRanVarsIntermSaved = 0;
  std::int16_t bDbgRanVarsMeansSaved = 0;
  std::int16_t bDbgKpIntermSaved = 0;
  std::int16_t bDbgGgSaved = 0;
  std::int16_t bDbgKpSaved = 0;
  std::int16_t bDbgFwdEachIterSaved = 0;
  std::int16_t bDbgFwdLastTwoSaved = 0;
  std::int16_t bDbgProjMeansIntermSaved = 0;
  std::int16_t bDbgProjMeansFinalSaved = 0;
  std::int16_t bDbgProjCovIntermSaved = 0;
  std::int16_t bDbgProjCovFinalSaved = 0;
  std::int16_t bDbgKalmanMeansIntermSaved = 0;
  std::int16_t bDbgKalmanMeansFinalSaved = 0;
  std::int16_t bDbgKalmanCovIntermSaved = 0;
  std::int16_t bDbgKalmanCovFinalSaved = 0;
  std::int16_t bDbgThetaTrueIntermSaved = 0;
  std::int16_t bDbgThetaTrueFinalSaved = 0;
  std::int16_t bDbgThetaMeansSaved = 0;
  std::int16_t bDbgThetaCovSaved = 0;
  std::int16_t bDbgXuIntermSaved = 0;
  std::int16_t bDbgXuFinalSaved = 0;
  std::int16_t bDbgCriterionIntermSaved = 0;
  std::int16_t bDbgCriterionFinalSaved = 0;
  std::int16_t bDbgMcSummarySaved = 0;
};

extern DebugPrintFlags debugFlags;

using DebugFlag = std::int16_t DebugPrintFlags::*;

// Group setters: each assigns v (0 or 1) to every flag of its group.
void SetDebugModelInputs(int v);
void SetDebugConversions(int v);
void SetDebugStochElements(int v);
void SetDebugInputs(int v);
void SetDebugMeansCovariances(int v);
void SetDebugResults(int v);
void SetDebugResultsSummary(int v);
void SetDebugInputsAndResultsSummary(int v);
void SetAllDebugPrint(int v);
// Every per-run flag 0 but the Monte Carlo summary.
void SetDebugSummaryOnly();
// save 1 copies the 32 per-run flags into their saved copies, save 0 copies them back; any
// other value does nothing.
void SaveRestoreDebugPrint(int save);

// A per-run flag and its saved copy.
struct PerRunDebugFlag {
  DebugFlag flag;
  DebugFlag saved;
};
// The 32 per-run flags in the order of SetAllDebugPrint.
std::span<const PerRunDebugFlag> PerRunDebugFlags();

// Where a check box lives.
enum class DebugFlagPage { Qlp, Summary, Inputs, Intermediates, Results, Averages };

// A check box of the debug-print dialogs and the flag it shows.
struct DebugFlagControl {
  int id;
  DebugFlagPage page;
  DebugFlag flag;
};
// Every check box of the QLP dialog and of the five pages, page by page.
std::span<const DebugFlagControl> DebugFlagControls();
// The flag of check box id, or nullptr when id is not a debug-print check box.
std::int16_t* DebugFlagByControl(int id);
