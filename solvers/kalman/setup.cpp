/*
 * Prepares the filter's fixed inputs. ATheta turns the parameter map into arrays of zeros and ones
 * that pick out, for each parameter, the element it stands for; KStep, Fxtk and Sk1k sum over
 * them. InPelkDefaultsForOlf fills in the measurement and noise inputs, then prints them if asked.
 */
#include "solvers/kalman/setup.h"

#include <string_view>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/elementwise.h"
#include "solvers/debug_matrix_print.h"

namespace {

// Whether (r, c) lies inside a rows x cols matrix.
bool Inside(int r, int c, int rows, int cols) {
  return r >= 1 && r <= rows && c >= 1 && c <= cols;
}

}  // namespace

void ATheta(int n, int m, int l, int np, const IntMatrix& ITHN, DoubleArray3& ath,
            DoubleArray3& bth, DoubleArray3& cth) {
  const bool on = debugFlags.bDbgMapTheta == 1;
  if (on) primat(debugPrint.hDebugFile, 1, np, 1, 3, ITHN, "ithn in ATheta");
  // The column comes first and the row last: if parameter 5 has the row (0, 2, 3), it is A[2][3]
  // and ath[3][5][2] becomes 1.0.
  for (int i = 1; i <= np; ++i) {
    const int kind = ITHN[i][1];
    const int r = ITHN[i][2];
    const int c = ITHN[i][3];
    // A row naming an element outside its matrix would index outside the arrays; the drivers
    // refuse such tables, and nothing is set for them here either.
    if (kind == 0 && Inside(r, c, n, n)) {
      ath[c][i][r] = 1.0;
    } else if (kind == 1 && Inside(r, c, n, m)) {
      bth[c][i][r] = 1.0;
    } else if (kind == 2 && Inside(r, c, n, l)) {
      // Fxtk reads cth at first index 1, so a parameter in a later column of C is marked here but
      // adds nothing to fxt.
      cth[c][i][r] = 1.0;
    }
  }
  if (on) {
    prmat3d(debugPrint.hDebugFile, 1, n, 1, np, 1, n, ath, "ath in ATheta");
    prmat3d(debugPrint.hDebugFile, 1, m, 1, np, 1, n, bth, "bth in ATheta");
    prmat3d(debugPrint.hDebugFile, 1, l, 1, np, 1, n, cth, "cth in ATheta");
  }
}

void InPelkDefaultsForOlf(int n, int T, int ny, int np, DoubleMatrix& D, DoubleMatrix& H,
                          DoubleMatrix& SIXX0, DoubleMatrix& SITX0, DoubleMatrix& R,
                          DoubleMatrix& GAM, DoubleMatrix& zetas, DoubleMatrix& etas,
                          DoubleMatrix& X0DEV) {
  mident(np, np, D);
  // With ny = 2 and n = 3 the rows are (1, 0, 0) and (0, 1, 0): the first ny states are observed.
  mident(ny, n, H);
  mzero(n, n, SIXX0);
  mzero(np, n, SITX0);
  mzero(ny, ny, R);
  mzero(np, np, GAM);
  // Explicit ranges, because the columns of etas start at 0 and those of zetas at 1.
  mzerosub(1, ny, 1, T, zetas);
  mzerosub(1, np, 0, T - 1, etas);
  mzero(n, 1, X0DEV);
  const bool on = debugFlags.bDbgCriterion == 1;
  Print(on, 1, np, 1, np, D, "d in InPelkDefaultsForOlf");
  Print(on, 1, ny, 1, n, H, "h in InPelkDefaultsForOlf");
  Print(on, 1, n, 1, n, SIXX0, "sixx0 in InPelkDefaultsForOlf");
  Print(on, 1, np, 1, n, SITX0, "sitx0 in InPelkDefaultsForOlf");
  Print(on, 1, ny, 1, ny, R, "r in InPelkDefaultsForOlf");
  Print(on, 1, np, 1, np, GAM, "gam in InPelkDefaultsForOlf");
  Print(on, 1, ny, 1, T, zetas, "zetas in InPelkDefaultsForOlf");
  Print(on, 1, np, 0, T - 1, etas, "etas in InPelkDefaultsForOlf");
  Print(on, 1, n, 1, 1, X0DEV, "x0dev in InPelkDefaultsForOlf");
}
