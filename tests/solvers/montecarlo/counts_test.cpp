// The lowest-criterion counts and the two summary boxes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "compare_fixture.h"
#include "matrix/debugflags.h"
#include "model/store.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "solvers/montecarlo/counts.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Counts = std::array<int, kMcMethods>;
using Criteria = std::array<double, kMcMethods>;

// The flags are in the order HCFR, CE, CEWO, OLF, OLIN, the same as in Counts and Criteria, so one
// index means the same method in all three.
void Select(const std::array<int, kMcMethods>& flags) {
  model.bMethodHcfr = static_cast<CheckFlag>(flags[0]);
  model.bMethodCe = static_cast<CheckFlag>(flags[1]);
  model.bMethodCeWo = static_cast<CheckFlag>(flags[2]);
  model.bMethodOlf = static_cast<CheckFlag>(flags[3]);
  model.bMethodOlfIn = static_cast<CheckFlag>(flags[4]);
}

class CountsTest : public CompareTest {};

TEST_F(CountsTest, LowestCriterionCountsFollowTheSelectedSet) {
  struct Case {
    const char* name;
    std::array<int, kMcMethods> selected;
    // Methods that are not selected hold 0, mostly below the selected criteria. In "CE and CEWO"
    // the values are 0, 3, 2, 0, 0 and CEWO must still win, so a count that looked at unselected
    // methods would fail.
    Criteria criteria;
    Counts expected;
  };
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  // In a pair at most one method is counted and a tie goes to the earlier: 5 and 5 give 1 and 0.
  // In a triple every method at the minimum is counted: 7, 7, 7 give 1, 1, 1. Sets outside the
  // supported pairs and triples, such as a single method or all five, leave the counts at zero.
  const Case cases[] = {
      {"pair tie goes to the earlier", {1, 1, 0, 0, 0}, {5, 5, 0, 0, 0}, {1, 0, 0, 0, 0}},
      {"pair later strictly lower", {1, 1, 0, 0, 0}, {5, 4, 0, 0, 0}, {0, 1, 0, 0, 0}},
      {"CE and CEWO", {0, 1, 1, 0, 0}, {0, 3, 2, 0, 0}, {0, 0, 1, 0, 0}},
      {"CE and OLF, CE lower", {0, 1, 0, 1, 0}, {0, 1, 0, 2, 0}, {0, 1, 0, 0, 0}},
      {"CE and OLIN", {0, 1, 0, 0, 1}, {0, 2, 0, 0, 1}, {0, 0, 0, 0, 1}},
      {"CEWO and OLF", {0, 0, 1, 1, 0}, {0, 0, 2, 2, 0}, {0, 0, 1, 0, 0}},
      {"OLF and OLIN", {0, 0, 0, 1, 1}, {0, 0, 0, 3, 1}, {0, 0, 0, 0, 1}},
      {"HCFR and OLF", {1, 0, 0, 1, 0}, {4, 0, 0, 3, 0}, {0, 0, 0, 1, 0}},
      {"triple all equal", {0, 1, 0, 1, 1}, {0, 7, 0, 7, 7}, {0, 1, 0, 1, 1}},
      {"triple one lowest", {1, 1, 0, 1, 0}, {3, 2, 0, 4, 0}, {0, 1, 0, 0, 0}},
      {"triple two tied lowest", {0, 0, 1, 1, 1}, {0, 0, 2, 1, 1}, {0, 0, 0, 1, 1}},
      {"CEWO and OLIN are not counted", {0, 0, 1, 0, 1}, {0, 0, 1, 0, 2}, {0, 0, 0, 0, 0}},
      {"a single method", {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}},
      {"all five", {1, 1, 1, 1, 1}, {1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}},
      {"other triple", {1, 1, 1, 0, 0}, {1, 2, 3, 0, 0}, {0, 0, 0, 0, 0}},
      // A criterion that is not finite (a diverged run) never counts and beats nothing.
      {"pair earlier not a number", {1, 1, 0, 0, 0}, {nan, 9, 0, 0, 0}, {0, 1, 0, 0, 0}},
      {"pair later not a number", {1, 1, 0, 0, 0}, {9, nan, 0, 0, 0}, {1, 0, 0, 0, 0}},
      {"pair both not a number", {1, 1, 0, 0, 0}, {nan, nan, 0, 0, 0}, {0, 0, 0, 0, 0}},
      {"pair earlier +inf", {0, 1, 0, 1, 0}, {0, inf, 0, 7, 0}, {0, 0, 0, 1, 0}},
      {"pair later -inf", {0, 1, 0, 1, 0}, {0, 7, 0, -inf, 0}, {0, 1, 0, 0, 0}},
      {"pair both +inf", {0, 0, 0, 1, 1}, {0, 0, 0, inf, inf}, {0, 0, 0, 0, 0}},
      {"pair -inf and nan", {0, 1, 1, 0, 0}, {0, -inf, nan, 0, 0}, {0, 0, 0, 0, 0}},
      {"triple one not a number", {0, 1, 0, 1, 1}, {0, 2, 0, nan, 2}, {0, 1, 0, 0, 1}},
      {"triple -inf beats nothing", {1, 1, 0, 1, 0}, {-inf, 3, 0, 4, 0}, {0, 1, 0, 0, 0}},
      {"triple one finite", {0, 0, 1, 1, 1}, {0, 0, inf, nan, 5}, {0, 0, 0, 0, 1}},
      {"triple none finite", {0, 1, 0, 1, 1}, {0, nan, 0, inf, -inf}, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Select(c.selected);
    // The update adds to what is there, so each case starts from zero.
    Counts counts{};
    UpdateLowestCriterionCount(counts, c.criteria);
    EXPECT_EQ(counts, c.expected);
  }
}

TEST_F(CountsTest, SummaryBoxesShowEveryMethod) {
  // Two runs with CE and OLF: CE 10 and 9, OLF 12 and 8.
  Select({0, 1, 0, 1, 0});
  Counts counts{};
  // CE is lower in the first run (10 against 12) and OLF in the second (8 against 9), which gives
  // each of them one count.
  UpdateLowestCriterionCount(counts, {0, 10, 0, 12, 0});
  UpdateLowestCriterionCount(counts, {0, 9, 0, 8, 0});
  // Rows are runs and columns are methods, both from 1, while the arrays count from 0: CE is
  // column 2 here but index 1 in the sums.
  DoubleMatrix mcResults = mat2(1, 2, 1, 5);
  mcResults[1][2] = 10, mcResults[1][4] = 12, mcResults[2][2] = 9, mcResults[2][4] = 8;
  std::array<double, kMcMethods> averages{};
  headless::ExpectBox(IDOK);
  headless::ExpectBox(IDOK);
  debugFlags.bDbgMcSummary = 1;
  OpenDebugFile("counts_summary");
  // The sums are 10 + 9 = 19 and 12 + 8 = 20; divided by the 2 runs they give the averages 9.5 and
  // 10, which also come back in averages.
  CriterionSummary(2, counts, {0, 19, 0, 20, 0}, averages, mcResults);
  const std::string dbg = CloseDebugFile();

  const auto& boxes = headless::ShownBoxes();
  ASSERT_EQ(boxes.size(), 2U);
  EXPECT_EQ(boxes[0].caption, "Method Count");
  EXPECT_EQ(boxes[0].text, "HCFR = 0, CE = 1, CEWO = 0, OLF = 1, OLIN = 0");
  EXPECT_EQ(boxes[1].caption, "Average Criterion Values");
  // The text is compared exactly, including the two spaces before OLIN.
  EXPECT_EQ(boxes[1].text, "HCFR = 0, CE = 9.5, CEWO = 0, OLF = 10,  OLIN = 0");
  EXPECT_EQ(boxes[0].owner, HWND{});
  EXPECT_THAT(averages, ElementsAre(0.0, 9.5, 0.0, 10.0, 0.0));

  EXPECT_THAT(dbg, HasSubstr("\r\n         HCFR        CE        CEWO         OLF          OLIN"));
  // The table is read back run by run: five values of run 1, then five of run 2.
  EXPECT_THAT(EntryValues(dbg, "mcResults"), ElementsAre(0, 10, 0, 12, 0, 0, 9, 0, 8, 0));
  EXPECT_THAT(EntryValues(dbg, "Average Criterion Value for CE"), ElementsAre(9.5));
  EXPECT_THAT(EntryValues(dbg, "Average Criterion Value for OLIN"), ElementsAre(0.0));
  EXPECT_THAT(EntryValues(dbg, "Runs with Lowest Criterion in OLF"), ElementsAre(1.0));
  EXPECT_LT(dbg.find("Average Criterion Value for OLIN"),
            dbg.find("Runs with Lowest Criterion in HCFR"));
}

TEST_F(CountsTest, SummaryWithoutADebugFileShowsTheBoxesOnly) {
  headless::ExpectBox(IDOK);
  headless::ExpectBox(IDOK);
  // The print flag is on but no debug file is open, so the flag alone must not get in the way of
  // the boxes or of the average 3 / 3 = 1.
  debugFlags.bDbgMcSummary = 1;
  std::array<double, kMcMethods> averages{};
  CriterionSummary(3, {}, {3, 0, 0, 0, 0}, averages, mat2(1, 3, 1, 5));
  EXPECT_EQ(headless::ShownBoxes().size(), 2U);
  EXPECT_DOUBLE_EQ(averages[0], 1.0);
}

// The table the runs keep in a file prints byte for byte as the whole matrix would, across the
// pieces it is read back in; without a debug file nothing is kept.
TEST_F(CountsTest, KeptTablePrintsAsTheMatrix) {
  // A small number of runs could fit in one piece and leave the joins between pieces untested.
  constexpr int kRuns = 9000;
  DoubleMatrix whole = mat2(1, kRuns, 1, kMcMethods);
  McRunCriteria kept(true);
  for (int r = 1; r <= kRuns; ++r) {
    std::array<double, kMcMethods> row{};
    // The matrix and the row get the identical double. The values run from -6.749 (r = 1, k = 1)
    // to 2243.005 (r = 9000, k = 5), so signs and widths vary in the print.
    for (int k = 1; k <= kMcMethods; ++k) row[k - 1] = whole[r][k] = r * 0.25 + k * 1e-3 - 7.0;
    kept.Add(row);
  }
  EXPECT_EQ(kept.Rows(), kRuns);
  std::vector<std::string> prints;
  for (const bool fromFile : {false, true}) {
    headless::ExpectBox(IDOK);
    headless::ExpectBox(IDOK);
    debugFlags.bDbgMcSummary = 1;
    std::array<double, kMcMethods> averages{};
    OpenDebugFile("counts_kept");
    if (fromFile) {
      // Counts and sums are empty in both passes, which leaves the source of the table as the only
      // difference between the two prints.
      CriterionSummary(kRuns, {}, {}, averages, kept);
    } else {
      CriterionSummary(kRuns, {}, {}, averages, whole);
    }
    prints.push_back(CloseDebugFile());
  }
  EXPECT_THAT(prints[1], HasSubstr("\n mcResults \n"));
  EXPECT_TRUE(prints[0] == prints[1]);
  // Constructed with false, the object drops the rows it is given, so Rows stays 0 after an Add.
  McRunCriteria none(false);
  none.Add({1, 2, 3, 4, 5});
  EXPECT_EQ(none.Rows(), 0);
}

}  // namespace
