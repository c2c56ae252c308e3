/*
 * Builds matrices of text cells and resets their leading block to zeros or to an identity pattern.
 * The resets clip the requested size to the matrix, so an absent one, with 0 rows and columns, is
 * left untouched.
 */
#include "model/cellmatrix.h"

#include <algorithm>

#include "matrix/arrays.h"

CellMatrix::CellMatrix(int rows, int cols)
    : exists_(true),
      rows_(pelki::detail::Extent(0, rows - 1, "cell matrix")),
      cols_(pelki::detail::Extent(0, cols - 1, "cell matrix")) {
  try {
    // Widening before the multiplication keeps the cell count from overflowing int.
    cells_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_), TextCell("0"));
  } catch (...) {
    pelki::detail::OutOfMemory("cell matrix");
  }
}

int ZeroCellMatrix(int rows, int cols, CellMatrix& cells) {
  const int r = std::min(rows, cells.Rows());
  const int c = std::min(cols, cells.Cols());
  for (int i = 0; i < r; ++i)
    for (int j = 0; j < c; ++j) cells(i, j) = "0";
  return 1;
}

int IdentityCellMatrix(int n, int cols, CellMatrix& cells) {
  const int r = std::min(n, cells.Rows());
  const int c = std::min(cols, cells.Cols());
  for (int i = 0; i < r; ++i)
    for (int j = 0; j < c; ++j) cells(i, j) = (i == j) ? "1" : "0";
  return 1;
}
