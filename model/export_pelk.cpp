#include "model/export_pelk.h"

#include <array>
#include <cmath>
#include <vector>

#include "matrix/numtext.h"
#include "model/atomicfile.h"
#include "model/matrixfile_rows.h"
#include "model/store.h"
#include "platform/messagebox.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kCaption = "Warning!";

void Line(std::string& file, std::string_view text) {
  file += text;
  file += kLineEnd;
}

std::string Int(int v) {
  return FormatInt("%d", v);
}

void Warn(std::string_view text) {
  MessageBox(HWND{}, text, kCaption, MB_OK);
}

}  // namespace

bool PelkFormsAccepted() {
  const ModelStore& s = model;
  struct Check {
    bool refused;
    std::string_view text;
  };
  const Check checks[] = {
      {s.iCriterionForm == 401, "Criterion Specification Not As Reguired for PELKPC."},
      {s.iZForm == 410, "Exogenous Variable Specification Not As Reguired for PELKPC."},
      {s.iWForm == 412 || s.iWForm == 414,
       "State Penalty Matrix Specification Not As Reguired for PELKPC."},
      {s.iLambdaForm == 416, "Control Penalty Matrix Specification Not As Reguired for PELKPC."},
      {s.iXdesForm == 417, "State Desired Path Specification Not As Reguired for PELKPC."},
      {s.iUdesForm == 420, "Control Desired Path Specification Not As Reguired for PELKPC."},
  };
  for (const Check& c : checks) {
    if (c.refused) {
      Warn(c.text);
      return false;
    }
  }
  return true;
}

