/*
 * Reads fixtures in the layouts of versions 310 to 320 and checks what reaches the global model,
 * including the values of things a layout does not hold. A setting without a field keeps what was
 * in the model before the read, so the outcome depends on the state each test starts from; a
 * matrix without fields is allocated and shows "0". Files below version 317 also bring up a box,
 * whose answer has to be scripted before the read. One test saves such a file again and expects
 * the current version, 321.
 */
#include <gtest/gtest.h>

#include "model/modelfile.h"
#include "model/store.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "tests/model/model_testing.h"

using modeltest::ModelTest;

namespace {

using OlderVersionTest = ModelTest;

// The file name carries the version: 312 gives v312.plk.
std::string Fixture(int version) {
  return std::string(PELKI_TEST_DATA) + "/v" + std::to_string(version) + ".plk";
}

// Every fixture holds the same model (n = m = l = np = ny = 1, periods 1..2, measurement error,
// time-varying z, W, Lambda, xdes and udes) in the layout of its version; each field has a text
// of its own, so a field read one place off shows.
TEST_F(OlderVersionTest, EachLayoutReadsIntoTheSameModel) {
  for (int v = 310; v <= 320; ++v) {
    SCOPED_TRACE(v);
    ResetModelStore();
    headless::Reset();
    // What an older file lacks keeps these values.
    model.szTolerance = "0.25";
    model.dTolerance = 0.25;
    // A 310 file has no fields for the results options and leaves these three alone. From 311 on
    // the file's own values replace them: bResultsOut becomes 0 and iPeriodsAs goes from 3450 to
    // 3454.
    model.bResultsOut = 1;
    model.bPeriodsAsRows = 1;
    model.iPeriodsAs = 3450;
    // Versions 317 to 320 are older than 321 as well, but they read without a box.
    if (v < 317) headless::ExpectBox(IDOK);
    ASSERT_EQ(ReadModelFile(Fixture(v)), 1);
    if (v < 317) {
      ASSERT_EQ(headless::ShownBoxes().size(), 1u);
      EXPECT_EQ(headless::ShownBoxes()[0].text,
                "Please upgrade: Do File:Save, then exit and restart Pelki.");
      EXPECT_EQ(headless::ShownBoxes()[0].caption, "Warning: Input File Version Out of Date");
      EXPECT_EQ(headless::ShownBoxes()[0].owner, HWND{});
    } else {
      EXPECT_TRUE(headless::ShownBoxes().empty());
    }
    EXPECT_EQ(headless::UnexpectedBoxCount(), 0);

    const ModelStore& s = model;
    EXPECT_EQ(s.nFileVersion, v);
    EXPECT_EQ(s.szFileVersion, std::to_string(v));
    EXPECT_EQ(s.szModelName, "Model v" + std::to_string(v));
    EXPECT_EQ(s.szModelAcronym, "M" + std::to_string(v));
    EXPECT_EQ(s.n, 1);
    EXPECT_EQ(s.nPeriods, 2);
    EXPECT_EQ(s.szPeriods, "2");
    EXPECT_EQ(s.nt, 1);
    EXPECT_EQ(s.szNt, "1");
    EXPECT_EQ(s.nIterLimit, 20);
    EXPECT_EQ(s.nmc, 3);
    EXPECT_EQ(s.dTolerance, 0.25);
    EXPECT_EQ(s.szTolerance, "0.25");
    EXPECT_EQ(s.iCriterionForm, 401);
    // The policy code has a field from 319 on; for the versions below that, 406 is expected.
    EXPECT_EQ(s.iPolicyToParam, v >= 319 ? 407 : 406);
    EXPECT_EQ(s.iUdesForm, 421);
    EXPECT_EQ(s.iStochasticTerms, 1728);
    EXPECT_EQ(s.iOption450, 451);
    EXPECT_EQ(s.iRandomSource, 455);
    // The expected value turns at the version whose layout first has the field: 313 here, 314 for
    // three of the flags below and 320 for bTheta0Different. Before that, the 0 of the reset model
    // stands.
    EXPECT_EQ(s.wOption313, v >= 313 ? 7 : 0);
    EXPECT_EQ(s.bRandomTheta0, v >= 314 ? 1 : 0);
    EXPECT_EQ(s.bTheta0Different, v >= 320 ? 1 : 0);
    EXPECT_EQ(s.bRandomX0, v >= 314 ? 1 : 0);
    EXPECT_EQ(s.bNoiseMeasEq, v >= 314 ? 1 : 0);
    EXPECT_EQ(s.bNoiseSystemEq, 0);
    if (v >= 311) {
      EXPECT_EQ(s.bResultsOut, 0);
      EXPECT_EQ(s.bResultsDebugPrint, 1);
      EXPECT_EQ(s.bResultsFullTable, 1);
      EXPECT_EQ(s.iPeriodsAs, 3454);
    } else {
      EXPECT_EQ(s.bResultsOut, 1);
      EXPECT_EQ(s.bResultsDebugPrint, 0);
      EXPECT_EQ(s.iPeriodsAs, 3450);
    }
    EXPECT_EQ(s.lpszStateNames[0], "s name");
    EXPECT_EQ(s.lpszPeriodLabels[1], "p2");
    EXPECT_EQ(s.lpszObsNames[0], "o name");
    EXPECT_EQ(s.lpszMatA(0, 0), "a11");
    EXPECT_EQ(s.lpszMatC(0, 0), "c11");
    // ASSERT and not EXPECT, because with a wrong shape the next line would ask for a cell that
    // does not exist.
    ASSERT_TRUE(s.lpszMatZT.HasShape(1, 1));
    EXPECT_EQ(s.lpszMatZT(0, 0), "zt0");
    EXPECT_EQ(s.lpszMatX0(0, 0), "x01");
    EXPECT_EQ(s.lpszMatWT(0, 1), "wt1");
    EXPECT_EQ(s.lpszMatUDEST(0, 0), "ud0");
    EXPECT_EQ(s.lpszMatQ(0, 0), "q11");
    EXPECT_EQ(s.lpszMatXSIS(0, 0), "xsis0");
    EXPECT_EQ(s.lpszMatTH0(0, 0), "th0");
    // The matrix exists in each version, but its fields only from 320 on. The same holds for G and
    // g from 317 and for N from 319.
    EXPECT_EQ(s.lpszMatTH0DIFF(0, 0), v >= 320 ? "th0diff" : "0");
    EXPECT_EQ(s.lpszMatSITT0(0, 0), "sitt0");
    EXPECT_EQ(s.lpszMatITHN(0, 0), "0");
    EXPECT_EQ(s.lpszMatITHN(0, 2), "1");
    EXPECT_EQ(s.lpszMatGAM(0, 0), "gam11");
    ASSERT_TRUE(s.lpszMatZETAS.HasShape(1, 1));
    EXPECT_EQ(s.lpszMatZETAS(0, 0), "zeta1");
    EXPECT_EQ(s.lpszMatETAS(0, 0), "eta0");
    EXPECT_EQ(s.lpszMatX0DEV(0, 0), "x0dev");
    EXPECT_EQ(s.lpszMatG(0, 0), v >= 317 ? "g11" : "0");
    EXPECT_EQ(s.lpszMatg(0, 0), v >= 317 ? "gl1" : "0");
    EXPECT_EQ(s.lpszMatN(0, 0), v >= 319 ? "n11" : "0");
    EXPECT_EQ(s.lpszDescription,
              v >= 312 ? "Description of v" + std::to_string(v) + "\r\nsecond line" : "");
  }
}

TEST_F(OlderVersionTest, FieldsAnOlderFileLacksKeepTheLastFilesText) {
  // Read a 320 file first: its texts for wOption313 and the random-term flags stay in their
  // slots, and a 312 file read next takes them from there.
  ASSERT_EQ(ReadModelFile(Fixture(320)), 1);
  // ResetModelStore is left out between the two reads on purpose. After a reset, the 312 file
  // would give 0 for all four values checked below, as the test above shows. Only this read needs
  // a box, since 320 is not below 317.
  headless::ExpectBox(IDOK);
  ASSERT_EQ(ReadModelFile(Fixture(312)), 1);
  EXPECT_EQ(model.wOption313, 7);
  EXPECT_EQ(model.bRandomTheta0, 1);
  EXPECT_EQ(model.bTheta0Different, 1);
  EXPECT_EQ(model.bRandomX0, 1);
}

TEST_F(OlderVersionTest, AnOldFileSavedAgainIsCurrent) {
  // One answer is enough: the 316 file brings up the box, and the upgraded file is current when it
  // is read back.
  headless::ExpectBox(IDOK);
  ASSERT_EQ(ReadModelFile(Fixture(316)), 1);
  const ModelStore old = model;
  const auto path = Dir() / "upgraded.plk";
  ASSERT_EQ(WriteModelFile(path.string()), 1);
  ResetModelStore();
  ASSERT_EQ(ReadModelFile(path.string()), 1);
  EXPECT_EQ(model.nFileVersion, 321);
  EXPECT_EQ(model.lpszMatZETAS(0, 0), old.lpszMatZETAS(0, 0));
  EXPECT_EQ(model.lpszMatETAS(0, 0), old.lpszMatETAS(0, 0));
  EXPECT_EQ(model.lpszDescription, old.lpszDescription);
}

TEST_F(OlderVersionTest, AllComplexityFlagsZeroKeepTheLevel) {
  // A level that differs from the 1728 in the fixture, so that it can be told apart from one taken
  // from the file.
  model.iStochasticTerms = 1722;
  std::string bytes = modeltest::ReadBytes(Fixture(320));
  // Fields 25 to 28 of a 320 file (no tolerance field) are the complexity flags "0~0~0~1~".
  const std::size_t at = bytes.find("~421~0~0~0~1~");
  // If the text were not found, replace would get npos as its position and throw.
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, 13, "~421~0~0~0~0~");
  ASSERT_EQ(ReadModelText(bytes), 1);
  // With no flag on, the file names no level and the one already in the model stays. It is not
  // turned into 1720 either, which has a flag of its own, the first of the four.
  EXPECT_EQ(model.iStochasticTerms, 1722);
}

}  // namespace
