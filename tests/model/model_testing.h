// Shared set-up for the model store tests: a fresh store and box script per test, temporary
// folders, and a whole-store comparison.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "model/store.h"
#include "platform/headless.h"

namespace modeltest {

// Every model matrix by its name.
const std::vector<std::pair<const char*, CellMatrix ModelStore::*>>& ModelMatrices();

// Option codes of a model to build.
struct Options {
  int system = 402, forward = 404, lead = 1, z = 410, w = 414, lambda = 416, xdes = 418, udes = 421,
      level = 1720, policy = 406, criterion = 400;
};

// Sets a size and its text.
void SetSize(int& value, SizeText& text, int v);
// Gives the cells, in their stored order, these texts; there must be one for every cell.
void Fill(CellMatrix& cells, std::vector<const char*> texts);

// Sets sizes n 2, m 2, l 1, np 2, ny 2, periods 1..4 and the codes, allocates the store and
// gives every cell, label and name a text of its own.
void BuildModel(const Options& options);

// Expects every size, text, code, flag, list, matrix and the description to match.
void ExpectSameModel(const ModelStore& expected, const ModelStore& actual);

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A fresh folder for this test.
  std::filesystem::path Dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

}  // namespace modeltest
