// The small steps of one period that the closed-loop runs share: the parameter vector written
// into A, B and the c path by the parameter map, the true system kept and restored, the true
// parameters and true system moved on, the control of a linear rule, the true step of the
// economy (with and without forward-variable terms), the noiseless projection step and the
// true step without an observation. Vectors are column matrices (n x 1, m x 1, ny x 1); paths
// have their periods as columns (cs, ctruetv, xsis n x 0..T-1, zetas ny x 1..T). Outputs are
// never inputs of the same call.
#pragma once

#include <cstdint>

#include "matrix/arrays.h"

// Set by the Compare driver around the HCFR run: the shared steps then add "/HCFR" to the
// routine's name in their debug labels.
struct ClosedLoopState {
  std::int16_t bRunningHcfr = 0;
};

// One per thread, as solveState.
extern thread_local ClosedLoopState closedLoopState;

// Scratch of the steps for n states, m controls and ny observations, made once per command.
struct OnePeriodWork {
  OnePeriodWork() = default;
  OnePeriodWork(int n, int m, int ny);
  bool Fits(int n, int m, int ny) const;

  DoubleMatrix ax, bu, ctrue, xsi, cxsi, bucxsi;  // n x 1
  DoubleMatrix xe, d1, d2, d3, dxesum;            // n x 1
  DoubleMatrix xhk1, zeta;                        // ny x 1
  DoubleMatrix gx;                                // m x 1
};

// Writes theta (np x 1) into A, B and cs by ITHN (np x 3: kind 0 A, 1 B, 2 the c vector; row;
// column). A c parameter fills its row of cs in every period 0..T-1; one named with a column
// above 1 is written there all the same, after the "Warning!!!!" box (once per command, the
// condition noted in the debug file every time). Rows naming an element outside its matrix
// are never used (the drivers refuse such a table before the runs).
void MapThetaToAbc(int n, int m, int T, int np, const IntMatrix& ITHN, const DoubleMatrix& theta,
                   DoubleMatrix& A, DoubleMatrix& B, DoubleMatrix& cs);

// atrue := A, btrue := B, ctruetv := cs (periods 0..T-1).
void StoreATrue(int n, int m, int T, const DoubleMatrix& A, const DoubleMatrix& B,
                const DoubleMatrix& cs, DoubleMatrix& atrue, DoubleMatrix& btrue,
                DoubleMatrix& ctruetv);
// A := atrue, B := btrue, cs := ctruetv.
void RestoreA(int n, int m, int T, const DoubleMatrix& atrue, const DoubleMatrix& btrue,
              const DoubleMatrix& ctruetv, DoubleMatrix& A, DoubleMatrix& B, DoubleMatrix& cs);

struct PolicyWork;

// thetatrue column k+1 by CompThetaTrueOnePeriod, then mapped into atrue, btrue, ctruetv.
// theta (np x 1) is scratch.
void TrueParameterEvolution(int run, int k, int n, int m, int T, int np, const IntMatrix& ITHN,
                            const DoubleMatrix& u, const DoubleMatrix& us, const DoubleMatrix& N,
                            const DoubleMatrix& etas, DoubleMatrix& thetatrue, DoubleMatrix& atrue,
                            DoubleMatrix& btrue, DoubleMatrix& ctruetv, DoubleMatrix& theta,
                            PolicyWork& policy);

// u = G x + g.
void CompUOnePeriod(int n, int m, const DoubleMatrix& G, const DoubleMatrix& g,
                    const DoubleMatrix& x, DoubleMatrix& u, OnePeriodWork& work);

// xk1 = atrue x + (btrue u + (ctruetv(k) + xsis(k))); y = H xk1 + zetas(k+1).
void CompXOnePeriod(int n, int m, int T, int ny, int k, const DoubleMatrix& atrue,
                    const DoubleMatrix& btrue, const DoubleMatrix& ctruetv, const DoubleMatrix& H,
                    const DoubleMatrix& xsis, const DoubleMatrix& zetas, const DoubleMatrix& x,
                    const DoubleMatrix& u, DoubleMatrix& xk1, DoubleMatrix& y, OnePeriodWork& work);

// The same with the forward terms D1 xe(k+1) + D2 xe(k+2) + D3 xe(k+3) of the iterate xe
// (n x 0..T + nMaxLead); leads above nMaxLead add nothing and their columns are not read.
void CompXOnePeriodForw(int n, int m, int T, int ny, int k, const DoubleMatrix& atrue,
                        const DoubleMatrix& btrue, const DoubleMatrix& ctruetv,
                        const DoubleMatrix& D1, const DoubleMatrix& D2, const DoubleMatrix& D3,
                        const DoubleMatrix& xe, const DoubleMatrix& H, const DoubleMatrix& xsis,
                        const DoubleMatrix& zetas, const DoubleMatrix& x, const DoubleMatrix& u,
                        DoubleMatrix& xk1, DoubleMatrix& y, OnePeriodWork& work);

// The projection step without noise: xk1 = A x + (B u + (cs(k) + forward terms)); y = H xk1.
void CompXForw(int n, int m, int T, int ny, int k, const DoubleMatrix& A, const DoubleMatrix& B,
               const DoubleMatrix& cs, const DoubleMatrix& D1, const DoubleMatrix& D2,
               const DoubleMatrix& D3, const DoubleMatrix& xe, const DoubleMatrix& H,
               const DoubleMatrix& x, const DoubleMatrix& u, DoubleMatrix& xk1, DoubleMatrix& y,
               OnePeriodWork& work);

// xk1 = A x + (B u + (cs(k) + xsis(k))), without an observation.
void CompXOnePeriodWoMeas(int n, int m, int k, const DoubleMatrix& A, const DoubleMatrix& B,
                          const DoubleMatrix& cs, const DoubleMatrix& xsis, const DoubleMatrix& x,
                          const DoubleMatrix& u, DoubleMatrix& xk1, OnePeriodWork& work);
