/*
 * Keeps the shared debug-print flags and the ways to change them in bulk. Flags are named by
 * pointers to members, so the group setters, the save and restore loop and the check-box lookup
 * work from lists instead of repeating code for each flag. The group setters build on one another
 * and end in Assign, which writes straight into debugFlags. One table pairs each per-run flag with
 * its saved copy, the other ties dialog control ids to flags; a new flag has to be entered in the
 * lists that should cover it.
 */
#include "matrix/debugflags.h"

#include <algorithm>
#include <array>
#include <initializer_list>

DebugPrintFlags debugFlags;

namespace {

using F = DebugPrintFlags;

// Writes one value through each member pointer into the shared debugFlags. The value is narrowed
// to 16 bits but not reduced to 0 or 1, so a 2 would be stored as 2; callers keep to 0 and 1.
void Assign(std::initializer_list<DebugFlag> flags, int v) {
  for (const DebugFlag flag : flags) debugFlags.*flag = static_cast<std::int16_t>(v);
}

// These are the same 32 flags that SetAllDebugPrint assigns, so whatever it overwrites can be
// saved first and put back. A flag added there needs a row here, or a restore will not bring it
// back. The array size must equal the number of rows: spare elements would hold null member
// pointers, which SaveRestoreDebugPrint would then dereference.
constexpr std::array<PerRunDebugFlag, 32> kPerRun{{
    {&F::bDbgSystemEquations, &F::bDbgSystemEquationsSaved},
    {&F::bDbgCriterion, &F::bDbgCriterionSaved},
    {&F::bDbgOtherInputs, &F::bDbgOtherInputsSaved},
    {&F::bDbgTrackingToQuadratic, &F::bDbgTrackingToQuadraticSaved},
    {&F::bDbgTarselToRegular, &F::bDbgTarselToRegularSaved},
    {&F::bDbgForwardLooking, &F::bDbgForwardLookingSaved},
    {&F::bDbgMapTheta, &F::bDbgMapThetaSaved},
    {&F::bDbgRanVarsFinal, &F::bDbgRanVarsFinalSaved},
    {&F::bDbgRanVarsInterm, &F::bDbgRanVarsIntermSaved},
    {&F::bDbgRanVarsMeans, &F::bDbgRanVarsMeansSaved},
    {&F::bDbgKpInterm, &F::bDbgKpIntermSaved},
    {&F::bDbgGg, &F::bDbgGgSaved},
    {&F::bDbgKp, &F::bDbgKpSaved},
    {&F::bDbgFwdEachIter, &F::bDbgFwdEachIterSaved},
    {&F::bDbgFwdLastTwo, &F::bDbgFwdLastTwoSaved},
    {&F::bDbgProjMeansInterm, &F::bDbgProjMeansIntermSaved},
    {&F::bDbgProjMeansFinal, &F::bDbgProjMeansFinalSaved},
    {&F::bDbgProjCovInterm, &F::bDbgProjCovIntermSaved},
    {&F::bDbgProjCovFinal, &F::bDbgProjCovFinalSaved},
    {&F::bDbgKalmanMeansInterm, &F::bDbgKalmanMeansIntermSaved},
    {&F::bDbgKalmanMeansFinal, &F::bDbgKalmanMeansFinalSaved},
    {&F::bDbgKalmanCovInterm, &F::bDbgKalmanCovIntermSaved},
    {&F::bDbgKalmanCovFinal, &F::bDbgKalmanCovFinalSaved},
    {&F::bDbgThetaTrueInterm, &F::bDbgThetaTrueIntermSaved},
    {&F::bDbgThetaTrueFinal, &F::bDbgThetaTrueFinalSaved},
    {&F::bDbgThetaMeans, &F::bDbgThetaMeansSaved},
    {&F::bDbgThetaCov, &F::bDbgThetaCovSaved},
    {&F::bDbgXuInterm, &F::bDbgXuIntermSaved},
    {&F::bDbgXuFinal, &F::bDbgXuFinalSaved},
    {&F::bDbgCriterionInterm, &F::bDbgCriterionIntermSaved},
    {&F::bDbgCriterionFinal, &F::bDbgCriterionFinalSaved},
    {&F::bDbgMcSummary, &F::bDbgMcSummarySaved},
}};

using P = DebugFlagPage;

// Rows are grouped by page, and ids do not always rise within a page (938 stands before 936), so a
// lookup cannot use binary search. Ids must be unique, because DebugFlagByControl stops at the
// first match. The run number y has no row, since it is not a 0/1 flag word. As above, the array
// size must match the row count.
constexpr std::array<DebugFlagControl, 75> kControls{{
    {800, P::Qlp, &F::bQlpDbgAll},
    {802, P::Qlp, &F::bQlpDbgSystemEquations},
    {804, P::Qlp, &F::bQlpDbgCriterion},
    {806, P::Qlp, &F::bQlpDbgTrackingToQuadratic},
    {808, P::Qlp, &F::bQlpDbgTarselToRegular},
    {810, P::Qlp, &F::bQlpDbgForwardLooking},
    {812, P::Qlp, &F::bQlpDbgPhiThetaPsi},
    {814, P::Qlp, &F::bQlpDbgKp},
    {816, P::Qlp, &F::bQlpDbgGg},
    {818, P::Qlp, &F::bQlpDbgXu},
    {819, P::Qlp, &F::bQlpDbgXuInterm},
    {820, P::Qlp, &F::bQlpDbgJ},

    {900, P::Summary, &F::bDbgAll},
    {901, P::Summary, &F::bDbgInputsResultsSummary},
    {902, P::Summary, &F::bDbgResultsSummary},
    {903, P::Summary, &F::bDbgFirstRunOnly},
    {904, P::Summary, &F::bDbgRunYOnly},

    {905, P::Inputs, &F::bDbgAllInputs},
    {906, P::Inputs, &F::bDbgAllModel},
    {907, P::Inputs, &F::bDbgSystemEquations},
    {908, P::Inputs, &F::bDbgCriterion},
    {910, P::Inputs, &F::bDbgOtherInputs},
    {912, P::Inputs, &F::bDbgAllConversion},
    {916, P::Inputs, &F::bDbgTrackingToQuadratic},
    {918, P::Inputs, &F::bDbgTarselToRegular},
    {920, P::Inputs, &F::bDbgForwardLooking},
    {921, P::Inputs, &F::bDbgMapTheta},
    {923, P::Inputs, &F::bDbgAllStochastic},
    {926, P::Inputs, &F::bDbgRanVarsInterm},
    {927, P::Inputs, &F::bDbgRanVarsFinal},
    {928, P::Inputs, &F::bDbgRanVarsMeans},

    {929, P::Intermediates, &F::bDbgKpInterm},
    {930, P::Intermediates, &F::bDbgKp},
    {931, P::Intermediates, &F::bDbgGg},
    {932, P::Intermediates, &F::bDbgFwdEachIter},
    {933, P::Intermediates, &F::bDbgFwdLastTwo},
    {934, P::Intermediates, &F::bDbgAllMeansCov},
    {938, P::Intermediates, &F::bDbgProjMeansInterm},
    {936, P::Intermediates, &F::bDbgProjMeansFinal},
    {944, P::Intermediates, &F::bDbgProjCovInterm},
    {940, P::Intermediates, &F::bDbgProjCovFinal},
    {947, P::Intermediates, &F::bDbgKalmanMeansInterm},
    {946, P::Intermediates, &F::bDbgKalmanMeansFinal},
    {949, P::Intermediates, &F::bDbgKalmanCovInterm},
    {948, P::Intermediates, &F::bDbgKalmanCovFinal},

    {970, P::Results, &F::bDbgAllResults},
    {971, P::Results, &F::bDbgThetaTrueInterm},
    {972, P::Results, &F::bDbgThetaTrueFinal},
    {974, P::Results, &F::bDbgThetaMeans},
    {978, P::Results, &F::bDbgThetaCov},
    {982, P::Results, &F::bDbgXuInterm},
    {980, P::Results, &F::bDbgXuFinal},
    {988, P::Results, &F::bDbgCriterionInterm},
    {984, P::Results, &F::bDbgCriterionFinal},
    {992, P::Results, &F::bDbgMcSummary},

    {3000, P::Averages, &F::bDbgAvgStateByRun},
    {3004, P::Averages, &F::bDbgAvgStateByRunT},
    {3008, P::Averages, &F::bDbgAvgControlByRun},
    {3012, P::Averages, &F::bDbgAvgControlByRunT},
    {3016, P::Averages, &F::bDbgVarStateByRun},
    {3020, P::Averages, &F::bDbgVarStateByRunT},
    {3024, P::Averages, &F::bDbgVarControlByRun},
    {3028, P::Averages, &F::bDbgVarControlByRunT},
    {3032, P::Averages, &F::bDbgMcArrays},
    {3036, P::Averages, &F::bDbgSumSqDiff},
    {3040, P::Averages, &F::bDbgAvgAvg},
    {3044, P::Averages, &F::bDbgAvgVar},
    {3100, P::Averages, &F::bDbgAvgStateByPeriod},
    {3104, P::Averages, &F::bDbgAvgStateByPeriodT},
    {3108, P::Averages, &F::bDbgAvgControlByPeriod},
    {3112, P::Averages, &F::bDbgAvgControlByPeriodT},
    {3116, P::Averages, &F::bDbgVarStateByPeriod},
    {3120, P::Averages, &F::bDbgVarStateByPeriodT},
    {3124, P::Averages, &F::bDbgVarControlByPeriod},
    {3128, P::Averages, &F::bDbgVarControlByPeriodT},
}};

}  // namespace

