// One forward step of a simulation: the control of period k from a feedback rule, and the
// state of period k+1 from the system x(k+1) = A x(k) + B u(k) + c(k). x, u and xk1 are
// column vectors (n x 1, m x 1); xk1 must not be x.
#pragma once

#include "matrix/arrays.h"
#include "solvers/deterministic/qlp_work.h"

// u = G(k) x + g(k), G(k) being slice k of gs and g(k) column k of glcs. Returns 1, or 0 when
// the period line of the debug print could not be written; u is formed either way.
int compu(int n, int m, int T, int k, const DoubleArray3& gs, const DoubleMatrix& glcs,
          const DoubleMatrix& x, DoubleMatrix& u, StepWork& work);
int compu(int n, int m, int T, int k, const DoubleArray3& gs, const DoubleMatrix& glcs,
          const DoubleMatrix& x, DoubleMatrix& u);

// u = G x + g with one fixed rule (the handcrafted feedback rule). Returns as compu.
int compuhcfr(int n, int m, int k, const DoubleMatrix& G, const DoubleMatrix& g,
              const DoubleMatrix& x, DoubleMatrix& u, StepWork& work);
int compuhcfr(int n, int m, int k, const DoubleMatrix& G, const DoubleMatrix& g,
              const DoubleMatrix& x, DoubleMatrix& u);

// xk1 = A x + (B u + c(k)): both products first, then B u + c(k), then the sum with A x.
void compx(int n, int m, int T, int k, const DoubleMatrix& A, const DoubleMatrix& B,
           const DoubleMatrix& cs, const DoubleMatrix& x, const DoubleMatrix& u, DoubleMatrix& xk1,
           StepWork& work);
void compx(int n, int m, int T, int k, const DoubleMatrix& A, const DoubleMatrix& B,
           const DoubleMatrix& cs, const DoubleMatrix& x, const DoubleMatrix& u, DoubleMatrix& xk1);

// compu and then compx of period k in one pass, for solvers whose print flags for those two
// are off (SimulationEntriesWanted): u = G(k) x + g(k), xk1 = A x + (B u + c(k)), each sum
// formed in the same order as there.
bool SimulationEntriesWanted();
void SimulationStep(int n, int m, int k, const DoubleMatrix& A, const DoubleMatrix& B,
                    const DoubleMatrix& cs, const DoubleArray3& gs, const DoubleMatrix& glcs,
                    const DoubleMatrix& x, DoubleMatrix& u, DoubleMatrix& xk1);
