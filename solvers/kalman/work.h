// Working matrices of the augmented-state Kalman filter for n states, m controls, l exogenous
// variables, np uncertain parameters and ny observations. The filter runs once per period of
// every method and Monte Carlo run, so the matrices are made once per command and reused; the
// steps overwrite them and nothing in them outlives one call.
#pragma once

#include <vector>

#include "matrix/arrays.h"

// One nonzero element of the derivative of row i of A with respect to theta: A_i[a][p] = v.
struct KalmanAthEntry {
  int a;
  int p;
  double v;
};

struct KalmanWork {
  KalmanWork() = default;
  KalmanWork(int n, int m, int l, int np, int ny);
  bool Fits(int n, int m, int l, int np, int ny) const;

  // Mean prediction.
  DoubleMatrix c, axbuc, ax, bu, buc, eaistx;  // n x 1
  // Derivative of the transition with respect to theta.
  DoubleMatrix fxt;                // n x np
  DoubleMatrix xa, ub, ubc, fxti;  // 1 x np
  // Covariance prediction.
  DoubleMatrix tr4as, tr4bs, eiej4;                // n x n
  DoubleMatrix at, asxxa, asf, asft, fsf, a4, qe;  // n x n
  DoubleMatrix fxtt;                               // np x n
  DoubleMatrix sixtkk;                             // n x np
  DoubleMatrix dsa, dsf;                           // np x n
  DoubleMatrix dt, dsd;                            // np x np
  DoubleMatrix athi;                               // n x np, printed only
  DoubleMatrix athjt;                              // np x n, printed only
  // The nonzero elements of every A_i: by row i, ordered by (a, p) and by (p, a).
  std::vector<KalmanAthEntry> byColumn, byParameter;
  std::vector<int> rowStart;  // entries of row i: [rowStart[i], rowStart[i + 1])
  // Measurement update.
  DoubleMatrix ht;                              // n x ny
  DoubleMatrix hsh, s, scopy, sinverse, check;  // ny x ny
  DoubleMatrix hsih, sxxhsihsxx;                // n x n
  DoubleMatrix stxhsihsxx;                      // np x n
  DoubleMatrix sixtk1k;                         // n x np
  DoubleMatrix stxhsihsxt;                      // np x np
  DoubleMatrix hx, yhx;                         // ny x 1
  DoubleMatrix sxxhs;                           // n x ny
  DoubleMatrix stxhs;                           // np x ny
  DoubleMatrix sxxhsyhx;                        // n x 1
  DoubleMatrix stxhsyhx;                        // np x 1

  int n = 0, m = 0, l = 0, np = 0, ny = 0;
};
