// The measurement update of the augmented-state Kalman filter: the prediction (k+1|k) of the
// state and parameter estimates and their covariances, corrected by the observation
// y = H x + noise (covariance R) of period k+1.
#pragma once

#include "matrix/arrays.h"
#include "solvers/kalman/work.h"

// With S = H Sxx H' + R (ny x ny) and hsih = H' S^-1 H:
// sixxk1k1 = Sxx - Sxx hsih Sxx, sitxk1k1 = Stx - Stx hsih Sxx, sittk1k1 = Stt - Stx hsih Stx',
// xhk1k1 = xhk1k + Sxx H' S^-1 (y - H xhk1k), thk1k1 = thk1k + Stx H' S^-1 (y - H xhk1k), all
// from the (k+1|k) values. S is inverted without a singularity test. Returns 1, or 0 when the
// inverse of S is not finite (the estimates that follow are then not finite either).
int Sigk1k1(int n, int m, int np, int ny, const DoubleMatrix& y, const DoubleMatrix& xhk1k,
            const DoubleMatrix& thk1k, const DoubleMatrix& sixxk1k, const DoubleMatrix& sitxk1k,
            const DoubleMatrix& sittk1k, const DoubleMatrix& H, const DoubleMatrix& R,
            DoubleMatrix& xhk1k1, DoubleMatrix& thk1k1, DoubleMatrix& sixxk1k1,
            DoubleMatrix& sitxk1k1, DoubleMatrix& sittk1k1, KalmanWork& work);
