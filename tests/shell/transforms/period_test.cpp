/*
 * Checks how the global model follows a change of its terminal period. The tests of the change
 * itself build a store, write the new terminal and its derived counts with SetTerminal, queue the
 * message boxes they expect, and then call ChangeTerminalPeriod with the old terminal, because the
 * model already holds the new one by then. Results are compared with copies taken before the
 * change. The last test goes through the menu command, with a lambda standing in for the Size
 * dialog.
 */
#include <map>
#include <string>
#include <vector>

#include "shell/transforms/size.h"
#include "shell/transforms/size_menu.h"
#include "tests/shell/transform_fixture.h"

namespace {

// Puts the model in the state ChangeTerminalPeriod expects: numbers and their texts are new,
// matrices still have the old width. With initial period 0, terminal 5 gives 6 periods and nt 5.
// With initial period 2, terminal 0 gives -1 and -2, the case the refusal test needs.
void SetTerminal(int terminal) {
  ModelStore& s = model;
  s.nTerminalPeriod = terminal;
  s.szTerminalPeriod = std::to_string(terminal);
  s.nPeriods = terminal - s.nInitialPeriod + 1;
  s.szPeriods = std::to_string(s.nPeriods);
  s.nt = s.nPeriods - 1;
  s.szNt = std::to_string(s.nt);
}

std::vector<StoreShape> Shapes() {
  StoreShape varying;  // every time-varying form, at measurement error
  varying.iWForm = 414;
  varying.iLambdaForm = 416;
  varying.iXdesForm = 418;
  varying.iUdesForm = 421;
  varying.iZForm = 411;
  StoreShape constant;  // the constant forms, at parameter uncertainty
  constant.iStochasticTerms = 1724;
  // Copied once the form codes are set, so it differs from varying only in the stochastic level.
  StoreShape deterministic = varying;
  deterministic.iStochasticTerms = 1720;
  return {varying, constant, deterministic};
}

class PeriodTransformTest : public TransformTest {};

// Later terminal periods append "0" periods, earlier ones drop the last; every period-wide
// matrix and the period labels follow, the paths are made for the new horizon.
TEST_F(PeriodTransformTest, PeriodWideMatricesFollowTheTerminalPeriod) {
  // The store is built with terminal 3, so these values grow it, shrink it, leave it alone and
  // reduce it to a single period.
  const int terminals[] = {5, 1, 3, 0};
  for (const StoreShape& shape : Shapes()) {
    for (int terminal : terminals) {
      SCOPED_TRACE("level " + std::to_string(shape.iStochasticTerms) + ", terminal 3 to " +
                   std::to_string(terminal));
      StartCase();
      BuildStore(shape);
      // Copies are needed because the change writes to the model's own matrices.
      std::map<std::string, CellMatrix> before;
      for (const MatrixSpec& spec : ModelMatrices()) before[spec.name] = model.*spec.member;
      const AcronymList labels = model.lpszPeriodLabels;
      // A marker that must be gone afterwards, even when the terminal goes from 3 to 3, since the
      // paths are made anew in that case too.
      model.xsQlp[1][0] = 7.0;
      SetTerminal(terminal);
      QueueBoxes({Done("Changed the terminal time period.")});
      EXPECT_TRUE(ChangeTerminalPeriod(3));

      // Period-wide matrices have one column more than those over the horizon. From terminal 3 to
      // 5 the first go from 4 columns to 6, the second from 3 to 5.
      const int P = terminal + 1, T = terminal;
      for (const MatrixSpec& spec : ModelMatrices()) {
        const CellMatrix& now = model.*spec.member;
        const CellMatrix& old = before[spec.name];
        // The dimension alone does not decide. reshaped() also depends on the model's state, so a
        // matrix whose form does not call for the change must equal its old copy.
        if (spec.cols == Dim::Periods && spec.reshaped(model, Dim::Periods))
          ExpectMatrixMapped(spec, old, now, Dim::Periods, Kept(4, P));
        else if (spec.cols == Dim::Horizon && spec.reshaped(model, Dim::Horizon))
          ExpectMatrixMapped(spec, old, now, Dim::Horizon, Kept(3, T));
        else
          EXPECT_EQ(now, old) << spec.name << " should not change";
      }
      ASSERT_EQ(model.lpszPeriodLabels.size(), static_cast<std::size_t>(P));
      // Labels of periods that stay are kept by position, and an appended period gets a single
      // blank, not the "0" used for matrix cells.
      for (int k = 0; k < P; ++k)
        EXPECT_EQ(model.lpszPeriodLabels[static_cast<std::size_t>(k)],
                  k < 4 ? labels[static_cast<std::size_t>(k)].str() : " ");
      for (int method = 1; method <= 7; ++method) {
        const MethodResultSet r = ResultSetOf(method);
        EXPECT_TRUE(r.xs->HasRanges(1, 3, 0, T));
        // The us and utws paths are one step shorter than xs. At terminal 0 their range is 0 to
        // -1, which is empty but must still be set.
        EXPECT_TRUE(r.utws->HasRanges(1, 3, 0, T - 1));
        // The pointer is null for methods that have no parameter paths.
        if (r.thetas) {
          EXPECT_TRUE(r.thetatrue->HasRanges(1, 3, 0, T + 1));
        }
      }
      EXPECT_EQ(model.xsQlp[1][0], 0.0);
      EndCase();
    }
  }
}

TEST_F(PeriodTransformTest, ThereAndBackKeepsThePeriodsThatStayed) {
  StoreShape shape;
  shape.iWForm = 414;
  BuildStore(shape);
  const CellMatrix wt = model.lpszMatWT;
  QueueBoxes(
      {Done("Changed the terminal time period."), Done("Changed the terminal time period.")});
  SetTerminal(5);
  ChangeTerminalPeriod(3);
  EXPECT_TRUE(model.lpszMatWT.HasShape(3, 6));
  // Column index 5 is the sixth period, which did not exist before the change.
  EXPECT_EQ(model.lpszMatWT(0, 5), "0");
  // The argument of the next call is the terminal being left, now 5. Dropping the two appended
  // columns must give back the very first matrix.
  SetTerminal(3);
  ChangeTerminalPeriod(5);
  EXPECT_EQ(model.lpszMatWT, wt);
  CheckBoxes();
}

// A horizon without periods would leave no room for a path: refused, the old terminal kept.
TEST_F(PeriodTransformTest, TerminalBeforeInitialIsRefused) {
  StoreShape shape;
  shape.iWForm = 414;
  shape.nInitialPeriod = 2;
  shape.nTerminalPeriod = 5;
  BuildStore(shape);
  const CellMatrix wt = model.lpszMatWT;
  // With initial period 2 this makes nPeriods -1 and nt -2, so the refusal has to repair all the
  // derived counts and texts as well as the terminal.
  SetTerminal(0);
  QueueBoxes(
      {{"The terminal period must not come before the initial period.\r The terminal "
        "period was not changed.",
        "Warning!", 48, IDOK}});
  EXPECT_FALSE(ChangeTerminalPeriod(5));
  EXPECT_EQ(model.nTerminalPeriod, 5);
  EXPECT_EQ(model.szTerminalPeriod, "5");
  // Rebuilt from the old terminal passed in: 5 - 2 + 1 = 4 periods, and nt is one less.
  EXPECT_EQ(model.nPeriods, 4);
  EXPECT_EQ(model.szPeriods, "4");
  EXPECT_EQ(model.nt, 3);
  EXPECT_EQ(model.szNt, "3");
  EXPECT_EQ(model.lpszMatWT, wt);
  EXPECT_TRUE(model.xsQlp.HasRanges(1, 3, 0, 3));
  EXPECT_TRUE(model.usQlp.HasRanges(1, 3, 0, 2));
  CheckBoxes();
}

// One Size dialog OK that changes a count and the terminal period: the count change runs while
// the period-wide matrices still have the old width, and both changes land.
TEST_F(PeriodTransformTest, CountAndPeriodChangedTogether) {
  StoreShape shape;
  shape.iWForm = 414;
  shape.iZForm = 411;
  // At this level XSIS is in use, and adding a state does not bring up the question about an
  // observation variable.
  shape.iStochasticTerms = 1722;
  BuildStore(shape);
  model.n = 4;
  model.szN = "4";
  model.l = 4;
  model.szL = "4";
  SetTerminal(5);
  QueueBoxes({Done("Completed Addition of State Variables"),
              Done("Completed Addition of Exogenous Variables"),
              Done("Changed the terminal time period.")});
  // Both calls take the old count, 3, since the model already says 4. They run before the period
  // change, which then widens the rows they added.
  AddStateVariables(3);
  AddExogenousVariables(3);
  ChangeTerminalPeriod(3);
  ASSERT_TRUE(model.lpszMatWT.HasShape(4, 6));
  // The last old corner keeps its text, while the new row and the new columns around it read "0".
  EXPECT_EQ(model.lpszMatWT(2, 3), "WT3,4");
  EXPECT_EQ(model.lpszMatWT(3, 3), "0");
  EXPECT_EQ(model.lpszMatWT(2, 4), "0");
  ASSERT_TRUE(model.lpszMatXSIS.HasShape(4, 5));
  EXPECT_EQ(model.lpszMatXSIS(2, 2), "XSIS3,3");
  ASSERT_TRUE(model.lpszMatZT.HasShape(4, 5));
  EXPECT_EQ(model.lpszMatZT(2, 2), "ZT3,3");
  EXPECT_EQ(model.lpszMatZT(3, 4), "0");
  CheckBoxes();
}

// The menu command asks first, then leaves the change to the Size dialog, and reports what the
// dialog reports.
TEST_F(PeriodTransformTest, MenuCommandAsksThenRunsTheSizeDialog) {
  BuildStore(StoreShape{});
  const ExpectedBox ask = {"In the following dialog modify only the number of the terminal period.",
                           "Change Terminal Period", MB_OK, IDOK};
  for (bool applied : {true, false}) {
    int dialogs = 0;
    QueueBoxes({ask});
    EXPECT_EQ(CmdChangeTerminalPeriod(HWND{},
                                      [&](HWND) {
                                        ++dialogs;
                                        // Boxes add up over the two rounds, so the count is 1 in
                                        // the first and 2 in the second. Checking it inside the
                                        // dialog proves that the question comes first.
                                        EXPECT_EQ(headless::ShownBoxes().size(), applied ? 1u : 2u);
                                        return applied;
                                      }),
              applied);
    EXPECT_EQ(dialogs, 1);
  }
  CheckBoxes();
}

}  // namespace
