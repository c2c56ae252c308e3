/*
 * Checks the commands that move the model between its four stochastic levels: 1720 deterministic,
 * 1722 additive noise, 1724 parameter uncertainty and 1728 measurement error. Commands 100, 102,
 * 103 and 104 go up and 106 goes from the top back to deterministic. Going up, a command may ask
 * for counts through the Size dialog, which the tests replace with a lambda, and then makes the
 * matrices of the new level at those counts. The tests check shapes, starting values, what is kept
 * from the level below, and the sequence of boxes.
 */
#include <string>
#include <vector>

#include "shell/transforms/stochastic.h"
#include "tests/shell/transform_fixture.h"

namespace {

class StochasticTransformTest : public TransformTest {};

// Flattens a matrix in the order Cells() gives. The expected values here are single columns, 1 x 1
// or symmetric, so the result does not depend on whether that order goes by rows or by columns.
std::vector<std::string> Column(const CellMatrix& c) {
  std::vector<std::string> all;
  for (const TextCell& cell : c.Cells()) all.push_back(cell.str());
  return all;
}

// Compares texts, so a cell reading "0.0" would not count as zero. It is true for a matrix without
// cells, which is why the tests check the shape as well.
bool AllZero(const CellMatrix& c) {
  for (const TextCell& cell : c.Cells())
    if (!(cell == "0")) return false;
  return true;
}

// A deterministic model as File New leaves it, with no stochastic matrices.
void BuildDeterministic(int n, int np, int ny, int terminal) {
  StoreShape shape;
  shape.n = n;
  shape.np = np;
  shape.ny = ny;
  shape.nTerminalPeriod = terminal;
  shape.iStochasticTerms = 1720;
  BuildStore(shape);
}

// The boxes below are shared by the tests. A command that goes up ends with a completion message
// and then a "Finishing Touches" box naming the data still to be entered.
const ExpectedBox kToNoise = Done(
    "Changed stochastic terms specification from\t\t\t\r deterministic to stochastic with "
    "additive noise.");
const ExpectedBox kToNoiseTouches = {
    "Please add data for additive noise terms, Q and/or XSIS\t\t\t\r via the Data:Additive Noise "
    "Terms menu option.",
    "Finishing Touches", MB_OK, IDOK};
const ExpectedBox kAskParams = {
    "In the following dialog enter only the number of uncertain parameters and Monte Carlo runs.",
    "Set number of uncertain parameters!", MB_OK, IDOK};
const ExpectedBox kToParams = Done(
    "Changed stochastic terms specification from deterministic\t\t\t\r to stochastic with "
    "uncertain parameters.");
const ExpectedBox kToParamsTouches = {
    "Please add acronyms for the uncertain parameters via\t\t\t\r the Data:Acronyms menu option.  "
    "Also add data for\t\t\t\r the matrices Q and/or XSIS as well as TH0, SITTO and ITHN\t\t\t\r "
    "via the Data:Additive Noise Terms and the\t\t\t\r Data: Parameter Uncertainty menu options",
    "Finishing Touches", MB_OK, IDOK};
// The same request as kAskParams in other words: this one belongs to command 103, coming from
// additive noise, and the other to command 102, coming from deterministic.
const ExpectedBox kAskParams2 = {
    "In the following dialog enter only the number\t\t\t\t\t\t\t\t\r of uncertain parameters and "
    "Monte Carlo runs.",
    "Set number of uncertain parameters!", MB_OK, IDOK};
const ExpectedBox kNoiseToParams = Done(
    "Changed stochastic term specification from\t\t\t\r stochastic with additive uncertainty to "
    "stochastic\t\t\t\r with parameter uncertainty.");
const ExpectedBox kNoiseToParamsTouches = {
    "Please add acronyms for the uncertain parameters via\t\t\t\r the Data:Acronyms menu option.  "
    "Also add data for\t\t\t\r the TH0, SITTO and ITHN matrices via the \t\t\t\r Data: Parameter "
    "Uncertainty menu option.",
    "Finishing Touches", MB_OK, IDOK};
const ExpectedBox kAskObs = {
    "In the following dialog enter only the number\t\t\t\t\t\t\t\t\r of observation variables.",
    "Set number of observation variables!", MB_OK, IDOK};
const ExpectedBox kToMeas = Done(
    "Changed stochastic terms specification from stochastic\t\t\t\r with parameter uncertainty to "
    "stoch with measurement error");
const ExpectedBox kToMeasTouches = {
    "Please add acronyms for the observation variables and\t\t\t\r and also data for the matrices "
    "under the menu option\t\t\t\r Data:Measurement Error Terms.",
    "Finishing Touches", MB_OK, IDOK};
const ExpectedBox kToDeterministic = Done(
    "Changed stochastic terms specification from stochastic\t\t\r with measurement error to "
    "deterministic");
// Comes between the request for the number of observations and the completion message, and only
// when that number differs from the number of states.
const ExpectedBox kHWarning = {
    "The state and observation vectors are not the same size.  H matrix initialized to zero.",
    "Warning!", MB_OK, IDOK};

TEST_F(StochasticTransformTest, DeterministicToAdditiveNoise) {
  BuildDeterministic(2, 0, 0, 5);
  QueueBoxes({kToNoise, kToNoiseTouches});
  // This step needs no new counts, so the dialog can be null and no request is queued.
  EXPECT_TRUE(CmdStochasticTransformation(HWND{}, 100, nullptr));
  EXPECT_EQ(model.iStochasticTerms, 1722);
  EXPECT_TRUE(model.lpszMatQ.HasShape(2, 2));
  // A row for each of the 2 states and a column for each of the 5 steps of the horizon.
  EXPECT_TRUE(model.lpszMatXSIS.HasShape(2, 5));
  EXPECT_TRUE(AllZero(model.lpszMatQ) && AllZero(model.lpszMatXSIS));
  EXPECT_FALSE(model.lpszMatTH0.Exists());
  CheckBoxes();
}

// The Size dialog of the raising commands sets the new counts (it may already have reshaped
// lists for them); the routine then makes every matrix of the level at those counts.
TEST_F(StochasticTransformTest, DeterministicToParameterUncertaintyAtTheCountsTheDialogSet) {
  BuildDeterministic(3, 0, 0, 3);
  int dialogs = 0;
  auto sizeDialog = [&](HWND) {
    ++dialogs;
    // The order matters because parameter additions are refused while the model is still at 1720,
    // and the dialog is where the parameters are added.
    EXPECT_EQ(model.iStochasticTerms, 1724);  // the level is set before the dialog
    // Sets only the count and its text. The lists checked further down must therefore have been
    // sized by the command itself.
    model.np = 2;
    model.szNp = "2";
    return true;
  };
  QueueBoxes({kAskParams, kToParams, kToParamsTouches});
  EXPECT_TRUE(CmdStochasticTransformation(HWND{}, 102, sizeDialog));
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(model.iStochasticTerms, 1724);
  const ModelStore& s = model;
  EXPECT_TRUE(s.lpszMatTH0.HasShape(2, 1));
  EXPECT_TRUE(s.lpszMatTH0DIFF.HasShape(2, 1));
  EXPECT_TRUE(s.lpszMatSITT0.HasShape(2, 2));
  // Two parameters by the 3 steps of a horizon ending at period 3.
  EXPECT_TRUE(s.lpszMatITHN.HasShape(2, 3));
  EXPECT_TRUE(s.lpszMatQ.HasShape(3, 3));
  EXPECT_TRUE(s.lpszMatXSIS.HasShape(3, 3));
  for (const CellMatrix* c : {&s.lpszMatTH0, &s.lpszMatSITT0, &s.lpszMatITHN, &s.lpszMatQ})
    EXPECT_TRUE(AllZero(*c));
  EXPECT_EQ(Column(s.lpszMatTH0), (std::vector<std::string>{"0", "0"}));
  // Slots for the two new parameters exist but are blank, waiting for the acronyms the last box
  // asks for.
  ASSERT_EQ(s.lpszParamAcronyms.size(), 2u);
  ASSERT_EQ(s.lpszParamNames.size(), 2u);
  EXPECT_EQ(s.lpszParamAcronyms[1], " ");
  EXPECT_EQ(s.lpszParamNames[1], " ");
  CheckBoxes();
}

TEST_F(StochasticTransformTest, AdditiveNoiseToParameterUncertaintyKeepsQAndXsis) {
  StoreShape shape;
  shape.iStochasticTerms = 1722;
  shape.np = 0;
  BuildStore(shape);
  // Copied because the step up must keep what was entered at the level below, not reset it to
  // zeros.
  const CellMatrix q = model.lpszMatQ, xsis = model.lpszMatXSIS;
  QueueBoxes({kAskParams2, kNoiseToParams, kNoiseToParamsTouches});
  // The request is shown even without a dialog to run. The count then stays 0, which does not stop
  // the change of level.
  EXPECT_TRUE(CmdStochasticTransformation(HWND{}, 103, nullptr));
  EXPECT_EQ(model.iStochasticTerms, 1724);
  EXPECT_EQ(model.lpszMatQ, q);
  EXPECT_EQ(model.lpszMatXSIS, xsis);
  // No parameters entered: empty parameter matrices and lists.
  EXPECT_TRUE(model.lpszMatTH0.HasShape(0, 1));
  EXPECT_TRUE(model.lpszMatSITT0.HasShape(0, 0));
  EXPECT_TRUE(model.lpszMatITHN.HasShape(0, 3));
  EXPECT_TRUE(model.lpszParamAcronyms.empty());
  CheckBoxes();
}

TEST_F(StochasticTransformTest, ParameterUncertaintyToMeasurementError) {
  struct Case {
    int ny;
    bool identityH;
  };
  // The model has 3 states. With 3 observations H can start as the identity; with 2 it is not
  // square and starts as zeros, after a warning.
  for (const Case& c : {Case{3, true}, Case{2, false}}) {
    SCOPED_TRACE("ny " + std::to_string(c.ny));
    StartCase();
    StoreShape shape;
    shape.iStochasticTerms = 1724;
    shape.np = 2;
    shape.ny = 0;
    BuildStore(shape);
    const CellMatrix q = model.lpszMatQ, th0 = model.lpszMatTH0, ithn = model.lpszMatITHN;
    auto sizeDialog = [&](HWND) {
      model.nSizeObservations = c.ny;
      model.szNy = std::to_string(c.ny);
      return true;
    };
    QueueBoxes({kAskObs});
    if (!c.identityH) QueueBoxes({kHWarning});
    QueueBoxes({kToMeas, kToMeasTouches});
    EXPECT_TRUE(CmdStochasticTransformation(HWND{}, 104, sizeDialog));
    const ModelStore& s = model;
    EXPECT_EQ(s.iStochasticTerms, 1728);
    // The identity in the number of parameters, here 2, and independent of the number of
    // observations.
    EXPECT_EQ(Column(s.lpszMatD), (std::vector<std::string>{"1", "0", "0", "1"}));
    ASSERT_TRUE(s.lpszMatH.HasShape(c.ny, 3));
    if (c.identityH)
      EXPECT_EQ(Column(s.lpszMatH),
                (std::vector<std::string>{"1", "0", "0", "0", "1", "0", "0", "0", "1"}));
    else
      EXPECT_TRUE(AllZero(s.lpszMatH));
    EXPECT_TRUE(s.lpszMatSIXX0.HasShape(3, 3) && AllZero(s.lpszMatSIXX0));
    EXPECT_TRUE(s.lpszMatSITX0.HasShape(2, 3) && AllZero(s.lpszMatSITX0));
    EXPECT_TRUE(s.lpszMatR.HasShape(c.ny, c.ny) && AllZero(s.lpszMatR));
    EXPECT_TRUE(s.lpszMatGAM.HasShape(2, 2) && AllZero(s.lpszMatGAM));
    EXPECT_TRUE(s.lpszMatZETAS.HasShape(c.ny, 3) && AllZero(s.lpszMatZETAS));
    EXPECT_TRUE(s.lpszMatETAS.HasShape(2, 3) && AllZero(s.lpszMatETAS));
    EXPECT_TRUE(s.lpszMatTH0DEV.HasShape(2, 1) && AllZero(s.lpszMatTH0DEV));
    EXPECT_TRUE(s.lpszMatX0DEV.HasShape(3, 1) && AllZero(s.lpszMatX0DEV));
    EXPECT_EQ(s.lpszObsAcronyms.size(), static_cast<std::size_t>(c.ny));
    EXPECT_EQ(s.lpszObsNames.size(), static_cast<std::size_t>(c.ny));
    EXPECT_EQ(s.lpszObsNames[0], " ");
    // Data entered at the levels below survives the step up.
    EXPECT_EQ(s.lpszMatQ, q);
    EXPECT_EQ(s.lpszMatTH0, th0);
    EXPECT_EQ(s.lpszMatITHN, ithn);
    EndCase();
  }
}

TEST_F(StochasticTransformTest, MeasurementErrorToDeterministicReleasesEverything) {
  BuildStore(StoreShape{});  // 1728, np = ny = 3
  ModelStore& s = model;
  // Set to 1 beforehand, since the check that the command clears them would prove nothing on flags
  // that were already 0.
  s.bRandomTheta0 = s.bTheta0Different = s.bRandomX0 = 1;
  s.bNoiseSystemEq = s.bNoiseMeasEq = s.bNoiseParamEq = 1;
  QueueBoxes({kToDeterministic});
  EXPECT_TRUE(CmdStochasticTransformation(HWND{}, 106, nullptr));
  EXPECT_EQ(s.iStochasticTerms, 1720);
  for (const CellMatrix* c :
       {&s.lpszMatQ, &s.lpszMatXSIS, &s.lpszMatTH0, &s.lpszMatTH0DIFF, &s.lpszMatSITT0,
        &s.lpszMatITHN, &s.lpszMatD, &s.lpszMatH, &s.lpszMatSIXX0, &s.lpszMatSITX0, &s.lpszMatR,
        &s.lpszMatGAM, &s.lpszMatZETAS, &s.lpszMatETAS, &s.lpszMatTH0DEV, &s.lpszMatX0DEV})
    EXPECT_FALSE(c->Exists());
  for (CheckFlag flag : {s.bRandomTheta0, s.bTheta0Different, s.bRandomX0, s.bNoiseSystemEq,
                         s.bNoiseMeasEq, s.bNoiseParamEq})
    EXPECT_EQ(flag, 0);
  EXPECT_EQ(s.iRandomSource, 454);
  // The counts go to zero together with their texts, which the Size dialog path treats as a pair.
  EXPECT_EQ(s.np, 0);
  EXPECT_EQ(s.nSizeObservations, 0);
  EXPECT_EQ(s.nmc, 0);
  EXPECT_EQ(s.szNp, "0");
  EXPECT_EQ(s.szNy, "0");
  EXPECT_EQ(s.szNmc, "0");
  // What has a row per parameter has none left.
  EXPECT_TRUE(s.lpszMatN.HasShape(0, 3));
  // Rows 1 to 0 make an empty range, while the periods still run from 0 to 4, one past the horizon
  // of 3.
  EXPECT_TRUE(s.thetasCe.HasRanges(1, 0, 0, 4));
  // The system, the criterion and the rule stay.
  EXPECT_TRUE(s.lpszMatA.HasShape(3, 3));
  EXPECT_EQ(s.lpszMatA(0, 1), "A1,2");
  EXPECT_EQ(s.lpszMatG(0, 0), "G1,1");
  CheckBoxes();
}

// Up the whole ladder and down again: everything made anew, nothing left from before.
TEST_F(StochasticTransformTest, DownAndUpAgainStartsFromZeros) {
  BuildStore(StoreShape{});
  // Used for both steps up. It sets the observation count during the first one already, which does
  // no harm there because the observation matrices are made only in the second.
  auto setCounts = [](HWND) {
    model.np = 1;
    model.szNp = "1";
    model.nSizeObservations = 1;
    model.szNy = "1";
    return true;
  };
  // One observation against three states, so the warning about H is part of the sequence.
  QueueBoxes({kToDeterministic, kAskParams, kToParams, kToParamsTouches, kAskObs, kHWarning,
              kToMeas, kToMeasTouches});
  EXPECT_TRUE(CmdStochasticTransformation(HWND{}, 106, nullptr));
  EXPECT_TRUE(CmdStochasticTransformation(HWND{}, 102, setCounts));
  EXPECT_TRUE(CmdStochasticTransformation(HWND{}, 104, setCounts));
  EXPECT_EQ(model.iStochasticTerms, 1728);
  // The store started with filled matrices, so zeros at the same 3 x 3 shape show that the old
  // data did not come back.
  EXPECT_TRUE(model.lpszMatQ.HasShape(3, 3) && AllZero(model.lpszMatQ));
  EXPECT_TRUE(model.lpszMatSITT0.HasShape(1, 1) && AllZero(model.lpszMatSITT0));
  EXPECT_EQ(Column(model.lpszMatD), (std::vector<std::string>{"1"}));
  EXPECT_TRUE(model.lpszMatH.HasShape(1, 3));
  EXPECT_EQ(model.lpszParamAcronyms.size(), 1u);
  EXPECT_EQ(model.lpszParamAcronyms[0], " ");
  CheckBoxes();
}

// Each command acts only from the level its menu text names; the menu's refusals say why.
TEST_F(StochasticTransformTest, CommandsRefuseOtherLevels) {
  // One command tried at a level it does not start from. Some refusals are silent: command 102 at
  // 1722, for instance, returns false without a box.
  struct Case {
    UINT id;
    OptionCode level;
    const char* refusal;  // null: nothing shown
  };
  const Case cases[] = {
      {100, 1722, "Beginning Complexity Not Deterministic"},
      {100, 1728, "Beginning Complexity Not Deterministic"},
      {102, 1724,
       "Stochastic Term Specification Already\t\t\t\t\t\t\t\t\r Stochastic with Uncertain "
       "Parameters"},
      {102, 1722, nullptr},
      {102, 1728, nullptr},
      {103, 1720,
       "Beginning Stochastic Term Specification\t\t\t\t\t\t\t\t\r Not Stochastic with Additive "
       "Noise"},
      {103, 1724,
       "Beginning Stochastic Term Specification\t\t\t\t\t\t\t\t\r Not Stochastic with Additive "
       "Noise"},
      {104, 1728,
       "Stochastic Terms Specification Already\t\t\t\t\t\t\t\r Stochastic with Measurement Error"},
      {104, 1720, nullptr},
      {106, 1720, "Model Specification Is Already\t\t\t\t\t\t\t\r Deterministic"},
      {106, 1724, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("command " + std::to_string(c.id) + " at " + std::to_string(c.level));
    StartCase();
    StoreShape shape;
    shape.iStochasticTerms = c.level;
    BuildStore(shape);
    const ModelStore before = model;
    if (c.refusal) QueueBoxes({Done(c.refusal)});
    // A refusal has to come before the dialog, so reaching this lambda is itself a failure.
    EXPECT_FALSE(CmdStochasticTransformation(HWND{}, c.id, [](HWND) {
      ADD_FAILURE();
      return false;
    }));
    EXPECT_EQ(model.iStochasticTerms, c.level);
    // Together with the level, these show that a refused command has neither released nor remade
    // matrices at either end of the ladder.
    EXPECT_EQ(model.lpszMatQ, before.lpszMatQ);
    EXPECT_EQ(model.lpszMatH, before.lpszMatH);
    EXPECT_EQ(model.np, before.np);
    EndCase();
  }
}

}  // namespace
