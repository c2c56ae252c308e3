/*
 * Turns the relative change of the controls since the previous period into a proportional shift of
 * the parameters. One shared helper fills ukpercent, plc and puc in the work area; the two public
 * functions then multiply puc by column k of the true parameters. One of them writes the next true
 * column from the result, the other adds it to an estimate. Periods must be taken in ascending
 * order, since column k+1 is built from column k and the base control is read from column k-1.
 */
#include "solvers/montecarlo/policyeffect.h"

#include <cmath>
#include <string>
#include <string_view>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/matrix.h"
#include "model/store.h"
#include "solvers/debug_matrix_print.h"
#include "solvers/solve_state.h"

namespace {

constexpr double kSmallBase = 1e-9;
constexpr double kUkpercentOverflow = 99999.0;

std::string_view MethodName(int code) {
  static constexpr std::string_view names[] = {"HCFR", "CE", "CEWO", "OLF", "OLIN"};
  // The table is indexed by distance from iMethodHcfr, so its order must follow the method codes;
  // a code outside the range gives an empty name in the warning.
  return code >= iMethodHcfr && code <= iMethodOlfIn ? names[code - iMethodHcfr]
                                                     : std::string_view();
}

// The warning of a near-zero base control; written whatever the flags say. A failed write
// closes the debug file and changes nothing else.
void WriteUkpercentWarning(std::string_view routine, std::string_view second, int j, int k,
                           int run) {
  std::string text = "\r\n\r\n\r\nWarning!  In subr ";
  text += routine;
  text += " - division \r\n";
  text += second;
  text += "\r\npolicy-to-param with method ";
  text += MethodName(solveState.iCurrentMethod);
  text += "\r\nfor control variable " + std::to_string(j);
  text += "\r\nat time period " + std::to_string(k);
  text += "\r\nin Monte Carlo run " + std::to_string(run);
  text += "\r\nukpercent set to 99999.0\r\n";
  WriteDebugText(debugPrint.hDebugFile, text);
}

// ukpercent, plc = N ukpercent and puc = diag(plc) for period k.
void RelativeControlChange(int run, int k, int np, int m, const DoubleMatrix& u,
                           const DoubleMatrix& us, const DoubleMatrix& N, std::string_view routine,
                           std::string_view second, PolicyWork& w) {
  for (int j = 1; j <= m; ++j) {
    // Period 0 has no previous control: the change counts as zero, and column -1 of us is never
    // read.
    if (k == 0) {
      w.ukpercent[j][1] = 0.0;
      continue;
    }
    const double b = us[j][k - 1];
    // A previous control of 100 and a present one of 105 give 0.05. Division is by the signed
    // base, so going from -2 to -3 gives +0.5: a positive value means growth in size. The test is
    // written so that a NaN base fails it and takes the warning branch too.
    if (std::fabs(b) >= kSmallBase) {
      w.ukpercent[j][1] = (u[j][1] - b) / b;
    } else {
      // The run goes on with this value, and it enters the product with N like any other change:
      // an entry of 0.2 in N contributes 19999.8 to plc, while a zero entry keeps that parameter
      // unaffected.
      w.ukpercent[j][1] = kUkpercentOverflow;
      UkpercentWarningFlag() = 1;
      WriteUkpercentWarning(routine, second, j, k, run);
    }
  }
  mmul(np, m, 1, N, w.ukpercent, w.plc);
  // The off-diagonal entries must be zero so that each parameter is scaled by its own plc entry
  // alone; the loop below then refills the diagonal. With an N entry of 0.2 and a change of 0.05,
  // the diagonal entry is 0.01.
  mzero(np, np, w.puc);
  for (int i = 1; i <= np; ++i) w.puc[i][i] = w.plc[i][1];
}

}  // namespace

PolicyWork::PolicyWork(int np, int m)
    : ukpercent(mat2(1, m, 1, 1)),
      plc(mat2(1, np, 1, 1)),
      puc(mat2(1, np, 1, np)),
      eta(mat2(1, np, 1, 1)),
      thetak(mat2(1, np, 1, 1)),
      pucthetak(mat2(1, np, 1, 1)),
      thetak1(mat2(1, np, 1, 1)),
      kept(mat2(1, np, 1, 1)) {}

bool PolicyWork::Fits(int np, int m) const {
  // Two matrices are enough to test, because the constructor makes all of them together from the
  // same np and m. A default-constructed work area does not fit and is therefore built on first
  // use.
  return ukpercent.HasRanges(1, m, 1, 1) && puc.HasRanges(1, np, 1, np);
}

