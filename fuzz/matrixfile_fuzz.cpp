// Fuzz entry for the matrix-file reader: any bytes, read into a 3 x 7 matrix; the first byte
// chooses the columns per block (below 1 included).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/cellmatrix.h"
#include "model/matrixfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int perBlock = static_cast<int>(static_cast<std::int8_t>(data[0]));
  CellMatrix cells(3, 7);
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  ReadMatrixText(bytes, perBlock, 1, 3, 1, 7, cells, false);
  ReadMatrixText(bytes, perBlock, 2, 3, 3, 7, cells, false);
  return 0;
}