namespace {

// The warnings about sizes; returns the observation count the file is written with.
int WarnAboutSizes() {
  const ModelStore& s = model;
  // These limits only warn: the export goes on, and each exceeded limit shows its own box.
  if (s.n > 3) Warn("State vector exceeds dimension used in some versions of PELKPC.");
  if (s.m > 2) Warn("Control vector exceeds dimension used in some versions of PELKPC.");
  if (s.l > 1) Warn("Exogenous variable vector exceeds dimension used in some versions of PELKPC.");
  if (s.nPeriods > 7) Warn("Time periods exceed dimension used in some versions of PELKPC.");
  if (s.np > 10) Warn("Uncertain parameters exceeds dimension used in some versions of PELKPC.");
  int ny = s.nSizeObservations;
  if (ny == 0) {
    Warn("Number of observation variables is zero.  Will set to number of states.");
    // The replacement comes before the limit test below, so a model with 4 states and no
    // observation variables is also warned that 4 exceeds 3.
    ny = s.n;
  }
  if (ny > 3) Warn("Observation variables exceed dimension used in some versions of PELKPC.");
  if (s.nmc > 100)
    Warn("Number of Monte Carlo runs exceed dimension used in some versions of PELKPC.");
  return ny;
}

// The observation matrices as the file has them: grown to ny rows when the model had none.
struct Observations {
  int ny;
  CellMatrix H, R, ZETAS;
};

Observations ObservationsFor(int ny) {
  const ModelStore& s = model;
  // An unchanged count works on copies of the model's matrices, so the model itself is not touched
  // while the text is built.
  if (ny == s.nSizeObservations) return {ny, s.lpszMatH, s.lpszMatR, s.lpszMatZETAS};
  // The count differs only when the model had no observation variables. The new matrices then hold
  // "0" in every cell and keep the column counts of H and ZETAS, while R is square in ny.
  return {ny, CellMatrix(ny, s.lpszMatH.Cols()), CellMatrix(ny, ny),
          CellMatrix(ny, s.lpszMatZETAS.Cols())};
}

// The model keeps the observation variables the file was written with.
void TakeObservations(Observations& o) {
  ModelStore& s = model;
  // With an unchanged count the model already holds these matrices, and its acronyms and names
  // must not be blanked.
  if (o.ny == s.nSizeObservations) return;
  s.nSizeObservations = o.ny;
  // The count is also held as text, which has to follow the number.
  s.szNy = Int(o.ny);
  BlankAcronyms(o.ny, s.lpszObsAcronyms);
  BlankNames(o.ny, s.lpszObsNames);
  // Moving empties the caller's matrices, so this must come after the blocks have been written.
  s.lpszMatH = std::move(o.H);
  s.lpszMatR = std::move(o.R);
  s.lpszMatZETAS = std::move(o.ZETAS);
}

void WriteSizesAndFlags(std::string& file, int ny) {
  const ModelStore& s = model;
  Line(file, "  " + Int(s.n) + "   " + Int(s.m) + "    " + Int(s.l) + "   " + Int(s.np) + "    " +
                 Int(ny) + "   " + Int(s.nt) + "    " + Int(s.nmc) + " ");
  const int level = s.iStochasticTerms;
  const bool measurement = level == 1728;
  const bool params = level == 1724 || level == 1728;
  std::array<int, 13> L{};
  L[1] = measurement ? 1 : 0;
  L[2] = L[3] = params ? 1 : 0;
  L[4] = 1;
  L[5] = s.iRandomSource == 454 ? 1 : 0;
  L[6] = s.iOption452 == 453 ? 1 : 0;
  // A reader takes L10 = 0 for measurement error and then expects its blocks, which only a
  // model at that level has; every other level is written as parameter uncertainty.
  L[10] = measurement ? 0 : 1;
  for (int first : {1, 7}) {
    Line(file, "   " + Int(L[first]) + "   " + Int(L[first + 1]) + "    " + Int(L[first + 2]) +
                   "   " + Int(L[first + 3]) + "    " + Int(L[first + 4]) + "   " +
                   Int(L[first + 5]));
  }
}

// A block the model's level does not hold, as the cleared cells ("0") of its shape, so the
// file has every block a reader of its flags expects.
const CellMatrix& HeldOr(const CellMatrix& cells, int rows, int cols, CellMatrix& cleared) {
  if (cells.HasShape(rows, cols)) return cells;
  cleared = CellMatrix(rows, cols);
  return cleared;
}

bool WriteBlocks(std::string& file, const Observations& o, double t) {
  const ModelStore& s = model;
  const int n = s.n, m = s.m, l = s.l, np = s.np, ny = o.ny, T = s.nt, P = s.nPeriods;
  const bool me = s.iStochasticTerms == 1728;
  const bool readIn = s.iRandomSource == 454;
  auto mat = [&file, t](int rows, int cols, const CellMatrix& cells) {
    return WritePelkSparseMatrix(file, rows, cols, cells, t);
  };
  auto vec = [&file, t](int rows, const CellMatrix& cells) {
    return WritePelkSparseVector(file, rows, cells, t);
  };
  // Below parameter uncertainty the model holds no TH0, SITT0 or ITHN (and below additive
  // noise no Q or XSIS); a reader expects them all the same.
  CellMatrix th0, sitt0, q, ithn, xsis;
  if (s.iSystemForm == 402 &&
      (!mat(n, n, s.lpszMatA) || !mat(n, m, s.lpszMatB) || !mat(n, l, s.lpszMatC)))
    return false;
  if (s.iSystemForm == 403 && (!mat(n, n, s.lpszMatA0) || !mat(n, n, s.lpszMatA1) ||
                               !mat(n, m, s.lpszMatB1) || !mat(n, l, s.lpszMatC1)))
    return false;
  if (me && !mat(np, np, s.lpszMatD)) return false;
  if (s.iForwardVars == 405) {
    const bool regular = s.iSystemForm == 402;
    if (!mat(n, n, regular ? s.lpszMatD1 : s.lpszMatDHAT1) ||
        !mat(n, n, regular ? s.lpszMatD2 : s.lpszMatDHAT2))
      return false;
  }
  if (!vec(n, s.lpszMatW) || !vec(n, s.lpszMatWN) || !vec(m, s.lpszMatLAMBDA) ||
      !mat(l, T, s.lpszMatZT))
    return false;
  // The desired state of period 0 stands in the place of the constant desired state, where a
  // reader takes it back from.
  if (!WritePelkSparseXdest0(file, n, P, s.lpszMatXDEST, t) ||
      !WritePelkSparseXdest(file, n, P, s.lpszMatXDEST, t) || !mat(m, T, s.lpszMatUDEST))
    return false;
  if (me && !mat(ny, n, o.H)) return false;
  if (!mat(n, 1, s.lpszMatX0)) return false;
  if (!mat(np, 1, HeldOr(s.lpszMatTH0, np, 1, th0))) return false;
  if (me && (!mat(n, n, s.lpszMatSIXX0) || !mat(np, n, s.lpszMatSITX0))) return false;
  if (!mat(np, np, HeldOr(s.lpszMatSITT0, np, np, sitt0)) ||
      !mat(n, n, HeldOr(s.lpszMatQ, n, n, q)))
    return false;
  if (me && (!mat(ny, ny, o.R) || !mat(np, np, s.lpszMatGAM))) return false;
  if (!WritePelkIthn(file, np, HeldOr(s.lpszMatITHN, np, 3, ithn))) return false;
  if (readIn && !mat(n, T, HeldOr(s.lpszMatXSIS, n, T, xsis))) return false;
  if (readIn && me &&
      (!mat(ny, T, o.ZETAS) || !mat(np, T, s.lpszMatETAS) || !mat(np, 1, s.lpszMatTH0DEV) ||
       !mat(n, 1, s.lpszMatX0DEV)))
    return false;
  return true;
}

bool Nonzero(const TextCell& cell, double threshold) {
  // The comparison is strict, so a value equal to the threshold counts as zero. Text that does not
  // start with a number reads as 0.0 and is dropped at a threshold of 0 or more.
  return std::fabs(AtofC(cell.view())) > threshold;
}

// The cell's text moved left over its leading blanks, which follow it instead.
std::string Shifted(std::string_view text) {
  const std::string_view kept = WithoutLeadingBlanks(text);
  // The length stays the same: "  1.5" becomes "1.5  ".
  return std::string(kept) + std::string(text.size() - kept.size(), ' ');
}

// The entries of cells (i, j) for rows 0..rows-1 and columns first..last; `column` gives the
// column number written for (i, j).
template <class Column>
void WriteEntries(std::string& file, int rows, int first, int last, const CellMatrix& cells,
                  double threshold, Column column) {
  // The count stands before the entries, so the cells are gone through twice; both passes must use
  // the same test or the count would not match the lines.
  int count = 0;
  for (int i = 0; i < rows; ++i)
    for (int j = first; j <= last; ++j) count += Nonzero(cells(i, j), threshold) ? 1 : 0;
  if (count == 0) {
    // A block without entries is this single line, with no count before it.
    Line(file, " -99");
    return;
  }
  Line(file, Int(count));
  for (int i = 0; i < rows; ++i) {
    for (int j = first; j <= last; ++j) {
      if (!Nonzero(cells(i, j), threshold)) continue;
      // Row numbers start at 1. A 2 x 2 matrix holding just 0.5 in its upper right cell gives the
      // count 1 and then the entry 1 2 0.5.
      Line(file,
           " " + Int(i + 1) + " " + Int(column(i, j)) + "  " + Shifted(cells(i, j).view()) + " ");
    }
  }
}

}  // namespace

