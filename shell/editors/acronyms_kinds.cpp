/*
 * Gathers what the window needs to know of one block: its texts, holder class, element count and
 * store lists. The count is a copy made at the call, while the list pointers lead into the store,
 * so writing through them changes the model. A fresh call therefore shows a count that has changed
 * since the rows were built.
 */
#include "shell/editors/acronyms_kinds.h"

#include "model/store.h"
#include "shell/editors/acronyms.h"

AcrKindInfo AcrKindOf(int kind) {
  ModelStore& s = model;
  switch (kind) {
    case kAcrStates:
      return {"State Variables",    "AcrStateWinHolder", "state", s.n,
              &s.lpszStateAcronyms, &s.lpszStateNames};
    case kAcrControls:
      return {"Control Variables",    "AcrControlWinHolder", "control", s.m,
              &s.lpszControlAcronyms, &s.lpszControlNames};
    case kAcrExog:
      return {"Exogenous Variables", "AcrExogVarWinHolder", "exogenous variable", s.l,
              &s.lpszExogAcronyms,   &s.lpszExogNames};
    case kAcrPeriods:
      return {"Time Periods", "AcrTimePeriodWinHolder", "time period",
              s.nPeriods,     &s.lpszPeriodLabels,      nullptr};
    case kAcrParams:
      return {"Uncertain Parameters", "AcrUncerParaWinHolder", "uncertain parameter", s.np,
              &s.lpszParamAcronyms,   &s.lpszParamNames};
    // Any number without a case of its own ends here, not just kAcrObs.
    default:
      return {"Observation Variables", "AcrObservationWinHolder", "observation variable",
              s.nSizeObservations,     &s.lpszObsAcronyms,        &s.lpszObsNames};
  }
}
