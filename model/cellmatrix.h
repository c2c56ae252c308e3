// A model matrix held as the text the user typed in each element. A matrix knows its own rows
// and columns; one that the model's options do not call for is absent (no cells at all), which
// is different from a present matrix with 0 rows or columns.
#pragma once

#include <cassert>
#include <span>
#include <vector>

#include "model/fixedtext.h"

class CellMatrix {
 public:
  // An absent matrix.
  CellMatrix() = default;
  // A present rows x cols matrix whose every cell reads "0". A negative extent ends the process
  // like exhausted memory.
  CellMatrix(int rows, int cols);

  bool Exists() const { return exists_; }
  explicit operator bool() const { return exists_; }
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  bool HasShape(int rows, int cols) const { return exists_ && rows == rows_ && cols == cols_; }

  // Cell (i, j) with 0-based i and j, row-major.
  TextCell& operator()(int i, int j) {
    assert(i >= 0 && i < rows_ && j >= 0 && j < cols_ && "cell index out of range");
    return cells_[static_cast<std::size_t>(i) * cols_ + j];
  }
  const TextCell& operator()(int i, int j) const {
    assert(i >= 0 && i < rows_ && j >= 0 && j < cols_ && "cell index out of range");
    return cells_[static_cast<std::size_t>(i) * cols_ + j];
  }

  // Every cell, row-major.
  std::span<TextCell> Cells() { return cells_; }
  std::span<const TextCell> Cells() const { return cells_; }

  // Makes the matrix absent.
  void Release() { *this = CellMatrix(); }

  friend bool operator==(const CellMatrix&, const CellMatrix&) = default;

 private:
  bool exists_ = false;
  int rows_ = 0;
  int cols_ = 0;
  std::vector<TextCell> cells_;
};

// Every cell of the first rows x cols (within the matrix) := "0". Returns 1.
int ZeroCellMatrix(int rows, int cols, CellMatrix& cells);
// Cell (i, j) of the first n x cols := "1" when i = j, else "0". Returns 1.
int IdentityCellMatrix(int n, int cols, CellMatrix& cells);
