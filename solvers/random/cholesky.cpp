/*
 * Factorises a covariance column by column, so that independent standard deviates can be given
 * that covariance. Cholesky copies the lower half of its input into the output and Factorise works
 * there in place, stopping at the first pivot below the threshold held in randomState. Cholesky
 * then clears the half-finished result, so a caller gets either a full factor or zeros.
 */
#include "solvers/random/cholesky.h"

#include <cmath>
#include <string>
#include <string_view>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/elementwise.h"
#include "solvers/montecarlo/closedloop_boxes.h"
#include "solvers/random/state.h"

namespace {

constexpr std::string_view kFirstPivotText =
    "The [1][1] element in the matrix passed to \t\t \r the Cholesky decomposition routine is "
    "less \t\t \r than epsilon, so the routine will fail.\t\t \r Therefore the return triangular "
    "matrix, \t\t \r is set to zero. \t\t \r Warning!  This can cause misleading results.";
constexpr std::string_view kLaterPivotText =
    "A diagonal element of lmat is less than epsilon, so lmat set to zero.";
constexpr std::string_view kCaption = "Cholesky";

// The box once per command; the debug file hears of every failure.
void ReportFailure(std::string_view text) {
  WriteDebugText(debugPrint.hDebugFile,
                 "\r\n\r\n" + std::string(kCaption) + "\r\n" + std::string(text));
  ShowBoxOncePerCommand(text, kCaption);
}

// Factorises in the lower triangle of lmat, which holds a copy of a's; false when a pivot is
// below epsilon.
bool Factorise(int n, DoubleMatrix& lmat) {
  const double eps = randomState.dMachineEps;
  if (lmat[1][1] < eps) {
    ReportFailure(kFirstPivotText);
    return false;
  }
  lmat[1][1] = std::sqrt(lmat[1][1]);
  if (n == 1) return true;
  const double r = 1.0 / lmat[1][1];
  for (int i = 2; i <= n; ++i) lmat[i][1] = r * lmat[i][1];
  for (int j = 2; j <= n; ++j) {
    const auto lj = lmat[j];
    double s = 0.0;
    for (int c = 1; c <= j - 1; ++c) s += lj[c] * lj[c];
    // For a = [4 2; 2 5] column 1 becomes 2 and 1, so d = 5 - 1 = 4 and the second pivot is 2.
    const double d = lj[j] - s;
    if (d < eps) {
      ReportFailure(kLaterPivotText);
      return false;
    }
    lj[j] = std::sqrt(d);
    // Columns 1 to j - 1 of row i are final by now, so the columns must be worked left to right.
    for (int i = j + 1; i <= n; ++i) {
      const auto li = lmat[i];
      double si = 0.0;
      for (int c = 1; c <= j - 1; ++c) si += li[c] * lj[c];
      li[j] = (li[j] - si) / lj[j];
    }
  }
  return true;
}

}  // namespace

int Cholesky(int n, const DoubleMatrix& a, DoubleMatrix& lmat) {
  if (n < 1) return 1;  // an empty covariance has an empty factor
  if (debugFlags.bDbgRanVarsInterm == 1)
    prmat(debugPrint.hDebugFile, 1, n, 1, n, a, "a in Cholesky");
  // Only the lower triangle of a is read. The zeros above the diagonal matter because
  // NormalMuSigma multiplies by the whole square.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) lmat[i][j] = j <= i ? a[i][j] : 0.0;
  const bool ok = Factorise(n, lmat);
  if (!ok) mzero(n, n, lmat);
  if (debugFlags.bDbgRanVarsInterm == 1)
    prmat(debugPrint.hDebugFile, 1, n, 1, n, lmat, "lmat in Cholesky");
  return ok ? 1 : 0;
}
