/*
 * Forms one backward Riccati step in two ways. comphi, comphilc, compkp and compg build it from
 * separate products, and comphi can print its terms; StepTerms, StepUpdate and StepRule reuse K A
 * and K B and write products straight to their targets. The linear terms philc and thetalc come
 * from comphilc in either way. Nothing here inverts theta, so the caller does that between the
 * terms and the update. StepUpdate has to run before StepRule or StepRuleInto, which read the psi'
 * it leaves in the workspace.
 */
#include "solvers/deterministic/riccati_steps.h"

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/kernels.h"
#include "matrix/matrix.h"

namespace {

// Only the value 1 turns the entries on. StepEntriesWanted hands the same test to callers, so the
// choice of routine and the printing in comphi cannot disagree.
bool PrintStepTerms() {
  return debugFlags.bQlpDbgKp == 1 || debugFlags.bDbgKpInterm == 1;
}

}  // namespace

// K must be that of period k+1, while k selects the column of ws and lams. T only bounds the
// columns that are printed.
void comphi(int n, int m, int T, int k, const DoubleMatrix& A, const DoubleMatrix& B,
            const DoubleMatrix& F, const DoubleMatrix& K, const DoubleMatrix& lams,
            DoubleMatrix& phi, DoubleMatrix& psi, DoubleMatrix& theta, const DoubleMatrix& ws) {
  const bool print = PrintStepTerms();
  if (print) {
    prmat(debugPrint.hDebugFile, 1, n, 1, n, A, "a in comphi");
    prmat(debugPrint.hDebugFile, 1, n, 1, n, K, "kj1 in comphi");
    prmat(debugPrint.hDebugFile, 1, n, 0, T, ws, "ws in comphi");
  }
  mmul31tv(n, n, k, A, K, ws, phi);
  if (print) {
    prmat(debugPrint.hDebugFile, 1, n, 1, n, phi, "phi in comphi");
    prmat(debugPrint.hDebugFile, 1, n, 1, m, B, "b in comphi");
    prmat(debugPrint.hDebugFile, 1, m, 0, T - 1, lams, "lams in comphi");
  }
  mmul31tvq(m, n, k, B, K, lams, theta);
  if (print) {
    prmat(debugPrint.hDebugFile, 1, m, 1, m, theta, "theta in comphi");
    prmat(debugPrint.hDebugFile, 1, n, 1, m, F, "f in comphi");
  }
  mtmul3add(n, m, A, K, B, F, psi);
  if (print) prmat(debugPrint.hDebugFile, 1, n, 1, m, psi, "psi in comphi");
}

void comphilc(int n, int m, int T, int k, const DoubleMatrix& A, const DoubleMatrix& B,
              const DoubleMatrix& cs, const DoubleMatrix& K, const DoubleMatrix& lamlin,
              DoubleMatrix& philc, const DoubleMatrix& p, DoubleMatrix& thetalc,
              const DoubleMatrix& wlin, StepWork& work) {
  (void)T;  // the periods of the paths need no bound here: only column k is read
  // v is finished before either product below reads it, and both share it. With n = m = 1, K = 3,
  // c = 1, p = 4, A = 2, B = 5, wlin = 0.5 and lamlin = 0: v = 7, philc = 14.5, thetalc = 35.
  DoubleMatrix& v = work.v;
  for (int i = 1; i <= n; ++i) {
    double kc = 0.0;
    for (int j = 1; j <= n; ++j) kc += K[i][j] * cs[j][k];
    v[i][1] = kc + p[i][1];
  }
  // A[j][i] runs down column i, which gives A' v without forming the transpose.
  for (int i = 1; i <= n; ++i) {
    double av = 0.0;
    for (int j = 1; j <= n; ++j) av += A[j][i] * v[j][1];
    philc[i][1] = av + wlin[i][k];
  }
  for (int i = 1; i <= m; ++i) {
    double bv = 0.0;
    for (int j = 1; j <= n; ++j) bv += B[j][i] * v[j][1];
    thetalc[i][1] = bv + lamlin[i][k];
  }
}

void comphilc(int n, int m, int T, int k, const DoubleMatrix& A, const DoubleMatrix& B,
              const DoubleMatrix& cs, const DoubleMatrix& K, const DoubleMatrix& lamlin,
              DoubleMatrix& philc, const DoubleMatrix& p, DoubleMatrix& thetalc,
              const DoubleMatrix& wlin) {
  // This form makes a whole workspace on each call; loops over periods should pass their own.
  StepWork work(n, m);
  comphilc(n, m, T, k, A, B, cs, K, lamlin, philc, p, thetalc, wlin, work);
}

void compkp(int n, int m, DoubleMatrix& Knew, DoubleMatrix& pnew, const DoubleMatrix& phi,
            const DoubleMatrix& philc, const DoubleMatrix& psi, const DoubleMatrix& thetainv,
            const DoubleMatrix& thetalc, StepWork& work) {
  // P serves both the matrix and the vector update. With n = m = 1, phi = 10, psi = 4, theta = 8
  // (thetainv = 0.125), philc = 3 and thetalc = 2: P = 0.5, Knew = 10 - 0.5 * 4 = 8 and pnew = 3 -
  // 0.5 * 2 = 2.
  mmul(n, m, m, psi, thetainv, work.P);
  mtrans(n, m, psi, work.psiT);
  mmul(n, m, n, work.P, work.psiT, work.PpsiT);
  msub(n, n, phi, work.PpsiT, Knew);
  mmul(n, m, 1, work.P, thetalc, work.Pthetalc);
  msub(n, 1, philc, work.Pthetalc, pnew);
}

