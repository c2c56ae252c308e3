// The random terms of one Monte Carlo run, drawn from the program-wide stream in a fixed order:
// system noise, measurement noise, parameter-equation noise, the initial parameter estimate
// and the initial state estimate. All methods of a run share one draw. Which terms are drawn
// is set by the model's source flags (bNoiseSystemEq, bNoiseMeasEq, bNoiseParamEq,
// bRandomTheta0, bRandomX0). Paths have their periods as columns: xsis n x 0..T-1, zetas
// ny x 1..T, etas np x 0..T-1; vectors are column matrices.
#pragma once

#include "matrix/arrays.h"
#include "solvers/random/normal.h"

// Draws one run's terms in their order. A term whose flag is clear is set to 0 (x0random to X0;
// thetarandom is left as it is); the parameter-equation noise consumes its np T deviates even
// then, so the initial estimates do not depend on that flag. A covariance whose (1,1) element
// is below epsilon gets the "MonteCarlo" box once per command (written to the debug print file
// every time); an empty covariance (np = 0 or ny = 0) draws nothing.
void MonteCarlo(int n, int T, int np, int ny, const DoubleMatrix& theta0, const DoubleMatrix& SITT0,
                DoubleMatrix& thetarandom, const DoubleMatrix& Q, DoubleMatrix& xsis,
                const DoubleMatrix& X0, const DoubleMatrix& SIXX0, DoubleMatrix& x0random,
                const DoubleMatrix& R, DoubleMatrix& zetas, const DoubleMatrix& GAM,
                DoubleMatrix& etas, RandomWork& work);

// The system-noise draw of MonteCarlo alone.
void MonteCarloSystemNoise(int n, int T, const DoubleMatrix& Q, DoubleMatrix& xsis,
                           RandomWork& work);

// MonteCarlo, its final debug entries, then the running sums the caller zeroed before the first
// run: thetaSum (np x 1) += thetarandom; xsisSum (n x 1) += the row sums of xsis over 0..T-1;
// thetaProdSum (np x np) += thetarandom thetarandom'; xsisProdSum (n x n) += xsis(0) xsis(0)'
// (the period-0 column only). Returns 0.
int GenerateRandomTerms(int n, int T, int np, int ny, const DoubleMatrix& theta0,
                        const DoubleMatrix& SITT0, DoubleMatrix& thetarandom, const DoubleMatrix& Q,
                        DoubleMatrix& xsis, const DoubleMatrix& X0, const DoubleMatrix& SIXX0,
                        DoubleMatrix& x0random, const DoubleMatrix& R, DoubleMatrix& zetas,
                        const DoubleMatrix& GAM, DoubleMatrix& etas, DoubleMatrix& thetaSum,
                        DoubleMatrix& xsisSum, DoubleMatrix& thetaProdSum,
                        DoubleMatrix& xsisProdSum, RandomWork& work);
