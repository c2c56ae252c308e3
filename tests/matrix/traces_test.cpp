#include "matrix/traces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "matrix/machineeps.h"
#include "matrix/products.h"
#include "matrix_fixtures.h"

namespace {

TEST(Traces, TraceOfAProduct) {
  // tr(A B) for A 2 x 3 and B 3 x 2
  const DoubleMatrix A = FromRows({{1, 2, 3}, {4, 5, 6}});
  const DoubleMatrix B = FromRows({{1, 0}, {0, 1}, {2, -1}});
  EXPECT_EQ(mtrace2(2, 3, A, B), (1 + 0 + 6) + (0 + 5 - 6));
}

TEST(Traces, TraceOfEachSlice) {
  // slice k (third index) of T is k I, B = I; and with a non-symmetric B the product's order
  // shows: tr(S B) with S = [[0, 1], [0, 0]] picks B[2][1]
  DoubleArray3 T = mat3(1, 3, 1, 3, 1, 2);
  for (int i = 1; i <= 3; ++i) T[i][i][1] = 1.0;
  for (int i = 1; i <= 3; ++i) T[i][i][2] = 2.0;
  DoubleMatrix I = mat2(1, 3, 1, 3);
  for (int i = 1; i <= 3; ++i) I[i][i] = 1.0;
  DoubleMatrix out = mat2(1, 2, 1, 1);
  mtrace3dcol(2, 3, 3, T, I, out);
  EXPECT_EQ(out[1][1], 3.0);
  EXPECT_EQ(out[2][1], 6.0);

  DoubleArray3 S = mat3(1, 2, 1, 2, 1, 1);
  S[1][2][1] = 1.0;
  DoubleMatrix one = mat2(1, 1, 1, 1);
  mtrace3dcol(1, 2, 2, S, FromRows({{0, 5}, {7, 0}}), one);
  EXPECT_EQ(one[1][1], 7.0);
}

TEST(Traces, FourfoldTracesEqualTheTraceOfTheProduct) {
  std::mt19937 rng(9);
  const int n = 3, p = 2;
  struct Shapes {
    int yRows, yCols, zRows, zCols, wRows, wCols;
  };
  // mtrace4a: Y p x n, Z n x p, W p x n; mtrace4b: Y p x p, Z p x n, W n x n
  for (const bool b : {false, true}) {
    SCOPED_TRACE(b ? "mtrace4b" : "mtrace4a");
    const Shapes s = b ? Shapes{p, p, p, n, n, n} : Shapes{p, n, n, p, p, n};
    const DoubleMatrix X = RandomMatrix(rng, 1, n, 1, p);
    const DoubleMatrix Y = RandomMatrix(rng, 1, s.yRows, 1, s.yCols);
    const DoubleMatrix Z = RandomMatrix(rng, 1, s.zRows, 1, s.zCols);
    const DoubleMatrix W = RandomMatrix(rng, 1, s.wRows, 1, s.wCols);
    DoubleMatrix xy = mat2(1, n, 1, s.yCols);
    mmul(n, p, s.yCols, X, Y, xy);
    DoubleMatrix xyz = mat2(1, n, 1, s.zCols);
    mmul(n, s.yCols, s.zCols, xy, Z, xyz);
    const double expected = mtrace2(n, s.zCols, xyz, W);
    double out = 99.0;
    if (b) {
      mtrace4b(n, p, X, Y, Z, W, out);
    } else {
      mtrace4a(n, p, X, Y, Z, W, out);
    }
    EXPECT_NEAR(out, expected, 1e-13);
  }
}

TEST(MachineEpsilon, IsTwoToTheMinus53) {
  EXPECT_EQ(meps(), std::ldexp(1.0, -53));
  EXPECT_EQ(1.0 + meps(), 1.0);
  EXPECT_NE(1.0 + 2.0 * meps(), 1.0);
}

}  // namespace
