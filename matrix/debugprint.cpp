/*
 * Formats labelled matrices, slices and single numbers as text and passes it piece by piece to
 * Put, which writes it to a file handle or, during a capture on the same thread, appends it to a
 * string. The matrix writers split their columns into blocks, write a header per block and leave
 * the elements to PutRows; the first 0 from Put ends the entry, so a partial entry can remain in
 * the file. Doubles outside slices use the format pair in the shared debugPrint, refreshed from
 * iNumberFormat before each use. The last two functions echo and read integer vectors on a
 * separate text stream.
 */
#include "matrix/debugprint.h"

#include <algorithm>
#include <array>
#include <climits>

#include "matrix/numtext.h"

DebugPrintState debugPrint;

namespace {

// In the fixed-point entries the width is the field plus one space on each side: " %8.0f " gives 1
// + 8 + 1 = 10. A value too long for its field prints wider than this.
constexpr std::array<NumberFormat, 9> kNumberFormats{{
    {770, "00.", " %8.0f ", 10},
    {774, "00.0", " %9.1f ", 11},
    {778, "00.00", " %10.2f ", 12},
    {782, "00.000", " %11.3f ", 13},
    {784, "00.0000", " %12.4f ", 14},
    {785, "0.0000E+000", " %9.4E ", 13},
    {786, "0.00E+000", " %10.2E ", 13},
    {790, "0.000000E+000", " %12.6E ", 17},
    {795, "Floating or Exponential", " %12.4g ", 15},
}};

constexpr std::string_view kRowStart = "\n   ";
constexpr std::string_view kIntFormat = "%d ";
constexpr std::string_view kSliceFormat = "%10.4f ";

// Per thread, so a capture in one worker does not divert what another thread writes. Null means
// that pieces go to the file.
thread_local std::string* captured = nullptr;

// Writes one piece of an entry. A short write closes the handle and, when it is the debug
// file, leaves no debug file, so the rest of the run's entries are dropped.
int Put(HFILE h, std::string_view piece) {
  // Tested before the capture, so nothing is captured either while no file is open. HFILE_ERROR is
  // negative and is refused here too.
  if (h <= 0) return 0;
  if (captured != nullptr) {
    captured->append(piece);
    return 1;
  }
  const long written = _lwrite(h, piece.data(), piece.size());
  if (written == static_cast<long>(piece.size())) return 1;
  _lclose(h);
  if (debugPrint.hDebugFile == h) debugPrint.hDebugFile = 0;
  return 0;
}

std::string Header(std::string_view label) {
  std::string text = "\n ";
  text += label;
  text += ' ';
  return text;
}

// row(i, j, format) returns the finished text of one element, which lets one loop serve matrices
// and slices. An empty row range writes nothing and still returns 1.
template <class Row>
int PutRows(HFILE h, int rlo, int rhi, int clo, int chi, std::string_view format, Row row) {
  for (int i = rlo; i <= rhi; ++i) {
    if (Put(h, kRowStart) == 0) return 0;
    for (int j = clo; j <= chi; ++j) {
      if (Put(h, row(i, j, format)) == 0) return 0;
    }
  }
  return 1;
}

int ReadChar(std::FILE* stream) {
  return std::fgetc(stream);
}

bool IsSpace(int ch) {
  return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

void SkipSpace(std::FILE* stream) {
  int ch = ReadChar(stream);
  while (ch != EOF && IsSpace(ch)) ch = ReadChar(stream);
  if (ch != EOF) std::ungetc(ch, stream);
}

// One "%d" field: white space, an optional sign, digits (clamped to int). False when no digit
// follows; the element is then left as it was.
bool ReadInt(std::FILE* stream, int& out) {
  SkipSpace(stream);
  int ch = ReadChar(stream);
  bool negative = false;
  if (ch == '+' || ch == '-') {
    negative = ch == '-';
    ch = ReadChar(stream);
  }
  // A sign already read is not put back, since only one character of pushback is guaranteed: "-x"
  // fails with x as the next character.
  if (ch == EOF || ch < '0' || ch > '9') {
    if (ch != EOF) std::ungetc(ch, stream);
    return false;
  }
  long long value = 0;
  while (ch != EOF && ch >= '0' && ch <= '9') {
    // The cap is 2147483648, one above INT_MAX, so long digit strings cannot overflow value while
    // -2147483648 can still be formed. The clamp below brings a positive result down to
    // 2147483647.
    value = std::min(value * 10 + (ch - '0'), static_cast<long long>(INT_MAX) + 1);
    ch = ReadChar(stream);
  }
  if (ch != EOF) std::ungetc(ch, stream);
  if (negative) value = -value;
  out = static_cast<int>(
      std::clamp(value, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
  return true;
}

}  // namespace

std::span<const NumberFormat> NumberFormats() {
  return kNumberFormats;
}

const NumberFormat* FindNumberFormat(int id) {
  const auto it = std::find_if(kNumberFormats.begin(), kNumberFormats.end(),
                               [id](const NumberFormat& f) { return f.id == id; });
  return it == kNumberFormats.end() ? nullptr : &*it;
}

void SetNumberFormat(int id) {
  const NumberFormat* f = FindNumberFormat(id);
  if (f == nullptr) return;
  // Unchanged, the pair is only read (the Monte Carlo workers print with it side by side).
  if (debugPrint.lpszNumberFormat == f->format && debugPrint.nNumberWidth == f->width) return;
  debugPrint.lpszNumberFormat = f->format;
  debugPrint.nNumberWidth = f->width;
}

int OpenDebugFile(const std::string& path) {
  // A file still open from an earlier command would otherwise leak its handle.
  CloseDebugFile();
  DeleteFile(path.c_str());
  // _lopen does not create a file, so after a successful delete it fails and _lcreat below makes
  // the new one. An old file that survived but is empty is used as it is.
  HFILE h = _lopen(path.c_str(), OF_WRITE | OF_SHARE_EXCLUSIVE);
  if (h != HFILE_ERROR && _llseek(h, 0, FILE_END) > 0) {
    // The old file could not be deleted: start it afresh, so no old tail survives.
    _lclose(h);
    h = HFILE_ERROR;
  }
  if (h == HFILE_ERROR) h = _lcreat(path.c_str(), 0);
  if (h == HFILE_ERROR) return 0;
  debugPrint.hDebugFile = h;
  return 1;
}

void CloseDebugFile() {
  if (debugPrint.hDebugFile > 0) _lclose(debugPrint.hDebugFile);
  debugPrint.hDebugFile = 0;
}

int WriteDebugText(HFILE h, std::string_view text) {
  return Put(h, text);
}

// Remembering the previous target lets captures nest, provided they end in reverse order on the
// thread that began them. The string must outlive the capture.
DebugTextCapture::DebugTextCapture(std::string& text) : previous_(captured) {
  captured = &text;
}

DebugTextCapture::~DebugTextCapture() {
  captured = previous_;
}

std::vector<ColumnBlock> ColumnBlocks(int clo, int chi) {
  const int c = chi - clo + 1;
  // Columns 1..12 give c = 12, full = 2 and rest = 2, hence blocks 1-5, 6-10 and 11-12. With three
  // columns full is raised to 1 and the block end is cut to chi. An empty range still gives one
  // empty block, so its header is printed.
  const int full = std::max(c / 5, 1);
  const int rest = std::max(c - 5 * full, 0);
  std::vector<ColumnBlock> blocks;
  for (int b = 0; b < full; ++b) {
    const int first = clo + 5 * b;
    blocks.push_back({first, std::min(first + 4, chi)});
  }
  if (rest > 0) blocks.push_back({chi - rest + 1, chi});
  return blocks;
}

int prmatrows(HFILE h, int rlo, int rhi, int clo, int chi, const DoubleMatrix& M) {
  if (h <= 0) return 0;
  // An id outside the table, such as the initial 0, leaves the current format in force.
  SetNumberFormat(debugPrint.iNumberFormat);
  // The format is passed as a view into the shared string, so no thread may change that string
  // until the rows are written.
  return PutRows(h, rlo, rhi, clo, chi, debugPrint.lpszNumberFormat,
                 [&M](int i, int j, std::string_view f) { return FormatDouble(f, M[i][j]); });
}

int prmat(HFILE h, int rlo, int rhi, int clo, int chi, const DoubleMatrix& M,
          std::string_view label) {
  if (h <= 0) return 0;
  for (const ColumnBlock& b : ColumnBlocks(clo, chi)) {
    if (Put(h, Header(label)) == 0) return 0;
    if (prmatrows(h, rlo, rhi, b.first, b.last, M) == 0) return 0;
  }
  return 1;
}

int primatrows(HFILE h, int rlo, int rhi, int clo, int chi, const IntMatrix& IM) {
  if (h <= 0) return 0;
  return PutRows(h, rlo, rhi, clo, chi, kIntFormat,
                 [&IM](int i, int j, std::string_view f) { return FormatInt(f, IM[i][j]); });
}

int primat(HFILE h, int rlo, int rhi, int clo, int chi, const IntMatrix& IM,
           std::string_view label) {
  if (h <= 0) return 0;
  for (const ColumnBlock& b : ColumnBlocks(clo, chi)) {
    if (Put(h, Header(label)) == 0) return 0;
    if (primatrows(h, rlo, rhi, b.first, b.last, IM) == 0) return 0;
  }
  return 1;
}

int prmat3drows(HFILE h, int rlo, int rhi, int clo, int chi, int k, const DoubleArray3& T) {
  if (h <= 0) return 0;
  // Slices print in a fixed format, whatever number format is chosen.
  return PutRows(h, rlo, rhi, clo, chi, kSliceFormat,
                 [&T, k](int i, int j, std::string_view f) { return FormatDouble(f, T[i][j][k]); });
}

int prmat3d(HFILE h, int rlo, int rhi, int clo, int chi, int klo, int khi, const DoubleArray3& T,
            std::string_view label) {
  if (h <= 0) return 0;
  const std::vector<ColumnBlock> blocks = ColumnBlocks(clo, chi);
  for (int k = klo; k <= khi; ++k) {
    // Written once per slice, ahead of its blocks, to set it apart from the previous one.
    if (Put(h, kRowStart) == 0) return 0;
    for (const ColumnBlock& b : blocks) {
      std::string header = "\n ";
      header += label;
      header += "    ";
      header += std::to_string(k);
      if (Put(h, header) == 0) return 0;
      if (prmat3drows(h, rlo, rhi, b.first, b.last, k, T) == 0) return 0;
    }
  }
  return 1;
}

int prdbl(HFILE h, double value, std::string_view label) {
  if (h <= 0) return 0;
  SetNumberFormat(debugPrint.iNumberFormat);
  std::string text = "\n ";
  text += label;
  text += "  ";
  if (Put(h, text) == 0) return 0;
  return Put(h, FormatDouble(debugPrint.lpszNumberFormat, value));
}

int prinum(HFILE h, int value, std::string_view label) {
  if (h <= 0) return 0;
  std::string text = "\n\n ";
  text += label;
  text += "  ";
  if (Put(h, text) == 0) return 0;
  return Put(h, FormatInt(kIntFormat, value));
}

void fprivec(std::FILE* stream, int n, std::span<const int> v, std::string_view label) {
  if (stream == nullptr) return;
  std::string text = " ";
  text += label;
  text += " \n";
  std::fputs(text.c_str(), stream);
  // Element 0 is unused, so a span of size 6 yields at most v[1]..v[5] even when n is 10. An empty
  // span gives -1 and the loop does not run.
  const int last = std::min(n, static_cast<int>(v.size()) - 1);
  for (int i = 1; i <= last; ++i) {
    std::fputs(FormatInt(" %3d  ", v[static_cast<std::size_t>(i)]).c_str(), stream);
    if (i % 5 == 0) std::fputc('\n', stream);
  }
  std::fputc('\n', stream);
}

// Reads back what fprivec wrote only if the label was a single word: a second word would stop the
// integers, and with an empty label the first value would be dropped as the label.
void frdivec(std::FILE* stream, int n, std::span<int> v) {
  if (stream == nullptr) return;
  // The label token is dropped whatever its length.
  SkipSpace(stream);
  int ch = ReadChar(stream);
  while (ch != EOF && !IsSpace(ch)) ch = ReadChar(stream);
  if (ch != EOF) std::ungetc(ch, stream);
  SkipSpace(stream);
  const int last = std::min(n, static_cast<int>(v.size()) - 1);
  // A letter in place of a number is put back, so each later read meets it again and the remaining
  // elements also keep their values.
  for (int i = 1; i <= last; ++i) ReadInt(stream, v[static_cast<std::size_t>(i)]);
}
