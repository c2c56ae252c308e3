/*
 * Tests how a matrix is read from blank-separated text, first through the plain readers and then
 * through the import that asks for its files in dialogs. The readers return 1 when the cells were
 * filled and 0 when the read was refused, and a refusal has to leave the matrix as it was. The
 * import tests queue the answers to file dialogs and message boxes before the call, in the order
 * the import asks for them. The remembered import paths and the debug file are global, so the
 * import fixture clears them around each test.
 */
#include "model/matrixfile.h"

#include <gtest/gtest.h>

#include <string>

#include "matrix/debugprint.h"
#include "model/filedialogs.h"
#include "platform/filedialog_headless.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "tests/model/model_testing.h"
#include "tests/model/sideformats_testing.h"

using modeltest::ModelTest;
using modeltest::ReadBytes;
using modeltest::WriteBytes;
using sidetest::ExpectCells;
using sidetest::Named;

namespace {

// Each cell gets the prefix and its row and column counted from 1, so Filled(2, 3, "k") runs from
// k11 to k23. With fewer than ten rows and columns the texts all differ, and a moved or
// overwritten cell shows up in a comparison.
CellMatrix Filled(int rows, int cols, const std::string& prefix) {
  CellMatrix c(rows, cols);
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) c(i, j) = prefix + std::to_string(i + 1) + std::to_string(j + 1);
  return c;
}

using MatrixFileTest = ModelTest;

// The text holds all rows of the first block of columns, then all rows of the next. Each value is
// a 9 followed by its own row and column: in the 3 x 7 case the first 15 values fill columns 1 to
// 5, and 926, the third value of the second block, belongs in row 2, column 6.
TEST_F(MatrixFileTest, ValuesComeInBlocksOfTheChosenColumnCount) {
  struct Case {
    const char* what;
    std::string text;
    // With 0 and six columns, ten values fill columns 1 to 5 of both rows, and 916 and 926 then
    // fill column 6.
    int cols;  // per block
    int rows, columns;
  } cases[] = {
      {"3 x 7 in blocks of 5 and 2",
       "911 912 913 914 915 921 922 923 924 925 931 932 933 934 935 916 917 926 927 936 937", 5, 3,
       7},
      {"narrower than one block", "911 912 913\n921 922 923\n", 5, 2, 3},
      {"a vector, one value per row", "911\n\n921\t931", 5, 3, 1},
      {"blocks of 2 with a last block of 1", "911 912 921 922 913 923", 2, 2, 3},
      {"a count below 1 is taken as 5", "911 912 913 914 915 921 922 923 924 925 916 926", 0, 2, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CellMatrix cells(c.rows, c.columns);
    // The numbers after the text are the columns per block, the first and last row and the first
    // and last column. Rows and columns count from 1 and both ends are included.
    ASSERT_EQ(ReadMatrixText(c.text, c.cols, 1, c.rows, 1, c.columns, cells, false), 1);
    ExpectCells(cells, c.rows, c.columns, Named("9"), c.what);
  }
  // The same layout read from a file on disk.
  CellMatrix fixture(3, 7);
  ASSERT_EQ(ReadImportedMatrix(sidetest::Fixture("three_by_seven.pma").string(), 5, 1, 3, 1, 7,
                               fixture, false),
            1);
  ExpectCells(fixture, 3, 7, Named("9"), "fixture");
}

// The cases with a bad range have enough values for it, so only the range can cause the refusal:
// rows 1 to 3 by columns 1 to 3 need exactly the nine values given, in a matrix of two rows.
TEST_F(MatrixFileTest, UnusableFileOrRangeLeavesTheCellsAsTheyWere) {
  struct Case {
    const char* what;
    std::string text;
    int rlo, rhi, clo, chi;
  } cases[] = {
      {"fewer values than cells", "1 2 3 4 5", 1, 2, 1, 3},
      {"empty file", "", 1, 1, 1, 1},
      {"rows beyond the matrix", "1 2 3 4 5 6 7 8 9", 1, 3, 1, 3},
      {"columns beyond the matrix", "1 2 3 4 5 6 7 8 9", 1, 2, 1, 4},
      {"first row 0", "1 2 3 4 5 6 7 8 9", 0, 2, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CellMatrix cells = Filled(2, 3, "k");
    // The whole matrix is compared with this copy, so a read that fills some cells before it fails
    // is caught too.
    const CellMatrix before = cells;
    EXPECT_EQ(ReadMatrixText(c.text, 5, c.rlo, c.rhi, c.clo, c.chi, cells, false), 0);
    EXPECT_EQ(cells, before);
  }
  // A default-constructed matrix has no cell for even a range of one.
  CellMatrix absent;
  EXPECT_EQ(ReadMatrixText("1", 5, 1, 1, 1, 1, absent, false), 0);
  CellMatrix cells = Filled(1, 1, "k");
  EXPECT_EQ(ReadImportedMatrix((Dir() / "absent.pma").string(), 5, 1, 1, 1, 1, cells, false), 0);
  EXPECT_EQ(cells(0, 0), "k11");
}

// Besides the base fixture's check for unexpected boxes, a test fails when a file dialog appears
// that was not queued or when a queued one was never asked for.
class ImportMatrixTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    headless::ResetFileDialogs();
    InitFileDialogs(HWND{});
    // The import remembers its file names here between calls; without this a path from one test
    // would reach the next.
    matrixImport = {};
    CloseDebugFile();
  }
  void TearDown() override {
    // The debug file lies in the test's folder, which the base TearDown removes, so it is closed
    // first.
    CloseDebugFile();
    EXPECT_EQ(headless::UnexpectedFileDialogCount(), 0);
    EXPECT_EQ(headless::PendingFileDialogs(), 0);
    headless::ResetFileDialogs();
    ModelTest::TearDown();
  }
};

