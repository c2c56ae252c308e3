// Fuzz entry for the matrix-file reader. The first four bytes choose the read: the columns per
// block (signed, below 1 included), the matrix's rows and columns (0 to 23 each) and, by its
// two nibbles, the first row and column of a second read into part of the matrix; the rest is
// the file. The shape changes where blocks end and which values are taken, so every path of
// the block layout and of the value check is open to the fuzzer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/cellmatrix.h"
#include "model/matrixfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const int perBlock = static_cast<int>(static_cast<std::int8_t>(data[0]));
  const int rows = data[1] % 24;
  const int cols = data[2] % 24;
  const int rlo = 1 + (data[3] & 0x0f) % std::max(rows, 1);
  const int clo = 1 + (data[3] >> 4) % std::max(cols, 1);
  CellMatrix cells(rows, cols);
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 4, size - 4);
  MatrixFileBadValue bad;
  ReadMatrixText(bytes, perBlock, 1, rows, 1, cols, cells, false, &bad);
  ReadMatrixText(bytes, perBlock, rlo, rows, clo, cols, cells, false, &bad);
  return 0;
}
