// Reading the side formats (QLP, PELK and matrix files): the file's bytes split into tokens at
// white space, integers read strictly, and the column-block layout that all three share.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "model/cellmatrix.h"
#include "model/readfile.h"

// Tokens of a text, separated by any white space (blank, tab, line ends, form feed).
class TokenReader {
 public:
  explicit TokenReader(std::string_view text) : text_(text) {}

  // The rest of the current line without its line end, and the position moved past it.
  std::string_view NextLine();
  // The next token; nullopt at the end of the text.
  std::optional<std::string_view> NextToken();
  // The next token as an integer: an optional sign and decimal digits only, within int.
  // nullopt at the end of the text or for any other token (which is consumed).
  std::optional<int> NextInt();

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Reads integers into the values in order; false when one is missing or not an integer.
bool ReadInts(TokenReader& in, std::initializer_list<int*> values);

// Reads the cells of one block: rows rlo..rhi (0-based) of columns clo..chi, row by row, one
// token per cell, each cut to the cell's room. False when the text ends first.
bool ReadBlockRows(TokenReader& in, int rlo, int rhi, int clo, int chi, CellMatrix& cells);

// Reads the whole matrix in blocks of `perBlock` columns; with `labelled`, each block starts
// with a label token that is skipped. False when the text ends first.
bool ReadColumnBlocks(TokenReader& in, int perBlock, bool labelled, CellMatrix& cells);
