/*
 * Checks that mexpxky gives the expectation of X'KY when some elements of X and Y are uncertain
 * parameters. The maps ix and iy hold a parameter number from 1, or 0 for a certain element. The
 * result is the product at the means plus, for pairs of mapped elements, the K weight times their
 * covariance in S. The tests go from a hand-worked scalar through the case without parameters to a
 * full enumeration.
 */
#include "matrix/expectation.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "matrix/moves.h"
#include "matrix/products.h"
#include "matrix_fixtures.h"

namespace {

TEST(Mexpxky, ScalarParametersAddTheirCovariance) {
  IntMatrix ix = imat2(1, 1, 1, 1);
  IntMatrix iy = imat2(1, 1, 1, 1);
  ix[1][1] = 1;
  iy[1][1] = 1;
  const DoubleMatrix S = FromRows({{0.5}});
  DoubleMatrix R = mat2(1, 1, 1, 1);
  mexpxky(1, 1, 1, 1, ix, iy, FromRows({{2}}), FromRows({{1}}), FromRows({{3}}), S, R);
  EXPECT_EQ(R[1][1], 2.0 * 3.0 + 0.5);

  // one certain factor: no covariance term, whatever S says
  iy[1][1] = 0;
  // R still holds 6.5 from the first call, so the 6.0 also shows that the result is overwritten,
  // not added to.
  mexpxky(1, 1, 1, 1, ix, iy, FromRows({{2}}), FromRows({{1}}), FromRows({{3}}), S, R);
  EXPECT_EQ(R[1][1], 6.0);
}

TEST(Mexpxky, NoParametersGivesThePlainProduct) {
  std::mt19937 rng(4);
  const int p = 3, n = 2, q = 4, m = 3;
  const DoubleMatrix X = RandomMatrix(rng, 1, p, 1, n);
  const DoubleMatrix K = RandomMatrix(rng, 1, p, 1, q);
  const DoubleMatrix Y = RandomMatrix(rng, 1, q, 1, m);
  // With both maps all zero, S must not enter the result; the large 9s would make a stray
  // covariance term obvious.
  const DoubleMatrix S = FromRows({{9, 9}, {9, 9}});
  DoubleMatrix R = mat2(1, n, 1, m);
  mexpxky(p, n, q, m, imat2(1, p, 1, n), imat2(1, q, 1, m), X, K, Y, S, R);
  DoubleMatrix Xt = mat2(1, n, 1, p);
  mtrans(p, n, X, Xt);
  DoubleMatrix expected = mat2(1, n, 1, m);
  mmul3(n, p, q, m, Xt, K, Y, expected);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= m; ++j) EXPECT_NEAR(R[i][j], expected[i][j], 1e-14);
}

// Against the expectation taken by enumeration: two parameters with a discrete joint
// distribution of four equally likely points, some elements of X and Y standing for them
// (one parameter in both factors, one element of X and one of Y for the same parameter).
TEST(Mexpxky, MatchesTheExpectationOverADiscreteDistribution) {
  constexpr int p = 2, n = 2, q = 3, m = 2, np = 2;
  const std::array<std::array<double, np>, 4> points = {
      {{1.5, -0.5}, {0.5, 0.7}, {1.2, 0.1}, {0.8, -0.3}}};
  std::array<double, np> mean{};
  for (const auto& pt : points)
    for (int a = 0; a < np; ++a) mean[a] += pt[a] / 4.0;
  DoubleMatrix S = mat2(1, np, 1, np);
  // Divides by 4, not 3, because the four points are the whole distribution, not a sample. The
  // means are 1.0 and 0.0, giving variances 0.145 and 0.21 and covariance -0.13. S counts from 1,
  // the arrays from 0.
  for (const auto& pt : points)
    for (int a = 0; a < np; ++a)
      for (int b = 0; b < np; ++b) S[a + 1][b + 1] += (pt[a] - mean[a]) * (pt[b] - mean[b]) / 4.0;

  IntMatrix ix = imat2(1, p, 1, n);
  IntMatrix iy = imat2(1, q, 1, m);
  // In R[1][1] parameter 1 in X meets parameters 1 and 2 in column 1 of Y, so the covariance part
  // is 1.0 * 0.145 + (-2.0) * (-0.13) = 0.405.
  ix[1][1] = 1;
  ix[2][2] = 2;
  iy[1][1] = 1;
  iy[3][2] = 2;
  iy[2][1] = 2;
  const DoubleMatrix K = FromRows({{1.0, -2.0, 0.5}, {0.25, 3.0, -1.0}});
  const DoubleMatrix X0 = FromRows({{0, 2.0}, {-1.0, 0}});
  const DoubleMatrix Y0 = FromRows({{0, 1.0}, {0, 0.5}, {4.0, 0}});
  // X and Y with the mapped elements set to a parameter vector
  const auto withParameters = [&](const DoubleMatrix& base, const IntMatrix& map, int rows,
                                  int cols, const std::array<double, np>& theta) {
    DoubleMatrix out = base;
    for (int i = 1; i <= rows; ++i)
      for (int j = 1; j <= cols; ++j)
        if (map[i][j] > 0) out[i][j] = theta[static_cast<std::size_t>(map[i][j] - 1)];
    return out;
  };

  DoubleMatrix expected = mat2(1, n, 1, m);
  for (const auto& pt : points) {
    const DoubleMatrix X = withParameters(X0, ix, p, n, pt);
    const DoubleMatrix Y = withParameters(Y0, iy, q, m, pt);
    DoubleMatrix Xt = mat2(1, n, 1, p);
    mtrans(p, n, X, Xt);
    DoubleMatrix XtKY = mat2(1, n, 1, m);
    mmul3(n, p, q, m, Xt, K, Y, XtKY);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= m; ++j) expected[i][j] += XtKY[i][j] / 4.0;
  }

  DoubleMatrix R = mat2(1, n, 1, m);
  // The call gets the means, the maps and S but not the four points, yet must match their averaged
  // products, since X'KY is at most quadratic in the parameters.
  mexpxky(p, n, q, m, ix, iy, withParameters(X0, ix, p, n, mean), K,
          withParameters(Y0, iy, q, m, mean), S, R);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= m; ++j) EXPECT_NEAR(R[i][j], expected[i][j], 1e-13) << i << "," << j;
}

}  // namespace
