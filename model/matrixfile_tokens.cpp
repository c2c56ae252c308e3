/*
 * Splits a text held elsewhere by moving one position forward through it; no token is copied, so
 * each view is good only as long as those bytes live. The integer and matrix readers build on
 * NextToken, and a failed read does not move the position back.
 */
#include "model/matrixfile_tokens.h"

#include <limits>

namespace {

bool IsSpace(char ch) {
  return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

}  // namespace

std::string_view TokenReader::NextLine() {
  const std::size_t end = text_.find('\n', pos_);
  std::string_view line = text_.substr(pos_, end == std::string_view::npos ? end : end - pos_);
  pos_ = (end == std::string_view::npos) ? text_.size() : end + 1;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

std::optional<std::string_view> TokenReader::NextToken() {
  while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
  if (pos_ >= text_.size()) return std::nullopt;
  const std::size_t start = pos_;
  while (pos_ < text_.size() && !IsSpace(text_[pos_])) ++pos_;
  return text_.substr(start, pos_ - start);
}

std::optional<int> TokenReader::NextInt() {
  const std::optional<std::string_view> token = NextToken();
  if (!token) return std::nullopt;
  std::string_view digits = *token;
  // NextToken never returns an empty token, so front() is valid; a lone sign leaves no digits and
  // is refused.
  const bool negative = digits.front() == '-';
  if (digits.front() == '-' || digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  long long value = 0;
  for (const char ch : digits) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
    // 2147483648 is let through here so that -2147483648 can be read; the check after the sign
    // refuses it when positive. Testing after each digit also keeps a long run of digits from
    // overflowing value.
    if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(value);
}

bool ReadInts(TokenReader& in, std::initializer_list<int*> values) {
  for (int* v : values) {
    const std::optional<int> read = in.NextInt();
    if (!read) return false;
    *v = *read;
  }
  return true;
}

bool ReadBlockRows(TokenReader& in, int rlo, int rhi, int clo, int chi, CellMatrix& cells) {
  for (int i = rlo; i <= rhi; ++i) {
    for (int j = clo; j <= chi; ++j) {
      const std::optional<std::string_view> token = in.NextToken();
      // Cells read before the text ran out stay filled, so a caller must be able to discard the
      // matrix.
      if (!token) return false;
      cells(i, j) = *token;
    }
  }
  return true;
}

bool ReadColumnBlocks(TokenReader& in, int perBlock, bool labelled, CellMatrix& cells) {
  const int cols = cells.Cols();
  for (int first = 0; first < cols; first += perBlock) {
    if (labelled && !in.NextToken()) return false;
    // The last block may be narrower: seven columns in blocks of 5 give columns 0 to 4, then 5 to
    // 6. perBlock must be at least 1.
    const int last = (cols - first > perBlock) ? first + perBlock - 1 : cols - 1;
    if (!ReadBlockRows(in, 0, cells.Rows() - 1, first, last, cells)) return false;
  }
  return true;
}
