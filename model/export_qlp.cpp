#include "model/export_qlp.h"

#include <vector>

#include "matrix/numtext.h"
#include "model/atomicfile.h"
#include "model/matrixfile_rows.h"
#include "model/store.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string Flag(bool on) {
  return on ? "1" : "0";
}

void Line(std::string& file, std::string_view text) {
  file += text;
  file += kLineEnd;
}

// The header: sizes, then the PGC and PC vectors. The PGC flags say which form of z, W and
// Lambda the blocks below hold, so a reader takes each block for the matrix it is.
void WriteQlpHeader(std::string& file) {
  const ModelStore& s = model;
  Line(file, s.szModelName.view());
  Line(file, "  " + FormatInt("%d", s.n) + "   " + FormatInt("%d", s.m) + "   " +
                 FormatInt("%d", s.l) + "   " + FormatInt("%d", s.nt) + "   0   1");
  Line(file, "  0  20   4   " + Flag(s.iForwardVars == 405) + "   5  10");
  Line(file, "PGC");
  // A constant W is written with itself as the terminal weight (PGC(4) = 1 for both).
  Line(file, "  " + Flag(s.iSystemForm == 403) + "   0   " + Flag(s.iZForm == 411) + "   " +
                 Flag(s.iWForm == 412 || s.iWForm == 413) + "   " + Flag(s.iLambdaForm == 415));
  Line(file, "  0   0   0   0   0");
  Line(file, "PC");
  Line(file, "  1   0   0   0   0");
  Line(file, "  0   0   1   0   0");
  Line(file, "  0   0   0   0   0");
  Line(file, "  0   0   1   0   0");
}

// A rows x 1 matrix repeated over `periods` columns; an absent matrix when it is not rows x 1.
CellMatrix InEveryPeriod(const CellMatrix& constant, int rows, int periods) {
  if (!constant.HasShape(rows, 1)) return {};
  CellMatrix paths(rows, periods);
  for (int i = 0; i < rows; ++i)
    for (int t = 0; t < periods; ++t) paths(i, t) = constant(i, 0);
  return paths;
}

bool WriteQlpMatrices(std::string& file) {
  const ModelStore& s = model;
  const int n = s.n, m = s.m, l = s.l, P = s.nPeriods, T = s.nt;
  auto put = [&file](std::string_view label, int rows, int cols, const CellMatrix& cells) {
    return WriteQlpMatrix(file, label, rows, cols, cells);
  };
  // z as the model holds it: the constant Z, or ZT when it varies over time.
  auto putZ = [&] {
    return s.iZForm == 411 ? put("ZT", l, T, s.lpszMatZT) : put("Z", l, 1, s.lpszMatZ);
  };
  const bool forward = s.iForwardVars == 405;
  if (s.iSystemForm == 402) {
    if (!put("A", n, n, s.lpszMatA) || !put("B", n, m, s.lpszMatB) || !put("C", n, l, s.lpszMatC) ||
        !putZ())
      return false;
    if (forward && (!put("D1", n, n, s.lpszMatD1) || !put("D2", n, n, s.lpszMatD2))) return false;
  }
  if (s.iSystemForm == 403) {
    if (!put("A0", n, n, s.lpszMatA0) || !put("A1", n, n, s.lpszMatA1) ||
        !put("B1", n, m, s.lpszMatB1) || !put("C1", n, l, s.lpszMatC1) || !putZ())
      return false;
    if (forward && (!put("DHAT1", n, n, s.lpszMatDHAT1) || !put("DHAT2", n, n, s.lpszMatDHAT2)))
      return false;
  }
  if ((s.iWForm == 412 || s.iWForm == 413) && !put("W", n, 1, s.lpszMatW)) return false;
  if (s.iWForm == 412 && !put("WN", n, 1, s.lpszMatW)) return false;
  if (s.iWForm == 413 && !put("WN", n, 1, s.lpszMatWN)) return false;
  if (s.iWForm == 414 && !put("WT", n, P, s.lpszMatWT)) return false;
  if (s.iLambdaForm == 415 && !put("LAMBDA", m, 1, s.lpszMatLAMBDA)) return false;
  if (s.iLambdaForm == 416 && !put("LAMDAT", m, T, s.lpszMatLAMBDAT)) return false;
  if (!put("X0", n, 1, s.lpszMatX0)) return false;
  // The layout has time-varying desired paths only: a constant one stands in every period.
  if (s.iXdesForm == 417 && !put("XDEST", n, P, InEveryPeriod(s.lpszMatXDES, n, P))) return false;
  if (s.iXdesForm == 418 && !put("XDEST", n, P, s.lpszMatXDEST)) return false;
  if (s.iUdesForm == 420 && !put("UDEST", m, T, InEveryPeriod(s.lpszMatUDES, m, T))) return false;
  if (s.iUdesForm == 421 && !put("UDEST", m, T, s.lpszMatUDEST)) return false;
  return true;
}

}  // namespace

bool WriteQlpMatrix(std::string& file, std::string_view label, int rows, int cols,
                    const CellMatrix& cells) {
  if (!cells.HasShape(rows, cols)) return false;
  for (int first = 0; first < cols; first += kRowFieldsPerBlock) {
    const int last = std::min(first + kRowFieldsPerBlock, cols);
    Line(file, label);
    for (int i = 0; i < rows; ++i) {
      std::vector<std::string_view> texts;
      for (int j = first; j < last; ++j) texts.push_back(cells(i, j).view());
      Line(file, SeparatedFieldRow(texts) + " ");
    }
  }
  return true;
}

bool ComposeQlpFile(std::string& file) {
  // Built apart from `file`, which keeps its old content when a matrix is missing.
  std::string text;
  WriteQlpHeader(text);
  if (!WriteQlpMatrices(text)) return false;
  file = std::move(text);
  return true;
}

int ExportQlp(std::string_view path) {
  std::string file;
  if (!ComposeQlpFile(file)) return 0;
  return WriteFileAtomically(path, file) ? 1 : 0;
}
