/*
 * Reads single matrices from plain text files of values, first by calling the readers directly and
 * then through ImportMatrix with its dialogs. Dialog and box answers are queued in the order in
 * which ImportMatrix asks for them. The chosen paths stay in the global `matrixImport` and the
 * open echo file in `debugPrint`, so the fixture clears both before each dialog test.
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

// Texts count from 1: prefix "k" gives "k12" in cell (0, 1). They are unambiguous only up to 9
// rows and columns.
CellMatrix Filled(int rows, int cols, const std::string& prefix) {
  CellMatrix c(rows, cols);
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) c(i, j) = prefix + std::to_string(i + 1) + std::to_string(j + 1);
  return c;
}

using MatrixFileTest = ModelTest;

TEST_F(MatrixFileTest, ValuesComeInBlocksOfTheChosenColumnCount) {
  struct Case {
    const char* what;
    std::string text;
    // Within a block the values go row by row, and only then comes the next block: in the 3 x 7
    // case m35 is followed by m16, m17, m26. Line breaks, blank lines and tabs merely separate
    // values.
    int cols;  // per block
    int rows, columns;
  } cases[] = {
      {"3 x 7 in blocks of 5 and 2",
       "m11 m12 m13 m14 m15 m21 m22 m23 m24 m25 m31 m32 m33 m34 m35 m16 m17 m26 m27 m36 m37", 5, 3,
       7},
      {"narrower than one block", "m11 m12 m13\nm21 m22 m23\n", 5, 2, 3},
      {"a vector, one value per row", "m11\n\nm21\tm31", 5, 3, 1},
      {"blocks of 2 with a last block of 1", "m11 m12 m21 m22 m13 m23", 2, 2, 3},
      {"a count below 1 is taken as 5", "m11 m12 m13 m14 m15 m21 m22 m23 m24 m25 m16 m26", 0, 2, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CellMatrix cells(c.rows, c.columns);
    // Row and column ranges are 1-based and include both ends.
    ASSERT_EQ(ReadMatrixText(c.text, c.cols, 1, c.rows, 1, c.columns, cells, false), 1);
    ExpectCells(cells, c.rows, c.columns, Named("m"), c.what);
  }
  CellMatrix fixture(3, 7);
  ASSERT_EQ(ReadImportedMatrix(sidetest::Fixture("three_by_seven.pma").string(), 5, 1, 3, 1, 7,
                               fixture, false),
            1);
  ExpectCells(fixture, 3, 7, Named("m"), "fixture");
}

TEST_F(MatrixFileTest, UnusableFileOrRangeLeavesTheCellsAsTheyWere) {
  // The target is 2 x 3. Ranges are checked against it even when the text has values enough, and
  // five values for six cells store nothing at all.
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
    const CellMatrix before = cells;
    EXPECT_EQ(ReadMatrixText(c.text, 5, c.rlo, c.rhi, c.clo, c.chi, cells, false), 0);
    EXPECT_EQ(cells, before);
  }
  // A matrix that was never given a size is refused too, although the range 1 to 1 is in order.
  CellMatrix absent;
  EXPECT_EQ(ReadMatrixText("1", 5, 1, 1, 1, 1, absent, false), 0);
  CellMatrix cells = Filled(1, 1, "k");
  EXPECT_EQ(ReadImportedMatrix((Dir() / "absent.pma").string(), 5, 1, 1, 1, 1, cells, false), 0);
  EXPECT_EQ(cells(0, 0), "k11");
}

class ImportMatrixTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    headless::ResetFileDialogs();
    InitFileDialogs(HWND{});
    // A global that outlives a test; a path remembered from an earlier one would otherwise carry
    // over.
    matrixImport = {};
    CloseDebugFile();
  }
  void TearDown() override {
    // Closed before ModelTest::TearDown removes the directory that the file is in.
    CloseDebugFile();
    EXPECT_EQ(headless::UnexpectedFileDialogCount(), 0);
    // A queued answer that was not used means that ImportMatrix asked for fewer files than the
    // test expects.
    EXPECT_EQ(headless::PendingFileDialogs(), 0);
    headless::ResetFileDialogs();
    ModelTest::TearDown();
  }
};

TEST_F(ImportMatrixTest, EchoOnMakesTheChosenFileTheDebugFile) {
  const auto matrix = Dir() / "m.pma";
  const auto debug = Dir() / "import.dbg";
  WriteBytes(matrix, "1 2.5 3\n4 this-is-sixteen! 6\n");
  WriteBytes(debug, "old echo");
  // The order matters: matrix file, message about the debug file, debug file, then the question
  // whether to replace it.
  headless::ExpectFileDialog(matrix.string());
  headless::ExpectBox(IDOK);
  headless::ExpectFileDialog(debug.string());
  headless::ExpectBox(IDYES);  // replace the old file
  CellMatrix cells(2, 3);
  // Returns 0 although the import succeeds, so the outcome is judged by the cells and the echo.
  EXPECT_EQ(ImportMatrix(HWND{}, 1, 2, 1, 3, cells, 5, 1), 0);
  ASSERT_EQ(headless::ShownBoxes().size(), 2U);
  EXPECT_EQ(headless::ShownBoxes()[0].text,
            "Please provide debug file name in the following dialog box.");
  EXPECT_EQ(headless::ShownBoxes()[0].caption, "Pelki");
  EXPECT_EQ(cells(1, 1), "this-is-sixteen");
  EXPECT_GT(debugPrint.hDebugFile, 0);
  EXPECT_EQ(matrixImport.szDebugFilePath, debug.string());
  CloseDebugFile();
  const std::string pad(12, ' ');
  // Fields start 13 characters apart. The cell keeps 15 characters, but the next field overwrites
  // the last two in the echo, leaving "this-is-sixte" before the 6. Nothing of "old echo" remains.
  EXPECT_EQ(ReadBytes(debug), pad + "1            2.5          3" + std::string(28, ' ') + "\r\n" +
                                  pad + "4            this-is-sixte6" + std::string(28, ' ') +
                                  "\r\n");
}

TEST_F(ImportMatrixTest, EchoOffAsksNoDebugFileAndLeavesItOpen) {
  const auto matrix = Dir() / "m.pma";
  WriteBytes(matrix, "7 8");
  ASSERT_EQ(OpenDebugFile((Dir() / "solve.dbg").string()), 1);
  // With echo off, a debug file opened for other output must keep its handle, and nothing may be
  // written to it.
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
  // A remembered debug file, which would be emptied if a cancelled dialog fell back on it.
  matrixImport.szDebugFilePath = debug.string();
  CellMatrix cells = Filled(1, 2, "k");
  const CellMatrix before = cells;

  // The matrix file's dialog cancelled.
  headless::ExpectFileDialogCancel();
  // Echo is asked for, yet no box is queued: the cancel must end the import before the debug file
  // message.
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
  EXPECT_EQ(cells, before);

  // A file too short for the matrix: the message, and the remembered name is dropped.
  WriteBytes(matrix, "7");
  // Drops the box recorded by the previous step, so that the count below is 1.
  headless::Reset();
  headless::ExpectFileDialog(matrix.string());
  headless::ExpectBox(IDOK);
  ImportMatrix(HWND{}, 1, 1, 1, 2, cells, 5, 0);
  ASSERT_EQ(headless::ShownBoxes().size(), 1U);
  // The message gives the file's title, not its full path.
  EXPECT_EQ(headless::ShownBoxes()[0].text, "Could not read file m.pma!");
  EXPECT_EQ(cells, before);
  EXPECT_EQ(matrixImport.szMatrixFilePath, "");
  EXPECT_EQ(matrixImport.szMatrixFileTitle, "");
}

}  // namespace
