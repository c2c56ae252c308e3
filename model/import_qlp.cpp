/*
 * Reads a QLP file from front to back through one TokenReader and turns it into the model only
 * once its last matrix has been read. The header and the PGC flags settle which matrices follow
 * and in what shape, and each matrix read is staged outside the store. The order of the reads is
 * the format: one read more or less shifts every token after it. The store is written in one last
 * step that has no failure return.
 */
#include "model/import_qlp.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "matrix/numtext.h"
#include "model/matrixfile_rows.h"
#include "model/matrixfile_staging.h"
#include "model/matrixfile_tokens.h"
#include "model/store.h"
#include "platform/messagebox.h"

namespace {

constexpr int kLargeStateCount = 2000;
constexpr int kDefaultBlockColumns = 5;
// Flags beyond the vector's length count as 0, so at least this many are kept.
constexpr int kFlagsUsed = 5;

struct QlpHeader {
  int n = 0, m = 0, l = 0, nt = 0, itv = 0, ireg = 0;
  int ie = 0, npc = 0, ncol = 0, nfor = 0, iterlim = 0, npgc = 0;
};

std::string Ints(std::string_view format, std::initializer_list<int> values) {
  std::string text;
  for (const int v : values) text += FormatInt(format, v);
  return text;
}

// Lines 1 to 3 with their echo.
std::optional<QlpHeader> ReadQlpHeader(TokenReader& in) {
  const std::string_view title = in.NextLine().substr(0, 79);
  EchoText(" " + std::string(title) + " \n ");
  QlpHeader h;
  if (!ReadInts(in, {&h.n, &h.m, &h.l, &h.nt, &h.itv, &h.ireg})) return std::nullopt;
  EchoText("  n   m   l  nt   itv ireg \n");
  EchoText(Ints(" %3d", {h.n, h.m, h.l, h.nt, h.itv, h.ireg}) + " \n");
  if (!ReadInts(in, {&h.ie, &h.npc, &h.ncol, &h.nfor, &h.iterlim, &h.npgc})) return std::nullopt;
  EchoText("  ie  npc ncol nfor iterlim npgc \n");
  EchoText(FormatInt(" %3d", h.ie) + FormatInt(" %3d", h.npc) + FormatInt(" %4d", h.ncol) +
           FormatInt(" %4d", h.nfor) + FormatInt(" %8d", h.iterlim) + FormatInt(" %3d", h.npgc) +
           " \n");
  return h;
}

bool Usable(const QlpHeader& h) {
  // The largest int is refused for nt because nt + 1 is formed below and again as a column count,
  // and would overflow.
  if (h.n < 0 || h.m < 0 || h.l < 0 || h.nt < 0 || h.nt == 0x7fffffff) return false;
  if (h.npc < 0 || h.npgc < 0 || h.ncol < 0) return false;
  // The header has no value for np or nSizeObservations, so the new sizes are checked together
  // with the store's present ones.
  const ModelStore& s = model;
  return ModelSizesAllocatable(h.n, h.m, h.l, s.np, s.nSizeObservations, h.nt + 1);
}

// A flag vector: its label token, then `count` integers into v[1]..v[count]; v keeps at least
// kFlagsUsed entries after v[0], the missing ones 0.
std::optional<std::vector<int>> ReadFlagVector(TokenReader& in, int count) {
  if (!in.NextToken()) return std::nullopt;
  std::vector<int> v(1 + kFlagsUsed, 0);
  for (int k = 1; k <= count; ++k) {
    const std::optional<int> value = in.NextInt();
    if (!value) return std::nullopt;
    // Entries past the fifth are appended as they are read, so a huge count in a short file fails
    // at the missing token before it takes much room. A count of 3 leaves v[4] and v[5] at 0; a
    // count of 7 appends v[6] and v[7].
    if (k >= static_cast<int>(v.size()))
      v.push_back(*value);
    else
      v[static_cast<std::size_t>(k)] = *value;
  }
  return v;
}

class QlpMatrixReader {
 public:
  QlpMatrixReader(TokenReader& in, int perBlock, bool echo, StagedMatrices& staged)
      : in_(in), perBlock_(perBlock), echo_(echo), staged_(staged) {}

