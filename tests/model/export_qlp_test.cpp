/*
 * Exports models from the global store as QLP text and checks the result byte for byte against a
 * fixture or a hand-built string, cell for cell after ImportQlp has read the file back, or by the
 * return code when a write must fail. The read-back tests share one order: fill `model`, copy it,
 * export, reset the store, import, compare with the copy. Export and import both work on that one
 * global, so without the reset a matrix left over from before could pass for one that was read.
 */
#include "model/export_qlp.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/import_qlp.h"
#include "model/store.h"
#include "platform/headless.h"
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

// n 2, m 1, l 1, periods 0..2 in the forms of a new model, with a blank-led cell, a
// 15-character cell and an empty one.
void BuildNewFormsModel() {
  // The numbers hang together: periods 0 to 2 make nPeriods 3 and nt one less, so WT and XDEST
  // take n * nPeriods = 6 cells while LAMBDAT and UDEST take m * nt = 2. Whoever changes a size
  // must change its text, the cell lists and the golden file with it.
  ModelStore& s = model;
  SetSize(s.n, s.szN, 2);
  SetSize(s.m, s.szM, 1);
  SetSize(s.l, s.szL, 1);
  SetSize(s.nInitialPeriod, s.szInitialPeriod, 0);
  SetSize(s.nTerminalPeriod, s.szTerminalPeriod, 2);
  SetSize(s.nPeriods, s.szPeriods, 3);
  SetSize(s.nt, s.szNt, 2);
  s.szModelName = "Export test";
  s.iCriterionForm = 400;
  s.iSystemForm = 402;
  s.iForwardVars = 404;
  s.iZForm = 410;
  s.iWForm = 414;
  s.iLambdaForm = 416;
  s.iXdesForm = 418;
  s.iUdesForm = 421;
  s.iStochasticTerms = 1720;
  // The two calls take no arguments, so sizes and forms must already be in the store; the cells
  // are filled only afterwards.
  AllocVarNamesAndResults();
  AllocModelMatrices();
  Fill(s.lpszMatA, {"0.9", " 2.5", "0", "0.8"});
  Fill(s.lpszMatB, {"1", "-0.5"});
  Fill(s.lpszMatC, {"0.25", "0"});
  Fill(s.lpszMatZ, {"3"});
  Fill(s.lpszMatWT, {"1", "1", "10", "1", "1", "10"});
  Fill(s.lpszMatLAMBDAT, {"0.1", "0.1"});
  Fill(s.lpszMatX0, {"100", "123456789012345"});
  Fill(s.lpszMatXDEST, {"100", "101", "102", "", "5", "6"});
  Fill(s.lpszMatUDEST, {"1", "2"});
}

using QlpExportTest = ModelTest;

TEST_F(QlpExportTest, NewFormsModelWritesTheGoldenBytes) {
  BuildNewFormsModel();
  const auto path = Dir() / "out.qlp";
  ASSERT_EQ(ExportQlp(path.string()), 1);
  EXPECT_EQ(ReadBytes(path), ReadBytes(sidetest::Fixture("new_forms.qlp")));
  // The numbers are never parsed, so the locale cannot change them.
  const bool german = sidetest::WithGermanLocale([&] {
    ASSERT_EQ(ExportQlp(path.string()), 1);
    EXPECT_EQ(ReadBytes(path), ReadBytes(sidetest::Fixture("new_forms.qlp")));
  });
  if (!german) GTEST_LOG_(INFO) << "no German locale here";
}

// Six columns make a block of four and one of two, so cell (0, 4), "a15", opens the first row of
// the second block. The short block is filled up with blank fields and its rows stay as long as
// the others: 12 + 4 * 13 = 64 characters and 4 blanks.
TEST_F(QlpExportTest, WideMatrixRepeatsItsLabelPerBlockOfFour) {
  CellMatrix a(3, 6);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 6; ++j) a(i, j) = "a" + std::to_string(i + 1) + std::to_string(j + 1);
  std::string file;
  ASSERT_TRUE(WriteQlpMatrix(file, "A", 3, 6, a));
  const std::string pad(12, ' ');
  // Good for texts of up to 13 characters; with a longer one the unsigned difference would wrap
  // round.
  auto field = [](const std::string& t) { return t + std::string(13 - t.size(), ' '); };
  std::string want;
  for (int first : {0, 4}) {
    want += "A\r\n";
    for (int i = 0; i < 3; ++i) {
      std::string row = pad;
      for (int j = first; j < first + 4; ++j)
        row += field(j < 6 ? "a" + std::to_string(i + 1) + std::to_string(j + 1) : "");
      want += row + "    \r\n";  // 67 characters, then a blank
    }
  }
  EXPECT_EQ(file, want);
  // A matrix of another shape than the model says is not written.
  EXPECT_FALSE(WriteQlpMatrix(file, "A", 3, 5, a));
  EXPECT_FALSE(WriteQlpMatrix(file, "B", 1, 1, CellMatrix()));
  // The refused calls must have added nothing to the string, not even a label.
  EXPECT_EQ(file, want);
}

