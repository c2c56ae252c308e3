/*
 * Holds the per-thread solve state and directs each flag access to the model or to the run in
 * force.
 */
#include "solvers/solve_state.h"

#include "model/store.h"
#include "solvers/hooks.h"

thread_local SolveState solveState;
SolveHooks solveHooks;

namespace {

thread_local RunFlags* runFlags = nullptr;

}  // namespace

std::int16_t& ForwardLoopFailedFlag() {
  return runFlags != nullptr ? runFlags->bForwardLoopFailed : model.bForwardLoopFailed;
}

std::int16_t& UkpercentWarningFlag() {
  return runFlags != nullptr ? runFlags->bUkpercentWarning : model.bUkpercentWarning;
}

// Scopes may nest, each restoring what it found; the flags must outlive their scope.
RunFlagsScope::RunFlagsScope(RunFlags& flags) : previous_(runFlags) {
  runFlags = &flags;
}

RunFlagsScope::~RunFlagsScope() {
  runFlags = previous_;
}
