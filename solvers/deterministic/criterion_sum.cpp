#include "solvers/deterministic/criterion_sum.h"

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"

void sumc(int tracking, int n, int m, int T, const DoubleMatrix& ws, const DoubleMatrix& wlin,
          const DoubleMatrix& F, const DoubleMatrix& lams, const DoubleMatrix& lamlin,
          const DoubleMatrix& xtws, const DoubleMatrix& utws, const DoubleMatrix& xs,
          const DoubleMatrix& us, double& J) {
  // Each term is added to J as soon as it is formed, in a fixed order, so that every solver
  // that reports a criterion rounds it the same way.
  J = 0.0;
  for (int k = 0; k <= T; ++k) {
    for (int i = 1; i <= n; ++i) J += ((0.5 * ws[i][k]) * xs[i][k]) * xs[i][k];
    for (int i = 1; i <= n; ++i) J += wlin[i][k] * xs[i][k];
    if (k < T) {
      for (int i = 1; i <= n; ++i) {
        double fu = 0.0;  // element i of F times us column k
        for (int j = 1; j <= m; ++j) fu += F[i][j] * us[j][k];
        J += xs[i][k] * fu;
      }
      for (int j = 1; j <= m; ++j) J += ((0.5 * lams[j][k]) * us[j][k]) * us[j][k];
      for (int j = 1; j <= m; ++j) J += lamlin[j][k] * us[j][k];
    }
  }
  if (tracking == 1) {
    for (int k = 0; k <= T; ++k) {
      for (int i = 1; i <= n; ++i) J += ((0.5 * ws[i][k]) * xtws[i][k]) * xtws[i][k];
      if (k < T) {
        for (int j = 1; j <= m; ++j) J += ((0.5 * lams[j][k]) * utws[j][k]) * utws[j][k];
      }
    }
  }
  if (debugFlags.bQlpDbgJ == 1) prdbl(debugPrint.hDebugFile, J, "sum in sumc");
}
