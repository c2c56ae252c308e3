// The working matrices that every solve reads with indat, allocated zero-filled for n states,
// m controls and T periods and freed with the solve. The working arrays of Compare and of
// Stochastic w/o Updating start from the same set.
#pragma once

#include "matrix/arrays.h"

struct SystemArrays {
  SystemArrays() = default;
  SystemArrays(int n, int m, int T);

  DoubleMatrix A, B;                // n x n, n x m
  DoubleMatrix cs;                  // n x 0..T-1: C z(k), plus forward terms while iterating
  DoubleMatrix D1, D2, D3;          // n x n
  DoubleMatrix F;                   // n x m
  DoubleMatrix lamlin, lams, utws;  // m x 0..T-1
  DoubleMatrix wlin, ws, xtws;      // n x 0..T
  DoubleMatrix x0;                  // n x 1
};

// Reads them all from the model store (indat).
int ReadSystemArrays(int n, int m, int l, int T, int tracking, int forward, SystemArrays& s);

// The paths and scratch of the forward-variable iteration: xs with lead extra columns (lead 0
// without forward variables), us, usiter, usOld (m x 0..T-1) and csSave (n x 0..T-1).
struct IterationArrays {
  IterationArrays(int n, int m, int T, int lead);

  DoubleMatrix xs, us, usiter, usOld, csSave;
};
