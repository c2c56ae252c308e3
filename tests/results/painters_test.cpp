// The table body against positions worked out by hand. Headless metrics: cxChar 8, cyLine 16;
// the default format " %10.2f " is 12 characters wide, so a column is 96 pixels. The body
// starts at x0 = 90; in the rows layout the first line is at y0 + 2 lines = 26 + 32 = 58.
#include <string>
#include <vector>

#include "matrix/debugprint.h"
#include "model/store.h"
#include "results/methods.h"
#include "results/results_state.h"
#include "results/table_painters.h"
#include "results_fixture.h"
#include "solvers/solve_state.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

class PaintersTest : public ResultsTest {
 protected:
  // QLP with n = m = 1, T = 1: x = 1.5, 2.25; u = -0.5; J = 0.25.
  void MakeQlp() {
    MakeModel({.n = 1, .m = 1, .np = 0, .T = 1});
    Fill(model.xsQlp, {{1.5, 2.25}});
    Fill(model.usQlp, {{-0.5}});
    model.dCriterionQlp = 0.25;
    solveState.iMethodSel = 3300;
  }
  static void Columns() {
    model.bPeriodsAsRows = 0;
    model.bPeriodsAsColumns = 1;
  }
};

TEST_F(PaintersTest, QlpPeriodsAsRows) {
  MakeQlp();
  EXPECT_THAT(PaintBody(), ElementsAre(At(Num(1.5), 90, 58), At(Num(2.25), 90, 74),
                                       At(Num(-0.5), 282, 58),  // controls one free column on
                                       At("  Criterion QLP =", 90, 106), At(Num(0.25), 250, 106)));
}

TEST_F(PaintersTest, QlpPeriodsAsColumns) {
  MakeQlp();
  Columns();
  EXPECT_THAT(PaintBody(),
              ElementsAre(At(Num(1.5), 90, 58), At(Num(2.25), 186, 58), At(Num(-0.5), 90, 106),
                          At("  Criterion QLP =", 90, 154), At(Num(0.25), 250, 154)));
}

TEST_F(PaintersTest, ScrollOffsetsShiftTheWholeBody) {
  MakeQlp();
  EXPECT_THAT(PaintBody(40, 16),
              ElementsAre(At(Num(1.5), 50, 42), At(Num(2.25), 50, 58), At(Num(-0.5), 242, 42),
                          At("  Criterion QLP =", 50, 90), At(Num(0.25), 210, 90)));
}

TEST_F(PaintersTest, NoPeriodsAfterTheFirstPutsTheCriterionTwoLinesBelowTheStateRow) {
  MakeModel({.n = 1, .m = 1, .T = 0});
  model.xsQlp[1][0] = 3;
  solveState.iMethodSel = 3300;
  EXPECT_THAT(PaintBody(), ElementsAre(At(Num(3), 90, 58), At("  Criterion QLP =", 90, 90),
                                       At(Num(0), 250, 90)));
}

TEST_F(PaintersTest, SixPeriodsLeaveABlankLineAfterTheFifth) {
  MakeModel({.n = 1, .m = 1, .T = 5});
  Fill(model.xsQlp, {{0, 1, 2, 3, 4, 5}});
  Fill(model.usQlp, {{10, 11, 12, 13, 14}});
  solveState.iMethodSel = 3300;
  std::vector<std::string> expected;
  for (int t = 0; t <= 5; ++t) expected.push_back(At(Num(t), 90, 58 + 16 * t + (t == 5 ? 16 : 0)));
  for (int t = 0; t <= 4; ++t) expected.push_back(At(Num(10 + t), 282, 58 + 16 * t));
  // The control block ends with period 4 and its blank line: 58 + 6 lines, then 2 more.
  expected.push_back(At("  Criterion QLP =", 90, 186));
  expected.push_back(At(Num(0), 250, 186));
  EXPECT_THAT(PaintBody(), ElementsAreArray(expected));
}

