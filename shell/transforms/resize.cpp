/*
 * Copies cells between matrices and reshapes a matrix by building a new block, copying the kept
 * cells and moving the block into place. The copy routines clamp their counts to the real blocks,
 * so the reshaping routines can pass old and new sizes directly. The old block stays intact until
 * the copy is done.
 */
#include "shell/transforms/resize.h"

#include <algorithm>

namespace {

// The part of rows x cols that lies inside both blocks.
int Within(int wanted, int a, int b) {
  // The smallest count wins and a negative one becomes 0, so the loops do not run: (5, 3, 4) gives
  // 3, (-1, 3, 4) gives 0.
  return std::max(0, std::min({wanted, a, b}));
}

}  // namespace

void CopyCellMatrix(int rows, int cols, const CellMatrix& source, CellMatrix& destination) {
  const int r = Within(rows, source.Rows(), destination.Rows());
  const int c = Within(cols, source.Cols(), destination.Cols());
  for (int i = 0; i < r; ++i)
    for (int j = 0; j < c; ++j) destination(i, j) = source(i, j);
}

void CopyCellMatrixCols(int rows, int oldCols, int newCols, const CellMatrix& source,
                        CellMatrix& destination) {
  CopyCellMatrix(rows, std::min(oldCols, newCols), source, destination);
}

void CopyCellMatrixRows(int oldRows, int newRows, int cols, const CellMatrix& source,
                        CellMatrix& destination) {
  CopyCellMatrix(std::min(oldRows, newRows), cols, source, destination);
}

void CopyCellMatrixDropColumn(int k, int rows, int oldCols, const CellMatrix& source,
                              CellMatrix& destination) {
  const int r = Within(rows, source.Rows(), destination.Rows());
  // The destination is left out of this limit because it is normally one column narrower. With 4
  // columns and k 2, sources 0, 2 and 3 land at 0, 1 and 2; a limit of 3 would lose the last one.
  // The loop's test on to guards the destination.
  const int old = Within(oldCols, source.Cols(), oldCols);
  for (int i = 0; i < r; ++i) {
    int to = 0;
    for (int from = 0; from < old && to < destination.Cols(); ++from) {
      if (from + 1 == k) continue;
      destination(i, to++) = source(i, from);
    }
  }
}

void CopyCellMatrixDropRow(int k, int oldRows, int cols, const CellMatrix& source,
                           CellMatrix& destination) {
  const int old = Within(oldRows, source.Rows(), oldRows);
  const int c = Within(cols, source.Cols(), destination.Cols());
  int to = 0;
  for (int from = 0; from < old && to < destination.Rows(); ++from) {
    if (from + 1 == k) continue;
    for (int j = 0; j < c; ++j) destination(to, j) = source(from, j);
    // Advances for kept rows only, which closes the gap left by row k.
    ++to;
  }
}

void ResizeCellMatrixCols(int newCols, CellMatrix& matrix) {
  if (!matrix.Exists()) return;
  CellMatrix resized(matrix.Rows(), newCols);
  CopyCellMatrixCols(matrix.Rows(), matrix.Cols(), newCols, matrix, resized);
  matrix = std::move(resized);
}

void ResizeCellMatrixRows(int newRows, CellMatrix& matrix) {
  if (!matrix.Exists()) return;
  CellMatrix resized(newRows, matrix.Cols());
  CopyCellMatrixRows(matrix.Rows(), newRows, matrix.Cols(), matrix, resized);
  matrix = std::move(resized);
}

void DeleteCellMatrixColumn(int k, CellMatrix& matrix) {
  // A k that passes implies at least one column, so the new width is 0 or more.
  if (!matrix.Exists() || k < 1 || k > matrix.Cols()) return;
  CellMatrix rest(matrix.Rows(), matrix.Cols() - 1);
  CopyCellMatrixDropColumn(k, matrix.Rows(), matrix.Cols(), matrix, rest);
  matrix = std::move(rest);
}

void DeleteCellMatrixRow(int k, CellMatrix& matrix) {
  if (!matrix.Exists() || k < 1 || k > matrix.Rows()) return;
  CellMatrix rest(matrix.Rows() - 1, matrix.Cols());
  CopyCellMatrixDropRow(k, matrix.Rows(), matrix.Cols(), matrix, rest);
  matrix = std::move(rest);
}
