/*
 * Moves the global model between stochastic levels and sets up the matrices and name lists each
 * step needs. CmdStochasticTransformation checks the current level against the menu id, stores the
 * target level and calls one creating or releasing routine; where new counts are needed,
 * RaiseWithCounts runs the Size dialog in between. That order matters because the creating
 * routines take their dimensions from the counts the model holds at that moment. Matrices
 * introduced by one step up are left alone by the later steps up, so their data survives.
 */
#include "shell/transforms/stochastic.h"

#include <string_view>

#include "model/store.h"
#include "platform/messagebox.h"
#include "shell/transforms/size_internal.h"

namespace {

// The second box is skipped when nothing is left for the user to enter, as on the step down to
// deterministic.
void ShowBoxes(std::string_view changed, std::string_view touches = {}) {
  MessageBox(HWND{}, changed, "Transformation", MB_OK);
  if (!touches.empty()) MessageBox(HWND{}, touches, "Finishing Touches", MB_OK);
}

// Whole new matrices are assigned, so sizes or data from an earlier set of parameters cannot
// linger. np must already be final: np = 3 gives two 3 x 1 columns and a 3 x 3 SITT0.
void CreateParameterMatrices() {
  ModelStore& s = model;
  s.lpszMatTH0 = CellMatrix(s.np, 1);
  s.lpszMatTH0DIFF = CellMatrix(s.np, 1);
  s.lpszMatSITT0 = CellMatrix(s.np, s.np);
}

// Emptying each list first makes the fill start from no entries, whatever the list held before.
void CreateParameterLists() {
  ModelStore& s = model;
  s.lpszParamAcronyms.clear();
  BlankAcronyms(s.np, s.lpszParamAcronyms);
  s.lpszParamNames.clear();
  BlankNames(s.np, s.lpszParamNames);
}

CellMatrix Identity(int rows, int cols) {
  CellMatrix cells(rows, cols);
  IdentityCellMatrix(rows, cols, cells);
  return cells;
}

}  // namespace

// No counts are asked for on this step because Q and XSIS depend only on n and nt. nt is one less
// than the number of periods, so 8 periods give XSIS 7 columns.
bool StochDeterministicToAdditiveNoise() {
  ModelStore& s = model;
  s.lpszMatQ = CellMatrix(s.n, s.n);
  s.lpszMatXSIS = CellMatrix(s.n, s.nt);
  ShowBoxes(
      "Changed stochastic terms specification from\t\t\t\r deterministic to stochastic with "
      "additive noise.",
      "Please add data for additive noise terms, Q and/or XSIS\t\t\t\r via the Data:Additive "
      "Noise Terms menu option.");
  return true;
}

// This step passes over the additive-noise level, so it has to create Q and XSIS itself besides
// the parameter matrices.
bool StochDeterministicToParamUncertainty() {
  ModelStore& s = model;
  CreateParameterMatrices();
  s.lpszMatQ = CellMatrix(s.n, s.n);
  s.lpszMatITHN = CellMatrix(s.np, 3);
  s.lpszMatXSIS = CellMatrix(s.n, s.nt);
  CreateParameterLists();
  ShowBoxes(
      "Changed stochastic terms specification from deterministic\t\t\t\r to stochastic with "
      "uncertain parameters.",
      "Please add acronyms for the uncertain parameters via\t\t\t\r the Data:Acronyms menu "
      "option.  Also add data for\t\t\t\r the matrices Q and/or XSIS as well as TH0, SITTO and "
      "ITHN\t\t\t\r via the Data:Additive Noise Terms and the\t\t\t\r Data: Parameter "
      "Uncertainty menu options");
  return true;
}

// Q and XSIS are not touched here: they exist since the step to additive noise, and creating them
// again would wipe the user's entries.
bool StochAdditiveNoiseToParamUncertainty() {
  ModelStore& s = model;
  CreateParameterMatrices();
  s.lpszMatITHN = CellMatrix(s.np, 3);
  CreateParameterLists();
  ShowBoxes(
      "Changed stochastic term specification from\t\t\t\r stochastic with additive uncertainty "
      "to stochastic\t\t\t\r with parameter uncertainty.",
      "Please add acronyms for the uncertain parameters via\t\t\t\r the Data:Acronyms menu "
      "option.  Also add data for\t\t\t\r the TH0, SITTO and ITHN matrices via the \t\t\t\r "
      "Data: Parameter Uncertainty menu option.");
  return true;
}

bool StochParamUncertaintyToMeasError() {
  ModelStore& s = model;
  const int n = s.n, np = s.np, ny = s.nSizeObservations, T = s.nt;
  s.lpszMatD = Identity(np, np);
  // An identity H needs as many observations as states: with ny = n = 2, row i picks out state i.
  // With ny = 1 and n = 2 there is no such pairing, so H becomes a 1 x 2 zero matrix and the user
  // is told.
  if (ny == n) {
    s.lpszMatH = Identity(ny, n);
  } else {
    MessageBox(HWND{},
               "The state and observation vectors are not the same size.  H matrix initialized "
               "to zero.",
               "Warning!", MB_OK);
    s.lpszMatH = CellMatrix(ny, n);
  }
  s.lpszMatSIXX0 = CellMatrix(n, n);
  s.lpszMatSITX0 = CellMatrix(np, n);
  s.lpszMatR = CellMatrix(ny, ny);
  s.lpszMatGAM = CellMatrix(np, np);
  s.lpszMatZETAS = CellMatrix(ny, T);
  s.lpszMatETAS = CellMatrix(np, T);
  s.lpszMatTH0DEV = CellMatrix(np, 1);
  s.lpszMatX0DEV = CellMatrix(n, 1);
  s.lpszObsAcronyms.clear();
  BlankAcronyms(ny, s.lpszObsAcronyms);
  s.lpszObsNames.clear();
  BlankNames(ny, s.lpszObsNames);
  ShowBoxes(
      "Changed stochastic terms specification from stochastic\t\t\t\r with parameter "
      "uncertainty to stoch with measurement error",
      "Please add acronyms for the observation variables and\t\t\t\r and also data for the "
      "matrices under the menu option\t\t\t\r Data:Measurement Error Terms.");
  return true;
}

