// File Export QLP: the deterministic part of the model written as a QLP file, each value as
// the text typed in its cell, every line ended by "\r\n".
#pragma once

#include <string>
#include <string_view>

#include "model/cellmatrix.h"

// Writes the model to `path` (atomically: on failure the file that was there is intact).
// Returns 1 when written; 0 when the file cannot be written or a matrix the model's forms call
// for is missing from the store.
int ExportQlp(std::string_view path);

// The text of the QLP file of the model in the store; false when a matrix is missing.
bool ComposeQlpFile(std::string& file);

// Appends the matrix in blocks of four columns, each block its label line and one field row
// per row. False (nothing appended) when the matrix is not rows x cols.
bool WriteQlpMatrix(std::string& file, std::string_view label, int rows, int cols,
                    const CellMatrix& cells);
