/*
 * Checks what ExportPelk writes, which boxes it shows and what it changes in the model. The tests
 * fill the global model store, queue one answer for each box they expect, run the export into the
 * test's directory and then compare the bytes, the recorded box texts or the store itself. One
 * test reads the written file back through ImportPelk, and another calls the sparse block writers
 * directly on small matrices. Store and box record are shared by all steps of a test, so tests
 * that export repeatedly reset them in between.
 */
#include "model/export_pelk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/import_pelk.h"
#include "model/store.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "tests/model/model_testing.h"
#include "tests/model/sideformats_testing.h"

using modeltest::BuildModel;
using modeltest::Fill;
using modeltest::ModelTest;
using modeltest::Options;
using modeltest::ReadBytes;
using modeltest::SetSize;
using modeltest::WriteBytes;

namespace {

// The first box of each export below that succeeds; it comes whatever the matrices hold.
constexpr const char* kNonsingular =
    "Please check that Lambda, Q and R are nonsingular.  If singular PELKPC may have problems.";

// The forms PELKPC takes, at parameter uncertainty with read-in random terms.
void BuildPelkModel() {
  ModelStore& s = model;
  SetSize(s.n, s.szN, 2);
  SetSize(s.m, s.szM, 1);
  SetSize(s.l, s.szL, 1);
  SetSize(s.np, s.szNp, 1);
  SetSize(s.nSizeObservations, s.szNy, 1);
  SetSize(s.nmc, s.szNmc, 3);
  SetSize(s.nInitialPeriod, s.szInitialPeriod, 0);
  SetSize(s.nTerminalPeriod, s.szTerminalPeriod, 2);
  // Counts both ends: periods 0 to 2 are three. Keep it in step with the initial and terminal
  // period when changing either.
  SetSize(s.nPeriods, s.szPeriods, 3);
  SetSize(s.nt, s.szNt, 2);
  s.szModelName = "PELK export test";
  s.iCriterionForm = 400;
  s.iSystemForm = 402;
  s.iForwardVars = 404;
  s.iZForm = 411;
  s.iWForm = 413;
  s.iLambdaForm = 415;
  s.iXdesForm = 418;
  s.iUdesForm = 421;
  s.iStochasticTerms = 1724;
  s.iRandomSource = 454;
  s.iOption450 = 450;
  s.iOption452 = 452;
  // The sizes and form codes above come before the two Alloc calls, and the cells are filled after
  // them, once the matrices exist.
  AllocVarNamesAndResults();
  AllocModelMatrices();
  Fill(s.lpszMatA, {"0.9", "1e-7", "-0.5", " 2"});
  Fill(s.lpszMatC, {"0.25", "0"});
  Fill(s.lpszMatW, {"0", "3"});
  Fill(s.lpszMatWN, {"5", "5"});
  Fill(s.lpszMatLAMBDA, {"0.1"});
  Fill(s.lpszMatZT, {"0", "4"});
  Fill(s.lpszMatX0, {"100", "0"});
  Fill(s.lpszMatXDEST, {"7", "8", "9", "0", "0", "6"});
  Fill(s.lpszMatTH0, {"0.7"});
  Fill(s.lpszMatSITT0, {"0.01"});
  Fill(s.lpszMatQ, {"1", "0", "0", "1"});
  Fill(s.lpszMatITHN, {"0", "1", "2"});
}

using PelkExportTest = ModelTest;

TEST_F(PelkExportTest, ParameterUncertaintyModelWritesTheGoldenBytes) {
  BuildPelkModel();
  const auto path = Dir() / "out.pka";
  // Runs twice, the second time under a German locale if there is one, and must give the same
  // bytes both times. An ASSERT inside leaves only the lambda, not the test.
  auto exportAndCompare = [&] {
    // Drops the first run's boxes, so that the count of two below holds for the second run as
    // well.
    headless::Reset();
    headless::ExpectBox(IDOK);
    headless::ExpectBox(IDOK);
    ASSERT_EQ(ExportPelk(path.string()), 1);
    EXPECT_EQ(ReadBytes(path), ReadBytes(sidetest::Fixture("pu_readin.pka")));
    ASSERT_EQ(headless::ShownBoxes().size(), 2U);
    EXPECT_EQ(headless::ShownBoxes()[0].text, kNonsingular);
    EXPECT_EQ(headless::ShownBoxes()[0].caption, "Warning!");
    EXPECT_EQ(headless::ShownBoxes()[1].text, "PELKPC input file written.");
    EXPECT_EQ(headless::ShownBoxes()[1].caption, "PELKI");
  };
  exportAndCompare();
  // Under decimal commas "1e-7" and "0.9" still read as the numbers they are.
  if (!sidetest::WithGermanLocale(exportAndCompare)) GTEST_LOG_(INFO) << "no German locale";
}

// The rows stand in the order in which the forms are checked. Except in the last row, the desired
// control path is made wrong too, so a single box with the row's text shows that the earlier check
// wins and that the export stops there.
TEST_F(PelkExportTest, OtherFormsAreRefusedInOrder) {
  struct Case {
    OptionCode ModelStore::*code;
    OptionCode value;
    const char* text;
  } cases[] = {
      {&ModelStore::iCriterionForm, 401, "Criterion Specification Not As Reguired for PELKPC."},
      {&ModelStore::iZForm, 410, "Exogenous Variable Specification Not As Reguired for PELKPC."},
      {&ModelStore::iWForm, 412, "State Penalty Matrix Specification Not As Reguired for PELKPC."},
      {&ModelStore::iWForm, 414, "State Penalty Matrix Specification Not As Reguired for PELKPC."},
      {&ModelStore::iLambdaForm, 416,
       "Control Penalty Matrix Specification Not As Reguired for PELKPC."},
      {&ModelStore::iXdesForm, 417, "State Desired Path Specification Not As Reguired for PELKPC."},
      {&ModelStore::iUdesForm, 420,
       "Control Desired Path Specification Not As Reguired for PELKPC."},
  };
  const auto path = Dir() / "refused.pka";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The store and the box record are rebuilt for each row; otherwise the wrong form of one row
    // would still be set in the next.
    ResetModelStore();
    headless::Reset();
    BuildPelkModel();
    model.*c.code = c.value;
    // A later form wrong as well does not change which box comes.
    model.iUdesForm = c.code == &ModelStore::iUdesForm ? c.value : OptionCode{420};
    headless::ExpectBox(IDOK);
    EXPECT_EQ(ExportPelk(path.string()), 0);
    ASSERT_EQ(headless::ShownBoxes().size(), 1U);
    EXPECT_EQ(headless::ShownBoxes()[0].text, c.text);
    EXPECT_EQ(headless::ShownBoxes()[0].caption, "Warning!");
    // All rows share one path, so a refusal must not leave even an empty file there.
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

// Two exports: one with no observation variables and too many Monte Carlo runs, and one with six
// other sizes too large. Together they bracket some limits: 2 controls and 1 exogenous variable
// pass without a warning in the first, while 3 and 2 draw one in the second.
TEST_F(PelkExportTest, SizesBeyondSomeVersionsWarnAndZeroObservationsBecomeStates) {
  ResetModelStore();
  BuildModel({402, 404, 1, 411, 413, 415, 418, 421, 1728, 406, 400});
  ModelStore& s = model;
  // BuildModel's n 2, m 2, l 1, np 2, periods 4: grow them past what some versions take.
  SetSize(s.nmc, s.szNmc, 101);
  s.iRandomSource = 454;
  s.iOption450 = 450;
  // The count, its text, the name lists and the three matrices are all brought to zero
  // observations together, so the model is consistent before the export changes it.
  s.nSizeObservations = 0;
  s.szNy = "0";
  s.lpszObsAcronyms.clear();
  s.lpszObsNames.clear();
  s.lpszMatH = CellMatrix(0, 2);
  s.lpszMatR = CellMatrix(0, 0);
  s.lpszMatZETAS = CellMatrix(0, 3);
  // One answer for each box: the general warning, the notice about observations, the one about
  // Monte Carlo runs and the closing message.
  for (int k = 0; k < 4; ++k) headless::ExpectBox(IDOK);
  const auto path = Dir() / "me.pka";
  ASSERT_EQ(ExportPelk(path.string()), 1);
  std::vector<std::string> texts;
  for (const ShownBox& b : headless::ShownBoxes()) texts.push_back(b.text);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       kNonsingular,
                       "Number of observation variables is zero.  Will set to number of states.",
                       "Number of Monte Carlo runs exceed dimension used in some versions of "
                       "PELKPC.",
                       "PELKPC input file written."}));
  // The export changes the model itself, not just the file. With 2 states the count becomes 2, H
  // grows from 0 x 2 to 2 x 2, R from 0 x 0 to 2 x 2, and ZETAS gains two rows but keeps its 3
  // columns.
  EXPECT_EQ(s.nSizeObservations, 2);
  EXPECT_EQ(s.szNy, "2");
  // The added observation variables get a blank acronym each, not a copy of the state's.
  EXPECT_EQ(s.lpszObsAcronyms, (AcronymList{AcronymText(" "), AcronymText(" ")}));
  EXPECT_TRUE(s.lpszMatH.HasShape(2, 2));
  EXPECT_TRUE(s.lpszMatR.HasShape(2, 2));
  EXPECT_TRUE(s.lpszMatZETAS.HasShape(2, 3));
  const std::string bytes = ReadBytes(path);
  // The sizes line is written after the replacement, so it has no zero for the observations. The
  // leading line end ties the match to the start of a line.
  EXPECT_NE(bytes.find("\r\n  2   2    1   2    2   3    101 \r\n   1   1    1   1    1   0\r\n"
                       "   0   0    0   0    0   0\r\n"),
            std::string::npos);

  // Too many of everything: one warning each, in order.
  ResetModelStore();
  // Without this the texts collected below would begin with the four boxes of the first export.
  headless::Reset();
  BuildPelkModel();
  SetSize(s.n, s.szN, 4);
  SetSize(s.m, s.szM, 3);
  SetSize(s.l, s.szL, 2);
  SetSize(s.np, s.szNp, 11);
  SetSize(s.nSizeObservations, s.szNy, 4);
  SetSize(s.nTerminalPeriod, s.szTerminalPeriod, 7);
  // Periods 0 to 7 are eight, and nt is again one less, as in BuildPelkModel.
  SetSize(s.nPeriods, s.szPeriods, 8);
  SetSize(s.nt, s.szNt, 7);
  // Allocates again, because BuildPelkModel made the lists and matrices for the smaller sizes.
  AllocVarNamesAndResults();
  AllocModelMatrices();
  // Six size warnings between the general warning and the closing message; the 3 Monte Carlo runs
  // draw none.
  for (int k = 0; k < 8; ++k) headless::ExpectBox(IDOK);
  ASSERT_EQ(ExportPelk(path.string()), 1);
  texts.clear();
  for (const ShownBox& b : headless::ShownBoxes()) texts.push_back(b.text);
  EXPECT_EQ(texts,
            (std::vector<std::string>{
                kNonsingular, "State vector exceeds dimension used in some versions of PELKPC.",
                "Control vector exceeds dimension used in some versions of PELKPC.",
                "Exogenous variable vector exceeds dimension used in some versions of PELKPC.",
                "Time periods exceed dimension used in some versions of PELKPC.",
                "Uncertain parameters exceeds dimension used in some versions of PELKPC.",
                "Observation variables exceed dimension used in some versions of PELKPC.",
                "PELKPC input file written."}));
}

