/*
 * Checks the global model store: which matrices exist and how large they are for given sizes and
 * option codes, what is left after allocating again, releasing or clearing, and how the text
 * helpers and size limits behave. Tests write sizes and codes straight into `model`, then call
 * AllocVarNamesAndResults and AllocModelMatrices and read the members back. Sizes and codes come
 * before the allocation because they decide which blocks it makes. All tests share the one
 * `model`, so each sets what it relies on.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/store.h"
#include "tests/model/model_testing.h"

using modeltest::ModelMatrices;
using modeltest::ModelTest;

namespace {

void SetSizes(int n, int m, int l, int np, int ny, int initial, int terminal) {
  model.n = n;
  model.m = m;
  model.l = l;
  model.np = np;
  model.nSizeObservations = ny;
  model.nInitialPeriod = initial;
  model.nTerminalPeriod = terminal;
  // Both end periods count: 0 to 3 gives nPeriods 4, and nt 3 for the steps between them.
  model.nPeriods = terminal - initial + 1;
  model.nt = model.nPeriods - 1;
}

// The base from which the tests depart. It covers every code that the shape cases change, so a
// case needs to name only its differences.
void SetDefaults() {
  model.iStochasticTerms = 1720;
  model.iCriterionForm = 400;
  model.iSystemForm = 402;
  model.iForwardVars = 404;
  model.iPolicyToParam = 406;
  model.iZForm = 410;
  model.iWForm = 414;
  model.iLambdaForm = 416;
  model.iXdesForm = 418;
  model.iUdesForm = 421;
}

// "rows x cols" of every present matrix, "-" for an absent one.
std::string Shape(const CellMatrix& c) {
  // A matrix that exists without columns still prints its sizes, such as "2x0"; only one that does
  // not exist gives "-".
  return c.Exists() ? std::to_string(c.Rows()) + "x" + std::to_string(c.Cols()) : "-";
}

// True for a matrix without cells, which lets the shape test run the same check on absent
// matrices.
bool AllCellsRead(const CellMatrix& c, std::string_view text) {
  for (const TextCell& cell : c.Cells())
    if (!(cell == text)) return false;
  return true;
}

using StoreTest = ModelTest;

TEST_F(StoreTest, MatricesFollowTheOptionCodes) {
  // The code setters are captureless lambdas, so they convert to plain function pointers, and they
  // act on the global model. A case after the first lists only the matrices its codes are about.
  struct Case {
    const char* what;
    void (*codes)();
    std::vector<std::pair<const char*, const char*>> shapes;
  } cases[] = {
      {"File New defaults",
       [] {},
       {{"A", "2x2"},     {"B", "2x1"},     {"C", "2x1"},       {"D1", "-"},     {"A0", "-"},
        {"Z", "1x1"},     {"ZT", "-"},      {"X0", "2x1"},      {"W", "-"},      {"WN", "-"},
        {"WT", "2x4"},    {"LAMBDA", "-"},  {"LAMBDAT", "1x3"}, {"XDES", "-"},   {"XDEST", "2x4"},
        {"UDES", "-"},    {"UDEST", "1x3"}, {"Q", "-"},         {"XSIS", "-"},   {"TH0", "-"},
        {"ITHN", "-"},    {"D", "2x2"},     {"GAM", "2x2"},     {"H", "3x2"},    {"SIXX0", "2x2"},
        {"SITX0", "2x2"}, {"R", "3x3"},     {"ZETAS", "3x3"},   {"ETAS", "2x3"}, {"TH0DEV", "2x1"},
        {"X0DEV", "2x1"}, {"G", "1x2"},     {"g", "1x1"},       {"N", "2x1"}}},
      {"parameter uncertainty",
       [] { model.iStochasticTerms = 1724; },
       {{"TH0", "2x1"},
        {"TH0DIFF", "2x1"},
        {"SITT0", "2x2"},
        {"ITHN", "2x3"},
        {"Q", "2x2"},
        {"XSIS", "2x3"}}},
      {"additive noise",
       [] { model.iStochasticTerms = 1722; },
       {{"Q", "2x2"}, {"XSIS", "2x3"}, {"TH0", "-"}, {"SITT0", "-"}}},
      {"Tarsel with forward variables",
       [] {
         model.iSystemForm = 403;
         model.iForwardVars = 405;
       },
       {{"A", "-"},
        {"B", "-"},
        {"D1", "-"},
        {"A0", "2x2"},
        {"A1", "2x2"},
        {"B1", "2x1"},
        {"C1", "2x1"},
        {"DHAT1", "2x2"},
        {"DHAT2", "2x2"},
        {"DHAT3", "2x2"}}},
      {"regular with forward variables",
       [] { model.iForwardVars = 405; },
       {{"D1", "2x2"}, {"D2", "2x2"}, {"D3", "2x2"}, {"DHAT1", "-"}}},
      {"constant forms",
       [] {
         model.iZForm = 411;
         model.iWForm = 413;
         model.iLambdaForm = 415;
         // With this code XDEST stays present beside XDES. In the Z, W, LAMBDA and UDES pairs of
         // this case the constant matrix takes the place of the one over time.
         model.iXdesForm = 419;
         model.iUdesForm = 420;
       },
       {{"Z", "-"},
        {"ZT", "1x3"},
        {"W", "2x1"},
        {"WN", "2x1"},
        {"WT", "-"},
        {"LAMBDA", "1x1"},
        {"LAMBDAT", "-"},
        {"XDES", "2x1"},
        {"XDEST", "2x4"},
        {"UDES", "1x1"},
        {"UDEST", "-"}}},
      {"constant W", [] { model.iWForm = 412; }, {{"W", "2x1"}, {"WN", "-"}, {"WT", "-"}}},
  };
  for (const Case& c : cases) {
    ResetModelStore();
    // Four periods, 0 to 3, give the 2x4 shapes of WT and XDEST one column per period.
    SetSizes(2, 1, 1, 2, 3, 0, 3);
    // The defaults have to come before the case's own codes, or they would overwrite them. They
    // also undo what the previous case changed.
    SetDefaults();
    c.codes();
    ASSERT_EQ(AllocVarNamesAndResults(), 1);
    ASSERT_EQ(AllocModelMatrices(), 1);
    for (const auto& [name, shape] : c.shapes) {
      // The list pairs a name with a pointer to a member of the model, so the shape table can
      // address matrices by text. The comparison is case-sensitive, which keeps "G" and "g" apart.
      for (const auto& [matrixName, member] : ModelMatrices()) {
        if (std::string_view(matrixName) != name) continue;
        EXPECT_EQ(Shape(model.*member), shape) << c.what << ": " << name;
        EXPECT_TRUE(AllCellsRead(model.*member, "0")) << c.what << ": " << name;
      }
    }
  }
}

TEST_F(StoreTest, NoExogenousVariablesGiveEmptyBlocks) {
  SetSizes(2, 1, 0, 0, 0, 0, 3);
  SetDefaults();
  AllocVarNamesAndResults();
  AllocModelMatrices();
  // With l at 0 the matrix is still allocated: C keeps its two rows and has no columns, which is
  // not the same as being absent.
  EXPECT_EQ(Shape(model.lpszMatC), "2x0");
  EXPECT_EQ(Shape(model.lpszMatZ), "0x1");
  EXPECT_TRUE(model.lpszExogAcronyms.empty());
  EXPECT_TRUE(model.lpszExogNames.empty());
}

TEST_F(StoreTest, ListsAndResultSetsHaveTheModelsSizes) {
  SetSizes(2, 1, 1, 2, 3, 0, 3);
  SetDefaults();
  AllocVarNamesAndResults();
  EXPECT_EQ(model.bVarNamesAllocated, 1);
  EXPECT_EQ(model.lpszStateAcronyms.size(), 2u);
  EXPECT_EQ(model.lpszPeriodLabels.size(), 4u);
  EXPECT_EQ(model.lpszObsNames.size(), 3u);
  EXPECT_EQ(model.lpszResultsLabels.size(), 18u);
  EXPECT_EQ(model.lpszResultsOptDesLabels.size(), 6u);
  for (const auto& slot : model.lpszStateAcronyms) EXPECT_EQ(slot, " ");
  // A new name is a proper text: one blank, NUL-terminated inside its slot.
  for (const auto& slot : model.lpszStateNames) {
    EXPECT_EQ(slot, " ");
    EXPECT_EQ(std::strlen(slot.c_str()), 1u);
  }
  EXPECT_TRUE(model.lpszDescription.empty());
  // Variables count from 1 and periods from 0. For periods 0 to 3, xsQlp covers them all, usQlp
  // stops at 2, one short of the last, and thetasHcfr runs to 4, one past it.
  EXPECT_TRUE(model.xsQlp.HasRanges(1, 2, 0, 3));
  EXPECT_TRUE(model.usQlp.HasRanges(1, 1, 0, 2));
  EXPECT_TRUE(model.utwsOlfWo.HasRanges(1, 1, 0, 2));
  EXPECT_TRUE(model.thetasHcfr.HasRanges(1, 2, 0, 4));
  EXPECT_TRUE(model.thetatrueOlfIn.HasRanges(1, 2, 0, 4));
  // Valid methods are 1 to 7, and only those from 3 on have thetas. The numbers just outside, 0
  // and 8, yield a set with a null xs, so callers can test that pointer.
  for (int method = 1; method <= 7; ++method) {
    const MethodResultSet r = ResultSetOf(method);
    ASSERT_NE(r.xs, nullptr);
    EXPECT_TRUE(r.xtws->HasRanges(1, 2, 0, 3)) << method;
    EXPECT_EQ(r.thetas != nullptr, method >= 3) << method;
  }
  // Compares addresses: the set points at the model's own criterion and does not hold a copy.
  EXPECT_EQ(ResultSetOf(4).dCriterion, &model.dCriterionCe);
  EXPECT_EQ(ResultSetOf(0).xs, nullptr);
  EXPECT_EQ(ResultSetOf(8).xs, nullptr);
}

TEST_F(StoreTest, AllocatingAgainReplacesTheOldModel) {
  SetSizes(2, 1, 1, 2, 3, 0, 3);
  SetDefaults();
  model.iStochasticTerms = 1724;
  AllocVarNamesAndResults();
  AllocModelMatrices();
  // Marks in the old model. If the second allocation kept a block instead of replacing it, one of
  // these texts would still be readable below.
  model.lpszMatA(0, 0) = "7";
  model.lpszStateAcronyms[0] = "GDP";
  model.lpszDescription = "old";
  // A smaller deterministic model allocated over it: nothing of the old one stays.
  SetSizes(1, 1, 1, 0, 0, 0, 1);
  model.iStochasticTerms = 1720;
  AllocVarNamesAndResults();
  AllocModelMatrices();
  EXPECT_EQ(Shape(model.lpszMatA), "1x1");
  EXPECT_EQ(model.lpszMatA(0, 0), "0");
  EXPECT_EQ(model.lpszStateAcronyms[0], " ");
  EXPECT_TRUE(model.lpszDescription.empty());
  // TH0 and Q exist under 1724 but not under 1720, so allocating again must also remove blocks
  // that the new codes do not ask for.
  EXPECT_FALSE(model.lpszMatTH0.Exists());
  EXPECT_FALSE(model.lpszMatQ.Exists());
}

TEST_F(StoreTest, ReleasingFreesEverythingWhateverTheCodesSay) {
  SetSizes(2, 1, 1, 2, 3, 0, 3);
  SetDefaults();
  model.iStochasticTerms = 1728;
  AllocVarNamesAndResults();
  AllocModelMatrices();
  // A transformation may have changed the codes since; the release still frees every block,
  // the always-present group included, and a second release is harmless.
  model.iStochasticTerms = 1720;
  model.iSystemForm = 403;
  // The second round runs on a store that is already empty and must report success just the same.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(FreeModelMatrices(), 1);
    EXPECT_EQ(FreeVarNamesAndResults(), 1);
  }
  for (const auto& [name, member] : ModelMatrices()) EXPECT_FALSE((model.*member).Exists()) << name;
  EXPECT_FALSE(model.lpszOlfStates.Exists());
  EXPECT_EQ(model.xResultsTable.Size(), 0u);
  EXPECT_EQ(model.xsQlp.Size(), 0u);
  EXPECT_TRUE(model.lpszStateAcronyms.empty());
  EXPECT_FALSE(model.lpszSpareCells.Exists());
  // The flags are the caller's; the release leaves them.
  EXPECT_EQ(model.bMatricesAllocated, 1);
  EXPECT_EQ(model.bVarNamesAllocated, 1);
}

TEST_F(StoreTest, CellAndListHelpers) {
  CellMatrix c(3, 2);
  c(0, 0) = "12.5";
  c(2, 1) = "x";
  // On a 3 x 2 matrix the ones end at (1, 1). The third row has no diagonal cell, so the "x" at
  // (2, 1) becomes "0" like the rest.
  IdentityCellMatrix(3, 2, c);
  EXPECT_EQ(c(0, 0), "1");
  EXPECT_EQ(c(1, 1), "1");
  EXPECT_EQ(c(1, 0), "0");
  EXPECT_EQ(c(2, 1), "0");
  c(1, 0) = "abc";
  ZeroCellMatrix(3, 2, c);
  EXPECT_TRUE(AllCellsRead(c, "0"));
  // Helpers given more rows or columns than the matrix has stay inside it.
  ZeroCellMatrix(10, 10, c);
  IdentityCellMatrix(10, 10, c);
  EXPECT_EQ(c(2, 1), "0");

  // Texts keep to their rooms.
  TextCell cell;
  // Text that is too long is cut without an error: a cell keeps 15 of these 19 digits, an acronym
  // 8 of 10 letters, and a name 47 of 60.
  cell = "1234567890123456789";
  EXPECT_EQ(cell, "123456789012345");
  AcronymText acronym("ABCDEFGHIJ");
  EXPECT_EQ(acronym, "ABCDEFGH");
  NameText name(std::string(60, 'n'));
  EXPECT_EQ(name.size(), 47u);

  AcronymList list = {AcronymText("a"), AcronymText("b"), AcronymText("c")};
  // The count limits the blanking to the first two entries; the third keeps its text.
  BlankStringList(2, list);
  EXPECT_EQ(list[0], " ");
  EXPECT_EQ(list[1], " ");
  EXPECT_EQ(list[2], "c");
  NameList names;
  // Starts from an empty list, so BlankNames has to create the two entries as well as blank them.
  BlankNames(2, names);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[1], " ");
}

void RecordTitle(HWND hwnd, std::string_view title);
// Starts non-empty, so that an empty title after ClearModel shows that the setter was really
// called.
std::string g_title = "unset";
HWND g_titleWindow{};
void RecordTitle(HWND hwnd, std::string_view title) {
  g_title = title;
  g_titleWindow = hwnd;
}

TEST_F(StoreTest, ClearModelResetsTheModelButKeepsFileFlags) {
  // Nothing is allocated here; ClearModel is checked on sizes, codes, flags and texts alone.
  SetSizes(2, 1, 1, 2, 3, 0, 3);
  SetDefaults();
  model.iStochasticTerms = 1728;
  model.dTolerance = 0.5;
  model.szN = "2";
  model.szTolerance = "0.5";
  model.szModelName = "name";
  model.szModelAcronym = "acr";
  model.szFileVersion = "321";
  model.lpszDescription = "text";
  model.bMeasError = 1;
  model.bResultsOut = 1;
  model.wOption313 = 4;
  model.szOption313 = "4";
  model.bMethodCe = 1;
  model.bRandomX0 = 1;
  model.bForwardLoopFailed = 1;
  model.iRandomSource = 455;
  SetTitleSetter(&RecordTitle);
  // The handle 7 is just a recognisable value, expected to reach the title setter unchanged.
  ClearModel(HWND{7});
  // The setter is global, so it is taken out before the checks and later tests do not end up in
  // RecordTitle.
  SetTitleSetter(nullptr);
  EXPECT_EQ(model.n, 0);
  EXPECT_EQ(model.nPeriods, 0);
  EXPECT_EQ(model.nt, 0);
  EXPECT_EQ(model.dTolerance, 0.0);
  EXPECT_TRUE(model.szN.empty());
  EXPECT_TRUE(model.szTolerance.empty());
  EXPECT_TRUE(model.szModelName.empty());
  EXPECT_TRUE(model.szModelAcronym.empty());
  EXPECT_TRUE(model.szFileVersion.empty());
  EXPECT_TRUE(model.lpszDescription.empty());
  EXPECT_EQ(model.iStochasticTerms, 0);
  EXPECT_EQ(model.iSystemForm, 0);
  EXPECT_EQ(model.iUdesForm, 0);
  EXPECT_EQ(model.iRandomSource, 0);
  EXPECT_EQ(model.bMethodCe, 0);
  EXPECT_EQ(model.bRandomX0, 0);
  EXPECT_EQ(model.bForwardLoopFailed, 0);
  // These four survive the clearing, whereas the method, random and loop flags above go back to 0.
  EXPECT_EQ(model.bMeasError, 1);
  EXPECT_EQ(model.bResultsOut, 1);
  EXPECT_EQ(model.wOption313, 4);
  EXPECT_EQ(model.szOption313, "4");
  EXPECT_EQ(g_title, "");
  EXPECT_EQ(g_titleWindow, HWND{7});
}

TEST_F(StoreTest, SizesThatCannotBeAllocated) {
  // Counts of variables may be zero but not negative, and at least one period is needed: the same
  // zeros pass with 1 period, while 0 periods fail even with counts of 1.
  EXPECT_TRUE(ModelSizesAllocatable(0, 0, 0, 0, 0, 1));
  EXPECT_TRUE(ModelSizesAllocatable(40, 10, 5, 10, 10, 200));
  EXPECT_FALSE(ModelSizesAllocatable(-1, 1, 1, 1, 1, 4));
  EXPECT_FALSE(ModelSizesAllocatable(1, 1, 1, 1, -2, 4));
  EXPECT_FALSE(ModelSizesAllocatable(1, 1, 1, 1, 1, 0));
  // A single n x n matrix such as A would already need 100000 x 100000, or ten thousand million,
  // cells.
  EXPECT_FALSE(ModelSizesAllocatable(100000, 1, 1, 1, 1, 4));
  EXPECT_FALSE(ModelSizesAllocatable(1, 1, 1, 1, 1, 2000000000));
  EXPECT_FALSE(ModelSizesAllocatable(0, 0, 0, 0, 0, 10000000));  // the period labels alone
  // Each value fits a 32-bit int, but a product of three of them exceeds even 64 bits. The answer
  // has to stay false and not come from a wrapped product.
  EXPECT_FALSE(ModelSizesAllocatable(2000000000, 2000000000, 2000000000, 2000000000, 2000000000,
                                     2000000000));
}

}  // namespace
