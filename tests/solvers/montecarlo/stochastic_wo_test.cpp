// Stochastic w/o Updating: runs of the handcrafted rule on the system with additive noise.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "compare_fixture.h"
#include "matrix/debugflags.h"
#include "model/store.h"
#include "platform/cursor.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "solvers/montecarlo/stochastic_wo.h"
#include "solvers/solve_state.h"

namespace {

using ::testing::SizeIs;

// Runs SolveStochWoUp on a scalar model over two periods with the handcrafted rule selected and
// checks the stored path, the message boxes and the return value. MakeModel fills the global model
// and the method selection, and each test then changes what it needs before solving. With noise
// source 454 the path can be computed by hand; with 455 only counts and differences are checked.
// Boxes are queued with ExpectBox before the solve and inspected afterwards.
class StochWoTest : public CompareTest {
 protected:
  // Noise read in as zero: x(k+1) = 0.9 x + u with u = -0.3 x + 0.1 from x = 1 gives
  // x = (1, 0.7, 0.52), u = (-0.2, -0.11).
  static void MakeModel(int nmc, int source) {
    MakeCompareModel(nmc, 2);
    model.iStochasticTerms = 1722;
    model.iRandomSource = static_cast<OptionCode>(source);
    stochWoMethods.bMethodWoHcfr = 1;
  }
};

TEST_F(StochWoTest, OneRunOfTheRuleEndsWithItsBox) {
  struct Case {
    const char* name;
    int ce, olf;
    std::string caption, text;
  };
  // J = 1/2 (1 + 0.49 + 0.2704) + 1/2 (0.04 + 0.0121).
  for (const Case& c :
       {Case{"HCFR alone", 0, 0, "HCFR", "Solved with handcrafted feedback rule."},
        Case{"HCFR and CE", 1, 0, "HCFR Criterion", "HCFR Criterion = 9.062500E-001"},
        Case{"HCFR and OLF", 0, 1, "HCFR Criterion", "HCFR Criterion = 9.062500E-001"}}) {
    SCOPED_TRACE(c.name);
    // Drops the box of the previous case, which would otherwise be counted in the size check
    // below.
    headless::Reset();
    MakeModel(1, 454);
    stochWoMethods.bMethodWoCe = static_cast<std::int16_t>(c.ce);
    stochWoMethods.bMethodWoOlf = static_cast<std::int16_t>(c.olf);
    headless::ExpectBox(IDOK);
    EXPECT_EQ(SolveStochWoUp(HWND{}), 1);
    ASSERT_THAT(headless::ShownBoxes(), SizeIs(1));
    // With the rule alone the box only says that it was solved; once another method is selected
    // too, the box gives the criterion.
    EXPECT_EQ(headless::ShownBoxes()[0].caption, c.caption);
    // The criterion is 0.8802 + 0.02605 = 0.90625, printed in exponent form with three exponent
    // digits.
    EXPECT_EQ(headless::ShownBoxes()[0].text, c.text);
    EXPECT_DOUBLE_EQ(model.xsHcfr[1][0], 1.0);
    // 0.9 * 1 - 0.2 = 0.7; then u = -0.21 + 0.1 = -0.11 and x = 0.63 - 0.11 = 0.52.
    EXPECT_DOUBLE_EQ(model.xsHcfr[1][1], 0.7);
    EXPECT_DOUBLE_EQ(model.xsHcfr[1][2], 0.52);
    EXPECT_DOUBLE_EQ(model.usHcfr[1][1], -0.11);
    EXPECT_FALSE(IsWaitCursorShown());
  }
}

TEST_F(StochWoTest, SeveralRunsShowNothingAndKeepTheLastRun) {
  MakeModel(4, 455);
  stochWoMethods.bMethodWoCe = 1;
  debugFlags.bDbgCriterionFinal = 1;
  debugFlags.bDbgRanVarsMeans = 1;
  OpenDebugFile("stochwo_runs");
  EXPECT_EQ(SolveStochWoUp(HWND{}), 1);
  const std::string dbg = CloseDebugFile();
  EXPECT_TRUE(headless::ShownBoxes().empty());
  EXPECT_TRUE(ResultsSolved(iMethodHcfr));
  // Generated noise moves the path off the noiseless one; only run 1 prints its criterion.
  EXPECT_NE(model.xsHcfr[1][2], 0.52);
  EXPECT_THAT(EntryValues(dbg, "criterion in SolveStochWoUpHcfrCrit"), SizeIs(1));
  // Equal first and last positions mean that the label occurs exactly once in the four runs.
  EXPECT_EQ(dbg.find("criterion in SolveStochWoUpHcfrCrit"),
            dbg.rfind("criterion in SolveStochWoUpHcfrCrit"));
  EXPECT_THAT(EntryValues(dbg, "xsimean in maincompare"), SizeIs(1));
  EXPECT_THAT(EntryValues(dbg, "xsicovar in maincompare - only for time period 0"), SizeIs(1));
}

TEST_F(StochWoTest, APathThatIsNotFiniteIsReportedOnce) {
  MakeModel(3, 454);
  // From x = 1 the first step is still about 1e308, and the second multiplies it by 1e308 again
  // and overflows to infinity. This happens in each of the three runs, yet one box is queued and
  // one expected; the solve still returns 1.
  SetCells(model.lpszMatA, {"1e308"});
  headless::ExpectBox(IDOK);
  EXPECT_EQ(SolveStochWoUp(HWND{}), 1);
  ASSERT_THAT(headless::ShownBoxes(), SizeIs(1));
  EXPECT_EQ(headless::ShownBoxes()[0].caption, "Warning!");
  EXPECT_THAT(headless::ShownBoxes()[0].text,
              ::testing::HasSubstr("The solution is not finite. Likely cause: the handcrafted"));
}

TEST_F(StochWoTest, DeterministicModelIsRefused) {
  MakeModel(1, 454);
  // Replaces the level that MakeModel set, so the solver itself has to refuse.
  model.iStochasticTerms = 1720;
  headless::ExpectBox(IDOK);
  EXPECT_EQ(SolveStochWoUp(HWND{}), 0);
  ASSERT_THAT(headless::ShownBoxes(), SizeIs(1));
  EXPECT_EQ(headless::ShownBoxes()[0].caption, "Warning!!");
  // The state path still holds zero in period 1: nothing was solved or stored before the refusal.
  EXPECT_DOUBLE_EQ(model.xsHcfr[1][1], 0.0);
}

}  // namespace
