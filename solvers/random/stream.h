// The program-wide pseudo-random stream and the random terms of the Monte Carlo runs.
#pragma once

#include "solvers/random/cholesky.h"
#include "solvers/random/deviates.h"
#include "solvers/random/normal.h"
#include "solvers/random/state.h"
#include "solvers/random/terms.h"
