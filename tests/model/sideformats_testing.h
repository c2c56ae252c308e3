// Shared helpers of the side-format tests: fixture paths, a debug file of the test's own, and
// cell checks by a pattern.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "model/store.h"
#include "tests/model/model_testing.h"

namespace sidetest {

std::filesystem::path Fixture(const std::string& name);

// Expects every cell (i, j) of `cells` to read text(i, j).
void ExpectCells(const CellMatrix& cells, int rows, int cols,
                 const std::function<std::string(int, int)>& text, const std::string& what);
// "p" followed by the 1-based row and column: the fixtures' naming of cells.
std::function<std::string(int, int)> Named(const std::string& prefix);

// A ModelTest whose debug print file is a file of its own, opened before the test body.
class EchoTest : public modeltest::ModelTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::filesystem::path DebugPath() const { return Dir() / "echo.dbg"; }
  // Closes the debug file and returns what was written into it.
  std::string Echo();
};

// Runs fn with the process locale set to German (decimal commas), when the system has it.
bool WithGermanLocale(const std::function<void()>& fn);

}  // namespace sidetest
