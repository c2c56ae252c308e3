// Normal vectors with a given mean and covariance, drawn from the program-wide stream through
// the lower Cholesky factor of the covariance.
#pragma once

#include "matrix/arrays.h"

// Scratch of the draws for vectors of up to kmax elements (kmax >= n, ny and np), made once per
// command.
struct RandomWork {
  RandomWork() = default;
  explicit RandomWork(int kmax);
  bool Fits(int kmax) const;

  int kmax = 0;
  DoubleMatrix lmat, checkmat, lmatT;      // kmax x kmax
  DoubleMatrix evector, levector, ranvec;  // kmax x 1
  DoubleMatrix zero;                       // kmax x 1, all 0.0: the mean of the noise terms
};

// ranvec (k x 1) = mu + L e: L the Cholesky factor of sigma (k x k), e k standard deviates.
// The deviates are drawn even when the factor fails (ranvec is then mu). seed is ignored.
void NormalMuSigma(int k, int seed, const DoubleMatrix& mu, const DoubleMatrix& sigma,
                   DoubleMatrix& ranvec, RandomWork& work);
