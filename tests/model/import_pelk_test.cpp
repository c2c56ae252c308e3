/*
 * Imports PELK files, from a fixture on disk or from text built by PelkText, and checks what lands
 * in the global `model`: sizes, option codes, matrix cells as text and generated names. Blocks in
 * such a file carry no names, so the generated ones hold numbered texts, and the matrix a text
 * ends up in tells which block was read when. A successful import shows a completion box, so IDOK
 * is queued before the call. A refused import returns 0, shows no box and leaves the store as it
 * was, which is checked against a copy taken beforehand.
 */
#include "model/import_pelk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matrix/debugprint.h"
#include "model/store.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "tests/model/model_testing.h"
#include "tests/model/sideformats_testing.h"

using modeltest::BuildModel;
using modeltest::ExpectSameModel;
using modeltest::ModelTest;
using sidetest::EchoTest;
using sidetest::ExpectCells;

namespace {

// Cells "0" except those listed as {row, column, text} (0-based).
struct Cell {
  int i, j;
  const char* text;
};
// Builds the expected-cell callback for ExpectCells. The list is captured by value, so the
// callback stays usable after the temporary argument is gone. The first entry that matches wins,
// and `Only({})` expects "0" in every cell.
std::function<std::string(int, int)> Only(std::vector<Cell> cells) {
  return [cells](int i, int j) {
    for (const Cell& c : cells)
      if (c.i == i && c.j == j) return std::string(c.text);
    return std::string("0");
  };
}

class PelkImportTest : public ModelTest {
 protected:
  // Looks at the last box shown. The ASSERT keeps `back()` from being called on an empty list; it
  // leaves only this helper, not the calling test.
  void ExpectCompletedBox() {
    ASSERT_FALSE(headless::ShownBoxes().empty());
    EXPECT_EQ(headless::ShownBoxes().back().text, "Importation Completed");
    EXPECT_EQ(headless::ShownBoxes().back().caption, "Import PELK");
  }
};

TEST_F(PelkImportTest, HandWrittenFileBecomesAMeasurementErrorModel) {
  // Preset so that the last entry of `want`, 17, shows that the import keeps the iteration limit
  // the store already had.
  model.nIterLimit = 17;
  headless::ExpectBox(IDOK);
  ASSERT_EQ(ImportPelk(HWND{}, sidetest::Fixture("small.pka").string(), ""), 1);
  ExpectCompletedBox();
  const ModelStore& s = model;
  // `sizes` and `want` run in parallel, and a failure prints the index into both. The periods go
  // from 0 to 3, so nPeriods is 4 while nt is 3.
  const int sizes[] = {s.n,
                       s.m,
                       s.l,
                       s.np,
                       s.nSizeObservations,
                       s.nt,
                       s.nmc,
                       s.nPeriods,
                       s.nInitialPeriod,
                       s.nTerminalPeriod,
                       s.nIterLimit};
  const int want[] = {2, 1, 1, 2, 1, 3, 4, 4, 0, 3, 17};
  for (std::size_t k = 0; k < std::size(want); ++k) EXPECT_EQ(sizes[k], want[k]) << k;
  EXPECT_EQ(s.szNy, "1");
  EXPECT_EQ(s.szNmc, "4");
  EXPECT_EQ(s.szPeriods, "4");
  // The last four entries are flags rather than codes. Only bMeasError is 1, which goes with the
  // level 1728 in iStochasticTerms.
  const OptionCode codes[] = {
      s.iCriterionForm,   s.iSystemForm,    s.iForwardVars,      s.iZForm,
      s.iWForm,           s.iLambdaForm,    s.iXdesForm,         s.iUdesForm,
      s.iStochasticTerms, s.iOption450,     s.iOption452,        s.iRandomSource,
      s.bDeterministic,   s.bAdditiveNoise, s.bParamUncertainty, s.bMeasError};
  const OptionCode wantCodes[] = {400,  402, 404, 411, 413, 415, 418, 421,
                                  1728, 450, 452, 454, 0,   0,   0,   1};
  for (std::size_t k = 0; k < std::size(wantCodes); ++k) EXPECT_EQ(codes[k], wantCodes[k]) << k;

  // Positions here are 0-based, while the file counts from 1: {0, 1, "0.1"} stands for row 1,
  // column 2. Cells are compared as text, so "0.9" must come through exactly as written.
  ExpectCells(s.lpszMatA, 2, 2, Only({{0, 0, "0.9"}, {0, 1, "0.1"}, {1, 1, "0.8"}}), "A");
  ExpectCells(s.lpszMatB, 2, 1, Only({{1, 0, "0.5"}}), "B");
  ExpectCells(s.lpszMatC, 2, 1, Only({}), "C");
  ExpectCells(s.lpszMatD, 2, 2, Only({{0, 0, "d11"}}), "D");
  // A vector's entries carry a column that is ignored.
  ExpectCells(s.lpszMatW, 2, 1, Only({{0, 0, "2"}, {1, 0, "3"}}), "W");
  ExpectCells(s.lpszMatWN, 2, 1, Only({{1, 0, "wn2"}}), "WN");
  ExpectCells(s.lpszMatLAMBDA, 1, 1, Only({{0, 0, "lam"}}), "LAMBDA");
  // ZT and UDEST have nt = 3 columns, whereas XDEST has nPeriods = 4 because it also holds period
  // 0.
  ExpectCells(s.lpszMatZT, 1, 3, Only({{0, 0, "z1"}, {0, 2, "z3"}}), "ZT");
  ExpectCells(s.lpszMatXDES, 2, 1, Only({{0, 0, "xd1"}, {1, 0, "xd2"}}), "XDES");
  // Period 0 of the desired states is the constant XDES; the file's periods follow.
  ExpectCells(s.lpszMatXDEST, 2, 4, Only({{0, 0, "xd1"}, {1, 0, "xd2"}, {0, 3, "5"}}), "XDEST");
  ExpectCells(s.lpszMatUDEST, 1, 3, Only({}), "UDEST");
  ExpectCells(s.lpszMatH, 1, 2, Only({{0, 1, "h12"}}), "H");
  ExpectCells(s.lpszMatX0, 2, 1, Only({{1, 0, "x02"}}), "X0");
  ExpectCells(s.lpszMatTH0, 2, 1, Only({{0, 0, "t1"}, {1, 0, "t2"}}), "TH0");
  ExpectCells(s.lpszMatSIXX0, 2, 2, Only({{0, 0, "s11"}}), "SIXX0");
  ExpectCells(s.lpszMatSITX0, 2, 2, Only({{1, 0, "s21"}}), "SITX0");
  ExpectCells(s.lpszMatSITT0, 2, 2, Only({{0, 0, "p11"}, {1, 1, "p22"}}), "SITT0");
  ExpectCells(s.lpszMatQ, 2, 2, Only({{1, 1, "q22"}}), "Q");
  ExpectCells(s.lpszMatR, 1, 1, Only({{0, 0, "r11"}}), "R");
  ExpectCells(s.lpszMatGAM, 2, 2, Only({{0, 1, "g12"}}), "GAM");
  // ITHN is not a sparse block: it has no count line and comes as three values for each parameter
  // row.
  ExpectCells(s.lpszMatITHN, 2, 3,
              Only({{0, 1, "1"}, {0, 2, "1"}, {1, 0, "1"}, {1, 1, "2"}, {1, 2, "1"}}), "ITHN");
  ExpectCells(s.lpszMatXSIS, 2, 3, Only({{1, 2, "xs23"}}), "XSIS");
  ExpectCells(s.lpszMatZETAS, 1, 3, Only({{0, 1, "ze12"}}), "ZETAS");
  // The entry in row 3 of a two-row matrix is skipped.
  ExpectCells(s.lpszMatETAS, 2, 3, Only({{1, 2, "et23"}}), "ETAS");
  ExpectCells(s.lpszMatTH0DEV, 2, 1, Only({{0, 0, "td1"}}), "TH0DEV");
  ExpectCells(s.lpszMatX0DEV, 2, 1, Only({}), "X0DEV");
  ExpectCells(s.lpszMatTH0DIFF, 2, 1, Only({}), "TH0DIFF");

  // The generated names are plain numbers. Parameters and observations count from 1, period labels
  // from 0.
  EXPECT_EQ(s.lpszParamAcronyms, (AcronymList{AcronymText("1"), AcronymText("2")}));
  EXPECT_EQ(s.lpszObsNames, (NameList{NameText("1")}));
  EXPECT_EQ(s.lpszPeriodLabels,
            (AcronymList{AcronymText("0"), AcronymText("1"), AcronymText("2"), AcronymText("3")}));
}

// A PELK file of n = 1, m = 1, l = 1, np = 1, ny = 1, nt = 2 with the flag lines given and one
// entry "v<k>" in the first cell of every block it reads, in order.
std::string PelkText(const std::string& flags1, const std::string& flags2, int blocks) {
  // The second line gives n, m, ns, np, ny, nt and nmc. Each block is a count line followed by
  // 1-based row, column and text, so the second one reads "1", then "1 1 v2". With `blocks` = 0
  // only the header is written and the caller adds the blocks. The ITHN line is left to the caller
  // too.
  std::string text = "t\n 1 1 1 1 1 2 3\n" + flags1 + "\n" + flags2 + "\n";
  for (int k = 1; k <= blocks; ++k) text += "1\n 1 1 v" + std::to_string(k) + "\n";
  return text;
}

TEST_F(PelkImportTest, FlagsChooseTheLevelAndTheBlocks) {
  struct Case {
    const char* what;
    // flags1 holds L1 to L6 and flags2 holds L7 to L12, so L10 is the fourth number of flags2.
    std::string flags1, flags2;
    // L10 decides the level: 0 gives 1728, while 1 and 7 both give 1724. The case with L6 = 1
    // expects 455 and 453; those with L6 = 0 expect 454 and 452.
    int level, randomSource, option452;
    // The blocks as the file has them, before ITHN and after it.
    std::vector<std::string> before, after;
  } cases[] = {
      {"L10 = 1: parameter uncertainty, no measurement-error blocks",
       " 0 0 0 0 0 1",
       " 0 0 0 1 0 0",
       1724,
       455,
       453,
       {"A", "B", "C", "W", "WN", "LAMBDA", "ZT", "XDES", "XDEST", "UDEST", "X0", "TH0", "SITT0",
        "Q"},
       {}},
      {"L5 = 2 selects read-in terms but reads no noise blocks",
       " 0 0 0 0 2 0",
       " 0 0 0 0 0 0",
       1728,
       454,
       452,
       {"A",     "B", "C",  "D",   "W",     "WN",    "LAMBDA", "ZT", "XDES", "XDEST",
        "UDEST", "H", "X0", "TH0", "SIXX0", "SITX0", "SITT0",  "Q",  "R",    "GAM"},
       {}},
      {"L5 = 1 at parameter uncertainty reads XSIS only",
       " 0 0 0 0 1 0",
       " 0 0 0 7 0 0",
       1724,
       454,
       452,
       {"A", "B", "C", "W", "WN", "LAMBDA", "ZT", "XDES", "XDEST", "UDEST", "X0", "TH0", "SITT0",
        "Q"},
       {"XSIS"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty store and an empty record of boxes, so nothing left by the
    // case before can satisfy a check.
    ResetModelStore();
    headless::Reset();
    headless::ExpectBox(IDOK);
    // Exactly as many blocks are written as the case names. An importer that read one more or one
    // fewer would be out of step at the ITHN line.
    std::string text = PelkText(c.flags1, c.flags2, static_cast<int>(c.before.size()));
    text += " 2 1 1\n";
    for (std::size_t k = 0; k < c.after.size(); ++k)
      text += "1\n 1 1 w" + std::to_string(k + 1) + "\n";
    ASSERT_EQ(ImportPelkText(text), 1);
    EXPECT_EQ(model.iStochasticTerms, c.level);
    EXPECT_EQ(model.iRandomSource, c.randomSource);
    EXPECT_EQ(model.iOption452, c.option452);
    // The block at position k must land in the matrix named at position k. One block skipped or
    // taken twice would shift all later texts, so this loop checks the order as well as the set of
    // blocks.
    for (std::size_t k = 0; k < c.before.size(); ++k) {
      const std::string& name = c.before[k];
      const std::string want = "v" + std::to_string(k + 1);
      // Stays null when a name in the case is not in the table; the ASSERT below then stops before
      // the pointer is used.
      const CellMatrix* cells = nullptr;
      for (const auto& [n, member] : modeltest::ModelMatrices())
        if (name == n) cells = &(model.*member);
      ASSERT_NE(cells, nullptr) << name;
      // XDEST holds the file's period 1 in column 1.
      const int col = name == "XDEST" ? 1 : 0;
      EXPECT_EQ((*cells)(0, col), want) << name;
    }
    EXPECT_EQ(model.lpszMatITHN(0, 0), "2");
    // Checks XSIS whatever name `after` gives, so a case that lists another block there needs a
    // lookup like the one above.
    for (std::size_t k = 0; k < c.after.size(); ++k)
      EXPECT_EQ(model.lpszMatXSIS(0, 0), "w" + std::to_string(k + 1));
    // XSIS may be allocated even when the file has no block for it; then its cell must still read
    // "0".
    if (c.after.empty() && model.lpszMatXSIS.Exists()) {
      EXPECT_EQ(model.lpszMatXSIS(0, 0), "0");
    }
  }
}

using PelkEchoTest = EchoTest;

TEST_F(PelkEchoTest, EchoListsTheHeaderAndEveryElementRead) {
  // L10 = 1 selects the 14-block layout: A and B are written by hand below, and the loop adds an
  // empty block for each of the other 12.
  std::string text = PelkText(" 0 0 0 0 0 0", " 0 0 0 1 0 0", 0);
  // A negative count means no entries. It is echoed as it stands, and the next line is already B's
  // count.
  text += "-99\n";                             // A
  // The entry at row 4, column 4 lies outside the 1 x 1 matrix. It is still echoed with the
  // entries read, but it does not appear in the printed matrix.
  text += "2\n 1 1 0.5\n 4 4 far\n";           // B, one entry outside
  for (int k = 0; k < 12; ++k) text += "0\n";  // C .. Q
  text += " 1 1 1\n";
  headless::ExpectBox(IDOK);
  ASSERT_EQ(ImportPelkText(text), 1);
  const std::string echo = Echo();
  // A printed row is 12 blanks and then 55 more characters: "0" with 54 blanks, or "0.5" with 52
  // as in `b` below.
  const std::string row0 = std::string(12, ' ') + "0" + std::string(54, ' ') + "\r\n";
  const std::string header =
      " t \n   n   m   ns  np  ny  nt  nmc \n   1   1   1   1   1   2   3 \n\n"
      "   L1  L2  L3  L4  L5  L6 \n   0   0   0   0   0   0 \n\n"
      "   L7  L8  L9  L10 L11 L12 \n   0   0   0   1   0   0 \n\n";
  const std::string a = "\n nonzero elements = -99 \nA\r\n" + row0;
  // The header and A are compared as an exact prefix, so nothing may come before or between them.
  // Later parts are only searched for.
  EXPECT_EQ(echo.substr(0, header.size() + a.size()), header + a);
  const std::string b = "\n nonzero elements =   2 \n   1   1  0.5 \n   4   4  far \nB\r\n" +
                        std::string(12, ' ') + "0.5" + std::string(52, ' ') + "\r\n";
  EXPECT_NE(echo.find(b), std::string::npos);
  EXPECT_NE(echo.find("XDEST - original\r\n"), std::string::npos);
  EXPECT_NE(echo.find("XDEST after Combination\r\n"), std::string::npos);
  EXPECT_NE(echo.find(" 1   1  1 \nITHN\r\n"), std::string::npos);
}

TEST_F(PelkImportTest, UnreadableFilesLeaveTheStoreAsItWas) {
  // A complete file: 14 blocks for L10 = 1 and the ITHN line. The last case drops its final three
  // characters, which leaves two of the three ITHN values.
  const std::string good = PelkText(" 0 0 0 0 0 0", " 0 0 0 1 0 0", 14) + " 1 1 1\n";
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty file", ""},
      {"sizes cut short", "t\n 1 1 1 1 1 2\n"},
      {"flags cut short", "t\n 1 1 1 1 1 2 3\n 0 0 0 0 0 0\n 0 0 0\n"},
      {"size not a number", "t\n 1 1 one 1 1 2 3\n 0 0 0 0 0 0\n 0 0 0 1 0 0\n"},
      {"flag not a number", "t\n 1 1 1 1 1 2 3\n 0 0 0 0 0 0\n 0 0 0 yes 0 0\n"},
      {"negative size", "t\n 1 1 1 -2 1 2 3\n 0 0 0 0 0 0\n 0 0 0 1 0 0\n"},
      {"negative Monte Carlo runs", "t\n 1 1 1 1 1 2 -3\n 0 0 0 0 0 0\n 0 0 0 1 0 0\n"},
      {"model too large", "t\n 5000 1 1 1 1 2 3\n 0 0 0 0 0 0\n 0 0 0 1 0 0\n"},
      {"count beyond the file", "t\n 1 1 1 1 1 2 3\n 0 0 0 0 0 0\n 0 0 0 1 0 0\n2000000000\n"},
      {"count not a number", "t\n 1 1 1 1 1 2 3\n 0 0 0 0 0 0\n 0 0 0 1 0 0\nmany\n"},
      {"row not a number", "t\n 1 1 1 1 1 2 3\n 0 0 0 0 0 0\n 0 0 0 1 0 0\n1\n a 1 2\n"},
      {"entry without value", "t\n 1 1 1 1 1 2 3\n 0 0 0 0 0 0\n 0 0 0 1 0 0\n1\n 1 1"},
      {"ITHN cut short", good.substr(0, good.size() - 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetModelStore();
    headless::Reset();
    // Starts from a filled model, so that a cell or size overwritten before the import gives up
    // shows in the comparison.
    BuildModel({});
    const ModelStore before = model;
    EXPECT_EQ(ImportPelkText(c.text), 0);
    EXPECT_TRUE(headless::ShownBoxes().empty());
    ExpectSameModel(before, model);
  }
  // The unspoilt text imports, so the layout the cases start from is a valid one.
  headless::ExpectBox(IDOK);
  EXPECT_EQ(ImportPelkText(good), 1);
  EXPECT_EQ(ImportPelk(HWND{}, (Dir() / "absent.pka").string(), ""), 0);
}

}  // namespace
