/*
 * Defines the one solve state and the one hook table that the solvers share.
 */
#include "solvers/solve_state.h"
#include "solvers/hooks.h"

SolveState solveState;
SolveHooks solveHooks;
