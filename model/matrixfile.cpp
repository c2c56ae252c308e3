#include "model/matrixfile.h"

#include <algorithm>
#include <optional>
#include <string>

#include "matrix/debugprint.h"
#include "matrix/numtext.h"
#include "model/filedialogs.h"
#include "model/matrixfile_rows.h"
#include "model/matrixfile_tokens.h"
#include "platform/messagebox.h"

MatrixImportState matrixImport;

namespace {

bool RangeInside(int rlo, int rhi, int clo, int chi, const CellMatrix& cells) {
  // An upper bound one below its lower bound is accepted as an empty range. The lower bounds are
  // tested first, so rlo - 1 and clo - 1 cannot overflow.
  return cells.Exists() && rlo >= 1 && clo >= 1 && rhi >= rlo - 1 && chi >= clo - 1 &&
         rhi <= cells.Rows() && chi <= cells.Cols();
}

// The debug file of the import; false when the user cancels or it cannot be created.
bool OpenImportDebugFile(HWND owner) {
  MatrixImportState& s = matrixImport;
  MessageBox(owner, "Please provide debug file name in the following dialog box.", szImportCaption,
             MB_OK);
  // A cancelled choice must not delete the file of an earlier choice.
  std::string path = s.szDebugFilePath;
  std::string title = s.szImportDebugTitle;
  if (!GetDebugSaveFileName(owner, path, title) || path.empty()) return false;
  s.szDebugFilePath = path;
  s.szImportDebugTitle = title;
  return OpenDebugFile(s.szDebugFilePath) == 1;
}

// The first cell of the range, in the file's order (blocks of columns, row by row), that does
// not hold a number.
std::optional<MatrixFileBadValue> FirstBadValue(const CellMatrix& range, int perBlock, int rlo,
                                                int clo) {
  for (int first = 0; first < range.Cols(); first += perBlock) {
    const int last = std::min(first + perBlock, range.Cols());
    for (int i = 0; i < range.Rows(); ++i)
      for (int j = first; j < last; ++j)
        if (!ReadsAsNumber(range(i, j).view()))
          return MatrixFileBadValue{std::string(range(i, j).view()), rlo + i, clo + j};
  }
  return std::nullopt;
}

void ReportBadValue(HWND owner, const MatrixFileBadValue& bad, std::string_view title) {
  std::string text = "The value \"" + bad.text + "\" in row " + std::to_string(bad.row) +
                     ", column " + std::to_string(bad.col) + " of file ";
  text += title;
  text += " is not a number. Nothing was imported.";
  MessageBox(owner, text, szImportCaption, MB_ICONEXCLAMATION);
}

}  // namespace

int ReadMatrixText(std::string_view bytes, int nImportCols, int rlo, int rhi, int clo, int chi,
                   CellMatrix& cells, bool echo, MatrixFileBadValue* bad) {
  if (!RangeInside(rlo, rhi, clo, chi, cells)) return 0;
  const int perBlock = nImportCols >= 1 ? nImportCols : kDefaultImportCols;
  CellMatrix range(rhi - rlo + 1, chi - clo + 1);
  TokenReader in(bytes);
  if (!ReadColumnBlocks(in, perBlock, false, range)) return 0;
  // A value that is no number would be taken as 0 by every solve, and a "~" would make every
  // later save refuse; the file is refused instead.
  if (const std::optional<MatrixFileBadValue> found = FirstBadValue(range, perBlock, rlo, clo)) {
    if (bad) *bad = *found;
    return 0;
  }
  if (echo) EchoMatrixNoLabel(range);
  for (int i = 0; i < range.Rows(); ++i)
    for (int j = 0; j < range.Cols(); ++j) cells(rlo - 1 + i, clo - 1 + j) = range(i, j);
  return 1;
}

int ReadImportedMatrix(std::string_view path, int nImportCols, int rlo, int rhi, int clo, int chi,
                       CellMatrix& cells, bool echo, MatrixFileBadValue* bad) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return 0;
  return ReadMatrixText(bytes, nImportCols, rlo, rhi, clo, chi, cells, echo, bad);
}

int ImportMatrix(HWND owner, int rlo, int rhi, int clo, int chi, CellMatrix& cells, int nImportCols,
                 int bDebugImportedMatrices) {
  MatrixImportState& s = matrixImport;
  if (!GetMatrixOpenFileName(owner, s.szMatrixFilePath, s.szMatrixFileTitle)) return 0;
  const bool echo = bDebugImportedMatrices == 1;
  if (echo && !OpenImportDebugFile(owner)) return 0;
  MatrixFileBadValue bad;
  if (ReadImportedMatrix(s.szMatrixFilePath, nImportCols, rlo, rhi, clo, chi, cells, echo, &bad) ==
      0) {
    if (bad.row != 0) {
      ReportBadValue(owner, bad, s.szMatrixFileTitle);
      return 0;
    }
    std::string text = "Could not read file ";
    text += s.szMatrixFileTitle;
    text += "!";
    MessageBox(owner, text, szImportCaption, MB_ICONEXCLAMATION);
    s.szMatrixFilePath.clear();
    s.szMatrixFileTitle.clear();
  }
  return 0;
}
