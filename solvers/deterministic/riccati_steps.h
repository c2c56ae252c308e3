// One backward step of the Riccati recursion, shared by the QLP solver and the Compare gains:
// the terms phi, psi, theta and their linear parts from the Riccati matrix K and vector p of
// period k+1, the K and p of period k, and the feedback rule u = G x + g of period k.
// Matrices are 1-based; paths (cs, ws, lams, wlin, lamlin) have their periods as columns from 0.
#pragma once

#include "matrix/arrays.h"
#include "solvers/deterministic/qlp_work.h"

// phi = A' K A + diag(ws column k); theta = B' K B + diag(lams column k); psi = A' K B + F.
void comphi(int n, int m, int T, int k, const DoubleMatrix& A, const DoubleMatrix& B,
            const DoubleMatrix& F, const DoubleMatrix& K, const DoubleMatrix& lams,
            DoubleMatrix& phi, DoubleMatrix& psi, DoubleMatrix& theta, const DoubleMatrix& ws);

// With v = K c(k) + p: philc = A' v + wlin column k; thetalc = B' v + lamlin column k.
void comphilc(int n, int m, int T, int k, const DoubleMatrix& A, const DoubleMatrix& B,
              const DoubleMatrix& cs, const DoubleMatrix& K, const DoubleMatrix& lamlin,
              DoubleMatrix& philc, const DoubleMatrix& p, DoubleMatrix& thetalc,
              const DoubleMatrix& wlin, StepWork& work);
void comphilc(int n, int m, int T, int k, const DoubleMatrix& A, const DoubleMatrix& B,
              const DoubleMatrix& cs, const DoubleMatrix& K, const DoubleMatrix& lamlin,
              DoubleMatrix& philc, const DoubleMatrix& p, DoubleMatrix& thetalc,
              const DoubleMatrix& wlin);

// With P = psi thetainv: Knew = phi - P psi'; pnew = philc - P thetalc.
void compkp(int n, int m, DoubleMatrix& Knew, DoubleMatrix& pnew, const DoubleMatrix& phi,
            const DoubleMatrix& philc, const DoubleMatrix& psi, const DoubleMatrix& thetainv,
            const DoubleMatrix& thetalc, StepWork& work);
void compkp(int n, int m, DoubleMatrix& Knew, DoubleMatrix& pnew, const DoubleMatrix& phi,
            const DoubleMatrix& philc, const DoubleMatrix& psi, const DoubleMatrix& thetainv,
            const DoubleMatrix& thetalc);

// G = -(thetainv psi'); g = -(thetainv thetalc).
void compg(int n, int m, const DoubleMatrix& thetainv, const DoubleMatrix& psi,
           const DoubleMatrix& thetalc, DoubleMatrix& G, DoubleMatrix& g, StepWork& work);
void compg(int n, int m, const DoubleMatrix& thetainv, const DoubleMatrix& psi,
           const DoubleMatrix& thetalc, DoubleMatrix& G, DoubleMatrix& g);

// The same step with every product formed once and written where it is used, for solvers that
// write no step entries to the debug print file (StepEntriesWanted says whether they would).
// The results are bit for bit those of the routines above.
bool StepEntriesWanted();
// phi, psi and theta as comphi forms them, with K A and K B formed once into work.
void StepTerms(int n, int m, int k, const DoubleMatrix& A, const DoubleMatrix& B,
               const DoubleMatrix& F, const DoubleMatrix& K, const DoubleMatrix& lams,
               const DoubleMatrix& ws, DoubleMatrix& phi, DoubleMatrix& psi, DoubleMatrix& theta,
               StepWork& work);
// Knew and pnew as compkp forms them; leaves psi' in work.psiT for StepRule.
void StepUpdate(int n, int m, DoubleMatrix& Knew, DoubleMatrix& pnew, const DoubleMatrix& phi,
                const DoubleMatrix& philc, const DoubleMatrix& psi, const DoubleMatrix& thetainv,
                const DoubleMatrix& thetalc, StepWork& work);
// G and g as compg forms them, from the psi' that StepUpdate left in work.
void StepRule(int n, int m, const DoubleMatrix& thetainv, const DoubleMatrix& thetalc,
              DoubleMatrix& G, DoubleMatrix& g, StepWork& work);
// The same rule written straight into slice k of gs and column k of glcs.
void StepRuleInto(int n, int m, int k, const DoubleMatrix& thetainv, const DoubleMatrix& thetalc,
                  DoubleArray3& gs, DoubleMatrix& glcs, StepWork& work);
