// The fixed-column row of the side formats and their echoes: 67 characters, 12 blanks, then
// fields of 13 characters, each holding a text without its leading blanks. A text longer than
// its field runs into the next one, which then writes over it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/cellmatrix.h"

inline constexpr int kRowFieldsPerBlock = 4;

// One row of up to four fields.
std::string FieldRow(std::span<const std::string_view> texts);
// The same for a file that is read back: a text that fills its field, or runs past it, is
// followed by one blank before the next text, which starts that much later, so no two values
// ever touch. A row whose texts fit their fields is the plain field row.
std::string SeparatedFieldRow(std::span<const std::string_view> texts);
// The text without its leading blanks.
std::string_view WithoutLeadingBlanks(std::string_view text);

// The echo of a matrix into the debug print file (nothing when no file is open): per block of
// four columns the label line, then one field row per row, each line ended by "\r\n".
void EchoMatrix(const CellMatrix& cells, std::string_view label);
// The same without the label lines.
void EchoMatrixNoLabel(const CellMatrix& cells);
// Writes text as it stands into the debug print file, if one is open.
void EchoText(std::string_view text);
// The echo of an integer vector v[1]..v[n] in the debug writers' vector layout.
void EchoIntVector(int n, std::span<const int> v, std::string_view label);