void SetDebugModelInputs(int v) {
  Assign({&F::bDbgSystemEquations, &F::bDbgCriterion, &F::bDbgOtherInputs}, v);
}

void SetDebugConversions(int v) {
  Assign({&F::bDbgTrackingToQuadratic, &F::bDbgTarselToRegular, &F::bDbgForwardLooking,
          &F::bDbgMapTheta},
         v);
}

void SetDebugStochElements(int v) {
  Assign({&F::bDbgRanVarsInterm, &F::bDbgRanVarsFinal, &F::bDbgRanVarsMeans}, v);
}

// Covers the ten individual input flags. The bDbgAllInputs, bDbgAllModel, bDbgAllConversion and
// bDbgAllStochastic words are left as they were.
void SetDebugInputs(int v) {
  SetDebugModelInputs(v);
  SetDebugConversions(v);
  SetDebugStochElements(v);
}

void SetDebugMeansCovariances(int v) {
  Assign({&F::bDbgProjMeansInterm, &F::bDbgProjMeansFinal, &F::bDbgProjCovInterm,
          &F::bDbgProjCovFinal, &F::bDbgKalmanMeansInterm, &F::bDbgKalmanMeansFinal,
          &F::bDbgKalmanCovInterm, &F::bDbgKalmanCovFinal},
         v);
}