// A block is a count line followed by one line for each cell kept, with row and column counted
// from 1 and then the cell's text. A block with nothing to list is the single line -99. The count
// covers only the cells listed: the 3-row vector has 2.
TEST_F(PelkExportTest, SparseWritersListNonzeroCellsOnly) {
  CellMatrix w(3, 1);
  w(0, 0) = "2";
  // The leading blanks test the layout: the 3 is written first, and its two blanks follow it,
  // ahead of the blank that ends each entry.
  w(2, 0) = "  3";
  CellMatrix zero(2, 2);
  CellMatrix xdest(2, 4);
  xdest(0, 0) = "1";  // period 0 is never written
  // Columns of desired states are periods, so index 3 is written as 3, not 4.
  xdest(0, 3) = "5";
  xdest(1, 1) = "-0.5";
  // Below the 1e-6 threshold passed in, so it is left out like a zero. With period 0 skipped as
  // well, two of the four filled cells remain.
  xdest(1, 2) = "1e-7";
  struct Case {
    const char* what;
    std::function<bool(std::string&)> write;
    std::string want;
  } cases[] = {
      {"vector: row twice, blanks moved after the text",
       [&](std::string& f) { return WritePelkSparseVector(f, 3, w, kPelkZeroThreshold); },
       "2\r\n 1 1  2 \r\n 3 3  3   \r\n"},
      {"all zero", [&](std::string& f) { return WritePelkSparseMatrix(f, 2, 2, zero, 1e-6); },
       " -99\r\n"},
      {"desired states by period",
       [&](std::string& f) { return WritePelkSparseXdest(f, 2, 4, xdest, 1e-6); },
       "2\r\n 1 3  5 \r\n 2 1  -0.5 \r\n"},
      {"wrong shape writes nothing",
       [&](std::string& f) { return !WritePelkSparseMatrix(f, 3, 2, zero, 1e-6); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string file;
    // Holds for the wrong-shape row too, whose lambda negates the result: asking for 3 rows of a 2
    // x 2 matrix returns false and leaves the string empty.
    EXPECT_TRUE(c.write(file));
    EXPECT_EQ(file, c.want);
  }
}

// Every level the format can describe reads back with the same numbers: below parameter
// uncertainty the file holds the parameter blocks a reader expects (empty, or Q at additive
// noise), and a reader takes such a model as parameter uncertainty.
TEST_F(PelkExportTest, ExportReadsBackIntoTheSameMatrices) {
  // Each level is exported with both values of iOption450, since the matrices must come back the
  // same under either.
  for (const int level : {1720, 1722, 1724, 1728}) {
    for (const int option450 : {450, 451}) {
      SCOPED_TRACE(std::to_string(level) + " " + std::to_string(option450));
      ResetModelStore();
      headless::Reset();
      BuildModel({402, 404, 1, 411, 413, 415, 418, 421, level, 406, 400});
      model.iRandomSource = 454;
      model.iOption450 = static_cast<OptionCode>(option450);
      // Every cell a number, so that each is written; ITHN holds small integers.
      int k = 1;
      // Outside ITHN the counter runs on across the matrices, so no two cells hold the same
      // number. A cell read into the wrong place, or a block into the wrong matrix, therefore
      // shows in the comparison.
      for (const auto& [name, member] : modeltest::ModelMatrices()) {
        CellMatrix& c = model.*member;
        for (TextCell& cell : c.Cells())
          cell = std::string(name) == "ITHN" ? "1" : std::to_string(k++);
      }
      // Kept for the comparison, because the store is emptied before the import.
      const ModelStore written = model;
      const auto path = Dir() / "round.pka";
      headless::ExpectBox(IDOK);
      headless::ExpectBox(IDOK);
      ASSERT_EQ(ExportPelk(path.string()), 1);
      // Ensures that what is compared below came from the file and was not left over from the
      // export.
      ResetModelStore();
      // The import shows one box of its own, after the two of the export.
      headless::ExpectBox(IDOK);
      ASSERT_EQ(ImportPelk(HWND{}, path.string(), ""), 1);
      // Levels 1720 and 1722 come back as 1724; only 1728 stays apart from it.
      EXPECT_EQ(model.iStochasticTerms, level == 1728 ? 1728 : 1724);
      // The matrices that must survive the trip, built up by level: these ten at 1720, twelve at
      // 1722, fifteen at 1724 and all of the named ones at 1728. A matrix not in the list is not
      // compared with the original.
      std::vector<std::string> carried = {"A",      "B",  "C",     "W",     "WN",
                                          "LAMBDA", "ZT", "XDEST", "UDEST", "X0"};
      if (level >= 1722) carried.insert(carried.end(), {"Q", "XSIS"});
      if (level >= 1724) carried.insert(carried.end(), {"TH0", "SITT0", "ITHN"});
      if (level == 1728)
        carried.insert(carried.end(), {"D", "H", "SIXX0", "SITX0", "R", "GAM", "ZETAS", "ETAS",
                                       "TH0DEV", "X0DEV"});
      for (const auto& [name, member] : modeltest::ModelMatrices()) {
        if (std::find(carried.begin(), carried.end(), name) != carried.end()) {
          EXPECT_EQ(model.*member, written.*member) << name;
        }
      }
      // What the level did not hold comes back as cleared cells.
      if (level < 1724) {
        for (const TextCell& cell : model.lpszMatTH0.Cells()) EXPECT_EQ(cell.view(), "0");
        for (const TextCell& cell : model.lpszMatITHN.Cells()) EXPECT_EQ(cell.view(), "0");
      }
      // Q is carried from 1722 on, so only the lowest level leaves it cleared.
      if (level == 1720) {
        for (const TextCell& cell : model.lpszMatQ.Cells()) EXPECT_EQ(cell.view(), "0");
      }
    }
  }
}

// The twelve flags run over two lines of six, which makes L10 the fourth on the second line: 1 for
// the first three levels and 0 at 1728. Levels 1720 and 1722 have the same flags, so a reader
// cannot tell them apart by these.
TEST_F(PelkExportTest, TheFlagsSayWhichBlocksFollow) {
  // L10 = 1 tells a reader there are no measurement-error blocks; the parameter blocks are
  // always there.
  struct Case {
    int level;
    const char* flags;
  };
  const std::vector<Case> cases = {
      {1720, "   0   0    0   1    0   0\r\n   0   0    0   1    0   0\r\n"},
      {1722, "   0   0    0   1    0   0\r\n   0   0    0   1    0   0\r\n"},
      {1724, "   0   1    1   1    0   0\r\n   0   0    0   1    0   0\r\n"},
      {1728, "   1   1    1   1    0   0\r\n   0   0    0   0    0   0\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ResetModelStore();
    headless::Reset();
    BuildModel({402, 404, 1, 411, 413, 415, 418, 421, c.level, 406, 400});
    // These two options matter to the expected text: the fifth flag is 0 here, while the 1728
    // export with 454 and 450 in the sizes test has 1 there.
    model.iRandomSource = 455;
    model.iOption450 = 451;
    const auto path = Dir() / "flags.pka";
    headless::ExpectBox(IDOK);
    headless::ExpectBox(IDOK);
    ASSERT_EQ(ExportPelk(path.string()), 1);
    const std::string bytes = ReadBytes(path);
    // On a mismatch the start of the file is printed, which is where the sizes and flags stand.
    EXPECT_NE(bytes.find(c.flags), std::string::npos) << bytes.substr(0, 120);
  }
}

TEST_F(PelkExportTest, FailedWriteLeavesFileAndModel) {
  BuildPelkModel();
  // Asks for the same filling in of observation variables that the sizes test sees succeed, so
  // that there is a change to the model which the failure must hold back.
  model.nSizeObservations = 0;
  model.lpszMatH = CellMatrix(0, 2);
  model.lpszMatR = CellMatrix(0, 0);
  model.lpszMatZETAS = CellMatrix(0, 2);
  model.lpszObsAcronyms.clear();
  model.lpszObsNames.clear();
  for (int k = 0; k < 2; ++k) headless::ExpectBox(IDOK);
  // The subdirectory is not created, so the file cannot be opened for writing and the export
  // returns 0.
  EXPECT_EQ(ExportPelk((Dir() / "missing" / "x.pka").string()), 0);
  // The observation variables are added only to a model whose file was written.
  EXPECT_EQ(model.nSizeObservations, 0);
  // After a successful export H would have 2 rows, one for each state.
  EXPECT_TRUE(model.lpszMatH.HasShape(0, 2));
}

}  // namespace
