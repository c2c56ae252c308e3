// Form transformations: W, Lambda, the desired paths and z between one constant column and one
// column per period (and W into its terminal-different form), the matrix of the new form built
// from the data of the old one. The matrix of the old form stays in the store, unused.
//
// Each routine sets its quantity's option code to the target form itself and returns true when
// the model changed; a "will be lost" question answered No puts the time-varying code back and
// returns false. Callers (the Functional Forms dialog, the menu commands below) run a routine
// only when the model is in its source form.
#pragma once

#include "platform/types.h"

bool WConstantToTerminalDifferent();  // 412 -> 413: WN := W
bool WTerminalDifferentToConstant();  // 413 -> 412: W kept, WN unused
bool WConstantToTimeVarying();        // 412 -> 414: every period of WT := W
bool WTimeVaryingToConstant();        // 414 -> 412: W := period 0 of WT
bool LambdaConstantToTimeVarying();   // 415 -> 416
bool LambdaTimeVaryingToConstant();   // 416 -> 415
bool XdesConstantToTimeVarying();     // 417 -> 418
bool UdesConstantToTimeVarying();     // 420 -> 421
bool ZConstantToTimeVarying();        // 410 -> 411
bool ZTimeVaryingToConstant();        // 411 -> 410

// The Transformations menu's form commands 86, 88, 90, 92, 94, 96, 98 and 81: the routine runs
// only when the quantity is in the form the command starts from; otherwise nothing changes.
// Returns true when the model changed; false for any other id.
bool CmdFormTransformation(UINT id);