TEST_F(QlpExportTest, ExportReadsBackIntoTheSameMatrices) {
  // In `o`, 402 or 403 is the system form, 404 or 405 the forward variables, 410 or 411 the z
  // form, 413 or 414 the W form and 415 or 416 the Lambda form. `matrices` names what is compared
  // for those forms; the loop passes over the rest of the store.
  struct Case {
    const char* what;
    Options o;
    std::vector<const char*> matrices;
  } cases[] = {
      {"forms of a new model", {}, {"A", "B", "C", "Z", "WT", "LAMBDAT", "X0", "XDEST", "UDEST"}},
      {"forward variables",
       {402, 405, 1, 410, 414, 416, 418, 421, 1720, 406, 400},
       {"A", "B", "C", "Z", "D1", "D2", "WT", "LAMBDAT", "X0", "XDEST", "UDEST"}},
      {"Tarsel form with forward variables",
       {403, 405, 2, 410, 414, 416, 418, 421, 1720, 406, 400},
       {"A0", "A1", "B1", "C1", "Z", "DHAT1", "DHAT2", "WT", "LAMBDAT", "X0", "XDEST", "UDEST"}},
      {"time-varying z, terminal W, constant Lambda",
       {402, 404, 1, 411, 413, 415, 418, 421, 1720, 406, 400},
       {"A", "B", "C", "ZT", "W", "WN", "LAMBDA", "X0", "XDEST", "UDEST"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetModelStore();
    BuildModel(c.o);
    const ModelStore written = model;
    const auto path = Dir() / "round.qlp";
    ASSERT_EQ(ExportQlp(path.string()), 1);
    ResetModelStore();
    ASSERT_EQ(ImportQlp(HWND{}, path.string(), ""), 1);
    EXPECT_EQ(model.iSystemForm, written.iSystemForm);
    EXPECT_EQ(model.iForwardVars, written.iForwardVars);
    EXPECT_EQ(model.iZForm, written.iZForm);
    EXPECT_EQ(model.iWForm, written.iWForm);
    EXPECT_EQ(model.iLambdaForm, written.iLambdaForm);
    EXPECT_EQ(model.nt, written.nt);
    for (const auto& [name, member] : modeltest::ModelMatrices()) {
      const std::string matrix = name;
      // With a std::string on the left, == compares the texts and not two addresses.
      if (std::find_if(c.matrices.begin(), c.matrices.end(),
                       [&](const char* m) { return matrix == m; }) == c.matrices.end())
        continue;
      EXPECT_EQ(model.*member, written.*member) << name;
    }
  }
}

// Texts that fill their fields: each is followed by one blank, so a reader takes every value
// whole; a row of texts that fit stays byte for byte the plain one.
TEST_F(QlpExportTest, LongCellTextsNeverTouch) {
  CellMatrix a(2, 4);
  // Lengths 14, 12, 13 and 15 against a field of 13: only the second text leaves a blank of its
  // own. The row therefore grows to 12 + 54 + 3 = 69 characters before its closing blank, where a
  // plain row has 67.
  const std::vector<std::string> wide = {"393.7403193753", "396.69337177", "1234567890123",
                                         "-1.2345678e-100"};
  for (int j = 0; j < 4; ++j) a(0, j) = wide[static_cast<std::size_t>(j)];
  for (int j = 0; j < 4; ++j) a(1, j) = "r" + std::to_string(j);
  std::string file;
  ASSERT_TRUE(WriteQlpMatrix(file, "A", 2, 4, a));
  const std::string pad(12, ' ');
  const std::string first = pad + "393.7403193753 396.69337177 1234567890123 -1.2345678e-100";
  const std::string second = pad + "r0" + std::string(11, ' ') + "r1" + std::string(11, ' ') +
                             "r2" + std::string(11, ' ') + "r3" +
                             std::string(14, ' ');  // 67 characters
  EXPECT_EQ(file, "A\r\n" + first + " \r\n" + second + " \r\n");

  // Read back, through the model, cell for cell.
  ResetModelStore();
  BuildModel({});
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) model.lpszMatA(i, j) = wide[static_cast<std::size_t>(2 * i + j)];
  // Thirteen characters and the period number: a one-digit period gives a 14-character cell, and
  // the differing last digit shows up a shifted column.
  for (int t = 0; t < model.nPeriods; ++t)
    model.lpszMatXDEST(0, t) = "393.740319375" + std::to_string(t);
  const ModelStore written = model;
  const auto path = Dir() / "long.qlp";
  ASSERT_EQ(ExportQlp(path.string()), 1);
  ResetModelStore();
  ASSERT_EQ(ImportQlp(HWND{}, path.string(), ""), 1);
  EXPECT_EQ(model.lpszMatA, written.lpszMatA);
  EXPECT_EQ(model.lpszMatXDEST, written.lpszMatXDEST);
  EXPECT_EQ(model.lpszMatUDEST, written.lpszMatUDEST);
}

// The layout has no constant desired paths and no constant W without a terminal weight: they
// are written as the paths with the constant in every period and as W with itself as the
// terminal weight, which read back as the same numbers.
TEST_F(QlpExportTest, ConstantFormsReadBackWithTheSameValues) {
  ResetModelStore();
  BuildModel({402, 404, 1, 410, 412, 415, 417, 420, 1720, 406, 400});
  const ModelStore written = model;
  const auto path = Dir() / "constant.qlp";
  ASSERT_EQ(ExportQlp(path.string()), 1);
  ResetModelStore();
  ASSERT_EQ(ImportQlp(HWND{}, path.string(), ""), 1);
  // Form 412 went out and 413 comes back, so the form codes differ here by design and only the
  // values are compared.
  EXPECT_EQ(model.iWForm, 413);
  EXPECT_EQ(model.lpszMatW, written.lpszMatW);
  EXPECT_EQ(model.lpszMatWN, written.lpszMatW);
  EXPECT_EQ(model.lpszMatLAMBDA, written.lpszMatLAMBDA);
  EXPECT_EQ(model.lpszMatA, written.lpszMatA);
  EXPECT_EQ(model.lpszMatX0, written.lpszMatX0);
  ASSERT_TRUE(model.lpszMatXDEST.HasShape(written.n, written.nPeriods));
  ASSERT_TRUE(model.lpszMatUDEST.HasShape(written.m, written.nt));
  for (int i = 0; i < written.n; ++i)
    for (int t = 0; t < written.nPeriods; ++t)
      EXPECT_EQ(model.lpszMatXDEST(i, t), written.lpszMatXDES(i, 0)) << i << "," << t;
  for (int i = 0; i < written.m; ++i)
    for (int t = 0; t < written.nt; ++t)
      EXPECT_EQ(model.lpszMatUDEST(i, t), written.lpszMatUDES(i, 0)) << i << "," << t;
}

TEST_F(QlpExportTest, FailedWriteKeepsTheOldFile) {
  BuildNewFormsModel();
  const auto path = Dir() / "keep.qlp";
  WriteBytes(path, "old content");
  // Without write permission on the folder no entry can be made or renamed in it, though keep.qlp
  // itself could still be opened for writing. The expected 0 therefore holds the export to needing
  // a new entry beside the old file.
  std::filesystem::permissions(
      Dir(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const bool writable = ::access(Dir().c_str(), W_OK) == 0;  // root writes anyway
  if (!writable) {
    EXPECT_EQ(ExportQlp(path.string()), 0);
    EXPECT_EQ(ReadBytes(path), "old content");
  }
  // The checks above are EXPECTs, so this line is reached even when they fail. The folder must be
  // writable again for the last export, whose 0 has to come from the released matrix alone.
  std::filesystem::permissions(Dir(), std::filesystem::perms::owner_all);
  EXPECT_EQ(ExportQlp((Dir() / "missing" / "x.qlp").string()), 0);
  // A store without the matrices its forms call for writes nothing.
  model.lpszMatWT.Release();
  EXPECT_EQ(ExportQlp(path.string()), 0);
  EXPECT_EQ(ReadBytes(path), "old content");
}

}  // namespace
