/*
 * Draws the random inputs of a Monte Carlo run and adds them to running sums. GenerateRandomTerms
 * calls MonteCarlo for the draws, which takes each term in turn through a warning test on its
 * covariance and then NormalMuSigma, once for a vector or once per period for a path. The terms
 * share one stream, so their order and the number of deviates each consumes decide the values of
 * those that follow. The model flags choose between drawing a term and filling in its fixed value,
 * and the debug flags affect printing only.
 */
#include "solvers/random/terms.h"

#include <string>
#include <string_view>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/elementwise.h"
#include "matrix/moves.h"
#include "model/store.h"
#include "solvers/debug_matrix_print.h"
#include "solvers/montecarlo/closedloop_boxes.h"
#include "solvers/random/deviates.h"
#include "solvers/random/state.h"

namespace {

constexpr std::string_view kSystemNoiseText =
    "Warning the (1,1) element in the system equations \t\t\r"
    " additive error covariance, Q, is less than epsilon, \t\t\r"
    " so that matrix may not be invertible as is \t\t\r"
    " required for the Monte Carlo generator. \t\t\r"
    " The Cholesky routine will return a zero matrix \t\t\r"
    " and this could cause misleading results. \t\t\r"
    " The warning after this one from the Cholesky subroutine \t\t\r"
    " may be repeated once for each time period.";
constexpr std::string_view kMeasNoiseText =
    "Warning the (1,1) element in the measurement \t\t\r"
    " error covariance, R, is less than epsilon, \t\t\r"
    " so that matrix may not be invertible as is \t\t\r"
    " required for the Monte Carlo generator. \t\t\r"
    " The Cholesky routine will return a zero matrix \t\t\r"
    " and this could cause misleading results. \t\t\r"
    " The warning after this one from the Cholesky subroutine \t\t\r"
    " may be repeated once for each time period.";
constexpr std::string_view kParamNoiseText =
    "Warning the (1,1) element in the measurement \t\t\r"
    " error covariance, GAM, is less than epsilon, \t\t\r"
    " so that matrix may not be invertible as is \t\t\r"
    " required for the Monte Carlo generator. \t\t\r"
    " The Cholesky routine will return a zero matrix \t\t\r"
    " and this could cause misleading results. \t\t\r"
    " The warning after this one from the Cholesky subroutine \t\t\r"
    " may be repeated once for each time period.";
constexpr std::string_view kTheta0Text =
    "Warning the (1,1) element in the parameter \t\t\r"
    " covariance, SITT0, is less than epsilon, \t\t\r"
    " so that matrix may not be invertible as is \t\t\r"
    " required for the Monte Carlo generator. \t\t\r"
    " The Cholesky routine will return a zero matrix \t\t\r"
    " and this could cause misleading results. ";
constexpr std::string_view kX0Text =
    "Warning the (1,1) element in the parameter \t\t\r"
    " covariance, SIXX0, is less than epsilon, \t\t\r"
    " so that matrix may not be invertible as is \t\t\r"
    " required for the Monte Carlo generator. \t\t\r"
    " The Cholesky routine will return a zero matrix \t\t\r"
    " and this could cause misleading results. ";
constexpr std::string_view kCaption = "MonteCarlo";

// Gates the intermediate prints; GenerateRandomTerms has a separate flag for its final ones.
bool Interm() {
  return debugFlags.bDbgRanVarsInterm == 1;
}

// The warning of a covariance whose (1,1) element is below epsilon: the box once per command,
// the debug file every time. An empty covariance has no (1,1) element and is not tested.
void WarnSmallFirstElement(int k, const DoubleMatrix& cov, std::string_view text) {
  // Only the first pivot is looked at here. A covariance that fails at a later diagonal element is
  // reported by Cholesky alone.
  if (k < 1 || !(cov[1][1] < randomState.dMachineEps)) return;
  WriteDebugText(debugPrint.hDebugFile,
                 "\r\n\r\n" + std::string(kCaption) + "\r\n" + std::string(text));
  ShowBoxOncePerCommand(text, kCaption);
}

// Columns first..last of path (k x periods) drawn from N(0, cov).
void DrawPath(int k, int first, int last, const DoubleMatrix& cov, DoubleMatrix& path,
              RandomWork& work) {
  // The covariance is the same for each period but is factored again each time, so a failing one
  // is reported to the debug file once per period. With k = 2 and columns 0 to 4 the loop consumes
  // 10 deviates.
  for (int t = first; t <= last; ++t) {
    // work.ranvec is the output here, so NormalMuSigma must not use that member as scratch of its
    // own.
    NormalMuSigma(k, randomState.iSeedJx, work.zero, cov, work.ranvec, work);
    mcoltomat(k, t, work.ranvec, path);
  }
}

void SystemNoise(int n, int T, const DoubleMatrix& Q, DoubleMatrix& xsis, RandomWork& work) {
  if (model.bNoiseSystemEq != 0) {
    // The warning has to come before the draw, because its text announces the Cholesky message as
    // the one that follows.
    WarnSmallFirstElement(n, Q, kSystemNoiseText);
    DrawPath(n, 0, T - 1, Q, xsis, work);
  } else {
    // No deviates are consumed on this branch, so switching system noise off shifts the values of
    // the terms drawn later.
    mzerosub(1, n, 0, T - 1, xsis);
  }
  Print(Interm(), 1, n, 0, T - 1, xsis, "xsis in MonteCarlo");
}

}  // namespace