int CompThetaTrueOnePeriod(int run, int np, int m, int T, int k, const DoubleMatrix& u,
                           const DoubleMatrix& us, const DoubleMatrix& N, const DoubleMatrix& etas,
                           DoubleMatrix& thetatrue, PolicyWork& work) {
  if (!work.Fits(np, m)) work = PolicyWork(np, m);
  const bool policy = model.iPolicyToParam == 407;
  const bool print = debugFlags.bDbgThetaTrueInterm == 1;
  if (policy) {
    RelativeControlChange(run, k, np, m, u, us, N, "CompThetaTrueOnePeriod",
                          "by a very small number in ukpercent calculation for ", work);
    if (print) {
      Print(1, m, 1, 1, u, "uk in CompThetaTrueOnePeriod");
      Print(1, m, 0, T - 1, us, "us in CompThetaTrueOnePeriod");
      Print(1, m, 1, 1, work.ukpercent, "ukpercent in CompThetaTrueOnePeriod");
      Print(1, np, 1, m, N, "npolicyparm in CompThetaTrueOnePeriod");
      Print(1, np, 1, 1, work.plc, "plc in CompThetaTrueOnePeriod");
      Print(1, np, 1, np, work.puc, "puc in CompThetaTrueOnePeriod");
    }
  } else {
    // The product with thetak further down is formed in both cases, so puc may not keep values
    // from an earlier call.
    mzero(np, np, work.puc);
  }
  mmattocol(np, k, etas, work.eta);
  mmattocol(np, k, thetatrue, work.thetak);
  mmul(np, np, 1, work.puc, work.thetak, work.pucthetak);
  // With the option on, a parameter of 0.9 and a puc entry of 0.01 give 0.9 + 0.009 + eta, that is
  // 0.909 before the noise. With it off, the parameter moves by the noise alone.
  if (policy) {
    madd3(np, 1, work.thetak, work.pucthetak, work.eta, work.thetak1);
  } else {
    madd(np, 1, work.thetak, work.eta, work.thetak1);
  }
  // Column k+1 has to exist in thetatrue, so with columns 0..T the last valid k is T-1.
  mcoltomat(np, k + 1, work.thetak1, thetatrue);
  if (print) {
    Print(1, np, 1, 1, work.eta, "eta in CompThetaTrueOnePeriod");
    Print(1, np, 1, 1, work.thetak, "thetak in CompThetaTrueOnePeriod");
    if (policy) Print(1, np, 1, 1, work.pucthetak, "pucthetak in CompThetaTrueOnePeriod");
    Print(1, np, 1, 1, work.thetak1, "thetak1 in CompThetaTrueOnePeriod");
    Print(1, np, 0, T, thetatrue, "thetatrue in CompThetaTrueOnePeriod");
  }
  return 0;
}

int CompPolicyParmEffect(int run, int k, int np, int m, int T, const DoubleMatrix& u,
                         const DoubleMatrix& us, const DoubleMatrix& N,
                         const DoubleMatrix& thetatrue, DoubleMatrix& thk1k1, PolicyWork& work) {
  if (!work.Fits(np, m)) work = PolicyWork(np, m);
  // thk1k1 is both input and output, so the incoming estimate is set aside and the sum below is
  // written from the copy. This has to come after the fit check, which may replace the whole work
  // area. The option itself is not tested here, so the choice to call rests with the caller, and a
  // second call in the same period would add the effect twice.
  mmov(np, 1, thk1k1, work.kept);
  RelativeControlChange(run, k, np, m, u, us, N, "CompPolicyParmEffect",
                        "by very small number in ukpercent calculation for ", work);
  const bool print = debugFlags.bDbgThetaTrueInterm == 1;
  if (print) {
    Print(1, m, 1, 1, u, "uk in CompPolicyParmEffect");
    Print(1, m, 1, 1, work.ukpercent, "ukpercent in CompPolicyParmEffect");
    Print(1, np, 1, m, N, "npolicyparm in CompPolicyParmEffect");
    Print(1, np, 1, 1, work.plc, "plc in CompPolicyParmEffect");
    Print(1, np, 1, np, work.puc, "puc in CompPolicyParmEffect");
  }
  // The shift is scaled by the true parameter and not by the estimate: with an estimate of 0.88, a
  // true value of 0.9 and a puc entry of 0.01, the result is 0.88 + 0.009 = 0.889.
  mmattocol(np, k, thetatrue, work.thetak);
  mmul(np, np, 1, work.puc, work.thetak, work.pucthetak);
  madd(np, 1, work.kept, work.pucthetak, thk1k1);
  if (print) {
    Print(1, np, 0, T, thetatrue, "thetatrue in CompPolicyParmEffect");
    Print(1, np, 1, 1, work.thetak, "thktrue in CompPolicyParmEffect");
    Print(1, np, 1, 1, work.pucthetak, "pucthetak in CompPolicyParmEffect");
    Print(1, np, 1, 1, thk1k1, "thk1k1 in CompPolicyParmEffect");
  }
  return 0;
}
