// What a finished solve hands to the layers above it. The results window and the scenario
// store depend on the solvers, so a solve cannot call them directly: the results layer fills
// these in at start-up. With a hook left empty nothing is shown or asked.
#pragma once

#include <functional>

#include "platform/types.h"

struct SolveHooks {
  // Called once the method's result set and criterion are stored: the results layer sets the
  // display selection (SetDisplayCombination, SetDisplayMethodCount, SetDisplayMethodNames)
  // and opens the results window (DisplayResults). method is the method code of the solve.
  std::function<void(int method)> showResults;
  // Called right after showResults, while solveState.iCurrentMethod names the method: when the
  // preference "Ask scenario question after solution?" is on, SaveScenario(owner).
  std::function<void(HWND owner)> askScenario;
};

extern SolveHooks solveHooks;
