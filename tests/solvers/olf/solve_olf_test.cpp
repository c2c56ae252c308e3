/*
 * Runs the open-loop feedback solver without updating (SolveOlf) on small models and checks it in
 * three ways: against SolveQlp where uncertainty cannot matter, against scalar results worked by
 * hand, and by its refusals. The helpers rebuild the global model, so a result needed later is
 * copied before the next rebuild. Input and output pass through the globals model, solveState and
 * solveHooks; expected message boxes are queued before the solve. The parameter table ITHN is also
 * tested directly through mapithn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "matrix/debugflags.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "solvers/deterministic/solve_qlp.h"
#include "solvers/hooks.h"
#include "solvers/olf/without_update.h"
#include "solvers/solve_state.h"
#include "store_fixture.h"

namespace {

constexpr HWND kMainWindow = HWND{7};

using SolveOlfTest = SolverTest;

// A two-state, two-control model with an exogenous variable at the parameter level, whose
// parameters (ITHN) are A(1, 2), B(2, 1) and c(1).
// With forward = true the model also has forward variables of lead 2.
void MakeParameterModel(std::string_view variance, int np = 3, bool forward = false) {
  StoreOptions o;
  o.n = 2;
  o.m = 2;
  o.np = np;
  o.T = 4;
  o.iCriterionForm = 400;
  o.iStochasticTerms = 1724;
  if (forward) {
    o.iForwardVars = 405;
    o.nMaxLead = 2;
    o.nIterLimit = 100;
    o.dTolerance = 1e-24;
  }
  // Works from the options, so the forward settings are made above it, while the cells of D1 and
  // D2 are filled only after it.
  MakeStore(o);
  if (forward) {
    SetCells(model.lpszMatD1, {"0.1", "0", "0", "0.2"});
    SetCells(model.lpszMatD2, {"0", "0.05", "0", "0"});
  }
  SetCells(model.lpszMatA, {"0.9", "0.2", "-0.1", "0.7"});
  SetCells(model.lpszMatB, {"1", "0.3", "0.5", "1.2"});
  SetCells(model.lpszMatC, {"0.4", "-0.2"});
  SetCells(model.lpszMatZ, {"1.5"});
  FillCells(model.lpszMatWT, "1");
  FillCells(model.lpszMatLAMBDAT, "0.5");
  FillCells(model.lpszMatXDEST, "1");
  FillCells(model.lpszMatUDEST, "0.2");
  SetCells(model.lpszMatX0, {"2", "-1"});
  // Each group of three is kind, row, column, with kind 0 for A, 1 for B and 2 for c. For another
  // np the table has a different length and is left to the caller.
  if (np == 3) SetCells(model.lpszMatITHN, {"0", "1", "2", "1", "2", "1", "2", "1", "1"});
  // Fills the whole matrix with the one value, so the covariances between different parameters
  // equal the variances.
  FillCells(model.lpszMatSITT0, variance);
}

TEST_F(SolveOlfTest, RefusedBelowParameterUncertainty) {
  const struct {
    std::int16_t level;
    const char* ending;
  } cases[] = {
      {1720, "\r Solve:QLP solver instead."},
      {1722, "\r Solve: Compare solver instead and select 'Certainty Equivalence'."},
  };
  for (const auto& c : cases) {
    StoreOptions o;
    o.iStochasticTerms = c.level;
    MakeStore(o);
    // Recognizable old results: a refused solve must leave both as they are.
    model.usOlfWo[1][0] = 42.0;
    model.dCriterionOlfWo = 7.0;
    headless::ExpectBox([&](const ShownBox& box) {
      EXPECT_EQ(box.caption, "Warning!!");
      EXPECT_EQ(box.text.find("Warning: Need stochastic terms specification \t\t   \r of "
                              "'uncertain parameters' or 'measurement error' in \t\t   \r "
                              "order to use the Solve: OLF solver.  Use the \t\t   "),
                0u);
      // The closing advice depends on the level, so the end of the text is compared separately
      // from the common beginning.
      EXPECT_EQ(box.text.substr(box.text.size() - std::string(c.ending).size()), c.ending);
      return IDOK;
    });
    int shown = 0;
    solveHooks.showResults = [&](int) { ++shown; };
    EXPECT_EQ(SolveOlf(kMainWindow), 0);
    EXPECT_EQ(model.usOlfWo[1][0], 42.0);
    EXPECT_EQ(model.dCriterionOlfWo, 7.0);
    EXPECT_EQ(shown, 0);
    // The solver marks itself as the current one even when it refuses.
    EXPECT_EQ(solveState.bSolveOlfWo, 1);
    EXPECT_EQ(solveState.bSolveQlp, 0);
  }
}

TEST_F(SolveOlfTest, WithoutVarianceItIsTheQlpSolution) {
  MakeParameterModel("0");
  // Solved before the hooks are installed, so that shown records only what SolveOlf reports.
  SolveQlp(kMainWindow);
  std::vector<int> shown;
  solveHooks.showResults = [&](int method) { shown.push_back(method); };
  solveHooks.askScenario = [&](HWND) { EXPECT_EQ(solveState.iCurrentMethod, iMethodOlfWo); };
  EXPECT_EQ(SolveOlf(kMainWindow), 1);
  EXPECT_EQ(shown, std::vector<int>{iMethodOlfWo});
  for (int k = 0; k <= 4; ++k) {
    for (int i = 1; i <= 2; ++i) {
      EXPECT_NEAR(model.xsOlfWo[i][k], model.xsQlp[i][k], 1e-12) << i << k;
      if (k < 4) {
        EXPECT_NEAR(model.usOlfWo[i][k], model.usQlp[i][k], 1e-12) << i << k;
      }
    }
  }
  EXPECT_NEAR(model.dCriterionOlfWo, model.dCriterionQlp, 1e-12);
  // The desired paths are stored along with the solution: 1 for the states and 0.2 for the
  // controls, as the model was filled.
  EXPECT_EQ(model.xtwsOlfWo[1][4], 1.0);
  EXPECT_EQ(model.utwsOlfWo[2][3], 0.2);
}

TEST_F(SolveOlfTest, VarianceChangesTheSolution) {
  MakeParameterModel("0");
  SolveOlf(kMainWindow);
  // Copied now, because the next MakeParameterModel rebuilds the store.
  const double certain = model.usOlfWo[1][0];
  MakeParameterModel("0.3");
  SolveOlf(kMainWindow);
  EXPECT_GT(std::fabs(model.usOlfWo[1][0] - certain), 1e-4);
}

// Only c(1) is uncertain: no covariance term can enter (both elements of a term must be
// parameters), so the solution is QLP's.
TEST_F(SolveOlfTest, UncertainConstantAloneIsTheQlpSolution) {
  // One parameter, so the helper leaves ITHN alone and the next line declares it to be c(1).
  MakeParameterModel("0.5", 1);
  SetCells(model.lpszMatITHN, {"2", "1", "1"});
  SolveQlp(kMainWindow);
  SolveOlf(kMainWindow);
  for (int k = 0; k <= 3; ++k) EXPECT_NEAR(model.usOlfWo[2][k], model.usQlp[2][k], 1e-12);
  EXPECT_NEAR(model.dCriterionOlfWo, model.dCriterionQlp, 1e-12);
}

// x(1) = x(0) + b u(0) with b uncertain of variance s = 0.5, K(T) = 1, Lambda = 1:
// theta = b K b + s K + Lambda = 2.5, G = -1/2.5 = -0.4 (QLP: -0.5).
void MakeUncertainB(std::string_view variance) {
  MakeScalarModel();
  model.iStochasticTerms = 1724;
  model.np = 1;
  // Called once np is set and before the cells are filled, as the parameter table and its
  // covariance depend on np.
  AllocModelMatrices();
  SetCells(model.lpszMatA, {"1"});
  SetCells(model.lpszMatB, {"1"});
  // The state has no weight in period 0 and weight 1 in period 1, so the criterion counts x(1) and
  // u(0) only.
  SetCells(model.lpszMatWT, {"0", "1"});
  SetCells(model.lpszMatLAMBDAT, {"1"});
  SetCells(model.lpszMatX0, {"1"});
  SetCells(model.lpszMatITHN, {"1", "1", "1"});
  SetCells(model.lpszMatSITT0, {variance});
}

TEST_F(SolveOlfTest, UncertainBShrinksTheGain) {
  MakeUncertainB("0.5");
  EXPECT_EQ(SolveOlf(kMainWindow), 1);
  EXPECT_DOUBLE_EQ(model.usOlfWo[1][0], -0.4);
  // The stored path uses the mean of b: 1 + 1 * (-0.4) = 0.6. The criterion below is that of this
  // path, 0.18 + 0.08 = 0.26.
  EXPECT_DOUBLE_EQ(model.xsOlfWo[1][1], 0.6);
  EXPECT_DOUBLE_EQ(model.dCriterionOlfWo, 0.5 * 0.36 + 0.5 * 0.16);
}

TEST_F(SolveOlfTest, BadParameterTableIsRefusedBeforeAnythingIsComputed) {
  const std::string positive = "Elements in columns 2 and 3 of ITHN must be > 0";
  const std::string kinds = "Elements in column 1 of ITHN must be 0, 1 or 2.";
  const std::string insideA = "Elements in columns 2 and 3 of ITHN must not exceed n for";
  const std::string insideB = "Elements in columns 2 and 3 of ITHN must not exceed n and m";
  const std::string insideC = "Elements in columns 2 and 3 of ITHN must be a row up to n and";
  const std::string noC = "Elements in column 1 of ITHN cannot be 2 without exogenous";
  // The model has n = m = 1, so an index of 2 is already outside A and B. The row {2, 1, 2} uses l
  // = 3 to show that column 2 of c is refused even when there are three exogenous variables; l = 0
  // leaves no c at all.
  const struct {
    std::vector<std::string_view> row;
    int l;
    std::string message;
  } cases[] = {
      // clang-format off
      {{"3", "1", "1"}, 1, kinds},      {{"-1", "1", "1"}, 1, kinds},
      {{"0", "0", "1"}, 1, positive},   {{"1", "1", "-1"}, 1, positive},
      {{"0", "2", "1"}, 1, insideA},    {{"0", "1", "2"}, 1, insideA},
      {{"1", "2", "1"}, 1, insideB},    {{"1", "1", "2"}, 1, insideB},
      {{"2", "2", "1"}, 1, insideC},    {{"2", "1", "2"}, 3, insideC},
      {{"2", "1", "1"}, 0, noC},
      // clang-format on
  };
  for (const auto& c : cases) {
    MakeUncertainB("0.5");
    // A change of l needs new matrices, so the cells are filled again. The initial state and the
    // weights are left out, since the refusal comes before anything is computed with them.
    if (c.l != model.l) {
      model.l = c.l;
      AllocModelMatrices();
      SetCells(model.lpszMatA, {"1"});
      SetCells(model.lpszMatB, {"1"});
      SetCells(model.lpszMatITHN, {"1", "1", "1"});
    }
    SetCells(model.lpszMatITHN, {c.row[0], c.row[1], c.row[2]});
    model.usOlfWo[1][0] = 42.0;
    int shown = 0;
    solveHooks.showResults = [&](int) { ++shown; };
    headless::ExpectBox([&](const ShownBox& box) {
      EXPECT_EQ(box.caption, "Error in input.");
      EXPECT_EQ(box.text.find(c.message), 0u) << box.text;
      return IDOK;
    });
    EXPECT_EQ(SolveOlf(kMainWindow), 0) << c.row[0] << c.row[1] << c.row[2];
    EXPECT_EQ(model.usOlfWo[1][0], 42.0);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(headless::ShownBoxes().size(), 1u);
    // The size check above expects exactly one box per case, so the list is emptied for the next.
    headless::Reset();
  }
}

TEST_F(SolveOlfTest, EveryBadRowIsNamedOnce) {
  IntMatrix nmap = imat2(1, 3, 1, 1), ithn = imat2(1, 3, 1, 3);
  for (int i = 1; i <= 3; ++i) nmap[i][1] = 1;
  // The first row has an unknown kind and the last has two bad indices, yet that last row gives
  // one box, not two. The middle row is valid and still must not be mapped.
  const int rows[3][3] = {{7, 1, 1}, {0, 1, 1}, {1, 0, 0}};
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) ithn[i][j] = rows[i - 1][j - 1];
  }
  headless::ExpectBox(IDOK);
  headless::ExpectBox(IDOK);
  IntMatrix napar = imat2(1, 1, 1, 1), nbpar = imat2(1, 1, 1, 1), ncpar = imat2(1, 1, 1, 1);
  EXPECT_EQ(mapithn(1, 1, 1, 3, nmap, ithn, napar, nbpar, ncpar), 0);
  EXPECT_EQ(headless::ShownBoxes().size(), 2u);
  EXPECT_EQ(napar[1][1], 0);  // nothing is mapped from a refused table
}

TEST_F(SolveOlfTest, LaterParameterReplacesAnEarlierOneOnTheSameElement) {
  IntMatrix nmap = imat2(1, 3, 1, 1), ithn = imat2(1, 3, 1, 3);
  for (int i = 1; i <= 3; ++i) nmap[i][1] = 1;
  // Rows 1 and 3 both name A(2, 1). The map holds one parameter number per element, so 3
  // overwrites 1, and parameter 2 lands on B(1, 2).
  const int rows[3][3] = {{0, 2, 1}, {1, 1, 2}, {0, 2, 1}};
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) ithn[i][j] = rows[i - 1][j - 1];
  }
  IntMatrix napar = imat2(1, 2, 1, 2), nbpar = imat2(1, 2, 1, 2), ncpar = imat2(1, 2, 1, 1);
  EXPECT_EQ(mapithn(2, 2, 1, 3, nmap, ithn, napar, nbpar, ncpar), 1);
  EXPECT_EQ(napar[2][1], 3);
  EXPECT_EQ(nbpar[1][2], 2);
  // All other elements of A stay 0, which marks them as known.
  EXPECT_EQ(napar[1][1] + napar[1][2] + napar[2][2], 0);
}

TEST_F(SolveOlfTest, CautionExperimentChangesOneBackwardStep) {
  // The horizon is one period, so period 1 is the only one in which the experiment can act. An
  // index outside the 1 by 1 covariance brings the "skipped" box and an ordinary solve, while a
  // period past the horizon brings no box at all.
  const struct {
    const char* name;
    int on, period, row, col;
    const char* box;  // nullptr: no box
    double u0;
  } cases[] = {
      // SITT0(1, 1) = 2 in step 0: theta = 1 + 2 + 1 = 4, G = -0.25.
      {"on in period 1", 1, 1, 1, 1, "Caution Experiment Turned On", -0.25},
      {"off", 0, 1, 1, 1, nullptr, -0.4},
      {"period past the horizon", 1, 2, 1, 1, nullptr, -0.4},
      {"row outside 1..np", 1, 1, 2, 1, "Caution Experiment skipped", -0.4},
      {"column below 1", 1, 1, 1, 0, "Caution Experiment skipped", -0.4},
  };
  for (const auto& c : cases) {
    MakeUncertainB("0.5");
    solveState.bCautionOn = c.on;
    solveState.iCautionPeriod = c.period;
    solveState.iCautionRow = c.row;
    solveState.iCautionCol = c.col;
    // Takes the place of the variance 0.5 for the chosen step, so the -0.25 and -0.4 in the table
    // tell whether it was applied.
    solveState.dCautionValue = 2.0;
    if (c.box != nullptr) {
      headless::ExpectBox([&](const ShownBox& box) {
        EXPECT_EQ(box.caption, "Caution Experiment");
        EXPECT_EQ(box.text.find(c.box), 0u) << box.text;
        return IDOK;
      });
    }
    EXPECT_EQ(SolveOlf(kMainWindow), 1);
    EXPECT_DOUBLE_EQ(model.usOlfWo[1][0], c.u0) << c.name;
    EXPECT_EQ(headless::ShownBoxes().size(), c.box != nullptr ? 1u : 0u) << c.name;
    headless::Reset();
  }
}

TEST_F(SolveOlfTest, CautionExperimentWithoutParametersIsSkipped) {
  // With np = 0 the covariance has no element (1, 1), so even the smallest indices have to be
  // rejected.
  MakeParameterModel("0", 0);
  solveState.bCautionOn = 1;
  solveState.iCautionPeriod = 1;
  solveState.iCautionRow = 1;
  solveState.iCautionCol = 1;
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.caption, "Caution Experiment");
    EXPECT_EQ(box.text.find("Caution Experiment skipped"), 0u);
    return IDOK;
  });
  EXPECT_EQ(SolveOlf(kMainWindow), 1);
  // Switched off so that the reference solution is computed without the experiment.
  solveState.bCautionOn = 0;
  SolveQlp(kMainWindow);
  EXPECT_NEAR(model.dCriterionOlfWo, model.dCriterionQlp, 1e-12);
}

TEST_F(SolveOlfTest, NoExogenousVariablesAndAFailedHeaderStillSolve) {
  MakeUncertainB("0.5");
  // The rest of the test relies on the scalar model having no exogenous variables.
  ASSERT_EQ(model.l, 0);
  debugFlags.bDbgSystemEquations = 1;  // no debug file is open: every write fails
  debugFlags.bDbgKp = 1;
  EXPECT_EQ(SolveOlf(kMainWindow), 1);
  EXPECT_DOUBLE_EQ(model.usOlfWo[1][0], -0.4);
}

TEST_F(SolveOlfTest, ForwardVariablesIterateAsInQlp) {
  MakeParameterModel("0", 3, true);
  SolveQlp(kMainWindow);
  EXPECT_EQ(SolveOlf(kMainWindow), 1);
  // The iteration runs past the horizon by the largest lead: T = 4 plus 2.
  EXPECT_EQ(solveState.iLastIterColumn, 4 + 2);
  // The bound is wider than in the tests without forward variables, because both solutions come
  // from an iteration that stops at a tolerance.
  for (int k = 0; k <= 3; ++k) EXPECT_NEAR(model.usOlfWo[1][k], model.usQlp[1][k], 1e-10) << k;
  // The forward terms matter: without them the controls differ.
  const double withForward = model.usOlfWo[1][0];
  MakeParameterModel("0");
  SolveOlf(kMainWindow);
  EXPECT_GT(std::fabs(model.usOlfWo[1][0] - withForward), 1e-4);
}

TEST_F(SolveOlfTest, LeadOutsideOneToThreeIsRefused) {
  MakeParameterModel("0", 3, true);
  // Changed after the store was built with lead 2, so it is SolveOlf that meets the bad value and
  // returns 0.
  model.nMaxLead = 5;
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.text, "Maximum Lead must be 1, 2 or 3.");
    EXPECT_EQ(box.caption, "Error");
    return IDOK;
  });
  EXPECT_EQ(SolveOlf(kMainWindow), 0);
}

}  // namespace
