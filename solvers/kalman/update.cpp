/*
 * Corrects the predicted means and covariances with the observation y, giving the (k+1|k+1)
 * values. The innovation covariance S is formed and inverted first; the covariances and then the
 * means are built on that inverse. Parameters are not observed themselves and learn from y through
 * their covariance with the states.
 */
#include "solvers/kalman/update.h"

#include <cmath>
#include <string_view>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/elementwise.h"
#include "matrix/inverse.h"
#include "matrix/moves.h"
#include "matrix/products.h"
#include "solvers/debug_matrix_print.h"

namespace {

// True for an empty matrix, so a call with ny = 0 counts as finite.
bool AllFinite(int rows, int cols, const DoubleMatrix& M) {
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= cols; ++j)
      if (!std::isfinite(M[i][j])) return false;
  return true;
}

}  // namespace

// Returns 1 when the inverse of S is finite, else 0. The outputs are written in both cases, so the
// caller must look at the result before using them.
int Sigk1k1(int n, int /*m*/, int np, int ny, const DoubleMatrix& y, const DoubleMatrix& xhk1k,
            const DoubleMatrix& thk1k, const DoubleMatrix& sixxk1k, const DoubleMatrix& sitxk1k,
            const DoubleMatrix& sittk1k, const DoubleMatrix& H, const DoubleMatrix& R,
            DoubleMatrix& xhk1k1, DoubleMatrix& thk1k1, DoubleMatrix& sixxk1k1,
            DoubleMatrix& sitxk1k1, DoubleMatrix& sittk1k1, KalmanWork& work) {
  const DebugPrintFlags& f = debugFlags;
  const bool meansInterm = f.bDbgKalmanMeansInterm == 1;
  const bool meansFinal = f.bDbgKalmanMeansFinal == 1;
  const bool covInterm = f.bDbgKalmanCovInterm == 1;
  const bool covFinal = f.bDbgKalmanCovFinal == 1;
  const DoubleMatrix& Sxx = sixxk1k;
  const DoubleMatrix& Stx = sitxk1k;
  const DoubleMatrix& Stt = sittk1k;

  const bool inputs = meansInterm || covFinal;
  Print(inputs, n, n, Sxx, "sixxk1k in Sigk1k1");
  Print(inputs, np, n, Stx, "sitxk1k in Sigk1k1");
  Print(inputs, np, np, Stt, "sittk1k in Sigk1k1");
  Print(inputs, ny, n, H, "h in Sigk1k1");
  Print(inputs, ny, ny, R, "r in Sigk1k1");

  // The innovation covariance and its inverse (no singularity test: a singular S shows as
  // a non-finite inverse, which the caller reports).
  mtrans(ny, n, H, work.ht);
  mmul3(ny, n, n, ny, H, Sxx, work.ht, work.hsh);
  madd(ny, ny, work.hsh, R, work.s);
  mmov(ny, ny, work.s, work.scopy);
  // minv is given the copy, which leaves work.s intact for the check product; with ny = 0 there is
  // nothing to invert.
  if (ny >= 1) minv(ny, work.scopy, work.sinverse);
  const bool finite = AllFinite(ny, ny, work.sinverse);
  const bool inverse = meansInterm || covInterm;
  // s times its inverse, near the identity when the inversion went well; computed for the print
  // alone.
  if (inverse) mmul(ny, ny, ny, work.s, work.sinverse, work.check);
  Print(inverse, n, ny, work.ht, "ht in Sigk1k1");
  Print(inverse, ny, ny, work.hsh, "hsh in Sigk1k1");
  Print(inverse, ny, ny, work.s, "s in Sigk1k1");
  Print(inverse, ny, ny, work.sinverse, "sinverse in Sigk1k1");
  Print(inverse, ny, ny, work.check, "check in Sigk1k1");

  // Covariances.
  mmul3(n, ny, ny, n, work.ht, work.sinverse, H, work.hsih);
  Print(covInterm, n, n, work.hsih, "hsih in Sigk1k1");
  mmul3(n, n, n, n, Sxx, work.hsih, Sxx, work.sxxhsihsxx);
  Print(covInterm, n, n, work.sxxhsihsxx, "sxxhsihsxx in Sigk1k1");
  // The outputs must not be the input matrices: Sxx is read again for sitxk1k1 and the state mean
  // after this write. Scalar example: Sxx = 3, H = 1 and R = 1 give S = 4 and 3 - 9/4 = 0.75.
  msub(n, n, Sxx, work.sxxhsihsxx, sixxk1k1);
  Print(covFinal, n, n, sixxk1k1, "sixxk1k1 in Sigk1k1");
  mmul3(np, n, n, n, Stx, work.hsih, Sxx, work.stxhsihsxx);
  Print(covInterm, np, n, work.stxhsihsxx, "stxhsihsxx in Sigk1k1");
  msub(np, n, Stx, work.stxhsihsxx, sitxk1k1);
  Print(covFinal, np, n, sitxk1k1, "sitxk1k1 in Sigk1k1");
  mtrans(np, n, Stx, work.sixtk1k);
  mmul3(np, n, n, np, Stx, work.hsih, work.sixtk1k, work.stxhsihsxt);
  Print(covInterm, n, np, work.sixtk1k, "sixtk1k in Sigk1k1");
  Print(covInterm, np, np, work.stxhsihsxt, "stxhsihsxt in Sigk1k1");
  // With Stx = 2 and Stt = 5 in the same example, 5 - 2 * 2 / 4 = 4; where Stx is zero the
  // parameter covariance stays as predicted.
  msub(np, np, Stt, work.stxhsihsxt, sittk1k1);
  Print(covFinal || f.bDbgThetaCov == 1, np, np, sittk1k1, "sittk1k1 in Sigk1k1");

  // Means.
  mmul(ny, n, 1, H, xhk1k, work.hx);
  // The innovation, what y holds beyond the predicted observation.
  msub(ny, 1, y, work.hx, work.yhx);
  mmul3(n, n, ny, ny, Sxx, work.ht, work.sinverse, work.sxxhs);
  mmul(n, ny, 1, work.sxxhs, work.yhx, work.sxxhsyhx);
  // With y = 6 and xhk1k = 2 the gain 3/4 moves the mean to 2 + 0.75 * 4 = 5.
  madd(n, 1, xhk1k, work.sxxhsyhx, xhk1k1);
  Print(meansInterm, n, 1, xhk1k, "xhk1k in Sigk1k1");
  Print(meansInterm, np, 1, thk1k, "thk1k in Sigk1k1");
  Print(meansInterm, ny, 1, y, "y in Sigk1k1");
  Print(meansInterm, ny, 1, work.hx, "hx in Sigk1k1");
  Print(meansInterm, ny, 1, work.yhx, "yhx in Sigk1k1");
  Print(meansInterm, n, ny, work.sxxhs, "sxxhs in Sigk1k1");
  Print(meansInterm, n, 1, work.sxxhsyhx, "sxxhsyhx in Sigk1k1");
  Print(meansFinal, n, 1, xhk1k1, "xhk1k1 in Sigk1k1");
  // The parameters' gain is 2/4 in the example, so thk1k = 1 becomes 1 + 0.5 * 4 = 3.
  mmul3(np, n, ny, ny, Stx, work.ht, work.sinverse, work.stxhs);
  mmul(np, ny, 1, work.stxhs, work.yhx, work.stxhsyhx);
  madd(np, 1, thk1k, work.stxhsyhx, thk1k1);
  Print(meansInterm, np, ny, work.stxhs, "stxhs in Sigk1k1");
  Print(meansInterm, np, 1, work.stxhsyhx, "stxhsyhx in Sigk1k1");
  Print(meansFinal, np, 1, thk1k1, "thk1k1 in Sigk1k1");
  return finite ? 1 : 0;
}
