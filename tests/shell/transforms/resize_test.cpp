/*
 * Exercises the low-level helpers that grow, shrink, delete from and copy cell matrices and string
 * lists, without the global model or any dialog. Cells are filled with their own 1-based position,
 * so a result shows directly which old cell ended up where. New matrix cells read "0" and new list
 * slots a single blank. Indexes outside the matrix or list are expected to change nothing, and
 * copies to stop at the smaller block.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/lists.h"
#include "shell/transforms/resize.h"
#include "shell/transforms/resize_lists.h"

namespace {

// A rows x cols matrix whose cell (i, j) reads "i,j" (1-based).
CellMatrix Numbered(int rows, int cols) {
  CellMatrix c(rows, cols);
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) c(i, j) = std::to_string(i + 1) + "," + std::to_string(j + 1);
  return c;
}

// The matrix as rows of texts.
std::vector<std::vector<std::string>> Texts(const CellMatrix& c) {
  // The row vectors are made first, so a matrix with rows but no columns still gives that many
  // empty rows, and one without rows gives an empty grid.
  std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(c.Rows()));
  for (int i = 0; i < c.Rows(); ++i)
    for (int j = 0; j < c.Cols(); ++j) rows[static_cast<std::size_t>(i)].push_back(c(i, j).str());
  return rows;
}

using Grid = std::vector<std::vector<std::string>>;

TEST(ResizeCellMatrix, ReshapesKeepTheCellsThatStay) {
  // For the resize functions arg is the new count; for the delete functions it is the 1-based
  // index to remove. That shared signature lets one table drive all four.
  struct Case {
    const char* what;
    void (*reshape)(int, CellMatrix&);
    int arg;
    Grid want;
  };
  const Case cases[] = {
      {"grow columns",
       ResizeCellMatrixCols,
       4,
       {{"1,1", "1,2", "1,3", "0"}, {"2,1", "2,2", "2,3", "0"}}},
      {"shrink columns", ResizeCellMatrixCols, 1, {{"1,1"}, {"2,1"}}},
      {"same columns", ResizeCellMatrixCols, 3, {{"1,1", "1,2", "1,3"}, {"2,1", "2,2", "2,3"}}},
      {"grow rows",
       ResizeCellMatrixRows,
       3,
       {{"1,1", "1,2", "1,3"}, {"2,1", "2,2", "2,3"}, {"0", "0", "0"}}},
      {"shrink rows to none", ResizeCellMatrixRows, 0, {}},
      {"delete first column", DeleteCellMatrixColumn, 1, {{"1,2", "1,3"}, {"2,2", "2,3"}}},
      {"delete middle column", DeleteCellMatrixColumn, 2, {{"1,1", "1,3"}, {"2,1", "2,3"}}},
      {"delete last column", DeleteCellMatrixColumn, 3, {{"1,1", "1,2"}, {"2,1", "2,2"}}},
      {"delete first row", DeleteCellMatrixRow, 1, {{"2,1", "2,2", "2,3"}}},
      {"delete last row", DeleteCellMatrixRow, 2, {{"1,1", "1,2", "1,3"}}},
      {"delete a column past the end",
       DeleteCellMatrixColumn,
       4,
       {{"1,1", "1,2", "1,3"}, {"2,1", "2,2", "2,3"}}},
      {"delete row 0", DeleteCellMatrixRow, 0, {{"1,1", "1,2", "1,3"}, {"2,1", "2,2", "2,3"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh 2 x 3 matrix, since reshape changes its argument.
    CellMatrix m = Numbered(2, 3);
    c.reshape(c.arg, m);
    // Holds for the case with no rows left as well: a matrix of zero rows exists, which is
    // different from an absent one.
    EXPECT_TRUE(m.Exists());
    EXPECT_EQ(Texts(m), c.want);
  }
}

// A grid of texts cannot show the column count once the rows are gone, so the shape is asked for
// directly. Deleting the only row of a 1 x 4 matrix must leave 0 x 4, so that rows added later
// have the right width.
TEST(ResizeCellMatrix, ShapesFollowTheRealBlock) {
  CellMatrix one = Numbered(1, 4);
  DeleteCellMatrixRow(1, one);
  EXPECT_TRUE(one.HasShape(0, 4));

  CellMatrix shrunk = Numbered(3, 5);
  ResizeCellMatrixCols(3, shrunk);
  EXPECT_TRUE(shrunk.HasShape(3, 3));
  // Guards the row stride: after going from 5 columns to 3, the third row must still start with
  // its own cells.
  EXPECT_EQ(shrunk(2, 2), "3,3");

  // An absent matrix has no cells to reshape and stays absent.
  CellMatrix absent;
  ResizeCellMatrixCols(3, absent);
  ResizeCellMatrixRows(3, absent);
  DeleteCellMatrixColumn(1, absent);
  DeleteCellMatrixRow(1, absent);
  EXPECT_FALSE(absent.Exists());
}

TEST(ResizeCellMatrix, CopiesStayInsideBothBlocks) {
  const CellMatrix source = Numbered(2, 2);
  CellMatrix wide(3, 4);
  // Counts larger than either block copy only what both hold.
  CopyCellMatrix(5, 5, source, wide);
  EXPECT_EQ(Texts(wide),
            (Grid{{"1,1", "1,2", "0", "0"}, {"2,1", "2,2", "0", "0"}, {"0", "0", "0", "0"}}));

  // The target has room for one column only, so the second column of the source is left out.
  CellMatrix narrow(2, 1);
  CopyCellMatrixCols(2, 2, 1, source, narrow);
  EXPECT_EQ(Texts(narrow), (Grid{{"1,1"}, {"2,1"}}));

  CellMatrix dropped(2, 2);
  // The first argument is the 1-based column to drop, followed by the rows and columns of the
  // source. Dropping column 1 of 2 x 3 fills a 2 x 2 target; the row version below drops row 2 of
  // 3 x 2.
  CopyCellMatrixDropColumn(1, 2, 3, Numbered(2, 3), dropped);
  EXPECT_EQ(Texts(dropped), (Grid{{"1,2", "1,3"}, {"2,2", "2,3"}}));
  CellMatrix droppedRow(2, 2);
  CopyCellMatrixDropRow(2, 3, 2, Numbered(3, 2), droppedRow);
  EXPECT_EQ(Texts(droppedRow), (Grid{{"1,1", "1,2"}, {"3,1", "3,2"}}));

  // A cell of 15 characters moves whole.
  CellMatrix full(1, 1);
  // Widening must not shorten a long cell text on its way to the new block.
  full(0, 0) = "123456789012345";
  ResizeCellMatrixCols(2, full);
  EXPECT_EQ(full(0, 0), "123456789012345");
}

// A template because acronym and name lists have different slot types, and both offer str().
template <class List>
std::vector<std::string> Slots(const List& list) {
  std::vector<std::string> texts;
  for (const auto& slot : list) texts.push_back(slot.str());
  return texts;
}

TEST(ResizeStringLists, GrowShrinkDeleteAndSet) {
  AcronymList acr{AcronymText("a"), AcronymText("b")};
  ResizeStringList(4, acr);
  EXPECT_EQ(Slots(acr), (std::vector<std::string>{"a", "b", " ", " "}));
  NameList names{NameText("first name"), NameText("second")};
  ResizeStringList(4, names);
  EXPECT_EQ(Slots(names), (std::vector<std::string>{"first name", "second", " ", " "}));
  ResizeStringList(1, names);
  EXPECT_EQ(Slots(names), (std::vector<std::string>{"first name"}));

  // k is 1-based. The last case, 4 on a list of three, must leave the list alone.
  struct Case {
    int k;
    std::vector<std::string> want;
  };
  const Case deletions[] = {
      {1, {"b", "c"}}, {2, {"a", "c"}}, {3, {"a", "b"}}, {4, {"a", "b", "c"}}};
  for (const Case& c : deletions) {
    SCOPED_TRACE(c.k);
    AcronymList list{AcronymText("a"), AcronymText("b"), AcronymText("c")};
    DeleteStringListItem(c.k, list);
    EXPECT_EQ(Slots(list), c.want);
  }

  AcronymList one{AcronymText("x")};
  DeleteStringListItem(1, one);
  EXPECT_TRUE(one.empty());

  AcronymList set{AcronymText("a"), AcronymText("b"), AcronymText("c")};
  // An acronym slot holds 8 characters, so the 14 characters given are cut to "toolonga".
  SetStringListItem(3, "toolongacronym", set);
  EXPECT_EQ(Slots(set), (std::vector<std::string>{"a", "b", "toolonga"}));
  // Setting past the end neither writes nor appends.
  SetStringListItem(4, "past", set);
  EXPECT_EQ(Slots(set), (std::vector<std::string>{"a", "b", "toolonga"}));

  // The target is sized by the caller, here to 2 for three items less one.
  AcronymList dst(2);
  CopyStringListDropItem(1, 3, AcronymList{AcronymText("a"), AcronymText("b"), AcronymText("c")},
                         dst);
  EXPECT_EQ(Slots(dst), (std::vector<std::string>{"b", "c"}));
  AcronymList small(1);
  // The count 3 exceeds both lists, and the single slot of the target sets the limit.
  CopyStringList(3, dst, small);
  EXPECT_EQ(Slots(small), (std::vector<std::string>{"b"}));
}

}  // namespace
