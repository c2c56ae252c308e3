/*
 * Checks the array constructors: inclusive ranges, zero filling, empty and impossible extents,
 * refused allocations and release with matching ranges.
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
  // The extent is high - low + 1, so 1 to 0 is empty but valid, while 0 to -2 in the next test
  // gives -1 and must throw.
  DoubleMatrix none = mat2(1, 0, 1, 5);
  EXPECT_EQ(none.Rows(), 0);
  DoubleMatrix emptyRows = mat2(1, 2, 0, -1);
  EXPECT_EQ(emptyRows.Rows(), 2);
  EXPECT_EQ(emptyRows.Cols(), 0);
}

TEST(Arrays, ImpossibleSizesThrowInsteadOfEndingTheProcess) {
  EXPECT_THROW(mat2(1, 2, 0, -2), pelki::OutOfMemoryError);
  EXPECT_THROW(imat2(0, -5, 1, 1), std::bad_alloc);
  EXPECT_THROW(mat3(1, 1, 1, 1, 3, 1), pelki::OutOfMemoryError);
  EXPECT_THROW(vec1(0, -2), pelki::OutOfMemoryError);
}

// A gate that refuses blocks above a size stands for a machine whose memory runs out.
TEST(Arrays, RefusedBlocksThrowAndNameTheConstructor) {
  pelki::SetAllocationGate([](std::size_t bytes) { return bytes <= 800; });
  // Exactly at the gate: 10 x 10 doubles take 800 bytes, while 10 x 11 take 880 and are refused.
  EXPECT_NO_THROW(mat2(1, 10, 1, 10));
  try {
    (void)mat2(1, 10, 1, 11);
    ADD_FAILURE() << "no throw";
  } catch (const pelki::OutOfMemoryError& e) {
    EXPECT_STREQ(e.what(), "mat2");
  }
  // A single row of 101 doubles already takes 808 bytes.
  EXPECT_THROW(mat3frommat2(1, 2, 1, 1, 0, 100), pelki::OutOfMemoryError);
  EXPECT_THROW(vec1(0, 100), pelki::OutOfMemoryError);
  // The gate outlives the test unless removed, and would refuse blocks in later ones.
  pelki::SetAllocationGate(nullptr);
  EXPECT_NO_THROW(vec1(0, 100));
}

TEST(Arrays, VectorFromZero) {
  DoubleVector v = vec1(3, 7);
  EXPECT_EQ(v.nh(), 7);
  // Index 0 is addressable although the range starts at 3.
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
  // The statement runs in a child process, so the parent's m stays intact.
  EXPECT_DEATH(freemat2(1, 3, 1, 2, m), "other ranges");
}
#endif
