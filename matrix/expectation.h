// Expectation of a product whose factors have uncertain elements.
#pragma once

#include "matrix/arrays.h"

// R (n x m) = E[X' K Y] for X p x n and Y q x m holding the means of their elements, K p x q.
// IX (p x n) and IY (q x m) give for each element the number of the uncertain parameter it is
// (1..np) or 0 when it is certain; S (np x np) is the covariance of the parameters. Where both
// elements of a term are parameters their covariance is added to the product of the means.
// R must be another matrix than the inputs.
void mexpxky(int p, int n, int q, int m, const IntMatrix& IX, const IntMatrix& IY,
             const DoubleMatrix& X, const DoubleMatrix& K, const DoubleMatrix& Y,
             const DoubleMatrix& S, DoubleMatrix& R);
