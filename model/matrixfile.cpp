/*
 * Fills a rectangle of an existing matrix from a text file of bare values. ImportMatrix runs the
 * dialogs and hands the chosen path to ReadImportedMatrix, which loads the bytes for
 * ReadMatrixText to parse. The values go through a temporary matrix, so a short file changes no
 * cell. The chosen file names stay in the shared matrixImport between calls.
 */
#include "model/matrixfile.h"

#include "matrix/debugprint.h"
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

}  // namespace

int ReadMatrixText(std::string_view bytes, int nImportCols, int rlo, int rhi, int clo, int chi,
                   CellMatrix& cells, bool echo) {
  if (!RangeInside(rlo, rhi, clo, chi, cells)) return 0;
  const int perBlock = nImportCols >= 1 ? nImportCols : kDefaultImportCols;
  // Blocks are counted from clo, not from the matrix's first column: a range of 7 columns with
  // perBlock 5 is read as 5 columns, then 2.
  CellMatrix range(rhi - rlo + 1, chi - clo + 1);
  TokenReader in(bytes);
  if (!ReadColumnBlocks(in, perBlock, false, range)) return 0;
  if (echo) EchoMatrixNoLabel(range);
  // Shifts the 0-based temporary to the 1-based range: with rlo 3, its row 0 lands in cells row 2.
  for (int i = 0; i < range.Rows(); ++i)
    for (int j = 0; j < range.Cols(); ++j) cells(rlo - 1 + i, clo - 1 + j) = range(i, j);
  return 1;
}

int ReadImportedMatrix(std::string_view path, int nImportCols, int rlo, int rhi, int clo, int chi,
                       CellMatrix& cells, bool echo) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return 0;
  return ReadMatrixText(bytes, nImportCols, rlo, rhi, clo, chi, cells, echo);
}

int ImportMatrix(HWND owner, int rlo, int rhi, int clo, int chi, CellMatrix& cells, int nImportCols,
                 int bDebugImportedMatrices) {
  MatrixImportState& s = matrixImport;
  if (!GetMatrixOpenFileName(owner, s.szMatrixFilePath, s.szMatrixFileTitle)) return 0;
  const bool echo = bDebugImportedMatrices == 1;
  if (echo && !OpenImportDebugFile(owner)) return 0;
  if (ReadImportedMatrix(s.szMatrixFilePath, nImportCols, rlo, rhi, clo, chi, cells, echo) == 0) {
    std::string text = "Could not read file ";
    text += s.szMatrixFileTitle;
    text += "!";
    MessageBox(owner, text, szImportCaption, MB_ICONEXCLAMATION);
    // The names are emptied only after the message has used the title.
    s.szMatrixFilePath.clear();
    s.szMatrixFileTitle.clear();
  }
  return 0;
}
