#include "matrix/inverse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "matrix/elementwise.h"
#include "matrix/products.h"
#include "matrix_fixtures.h"
#include "platform/headless.h"

namespace {

struct HandCase {
  const char* name;
  DoubleMatrix a;
  DoubleMatrix inverse;
  DoubleMatrix aAfter;  // A's rows in pivot order
};

TEST(Minv, HandCasesGiveInverseAndPivotOrder) {
  const std::vector<HandCase> cases = {
      // exchange at column 1; the matrix is its own inverse
      {"exchange", FromRows({{0, 1}, {1, 0}}), FromRows({{0, 1}, {1, 0}}),
       FromRows({{1, 0}, {0, 1}})},
      // scaled candidates 1.0 and 0.0: no exchange
      {"no exchange", FromRows({{2, 0}, {0, 2}}), FromRows({{0.5, 0}, {0, 0.5}}),
       FromRows({{2, 0}, {0, 2}})},
      // equal candidates: the later row wins
      {"tie", FromRows({{1, 1}, {1, -1}}), FromRows({{0.5, 0.5}, {0.5, -0.5}}),
       FromRows({{1, -1}, {1, 1}})},
  };
  headless::Reset();
  for (const HandCase& c : cases) {
    SCOPED_TRACE(c.name);
    DoubleMatrix a = c.a;
    DoubleMatrix inv = mat2(1, 2, 1, 2);
    minv(2, a, inv);
    EXPECT_TRUE(SameElements(inv, c.inverse, 1, 2, 1, 2));
    EXPECT_TRUE(SameElements(a, c.aAfter, 1, 2, 1, 2));
  }
  EXPECT_TRUE(headless::ShownBoxes().empty());
}

// Pivot rows are chosen by the candidate scaled with the row's own largest element; each scale
// must travel with its row through the exchanges, and ties go to the later row.
TEST(Minv, ScaledPivotingFollowsRows) {
  struct Case {
    const char* name;
    DoubleMatrix a;
    DoubleMatrix aAfter;
  };
  const std::vector<Case> cases = {
      // plain partial pivoting would keep row 1 (|3| > |2|); scaled, row 2 wins, and in
      // column 2 the candidate of the old row 1 must use that row's scale
      {"scales", FromRows({{3, 2, 5}, {2, -1, -1}, {-1, 100, 4}}),
       FromRows({{2, -1, -1}, {-1, 100, 4}, {3, 2, 5}})},
      {"ties", FromRows({{1, 4, 1}, {4, 4, -1}, {1, -2, 4}}),
       FromRows({{4, 4, -1}, {1, -2, 4}, {1, 4, 1}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DoubleMatrix a = c.a;
    DoubleMatrix inv = mat2(1, 3, 1, 3);
    minv(3, a, inv);
    EXPECT_TRUE(SameElements(a, c.aAfter, 1, 3, 1, 3));
    DoubleMatrix product = mat2(1, 3, 1, 3);
    mmul(3, 3, 3, c.a, inv, product);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) EXPECT_NEAR(product[i][j], i == j ? 1.0 : 0.0, 1e-13);
  }
}

bool AnyNonFinite(const DoubleMatrix& m, int n) {
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (!std::isfinite(m[i][j])) return true;
  return false;
}

// Singular input is not detected: the result carries infinities or NaNs and nothing is shown.
// A column whose remaining rows are all-zero rows of A has no pivot and keeps its rows.
TEST(Minv, SingularInputGivesNonFiniteResultSilently) {
  struct Case {
    const char* name;
    int n;
    DoubleMatrix a;
    DoubleMatrix aAfter;
  };
  const std::vector<Case> cases = {
      {"dependent rows", 2, FromRows({{1, 2}, {2, 4}}), FromRows({{2, 4}, {1, 2}})},
      {"all zero", 2, FromRows({{0, 0}, {0, 0}}), FromRows({{0, 0}, {0, 0}})},
      {"zero rows below a pivot", 3, FromRows({{1, 2, 3}, {0, 0, 0}, {0, 0, 0}}),
       FromRows({{1, 2, 3}, {0, 0, 0}, {0, 0, 0}})},
      {"zero row first", 3, FromRows({{0, 0, 0}, {0, 0, 0}, {4, 5, 6}}),
       FromRows({{4, 5, 6}, {0, 0, 0}, {0, 0, 0}})},
  };
  headless::Reset();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DoubleMatrix a = c.a;
    DoubleMatrix inv = mat2(1, c.n, 1, c.n);
    minv(c.n, a, inv);
    EXPECT_TRUE(AnyNonFinite(inv, c.n));
    EXPECT_TRUE(SameElements(a, c.aAfter, 1, c.n, 1, c.n));
  }
  EXPECT_TRUE(headless::ShownBoxes().empty());
}

// A row of A0 (the original) as a vector, to compare the rows that come back.
std::vector<double> Row(const DoubleMatrix& m, int i, int n) {
  std::vector<double> row;
  for (int j = 1; j <= n; ++j) row.push_back(m[i][j]);
  return row;
}

TEST(Minv, RandomMatricesInvertToRounding) {
  std::mt19937 rng(20261219);
  for (const int n : {1, 2, 3, 5, 8, 13, 24}) {
    for (int trial = 0; trial < 4; ++trial) {
      SCOPED_TRACE(n);
      const DoubleMatrix original = RandomMatrix(rng, 1, n, 1, n);
      DoubleMatrix a = original;  // minv permutes its input's rows
      DoubleMatrix inv = mat2(1, n, 1, n);
      minv(n, a, inv);
      DoubleMatrix product = mat2(1, n, 1, n);
      mmul(n, n, n, original, inv, product);
      double worst = 0.0;
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
          worst = std::max(worst, std::fabs(product[i][j] - (i == j ? 1.0 : 0.0)));
      EXPECT_LT(worst, 1e-10);
      // The input comes back as a permutation of its rows.
      std::vector<std::vector<double>> before, after;
      for (int i = 1; i <= n; ++i) {
        before.push_back(Row(original, i, n));
        after.push_back(Row(a, i, n));
      }
      std::sort(before.begin(), before.end());
      std::sort(after.begin(), after.end());
      EXPECT_EQ(before, after);
    }
  }
}

TEST(Minv, InverseMayOverwriteItsInput) {
  std::mt19937 rng(7);
  const DoubleMatrix original = RandomMatrix(rng, 1, 6, 1, 6);
  DoubleMatrix copy = original;
  DoubleMatrix separate = mat2(1, 6, 1, 6);
  minv(6, copy, separate);
  DoubleMatrix inPlace = original;
  minv(6, inPlace, inPlace);
  EXPECT_TRUE(SameElements(inPlace, separate, 1, 6, 1, 6));
}

// The work arrays are reused between calls; a smaller call after a larger one must not see the
// larger one's leftovers.
TEST(Minv, RepeatedCallsOfChangingSizeAgree) {
  DoubleMatrix big = FromRows({{4, 1, 0}, {1, 3, 1}, {0, 1, 2}});
  DoubleMatrix bigInv = mat2(1, 3, 1, 3);
  minv(3, big, bigInv);
  DoubleMatrix small = FromRows({{0, 1}, {1, 0}});
  DoubleMatrix smallInv = mat2(1, 2, 1, 2);
  minv(2, small, smallInv);
  EXPECT_TRUE(SameElements(smallInv, FromRows({{0, 1}, {1, 0}}), 1, 2, 1, 2));
}

}  // namespace
