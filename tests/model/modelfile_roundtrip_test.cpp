/*
 * Saves a model, reads it back and compares the two, and checks the written bytes themselves, once
 * against a golden file. The writer takes its data from the same global model that the reader
 * fills. A round trip therefore copies the model after the save and resets it before the read, or
 * a field that was not read would still hold the right value. The option codes decide which
 * matrices a file holds, so the cases vary them and look for cell texts such as "~Q.0.0~", made of
 * matrix name, row and column.
 */
#include <gtest/gtest.h>

#include "model/modelfile.h"
#include "model/store.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "tests/model/model_testing.h"

using modeltest::BuildModel;
using modeltest::ExpectSameModel;
using modeltest::ModelTest;
using modeltest::Options;
using modeltest::ReadBytes;
using modeltest::WriteBytes;

namespace {

using RoundTripTest = ModelTest;

TEST_F(RoundTripTest, EveryMatrixGroupReadsBackAsWritten) {
  struct Case {
    const char* what;
    // Filled by position: system, forward, lead, z, w, lambda, xdes, udes, level, policy,
    // criterion. Members left out take the defaults in Options, so {} stands for all of them.
    Options o;
  } cases[] = {
      {"File New defaults", {}},
      {"regular, lead 1, constant forms, additive noise",
       {402, 405, 1, 411, 412, 415, 417, 420, 1722, 406, 401}},
      {"regular, lead 2, terminal W, parameter uncertainty, policy effect",
       {402, 405, 2, 410, 413, 416, 418, 421, 1724, 407, 400}},
      {"regular, lead 3, measurement error",
       {402, 405, 3, 411, 414, 415, 418, 420, 1728, 407, 400}},
      {"Tarsel", {403, 404, 1, 410, 414, 416, 417, 421, 1720, 406, 400}},
      {"Tarsel, lead 1", {403, 405, 1, 411, 412, 416, 418, 420, 1728, 406, 401}},
      {"Tarsel, lead 2", {403, 405, 2, 410, 413, 415, 417, 421, 1722, 407, 400}},
      {"Tarsel, lead 3", {403, 405, 3, 411, 414, 416, 418, 421, 1724, 406, 400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetModelStore();
    BuildModel(c.o);
    const auto path = Dir() / "model.plk";
    ASSERT_EQ(WriteModelFile(path.string()), 1);
    const ModelStore written = model;
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes.substr(0, 4), "321~");

    ResetModelStore();
    ASSERT_EQ(ReadModelFile(path.string()), 1);
    EXPECT_EQ(model.szFileVersion, "321");
    EXPECT_EQ(model.nFileVersion, 321);
    // A lower position would mean that the writer stored fields which the reader did not ask for.
    EXPECT_EQ(model.iFieldPos, static_cast<int>(bytes.size()));
    ExpectSameModel(written, model);
    // Only the leads asked for are stored.
    const int leads = (c.o.forward == 405) ? c.o.lead : 0;
    const std::string d = (c.o.system == 402) ? "D" : "DHAT";
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(bytes.find("~" + d + std::to_string(k) + ".0.0~") != std::string::npos, k <= leads)
          << d << k;
  }
}

TEST_F(RoundTripTest, ComplexityFlagsFollowTheStochasticLevel) {
  // Fields 24 to 27 are the one-hot image of the level, whatever the flags held before.
  const std::pair<int, const char*> cases[] = {
      {1720, "1~0~0~0~"}, {1722, "0~1~0~0~"}, {1724, "0~0~1~0~"}, {1728, "0~0~0~1~"}};
  for (const auto& [level, flags] : cases) {
    ResetModelStore();
    BuildModel({.level = level});
    // Stored as they stand, these would give "1~1~1~1~", which is none of the expected texts.
    model.bDeterministic = model.bAdditiveNoise = model.bParamUncertainty = model.bMeasError = 1;
    const auto path = Dir() / "levels.plk";
    ASSERT_EQ(WriteModelFile(path.string()), 1);
    std::string bytes = ReadBytes(path);
    std::size_t pos = 0;
    // Each pass steps behind one more tilde. After 23 passes pos is at the first character of
    // field 24, and the four flags with their tildes take the 8 characters from there.
    for (int field = 1; field < 24; ++field) pos = bytes.find('~', pos) + 1;
    EXPECT_EQ(bytes.substr(pos, 8), flags) << level;
    const bool hasQ = bytes.find("~Q.0.0~") != std::string::npos;
    const bool hasTh0 = bytes.find("~TH0.0.0~") != std::string::npos;
    const bool hasH = bytes.find("~H.0.0~") != std::string::npos;
    // The level also decides which matrices are stored: 1722 adds Q, 1724 adds TH0 to it, and 1728
    // adds H to both.
    EXPECT_EQ(hasQ, level != 1720) << level;
    EXPECT_EQ(hasTh0, level == 1724 || level == 1728) << level;
    EXPECT_EQ(hasH, level == 1728) << level;
  }
}

TEST_F(RoundTripTest, WritesTheGoldenLayout) {
  // The store of data/v321.plk, built by hand: the writer must give exactly that file.
  ModelStore& s = model;
  s.szModelName = "Model v321";
  s.szModelAcronym = "M321";
  s.szN = "1";
  s.szM = "1";
  s.szL = "1";
  s.szInitialPeriod = "1";
  s.szTerminalPeriod = "2";
  s.szMaxLead = "1";
  s.szIterLimit = "20";
  s.szTolerance = "0.001";
  s.szNp = "1";
  s.szNmc = "3";
  s.szNy = "1";
  // Each size is held twice, as a text and as a number. ExpectSameModel compares both, so the
  // values here have to agree with the texts above.
  s.n = s.m = s.l = s.np = s.nSizeObservations = s.nMaxLead = 1;
  s.nmc = 3;
  s.nInitialPeriod = 1;
  s.nTerminalPeriod = 2;
  s.nIterLimit = 20;
  s.dTolerance = 0.001;
  // Nothing works these out for a store built by hand: periods 1 to 2 give 2 - 1 + 1 = 2, and nt
  // is one less.
  s.nPeriods = 2;
  s.szPeriods = "2";
  s.nt = 1;
  s.szNt = "1";
  s.iCriterionForm = 401;
  s.iSystemForm = 402;
  s.iForwardVars = 404;
  s.iPolicyToParam = 407;
  s.iZForm = 411;
  s.iWForm = 414;
  s.iLambdaForm = 416;
  s.iXdesForm = 418;
  s.iUdesForm = 421;
  s.iStochasticTerms = 1728;
  s.iOption450 = 451;
  s.iOption452 = 453;
  s.iRandomSource = 455;
  s.wOption313 = 7;
  s.bRandomTheta0 = s.bTheta0Different = s.bRandomX0 = s.bNoiseMeasEq = 1;
  s.bResultsDebugPrint = s.bPeriodsAsColumns = s.bResultsOptDes = s.bResultsFullTable = 1;
  // The sizes have to be set by now, since the arrays and matrices get their shapes from them, and
  // the texts can only go in afterwards.
  AllocVarNamesAndResults();
  AllocModelMatrices();
  s.lpszStateAcronyms[0] = "sa";
  s.lpszStateNames[0] = "s name";
  s.lpszControlAcronyms[0] = "ca";
  s.lpszControlNames[0] = "c name";
  s.lpszExogAcronyms[0] = "ea";
  s.lpszExogNames[0] = "e name";
  s.lpszPeriodLabels[0] = "p1";
  s.lpszPeriodLabels[1] = "p2";
  s.lpszParamAcronyms[0] = "pa";
  s.lpszParamNames[0] = "p name";
  s.lpszObsAcronyms[0] = "oa";
  s.lpszObsNames[0] = "o name";
  s.lpszMatA(0, 0) = "a11";
  s.lpszMatB(0, 0) = "b11";
  s.lpszMatC(0, 0) = "c11";
  s.lpszMatZT(0, 0) = "zt0";
  s.lpszMatX0(0, 0) = "x01";
  // WT and XDEST have a column for each of the 2 periods, whereas ZT has nt = 1 column.
  s.lpszMatWT(0, 0) = "wt0";
  s.lpszMatWT(0, 1) = "wt1";
  s.lpszMatLAMBDAT(0, 0) = "lt0";
  s.lpszMatXDEST(0, 0) = "xd0";
  s.lpszMatXDEST(0, 1) = "xd1";
  s.lpszMatUDEST(0, 0) = "ud0";
  s.lpszMatQ(0, 0) = "q11";
  s.lpszMatXSIS(0, 0) = "xsis0";
  s.lpszMatTH0(0, 0) = "th0";
  s.lpszMatTH0DIFF(0, 0) = "th0diff";
  s.lpszMatSITT0(0, 0) = "sitt0";
  // Cell (0, 0) is not set and keeps the "0" it was allocated with; that is what the file holds
  // for it.
  s.lpszMatITHN(0, 1) = "1";
  s.lpszMatITHN(0, 2) = "1";
  s.lpszMatD(0, 0) = "d11";
  s.lpszMatH(0, 0) = "h11";
  s.lpszMatSIXX0(0, 0) = "sixx0";
  s.lpszMatSITX0(0, 0) = "sitx0";
  s.lpszMatR(0, 0) = "r11";
  s.lpszMatGAM(0, 0) = "gam11";
  s.lpszMatZETAS(0, 0) = "zeta1";
  s.lpszMatETAS(0, 0) = "eta0";
  s.lpszMatTH0DEV(0, 0) = "th0dev";
  s.lpszMatX0DEV(0, 0) = "x0dev";
  s.lpszMatG(0, 0) = "g11";
  // This is a matrix of its own, apart from lpszMatG: the names differ only in case.
  s.lpszMatg(0, 0) = "gl1";
  s.lpszMatN(0, 0) = "n11";
  // Only a tilde ends a field, so a line break may stand inside one. The CR LF has to come out as
  // the same two bytes for the files to match.
  s.lpszDescription = "Description of v321\r\nsecond line";
  const auto path = Dir() / "golden.plk";
  ASSERT_EQ(WriteModelFile(path.string()), 1);
  EXPECT_EQ(ReadBytes(path), ReadBytes(PELKI_TEST_DATA "/v321.plk"));

  // And the golden file reads into the same store.
  const ModelStore built = model;
  ResetModelStore();
  ASSERT_EQ(ReadModelFile(PELKI_TEST_DATA "/v321.plk"), 1);
  ExpectSameModel(built, model);
  EXPECT_EQ(model.dTolerance, 0.001);
  // This code is not set by hand above; reading a file with bPeriodsAsColumns on gives 3454.
  EXPECT_EQ(model.iPeriodsAs, 3454);
}

TEST_F(RoundTripTest, SavingOverALongerFileLeavesOnlyTheNewContent) {
  const auto path = Dir() / "over.plk";
  // The filler is longer than the saved model, as the size check below confirms. A save that wrote
  // over its start without shortening the file would leave "#" characters at the end.
  WriteBytes(path, std::string(5000, '#'));
  BuildModel({});
  ASSERT_EQ(WriteModelFile(path.string()), 1);
  const std::string bytes = ReadBytes(path);
  EXPECT_LT(bytes.size(), 5000u);
  EXPECT_EQ(bytes.find('#'), std::string::npos);
  // The last field is closed by a tilde like the others.
  EXPECT_EQ(bytes.back(), '~');
  // Nothing but the target is left in the folder.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Dir())) ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(RoundTripTest, MaximumLeadOutsideOneToThreeStoresNoForwardMatrix) {
  // These are the nearest values on either side of the range 1 to 3.
  for (const int lead : {0, 4}) {
    ResetModelStore();
    BuildModel({.forward = 405, .lead = lead});
    headless::ExpectBox(IDOK);
    const auto path = Dir() / "lead.plk";
    // The box does not stop the save: it returns 1, and the file goes without the forward
    // matrices.
    ASSERT_EQ(WriteModelFile(path.string()), 1);
    ASSERT_EQ(headless::ShownBoxes().size(), 1u);
    EXPECT_EQ(headless::ShownBoxes()[0].text, "Maximum Lead must be 1, 2 or 3.");
    EXPECT_EQ(headless::ShownBoxes()[0].caption, "Error");
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes.find("~D1."), std::string::npos);
    const ModelStore written = model;

    ResetModelStore();
    // Drops the box shown by the save, so that the count after the read covers the read alone. The
    // answer for its box has to be scripted anew.
    headless::Reset();
    headless::ExpectBox(IDOK);
    ASSERT_EQ(ReadModelFile(path.string()), 1);
    EXPECT_EQ(headless::ShownBoxes().size(), 1u);
    EXPECT_EQ(model.lpszMatD1(0, 0), "0");
    // Everything after the missing group is still in step.
    EXPECT_EQ(model.lpszMatX0(1, 0), written.lpszMatX0(1, 0));
    EXPECT_EQ(model.lpszDescription, written.lpszDescription);
    // The next lead must again find exactly one box after its save, and ResetModelStore does not
    // clear the record of boxes.
    headless::Reset();
  }
}

}  // namespace
