/*
 * Defines the one shared stream state, starting with no cached deviate.
 */
#include "solvers/random/state.h"

#include "matrix/machineeps.h"

RandomState randomState{0.5F, 27, 0, 0.0, meps()};
