// The debug print file: one handle shared by every writer, the number format of doubles, and
// the writers of labelled matrices, slices, doubles and integers. Every writer returns 1, or 0
// when no file is open or one of its writes fell short; a short write closes the file, so
// every later entry is dropped until a new file is opened.
#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "matrix/arrays.h"
#include "platform/files.h"

struct DebugPrintState {
  HFILE hDebugFile = 0;                       // 0: no file
  int iNumberFormat = 0;                      // results-preference id; 0: none chosen
  std::string lpszNumberFormat = " %10.2f ";  // printf format of one double
  int nNumberWidth = 12;                      // characters one formatted double takes
};

extern DebugPrintState debugPrint;

// One choice of the results-preference number format.
struct NumberFormat {
  int id;
  std::string_view radioText;
  std::string_view format;
  int width;
};

// The nine formats, by id.
std::span<const NumberFormat> NumberFormats();
// The entry of id, or nullptr when id is not one of the nine.
const NumberFormat* FindNumberFormat(int id);
// Sets debugPrint.lpszNumberFormat and nNumberWidth from id; any other id keeps the pair.
void SetNumberFormat(int id);

// Opens path as a new, empty debug file (deleting an old one) and makes it debugPrint's file;
// a file still open is closed first. Returns 1, or 0 when the path can be neither opened nor
// created (debugPrint.hDebugFile is then 0).
int OpenDebugFile(const std::string& path);
// Closes the debug file, if any.
void CloseDebugFile();

// Writes text as it stands (the solvers' own header and warning lines). 1, or 0 as above.
int WriteDebugText(HFILE h, std::string_view text);

// While one lives, every debug write of its thread to an open file is appended to `text`
// instead (and counts as written): a worker thread of a Monte Carlo command keeps each run's
// entries, and the window thread writes them to the file in run order.
class DebugTextCapture {
 public:
  explicit DebugTextCapture(std::string& text);
  ~DebugTextCapture();
  DebugTextCapture(const DebugTextCapture&) = delete;
  DebugTextCapture& operator=(const DebugTextCapture&) = delete;

 private:
  std::string* previous_;
};

// Ranges are inclusive; matrices print in blocks of five columns.
int prmat(HFILE h, int rlo, int rhi, int clo, int chi, const DoubleMatrix& M,
          std::string_view label);
int prmatrows(HFILE h, int rlo, int rhi, int clo, int chi, const DoubleMatrix& M);
int primat(HFILE h, int rlo, int rhi, int clo, int chi, const IntMatrix& IM,
           std::string_view label);
int primatrows(HFILE h, int rlo, int rhi, int clo, int chi, const IntMatrix& IM);
// Slices klo..khi of T, element T[i][j][k] at row i, column j.
int prmat3d(HFILE h, int rlo, int rhi, int clo, int chi, int klo, int khi, const DoubleArray3& T,
            std::string_view label);
int prmat3drows(HFILE h, int rlo, int rhi, int clo, int chi, int k, const DoubleArray3& T);
int prdbl(HFILE h, double value, std::string_view label);
int prinum(HFILE h, int value, std::string_view label);

// Column blocks of the matrix writers: first and last column of each block.
struct ColumnBlock {
  int first;
  int last;
};
std::vector<ColumnBlock> ColumnBlocks(int clo, int chi);

// Text-stream echo of an integer vector v[1]..v[n] (v.size() > n): the label line, then
// " %3d  " per value with a line feed after every fifth, and a final line feed.
void fprivec(std::FILE* stream, int n, std::span<const int> v, std::string_view label);
// Reads and drops one label token, then n integers into v[1]..v[n] (v.size() > n); a value
// that cannot be read leaves its element as it was.
void frdivec(std::FILE* stream, int n, std::span<int> v);
