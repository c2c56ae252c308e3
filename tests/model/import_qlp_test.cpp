/*
 * Feeds QLP texts and files to the importer and checks the global store, the message boxes and the
 * debug echo it leaves behind. A text has a title, a line of sizes, a line of counts, the PGC and
 * PC vectors and then labelled matrix blocks; sizes, counts and PGC flags decide which forms are
 * set and which blocks are expected. A result of 1 means the model was read, 0 that it was refused
 * and -1 that the user said no. After 0 or -1 the store must equal a copy taken before the call,
 * so those tests fill it first.
 */
#include "model/import_qlp.h"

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
using sidetest::Named;

namespace {

// One matrix as it stands in the file. Its label is both the line above its rows and the name
// under which the store's matrix is looked up.
struct Block {
  std::string label;
  int rows;
  int cols;
};

// A QLP file whose header lines and flag vectors are given as text and whose matrices are
// written in blocks of `ncol` columns, cell (i, j) of a block labelled L reading "L.i.j".
std::string QlpText(const std::string& sizes, const std::string& counts, const std::string& pgc,
                    const std::string& pc, int ncol, const std::vector<Block>& blocks) {
  // The caller must keep the numbers in step: the third count has to equal `ncol`, the sixth the
  // number of PGC flags and the second the number of PC values, or the reader will look for other
  // blocks than those written here.
  std::string text = "generated\n" + sizes + "\n" + counts + "\nPGC " + pgc + "\nPC " + pc + "\n";
  for (const Block& b : blocks) {
    // A matrix without columns gets no label at all, while one without rows gets its label and
    // nothing below it. With `ncol` 4, seven columns would give blocks starting at 0 and 4, the
    // second with three columns.
    for (int first = 0; first < b.cols; first += ncol) {
      text += b.label + "\n";
      for (int i = 0; i < b.rows; ++i) {
        for (int j = first; j < std::min(first + ncol, b.cols); ++j)
          text += " " + b.label + "." + std::to_string(i) + "." + std::to_string(j);
        text += "\n";
      }
    }
  }
  return text;
}

const CellMatrix& Matrix(const std::string& name) {
  for (const auto& [n, member] : modeltest::ModelMatrices())
    if (name == n) return model.*member;
  // The function returns a reference, so the stand-by matrix must outlive the call. An unknown
  // name is recorded as a failure and the test goes on with an empty matrix.
  static const CellMatrix none;
  ADD_FAILURE() << "no matrix " << name;
  return none;
}

// The expected text holds the column in the whole matrix, not in its block, so a block put in the
// wrong place shows up as wrong cells.
void ExpectBlockCells(const Block& b) {
  ExpectCells(
      Matrix(b.label), b.rows, b.cols,
      [&b](int i, int j) { return b.label + "." + std::to_string(i) + "." + std::to_string(j); },
      b.label);
}

using QlpImportTest = ModelTest;

TEST_F(QlpImportTest, HandWrittenFileBecomesADeterministicModel) {
  // The import must leave these two values alone, so they are set to something recognisable first.
  model.np = 3;  // kept from the model before
  model.nMaxLead = 2;
  ASSERT_EQ(ImportQlp(HWND{}, sidetest::Fixture("small.qlp").string(), ""), 1);
  const ModelStore& s = model;
  EXPECT_EQ(s.n, 2);
  EXPECT_EQ(s.m, 1);
  EXPECT_EQ(s.l, 1);
  EXPECT_EQ(s.nt, 6);
  // Periods run from 0 to nt, which makes one more period than nt: 0 to 6 are 7. WT and XDEST
  // below have 7 columns for that reason, ZT, LAMBDAT and UDEST only 6.
  EXPECT_EQ(s.nPeriods, 7);
  EXPECT_EQ(s.nInitialPeriod, 0);
  EXPECT_EQ(s.nTerminalPeriod, 6);
  EXPECT_EQ(s.nIterLimit, 25);
  EXPECT_EQ(s.np, 3);
  EXPECT_EQ(s.nMaxLead, 2);
  // Each size is held twice, as a number and as text, and the import has to set both alike.
  for (const auto& [text, want] :
       std::vector<std::pair<const SizeText*, const char*>>{{&s.szN, "2"},
                                                            {&s.szM, "1"},
                                                            {&s.szL, "1"},
                                                            {&s.szNt, "6"},
                                                            {&s.szInitialPeriod, "0"},
                                                            {&s.szTerminalPeriod, "6"},
                                                            {&s.szPeriods, "7"},
                                                            {&s.szIterLimit, "25"}})
    EXPECT_EQ(*text, want);
  EXPECT_EQ(s.iCriterionForm, 400);
  EXPECT_EQ(s.iSystemForm, 402);
  EXPECT_EQ(s.iForwardVars, 404);
  EXPECT_EQ(s.iZForm, 411);
  EXPECT_EQ(s.iWForm, 414);
  EXPECT_EQ(s.iLambdaForm, 416);
  EXPECT_EQ(s.iXdesForm, 418);
  EXPECT_EQ(s.iUdesForm, 421);
  EXPECT_EQ(s.iStochasticTerms, 1720);
  EXPECT_FALSE(s.lpszMatQ.Exists());

  ExpectCells(
      s.lpszMatA, 2, 2,
      [](int i, int j) {
        return std::vector<std::string>{"0.9", "0.1", "0", "0.8"}[2 * i + j];
      },
      "A");
  ExpectCells(
      s.lpszMatB, 2, 1, [](int i, int) { return i == 0 ? "1" : "-0.5"; }, "B");
  ExpectCells(
      s.lpszMatC, 2, 1, [](int i, int) { return i == 0 ? "0.2" : "1.5E+001"; }, "C");
  // Seven and six columns come in a block of five and one of the rest, each with its label.
  ExpectCells(s.lpszMatZT, 1, 6, Named("z"), "ZT");
  ExpectCells(s.lpszMatWT, 2, 7, Named("w"), "WT");
  ExpectCells(s.lpszMatLAMBDAT, 1, 6, Named("lam"), "LAMBDAT");
  ExpectCells(
      s.lpszMatX0, 2, 1, [](int i, int) { return i == 0 ? "10" : "a-token-longer-"; }, "X0");
  ExpectCells(s.lpszMatXDEST, 2, 7, Named("xd"), "XDEST");
  ExpectCells(s.lpszMatUDEST, 1, 6, Named("ud"), "UDEST");

  // Variables get their numbers as names, counted from 1, while the period labels count from 0.
  const std::vector<std::string> numbers = {"1", "2"};
  EXPECT_EQ(s.lpszStateAcronyms, (AcronymList{AcronymText("1"), AcronymText("2")}));
  EXPECT_EQ(s.lpszStateNames, (NameList{NameText("1"), NameText("2")}));
  EXPECT_EQ(s.lpszControlNames, (NameList{NameText("1")}));
  EXPECT_EQ(s.lpszExogAcronyms, (AcronymList{AcronymText("1")}));
  ASSERT_EQ(s.lpszPeriodLabels.size(), 7U);
  for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(s.lpszPeriodLabels[k], std::to_string(k));
}

TEST_F(QlpImportTest, HeaderAndFlagsChooseTheFormsAndTheBlocks) {
  // The last of the sizes chooses the criterion: 1 gives 400 and reads desired paths, 0 gives 401
  // and expects none. The fourth count stands for forward variables: 0 gives 404, 1 gives 405 with
  // D blocks, 2 gives 405 without them. Among the flags, the first and third set together give the
  // Tarsel form and time-varying z, the fourth and fifth set together W with a terminal weight and
  // constant Lambda. The first case has only two flags and gets the same forms as zeros would
  // give.
  struct Case {
    const char* what;
    std::string sizes, counts, pgc;
    int ncol;
    std::vector<Block> blocks;
    int criterion, system, forward, z, w, lambda;
  } cases[] = {
      {"two PGC flags: z constant, W and Lambda time-varying",
       " 2 1 1 3 0 1",
       " 0 1 4 0 5 2",
       "0 0",
       4,
       {{"A", 2, 2},
        {"B", 2, 1},
        {"C", 2, 1},
        {"Z", 1, 1},
        {"WT", 2, 4},
        {"LAMBDAT", 1, 3},
        {"X0", 2, 1},
        {"XDEST", 2, 4},
        {"UDEST", 1, 3}},
       400,
       402,
       404,
       410,
       414,
       416},
      {"W with a terminal weight, constant Lambda, no desired paths",
       " 2 1 1 3 0 0",
       " 0 1 3 0 5 5",
       "0 0 0 1 1",
       3,
       {{"A", 2, 2},
        {"B", 2, 1},
        {"C", 2, 1},
        {"Z", 1, 1},
        {"W", 2, 1},
        {"WN", 2, 1},
        {"LAMBDA", 1, 1},
        {"X0", 2, 1}},
       401,
       402,
       404,
       410,
       413,
       415},
      {"Tarsel form with forward variables",
       " 2 2 1 2 0 1",
       " 0 1 1 1 5 5",
       "1 0 1 0 0",
       1,
       {{"A0", 2, 2},
        {"A1", 2, 2},
        {"B1", 2, 2},
        {"C1", 2, 1},
        {"ZT", 1, 2},
        {"DHAT1", 2, 2},
        {"DHAT2", 2, 2},
        {"WT", 2, 3},
        {"LAMBDAT", 2, 2},
        {"X0", 2, 1},
        {"XDEST", 2, 3},
        {"UDEST", 2, 2}},
       400,
       403,
       405,
       411,
       414,
       416},
      {"forward variables other than 1 read no D blocks",
       " 1 1 0 1 0 1",
       " 0 1 5 2 5 5",
       "0 0 0 0 0",
       5,
       {{"A", 1, 1},
        {"B", 1, 1},
        {"C", 1, 0},
        {"Z", 0, 1},
        {"WT", 1, 2},
        {"LAMBDAT", 1, 1},
        {"X0", 1, 1},
        {"XDEST", 1, 2},
        {"UDEST", 1, 1}},
       400,
       402,
       405,
       410,
       414,
       416},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Matrices of the case before must not be left to satisfy this one's checks.
    ResetModelStore();
    const std::string text = QlpText(c.sizes, c.counts, c.pgc, "0", c.ncol, c.blocks);
    ASSERT_EQ(ImportQlpText(text), 1);
    EXPECT_EQ(model.iCriterionForm, c.criterion);
    EXPECT_EQ(model.iSystemForm, c.system);
    EXPECT_EQ(model.iForwardVars, c.forward);
    EXPECT_EQ(model.iZForm, c.z);
    EXPECT_EQ(model.iWForm, c.w);
    EXPECT_EQ(model.iLambdaForm, c.lambda);
    for (const Block& b : c.blocks) ExpectBlockCells(b);
    // Only the second case comes here. Its XDEST has no block in the file, yet the store must hold
    // it at n by nt + 1, 2 by 4, filled with "0".
    if (c.criterion == 401) {
      ExpectCells(
          model.lpszMatXDEST, 2, 4, [](int, int) { return "0"; }, "XDEST unread");
    }
    // Only the last case comes here: its D1 exists at full size with "0" in it although no block
    // was read.
    if (c.forward == 405 && c.system == 402) {
      ExpectCells(
          model.lpszMatD1, 1, 1, [](int, int) { return "0"; }, "D1 unread");
    }
  }
}

TEST_F(QlpImportTest, TimeVaryingCIsRefusedAndItsBlockNotRead) {
  // The second PGC flag asks for a time-varying C, and the text goes straight from B to Z. The
  // import still succeeds after the message, with C as a constant matrix of "0"; the checks of Z
  // and X0 show that the reader did not lose its place by looking for a C block.
  const std::string text = QlpText(
      " 1 1 1 1 0 0", " 0 1 5 0 5 2", "0 1", "0", 5,
      {{"A", 1, 1}, {"B", 1, 1}, {"Z", 1, 1}, {"WT", 1, 2}, {"LAMBDAT", 1, 1}, {"X0", 1, 1}});
  headless::ExpectBox(IDOK);
  ASSERT_EQ(ImportQlpText(text), 1);
  ASSERT_EQ(headless::ShownBoxes().size(), 1U);
  EXPECT_EQ(headless::ShownBoxes()[0].text, " ");
  EXPECT_EQ(headless::ShownBoxes()[0].caption, "This version cannot handle time varying C.");
  ExpectCells(
      model.lpszMatC, 1, 1, [](int, int) { return "0"; }, "C");
  ExpectBlockCells({"Z", 1, 1});
  ExpectBlockCells({"X0", 1, 1});
}

using QlpEchoTest = EchoTest;

TEST_F(QlpEchoTest, EchoHoldsHeaderVectorsAndMatricesWhenAsked) {
  // The counts announce six PC values and two PGC flags, and l is 0. Hence the body has no C
  // block, since C would have no columns, and a Z label with no rows under it.
  const std::string head = "echo title\n 1 1 0 1 7 0\n 3 6 5 0 9 2\nPGC 0 0\n";
  const std::string body = "A\n 2.5\nB\n -1\nZ\nWT\n a-text-of-fifteen b\nLAMBDAT\n c\nX0\n d\n";
  const std::string expectedHead =
      " echo title \n   n   m   l  nt   itv ireg \n   1   1   0   1   7   0 \n"
      "  ie  npc ncol nfor iterlim npgc \n   3   6    5    0        9   2 \n"
      " PGC \n   0     0  \n";
  // Without PC(1) = 1 only the header and the vectors.
  ASSERT_EQ(ImportQlpText(head + "PC 0 0 0 0 0 7\n" + body), 1);
  // Vectors are echoed five to a line, so the sixth PC value, 7, stands on a line of its own.
  EXPECT_EQ(Echo(), expectedHead + " PC \n   0     0     0     0     0  \n   7  \n");

  // Opening the debug file again starts it afresh: the echo compared below holds the second import
  // only.
  ASSERT_EQ(OpenDebugFile(DebugPath().string()), 1);
  ASSERT_EQ(ImportQlpText(head + "PC 1 0 0 0 0 0\n" + body), 1);
  const std::string pad12(12, ' ');
  // The fields given come to 55 characters, which with the 12 blanks in front makes rows of 67.
  auto row = [&](const std::string& fields) { return pad12 + fields + "\r\n"; };
  // The cell "a-text-of-fifteen" has 17 characters and is kept as 15, "a-text-of-fifte". The next
  // field starts after 13, so its "b" lands on the "t" and the blanks behind it wipe out the "e".
  EXPECT_EQ(Echo(), expectedHead + " PC \n   1     0     0     0     0  \n   0  \n" + "A\r\n" +
                        row("2.5" + std::string(52, ' ')) + "B\r\n" +
                        row("-1" + std::string(53, ' ')) + "Z\r\nWT\r\n" +
                        // A 15-character text runs into the next field, which writes over it.
                        row("a-text-of-fifb" + std::string(41, ' ')) + "LAMBDAT\r\n" +
                        row("c" + std::string(54, ' ')) + "X0\r\n" +
                        row("d" + std::string(54, ' ')));
}

TEST_F(QlpImportTest, UnreadableFilesLeaveTheStoreAsItWas) {
  // Fits a model with n, m, l and nt all 1, which is why WT and XDEST have two values each:
  // periods 0 and 1.
  const std::string blocks =
      "PGC 0 0 0 0 0\nPC 0\nA\n 1\nB\n 1\nC\n 1\nZ\n 1\nWT\n 1 1\nLAMBDAT\n 1\nX0\n 1\nXDEST\n 1 "
      "1\nUDEST\n 1\n";
  // Each text spoils one thing. 99999999999 does not fit an int at all, while 2147483647 does, but
  // the number of periods is one more. The 1000 by 1000 model stays below the 2000 states that
  // bring up a question. Cutting three characters off the blocks removes " 1" and the line end,
  // leaving the UDEST label without its value.
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty file", ""},
      {"title only", "title\n"},
      {"header cut short", "t\n 1 1 1 1 0\n"},
      {"size not a number", "t\n 1 x 1 1 0 1\n 0 1 5 0 5 5\n" + blocks},
      {"size with a fraction", "t\n 1 1.5 1 1 0 1\n 0 1 5 0 5 5\n" + blocks},
      {"negative size", "t\n -1 1 1 1 0 1\n 0 1 5 0 5 5\n" + blocks},
      {"negative periods", "t\n 1 1 1 -1 0 1\n 0 1 5 0 5 5\n" + blocks},
      {"periods beyond int", "t\n 1 1 1 99999999999 0 1\n 0 1 5 0 5 5\n" + blocks},
      {"largest int as periods", "t\n 1 1 1 2147483647 0 1\n 0 1 5 0 5 5\n" + blocks},
      {"model too large", "t\n 1000 1000 1 1 0 1\n 0 1 5 0 5 5\n" + blocks},
      {"negative column count", "t\n 1 1 1 1 0 1\n 0 1 -3 0 5 5\n" + blocks},
      {"negative vector length", "t\n 1 1 1 1 0 1\n 0 -1 5 0 5 5\n" + blocks},
      {"vector longer than the file", "t\n 1 1 1 1 0 1\n 0 2000000000 5 0 5 5\n" + blocks},
      {"flag not a number", "t\n 1 1 1 1 0 1\n 0 1 5 0 5 5\nPGC 0 0 x 0 0\n"},
      {"file ends inside a matrix",
       "t\n 1 1 1 1 0 1\n 0 1 5 0 5 5\n" + blocks.substr(0, blocks.size() - 3)},
      {"last block's label missing",
       "t\n 1 1 1 1 0 1\n 0 1 5 0 5 5\n" + blocks.substr(0, blocks.find("UDEST"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetModelStore();
    BuildModel({});
    // The store holds a full model before each attempt, so even a single size or cell written
    // before the fault was found would show.
    const ModelStore before = model;
    EXPECT_EQ(ImportQlpText(c.text), 0);
    ExpectSameModel(before, model);
  }
  // The good file that the cases spoil reads.
  EXPECT_EQ(ImportQlpText("t\n 1 1 1 1 0 1\n 0 1 5 0 5 5\n" + blocks), 1);
}

TEST_F(QlpImportTest, MissingFileIsRefused) {
  BuildModel({});
  const ModelStore before = model;
  EXPECT_EQ(ImportQlp(HWND{}, (Dir() / "absent.qlp").string(), ""), 0);
  ExpectSameModel(before, model);
}

TEST_F(QlpImportTest, ManyStatesAskFirst) {
  // 2001 is the first number of states above the limit of 2000. The text has no matrix blocks, so
  // the question must come from the header and not wait for them.
  const std::string text = "t\n 2001 1 1 1 0 1\n 0 1 5 0 5 5\nPGC 0\nPC 0\n";
  // Yes goes on, and a model of that size does not fit the store.
  BuildModel({});
  const ModelStore before = model;
  headless::ExpectBox(IDYES);
  EXPECT_EQ(ImportQlpText(text), 0);
  ASSERT_EQ(headless::ShownBoxes().size(), 1U);
  EXPECT_EQ(headless::ShownBoxes()[0].text, "Number of state variables > 2000.  Continue ?");
  EXPECT_EQ(headless::ShownBoxes()[0].caption, "Warning");
  EXPECT_EQ(headless::ShownBoxes()[0].type, MB_YESNO);
  ExpectSameModel(before, model);
  // No ends the import, not the program: the store as it was and nothing more asked.
  headless::ExpectBox(IDNO);
  // The -1 lets a caller tell a refusal by the user from an unreadable file, which gives 0.
  EXPECT_EQ(ImportQlpText(text), -1);
  EXPECT_EQ(headless::ShownBoxes().size(), 2U);
  ExpectSameModel(before, model);
}

}  // namespace

namespace {

TEST_F(QlpEchoTest, DecimalCommasChangeNeitherTheModelNorTheEcho) {
  ASSERT_EQ(ImportQlp(HWND{}, sidetest::Fixture("small.qlp").string(), ""), 1);
  // The copy and the echo text must be taken before the reset and before the debug file is opened
  // again, as both are then overwritten.
  const ModelStore plain = model;
  const std::string plainEcho = Echo();
  ResetModelStore();
  const bool german = sidetest::WithGermanLocale([&] {
    // Starts the echo afresh, so that it can be compared whole with the one from the first import.
    ASSERT_EQ(OpenDebugFile(DebugPath().string()), 1);
    ASSERT_EQ(ImportQlp(HWND{}, sidetest::Fixture("small.qlp").string(), ""), 1);
    EXPECT_EQ(Echo(), plainEcho);
  });
  // The skip has to come before the comparison: the store was reset above, and without the locale
  // there is no second import to compare with the first.
  if (!german) GTEST_SKIP() << "no German locale here";
  ExpectSameModel(plain, model);
}

}  // namespace
