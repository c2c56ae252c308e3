// The effect of policy on the parameters: with the Policy to Parameter option on, each true
// parameter moves in proportion to itself and to N times the relative change of the controls,
// theta(k+1) = (I + diag(N ukpercent(k))) theta(k) + eta(k); the OLIN method adds the same
// effect to its own estimate after each measurement update.
#pragma once

#include "matrix/arrays.h"

// Scratch for np parameters and m controls, made once per command.
struct PolicyWork {
  PolicyWork() = default;
  PolicyWork(int np, int m);
  bool Fits(int np, int m) const;

  DoubleMatrix ukpercent;                              // m x 1
  DoubleMatrix plc;                                    // np x 1
  DoubleMatrix puc;                                    // np x np
  DoubleMatrix eta, thetak, pucthetak, thetak1, kept;  // np x 1
};

// thetatrue column k+1 from column k, the control u of period k and the previous control
// (column k-1 of us), N (np x m) and the noise etas (np x 0..T-1). A previous control below 1e-9
// in size sets ukpercent to 99999.0, raises bUkpercentWarning and writes the warning to the
// debug print file. Returns 0.
int CompThetaTrueOnePeriod(int run, int np, int m, int T, int k, const DoubleMatrix& u,
                           const DoubleMatrix& us, const DoubleMatrix& N, const DoubleMatrix& etas,
                           DoubleMatrix& thetatrue, PolicyWork& work);

// OLIN's insight: thk1k1 (np x 1) += diag(N ukpercent) thetatrue column k. Returns 0.
int CompPolicyParmEffect(int run, int k, int np, int m, int T, const DoubleMatrix& u,
                         const DoubleMatrix& us, const DoubleMatrix& N,
                         const DoubleMatrix& thetatrue, DoubleMatrix& thk1k1, PolicyWork& work);
