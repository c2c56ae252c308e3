// Parameter Updating: Stochastic w/o Updating: nmc Monte Carlo runs of the handcrafted feedback
// rule u(k) = G x(k) + g on the system with additive noise, x(k+1) = A x(k) + B u(k) + c(k) +
// xsi(k), with nothing estimated or updated. Each run draws the noise path (or reuses the one
// read from the model), simulates the rule from x0 and stores the paths in the HCFR result set;
// when CE or OLF is also checked, the criterion of the HCFR path is valued. CE and OLF
// themselves are not solved. No results window opens; a single run ends with a box.
#pragma once

#include <cstdint>

#include "matrix/arrays.h"
#include "platform/types.h"
#include "solvers/deterministic/solve_arrays.h"
#include "solvers/montecarlo/oneperiod.h"

// Menu commands that run it: "Stochastic w/o Updating" under Parameter Updating (after the
// shell's METHOD_WO dialog) and under Parameter Updating w Debug Print (after the debug-file
// prompt, the debug-print options and METHOD_WO).
inline constexpr int IDM_STOCH_WO_UPDATING = 141;
inline constexpr int IDM_STOCH_WO_UPDATING_PRINT = 146;

// The METHOD_WO dialog's choices. One instance, reached by name; the shell's dialog sets it.
struct StochWoMethods {
  std::int16_t bMethodWoHcfr = 0;
  std::int16_t bMethodWoCe = 0;
  std::int16_t bMethodWoOlf = 0;
};

extern StochWoMethods stochWoMethods;

// The command. hwnd (the main window) parents the progress bar. Returns 0 when refused
// (deterministic stochastic terms, or no periods), 1 otherwise.
int SolveStochWoUp(HWND hwnd);

// The working arrays of the command for n states, m controls, l exogenous variables, np
// parameters and T periods, made zero-filled once.
// The system and criterion are those every solve reads (D1..D3 read, not used).
struct StochWoArrays : SystemArrays {
  StochWoArrays(int n, int m, int l, int np, int T);

  int n, m, l, np, T;
  int tracking = 1;
  DoubleMatrix q, xsis;        // Q (n x n) and the noise path (n x 0..T-1)
  DoubleMatrix G, g;           // the rule
  DoubleMatrix theta0, sitt0;  // read when OLF is checked, not used
  IntMatrix ithn;
  DoubleMatrix xs, us;     // the run's paths
  DoubleMatrix x, xk1, u;  // the state, the next state and the control of a period
  OnePeriodWork step;
};

// One run of the rule from x0: xs, us, and the HCFR result set. Returns 1, or 0 when its period
// line could not be written (the run then goes on unprinted).
int SolveStochWoUpHcfr(StochWoArrays& a);

// J := the criterion of the run's paths. Returns 1, or 0 when its header could not be written.
int SolveStochWoUpHcfrCrit(const StochWoArrays& a, double& J);