TEST_F(ImportMatrixTest, EchoOnMakesTheChosenFileTheDebugFile) {
  const auto matrix = Dir() / "m.pma";
  const auto debug = Dir() / "import.dbg";
  WriteBytes(matrix, "1 2.5 3\n4 1234567890.12345 6\n");
  WriteBytes(debug, "old echo");
  // The four answers must stand in this order: matrix file, the box announcing the second dialog,
  // debug file, and the question about replacing it.
  headless::ExpectFileDialog(matrix.string());
  headless::ExpectBox(IDOK);
  headless::ExpectFileDialog(debug.string());
  headless::ExpectBox(IDYES);  // replace the old file
  CellMatrix cells(2, 3);
  EXPECT_EQ(ImportMatrix(HWND{}, 1, 2, 1, 3, cells, 5, 1), 0);
  ASSERT_EQ(headless::ShownBoxes().size(), 2U);
  EXPECT_EQ(headless::ShownBoxes()[0].text,
            "Please provide debug file name in the following dialog box.");
  EXPECT_EQ(headless::ShownBoxes()[0].caption, "Pelki");
  // A cell keeps 15 characters, so the last digit of 1234567890.12345 is cut off.
  EXPECT_EQ(cells(1, 1), "1234567890.1234");
  // The import leaves the debug file open, so the test closes it itself before reading it back.
  EXPECT_GT(debugPrint.hDebugFile, 0);
  EXPECT_EQ(matrixImport.szDebugFilePath, debug.string());
  CloseDebugFile();
  const std::string pad(12, ' ');
  // Each echoed value has a field of 13 characters and is cut to fit. 1234567890.12 fills its
  // field completely, which is why the 6 of the next column follows without a gap.
  EXPECT_EQ(ReadBytes(debug), pad + "1            2.5          3" + std::string(28, ' ') + "\r\n" +
                                  pad + "4            1234567890.126" + std::string(28, ' ') +
                                  "\r\n");
}

TEST_F(ImportMatrixTest, EchoOffAsksNoDebugFileAndLeavesItOpen) {
  const auto matrix = Dir() / "m.pma";
  WriteBytes(matrix, "7 8");
  ASSERT_EQ(OpenDebugFile((Dir() / "solve.dbg").string()), 1);
  // The handle must be the same afterwards, and the file still empty: with echo off the import
  // neither reopens it nor writes to it.
  const HFILE open = debugPrint.hDebugFile;
  headless::ExpectFileDialog(matrix.string());
  CellMatrix cells(1, 2);
  ImportMatrix(HWND{}, 1, 1, 1, 2, cells, 5, 0);
  EXPECT_TRUE(headless::ShownBoxes().empty());
  EXPECT_EQ(debugPrint.hDebugFile, open);
  EXPECT_EQ(cells(0, 1), "8");
  CloseDebugFile();
  EXPECT_EQ(ReadBytes(Dir() / "solve.dbg"), "");
}