void compkp(int n, int m, DoubleMatrix& Knew, DoubleMatrix& pnew, const DoubleMatrix& phi,
            const DoubleMatrix& philc, const DoubleMatrix& psi, const DoubleMatrix& thetainv,
            const DoubleMatrix& thetalc) {
  StepWork work(n, m);
  compkp(n, m, Knew, pnew, phi, philc, psi, thetainv, thetalc, work);
}

void compg(int n, int m, const DoubleMatrix& thetainv, const DoubleMatrix& psi,
           const DoubleMatrix& thetalc, DoubleMatrix& G, DoubleMatrix& g, StepWork& work) {
  // psi is transposed again here, so compg does not depend on an earlier compkp, unlike StepRule.
  mtrans(n, m, psi, work.psiT);
  mmul(m, m, n, thetainv, work.psiT, G);
  mneg(m, n, G, G);
  mmul(m, m, 1, thetainv, thetalc, g);
  mneg(m, 1, g, g);
}

void compg(int n, int m, const DoubleMatrix& thetainv, const DoubleMatrix& psi,
           const DoubleMatrix& thetalc, DoubleMatrix& G, DoubleMatrix& g) {
  StepWork work(n, m);
  compg(n, m, thetainv, psi, thetalc, G, g, work);
}

bool StepEntriesWanted() {
  return PrintStepTerms();
}

void StepTerms(int n, int m, int k, const DoubleMatrix& A, const DoubleMatrix& B,
               const DoubleMatrix& F, const DoubleMatrix& K, const DoubleMatrix& lams,
               const DoubleMatrix& ws, DoubleMatrix& phi, DoubleMatrix& psi, DoubleMatrix& theta,
               StepWork& work) {
  // phi = A' (K A) + diag(ws column k)
  ProductInto(n, n, n, K, A, work.KA);
  // The diagonal weight is added after the whole product is done, since the product overwrites
  // phi.
  TransposedProductInto(n, n, n, A, work.KA, phi);
  for (int i = 1; i <= n; ++i) phi[i][i] = phi[i][i] + ws[i][k];
  // theta = B' (K B) + diag(lams column k); psi = A' (K B) + F
  ProductInto(n, n, m, K, B, work.KB);
  TransposedProductInto(m, n, m, B, work.KB, theta);
  for (int i = 1; i <= m; ++i) theta[i][i] = theta[i][i] + lams[i][k];
  TransposedProductInto(n, n, m, A, work.KB, psi, ProductFinish::AddD, &F);
}

void StepUpdate(int n, int m, DoubleMatrix& Knew, DoubleMatrix& pnew, const DoubleMatrix& phi,
                const DoubleMatrix& philc, const DoubleMatrix& psi, const DoubleMatrix& thetainv,
                const DoubleMatrix& thetalc, StepWork& work) {
  ProductInto(n, m, m, psi, thetainv, work.P);
  // Needed twice: for Knew below and for the rule formed afterwards from the same workspace.
  mtrans(n, m, psi, work.psiT);
  // Knew = phi - P psi'; pnew = philc - P thetalc
  ProductInto(n, m, n, work.P, work.psiT, Knew, ProductFinish::SubtractFromD, &phi);
  ProductInto(n, m, 1, work.P, thetalc, pnew, ProductFinish::SubtractFromD, &philc);
}

void StepRule(int n, int m, const DoubleMatrix& thetainv, const DoubleMatrix& thetalc,
              DoubleMatrix& G, DoubleMatrix& g, StepWork& work) {
  // work.psiT must still be that of this period. After a StepUpdate of another period the sizes
  // would still match, and the wrong rule would come out without any error.
  ProductInto(m, m, n, thetainv, work.psiT, G, ProductFinish::Negate);
  ProductInto(m, m, 1, thetainv, thetalc, g, ProductFinish::Negate);
}

void StepRuleInto(int n, int m, int k, const DoubleMatrix& thetainv, const DoubleMatrix& thetalc,
                  DoubleArray3& gs, DoubleMatrix& glcs, StepWork& work) {
  // One rule lies along i and j at a fixed last index k of gs, so a product that fills an m x n
  // matrix cannot write it there directly.
  if (n >= kernel_detail::kSmallColumns) {
    // Wide rules are formed by the vector kernels in work.gk and then spread over the slices.
    StepRule(n, m, thetainv, thetalc, work.gk, work.glck, work);
    for (int i = 1; i <= m; ++i) {
      const auto gRow = work.gk[i];
      auto& slice = gs[i];
      for (int j = 1; j <= n; ++j) slice[j][k] = gRow[j];
      glcs[i][k] = work.glck[i][1];
    }
    return;
  }
  const DoubleMatrix& psiT = work.psiT;
  for (int i = 1; i <= m; ++i) {
    const auto t = thetainv[i];
    auto& slice = gs[i];
    for (int j = 1; j <= n; ++j) {
      double sum = 0.0;
      for (int l = 1; l <= m; ++l) sum += t[l] * psiT[l][j];
      // The finished sum is negated, not each term. Terms 1 and -1 sum to +0 and give -0 here,
      // whereas summing the negated terms would give +0 and change the bits.
      slice[j][k] = -sum;
    }
    double sum = 0.0;
    for (int l = 1; l <= m; ++l) sum += t[l] * thetalc[l][1];
    glcs[i][k] = -sum;
  }
}
