/*
 * Builds fixture paths, compares matrices cell by cell with a pattern, and gives a test a debug
 * file it can read back. SetUp opens that file after the base fixture's set-up, and Echo closes it
 * before reading so that the written text is complete. WithGermanLocale runs a callback under
 * another process-wide locale.
 */
#include "tests/model/sideformats_testing.h"

#include <clocale>

#include "matrix/debugprint.h"

namespace sidetest {

std::filesystem::path Fixture(const std::string& name) {
  return std::filesystem::path(PELKI_TEST_DATA) / "sideformats" / name;
}

void ExpectCells(const CellMatrix& cells, int rows, int cols,
                 const std::function<std::string(int, int)>& text, const std::string& what) {
  // ASSERT returns from this helper only: a wrong shape skips the cell loop, while the calling
  // test goes on.
  ASSERT_TRUE(cells.HasShape(rows, cols))
      << what << " is " << cells.Rows() << " x " << cells.Cols() << ", exists " << cells.Exists();
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) EXPECT_EQ(cells(i, j), text(i, j)) << what << " " << i << j;
}

std::function<std::string(int, int)> Named(const std::string& prefix) {
  return [prefix](int i, int j) { return prefix + std::to_string(i + 1) + std::to_string(j + 1); };
}

void EchoTest::SetUp() {
  ModelTest::SetUp();
  ASSERT_EQ(OpenDebugFile(DebugPath().string()), 1);
}

void EchoTest::TearDown() {
  CloseDebugFile();
  ModelTest::TearDown();
}

std::string EchoTest::Echo() {
  CloseDebugFile();
  return modeltest::ReadBytes(DebugPath());
}

bool WithGermanLocale(const std::function<void()>& fn) {
  // Copied, because a later setlocale call may overwrite the returned buffer.
  const std::string old = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8")) return false;
  fn();
  std::setlocale(LC_ALL, old.c_str());
  return true;
}

}  // namespace sidetest