TEST_F(PaintersTest, TwoMethodsWithDesiredPathsPeriodsAsRows) {
  MakeModel({.n = 1, .m = 1, .T = 1});
  Fill(model.xsCe, {{1, 2}});
  Fill(model.xsCeWo, {{3, 4}});
  Fill(model.xtwsCe, {{5, 6}});
  Fill(model.xtwsCeWo, {{99, 99}});  // only the first method's desired paths are shown
  Fill(model.usCe, {{7}});
  Fill(model.usCeWo, {{8}});
  Fill(model.utwsCe, {{9}});
  model.dCriterionCe = 1.25;
  model.dCriterionCeWo = 2.5;
  resultsState.bShowDesired = 1;
  solveState.iMethodSel = 3332;  // CE-CEWO
  // Per state: CE, CEWO, desired of CE; the controls start after one free column.
  EXPECT_THAT(PaintBody(),
              ElementsAre(At(Num(1), 90, 58), At(Num(3), 186, 58), At(Num(5), 282, 58),
                          At(Num(2), 90, 74), At(Num(4), 186, 74), At(Num(6), 282, 74),
                          At(Num(7), 474, 58), At(Num(8), 570, 58), At(Num(9), 666, 58),
                          At("  Criterion CE =", 90, 106), At(Num(1.25), 250, 106),
                          At("  Criterion CEWO =", 90, 122), At(Num(2.5), 250, 122)));
}

TEST_F(PaintersTest, TwoMethodsPeriodsAsColumnsStackMethodAndDesiredLines) {
  MakeModel({.n = 1, .m = 1, .T = 1});
  Fill(model.xsCe, {{1, 2}});
  Fill(model.xsOlf, {{3, 4}});
  Fill(model.xtwsCe, {{5, 6}});
  Fill(model.usCe, {{7}});
  Fill(model.usOlf, {{8}});
  Fill(model.utwsCe, {{9}});
  resultsState.bShowDesired = 1;
  solveState.iMethodSel = 3336;  // CE-OLF
  Columns();
  // First value line 10 + 4 lines = 74; a state takes K + 1 + d = 4 lines.
  EXPECT_THAT(
      PaintBody(),
      ElementsAre(At(Num(1), 90, 74), At(Num(3), 90, 90), At(Num(5), 90, 106), At(Num(2), 186, 74),
                  At(Num(4), 186, 90), At(Num(6), 186, 106), At(Num(7), 90, 170),
                  At(Num(8), 90, 186), At(Num(9), 90, 202), At("  Criterion CE =", 90, 266),
                  At(Num(0), 250, 266), At("  Criterion OLF =", 90, 282), At(Num(0), 250, 282)));
}

struct ParamCase {
  const char* name;
  int policy;
  bool columns;
  std::vector<std::string> params;  // what follows the criterion value
};

TEST_F(PaintersTest, ParameterBlockOfOneCompareMethod) {
  const std::vector<ParamCase> cases = {
      {"rows, constant true parameters",
       406,
       false,
       {At(Num(0.5), 474, 58), At(Num(0.75), 474, 74), At("True Value", 378, 122),
        At(Num(0.9), 474, 122)}},
      {"rows, moved true parameters",
       407,
       false,
       {At(Num(0.5), 474, 58), At(Num(0.9), 570, 58), At(Num(0.75), 474, 74),
        At(Num(0.95), 570, 74)}},
      // Columns: the last criterion line is at 154; the acronym line of the parameter 3 lines
      // below, its "est" line one more.
      {"columns, constant true parameters",
       406,
       true,
       {At(Num(0.5), 90, 202), At(Num(0.75), 186, 202), At("True Value", 282, 186),
        At(Num(0.9), 282, 202)}},
      {"columns, moved true parameters",
       407,
       true,
       {At(Num(0.5), 90, 218), At(Num(0.9), 90, 234), At(Num(0.75), 186, 218),
        At(Num(0.95), 186, 234)}},
  };
  for (const ParamCase& c : cases) {
    ResetModelStore();
    MakeModel({.n = 1, .m = 1, .np = 1, .T = 1, .iPolicyToParam = c.policy});
    model.bPeriodsAsRows = c.columns ? 0 : 1;
    model.bPeriodsAsColumns = c.columns ? 1 : 0;
    Fill(model.thetasCe, {{0.5, 0.75}});
    Fill(model.thetatrueCe, {{0.9, 0.95}});
    resultsState.bShowParameters = 1;
    solveState.iMethodSel = 3312;  // CE
    const std::vector<std::string> body = PaintBody();
    ASSERT_GE(body.size(), 5u) << c.name;
    EXPECT_THAT(std::vector<std::string>(body.begin() + 5, body.end()), ElementsAreArray(c.params))
        << c.name;
  }
}

