/*
 * Allocates the matrices of the Riccati and simulation steps for given sizes. Rows and columns
 * count from 1, except the period index of gs and glcs, which runs 0..T-1 to match the period
 * columns of the paths.
 */
#include "solvers/deterministic/qlp_work.h"

StepWork::StepWork(int n, int m)
    : v(mat2(1, n, 1, 1)),
      KA(mat2(1, n, 1, n)),
      KB(mat2(1, n, 1, m)),
      P(mat2(1, n, 1, m)),
      psiT(mat2(1, m, 1, n)),
      PpsiT(mat2(1, n, 1, n)),
      Pthetalc(mat2(1, n, 1, 1)),
      gk(mat2(1, m, 1, n)),
      glck(mat2(1, m, 1, 1)),
      gx(mat2(1, m, 1, 1)),
      ax(mat2(1, n, 1, 1)),
      bu(mat2(1, n, 1, 1)),
      ck(mat2(1, n, 1, 1)),
      buc(mat2(1, n, 1, 1)) {}

// One n x m matrix settles both sizes, because the constructor derives every member's ranges from
// the same pair.
bool StepWork::Fits(int n, int m) const {
  return P.HasRanges(1, n, 1, m);
}

QlpWork::QlpWork(int n, int m, int T)
    : K(mat2(1, n, 1, n)),
      p(mat2(1, n, 1, 1)),
      Knew(mat2(1, n, 1, n)),
      pnew(mat2(1, n, 1, 1)),
      phi(mat2(1, n, 1, n)),
      psi(mat2(1, n, 1, m)),
      theta(mat2(1, m, 1, m)),
      thetacopy(mat2(1, m, 1, m)),
      thetainv(mat2(1, m, 1, m)),
      philc(mat2(1, n, 1, 1)),
      thetalc(mat2(1, m, 1, 1)),
      G(mat2(1, m, 1, n)),
      g(mat2(1, m, 1, 1)),
      gs(mat3(1, m, 1, n, 0, T - 1)),
      glcs(mat2(1, m, 0, T - 1)),
      x(mat2(1, n, 1, 1)),
      u(mat2(1, m, 1, 1)),
      xk1(mat2(1, n, 1, 1)),
      step(n, m) {}

// psi settles n and m, glcs settles T.
bool QlpWork::Fits(int n, int m, int T) const {
  return psi.HasRanges(1, n, 1, m) && glcs.HasRanges(1, m, 0, T - 1);
}
