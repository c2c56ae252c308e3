/*
 * Checks copying and transposing of three-index arrays, and resizing them along the third index.
 * Arrays numbered by their own indices let a misplaced element show where it came from. The
 * resizing tests also use the headless message-box record: it is reset first, an answer is queued
 * where a warning is due, and the boxes shown are read afterwards.
 */
#include "matrix/moves3d.h"

#include <gtest/gtest.h>

#include "matrix/modmatsize.h"
#include "matrix_fixtures.h"
#include "platform/headless.h"
#include "platform/messagebox.h"

namespace {

// A 1..2 x 0..3 x klo..khi array whose element [i][t][k] reads 100 i + 10 t + k.
DoubleArray3 Numbered(int klo, int khi) {
  // With the ranges used here the digits do not clash: 234 can only be i = 2, t = 3, k = 4.
  DoubleArray3 T = mat3(1, 2, 0, 3, klo, khi);
  for (int i = 1; i <= 2; ++i)
    for (int t = 0; t <= 3; ++t)
      for (int k = klo; k <= khi; ++k) T[i][t][k] = 100 * i + 10 * t + k;
  return T;
}

TEST(Moves3d, SlicesInAndOut) {
  const DoubleMatrix path = FromRows({{1, 2}, {3, 4}});
  DoubleArray3 T = mat3(1, 2, 1, 2, 1, 3);
  // The write goes to slice 2 of the third index, so T[2][1][1] keeps the zero it was created
  // with.
  mmovto3d(2, 2, 2, path, T);
  EXPECT_EQ(T[2][1][2], 3.0);
  EXPECT_EQ(T[2][1][1], 0.0);
  DoubleMatrix back = mat2(1, 2, 1, 2);
  mmovfrom3d(2, 2, 2, T, back);
  EXPECT_TRUE(SameElements(back, path, 1, 2, 1, 2));

  // a path with period 0 into run slice 3
  DoubleMatrix xs = mat2(1, 2, 0, 1);
  xs[2][0] = 5.0;
  DoubleArray3 runs = mat3(1, 2, 0, 1, 1, 3);
  mmovto3dsub(1, 2, 0, 1, 3, xs, runs);
  EXPECT_EQ(runs[2][0][3], 5.0);

  DoubleArray3 copy = mat3(1, 2, 0, 3, 1, 4);
  mmov3d(1, 2, 0, 3, 1, 4, Numbered(1, 4), copy);
  EXPECT_EQ(copy[2][3][4], 234.0);
  EXPECT_EQ(copy[1][0][1], 101.0);
}

TEST(Moves3d, TransposeMovesTheFirstIndexLast) {
  const DoubleArray3 S = Numbered(1, 3);
  DoubleArray3 D = mat3(0, 3, 1, 3, 1, 2);
  mtrans3d(1, 2, 0, 3, 1, 3, S, D);
  for (int i = 1; i <= 2; ++i)
    for (int t = 0; t <= 3; ++t)
      for (int k = 1; k <= 3; ++k) EXPECT_EQ(D[t][k][i], S[i][t][k]);
}

TEST(ModMatSize, GrowsByASliceOfZeros) {
  headless::Reset();
  DoubleArray3 T = Numbered(1, 3);
  // The result replaces the array passed in, so the old elements have to be copied before that
  // array is released.
  T = ModMatSize(1, 2, 0, 3, 1, 3, 4, T);
  ASSERT_TRUE(T.HasRanges(1, 2, 0, 3, 1, 4));
  for (int i = 1; i <= 2; ++i) {
    for (int t = 0; t <= 3; ++t) {
      for (int k = 1; k <= 3; ++k) EXPECT_EQ(T[i][t][k], 100 * i + 10 * t + k);
      EXPECT_EQ(T[i][t][4], 0.0);
    }
  }
  EXPECT_TRUE(headless::ShownBoxes().empty());

  // the old array is released when the result goes elsewhere
  DoubleArray3 old = Numbered(1, 1);
  const DoubleArray3 grown = ModMatSize(1, 2, 0, 3, 1, 1, 2, old);
  // The ranges 1..0 are empty: the call changes the caller's `old` itself, so it must not be
  // indexed afterwards.
  EXPECT_TRUE(old.HasRanges(1, 0, 1, 0, 1, 0));
  EXPECT_EQ(grown[2][3][1], 231.0);
}

// Shrinking is a misuse: a warning, and only the slices the target has are written.
TEST(ModMatSize, ShrinkingWarnsAndKeepsWhatFits) {
  struct Case {
    const char* name;
    bool viaModMatSize;
    const char* text;
  };
  for (const Case& c : {Case{"ModMatSize", true, "l3old greater than l3new in ModMatSize"},
                        Case{"mmov3dsub", false, "l3old greater than l3new in mmov3dsub"}}) {
    SCOPED_TRACE(c.name);
    headless::Reset();
    headless::ExpectBox(IDOK);
    DoubleArray3 T = Numbered(1, 3);
    DoubleArray3 result;
    // ModMatSize creates the smaller target itself, while mmov3dsub writes into one the caller
    // made; both have three old slices for two places, and slice 3 is dropped.
    if (c.viaModMatSize) {
      result = ModMatSize(1, 2, 0, 3, 1, 3, 2, T);
    } else {
      result = mat3(1, 2, 0, 3, 1, 2);
      mmov3dsub(1, 2, 0, 3, 1, 3, 2, T, result);
    }
    // A wrong count has to end the test here, because the next line takes the first box.
    ASSERT_EQ(headless::ShownBoxes().size(), 1u);
    const ShownBox& box = headless::ShownBoxes()[0];
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.caption, "Warning!");
    EXPECT_EQ(box.type, MB_OK);
    EXPECT_TRUE(result.HasRanges(1, 2, 0, 3, 1, 2));
    EXPECT_EQ(result[2][3][2], 232.0);
    EXPECT_EQ(headless::UnexpectedBoxCount(), 0);
  }
}

}  // namespace