// Three methods (CEWO, OLF, OLIN), T = 0, moved true parameters: each method's estimate and
// true value beside (rows) or under (columns) each other.
TEST_F(PaintersTest, ThreeMethodsWithMovedParameters) {
  for (const bool columns : {false, true}) {
    ResetModelStore();
    MakeModel({.n = 1, .m = 1, .np = 1, .T = 0, .iPolicyToParam = 407});
    model.bPeriodsAsRows = columns ? 0 : 1;
    model.bPeriodsAsColumns = columns ? 1 : 0;
    model.xsCeWo[1][0] = 1;
    model.xsOlf[1][0] = 2;
    model.xsOlfIn[1][0] = 3;
    model.thetasCeWo[1][0] = 4;
    model.thetatrueCeWo[1][0] = 5;
    model.thetasOlf[1][0] = 6;
    model.thetatrueOlf[1][0] = 7;
    model.thetasOlfIn[1][0] = 8;
    model.thetatrueOlfIn[1][0] = 9;
    resultsState.bShowParameters = 1;
    solveState.iMethodSel = 3364;
    const std::vector<std::string> rows = {At(Num(1), 90, 58),   At(Num(2), 186, 58),
                                           At(Num(3), 282, 58),  At("  Criterion CEWO =", 90, 90),
                                           At(Num(0), 250, 90),  At("  Criterion OLF =", 90, 106),
                                           At(Num(0), 250, 106), At("  Criterion OLIN =", 90, 122),
                                           At(Num(0), 250, 122), At(Num(4), 858, 58),
                                           At(Num(5), 954, 58),  At(Num(6), 1050, 58),
                                           At(Num(7), 1146, 58), At(Num(8), 1242, 58),
                                           At(Num(9), 1338, 58)};
    // Columns: a variable takes K + 1 = 4 lines; the controls have no period; the parameter's
    // method lines are three apart (est, true, blank).
    const std::vector<std::string> cols = {At(Num(1), 90, 74),   At(Num(2), 90, 90),
                                           At(Num(3), 90, 106),  At("  Criterion CEWO =", 90, 266),
                                           At(Num(0), 250, 266), At("  Criterion OLF =", 90, 282),
                                           At(Num(0), 250, 282), At("  Criterion OLIN =", 90, 298),
                                           At(Num(0), 250, 298), At(Num(4), 90, 346),
                                           At(Num(5), 90, 362),  At(Num(6), 90, 394),
                                           At(Num(7), 90, 410),  At(Num(8), 90, 442),
                                           At(Num(9), 90, 458)};
    EXPECT_THAT(PaintBody(), ElementsAreArray(columns ? cols : rows)) << columns;
  }
}

TEST_F(PaintersTest, DeterministicSelectionsHaveNoParameterBlock) {
  MakeModel({.n = 1, .m = 1, .np = 1, .T = 1});
  resultsState.bShowParameters = 1;
  solveState.iMethodSel = 3300;
  const std::vector<std::string> body = PaintBody();
  EXPECT_EQ(body.size(), 5u);
  for (const std::string& text : body) EXPECT_EQ(text.find("True Value"), std::string::npos);
}