void SetDebugResults(int v) {
  Assign({&F::bDbgThetaTrueInterm, &F::bDbgThetaTrueFinal, &F::bDbgThetaMeans, &F::bDbgThetaCov,
          &F::bDbgXuInterm, &F::bDbgXuFinal, &F::bDbgCriterionInterm, &F::bDbgCriterionFinal,
          &F::bDbgMcSummary},
         v);
}

// These three flags also belong to SetDebugResults. Passing 0 clears just these three, so other
// result flags that are already 1 stay on.
void SetDebugResultsSummary(int v) {
  Assign({&F::bDbgThetaMeans, &F::bDbgXuFinal, &F::bDbgCriterionFinal}, v);
}

void SetDebugInputsAndResultsSummary(int v) {
  SetDebugModelInputs(v);
  SetDebugResultsSummary(v);
}

// Reaches all 32 per-run flags: 10 for inputs, the 5 listed here, 8 for means and covariances and
// 9 for results. The QLP, summary-page and averages flags keep their values.
void SetAllDebugPrint(int v) {
  SetDebugInputs(v);
  Assign({&F::bDbgKpInterm, &F::bDbgGg, &F::bDbgKp, &F::bDbgFwdEachIter, &F::bDbgFwdLastTwo}, v);
  SetDebugMeansCovariances(v);
  SetDebugResults(v);
}

void SetDebugSummaryOnly() {
  SetAllDebugPrint(0);
  // This has to follow the clearing call, which sets bDbgMcSummary to 0 through SetDebugResults.
  debugFlags.bDbgMcSummary = 1;
}

// There is one saved copy per flag, so saves do not nest: a second save replaces the first. A
// restore without an earlier save sets the 32 flags to 0, the initial value of the copies. A
// caller can save, call SetDebugSummaryOnly for a while, then restore the user's choices.
void SaveRestoreDebugPrint(int save) {
  if (save != 0 && save != 1) return;
  for (const PerRunDebugFlag& f : kPerRun) {
    if (save == 1) {
      debugFlags.*f.saved = debugFlags.*f.flag;
    } else {
      // The saved copy is kept, so the same state can be restored more than once.
      debugFlags.*f.flag = debugFlags.*f.saved;
    }
  }
}

// The span views a constant table that lives as long as the program. Its rows hold member
// pointers, not values, so a reader applies them to debugFlags to get the current setting.
std::span<const PerRunDebugFlag> PerRunDebugFlags() {
  return kPerRun;
}

std::span<const DebugFlagControl> DebugFlagControls() {
  return kControls;
}

// The result points into debugFlags itself, so writing through it changes the live flag. For
// example, 938 yields bDbgProjMeansInterm, while 801 has no row and yields nullptr, which callers
// must test for.
std::int16_t* DebugFlagByControl(int id) {
  const auto it = std::find_if(kControls.begin(), kControls.end(),
                               [id](const DebugFlagControl& c) { return c.id == id; });
  return it == kControls.end() ? nullptr : &(debugFlags.*(it->flag));
}
