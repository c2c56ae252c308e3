/*
 * Formats matrix cells and integer vectors as text for the debug print file. The matrix echoes cut
 * a matrix into blocks of columns and build each line with FieldRow, and all echoes end in
 * EchoText, which does the writing. SeparatedFieldRow builds the same kind of row without letting
 * neighbouring texts overlap.
 */
#include "model/matrixfile_rows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "matrix/debugprint.h"

namespace {

// Fields start at 12, 25, 38 and 51, so the last one has 16 characters up to the row's end at 67.
constexpr std::size_t kRowWidth = 67;
constexpr std::size_t kRowIndent = 12;
constexpr std::size_t kFieldWidth = 13;

void EchoBlocks(const CellMatrix& cells, const std::string_view* label) {
  for (int first = 0; first < cells.Cols(); first += kRowFieldsPerBlock) {
    const int last = std::min(first + kRowFieldsPerBlock, cells.Cols());
    if (label) EchoText(std::string(*label) + "\r\n");
    for (int i = 0; i < cells.Rows(); ++i) {
      std::vector<std::string_view> texts;
      for (int j = first; j < last; ++j) texts.push_back(cells(i, j).view());
      EchoText(FieldRow(texts) + "\r\n");
    }
  }
}

}  // namespace

std::string_view WithoutLeadingBlanks(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

std::string FieldRow(std::span<const std::string_view> texts) {
  std::string row(kRowWidth, ' ');
  for (std::size_t k = 0; k < texts.size() && k < kRowFieldsPerBlock; ++k) {
    const std::string_view text = WithoutLeadingBlanks(texts[k]).substr(0, TextCell::kLimit);
    const std::size_t at = kRowIndent + kFieldWidth * k;
    row.replace(at, text.size(), text);
    // The field's end mark blanks the character after its text, as a terminator there would.
    if (at + text.size() < kRowWidth) row[at + text.size()] = ' ';
  }
  return row;
}

std::string SeparatedFieldRow(std::span<const std::string_view> texts) {
  std::string row(kRowWidth, ' ');
  std::size_t end = 0;
  for (std::size_t k = 0; k < texts.size() && k < kRowFieldsPerBlock; ++k) {
    const std::string_view text = WithoutLeadingBlanks(texts[k]).substr(0, TextCell::kLimit);
    // A first text of 15 characters ends at 27, so the second starts at 28 instead of 25.
    const std::size_t at = std::max(kRowIndent + kFieldWidth * k, k == 0 ? 0 : end + 1);
    // replace throws when its start lies beyond the string, so the row is lengthened first.
    if (row.size() < at + text.size()) row.resize(at + text.size(), ' ');
    row.replace(at, text.size(), text);
    end = at + text.size();
  }
  return row;
}

void EchoMatrix(const CellMatrix& cells, std::string_view label) {
  EchoBlocks(cells, &label);
}

void EchoMatrixNoLabel(const CellMatrix& cells) {
  EchoBlocks(cells, nullptr);
}

void EchoText(std::string_view text) {
  if (debugPrint.hDebugFile > 0) WriteDebugText(debugPrint.hDebugFile, text);
}

void EchoIntVector(int n, std::span<const int> v, std::string_view label) {
  if (debugPrint.hDebugFile <= 0) return;
  // The vector writer works on a stream; it writes into memory here and the text goes to the
  // debug file like every other echo.
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* stream = open_memstream(&buffer, &size);
  if (!stream) return;
  fprivec(stream, n, v, label);
  // The stream must be closed before buffer and size are used, since open_memstream brings them up
  // to date on a flush or close; the buffer is then the caller's to free.
  std::fclose(stream);
  const std::unique_ptr<char, decltype(&std::free)> owned(buffer, &std::free);
  EchoText(std::string_view(buffer, size));
}