void MonteCarlo(int n, int T, int np, int ny, const DoubleMatrix& theta0, const DoubleMatrix& SITT0,
                DoubleMatrix& thetarandom, const DoubleMatrix& Q, DoubleMatrix& xsis,
                const DoubleMatrix& X0, const DoubleMatrix& SIXX0, DoubleMatrix& x0random,
                const DoubleMatrix& R, DoubleMatrix& zetas, const DoubleMatrix& GAM,
                DoubleMatrix& etas, RandomWork& work) {
  const bool interm = Interm();
  Print(interm, 1, n, 1, n, Q, "q in MonteCarlo");
  Print(interm, 1, ny, 1, ny, R, "r in MonteCarlo");
  Print(interm, 1, np, 1, np, GAM, "gam in MonteCarlo");
  Print(interm, 1, np, 1, 1, theta0, "theta0 in MonteCarlo");
  Print(interm, 1, np, 1, np, SITT0, "sitt0 in MonteCarlo");
  Print(interm, 1, n, 1, 1, X0, "x0 in MonteCarlo");
  Print(interm, 1, n, 1, n, SIXX0, "sixx0 in MonteCarlo");

  // This term comes first so that MonteCarloSystemNoise, started from the same stream state,
  // produces the same xsis.
  SystemNoise(n, T, Q, xsis, work);

  if (model.bNoiseMeasEq != 0) {
    WarnSmallFirstElement(ny, R, kMeasNoiseText);
    // Measurements run over periods 1 to T, while the system and parameter noise run over 0 to T -
    // 1; each path has T columns.
    DrawPath(ny, 1, T, R, zetas, work);
  } else {
    // As with system noise, a clear flag leaves the stream where it was.
    mzerosub(1, ny, 1, T, zetas);
  }
  Print(Interm(), 1, ny, 1, T, zetas, "zetas in MonteCarlo");

  if (model.bNoiseParamEq != 0) {
    WarnSmallFirstElement(np, GAM, kParamNoiseText);
    // NormalMuSigma takes np deviates per period even when the factor fails, so both branches use
    // np times T: 15 for np = 3 and T = 5. The seed and the cached half of a pair therefore end up
    // the same either way.
    DrawPath(np, 0, T - 1, GAM, etas, work);
    Print(Interm(), 1, np, 0, T - 1, etas, "etas in MonteCarlo");
  } else {
    // The deviates are consumed all the same, so the initial estimates drawn next are the same
    // with and without parameter-equation noise.
    for (int t = 0; t <= T - 1; ++t) NormalZeroOneVec(np, randomState.iSeedJx, work.evector);
    mzerosub(1, np, 0, T - 1, etas);
  }

  // Without this draw thetarandom keeps the caller's values, which are still printed here and
  // added to the sums in GenerateRandomTerms. The caller must therefore have filled it beforehand.
  if (model.bRandomTheta0 == 1) {
    WarnSmallFirstElement(np, SITT0, kTheta0Text);
    NormalMuSigma(np, randomState.iSeedJx, theta0, SITT0, thetarandom, work);
  }
  Print(Interm(), 1, np, 1, 1, thetarandom, "thetarandom in MonteCarlo");

  if (model.bRandomX0 != 0) {
    WarnSmallFirstElement(n, SIXX0, kX0Text);
    // This draw is last, so whether X0 is random changes nothing earlier in the run, only where
    // the stream stands for the next one.
    NormalMuSigma(n, randomState.iSeedJx, X0, SIXX0, x0random, work);
  } else {
    mmov(n, 1, X0, x0random);
  }
  Print(Interm(), 1, n, 1, 1, x0random, "x0random in MonteCarlo");
}