TEST_F(PaintersTest, NoParametersStillLabelsTheTrueValueRow) {
  MakeModel({.n = 1, .m = 1, .np = 0, .T = 1, .iPolicyToParam = 406});
  resultsState.bShowParameters = 1;
  solveState.iMethodSel = 3320;  // OLF
  const std::vector<std::string> body = PaintBody();
  ASSERT_FALSE(body.empty());
  EXPECT_EQ(body.back(), At("True Value", 378, 122));
}

TEST_F(PaintersTest, SelectionsWithoutAMethodSetDrawNoBody) {
  MakeQlp();
  for (const int sel : {0, 2160, 2174, 3301, 3368}) {
    solveState.iMethodSel = sel;
    EXPECT_THAT(PaintBody(), IsEmpty()) << sel;
  }
}

TEST_F(PaintersTest, ResultSetsSmallerThanTheSizesDrawOnlyWhatTheyHold) {
  MakeQlp();
  model.n = 3;  // sizes changed after the solve: rows 2 and 3 do not exist
  model.xsQlp = mat2(1, 1, 0, 0);
  const std::vector<std::string> body = PaintBody();
  EXPECT_THAT(body, ::testing::Contains(At(Num(0), 90, 58)));
  EXPECT_EQ(body.size(), 4u) << "one state value, one control, the criterion line";
}

TEST_F(PaintersTest, ThreeDigitExponentsAndLongNumbers) {
  MakeQlp();
  debugPrint.iNumberFormat = 786;
  SetNumberFormat(786);
  model.xsQlp[1][0] = 123.45;
  model.xsQlp[1][1] = 1e300;
  const std::vector<std::string> body = PaintBody();
  ASSERT_GE(body.size(), 2u);
  EXPECT_EQ(body[0], At("  1.23E+002 ", 90, 58));
  EXPECT_EQ(body[1], At("  1.00E+300 ", 90, 74));
  // " %8.0f " of a huge value is drawn whole, running into the next column.
  SetNumberFormat(770);
  EXPECT_EQ(PaintBody()[1].size(), Num(1e300, " %8.0f ").size() + std::string("@90,74").size());
}

// Every format at its widest value: the columns widen so that each number ends before the
// next one on its line starts (a text is drawn on an opaque background, so a number running
// into the next column would lose its end under it).
TEST_F(PaintersTest, EveryFormatsWidestNumberStaysWhole) {
  struct Case {
    int format;
    double value;
  };
  const std::vector<Case> cases = {
      {785, -5.8156e-102}, {786, -1.5e-300},    {790, -9.87654321e-250}, {795, -1.2345e-100},
      {770, -1e12},        {778, 123456789.25}, {784, -98765.4321},
  };
  for (const Case& c : cases) {
    for (const bool columns : {false, true}) {
      SCOPED_TRACE(std::to_string(c.format) + (columns ? " columns" : " rows"));
      ResetModelStore();
      MakeModel({.n = 2, .m = 1, .np = 0, .T = 1});
      Fill(model.xsQlp, {{c.value, c.value}, {c.value, c.value}});
      Fill(model.usQlp, {{c.value}});
      model.dCriterionQlp = c.value;
      solveState.iMethodSel = 3300;
      resultsState.bShowDesired = 1;
      Fill(model.xtwsQlp, {{c.value, c.value}, {c.value, c.value}});
      Fill(model.utwsQlp, {{c.value}});
      model.bPeriodsAsRows = 1;
      if (columns) Columns();
      SetNumberFormat(c.format);
      SetDisplayMethodCount();
      SetDisplayMethodNames();
      ResultsView view = TakeResultsView();
      MeasureResultsView(view);
      RecordingCanvas canvas({8000, 4000});
      DrawResultsTable(view, canvas, 0, 0);
      const std::string whole = Num(c.value, FindNumberFormat(c.format)->format.data());
      std::vector<TextRecord> numbers;
      for (const TextRecord& t : canvas.Texts())
        if (t.text.find("Criterion") == std::string::npos) numbers.push_back(t);
      ASSERT_FALSE(numbers.empty());
      for (const TextRecord& t : numbers) EXPECT_EQ(t.text, whole);
      EXPECT_GE(view.cxColumn, static_cast<int>(whole.size()) * view.cxChar);
      for (const TextRecord& a : numbers) {
        for (const TextRecord& b : numbers) {
          if (a.at.y == b.at.y && a.at.x < b.at.x) {
            EXPECT_LE(a.at.x + a.extent.cx, b.at.x) << a.text << " at " << a.at.x;
          }
        }
      }
    }
  }
}

