/*
 * Checks the element-wise matrix operations and the simple moves by exact comparison on small
 * matrices. A table pairs operations with scalar formulas, and one loop runs its entries first
 * into a fresh output and then over a copy of an input. The other tests use hand-worked numbers or
 * prefilled targets, so a write outside the requested range shows up. The steps of the moves test
 * share `path` and `col`, so their order matters.
 */
#include "matrix/elementwise.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "matrix/moves.h"
#include "matrix_fixtures.h"

namespace {

constexpr int kRows = 3;
constexpr int kCols = 4;

// One element-wise operation with three inputs (unused ones ignored) and an output.
using Op = std::function<void(const DoubleMatrix&, const DoubleMatrix&, const DoubleMatrix&,
                              DoubleMatrix&)>;

// `op` and `element` must describe the same operation: the test applies `element` to single
// elements of A, B and C and compares that with what `op` wrote.
struct OpCase {
  const char* name;
  Op op;
  double (*element)(double a, double b, double c);
  // False for mneg and mmov, which take no second input; writing over B would just repeat the
  // separate-output run.
  bool readsB = true;
};

const std::vector<OpCase>& OpCases() {
  // Op carries three inputs, so madd4 gets `a` again as its fourth; with the output over `a`, two
  // of its inputs are overwritten at once.
  static const std::vector<OpCase> cases = {
      {"madd", [](auto& a, auto& b, auto&, auto& out) { madd(kRows, kCols, a, b, out); },
       [](double a, double b, double) { return a + b; }},
      {"madd3", [](auto& a, auto& b, auto& c, auto& out) { madd3(kRows, kCols, a, b, c, out); },
       [](double a, double b, double c) { return a + b + c; }},
      {"madd4", [](auto& a, auto& b, auto& c, auto& out) { madd4(kRows, kCols, a, b, c, a, out); },
       [](double a, double b, double c) { return a + b + c + a; }},
      {"msub", [](auto& a, auto& b, auto&, auto& out) { msub(kRows, kCols, a, b, out); },
       [](double a, double b, double) { return a - b; }},
      {"mneg", [](auto& a, auto&, auto&, auto& out) { mneg(kRows, kCols, a, out); },
       [](double a, double, double) { return -a; }, false},
      {"mmov", [](auto& a, auto&, auto&, auto& out) { mmov(kRows, kCols, a, out); },
       [](double a, double, double) { return a; }, false},
  };
  return cases;
}

// Each operation gives its element formula, and gives the same when its output is written over
// its first or its second input.
TEST(Elementwise, ResultsAndOverwritingAnInput) {
  std::mt19937 rng(1);
  const DoubleMatrix A = RandomMatrix(rng, 1, kRows, 1, kCols);
  const DoubleMatrix B = RandomMatrix(rng, 1, kRows, 1, kCols);
  const DoubleMatrix C = RandomMatrix(rng, 1, kRows, 1, kCols);
  for (const OpCase& c : OpCases()) {
    SCOPED_TRACE(c.name);
    DoubleMatrix out = mat2(1, kRows, 1, kCols);
    c.op(A, B, C, out);
    // Exact equality also fixes the rounding: a + b + c has to be summed from the left, since
    // another grouping can differ in the last bit.
    for (int i = 1; i <= kRows; ++i)
      for (int j = 1; j <= kCols; ++j)
        EXPECT_EQ(out[i][j], c.element(A[i][j], B[i][j], C[i][j])) << i << "," << j;
    DoubleMatrix overA = A;
    c.op(overA, B, C, overA);
    EXPECT_TRUE(SameElements(overA, out, 1, kRows, 1, kCols));
    if (c.readsB) {
      DoubleMatrix overB = B;
      c.op(A, overB, C, overB);
      EXPECT_TRUE(SameElements(overB, out, 1, kRows, 1, kCols));
    }
  }
}

// The `sub` forms reach the period-0 column of a path and leave everything outside the ranges.
TEST(Elementwise, SubRangesTouchOnlyTheirElements) {
  std::mt19937 rng(2);
  const DoubleMatrix A = RandomMatrix(rng, 1, 3, 0, 4);
  const DoubleMatrix B = RandomMatrix(rng, 1, 3, 0, 4);
  const auto inside = [](int i, int j) { return i >= 2 && i <= 3 && j >= 0 && j <= 2; };

  // The targets start as copies of B, so an untouched element must still read B: 6 of the 15
  // elements lie inside rows 2..3 and columns 0..2.
  DoubleMatrix diff = B;
  msubsub(2, 3, 0, 2, A, B, diff);
  DoubleMatrix moved = B;
  mmovsub(2, 3, 0, 2, A, moved);
  DoubleMatrix zeroed = B;
  mzerosub(2, 3, 0, 2, zeroed);
  for (int i = 1; i <= 3; ++i) {
    for (int j = 0; j <= 4; ++j) {
      EXPECT_EQ(diff[i][j], inside(i, j) ? A[i][j] - B[i][j] : B[i][j]);
      EXPECT_EQ(moved[i][j], inside(i, j) ? A[i][j] : B[i][j]);
      EXPECT_EQ(zeroed[i][j], inside(i, j) ? 0.0 : B[i][j]);
    }
  }
}

TEST(Elementwise, IdentityZeroAndDiagonalColumn) {
  // Filled with 9 so that the zeros of the identity must really be written, and wider than tall so
  // that column 3 has no diagonal element.
  DoubleMatrix I = FromRows({{9, 9, 9}, {9, 9, 9}});
  mident(2, 3, I);
  EXPECT_TRUE(SameElements(I, FromRows({{1, 0, 0}, {0, 1, 0}}), 1, 2, 1, 3));
  mzero(2, 3, I);
  EXPECT_TRUE(SameElements(I, FromRows({{0, 0, 0}, {0, 0, 0}}), 1, 2, 1, 3));

  // column 2 of a path of diagonals onto the diagonal; the output over the input
  DoubleMatrix A = FromRows({{1, 2}, {3, 4}});
  DoubleMatrix V = mat2(1, 2, 0, 2);
  V[1][2] = 10.0;
  V[2][2] = 20.0;
  V[1][1] = -1.0;  // another period
  // The diagonal becomes 1 + 10 = 11 and 4 + 20 = 24, while 2 and 3 stay; taking column 1 instead
  // would bring in the -1.
  maddiagcol(2, 2, 2, A, V, A);
  EXPECT_TRUE(SameElements(A, FromRows({{11, 2}, {3, 24}}), 1, 2, 1, 2));

  DoubleMatrix a = FromRows({{1}, {2}});
  vaddcol(2, 2, a, V, a);
  EXPECT_TRUE(SameElements(a, FromRows({{11}, {22}}), 1, 2, 1, 1));
}

TEST(Moves, TransposesAndPeriodColumns) {
  const DoubleMatrix A = FromRows({{1, 2, 3}, {4, 5, 6}});
  DoubleMatrix At = mat2(1, 3, 1, 2);
  mtrans(2, 3, A, At);
  EXPECT_TRUE(SameElements(At, FromRows({{1, 4}, {2, 5}, {3, 6}}), 1, 3, 1, 2));

  // a path 1..2 x 0..2 becomes 0..2 x 1..2
  DoubleMatrix path = mat2(1, 2, 0, 2);
  for (int i = 1; i <= 2; ++i)
    for (int t = 0; t <= 2; ++t) path[i][t] = 10 * i + t;
  DoubleMatrix pathT = mat2(0, 2, 1, 2);
  mtranssub(1, 2, 0, 2, path, pathT);
  for (int i = 1; i <= 2; ++i)
    for (int t = 0; t <= 2; ++t) EXPECT_EQ(pathT[t][i], 10 * i + t);

  DoubleMatrix v = FromRows({{7}, {8}});
  mcoltomat(2, 0, v, path);
  EXPECT_EQ(path[1][0], 7.0);
  EXPECT_EQ(path[2][0], 8.0);
  // The row range is 2..2: path[2][1] goes from 21 to 8 while path[1][1] keeps its 11.
  mcoltomatsub(2, 2, 1, v, path);
  EXPECT_EQ(path[1][1], 11.0);
  EXPECT_EQ(path[2][1], 8.0);
  DoubleMatrix col = mat2(1, 2, 1, 1);
  mmattocol(2, 2, path, col);
  EXPECT_TRUE(SameElements(col, FromRows({{12}, {22}}), 1, 2, 1, 1));
  // Row 1 alone is copied, from column 0 that now holds 7; col[2][1] keeps the 22 of the previous
  // call.
  mmattocolsub(1, 1, 0, path, col);
  EXPECT_TRUE(SameElements(col, FromRows({{7}, {22}}), 1, 2, 1, 1));

  DoubleMatrix M = mat2(1, 2, 1, 3);
  mrowtomat(3, 2, FromRows({{1, 2, 3}}), M);
  EXPECT_TRUE(SameElements(M, FromRows({{0, 0, 0}, {1, 2, 3}}), 1, 2, 1, 3));
}

}  // namespace