  bool Read(CellMatrix ModelStore::*member, int rows, int cols, std::string_view label) {
    CellMatrix cells(rows, cols);
    if (!ReadColumnBlocks(in_, perBlock_, true, cells)) return false;
    if (echo_) EchoMatrix(cells, label);
    staged_.Add(member, std::move(cells));
    return true;
  }

 private:
  TokenReader& in_;
  int perBlock_;
  bool echo_;
  StagedMatrices& staged_;
};

void RefuseTimeVaryingC() {
  MessageBox(HWND{}, " ", "This version cannot handle time varying C.", MB_OK);
  EchoText("This version cannot handle time varying C.\n");
}

bool ReadQlpMatrices(TokenReader& in, const QlpHeader& h, const std::vector<int>& pgc, bool echo,
                     StagedMatrices& staged) {
  using S = ModelStore;
  const int n = h.n, m = h.m, l = h.l, nt = h.nt;
  // Usable has refused a negative ncol, so the block width is at least 1 here; the block loop
  // advances by it and would never end at 0.
  QlpMatrixReader read(in, h.ncol == 0 ? kDefaultBlockColumns : h.ncol, echo, staged);
  const bool tarsel = pgc[1] != 0;
  const bool cVarying = pgc[2] != 0;
  const bool zVarying = pgc[3] != 0;
  const bool dBlocks = h.nfor == 1;
  auto readZ = [&] {
    return zVarying ? read.Read(&S::lpszMatZT, l, nt, "ZT") : read.Read(&S::lpszMatZ, l, 1, "Z");
  };
  if (!tarsel) {
    if (!read.Read(&S::lpszMatA, n, n, "A") || !read.Read(&S::lpszMatB, n, m, "B")) return false;
    if (cVarying)
      RefuseTimeVaryingC();
    else if (!read.Read(&S::lpszMatC, n, l, "C"))
      return false;
    if (!readZ()) return false;
    if (dBlocks && (!read.Read(&S::lpszMatD1, n, n, "D1") || !read.Read(&S::lpszMatD2, n, n, "D2")))
      return false;
  } else {
    if (!read.Read(&S::lpszMatA0, n, n, "A0") || !read.Read(&S::lpszMatA1, n, n, "A1") ||
        !read.Read(&S::lpszMatB1, n, m, "B1"))
      return false;
    if (cVarying)
      RefuseTimeVaryingC();
    else if (!read.Read(&S::lpszMatC1, n, l, "C1"))
      return false;
    if (!readZ()) return false;
    if (dBlocks && (!read.Read(&S::lpszMatDHAT1, n, n, "DHAT1") ||
                    !read.Read(&S::lpszMatDHAT2, n, n, "DHAT2")))
      return false;
  }
  // Flags 4 and 5 must be exactly 1 for the single-column form, so a missing flag picks the form
  // over time: with npgc 3 both are 0, and WT (n by nt + 1) and LAMBDAT (m by nt) are read.
  if (pgc[4] == 1) {
    if (!read.Read(&S::lpszMatW, n, 1, "W") || !read.Read(&S::lpszMatWN, n, 1, "WN")) return false;
  } else if (!read.Read(&S::lpszMatWT, n, nt + 1, "WT")) {
    return false;
  }
  if (pgc[5] == 1 ? !read.Read(&S::lpszMatLAMBDA, m, 1, "LAMBDA")
                  : !read.Read(&S::lpszMatLAMBDAT, m, nt, "LAMBDAT"))
    return false;
  if (!read.Read(&S::lpszMatX0, n, 1, "X0")) return false;
  if (h.ireg == 1 && (!read.Read(&S::lpszMatXDEST, n, nt + 1, "XDEST") ||
                      !read.Read(&S::lpszMatUDEST, m, nt, "UDEST")))
    return false;
  return true;
}

// Everything was read: the sizes, codes and matrices become the model.
void TakeQlpModel(const QlpHeader& h, const std::vector<int>& pgc, StagedMatrices& staged) {
  ModelStore& s = model;
  SetImportedSize(s.n, s.szN, h.n);
  SetImportedSize(s.m, s.szM, h.m);
  SetImportedSize(s.l, s.szL, h.l);
  SetImportedSize(s.nt, s.szNt, h.nt);
  SetImportedSize(s.nInitialPeriod, s.szInitialPeriod, 0);
  SetImportedSize(s.nTerminalPeriod, s.szTerminalPeriod, h.nt);
  SetImportedSize(s.nPeriods, s.szPeriods, h.nt + 1);
  SetImportedSize(s.nIterLimit, s.szIterLimit, h.iterlim);

  // These codes must agree with the tests in ReadQlpMatrices, since they say which form of a
  // matrix the model has: pgc[4] equal to 1 staged W and WN and gives 413, otherwise WT was staged
  // and the code is 414.
  s.iCriterionForm = h.ireg == 1 ? 400 : 401;
  s.iSystemForm = pgc[1] != 0 ? 403 : 402;
  s.iForwardVars = h.nfor != 0 ? 405 : 404;
  s.iZForm = pgc[3] != 0 ? 411 : 410;
  s.iWForm = pgc[4] == 1 ? 413 : 414;
  s.iLambdaForm = pgc[5] == 1 ? 415 : 416;
  s.iXdesForm = 418;
  s.iUdesForm = 421;
  s.bDeterministic = 0;
  s.bAdditiveNoise = 0;
  s.bParamUncertainty = 0;
  s.bMeasError = 0;
  s.iStochasticTerms = 1720;

  // Sizes and codes are set before the allocation, the lists get their labels once they have their
  // slots, and the staged cells go in last, over the matrices allocated for the new sizes.
  AllocVarNamesAndResults();
  AllocModelMatrices();
  LabelByNumber(s.lpszStateAcronyms, s.lpszStateNames);
  LabelByNumber(s.lpszControlAcronyms, s.lpszControlNames);
  LabelByNumber(s.lpszExogAcronyms, s.lpszExogNames);
  LabelPeriods(s.lpszPeriodLabels);
  staged.MoveIntoStore();
}

}  // namespace

