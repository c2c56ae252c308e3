// Reshaping of the model's cell matrices: grow or shrink at the end in rows or columns, or cut
// one row or column out of the middle. The size transformations use these to bring every
// matrix to new counts while keeping the data that stays.
//
// A matrix knows its own rows and columns, and every operation here reads them from the block
// itself rather than trusting a count passed in: a count the caller already changed (a period
// count the Size dialog moved, a matrix released at a lower stochastic level) can then neither
// read nor write outside a block. An absent matrix (no block) stays absent.
#pragma once

#include "model/cellmatrix.h"

// Copies between two existing blocks (the destination made by the caller). Each copies the
// cells it names that lie inside both blocks, whole cells, and touches nothing else.
// The first rows x cols cells.
void CopyCellMatrix(int rows, int cols, const CellMatrix& source, CellMatrix& destination);
// For each of the first rows rows, the first min(oldCols, newCols) cells.
void CopyCellMatrixCols(int rows, int oldCols, int newCols, const CellMatrix& source,
                        CellMatrix& destination);
// The first min(oldRows, newRows) rows of cols cells.
void CopyCellMatrixRows(int oldRows, int newRows, int cols, const CellMatrix& source,
                        CellMatrix& destination);
// Columns 1..k-1 to the same place and k+1..oldCols one place to the left (k is 1-based).
void CopyCellMatrixDropColumn(int k, int rows, int oldCols, const CellMatrix& source,
                              CellMatrix& destination);
// Rows 1..k-1 to the same place and k+1..oldRows one row up (k is 1-based).
void CopyCellMatrixDropRow(int k, int oldRows, int cols, const CellMatrix& source,
                           CellMatrix& destination);

// Reshapes in place: the matrix becomes a new block holding the kept cells at their new
// places and "0" everywhere else.
// Rows x newCols: each row keeps its first min(old, new) cells.
void ResizeCellMatrixCols(int newCols, CellMatrix& matrix);
// NewRows x cols: the first min(old, new) rows kept.
void ResizeCellMatrixRows(int newRows, CellMatrix& matrix);
// Without column k (1-based); the later columns move one place to the left. A k outside the
// matrix leaves it as it is.
void DeleteCellMatrixColumn(int k, CellMatrix& matrix);
// Without row k (1-based); the later rows move one row up. A k outside leaves it as it is.
void DeleteCellMatrixRow(int k, CellMatrix& matrix);
