// Matrix files ("Matrix Files (*.pma)"): the values of one matrix and nothing else, in blocks
// of columns (the QLP block layout without the label tokens). The import fills one model
// matrix from such a file; the import variants of the data-entry dialogs call it.
#pragma once

#include <string>
#include <string_view>

#include "model/cellmatrix.h"
#include "platform/types.h"

// The files the matrix import last chose.
struct MatrixImportState {
  std::string szMatrixFilePath;
  std::string szMatrixFileTitle;
  std::string szDebugFilePath;
  std::string szImportDebugTitle;
};
extern MatrixImportState matrixImport;

inline constexpr std::string_view szImportCaption = "Pelki";
// Columns per block when the preference holds no usable count.
inline constexpr int kDefaultImportCols = 5;

// A value of a matrix file that does not read as a number: its text and the cell of the matrix
// (1-based) it was meant for.
struct MatrixFileBadValue {
  std::string text;
  int row = 0;
  int col = 0;
};

// Reads rows rlo..rhi and columns clo..chi (1-based) of `cells` from the matrix file at
// `path`, in blocks of `nImportCols` columns (below 1: kDefaultImportCols); with `echo`, writes
// the matrix into the debug print file. Returns 1 when read; 0 when the file cannot be opened,
// holds fewer values than the range has cells, holds a value that is not a number (then given
// in `bad` when that is not null), or the range lies outside the matrix; on 0 the cells are
// unchanged.
int ReadImportedMatrix(std::string_view path, int nImportCols, int rlo, int rhi, int clo, int chi,
                       CellMatrix& cells, bool echo, MatrixFileBadValue* bad = nullptr);
// The same from the bytes of a file.
int ReadMatrixText(std::string_view bytes, int nImportCols, int rlo, int rhi, int clo, int chi,
                   CellMatrix& cells, bool echo, MatrixFileBadValue* bad = nullptr);

// The action of a matrix button in an import variant of a data-entry dialog: the matrix-file
// open dialog; with bDebugImportedMatrices 1, the debug-file prompt, after which the chosen
// file is the debug print file; then the read, and "Could not read file %s!" when it fails (or
// a box naming the row and column of a value that is not a number).
// A cancelled dialog or a debug file that cannot be created ends it with nothing changed.
// Always returns 0.
int ImportMatrix(HWND owner, int rlo, int rhi, int clo, int chi, CellMatrix& cells, int nImportCols,
                 int bDebugImportedMatrices);
