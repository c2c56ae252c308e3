/*
 * Reads a PELK file in three stages: the header of sizes and flags, the matrix blocks, and the
 * move into the store. ImportPelkText checks the sizes before any matrix is made from them, and
 * PelkBlockReader collects the matrices in a StagedMatrices. Only when the last block has been
 * read does TakePelkModel change the model, which is why a file that breaks off halfway leaves the
 * store alone. Every stage echoes what it reads to the debug print file.
 */
#include "model/import_pelk.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "matrix/numtext.h"
#include "model/matrixfile_rows.h"
#include "model/matrixfile_staging.h"
#include "model/matrixfile_tokens.h"
#include "model/store.h"
#include "platform/messagebox.h"

namespace {

// The numbers of the size and flag lines in file order; `ns` becomes the store's `l`. Of the
// flags, L[5], L[6] and L[10] steer the import, and the others are only read and echoed.
struct PelkHeader {
  int n = 0, m = 0, ns = 0, np = 0, ny = 0, nt = 0, nmc = 0;
  std::array<int, 13> L{};  // L[1]..L[12]
};

// Lays the values out under the headings echoed before them, four characters each for values of up
// to three digits: {3, 12} gives "   3  12".
std::string Values(std::initializer_list<int> values) {
  std::string text;
  for (const int v : values) text += FormatInt(" %3d", v);
  return text + " \n\n";
}

std::optional<PelkHeader> ReadPelkHeader(TokenReader& in) {
  // The title is taken as a whole line before any token is read, cut to 79 characters and echoed;
  // it is not kept in the header.
  const std::string_view title = in.NextLine().substr(0, 79);
  EchoText(" " + std::string(title) + " \n ");
  PelkHeader h;
  if (!ReadInts(in, {&h.n, &h.m, &h.ns, &h.np, &h.ny, &h.nt, &h.nmc})) return std::nullopt;
  EchoText("  n   m   ns  np  ny  nt  nmc \n");
  EchoText(Values({h.n, h.m, h.ns, h.np, h.ny, h.nt, h.nmc}));
  auto& L = h.L;
  if (!ReadInts(in, {&L[1], &L[2], &L[3], &L[4], &L[5], &L[6]})) return std::nullopt;
  EchoText("   L1  L2  L3  L4  L5  L6 \n");
  EchoText(Values({L[1], L[2], L[3], L[4], L[5], L[6]}));
  if (!ReadInts(in, {&L[7], &L[8], &L[9], &L[10], &L[11], &L[12]})) return std::nullopt;
  EchoText("   L7  L8  L9  L10 L11 L12 \n");
  EchoText(Values({L[7], L[8], L[9], L[10], L[11], L[12]}));
  return h;
}

bool Usable(const PelkHeader& h) {
  if (h.n < 0 || h.m < 0 || h.ns < 0 || h.np < 0 || h.ny < 0 || h.nmc < 0) return false;
  // The largest int is refused because nt + 1, the number of periods, is computed from it below
  // and would overflow.
  if (h.nt < 0 || h.nt == 0x7fffffff) return false;
  return ModelSizesAllocatable(h.n, h.m, h.ns, h.np, h.ny, h.nt + 1);
}

// Reads the blocks of one file, echoing each matrix and staging it under the store member it is
// meant for. It holds references only, so the token reader and the staging area must outlive it.
class PelkBlockReader {
 public:
  PelkBlockReader(TokenReader& in, StagedMatrices& staged) : in_(in), staged_(staged) {}

  // A list of nonzero elements of a rows x cols matrix; with `vector`, each element's column
  // is read but the value goes into column 1 of its row. An element outside the matrix is
  // skipped.
  std::optional<CellMatrix> ReadSparse(int rows, int cols, bool vector) {
    CellMatrix cells(rows, cols);
    const std::optional<int> count = in_.NextInt();
    if (!count) return std::nullopt;
    EchoText(FormatInt("\n nonzero elements = %3d \n", *count));
    // A negative count, such as the -99 that the PELK export writes for a matrix without nonzero
    // cells, runs no turn of the loop and so reads as an empty list.
    for (int k = 0; k < *count; ++k) {
      const std::optional<int> row = in_.NextInt();
      // Once a token is missing the later ones are not asked for, so the single test of `value`
      // covers all three.
      const std::optional<int> col = row ? in_.NextInt() : std::nullopt;
      const std::optional<std::string_view> value = col ? in_.NextToken() : std::nullopt;
      if (!value) return std::nullopt;
      EchoText(FormatInt(" %3d", *row) + FormatInt(" %3d ", *col) + " " + std::string(*value) +
               " \n");
      const int j = vector ? 1 : *col;
      // File positions count from 1: "2 3 0.5" puts the text 0.5 in cells(1, 2). In a vector "3 3
      // 0.5" goes to cells(2, 0), its column being replaced by 1.
      if (*row >= 1 && *row <= rows && j >= 1 && j <= cols) cells(*row - 1, j - 1) = *value;
    }
    return cells;
  }