bool StochMeasErrorToDeterministic() {
  ModelStore& s = model;
  for (CellMatrix* c :
       {&s.lpszMatQ, &s.lpszMatXSIS, &s.lpszMatTH0, &s.lpszMatTH0DIFF, &s.lpszMatSITT0,
        &s.lpszMatITHN, &s.lpszMatD, &s.lpszMatH, &s.lpszMatSIXX0, &s.lpszMatSITX0, &s.lpszMatR,
        &s.lpszMatGAM, &s.lpszMatZETAS, &s.lpszMatETAS, &s.lpszMatTH0DEV, &s.lpszMatX0DEV})
    c->Release();
  for (CheckFlag* flag : {&s.bRandomTheta0, &s.bTheta0Different, &s.bRandomX0, &s.bNoiseSystemEq,
                          &s.bNoiseMeasEq, &s.bNoiseParamEq})
    *flag = 0;
  s.iRandomSource = 454;
  // Each count and its text copy go to zero together. This comes before the parameter paths are
  // made anew, because RecreateParamPaths is given no count and has to work from the model.
  s.np = 0;
  s.nSizeObservations = 0;
  s.nmc = 0;
  s.szNp = "0";
  s.szNy = "0";
  s.szNmc = "0";
  // The policy effect and the parameter paths have a row per parameter: with none left they
  // have none, so a later parameter starts from zeros rather than from a dropped one's data.
  ResizeCellMatrixRows(0, s.lpszMatN);
  transform_size::RecreateParamPaths();
  ShowBoxes(
      "Changed stochastic terms specification from stochastic\t\t\r with measurement error to "
      "deterministic");
  return true;
}

namespace {

void Refuse(std::string_view text) {
  MessageBox(HWND{}, text, "Transformation", MB_OK);
}

// The target level is stored before the dialog runs, so the dialog and the creating routine both
// see the new level. The dialog's answer is not used: create runs with whatever counts the model
// then holds, and its result is returned.
bool RaiseWithCounts(HWND hwnd, OptionCode target, std::string_view ask,
                     std::string_view askCaption, const SizeDialogRunner& sizeDialog,
                     bool (*create)()) {
  model.iStochasticTerms = target;
  MessageBox(HWND{}, ask, askCaption, MB_OK);
  if (sizeDialog) sizeDialog(hwnd);
  return create();
}

}  // namespace

bool CmdStochasticTransformation(HWND hwnd, UINT id, const SizeDialogRunner& sizeDialog) {
  ModelStore& s = model;
  const int level = s.iStochasticTerms;
  switch (id) {
    case 100:
      if (level == 1720) {
        s.iStochasticTerms = 1722;
        return StochDeterministicToAdditiveNoise();
      }
      Refuse("Beginning Complexity Not Deterministic");
      return false;
    case 102:
      // Only 1720 qualifies. At 1724 the user is told that the level is already reached; from 1722
      // or 1728 the command ends without a box.
      if (level == 1720)
        return RaiseWithCounts(hwnd, 1724,
                               "In the following dialog enter only the number of uncertain "
                               "parameters and Monte Carlo runs.",
                               "Set number of uncertain parameters!", sizeDialog,
                               StochDeterministicToParamUncertainty);
      if (level == 1724)
        Refuse(
            "Stochastic Term Specification Already\t\t\t\t\t\t\t\t\r Stochastic with Uncertain "
            "Parameters");
      return false;
    case 103:
      if (level == 1722)
        return RaiseWithCounts(hwnd, 1724,
                               "In the following dialog enter only the number\t\t\t\t\t\t\t\t\r "
                               "of uncertain parameters and Monte Carlo runs.",
                               "Set number of uncertain parameters!", sizeDialog,
                               StochAdditiveNoiseToParamUncertainty);
      Refuse(
          "Beginning Stochastic Term Specification\t\t\t\t\t\t\t\t\r Not Stochastic with Additive "
          "Noise");
      return false;
    case 104:
      if (level == 1724)
        return RaiseWithCounts(hwnd, 1728,
                               "In the following dialog enter only the number\t\t\t\t\t\t\t\t\r "
                               "of observation variables.",
                               "Set number of observation variables!", sizeDialog,
                               StochParamUncertaintyToMeasError);
      if (level == 1728)
        Refuse(
            "Stochastic Terms Specification Already\t\t\t\t\t\t\t\r Stochastic with Measurement "
            "Error");
      return false;
    case 106:
      if (level == 1728) {
        s.iStochasticTerms = 1720;
        return StochMeasErrorToDeterministic();
      }
      if (level == 1720) Refuse("Model Specification Is Already\t\t\t\t\t\t\t\r Deterministic");
      return false;
    default:
      return false;
  }
}
