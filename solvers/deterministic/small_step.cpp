/*
 * Runs one backward Riccati step for one to three states and controls, with a separate instance of
 * Step for each pair of sizes. Step copies the model and the K and p of period k+1 into local
 * arrays, forms the terms there, has theta inverted through the workspace and writes K and p of
 * period k back over the old ones. Calls must therefore go from the last period down, each
 * starting from what the previous one left in the workspace.
 */
#include "solvers/deterministic/small_step.h"

#include "matrix/inverse.h"

namespace {

// Local copies indexed from 0; element [i][j] of a model matrix is [i - 1][j - 1] here.
template <int N, int M>
void Step(int k, const DoubleMatrix& A, const DoubleMatrix& B, const DoubleMatrix& cs,
          const DoubleMatrix& F, const DoubleMatrix& lamlin, const DoubleMatrix& lams,
          const DoubleMatrix& wlin, const DoubleMatrix& ws, QlpWork& w, DoubleArray3* gs,
          DoubleMatrix* glcs) {
  // kk and p keep the values of period k+1 to the end of the step, so w.K and w.p can be
  // overwritten below while nothing still reads them.
  double a[N][N], b[N][M], kk[N][N], p[N];
  for (int i = 0; i < N; ++i) {
    for (int j = 0; j < N; ++j) a[i][j] = A[i + 1][j + 1], kk[i][j] = w.K[i + 1][j + 1];
    for (int j = 0; j < M; ++j) b[i][j] = B[i + 1][j + 1];
    p[i] = w.p[i + 1][1];
  }
  // phi = A' (K A) + diag(ws column k)
  double ka[N][N], phi[N][N];
  // K A comes before the product with A', as in StepTerms; multiplying A' K first would round
  // differently.
  for (int i = 0; i < N; ++i) {
    for (int j = 0; j < N; ++j) {
      double s = 0.0;
      for (int l = 0; l < N; ++l) s += kk[i][l] * a[l][j];
      ka[i][j] = s;
    }
  }
  for (int i = 0; i < N; ++i) {
    for (int j = 0; j < N; ++j) {
      double s = 0.0;
      for (int l = 0; l < N; ++l) s += a[l][i] * ka[l][j];
      phi[i][j] = s;
    }
    // The weight is added to the finished sum. Starting s from it would change the order of the
    // additions and could change the last bits.
    phi[i][i] = phi[i][i] + ws[i + 1][k];
  }
  // theta = B' (K B) + diag(lams column k); psi = A' (K B) + F
  double kb[N][M], theta[M][M], psi[N][M];
  for (int i = 0; i < N; ++i) {
    for (int j = 0; j < M; ++j) {
      double s = 0.0;
      for (int l = 0; l < N; ++l) s += kk[i][l] * b[l][j];
      kb[i][j] = s;
    }
  }
  for (int i = 0; i < M; ++i) {
    for (int j = 0; j < M; ++j) {
      double s = 0.0;
      for (int l = 0; l < N; ++l) s += b[l][i] * kb[l][j];
      theta[i][j] = s;
    }
    theta[i][i] = theta[i][i] + lams[i + 1][k];
  }
  for (int i = 0; i < N; ++i) {
    for (int j = 0; j < M; ++j) {
      double s = 0.0;
      for (int l = 0; l < N; ++l) s += a[l][i] * kb[l][j];
      psi[i][j] = s + F[i + 1][j + 1];
    }
  }
  // With v = K c(k) + p: philc = A' v + wlin column k; thetalc = B' v + lamlin column k
  double v[N], philc[N], thetalc[M];
  for (int i = 0; i < N; ++i) {
    double s = 0.0;
    for (int j = 0; j < N; ++j) s += kk[i][j] * cs[j + 1][k];
    v[i] = s + p[i];
  }
  for (int i = 0; i < N; ++i) {
    double s = 0.0;
    for (int j = 0; j < N; ++j) s += a[j][i] * v[j];
    philc[i] = s + wlin[i + 1][k];
  }
  for (int i = 0; i < M; ++i) {
    double s = 0.0;
    for (int j = 0; j < N; ++j) s += b[j][i] * v[j];
    thetalc[i] = s + lamlin[i + 1][k];
  }
  // thetainv from a copy of theta
  for (int i = 0; i < M; ++i) {
    for (int j = 0; j < M; ++j) w.theta[i + 1][j + 1] = w.thetacopy[i + 1][j + 1] = theta[i][j];
  }
  // minv works on the 1-based workspace matrices, so theta is copied out before the call and the
  // inverse is copied back into ti afterwards.
  minv(M, w.thetacopy, w.thetainv);
  double ti[M][M];
  for (int i = 0; i < M; ++i) {
    for (int j = 0; j < M; ++j) ti[i][j] = w.thetainv[i + 1][j + 1];
  }
  // With P = psi thetainv: K = phi - P psi'; p = philc - P thetalc
  double pp[N][M];
  // With N = M = 1, A = B = K = 1, p = 0, c = 2, both weights 1, F and the linear weights 0: phi =
  // 2, theta = 2, psi = 1, v = philc = thetalc = 2. Then ti = 0.5 and pp = 0.5, so K = 2 - 0.5 =
  // 1.5 and p = 2 - 0.5 * 2 = 1, with the rule G = -0.5 and g = -1.
  for (int i = 0; i < N; ++i) {
    for (int j = 0; j < M; ++j) {
      double s = 0.0;
      for (int l = 0; l < M; ++l) s += psi[i][l] * ti[l][j];
      pp[i][j] = s;
    }
  }
  for (int i = 0; i < N; ++i) {
    for (int j = 0; j < N; ++j) {
      double s = 0.0;
      // psi[j][l] is element [l][j] of psi', so no transpose is stored.
      for (int l = 0; l < M; ++l) s += pp[i][l] * psi[j][l];
      w.K[i + 1][j + 1] = phi[i][j] - s;
    }
    double s = 0.0;
    for (int l = 0; l < M; ++l) s += pp[i][l] * thetalc[l];
    w.p[i + 1][1] = philc[i] - s;
  }
  // G = -(thetainv psi'); g = -(thetainv thetalc)
  for (int i = 0; i < M; ++i) {
    for (int j = 0; j < N; ++j) {
      double s = 0.0;
      for (int l = 0; l < M; ++l) s += ti[i][l] * psi[j][l];
      // gs and glcs are tested separately, so pass both or neither; with only one, the rule would
      // be split between the paths and the workspace.
      if (gs != nullptr) {
        (*gs)[i + 1][j + 1][k] = -s;
      } else {
        w.G[i + 1][j + 1] = -s;
      }
    }
    double s = 0.0;
    for (int l = 0; l < M; ++l) s += ti[i][l] * thetalc[l];
    if (glcs != nullptr) {
      (*glcs)[i + 1][k] = -s;
    } else {
      w.g[i + 1][1] = -s;
    }
  }
  // The step terms stay in the workspace, as the general step leaves them.
  for (int i = 0; i < N; ++i) {
    for (int j = 0; j < N; ++j) w.phi[i + 1][j + 1] = phi[i][j];
    for (int j = 0; j < M; ++j) w.psi[i + 1][j + 1] = psi[i][j];
    w.philc[i + 1][1] = philc[i];
  }
  for (int i = 0; i < M; ++i) w.thetalc[i + 1][1] = thetalc[i];
}

using StepRoutine = void (*)(int, const DoubleMatrix&, const DoubleMatrix&, const DoubleMatrix&,
                             const DoubleMatrix&, const DoubleMatrix&, const DoubleMatrix&,
                             const DoubleMatrix&, const DoubleMatrix&, QlpWork&, DoubleArray3*,
                             DoubleMatrix*);

// Raising kSmallStepOrder without adding instances here would leave null entries for sizes that
// SmallStepFits then accepts.
constexpr StepRoutine kSteps[kSmallStepOrder][kSmallStepOrder] = {
    {&Step<1, 1>, &Step<1, 2>, &Step<1, 3>},
    {&Step<2, 1>, &Step<2, 2>, &Step<2, 3>},
    {&Step<3, 1>, &Step<3, 2>, &Step<3, 3>},
};

}  // namespace

void SmallBackwardStep(int n, int m, int k, const DoubleMatrix& A, const DoubleMatrix& B,
                       const DoubleMatrix& cs, const DoubleMatrix& F, const DoubleMatrix& lamlin,
                       const DoubleMatrix& lams, const DoubleMatrix& wlin, const DoubleMatrix& ws,
                       QlpWork& w, DoubleArray3* gs, DoubleMatrix* glcs) {
  // The sizes are not checked here: n = 4 would index past the table, so the caller asks
  // SmallStepFits first.
  kSteps[n - 1][m - 1](k, A, B, cs, F, lamlin, lams, wlin, ws, w, gs, glcs);
}
