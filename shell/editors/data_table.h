// Which model matrix each data-entry button stands for under the current option codes, with
// its size, grid title and labels.
#pragma once

#include <span>
#include <string_view>

#include "model/cellmatrix.h"
#include "model/fixedtext.h"

struct DataMatrix {
  CellMatrix* cells = nullptr;  // null: the button stands for no matrix now
  int rows = 0;
  int cols = 0;
  std::string_view title;
  std::string_view name;
  std::span<const AcronymText> rowLabels;
  std::span<const AcronymText> colLabels;  // empty with blankColumns
  bool blankColumns = false;
};

DataMatrix FindDataMatrix(int id);
