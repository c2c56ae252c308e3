// The expectation of a quadratic product X' K Y whose factors hold uncertain parameters. The
// open-loop-feedback recursion forms five of these per backward step, so this form costs one
// plain product (order n^3) plus one term per pair of mapped elements, instead of visiting every
// pair of elements of X and Y.
#pragma once

#include <vector>

#include "matrix/arrays.h"

// Scratch storage of ExpectedProduct, kept by the caller across calls so that a backward
// recursion allocates once.
struct ExpectationWorkspace {
  struct MappedElement {
    int row;    // k (of X) or l (of Y)
    int col;    // i (of X) or j (of Y)
    int param;  // the parameter the element is
  };
  DoubleMatrix ky;
  std::vector<MappedElement> mappedX;
  std::vector<MappedElement> mappedY;
};

// R (n x m) = E[X' K Y] for X (p x n) and Y (q x m) holding the means of their elements, K
// (p x q) certain, IX (p x n) and IY (q x m) naming the parameter (1..np) each element is or 0,
// and S (np x np) the covariance of the parameters:
//   R[i][j] = sum over k, l of K[k][l] X[k][i] Y[l][j]
//           + sum over k, l with IX[k][i] > 0 and IY[l][j] > 0 of K[k][l] S[IX[k][i]][IY[l][j]].
// R must not be X, K or Y.
void ExpectedProduct(int p, int n, int q, int m, const IntMatrix& IX, const IntMatrix& IY,
                     const DoubleMatrix& X, const DoubleMatrix& K, const DoubleMatrix& Y,
                     const DoubleMatrix& S, DoubleMatrix& R, ExpectationWorkspace& work);
