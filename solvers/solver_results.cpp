/*
 * Defines the one set of criterion values that the solves fill.
 */
#include "solvers/solver_results.h"

SolverResults solverResults;
