// The working arrays of a Monte Carlo comparison: the model's inputs as the solver inputs read
// them, the parameter maps, the random terms of the current run and the paths a run writes. The
// Compare driver makes one set per command (zero-filled, with the ranges below) and fills the
// inputs before the first run; the closed-loop runs read the inputs and write only the outputs.
#pragma once

#include "matrix/arrays.h"
#include "solvers/deterministic/solve_arrays.h"

// The system and criterion (A, B, cs, D1..D3, F, lamlin, lams, utws, wlin, ws, xtws and x0, the
// true initial state X0) are the model's true system, never changed by a run.
struct ClosedLoopArrays : SystemArrays {
  ClosedLoopArrays() = default;
  // n states, m controls, l exogenous variables, T the last period, np parameters, ny = n
  // observations.
  ClosedLoopArrays(int n, int m, int l, int T, int np);

  int n = 0, m = 0, l = 0, T = 0, np = 0, ny = 0;
  int tracking = 1;  // 1 unless iCriterionForm is 401
  int forward = 0;   // 1 unless iForwardVars is 404

  // Parameters and additive noise.
  DoubleMatrix theta0, theta0diff;  // np x 1
  DoubleMatrix sitt0;               // np x np
  DoubleMatrix q;                   // n x n
  IntMatrix ithn;                   // np x 3, checked before the runs
  DoubleMatrix xsis;                // n x 0..T-1
  // Measurement error (or the defaults without it).
  DoubleMatrix d, gam;       // np x np
  DoubleMatrix h;            // ny x n
  DoubleMatrix sixx0;        // n x n
  DoubleMatrix sitx0;        // np x n
  DoubleMatrix r;            // ny x ny
  DoubleMatrix zetas;        // ny x 1..T
  DoubleMatrix etas;         // np x 0..T-1
  DoubleMatrix th0dev;       // np x 1
  DoubleMatrix x0dev;        // n x 1
  DoubleMatrix G, g;         // the handcrafted rule: m x n, m x 1
  DoubleMatrix npolicyparm;  // N, np x m
  // Parameter maps: the parameter (1..np) each element of A, B and c is, or 0; the derivative
  // arrays of the filter (ath 1..n x 1..np x 1..n, bth 1..m x .., cth 1..l x ..).
  IntMatrix napar, nbpar, ncpar;  // n x n, n x m, n x l
  IntMatrix nmap;                 // np x 1
  DoubleArray3 ath, bth, cth;
  // Run state: the initial estimates of the run and the paths it writes.
  DoubleMatrix thetarandom;  // np x 1
  DoubleMatrix x0random;     // n x 1
  DoubleMatrix thetas;       // np x 0..T, the method's parameter estimates
  DoubleMatrix thetatrue;    // np x 0..T, column 0 set by the driver
  DoubleMatrix xs;           // n x 0..T
  DoubleMatrix us;           // m x 0..T-1
};