TEST_F(ImportMatrixTest, CancelsAndUnreadableFilesChangeNothing) {
  const auto debug = Dir() / "earlier.dbg";
  WriteBytes(debug, "earlier echo");
  // Stands for a debug file remembered from an earlier import.
  matrixImport.szDebugFilePath = debug.string();
  CellMatrix cells = Filled(1, 2, "k");
  const CellMatrix before = cells;

  // The matrix file's dialog cancelled.
  headless::ExpectFileDialogCancel();
  ImportMatrix(HWND{}, 1, 1, 1, 2, cells, 5, 1);
  EXPECT_TRUE(headless::ShownBoxes().empty());

  // The debug file's dialog cancelled: the earlier debug file is not touched.
  const auto matrix = Dir() / "m.pma";
  WriteBytes(matrix, "7 8");
  headless::ExpectFileDialog(matrix.string());
  headless::ExpectBox(IDOK);
  headless::ExpectFileDialogCancel();
  ImportMatrix(HWND{}, 1, 1, 1, 2, cells, 5, 1);
  EXPECT_EQ(ReadBytes(debug), "earlier echo");
  // The matrix file itself was readable, so cancelling the second dialog stops the whole import
  // and not just the echo.
  EXPECT_EQ(cells, before);

  // A file too short for the matrix: the message, and the remembered name is dropped.
  WriteBytes(matrix, "7");
  // Clears the box shown by the step before, so that the count below is 1.
  headless::Reset();
  headless::ExpectFileDialog(matrix.string());
  headless::ExpectBox(IDOK);
  ImportMatrix(HWND{}, 1, 1, 1, 2, cells, 5, 0);
  ASSERT_EQ(headless::ShownBoxes().size(), 1U);
  EXPECT_EQ(headless::ShownBoxes()[0].text, "Could not read file m.pma!");
  EXPECT_EQ(cells, before);
  EXPECT_EQ(matrixImport.szMatrixFilePath, "");
  EXPECT_EQ(matrixImport.szMatrixFileTitle, "");
}

// The first value that is not a number, in the file's order, is named by the cell it was meant
// for; nothing is read.
TEST_F(MatrixFileTest, AValueThatIsNoNumberRefusesTheRead) {
  struct Case {
    const char* what;
    std::string text;
    int perBlock, rlo, clo;
    // The expected row and column are those of the matrix, not of the range: with rows starting at
    // 2, the sixth value belongs in row 3, column 3. In the case with 1e999 the later nan goes
    // unreported, as only the first bad value is named.
    MatrixFileBadValue bad;
  } cases[] = {
      {"a tilde", "1 2 3 4 1~2 6", 5, 1, 1, {"1~2", 2, 2}},
      {"no finite number", "1 2 3 1e999 nan 6", 5, 1, 1, {"1e999", 2, 1}},
      {"a decimal comma", "1,5 2 3 4 5 6", 5, 1, 1, {"1,5", 1, 1}},
      {"a word in the second block", "1 2 3 4 x 6", 2, 1, 1, {"x", 1, 3}},
      {"in the file's order, not the matrix's", "1 2 3 a 4 b", 2, 1, 1, {"a", 2, 2}},
      {"placed in a range", "1 2 3 4 5 six", 5, 2, 1, {"six", 3, 3}},
      {"a whole model file", "PELKI~3.21~A model~\r\nxy~", 5, 1, 1, {"PELKI~3.21~A", 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CellMatrix cells = Filled(3, 3, "k");
    const CellMatrix before = cells;
    MatrixFileBadValue bad;
    // The model file text splits at blanks into three values, enough for one row of three. A range
    // of two rows would be refused for too few values instead of for the bad one.
    const int rhi = c.rlo + (c.what == std::string("a whole model file") ? 0 : 1);
    EXPECT_EQ(ReadMatrixText(c.text, c.perBlock, c.rlo, rhi, 1, 3, cells, false, &bad), 0);
    EXPECT_EQ(bad.text, c.bad.text);
    EXPECT_EQ(bad.row, c.bad.row);
    EXPECT_EQ(bad.col, c.bad.col);
    EXPECT_EQ(cells, before);
  }
}

TEST_F(ImportMatrixTest, AValueThatIsNoNumberIsNamedInABoxAndNothingChanges) {
  const auto matrix = Dir() / "m.pma";
  // The bad value comes last, after three good ones that must not reach the cells either.
  WriteBytes(matrix, "7 8\n9 1~2\n");
  CellMatrix cells = Filled(2, 2, "k");
  const CellMatrix before = cells;
  headless::ExpectFileDialog(matrix.string());
  headless::ExpectBox(IDOK);
  ImportMatrix(HWND{}, 1, 2, 1, 2, cells, 5, 0);
  ASSERT_EQ(headless::ShownBoxes().size(), 1U);
  EXPECT_EQ(headless::ShownBoxes()[0].text,
            "The value \"1~2\" in row 2, column 2 of file m.pma is not a number. Nothing was "
            "imported.");
  EXPECT_EQ(headless::ShownBoxes()[0].caption, "Pelki");
  EXPECT_EQ(cells, before);
}

}  // namespace
