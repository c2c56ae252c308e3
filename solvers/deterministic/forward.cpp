/*
 * Supplies two steps for iterating a model with forward-looking variables. forward adds the lead
 * terms D1 x(k+1), D2 x(k+2) and D3 x(k+3) to the columns of cs, using the state path it is given;
 * CheckConvergence measures how far the control path moved since the previous iteration and
 * remembers the new path for the next one. Both share a ForwardWork, which a caller can keep
 * between calls so that the scratch matrices are not allocated each time. The lead, tolerance and
 * iteration limit come from the global model.
 */
#include "solvers/deterministic/forward.h"

#include <string>
#include <string_view>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/matrix.h"
#include "model/store.h"
#include "solvers/solve_state.h"

namespace {

// The QLP switch turns on both the prints of forward and those of CheckConvergence; the second
// switch in each test turns on one group alone.
bool ForwardFlag() {
  return debugFlags.bQlpDbgForwardLooking == 1 || debugFlags.bDbgForwardLooking == 1;
}
bool IterationFlag() {
  return debugFlags.bQlpDbgForwardLooking == 1 || debugFlags.bDbgFwdEachIter == 1;
}

void PrintVec(bool print, int n, const DoubleMatrix& v, std::string_view label) {
  if (print) prmat(debugPrint.hDebugFile, 1, n, 1, 1, v, label);
}

// out := D times column `col` of xs.
void LeadTerm(int n, const DoubleMatrix& D, const DoubleMatrix& xs, int col, DoubleMatrix& xk,
              DoubleMatrix& out) {
  mmattocol(n, col, xs, xk);
  mmul(n, n, 1, D, xk, out);
}

// Codes count from 1, so code 3 gives names[2], "HCFR". Any other code gives an empty name instead
// of reading outside the table.
std::string_view MethodName(int code) {
  static constexpr std::string_view names[] = {"QLP", "OLFwo", "HCFR", "CE", "CEWO", "OLF", "OLIN"};
  return code >= 1 && code <= 7 ? names[code - 1] : std::string_view();
}

}  // namespace

ForwardWork::ForwardWork(int n, int m, int T)
    : xk1(mat2(1, n, 1, 1)),
      xk2(mat2(1, n, 1, 1)),
      xk3(mat2(1, n, 1, 1)),
      dx1(mat2(1, n, 1, 1)),
      dx2(mat2(1, n, 1, 1)),
      dx3(mat2(1, n, 1, 1)),
      ck(mat2(1, n, 1, 1)),
      ckdx1(mat2(1, n, 1, 1)),
      ckdx1dx2(mat2(1, n, 1, 1)),
      ckdx(mat2(1, n, 1, 1)),
      usIterDiff(mat2(1, m, 0, T - 1)) {}

// The constructor sizes all the n x 1 vectors alike, so checking ckdx answers for the others.
// usIterDiff is checked separately because CheckConvergence may replace it alone.
bool ForwardWork::Fits(int n, int m, int T) const {
  return ckdx.HasRanges(1, n, 1, 1) && usIterDiff.HasRanges(1, m, 0, T - 1);
}

// eps is a sum of squares, so the tolerance applies to squared changes: three controls that each
// moved by 0.01 give 0.0003. Equality counts as converged.
bool IsConverged(double eps) {
  return eps <= model.dTolerance;
}

void forward(int n, int m, int T, int k0, int forward, DoubleMatrix& cs, const DoubleMatrix& D1,
             const DoubleMatrix& D2, const DoubleMatrix& D3, const DoubleMatrix& xs) {
  // The parameter named forward hides the function inside this body, so the call below needs the
  // :: prefix.
  ForwardWork work(n, m, T);
  ::forward(n, m, T, k0, forward, cs, D1, D2, D3, xs, work);
}