  bool Matrix(CellMatrix ModelStore::*member, int rows, int cols, std::string_view label) {
    std::optional<CellMatrix> cells = ReadSparse(rows, cols, false);
    return Take(member, std::move(cells), label);
  }
  bool Vector(CellMatrix ModelStore::*member, int rows, std::string_view label) {
    std::optional<CellMatrix> cells = ReadSparse(rows, 1, true);
    return Take(member, std::move(cells), label);
  }

  // np lines of kind, row and column, kept as the text written.
  bool Ithn(int np) {
    CellMatrix cells(np, 3);
    for (int i = 0; i < np; ++i) {
      std::array<std::string_view, 3> t;
      for (std::string_view& token : t) {
        const std::optional<std::string_view> read = in_.NextToken();
        if (!read) return false;
        token = *read;
      }
      EchoText(" " + std::string(t[0]) + "   " + std::string(t[1]) + "  " + std::string(t[2]) +
               " \n");
      for (int j = 0; j < 3; ++j) cells(i, j) = t[static_cast<std::size_t>(j)];
    }
    EchoMatrix(cells, "ITHN");
    staged_.Add(&ModelStore::lpszMatITHN, std::move(cells));
    return true;
  }

 private:
  // The common end of Matrix and Vector: a list that could not be read stages nothing and passes
  // the failure on. The echo comes before the move, which gives the cells away.
  bool Take(CellMatrix ModelStore::*member, std::optional<CellMatrix> cells,
            std::string_view label) {
    if (!cells) return false;
    EchoMatrix(*cells, label);
    staged_.Add(member, std::move(*cells));
    return true;
  }

