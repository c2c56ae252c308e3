/*
 * Checks that the array makers honour the index ranges they are given, start at zero, accept empty
 * ranges and end the process on a negative extent.
 */
#include "matrix/arrays.h"

#include <gtest/gtest.h>

TEST(Arrays, RangesAddressedAndZeroFilled) {
  DoubleMatrix m = mat2(1, 3, 0, 4);
  for (int i = 1; i <= 3; ++i)
    for (int j = 0; j <= 4; ++j) EXPECT_EQ(m[i][j], 0.0);
  m[3][4] = 2.5;
  EXPECT_EQ(m[3][4], 2.5);
  freemat2(1, 3, 0, 4, m);
  EXPECT_EQ(m.Rows(), 0);
}

TEST(Arrays, EmptyExtentsAreValid) {
  DoubleMatrix none = mat2(1, 0, 1, 5);
  EXPECT_EQ(none.Rows(), 0);
  // An upper bound one below the lower means empty: 0 to -1 gives -1 - 0 + 1 = 0 columns, and the
  // rows remain.
  DoubleMatrix emptyRows = mat2(1, 2, 0, -1);
  EXPECT_EQ(emptyRows.Rows(), 2);
  EXPECT_EQ(emptyRows.Cols(), 0);
}

TEST(Arrays, NegativeExtentEndsWithFailure) {
  // One step further, 0 to -2, is an extent of -1 and exits with code 1.
  EXPECT_EXIT(mat2(1, 2, 0, -2), testing::ExitedWithCode(1), "Insufficient memory");
}

TEST(Arrays, VectorFromZero) {
  DoubleVector v = vec1(3, 7);
  EXPECT_EQ(v.nh(), 7);
  // Index 0 is usable although the range asked for starts at 3.
  v[0] = 1.0;
  for (int i = 3; i <= 7; ++i) EXPECT_EQ(v[i], 0.0);
}

TEST(Arrays, ThreeIndexBothConstructorsAlike) {
  DoubleArray3 a = mat3(1, 2, 1, 3, 0, 4);
  DoubleArray3 b = mat3frommat2(1, 2, 1, 3, 0, 4);
  a[2][3][4] = 1.0;
  b[2][3][4] = 1.0;
  EXPECT_EQ(a[2][3][4], b[2][3][4]);
  EXPECT_EQ(a[1][1][0], 0.0);
  freemat3(1, 2, 1, 3, 0, 4, a);
  freemat3(1, 2, 1, 3, 0, 4, b);
}

#ifndef NDEBUG
TEST(ArraysDeathTest, ReleaseWithOtherRangesIsCaught) {
  DoubleMatrix m = mat2(1, 2, 1, 2);
  EXPECT_DEATH(freemat2(1, 3, 1, 2, m), "other ranges");
}
#endif
