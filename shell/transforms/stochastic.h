// Stochastic-level transformations: one step up the ladder deterministic (1720), additive noise
// (1722), parameter uncertainty (1724), measurement error (1728) creates the matrices and lists
// of the new level with neutral values; the step from measurement error back to deterministic
// releases them (they are absent afterwards).
//
// The caller has put the target level into iStochasticTerms (and, for the levels that bring
// parameters or observations, let the Size dialog set their counts). Each routine returns true:
// it always changes the model.
#pragma once

#include "platform/types.h"
#include "shell/transforms/size_menu.h"

bool StochDeterministicToAdditiveNoise();     // 1720 -> 1722
bool StochDeterministicToParamUncertainty();  // 1720 -> 1724
bool StochAdditiveNoiseToParamUncertainty();  // 1722 -> 1724
bool StochParamUncertaintyToMeasError();      // 1724 -> 1728
bool StochMeasErrorToDeterministic();         // 1728 -> 1720

// The Transformations menu's level commands 100, 102, 103, 104 and 106: each acts only from
// the level its menu text names, with the refusal boxes of the menu; 102, 103 and 104 ask for
// the new counts through the Size dialog given. Returns true when the model changed; false
// for any other id.
bool CmdStochasticTransformation(HWND hwnd, UINT id, const SizeDialogRunner& sizeDialog);
