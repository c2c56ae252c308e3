#include "solvers/montecarlo/compare_debug.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/numtext.h"
#include "solvers/random/state.h"

bool SeedLinesWanted() {
  const DebugPrintFlags& f = debugFlags;
  for (const std::int16_t flag :
       {f.bDbgAvgStateByRun, f.bDbgAvgStateByRunT, f.bDbgAvgControlByRun, f.bDbgAvgControlByRunT,
        f.bDbgVarStateByRun, f.bDbgVarStateByRunT, f.bDbgVarControlByRun, f.bDbgVarControlByRunT,
        f.bDbgAvgStateByPeriod, f.bDbgAvgStateByPeriodT, f.bDbgAvgControlByPeriod,
        f.bDbgAvgControlByPeriodT, f.bDbgVarStateByPeriod, f.bDbgVarStateByPeriodT,
        f.bDbgVarControlByPeriod, f.bDbgVarControlByPeriodT, f.bDbgMcArrays, f.bDbgSumSqDiff}) {
    if (flag == 1) return true;
  }
  return false;
}

void WriteSeedLines() {
  if (WriteDebugText(debugPrint.hDebugFile, "\r\n\r\n\r\n Monte Carlo seed for JX generator = " +
                                                std::to_string(randomState.iSeedJx)) == 0) {
    return;
  }
  WriteDebugText(debugPrint.hDebugFile,
                 "\r\n\r\n\r\n Monte Carlo seed for Brens' generator = " +
                     FormatDouble("%f", static_cast<double>(randomState.fSeedBrens)));
}

// The per-run gating leaves a run nothing to print but its warnings: no per-run flag is on (the
// summary and the random-term means are printed by the command itself), nor any flag of the
// QLP routines the gains call; or there is no debug file.
bool QuietMcRuns() {
  if (debugPrint.hDebugFile <= 0) return true;
  for (const PerRunDebugFlag& f : PerRunDebugFlags()) {
    if (f.flag == &DebugPrintFlags::bDbgMcSummary || f.flag == &DebugPrintFlags::bDbgRanVarsMeans) {
      continue;
    }
    if (debugFlags.*f.flag != 0) return false;
  }
  const DebugPrintFlags& q = debugFlags;
  for (const std::int16_t flag :
       {q.bQlpDbgAll, q.bQlpDbgSystemEquations, q.bQlpDbgCriterion, q.bQlpDbgTrackingToQuadratic,
        q.bQlpDbgTarselToRegular, q.bQlpDbgForwardLooking, q.bQlpDbgPhiThetaPsi, q.bQlpDbgKp,
        q.bQlpDbgGg, q.bQlpDbgXu, q.bQlpDbgXuInterm, q.bQlpDbgJ}) {
    if (flag != 0) return false;
  }
  return true;
}
