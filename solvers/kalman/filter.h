// The augmented-state Kalman filter of the closed-loop Monte Carlo runs. A period calls KStep,
// Sigk1k and Sigk1k1 in this order, each from the same (k|k) state; the run copies the
// (k+1|k+1) results into its (k|k) arrays afterwards. The filter keeps no state of its own.
#pragma once

#include "solvers/kalman/predict.h"
#include "solvers/kalman/setup.h"
#include "solvers/kalman/update.h"
#include "solvers/kalman/work.h"
