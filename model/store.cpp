/*
 * Holds the program's single model and creates, releases and clears the blocks that hang on it.
 * The allocation routines take their dimensions and choices from sizes and option codes already in
 * the store, so those must be set first and the routines run again after a change. Result matrices
 * are reached by method number through one lookup, and a flag per method tells solved paths from
 * fresh zeros. Releasing walks fixed lists of members instead of asking the codes, so it also
 * frees what an earlier set of codes created. Clearing resets numbers and texts but no matrices,
 * and so belongs after the release.
 */
#include "model/store.h"

#include <algorithm>

ModelStore model;

namespace {

// Null until SetTitleSetter is called, so ClearModel tests it before the call.
TitleSetter g_titleSetter = nullptr;

// The store's cell matrices, for the routines that treat every one alike.
template <class Fn>
void ForEachModelMatrix(ModelStore& s, Fn fn) {
  // A CellMatrix member added to the store belongs in this list too, or FreeModelMatrices will
  // leave it allocated. lpszSpareCells is absent because it is made and released with the names
  // and results.
  for (CellMatrix* c :
       {&s.lpszMatA,       &s.lpszMatB,       &s.lpszMatC,        &s.lpszMatD1,
        &s.lpszMatD2,      &s.lpszMatD3,      &s.lpszMatA0,       &s.lpszMatA1,
        &s.lpszMatB1,      &s.lpszMatC1,      &s.lpszMatDHAT1,    &s.lpszMatDHAT2,
        &s.lpszMatDHAT3,   &s.lpszMatZ,       &s.lpszMatZT,       &s.lpszMatX0,
        &s.lpszMatW,       &s.lpszMatWN,      &s.lpszMatWT,       &s.lpszMatLAMBDA,
        &s.lpszMatLAMBDAT, &s.lpszMatXDES,    &s.lpszMatXDEST,    &s.lpszMatUDES,
        &s.lpszMatUDEST,   &s.lpszMatQ,       &s.lpszMatXSIS,     &s.lpszMatTH0,
        &s.lpszMatTH0DIFF, &s.lpszMatSITT0,   &s.lpszMatITHN,     &s.lpszMatD,
        &s.lpszMatGAM,     &s.lpszMatH,       &s.lpszMatSIXX0,    &s.lpszMatSITX0,
        &s.lpszMatR,       &s.lpszMatZETAS,   &s.lpszMatETAS,     &s.lpszMatTH0DEV,
        &s.lpszMatX0DEV,   &s.lpszMatG,       &s.lpszMatg,        &s.lpszMatN,
        &s.lpszOlfStates,  &s.lpszOlfStatesT, &s.lpszOlfControls, &s.lpszOlfControlsT})
    fn(*c);
}

// A matrix that exists when `wanted`, else absent.
CellMatrix MatrixIf(bool wanted, int rows, int cols) {
  // The empty matrix matters as much as the full one: assigning it removes a block left over from
  // a model with other codes.
  return wanted ? CellMatrix(rows, cols) : CellMatrix();
}

// 1720 and the cleared code 0 both give false, so neither gets Q or XSIS.
bool IsStochasticLevel(int code) {
  return code == 1722 || code == 1724 || code == 1728;
}

}  // namespace

void ResetModelStore() {
  model = ModelStore{};
}

// The pointers refer to members of the global store and own nothing. Each braced list follows the
// member order of MethodResultSet; the two nulls for methods 1 and 2 hold the places of thetas and
// thetatrue so that the criterion lands in its own member.
MethodResultSet ResultSetOf(int iMethod) {
  ModelStore& s = model;
  switch (iMethod) {
    case 1:
      return {&s.xsQlp, &s.usQlp, &s.xtwsQlp, &s.utwsQlp, nullptr, nullptr, &s.dCriterionQlp};
    case 2:
      return {&s.xsOlfWo, &s.usOlfWo, &s.xtwsOlfWo,      &s.utwsOlfWo,
              nullptr,    nullptr,    &s.dCriterionOlfWo};
    case 3:
      return {&s.xsHcfr,     &s.usHcfr,        &s.xtwsHcfr,      &s.utwsHcfr,
              &s.thetasHcfr, &s.thetatrueHcfr, &s.dCriterionHcfr};
    case 4:
      return {&s.xsCe, &s.usCe, &s.xtwsCe, &s.utwsCe, &s.thetasCe, &s.thetatrueCe, &s.dCriterionCe};
    case 5:
      return {&s.xsCeWo,     &s.usCeWo,        &s.xtwsCeWo,      &s.utwsCeWo,
              &s.thetasCeWo, &s.thetatrueCeWo, &s.dCriterionCeWo};
    case 6:
      return {&s.xsOlf,     &s.usOlf,        &s.xtwsOlf,      &s.utwsOlf,
              &s.thetasOlf, &s.thetatrueOlf, &s.dCriterionOlf};
    case 7:
      return {&s.xsOlfIn,     &s.usOlfIn,        &s.xtwsOlfIn,      &s.utwsOlfIn,
              &s.thetasOlfIn, &s.thetatrueOlfIn, &s.dCriterionOlfIn};
    default:
      return {};
  }
}

