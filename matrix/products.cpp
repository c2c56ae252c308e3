#include "matrix/products.h"

#include <cassert>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/elementwise.h"
#include "matrix/kernels.h"
#include "matrix/moves.h"
#include "matrix/plain.h"

namespace {

// Scratch matrices of the products; they keep their storage between calls because the solvers
// call these once per period of every Monte Carlo run, and every element is written before it
// is read, so they are not cleared. None of these routines calls another that uses the same
// scratch.
struct ProductScratch {
  DoubleMatrix bc;      // mmul3, mtmul3add
  DoubleMatrix kuca;    // mmul31tv, mmul31tvq
  DoubleMatrix at;      // mmul31tv
  DoubleMatrix atkuca;  // mmul31tv, and mmul31tvq when R is A
};

ProductScratch& Scratch() {
  thread_local ProductScratch scratch;
  return scratch;
}

}  // namespace

void mmul(int n, int m, int p, const DoubleMatrix& A, const DoubleMatrix& B, DoubleMatrix& C) {
  assert(&C != &A && &C != &B && "mmul needs a third matrix for its product");
  if (ReferenceKernels()) {
    plain::mmul(n, m, p, A, B, C);
    return;
  }
  ProductInto(n, m, p, A, B, C);
}

void mmul3(int na, int nb, int nc, int nd, const DoubleMatrix& A, const DoubleMatrix& B,
           const DoubleMatrix& C, DoubleMatrix& D) {
  assert(&D != &A && "mmul3 may not write over its first factor");
  if (ReferenceKernels()) {
    plain::mmul3(na, nb, nc, nd, A, B, C, D);
    return;
  }
  DoubleMatrix& bc = Scratch().bc;
  bc.Shape(1, nb, 1, nd);
  ProductInto(nb, nc, nd, B, C, bc);
  ProductInto(na, nb, nd, A, bc, D);
}

void mtmul3add(int n, int p, const DoubleMatrix& A, const DoubleMatrix& B, const DoubleMatrix& C,
               const DoubleMatrix& D, DoubleMatrix& E) {
  assert(&E != &A && "mtmul3add may not write over A");
  if (ReferenceKernels()) {
    plain::mtmul3add(n, p, A, B, C, D, E);
    return;
  }
  DoubleMatrix& bc = Scratch().bc;
  bc.Shape(1, n, 1, p);
  ProductInto(n, n, p, B, C, bc);
  // Each element of D is read just before the same element of E is written, so E may be D.
  TransposedProductInto(n, n, p, A, bc, E, ProductFinish::AddD, &D);
}

void mmul31tvq(int n, int m, int k, const DoubleMatrix& A, const DoubleMatrix& K,
               const DoubleMatrix& W, DoubleMatrix& R) {
  if (ReferenceKernels()) {
    plain::mmul31tvq(n, m, k, A, K, W, R);
    return;
  }
  ProductScratch& scratch = Scratch();
  scratch.kuca.Shape(1, m, 1, n);
  ProductInto(m, m, n, K, A, scratch.kuca);
  if (&R == &A) {
    // A is still read while the product forms, so it goes through the temporary.
    scratch.atkuca.Shape(1, n, 1, n);
    TransposedProductInto(n, m, n, A, scratch.kuca, scratch.atkuca);
    maddiagcol(n, n, k, scratch.atkuca, W, R);
    return;
  }
  TransposedProductInto(n, m, n, A, scratch.kuca, R);
  for (int i = 1; i <= n; ++i) R[i][i] = R[i][i] + W[i][k];
}

void mmul31tv(int n, int m, int k, const DoubleMatrix& A, const DoubleMatrix& K,
              const DoubleMatrix& W, DoubleMatrix& R) {
  if (debugFlags.bQlpDbgKp != 1) {
    mmul31tvq(n, m, k, A, K, W, R);
    return;
  }
  // The writers' results are not looked at: a failed write closes the file and the product goes
  // on. The handle is read for each entry, so entries after a failure go nowhere.
  ProductScratch& scratch = Scratch();
  prmat(debugPrint.hDebugFile, 1, m, 1, m, K, "kuc in mmul31tv");
  prmat(debugPrint.hDebugFile, 1, m, 1, n, A, "a in mmul31tv");
  scratch.kuca.Reshape(1, m, 1, n);
  mmul(m, m, n, K, A, scratch.kuca);
  prmat(debugPrint.hDebugFile, 1, m, 1, n, scratch.kuca, "kuca in mmul31tv");
  scratch.at.Reshape(1, n, 1, m);
  mtrans(m, n, A, scratch.at);
  prmat(debugPrint.hDebugFile, 1, n, 1, m, scratch.at, "at in mmul31tv");
  scratch.atkuca.Reshape(1, n, 1, n);
  mmul(n, m, n, scratch.at, scratch.kuca, scratch.atkuca);
  prmat(debugPrint.hDebugFile, 1, n, 1, n, scratch.atkuca, "atkuca in mmul31tv");
  maddiagcol(n, n, k, scratch.atkuca, W, R);
}
