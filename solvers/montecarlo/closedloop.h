// One closed-loop Monte Carlo run of one method: in every period k = 0..T-1 the method chooses
// its control from what it knows (HCFR its fixed rule; CE, CEWO, OLF and OLIN a rule re-solved
// from k to the horizon with their current estimates), the true economy moves with that control
// and the run's noise, the true parameters move on, and the augmented-state Kalman filter
// updates the method's estimates from the new observation (CEWO keeps its initial parameter
// estimate; OLIN adds the policy effect to its estimate). With forward variables every period
// first iterates on the projected future path until the controls settle. At the end the
// realized paths are valued by the criterion.
//
// Every run starts from the model's true system (a.A, a.B, a.cs with the true parameters of
// period 0, column 0 of a.thetatrue, mapped in), whatever ran before it, so that all methods
// and runs control the same economy. The runs read the inputs of a and write a.xs, a.us,
// a.thetas and columns 1..T of a.thetatrue; ITHN must have passed CheckIthn.
#pragma once

#include "matrix/arrays.h"
#include "solvers/deterministic/forward.h"
#include "solvers/kalman/filter.h"
#include "solvers/montecarlo/closedloop_arrays.h"
#include "solvers/montecarlo/oneperiod.h"
#include "solvers/montecarlo/policyeffect.h"
#include "solvers/olf/without_update.h"

// Everything a run works in, made once per command for the sizes of a and reused by every
// period, method and run.
struct ClosedLoopWork {
  ClosedLoopWork() = default;
  explicit ClosedLoopWork(const ClosedLoopArrays& a);
  bool Fits(const ClosedLoopArrays& a) const;

  int lead = 0;  // nMaxLead with forward variables, else 0: xsiter has columns 0..T + lead

  // The system of the period as the method believes it (its estimate mapped into the model's
  // matrices); after a run, the true system of the run's last period.
  DoubleMatrix A, B, cs;
  DoubleMatrix atrue, btrue, ctruetv;  // the true system of the period
  DoubleMatrix csSave;                 // cs before the forward terms of an iteration pass

  // Filter state: (k|k), (k+1|k) and (k+1|k+1).
  DoubleMatrix xhkk, xhk1k, xhk1k1;        // n x 1
  DoubleMatrix thkk, thk1k, thk1k1;        // np x 1
  DoubleMatrix sixxkk, sixxk1k, sixxk1k1;  // n x n
  DoubleMatrix sitxkk, sitxk1k, sitxk1k1;  // np x n
  DoubleMatrix sittkk, sittk1k, sittk1k1;  // np x np

  DoubleMatrix x, xk1, y, u;         // true state, next true state, observation, control
  DoubleMatrix G, g;                 // rule of the period
  DoubleMatrix theta;                // np x 1 scratch of the true-parameter step
  DoubleMatrix xp, xp1, yp;          // projection state, next projected state, its observation
  DoubleMatrix xsiterStore, xsiter;  // n x 0..T + lead
  DoubleMatrix usiter, usOld;        // m x 0..T-1
  DoubleArray3 gs;                   // m x n x 0..T-1
  DoubleMatrix glcs;                 // m x 0..T-1

  OlfWork gains;
  OnePeriodWork step;
  PolicyWork policy;
  ForwardWork fwd;
  KalmanWork kalman;
};

// The runs. run is the Monte Carlo run number (1..nmc), named in warnings. criterion receives
// the criterion value of the realized paths. CompareCe serves CE and CEWO, CompareOlf OLF and
// OLIN, told apart by solveState.iCurrentMethod. Each returns 0.
int CompareHcfr(int run, ClosedLoopArrays& a, ClosedLoopWork& work, double& criterion);
int CompareCe(int run, ClosedLoopArrays& a, ClosedLoopWork& work, double& criterion);
int CompareOlf(int run, ClosedLoopArrays& a, ClosedLoopWork& work, double& criterion);

// The first iterate of period k: the desired paths (xtws, beyond T its last column) when k is 0
// or an earlier iteration of the command failed, else the stored iterate; usiter := utws.
int InitializeXsiterUsiter(int k, int n, int m, int T, const DoubleMatrix& xtws,
                           const DoubleMatrix& utws, const DoubleMatrix& xsiterStore,
                           DoubleMatrix& xsiter, DoubleMatrix& usiter);

// One projection pass from the true state x of period k with the rules gs, glcs and the
// method's A, B and the c path csSave: xsiter columns k..T and usiter columns k..T-1; the lead
// terms of step j read the columns the previous pass left. Then cs := csSave.
int ProjectionForwVar(int iter, int k, int n, int m, int T, int ny, const DoubleMatrix& A,
                      const DoubleMatrix& B, const DoubleMatrix& csSave, const DoubleMatrix& D1,
                      const DoubleMatrix& D2, const DoubleMatrix& D3, const DoubleMatrix& H,
                      DoubleMatrix& y, const DoubleArray3& gs, const DoubleMatrix& glcs,
                      const DoubleMatrix& x, DoubleMatrix& xsiter, DoubleMatrix& usiter,
                      DoubleMatrix& cs, ClosedLoopWork& work);

// J = sum over k = 0..T of 1/2 (x(k) - xdes(k))' W(k) (x(k) - xdes(k)) plus the same for the
// controls over 0..T-1, the weights being the diagonals in ws and lams.
void SumTracking(int n, int m, int T, const DoubleMatrix& ws, const DoubleMatrix& lams,
                 const DoubleMatrix& xtws, const DoubleMatrix& utws, const DoubleMatrix& xs,
                 const DoubleMatrix& us, double& J);
