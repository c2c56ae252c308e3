// The feedback rules of the Compare methods: in every period k of a closed-loop run CE and
// CEWO (taking the parameter estimate as the truth) and OLF and OLIN (taking expectations over
// the current parameter covariance Stt) solve the control problem again from the horizon T back
// to k, with A, B and cs holding the method's current estimate. The plain forms return the rule
// u = G x + g of period k; the Forw forms the rules of every period k..T-1 (slice j of gs,
// column j of glcs; periods below k are not written), which the forward-variable iteration
// projects with. The per-step pieces are those of the QLP and OLF solvers. Each returns 0.
#pragma once

#include "matrix/arrays.h"
#include "solvers/olf/without_update.h"

int CompKpgCe(int k, int n, int m, int T, const DoubleMatrix& A, const DoubleMatrix& B,
              const DoubleMatrix& cs, const DoubleMatrix& ws, const DoubleMatrix& F,
              const DoubleMatrix& lams, const DoubleMatrix& wlin, const DoubleMatrix& lamlin,
              DoubleMatrix& G, DoubleMatrix& g, OlfWork& work);

// IA (n x n), IB (n x m) and IC (n x l) name the parameter each element of A, B and c is.
int CompKpg(int k, int n, int m, int T, const DoubleMatrix& A, const DoubleMatrix& B,
            const DoubleMatrix& cs, const DoubleMatrix& ws, const DoubleMatrix& F,
            const DoubleMatrix& lams, const DoubleMatrix& wlin, const DoubleMatrix& lamlin, int np,
            const IntMatrix& IA, const IntMatrix& IB, const IntMatrix& IC, const DoubleMatrix& Stt,
            DoubleMatrix& G, DoubleMatrix& g, OlfWork& work);

int CompKpgCeForw(int k, int n, int m, int T, const DoubleMatrix& A, const DoubleMatrix& B,
                  const DoubleMatrix& cs, const DoubleMatrix& ws, const DoubleMatrix& F,
                  const DoubleMatrix& lams, const DoubleMatrix& wlin, const DoubleMatrix& lamlin,
                  DoubleArray3& gs, DoubleMatrix& glcs, OlfWork& work);

int CompKpgOlfForw(int k, int n, int m, int T, const DoubleMatrix& A, const DoubleMatrix& B,
                   const DoubleMatrix& cs, const DoubleMatrix& ws, const DoubleMatrix& F,
                   const DoubleMatrix& lams, const DoubleMatrix& wlin, const DoubleMatrix& lamlin,
                   int np, const IntMatrix& IA, const IntMatrix& IB, const IntMatrix& IC,
                   const DoubleMatrix& Stt, DoubleArray3& gs, DoubleMatrix& glcs, OlfWork& work);