// Leaves the stream where the measurement noise of a full MonteCarlo run would begin.
void MonteCarloSystemNoise(int n, int T, const DoubleMatrix& Q, DoubleMatrix& xsis,
                           RandomWork& work) {
  Print(Interm(), 1, n, 1, n, Q, "q in MonteCarlo");
  SystemNoise(n, T, Q, xsis, work);
}

int GenerateRandomTerms(int n, int T, int np, int ny, const DoubleMatrix& theta0,
                        const DoubleMatrix& SITT0, DoubleMatrix& thetarandom, const DoubleMatrix& Q,
                        DoubleMatrix& xsis, const DoubleMatrix& X0, const DoubleMatrix& SIXX0,
                        DoubleMatrix& x0random, const DoubleMatrix& R, DoubleMatrix& zetas,
                        const DoubleMatrix& GAM, DoubleMatrix& etas, DoubleMatrix& thetaSum,
                        DoubleMatrix& xsisSum, DoubleMatrix& thetaProdSum,
                        DoubleMatrix& xsisProdSum, RandomWork& work) {
  // The draws must be complete before the sums below, which read thetarandom and xsis.
  MonteCarlo(n, T, np, ny, theta0, SITT0, thetarandom, Q, xsis, X0, SIXX0, x0random, R, zetas, GAM,
             etas, work);
  const bool finalOn = debugFlags.bDbgRanVarsFinal == 1;
  Print(finalOn, 1, n, 0, T - 1, xsis, "xsis in GenerateRandomTerms");
  Print(finalOn, 1, ny, 1, T, zetas, "zetas in GenerateRandomTerms");
  Print(finalOn, 1, np, 0, T - 1, etas, "etas in GenerateRandomTerms");
  Print(finalOn, 1, np, 1, 1, thetarandom, "thetarandom in GenerateRandomTerms");
  Print(finalOn, 1, n, 1, 1, x0random, "x0random in GenerateRandomTerms");

  // The sums are added to and never cleared here, so a call repeated for the same run would count
  // that run twice.
  for (int i = 1; i <= np; ++i) thetaSum[i][1] += thetarandom[i][1];
  // With T = 3 and a row of 0.5, -0.2 and 0.1, this run adds 0.4 to that row's sum. A mean per
  // draw therefore needs division by the number of runs times T.
  for (int i = 1; i <= n; ++i)
    for (int t = 0; t <= T - 1; ++t) xsisSum[i][1] += xsis[i][t];
  // A draw of (2, 3) adds 4, 6, 6 and 9 to the four elements. These are raw products, with no mean
  // taken out.
  for (int i = 1; i <= np; ++i)
    for (int j = 1; j <= np; ++j) thetaProdSum[i][j] += thetarandom[i][1] * thetarandom[j][1];
  // With T = 0 the path has no column 0 to read. One period is added per run, so this sum is
  // averaged over runs alone, unlike xsisSum.
  if (T >= 1) {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) xsisProdSum[i][j] += xsis[i][0] * xsis[j][0];
  }
  return 0;
}
