// Working matrices of the Riccati and simulation steps. The solvers re-run these steps many
// times per solve (every period of every Monte Carlo run re-solves to the horizon), so the
// matrices are made once for a model's sizes and reused instead of being allocated per step.
#pragma once

#include "matrix/arrays.h"

// Scratch of the step routines (comphilc, compkp, compg, compu, compuhcfr, compx) for n states
// and m controls. The steps overwrite it; nothing in it outlives one call.
struct StepWork {
  StepWork() = default;
  StepWork(int n, int m);
  bool Fits(int n, int m) const;

  DoubleMatrix v;         // n x 1: K c(k) + p
  DoubleMatrix KA;        // n x n: K A, formed once per step
  DoubleMatrix KB;        // n x m: K B, shared by theta and psi
  DoubleMatrix P;         // n x m: psi thetainv
  DoubleMatrix psiT;      // m x n: psi'
  DoubleMatrix PpsiT;     // n x n: P psi'
  DoubleMatrix Pthetalc;  // n x 1: P thetalc
  DoubleMatrix gk;        // m x n: G(k) taken from the gain path
  DoubleMatrix glck;      // m x 1: g(k)
  DoubleMatrix gx;        // m x 1: G x
  DoubleMatrix ax;        // n x 1: A x
  DoubleMatrix bu;        // n x 1: B u
  DoubleMatrix ck;        // n x 1: c(k)
  DoubleMatrix buc;       // n x 1: B u + c(k)
};

// Everything one qlp solve works in, for n states, m controls and T periods: the Riccati
// matrix and vector of the next (K, p) and the current period (Knew, pnew), the step terms,
// the rule of the current period and the rules of all periods (G(k) as slice k of gs, g(k) as
// column k of glcs), and the state and control of the forward simulation. After a solve gs and
// glcs hold the feedback rules of that solve.
struct QlpWork {
  QlpWork() = default;
  QlpWork(int n, int m, int T);
  bool Fits(int n, int m, int T) const;

  DoubleMatrix K, p, Knew, pnew;
  DoubleMatrix phi, psi, theta, thetacopy, thetainv;
  DoubleMatrix philc, thetalc;
  DoubleMatrix G, g;
  DoubleArray3 gs;
  DoubleMatrix glcs;
  DoubleMatrix x, u, xk1;
  StepWork step;
};