// The range is tested before the array is indexed, so 0, 8 or a negative number answers false
// without touching it.
bool ResultsSolved(int iMethod) {
  return iMethod >= 1 && iMethod <= 7 &&
         model.bResultsSolved[static_cast<std::size_t>(iMethod)] == 1;
}

// A number outside 1 to 7 is ignored without notice.
void MarkResultsSolved(int iMethod) {
  if (iMethod >= 1 && iMethod <= 7) model.bResultsSolved[static_cast<std::size_t>(iMethod)] = 1;
}

void ForgetSolvedResults(int first) {
  // A start below 1 is raised to 1, so the unused entry 0 is not touched. Starting at 3 clears 3
  // to 7 and keeps the marks of 1 and 2; starting at 8 does nothing.
  for (int method = std::max(first, 1); method <= 7; ++method)
    model.bResultsSolved[static_cast<std::size_t>(method)] = 0;
}

int AllocVarNamesAndResults() {
  ModelStore& s = model;
  const int P = s.nPeriods;
  const int T = s.nt;
  // The assignment in the argument runs before the call, so each list is emptied of the previous
  // model's entries before it is filled with blanks.
  BlankAcronyms(s.n, s.lpszStateAcronyms = {});
  BlankAcronyms(s.m, s.lpszControlAcronyms = {});
  BlankAcronyms(s.l, s.lpszExogAcronyms = {});
  BlankAcronyms(P, s.lpszPeriodLabels = {});
  BlankAcronyms(s.nSizeObservations, s.lpszObsAcronyms = {});
  BlankAcronyms(s.np, s.lpszParamAcronyms = {});
  // With n = 3 and m = 2 this table gets 30 slots and the next one 10.
  BlankAcronyms(6 * (s.n + s.m), s.lpszResultsLabels = {});
  BlankAcronyms(nOptDesRowsPerVar * (s.n + s.m), s.lpszResultsOptDesLabels = {});
  BlankNames(s.n, s.lpszStateNames = {});
  BlankNames(s.m, s.lpszControlNames = {});
  BlankNames(s.l, s.lpszExogNames = {});
  BlankNames(s.nSizeObservations, s.lpszObsNames = {});
  BlankNames(s.np, s.lpszParamNames = {});
  s.lpszDescription.clear();

  // States cover points 0..T and controls 0..T-1: with 10 periods T is 9, giving 10 state columns
  // and 9 control columns. Rows count from 1.
  for (int method = 1; method <= 7; ++method) {
    MethodResultSet r = ResultSetOf(method);
    *r.xs = mat2(1, s.n, 0, T);
    *r.us = mat2(1, s.m, 0, T - 1);
    *r.xtws = mat2(1, s.n, 0, T);
    *r.utws = mat2(1, s.m, 0, T - 1);
  }
  // Starts at 3 because the theta pointers of methods 1 and 2 are null and must not be
  // dereferenced. With T = 9 the columns run from 0 to 10.
  for (int method = 3; method <= 7; ++method) {
    MethodResultSet r = ResultSetOf(method);
    *r.thetas = mat2(1, s.np, 0, T + 1);
    *r.thetatrue = mat2(1, s.np, 0, T + 1);
  }
  // The matrices just made hold zeros, so a mark left from the old ones would pass them off as a
  // solution.
  ForgetSolvedResults();
  s.lpszSpareCells = CellMatrix(5, 1);
  s.bVarNamesAllocated = 1;
  return 1;
}