bool WritePelkSparseMatrix(std::string& file, int rows, int cols, const CellMatrix& cells,
                           double threshold) {
  // Checking the shape first keeps the cell indices in range and refuses an absent matrix.
  if (!cells.HasShape(rows, cols)) return false;
  WriteEntries(file, rows, 0, cols - 1, cells, threshold, [](int, int j) { return j + 1; });
  return true;
}

bool WritePelkSparseVector(std::string& file, int rows, const CellMatrix& cells, double threshold) {
  if (!cells.HasShape(rows, 1)) return false;
  // The row number is written as the column number too, so the vector goes out like the diagonal
  // of a square matrix: 0.7 in the third cell becomes 3 3 0.7.
  WriteEntries(file, rows, 0, 0, cells, threshold, [](int i, int) { return i + 1; });
  return true;
}

bool WritePelkSparseXdest(std::string& file, int rows, int periods, const CellMatrix& cells,
                          double threshold) {
  if (!cells.HasShape(rows, periods)) return false;
  // Period 0 is the model's own; the file holds periods 1..nt under their numbers.
  WriteEntries(file, rows, 1, periods - 1, cells, threshold, [](int, int j) { return j; });
  return true;
}

bool WritePelkSparseXdest0(std::string& file, int rows, int periods, const CellMatrix& cells,
                           double threshold) {
  if (!cells.HasShape(rows, periods) || periods < 1) return false;
  WriteEntries(file, rows, 0, 0, cells, threshold, [](int, int) { return 1; });
  return true;
}

bool WritePelkIthn(std::string& file, int np, const CellMatrix& cells) {
  if (!cells.HasShape(np, 3)) return false;
  for (int i = 0; i < np; ++i) {
    const std::array<std::string_view, 3> texts = {cells(i, 0).view(), cells(i, 1).view(),
                                                   cells(i, 2).view()};
    Line(file, SeparatedFieldRow(texts) + " ");
  }
  return true;
}

int ExportPelk(std::string_view path, double dZeroThreshold) {
  if (!PelkFormsAccepted()) return 0;
  Warn("Please check that Lambda, Q and R are nonsingular.  If singular PELKPC may have problems.");
  std::string file;
  Line(file, model.szModelName.view());
  const int ny = WarnAboutSizes();
  Observations observations = ObservationsFor(ny);
  WriteSizesAndFlags(file, ny);
  if (!WriteBlocks(file, observations, dZeroThreshold)) return 0;
  if (!WriteFileAtomically(path, file)) return 0;
  TakeObservations(observations);
  MessageBox(HWND{}, "PELKPC input file written.", "PELKI", MB_OK);
  return 1;
}
