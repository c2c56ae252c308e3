// Size transformations: add states, controls, exogenous variables, observation variables or
// uncertain parameters at the end, delete one of them from anywhere, or move the terminal
// period. Every cell matrix and label list of the kind follows the new count with the data that
// stays; the result paths of the kind are made anew (zeros until the next solve).
//
// The routines read the new counts from the store, where the caller has already put them with
// their texts; an addition gets the count before the change, a deletion the count before it
// and the answer of the "DeleteElem" dialog. A routine that changes nothing puts the count and
// its text back to the count it was given. Each returns true when it changed the model, so the
// caller can mark the model as needing a save.
#pragma once

#include <cstdint>

#include "platform/types.h"

// What the "DeleteElem" dialog returned: the 1-based number of the element typed, and 1 when
// the dialog was closed with OK. A deletion acts only when confirmed and then resets the flag.
struct DeleteElemChoice {
  std::int32_t iDeleteElem = 0;
  std::int32_t bDeleteConfirmed = 0;
};

// Additions: the count grew from the old one given (by any amount) to the store's count.
bool AddStateVariables(int nOldStates);
bool AddControlVariables(int nOldControls);
bool AddExogenousVariables(int nOldExog);
bool AddObservationVariables(int nOldObservations);
bool AddUncertainParameters(int nOldParams);

// Deletions of element choice.iDeleteElem of nOldCount (the count before this deletion; the
// store's count is expected one less). The window handle is not used.
bool DeleteStateVariable(HWND hwnd, int nOldCount, DeleteElemChoice& choice);
bool DeleteControlVariable(HWND hwnd, int nOldCount, DeleteElemChoice& choice);
bool DeleteExogenousVariable(HWND hwnd, int nOldCount, DeleteElemChoice& choice);
bool DeleteObservationVariable(HWND hwnd, int nOldCount, DeleteElemChoice& choice);
bool DeleteUncertainParameter(HWND hwnd, int nOldCount, DeleteElemChoice& choice);

// The terminal period moved from nTerminalPeriodFrom to the store's nTerminalPeriod (whose
// nPeriods and nt are already set). A period count below 1 is refused with a box and the old
// terminal period put back.
bool ChangeTerminalPeriod(int nTerminalPeriodFrom);
