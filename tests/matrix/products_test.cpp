#include "matrix/products.h"

#include <gtest/gtest.h>

#include <random>

#include "matrix/elementwise.h"
#include "matrix/moves.h"
#include "matrix_fixtures.h"

namespace {

TEST(Products, HandValues) {
  const DoubleMatrix A = FromRows({{1, 2, 3}, {4, 5, 6}});     // 2 x 3
  const DoubleMatrix B = FromRows({{1, 0}, {0, 1}, {2, -1}});  // 3 x 2
  DoubleMatrix C = mat2(1, 2, 1, 2);
  mmul(2, 3, 2, A, B, C);
  EXPECT_TRUE(SameElements(C, FromRows({{7, -1}, {16, -1}}), 1, 2, 1, 2));

  // E = A' (B C) + D with A = [[1, 2], [3, 4]], B = I, C = [[1], [1]], D = [[10], [20]]
  DoubleMatrix E = mat2(1, 2, 1, 1);
  mtmul3add(2, 1, FromRows({{1, 2}, {3, 4}}), FromRows({{1, 0}, {0, 1}}), FromRows({{1}, {1}}),
            FromRows({{10}, {20}}), E);
  EXPECT_TRUE(SameElements(E, FromRows({{14}, {26}}), 1, 2, 1, 1));

  // R = A' K A + diag(W column 1): A = [[1, 2]] (m = 1, n = 2), K = [[3]]
  DoubleMatrix R = mat2(1, 2, 1, 2);
  DoubleMatrix W = mat2(1, 2, 0, 1);
  W[1][1] = 0.5;
  W[2][1] = -1.0;
  W[1][0] = 100.0;  // another period, not used
  mmul31tvq(2, 1, 1, FromRows({{1, 2}}), FromRows({{3}}), W, R);
  EXPECT_TRUE(SameElements(R, FromRows({{3.5, 6}, {6, 11}}), 1, 2, 1, 2));
}

// mmul3 forms B C first, so it may write over its middle or last factor; mtmul3add likewise
// over B, C or D. Each aliased call must equal the call with a separate output.
TEST(Products, AllowedOverwritesMatchSeparateOutput) {
  std::mt19937 rng(11);
  const int n = 3;
  const DoubleMatrix A = RandomMatrix(rng, 1, n, 1, n);
  const DoubleMatrix B = RandomMatrix(rng, 1, n, 1, n);
  const DoubleMatrix C = RandomMatrix(rng, 1, n, 1, n);
  const DoubleMatrix D = RandomMatrix(rng, 1, n, 1, n);

  DoubleMatrix expected = mat2(1, n, 1, n);
  mmul3(n, n, n, n, A, B, C, expected);
  DoubleMatrix middle = B;
  mmul3(n, n, n, n, A, middle, C, middle);
  EXPECT_TRUE(SameElements(middle, expected, 1, n, 1, n));
  DoubleMatrix last = C;
  mmul3(n, n, n, n, A, B, last, last);
  EXPECT_TRUE(SameElements(last, expected, 1, n, 1, n));

  DoubleMatrix expected3 = mat2(1, n, 1, n);
  mtmul3add(n, n, A, B, C, D, expected3);
  DoubleMatrix overB = B;
  mtmul3add(n, n, A, overB, C, D, overB);
  EXPECT_TRUE(SameElements(overB, expected3, 1, n, 1, n));
  DoubleMatrix overC = C;
  mtmul3add(n, n, A, B, overC, D, overC);
  EXPECT_TRUE(SameElements(overC, expected3, 1, n, 1, n));
  DoubleMatrix overD = D;
  mtmul3add(n, n, A, B, C, overD, overD);
  EXPECT_TRUE(SameElements(overD, expected3, 1, n, 1, n));
}

// mmul3 is A (B C) in that order: the product grouped the other way rounds differently.
TEST(Products, Mmul3GroupsTheLastTwoFactors) {
  std::mt19937 rng(5);
  const DoubleMatrix A = RandomMatrix(rng, 1, 2, 1, 3);
  const DoubleMatrix B = RandomMatrix(rng, 1, 3, 1, 4);
  const DoubleMatrix C = RandomMatrix(rng, 1, 4, 1, 2);
  DoubleMatrix bc = mat2(1, 3, 1, 2);
  mmul(3, 4, 2, B, C, bc);
  DoubleMatrix expected = mat2(1, 2, 1, 2);
  mmul(2, 3, 2, A, bc, expected);
  DoubleMatrix D = mat2(1, 2, 1, 2);
  mmul3(2, 3, 4, 2, A, B, C, D);
  EXPECT_TRUE(SameElements(D, expected, 1, 2, 1, 2));
}

// Both forms of A' K A + diag(W column k) agree bit for bit with the composition of their steps,
// for a non-square A and for every period column, also when R is written over A or K.
TEST(Products, Mmul31tvEqualsItsSteps) {
  std::mt19937 rng(3);
  for (const auto& [n, m] : {std::pair{2, 3}, std::pair{3, 3}, std::pair{4, 1}}) {
    SCOPED_TRACE(n * 10 + m);
    const DoubleMatrix A = RandomMatrix(rng, 1, m, 1, n);
    const DoubleMatrix K = RandomMatrix(rng, 1, m, 1, m);
    const DoubleMatrix W = RandomMatrix(rng, 1, n, 0, 4);
    for (int k = 0; k <= 4; ++k) {
      DoubleMatrix kuca = mat2(1, m, 1, n);
      mmul(m, m, n, K, A, kuca);
      DoubleMatrix at = mat2(1, n, 1, m);
      mtrans(m, n, A, at);
      DoubleMatrix atkuca = mat2(1, n, 1, n);
      mmul(n, m, n, at, kuca, atkuca);
      DoubleMatrix expected = mat2(1, n, 1, n);
      maddiagcol(n, n, k, atkuca, W, expected);

      DoubleMatrix quiet = mat2(1, n, 1, n);
      mmul31tvq(n, m, k, A, K, W, quiet);
      EXPECT_TRUE(SameElements(quiet, expected, 1, n, 1, n));
      DoubleMatrix logged = mat2(1, n, 1, n);
      mmul31tv(n, m, k, A, K, W, logged);
      EXPECT_TRUE(SameElements(logged, expected, 1, n, 1, n));
      if (n == m) {
        DoubleMatrix overA = A;
        mmul31tvq(n, m, k, overA, K, W, overA);
        EXPECT_TRUE(SameElements(overA, expected, 1, n, 1, n));
        DoubleMatrix overK = K;
        mmul31tvq(n, m, k, A, overK, W, overK);
        EXPECT_TRUE(SameElements(overK, expected, 1, n, 1, n));
      }
    }
  }
}

}  // namespace