// cs is updated in place, so on entry its columns k0..T-1 must hold the terms without the leads; a
// second call on the same cs would add the leads twice. Columns before k0 stay as they are.
void forward(int n, int m, int T, int k0, int /*forward*/, DoubleMatrix& cs, const DoubleMatrix& D1,
             const DoubleMatrix& D2, const DoubleMatrix& D3, const DoubleMatrix& xs,
             ForwardWork& work) {
  if (!work.Fits(n, m, T)) work = ForwardWork(n, m, T);
  const int lead = model.nMaxLead;
  solveState.iLastIterColumn = T + lead;
  const bool print = ForwardFlag();
  if (print) {
    prmat(debugPrint.hDebugFile, 1, n, 0, T - 1, cs, "cs in forward at top");
    if (lead >= 1 && lead <= 3) prmat(debugPrint.hDebugFile, 1, n, 1, n, D1, "d1 in forward");
    if (lead >= 2 && lead <= 3) prmat(debugPrint.hDebugFile, 1, n, 1, n, D2, "d2 in forward");
    if (lead == 3) prmat(debugPrint.hDebugFile, 1, n, 1, n, D3, "d3 in forward");
    // xs has columns up to T + lead when the caller sized it for the lead.
    const int last = T + lead <= xs.nch() ? T + lead : xs.nch();
    prmat(debugPrint.hDebugFile, 1, n, k0, last, xs, "xs in forward");
  }
  // A lead outside 1..3 adds nothing and leaves cs unchanged.
  if (lead >= 1 && lead <= 3) {
    DoubleMatrix &xk1 = work.xk1, &xk2 = work.xk2, &xk3 = work.xk3;
    DoubleMatrix &dx1 = work.dx1, &dx2 = work.dx2, &dx3 = work.dx3;
    DoubleMatrix &ck = work.ck, &ckdx1 = work.ckdx1, &ckdx1dx2 = work.ckdx1dx2, &ckdx = work.ckdx;
    for (int k = k0; k <= T - 1; ++k) {
      LeadTerm(n, D1, xs, k + 1, xk1, dx1);
      // Leads that reach past the horizon use the last state column, T. With T = 5 and lead 3, k =
      // 3 takes columns 4, 5 and 5, and k = 4 takes column 5 three times.
      if (lead >= 2) LeadTerm(n, D2, xs, k + 2 <= T ? k + 2 : T, xk2, dx2);
      if (lead >= 3) LeadTerm(n, D3, xs, k + 3 <= T ? k + 3 : T, xk3, dx3);
      mmattocol(n, k, cs, ck);
      if (lead == 1) {
        madd(n, 1, ck, dx1, ckdx);
      } else if (lead == 2) {
        madd(n, 1, ck, dx1, ckdx1);
        madd(n, 1, ckdx1, dx2, ckdx);
      } else {
        madd(n, 1, ck, dx1, ckdx1);
        madd(n, 1, ckdx1, dx2, ckdx1dx2);
        madd(n, 1, ckdx1dx2, dx3, ckdx);
      }
      mcoltomat(n, k, ckdx, cs);
      PrintVec(print, n, xk1, "xk1 in forward");
      PrintVec(print && lead >= 2, n, xk2, "xk2 in forward");
      PrintVec(print && lead >= 3, n, xk3, "xk3 in forward");
      PrintVec(print, n, dx1, "dx1 in forward");
      PrintVec(print && lead >= 2, n, dx2, "dx2 in forward");
      PrintVec(print && lead >= 3, n, dx3, "dx3 in forward");
      PrintVec(print, n, ck, "ck in forward");
      PrintVec(print && lead >= 2, n, ckdx1, "ckdx1 in forward");
      PrintVec(print && lead >= 3, n, ckdx1dx2, "ckdx1dx2 in forward");
      PrintVec(print, n, ckdx, "ckdx in forward");
    }
  }
  if (print) prmat(debugPrint.hDebugFile, 1, n, 0, T - 1, cs, "cs in forward at bottom");
}

// Only usIterDiff is used by the check, so the state dimension of this temporary work space can be
// 1.
int CheckConvergence(int run, int iter, int k, int m, int T, const DoubleMatrix& usiter,
                     DoubleMatrix& usOld, double& eps) {
  ForwardWork work(1, m, T);
  return CheckConvergence(run, iter, k, m, T, usiter, usOld, eps, work);
}

// The outcome is passed back through eps; the return value is 0 in every case.
int CheckConvergence(int run, int iter, int k, int m, int T, const DoubleMatrix& usiter,
                     DoubleMatrix& usOld, double& eps, ForwardWork& work) {
  if (!work.usIterDiff.HasRanges(1, m, 0, T - 1)) work.usIterDiff = mat2(1, m, 0, T - 1);
  // Every write below may fail (no file, or a short write that closes it); the check itself
  // goes on regardless, so the iteration never tests a stale eps.
  const bool print = IterationFlag();
  if (print) {
    WriteDebugText(debugPrint.hDebugFile,
                   "\r\n\r\n CheckConvergence - iter = " + std::to_string(iter) + "\r\n");
  }
  DoubleMatrix& usIterDiff = work.usIterDiff;
  mzerosub(1, m, 0, T - 1, usIterDiff);
  // The first iteration has no earlier path to compare with, so the difference stays zero and eps
  // comes out 0. That 0 is not convergence, which is why the report below also tests iter.
  if (iter >= 2) {
    msubsub(1, m, 0, T - 1, usiter, usOld, usIterDiff);
    if (print) {
      prmat(debugPrint.hDebugFile, 1, m, 0, T - 1, usiter, "usiter in CheckConvergence");
      prmat(debugPrint.hDebugFile, 1, m, 0, T - 1, usOld, "usOld in CheckConvergence");
      prmat(debugPrint.hDebugFile, 1, m, 0, T - 1, usIterDiff, "usIterDiff in CheckConvergence");
    }
  }
  double sum = 0.0;
  // Only periods from k on count. With one control, T = 4, k = 2 and changes 0.5, 0.5, 0.1, 0.2,
  // eps is 0.01 + 0.04 = 0.05.
  for (int i = 1; i <= m; ++i) {
    for (int t = k; t <= T - 1; ++t) sum += usIterDiff[i][t] * usIterDiff[i][t];
  }
  eps = sum;
  if (print) prdbl(debugPrint.hDebugFile, eps, "epsCurrent in CheckConvergence");
  if (iter >= 2 && IsConverged(eps) && print) {
    WriteDebugText(debugPrint.hDebugFile, "\r\n\r\n CheckConvergence - Convergence at iteration " +
                                              std::to_string(iter) + "\r\n");
  }
  // The copy must follow the subtraction; made earlier, it would compare the path with itself and
  // give eps = 0.
  mmovsub(1, m, 0, T - 1, usiter, usOld);

  // The failure flag and the warning do not depend on the debug switches, unlike the prints above.
  if (iter == model.nIterLimit && !IsConverged(eps)) {
    ForwardLoopFailedFlag() = 1;
    std::string warning =
        "\r\n\r\n\r\nWarning!  Reached iteration limit before \r\nreaching convergence "
        "tolerance in CheckConvergence";
    if (solveState.bSolveQlp == 1 || solveState.bSolveOlfWo == 1) {
      warning += ".\r\n\r\n";
    } else {
      warning += " \r\nwith method ";
      warning += MethodName(solveState.iCurrentMethod);
      warning += " at time period " + std::to_string(k) + " in Monte Carlo run " +
                 std::to_string(run) + "\r\n";
    }
    WriteDebugText(debugPrint.hDebugFile, warning);
  }
  return 0;
}
