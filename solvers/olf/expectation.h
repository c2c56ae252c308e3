// The expectation of a quadratic product X' K Y whose factors hold uncertain parameters. The
// open-loop-feedback recursion forms five of these per backward step, so this form costs one
// plain product (order n^3) plus one term per pair of mapped elements, instead of visiting every
// pair of elements of X and Y.
#pragma once

#include <vector>

#include "matrix/arrays.h"

// An element of a factor that is an uncertain parameter.
struct MappedElement {
  int row;    // k (of X) or l (of Y)
  int col;    // i (of X) or j (of Y)
  int param;  // the parameter the element is
};
using MappedElements = std::vector<MappedElement>;

// The mapped elements of a rows x cols element map, rows outer and columns inner.
void CollectMapped(int rows, int cols, const IntMatrix& map, MappedElements& out);

// Scratch storage of ExpectedProduct, kept by the caller across calls so that a backward
// recursion allocates once.
struct ExpectationWorkspace {
  DoubleMatrix ky;
  MappedElements mappedX;
  MappedElements mappedY;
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

// The same with the mapped elements of IX and IY collected beforehand (they stay the same over
// a whole recursion).
void ExpectedProduct(int p, int n, int q, int m, const MappedElements& mappedX,
                     const MappedElements& mappedY, const DoubleMatrix& X, const DoubleMatrix& K,
                     const DoubleMatrix& Y, const DoubleMatrix& S, DoubleMatrix& R,
                     ExpectationWorkspace& work);

// The two halves of that, for products that share K Y: ky (p x m) = K Y, then R from it.
void ExpectationKY(int p, int q, int m, const DoubleMatrix& K, const DoubleMatrix& Y,
                   DoubleMatrix& ky);
void ExpectedProductFromKY(int p, int n, int m, const MappedElements& mappedX,
                           const MappedElements& mappedY, const DoubleMatrix& X,
                           const DoubleMatrix& K, const DoubleMatrix& ky, const DoubleMatrix& S,
                           DoubleMatrix& R);