int ImportQlpText(std::string_view bytes) {
  TokenReader in(bytes);
  const std::optional<QlpHeader> header = ReadQlpHeader(in);
  if (!header) return 0;
  const QlpHeader& h = *header;
  // Exactly 2000 states pass without the question. Yes only goes on to the size check, which can
  // still refuse the model.
  if (h.n > kLargeStateCount && MessageBox(HWND{}, "Number of state variables > 2000.  Continue ?",
                                           "Warning", MB_YESNO) == IDNO)
    return -1;  // the user's choice: the import ends with the store as it was
  if (!Usable(h)) return 0;

  const std::optional<std::vector<int>> pgc = ReadFlagVector(in, h.npgc);
  if (!pgc) return 0;
  EchoIntVector(h.npgc, *pgc, "PGC");
  const std::optional<std::vector<int>> pc = ReadFlagVector(in, h.npc);
  if (!pc) return 0;
  EchoIntVector(h.npc, *pc, "PC");

  StagedMatrices staged;
  // Only the echo of the matrices depends on PC flag 1; the header and both flag vectors are
  // echoed before it. The flag can be read even when npc is 0, because the vector has at least six
  // entries.
  if (!ReadQlpMatrices(in, h, *pgc, (*pc)[1] == 1, staged)) return 0;
  TakeQlpModel(h, *pgc, staged);
  return 1;
}

int ImportQlp(HWND /*hwnd*/, std::string_view path, std::string_view /*debugPath*/) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return 0;
  return ImportQlpText(bytes);
}
