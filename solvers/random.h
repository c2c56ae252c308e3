// The program-wide pseudo-random stream and the random terms of the Monte Carlo runs.
#pragma once

#include "solvers/random_cholesky.h"
#include "solvers/random_deviates.h"
#include "solvers/random_normal.h"
#include "solvers/random_state.h"
#include "solvers/random_terms.h"
