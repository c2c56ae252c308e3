/*
 * Turns standard deviates into a vector with a given mean and covariance: factor the covariance,
 * draw, multiply, add the mean. NormalMuSigma keeps the stages in the caller's RandomWork, whose
 * kmax must be at least k, and factors sigma afresh at each call.
 */
#include "solvers/random/normal.h"

#include <algorithm>
#include <string_view>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/elementwise.h"
#include "matrix/moves.h"
#include "matrix/products.h"
#include "solvers/random/cholesky.h"
#include "solvers/random/deviates.h"

namespace {

void Print(int rows, int cols, const DoubleMatrix& M, std::string_view label) {
  if (debugFlags.bDbgRanVarsInterm == 1) prmat(debugPrint.hDebugFile, 1, rows, 1, cols, M, label);
}

}  // namespace

// The struct declares kmax first, so it is set before the matrices are sized from it.
RandomWork::RandomWork(int kmax_)
    : kmax(std::max(kmax_, 0)),
      lmat(mat2(1, kmax, 1, kmax)),
      checkmat(mat2(1, kmax, 1, kmax)),
      lmatT(mat2(1, kmax, 1, kmax)),
      evector(mat2(1, kmax, 1, 1)),
      levector(mat2(1, kmax, 1, 1)),
      ranvec(mat2(1, kmax, 1, 1)),
      zero(mat2(1, kmax, 1, 1)) {}

bool RandomWork::Fits(int k) const {
  return k <= kmax;
}

void NormalMuSigma(int k, int seed, const DoubleMatrix& mu, const DoubleMatrix& sigma,
                   DoubleMatrix& ranvec, RandomWork& work) {
  Print(k, 1, mu, "mu in NormalMuSigma");
  Print(k, k, sigma, "sigma in NormalMuSigma");
  DoubleMatrix& L = work.lmat;
  // The return value is not needed: a failed factor is all zeros, which makes levector zero below.
  Cholesky(k, sigma, L);
  Print(k, k, L, "lmat in NormalMuSigma");
  if (debugFlags.bDbgRanVarsInterm == 1) {
    // A check of the factor, formed only to be printed.
    mtrans(k, k, L, work.lmatT);
    mmul(k, k, k, L, work.lmatT, work.checkmat);
    Print(k, k, work.checkmat, "checkmat in NormalMuSigma");
  }
  NormalZeroOneVec(k, seed, work.evector);
  Print(k, 1, work.evector, "evector in NormalZeroOneVec");
  // With L = [2 0; 1 2] and e = (1, -1) this gives (2, -1).
  mmul(k, k, 1, L, work.evector, work.levector);
  Print(k, 1, work.levector, "levector in NormalMuSigma");
  madd(k, 1, mu, work.levector, ranvec);
  Print(k, 1, ranvec, "ranvec in NormalMuSigma");
}
