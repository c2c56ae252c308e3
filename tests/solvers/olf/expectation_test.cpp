/*
 * Compares ExpectedProduct, which computes E[X'KY] for matrices with uncertain elements, against
 * the element-by-element mexpxky on random input, and then against a scalar case done by hand.
 * Both functions take the means, the covariance S and two integer maps that give the parameter
 * number of each element, 0 for a known one. The random test uses one workspace for all its calls,
 * so results must not depend on what an earlier shape left in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "matrix/expectation.h"
#include "solvers/olf/expectation.h"

namespace {

// X is p by n, K is p by q and Y is q by m, all indexed from 1, so the result is n by m. Entries
// of IX and IY lie in 0..np and index S, which is np by np.
struct Product {
  int p, n, q, m, np;
  IntMatrix IX, IY;
  DoubleMatrix X, K, Y, S;
};

// Random means, a random K, a random symmetric covariance and maps in which about one element
// in three is a parameter (several elements may share one).
Product RandomProduct(std::mt19937& rng, int p, int n, int q, int m, int np) {
  std::uniform_real_distribution<double> value(-2.0, 2.0);
  // Of the 3 np + 1 equally likely values np are positive, and the rest are cut to 0 below. With
  // np = 10 that is 10 in 31. For np = 0 the range is just 0, so no element becomes a parameter.
  std::uniform_int_distribution<int> param(-2 * np, np);
  Product r{p,
            n,
            q,
            m,
            np,
            imat2(1, p, 1, n),
            imat2(1, q, 1, m),
            mat2(1, p, 1, n),
            mat2(1, p, 1, q),
            mat2(1, q, 1, m),
            mat2(1, np, 1, np)};
  for (int i = 1; i <= p; ++i) {
    for (int j = 1; j <= n; ++j) {
      r.X[i][j] = value(rng);
      r.IX[i][j] = std::max(0, param(rng));
    }
    for (int j = 1; j <= q; ++j) r.K[i][j] = value(rng);
  }
  for (int i = 1; i <= q; ++i) {
    for (int j = 1; j <= m; ++j) {
      r.Y[i][j] = value(rng);
      r.IY[i][j] = std::max(0, param(rng));
    }
  }
  for (int i = 1; i <= np; ++i) {
    // Writing both halves at once keeps S symmetric. It need not be positive semidefinite, as only
    // the arithmetic of two formulas is compared.
    for (int j = i; j <= np; ++j) r.S[i][j] = r.S[j][i] = value(rng);
  }
  return r;
}

TEST(ExpectedProduct, AgreesWithTheElementByElementFormOnRandomModels) {
  std::mt19937 rng(20261219);
  // Each row is p, n, q, m, np. The last has no parameters and therefore an empty S.
  const int shapes[][5] = {{1, 1, 1, 1, 1},   {3, 3, 3, 3, 2},      {5, 5, 5, 2, 4},
                           {6, 6, 6, 1, 3},   {12, 12, 12, 12, 10}, {9, 4, 9, 7, 30},
                           {20, 20, 20, 5, 0}};
  ExpectationWorkspace work;  // shared across shapes, as a caller would
  for (const auto& s : shapes) {
    for (int trial = 0; trial < 5; ++trial) {
      const Product r = RandomProduct(rng, s[0], s[1], s[2], s[3], s[4]);
      DoubleMatrix reference = mat2(1, r.n, 1, r.m), fast = mat2(1, r.n, 1, r.m);
      mexpxky(r.p, r.n, r.q, r.m, r.IX, r.IY, r.X, r.K, r.Y, r.S, reference);
      ExpectedProduct(r.p, r.n, r.q, r.m, r.IX, r.IY, r.X, r.K, r.Y, r.S, fast, work);
      double scale = 0.0, worst = 0.0;
      for (int i = 1; i <= r.n; ++i) {
        for (int j = 1; j <= r.m; ++j) {
          scale = std::max(scale, std::fabs(reference[i][j]));
          worst = std::max(worst, std::fabs(reference[i][j] - fast[i][j]));
        }
      }
      // The bound is relative to the largest reference element, since rounding grows with the size
      // of the sums.
      EXPECT_LE(worst, 1e-12 * scale) << s[0] << "x" << s[1] << " np " << s[4];
    }
  }
}

TEST(ExpectedProduct, CovarianceEntersOnlyWhereBothElementsAreParameters) {
  // X = Y = (2) both parameter 1, K = 1, S = 0.5: E[X K Y] = X Y + 0.5.
  IntMatrix one = imat2(1, 1, 1, 1), none = imat2(1, 1, 1, 1);
  one[1][1] = 1;
  DoubleMatrix X = mat2(1, 1, 1, 1), K = mat2(1, 1, 1, 1), S = mat2(1, 1, 1, 1);
  X[1][1] = 2.0;
  K[1][1] = 1.0;
  S[1][1] = 0.5;
  DoubleMatrix R = mat2(1, 1, 1, 1);
  ExpectationWorkspace work;
  ExpectedProduct(1, 1, 1, 1, one, one, X, K, X, S, R, work);
  EXPECT_EQ(R[1][1], 4.5);
  ExpectedProduct(1, 1, 1, 1, one, none, X, K, X, S, R, work);
  // With only one of the two elements uncertain, the product of the means remains: 2 * 1 * 2 = 4.
  EXPECT_EQ(R[1][1], 4.0);
  ExpectedProduct(1, 1, 1, 1, none, one, X, K, X, S, R, work);
  EXPECT_EQ(R[1][1], 4.0);
}

}  // namespace