TEST_F(PaintersTest, ColumnsKeepTheirWidthWhenTheNumbersFit) {
  MakeQlp();
  SetDisplayMethodCount();
  ResultsView view = TakeResultsView();
  MeasureResultsView(view);
  EXPECT_EQ(view.cxColumn, 96);
}

// A method that no solve has filled for the model in the store says so in its columns and its
// criterion line, in both layouts, beside a solved method's numbers.
TEST_F(PaintersTest, AMethodNeverRunSaysItIsNotSolved) {
  struct Case {
    const char* what;
    bool columns;
    std::vector<std::string> body;
  };
  // HCFR-CE with CE never run, n = m = 1, T = 1, desired paths shown (they are HCFR's).
  const std::vector<Case> cases = {
      {"rows",
       false,
       {At(Num(1), 90, 58), At(" not solved", 186, 58), At(Num(3), 282, 58), At(Num(2), 90, 74),
        At(Num(4), 282, 74), At(Num(5), 474, 58), At(" not solved", 570, 58), At(Num(6), 666, 58),
        At("  Criterion HCFR =", 90, 106), At(Num(7), 250, 106), At("  Criterion CE =", 90, 122),
        At(" not solved", 250, 122)}},
      {"columns",
       true,
       {At(Num(1), 90, 74), At(" not solved", 90, 90), At(Num(3), 90, 106), At(Num(2), 186, 74),
        At(Num(4), 186, 106), At(Num(5), 90, 170), At(" not solved", 90, 186), At(Num(6), 90, 202),
        At("  Criterion HCFR =", 90, 266), At(Num(7), 250, 266), At("  Criterion CE =", 90, 282),
        At(" not solved", 250, 282)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetModelStore();
    MakeModel({.n = 1, .m = 1, .np = 0, .T = 1});
    model.bResultsSolved[4] = 0;  // CE
    Fill(model.xsHcfr, {{1, 2}});
    Fill(model.xtwsHcfr, {{3, 4}});
    Fill(model.usHcfr, {{5}});
    Fill(model.utwsHcfr, {{6}});
    model.dCriterionHcfr = 7;
    model.dCriterionCe = 8;
    Fill(model.xsCe, {{9, 9}});
    resultsState.bShowDesired = 1;
    model.bPeriodsAsRows = 1;
    if (c.columns) Columns();
    solveState.iMethodSel = 3328;  // HCFR-CE
    EXPECT_THAT(PaintBody(), ElementsAreArray(c.body));
  }
}

TEST_F(PaintersTest, SolvesMarkTheirResultsAndNewSizesForgetThem) {
  ResetModelStore();
  for (int method = 1; method <= 7; ++method) EXPECT_FALSE(ResultsSolved(method)) << method;
  MarkResultsSolved(1);
  MarkResultsSolved(6);
  EXPECT_TRUE(ResultsSolved(1));
  EXPECT_TRUE(ResultsSolved(6));
  ForgetSolvedResults(3);
  EXPECT_TRUE(ResultsSolved(1)) << "new parameter paths leave QLP's results";
  EXPECT_FALSE(ResultsSolved(6));
  MarkResultsSolved(6);
  model.n = model.m = 1;
  model.nPeriods = 2;
  model.nt = 1;
  AllocVarNamesAndResults();
  for (int method = 1; method <= 7; ++method) EXPECT_FALSE(ResultsSolved(method)) << method;
}

}  // namespace