  TokenReader& in_;
  StagedMatrices& staged_;
};

// The file's XDEST holds periods 1..nt; period 0 is the constant XDES.
CellMatrix CombineXdesXdest(const CellMatrix& xdes, const CellMatrix& periods) {
  // With nt = 2, a row with XDES value a and period values b, c becomes a, b, c. With nt = 0 only
  // the XDES column is left.
  CellMatrix xdest(periods.Rows(), periods.Cols() + 1);
  for (int i = 0; i < xdest.Rows(); ++i) {
    xdest(i, 0) = xdes(i, 0);
    for (int j = 0; j < periods.Cols(); ++j) xdest(i, j + 1) = periods(i, j);
  }
  return xdest;
}

// The blocks carry no labels, so a list is known only by its place in the file. The order of these
// calls is therefore the file format, and a block skipped or added by mistake would shift all the
// later ones. The || chains stop at the first block that fails.
bool ReadPelkBlocks(TokenReader& in, const PelkHeader& h, StagedMatrices& staged) {
  using S = ModelStore;
  const int n = h.n, m = h.m, l = h.ns, np = h.np, ny = h.ny, nt = h.nt;
  // L[10] = 0 means the measurement-error level, whose files also hold D, H, SIXX0, SITX0, R and
  // GAM.
  const bool measurement = h.L[10] == 0;
  PelkBlockReader read(in, staged);
  if (!read.Matrix(&S::lpszMatA, n, n, "A") || !read.Matrix(&S::lpszMatB, n, m, "B") ||
      !read.Matrix(&S::lpszMatC, n, l, "C"))
    return false;
  if (measurement && !read.Matrix(&S::lpszMatD, np, np, "D")) return false;
  if (!read.Vector(&S::lpszMatW, n, "W") || !read.Vector(&S::lpszMatWN, n, "WN") ||
      !read.Vector(&S::lpszMatLAMBDA, m, "LAMBDA") || !read.Matrix(&S::lpszMatZT, l, nt, "ZT"))
    return false;

  // XDES and XDEST are read without being staged at once, because the store's XDEST is made from
  // both.
  std::optional<CellMatrix> xdes = read.ReadSparse(n, 1, false);
  if (!xdes) return false;
  EchoMatrix(*xdes, "XDES");
  std::optional<CellMatrix> periods = read.ReadSparse(n, nt, false);
  if (!periods) return false;
  EchoMatrix(*periods, "XDEST - original");
  // Has to come before the moves below, which empty `xdes`.
  CellMatrix xdest = CombineXdesXdest(*xdes, *periods);
  EchoMatrix(xdest, "XDEST after Combination");
  staged.Add(&S::lpszMatXDES, std::move(*xdes));
  staged.Add(&S::lpszMatXDEST, std::move(xdest));

  if (!read.Matrix(&S::lpszMatUDEST, m, nt, "UDEST")) return false;
  if (measurement && !read.Matrix(&S::lpszMatH, ny, n, "H")) return false;
  if (!read.Matrix(&S::lpszMatX0, n, 1, "X0") || !read.Matrix(&S::lpszMatTH0, np, 1, "TH0"))
    return false;
  if (measurement && (!read.Matrix(&S::lpszMatSIXX0, n, n, "SIXX0") ||
                      !read.Matrix(&S::lpszMatSITX0, np, n, "SITX0")))
    return false;
  if (!read.Matrix(&S::lpszMatSITT0, np, np, "SITT0") || !read.Matrix(&S::lpszMatQ, n, n, "Q"))
    return false;
  if (measurement &&
      (!read.Matrix(&S::lpszMatR, ny, ny, "R") || !read.Matrix(&S::lpszMatGAM, np, np, "GAM")))
    return false;
  if (!read.Ithn(np)) return false;
  // These blocks stand in the file only when L[5] is 1, and all but XSIS only at the
  // measurement-error level.
  if (h.L[5] == 1) {
    if (!read.Matrix(&S::lpszMatXSIS, n, nt, "XSIS")) return false;
    if (measurement && (!read.Matrix(&S::lpszMatZETAS, ny, nt, "ZETAS") ||
                        !read.Matrix(&S::lpszMatETAS, np, nt, "ETAS") ||
                        !read.Matrix(&S::lpszMatTH0DEV, np, 1, "TH0DEV") ||
                        !read.Matrix(&S::lpszMatX0DEV, n, 1, "X0DEV")))
      return false;
  }
  return true;
}

// Makes the staged file the current model. Sizes and form codes are set first, the allocation
// comes next, and the matrices read from the file go in last.
void TakePelkModel(const PelkHeader& h, StagedMatrices& staged) {
  ModelStore& s = model;
  SetImportedSize(s.n, s.szN, h.n);
  SetImportedSize(s.m, s.szM, h.m);
  SetImportedSize(s.l, s.szL, h.ns);
  SetImportedSize(s.np, s.szNp, h.np);
  SetImportedSize(s.nSizeObservations, s.szNy, h.ny);
  SetImportedSize(s.nt, s.szNt, h.nt);
  SetImportedSize(s.nmc, s.szNmc, h.nmc);
  SetImportedSize(s.nInitialPeriod, s.szInitialPeriod, 0);
  SetImportedSize(s.nTerminalPeriod, s.szTerminalPeriod, h.nt);
  // Periods run from 0 to nt, so nt = 10 makes 11 of them.
  SetImportedSize(s.nPeriods, s.szPeriods, h.nt + 1);

  s.iCriterionForm = 400;
  s.iSystemForm = 402;
  s.iForwardVars = 404;
  s.iZForm = 411;
  s.iWForm = 413;
  s.iLambdaForm = 415;
  s.iUdesForm = 421;
  // The same flag that decided which blocks were read now picks the level, so the level matches
  // the matrices staged.
  const bool uncertainty = h.L[10] != 0;
  s.iStochasticTerms = uncertainty ? 1724 : 1728;
  s.bDeterministic = 0;
  s.bAdditiveNoise = 0;
  s.bParamUncertainty = uncertainty ? 1 : 0;
  s.bMeasError = uncertainty ? 0 : 1;
  s.iOption450 = 450;
  s.iOption452 = h.L[6] != 0 ? 453 : 452;
  s.iRandomSource = h.L[5] != 0 ? 454 : 455;

  // Both the constant and the time-varying desired states are allocated, then the model keeps
  // the time-varying form.
  s.iXdesForm = 419;
  AllocVarNamesAndResults();
  AllocModelMatrices();
  s.iXdesForm = 418;
  LabelByNumber(s.lpszStateAcronyms, s.lpszStateNames);
  LabelByNumber(s.lpszControlAcronyms, s.lpszControlNames);
  LabelByNumber(s.lpszExogAcronyms, s.lpszExogNames);
  LabelByNumber(s.lpszParamAcronyms, s.lpszParamNames);
  LabelByNumber(s.lpszObsAcronyms, s.lpszObsNames);
  LabelPeriods(s.lpszPeriodLabels);
  staged.MoveIntoStore();
}

}  // namespace

int ImportPelkText(std::string_view bytes) {
  TokenReader in(bytes);
  const std::optional<PelkHeader> header = ReadPelkHeader(in);
  if (!header || !Usable(*header)) return 0;
  StagedMatrices staged;
  if (!ReadPelkBlocks(in, *header, staged)) return 0;
  TakePelkModel(*header, staged);
  MessageBox(HWND{}, "Importation Completed", "Import PELK", MB_OK);
  return 1;
}

// The window and debug path are not used: the echo goes to the debug file the caller has already
// opened.
int ImportPelk(HWND /*hwnd*/, std::string_view path, std::string_view /*debugPath*/) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return 0;
  return ImportPelkText(bytes);
}
