// What the augmented-state Kalman filter needs before the runs: the derivative arrays of A, B
// and the c vector with respect to the uncertain parameters, built from the parameter map, and
// the measurement inputs of a model without measurement error.
#pragma once

#include "matrix/arrays.h"

// Sets the 1.0 elements of ath (1..n x 1..np x 1..n), bth (1..m x ..) and cth (1..l x ..),
// which arrive zeroed: for parameter i with ITHN row (kind, r, c), kind 0 sets ath[c][i][r],
// kind 1 bth[c][i][r], kind 2 cth[c][i][r]. Rows of another kind, or naming an element outside
// its matrix, set nothing.
void ATheta(int n, int m, int l, int np, const IntMatrix& ITHN, DoubleArray3& ath,
            DoubleArray3& bth, DoubleArray3& cth);

// The inputs of a model below the measurement-error level: D = I (np x np), H = the ny x n
// matrix with 1.0 where row equals column, and SIXX0, SITX0, R, GAM, zetas (ny x 1..T), etas
// (np x 0..T-1) and X0DEV all 0, so the observation is the state measured without error.
void InPelkDefaultsForOlf(int n, int T, int ny, int np, DoubleMatrix& D, DoubleMatrix& H,
                          DoubleMatrix& SIXX0, DoubleMatrix& SITX0, DoubleMatrix& R,
                          DoubleMatrix& GAM, DoubleMatrix& zetas, DoubleMatrix& etas,
                          DoubleMatrix& X0DEV);