// Every matrix is assigned on each call, so nothing of the former model's cells survives.
int AllocModelMatrices() {
  ModelStore& s = model;
  const int n = s.n, m = s.m, l = s.l, np = s.np, ny = s.nSizeObservations;
  const int P = s.nPeriods, T = s.nt;
  // At most one of these two is true, so one family of system matrices exists at a time; any other
  // code gives neither.
  const bool regular = s.iSystemForm == 402;
  const bool tarsel = s.iSystemForm == 403;
  const bool forward = s.iForwardVars == 405;
  const bool noise = IsStochasticLevel(s.iStochasticTerms);
  const bool params = s.iStochasticTerms == 1724 || s.iStochasticTerms == 1728;

  s.lpszMatA = MatrixIf(regular, n, n);
  s.lpszMatB = MatrixIf(regular, n, m);
  s.lpszMatC = MatrixIf(regular, n, l);
  // The three lead matrices are made together whatever nMaxLead says.
  s.lpszMatD1 = MatrixIf(regular && forward, n, n);
  s.lpszMatD2 = MatrixIf(regular && forward, n, n);
  s.lpszMatD3 = MatrixIf(regular && forward, n, n);
  s.lpszMatA0 = MatrixIf(tarsel, n, n);
  s.lpszMatA1 = MatrixIf(tarsel, n, n);
  s.lpszMatB1 = MatrixIf(tarsel, n, m);
  s.lpszMatC1 = MatrixIf(tarsel, n, l);
  s.lpszMatDHAT1 = MatrixIf(tarsel && forward, n, n);
  s.lpszMatDHAT2 = MatrixIf(tarsel && forward, n, n);
  s.lpszMatDHAT3 = MatrixIf(tarsel && forward, n, n);
  s.lpszMatZ = MatrixIf(s.iZForm == 410, l, 1);
  // Has T columns, as do the control tables below, while WT and XDEST have P: 9 against 10 for a
  // ten-period model.
  s.lpszMatZT = MatrixIf(s.iZForm == 411, l, T);
  s.lpszMatX0 = CellMatrix(n, 1);
  s.lpszMatW = MatrixIf(s.iWForm == 412 || s.iWForm == 413, n, 1);
  s.lpszMatWN = MatrixIf(s.iWForm == 413, n, 1);
  s.lpszMatWT = MatrixIf(s.iWForm == 414, n, P);
  s.lpszMatLAMBDA = MatrixIf(s.iLambdaForm == 415, m, 1);
  s.lpszMatLAMBDAT = MatrixIf(s.iLambdaForm == 416, m, T);
  // Code 419 creates both the constant and the time-varying form; 417 and 418 create one each.
  s.lpszMatXDES = MatrixIf(s.iXdesForm == 417 || s.iXdesForm == 419, n, 1);
  s.lpszMatXDEST = MatrixIf(s.iXdesForm == 418 || s.iXdesForm == 419, n, P);
  s.lpszMatUDES = MatrixIf(s.iUdesForm == 420, m, 1);
  s.lpszMatUDEST = MatrixIf(s.iUdesForm == 421, m, T);
  // The levels build on each other: 1722 gives Q and XSIS, while 1724 and 1728 add the four
  // parameter matrices that follow.
  s.lpszMatQ = MatrixIf(noise, n, n);
  s.lpszMatXSIS = MatrixIf(noise, n, T);
  s.lpszMatTH0 = MatrixIf(params, np, 1);
  s.lpszMatTH0DIFF = MatrixIf(params, np, 1);
  s.lpszMatSITT0 = MatrixIf(params, np, np);
  s.lpszMatITHN = MatrixIf(params, np, 3);
  // From here on existence does not depend on the codes, only the dimensions on the sizes.
  s.lpszMatD = CellMatrix(np, np);
  s.lpszMatGAM = CellMatrix(np, np);
  s.lpszMatH = CellMatrix(ny, n);
  s.lpszMatSIXX0 = CellMatrix(n, n);
  s.lpszMatSITX0 = CellMatrix(np, n);
  s.lpszMatR = CellMatrix(ny, ny);
  s.lpszMatZETAS = CellMatrix(ny, T);
  s.lpszMatETAS = CellMatrix(np, T);
  s.lpszMatTH0DEV = CellMatrix(np, 1);
  s.lpszMatX0DEV = CellMatrix(n, 1);
  s.lpszMatG = CellMatrix(m, n);
  s.lpszMatg = CellMatrix(m, 1);
  s.lpszMatN = CellMatrix(np, m);

  s.lpszOlfStates = CellMatrix(n, P);
  s.lpszOlfStatesT = CellMatrix(P, n);
  s.lpszOlfControls = CellMatrix(m, T);
  s.lpszOlfControlsT = CellMatrix(T, m);
  // Each table is one column wider than the matching result paths: 0..T+1 against 0..T for states,
  // 0..T against 0..T-1 for controls.
  s.xResultsTable = mat2(1, n, 0, T + 1);
  s.uResultsTable = mat2(1, m, 0, T);
  s.bMatricesAllocated = 1;
  return 1;
}

int FreeVarNamesAndResults() {
  ModelStore& s = model;
  for (AcronymList* list :
       {&s.lpszStateAcronyms, &s.lpszControlAcronyms, &s.lpszExogAcronyms, &s.lpszPeriodLabels,
        &s.lpszParamAcronyms, &s.lpszObsAcronyms, &s.lpszResultsLabels, &s.lpszResultsOptDesLabels})
    *list = {};
  for (NameList* list : {&s.lpszStateNames, &s.lpszControlNames, &s.lpszExogNames,
                         &s.lpszParamNames, &s.lpszObsNames})
    *list = {};
  s.lpszDescription = {};
  for (int method = 1; method <= 7; ++method) {
    const MethodResultSet r = ResultSetOf(method);
    // Methods 1 and 2 have null theta pointers, which the test below skips.
    for (DoubleMatrix* path : {r.xs, r.us, r.xtws, r.utws, r.thetas, r.thetatrue})
      if (path) path->Release();
  }
  // Without this, ResultsSolved would still answer true for paths that have been released.
  ForgetSolvedResults();
  s.lpszSpareCells.Release();
  return 1;
}

int FreeModelMatrices() {
  // The two results tables are DoubleMatrix members and cannot be in the cell list, so they are
  // released by name.
  ForEachModelMatrix(model, [](CellMatrix& c) { c.Release(); });
  model.xResultsTable.Release();
  model.uResultsTable.Release();
  return 1;
}

bool ModelSizesAllocatable(int n, int m, int l, int np, int ny, int nPeriods) {
  // A size of 0 is accepted, but at least one period is needed.
  if (n < 0 || m < 0 || l < 0 || np < 0 || ny < 0 || nPeriods < 1) return false;
  // Whatever the option codes, no store holds more than these blocks; counted in long double
  // so that no product overflows.
  const long double N = n, M = m, L = l, NP = np, NY = ny, P = nPeriods;
  // An upper bound, with T counted as P. The 7 N * N is five matrices of the Tarsel form, the
  // larger of the two system forms, plus Q and SIXX0. With n = 1000 that term alone is 7,000,000,
  // above the limit of 4,194,304. A block added to the allocation routines has to be counted here
  // too.
  const long double cells = 7 * N * N + 2 * N * M + 2 * N * L + 2 * L * P + 6 * N + 5 * N * P +
                            4 * M * P + 2 * M + 3 * NP * NP + 6 * NP + NY * N + NP * N + NY * NY +
                            NY * P + NP * P + M * N + NP * M + 4 * N * P + 2 * M * P;
  // Seven methods have two state and two control paths each, five have two theta paths of P + 1
  // columns (0..T+1), and the last two terms are the results tables.
  const long double numbers = 7 * 2 * (N * P + M * P) + 5 * 2 * NP * (P + 1) + N * (P + 1) + M * P;
  // Each variable has an acronym and a name, each period one label; 8 is the 6 and 2 slots per
  // variable of the two result label tables.
  const long double labels = 2 * (N + M + L + NP + NY) + P + 8 * (N + M);
  return cells + numbers + labels <= static_cast<long double>(kMaxStoreElements);
}

void SetTitleSetter(TitleSetter setter) {
  g_titleSetter = setter;
}

// Matrices and lists are not touched here, so calling it before the release routines would leave
// blocks of the old dimensions beside sizes of 0.
void ClearModel(HWND hwnd) {
  ModelStore& s = model;
  for (int* size : {&s.n, &s.m, &s.l, &s.np, &s.nSizeObservations, &s.nmc, &s.nInitialPeriod,
                    &s.nTerminalPeriod, &s.nMaxLead, &s.nIterLimit, &s.nPeriods, &s.nt})
    *size = 0;
  s.dTolerance = 0.0;
  for (SizeText* text :
       {&s.szN, &s.szM, &s.szL, &s.szNp, &s.szNy, &s.szNmc, &s.szInitialPeriod, &s.szTerminalPeriod,
        &s.szMaxLead, &s.szIterLimit, &s.szTolerance, &s.szPeriods, &s.szNt})
    *text = "";
  s.szFileVersion = "";
  s.szModelAcronym = "";
  s.szModelName = "";
  s.lpszDescription.clear();
  // Code 0 matches none of the choices, so an allocation made now would create none of the
  // optional matrices.
  for (OptionCode* code : {&s.iStochasticTerms, &s.iCriterionForm, &s.iSystemForm, &s.iForwardVars,
                           &s.iPolicyToParam, &s.iZForm, &s.iWForm, &s.iLambdaForm, &s.iXdesForm,
                           &s.iUdesForm, &s.iOption450, &s.iOption452, &s.iRandomSource})
    *code = 0;
  for (CheckFlag* flag :
       {&s.bMethodHcfr, &s.bMethodCe, &s.bMethodCeWo, &s.bMethodOlf, &s.bMethodOlfIn,
        &s.bMethodPelk, &s.bRandomTheta0, &s.bTheta0Different, &s.bRandomX0, &s.bNoiseSystemEq,
        &s.bNoiseMeasEq, &s.bNoiseParamEq, &s.bForwardLoopFailed, &s.bUkpercentWarning})
    *flag = 0;
  if (g_titleSetter) g_titleSetter(hwnd, "");
}
