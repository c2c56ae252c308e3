// The model store: the one model the program holds, as a plain struct whose members carry the
// program's names, with one instance `model`. Sizes keep the text the user typed beside their
// value; option codes are the ids of the radio buttons that choose them; every model matrix is
// a CellMatrix that exists exactly when the option codes call for it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "matrix/arrays.h"
#include "model/cellmatrix.h"
#include "model/fixedtext.h"
#include "model/lists.h"
#include "platform/types.h"

using OptionCode = std::int16_t;
using CheckFlag = std::int16_t;

// The room of the description (the model file's writer once used a 32000-byte block for the
// text, its "~" and the end).
inline constexpr std::size_t kDescriptionLimit = 31998;
// Rows per variable of the results table's optimal/desired label table.
inline constexpr int nOptDesRowsPerVar = 2;

struct ModelStore {
  // Sizes and their texts. nPeriods = nTerminalPeriod - nInitialPeriod + 1 (the period points
  // 0..T), nt = nPeriods - 1 (T).
  int n = 0;
  int m = 0;
  int l = 0;
  int np = 0;
  int nSizeObservations = 0;
  int nmc = 0;
  int nInitialPeriod = 0;
  int nTerminalPeriod = 0;
  int nMaxLead = 0;
  int nIterLimit = 0;
  double dTolerance = 0.0;
  int nPeriods = 0;
  int nt = 0;
  SizeText szN, szM, szL, szNp, szNy, szNmc, szInitialPeriod, szTerminalPeriod, szMaxLead,
      szIterLimit, szTolerance, szPeriods, szNt;

  // Model texts.
  NameText szModelName;
  NameText szModelAcronym;
  VersionText szFileVersion;
  std::string lpszDescription;  // at most kDescriptionLimit characters when read from a file

  // Option codes.
  OptionCode iCriterionForm = 0;    // 400 quadratic tracking, 401 quadratic form
  OptionCode iSystemForm = 0;       // 402 regular, 403 Tarsel
  OptionCode iForwardVars = 0;      // 404 no, 405 yes
  OptionCode iPolicyToParam = 0;    // 406 no, 407 yes (matrix N)
  OptionCode iZForm = 0;            // 410 constant, 411 time varying
  OptionCode iWForm = 0;            // 412 constant, 413 terminal different, 414 time varying
  OptionCode iLambdaForm = 0;       // 415 constant, 416 time varying
  OptionCode iXdesForm = 0;         // 417 constant, 418 time varying, 419 both (PELK import)
  OptionCode iUdesForm = 0;         // 420 constant, 421 time varying
  OptionCode iStochasticTerms = 0;  // 1720, 1722, 1724, 1728
  OptionCode iRandomSource = 0;     // 454 read in, 455 generated
  OptionCode iOption450 = 0;
  OptionCode iOption452 = 0;
  std::uint16_t wOption313 = 0;

  // Complexity flags: the one-hot image of iStochasticTerms that the model file stores.
  CheckFlag bDeterministic = 0;
  CheckFlag bAdditiveNoise = 0;
  CheckFlag bParamUncertainty = 0;
  CheckFlag bMeasError = 0;
  // Sources of random terms.
  CheckFlag bRandomTheta0 = 0;
  CheckFlag bTheta0Different = 0;
  CheckFlag bRandomX0 = 0;
  CheckFlag bNoiseSystemEq = 0;
  CheckFlag bNoiseMeasEq = 0;
  CheckFlag bNoiseParamEq = 0;
  // Compare's method selection.
  CheckFlag bMethodHcfr = 0;
  CheckFlag bMethodCe = 0;
  CheckFlag bMethodCeWo = 0;
  CheckFlag bMethodOlf = 0;
  CheckFlag bMethodOlfIn = 0;
  CheckFlag bMethodPelk = 0;
  // Results layout (owned by the results window, carried by the model file).
  CheckFlag bResultsOut = 0;
  CheckFlag bResultsDebugPrint = 0;
  CheckFlag bPeriodsAsColumns = 0;
  CheckFlag bPeriodsAsRows = 0;
  CheckFlag bResultsShowOpt = 0;
  CheckFlag bResultsOptDes = 0;
  CheckFlag bResultsFullTable = 0;
  OptionCode iPeriodsAs = 0;  // 3450 rows, 3454 columns
  // Solver warnings.
  CheckFlag bForwardLoopFailed = 0;
  CheckFlag bUkpercentWarning = 0;
  // Set by the allocation routines; the release routines free whatever exists regardless.
  std::int32_t bVarNamesAllocated = 0;
  std::int32_t bMatricesAllocated = 0;

  // Lists.
  AcronymList lpszStateAcronyms, lpszControlAcronyms, lpszExogAcronyms, lpszPeriodLabels,
      lpszParamAcronyms, lpszObsAcronyms;
  NameList lpszStateNames, lpszControlNames, lpszExogNames, lpszParamNames, lpszObsNames;

  // Model matrices (see AllocModelMatrices for which exist).
  CellMatrix lpszMatA, lpszMatB, lpszMatC, lpszMatD1, lpszMatD2, lpszMatD3;
  CellMatrix lpszMatA0, lpszMatA1, lpszMatB1, lpszMatC1, lpszMatDHAT1, lpszMatDHAT2, lpszMatDHAT3;
  CellMatrix lpszMatZ, lpszMatZT, lpszMatX0;
  CellMatrix lpszMatW, lpszMatWN, lpszMatWT, lpszMatLAMBDA, lpszMatLAMBDAT;
  CellMatrix lpszMatXDES, lpszMatXDEST, lpszMatUDES, lpszMatUDEST;
  CellMatrix lpszMatQ, lpszMatXSIS;
  CellMatrix lpszMatTH0, lpszMatTH0DIFF, lpszMatSITT0, lpszMatITHN;  // ITHN: an IthnTable
  CellMatrix lpszMatD, lpszMatGAM, lpszMatH, lpszMatSIXX0, lpszMatSITX0, lpszMatR;
  CellMatrix lpszMatZETAS, lpszMatETAS, lpszMatTH0DEV, lpszMatX0DEV;
  CellMatrix lpszMatG, lpszMatg, lpszMatN;

  // Result sets: xs 1..n x 0..T, us 1..m x 0..T-1, xtws and utws likewise, thetas and
  // thetatrue 1..np x 0..T+1 (Monte Carlo methods only).
  DoubleMatrix xsQlp, usQlp, xtwsQlp, utwsQlp;
  DoubleMatrix xsOlfWo, usOlfWo, xtwsOlfWo, utwsOlfWo;
  DoubleMatrix xsHcfr, usHcfr, xtwsHcfr, utwsHcfr, thetasHcfr, thetatrueHcfr;
  DoubleMatrix xsCe, usCe, xtwsCe, utwsCe, thetasCe, thetatrueCe;
  DoubleMatrix xsCeWo, usCeWo, xtwsCeWo, utwsCeWo, thetasCeWo, thetatrueCeWo;
  DoubleMatrix xsOlf, usOlf, xtwsOlf, utwsOlf, thetasOlf, thetatrueOlf;
  DoubleMatrix xsOlfIn, usOlfIn, xtwsOlfIn, utwsOlfIn, thetasOlfIn, thetatrueOlfIn;
  double dCriterionQlp = 0.0;
  double dCriterionOlfWo = 0.0;
  double dCriterionHcfr = 0.0;
  double dCriterionCe = 0.0;
  double dCriterionCeWo = 0.0;
  double dCriterionOlf = 0.0;
  double dCriterionOlfIn = 0.0;
  // Which result sets a solve has filled since they were made for the present sizes, by
  // MethodCode (entry 0 unused): the others hold zeros, not results.
  std::array<CheckFlag, 8> bResultsSolved{};

  // Auxiliary tables.
  CellMatrix lpszOlfStates;             // n x P
  CellMatrix lpszOlfStatesT;            // P x n
  CellMatrix lpszOlfControls;           // m x T
  CellMatrix lpszOlfControlsT;          // T x m
  DoubleMatrix xResultsTable;           // 1..n x 0..T+1
  DoubleMatrix uResultsTable;           // 1..m x 0..T
  AcronymList lpszResultsLabels;        // 6 (n + m) slots
  AcronymList lpszResultsOptDesLabels;  // nOptDesRowsPerVar (n + m) slots
  CellMatrix lpszSpareCells;            // 5 x 1

  // The model file's text slots: each option and flag as last read from or written to a file.
  OptionText szCriterionForm, szSystemForm, szForwardVars, szPolicyToParam, szZForm, szWForm,
      szLambdaForm, szXdesForm, szUdesForm;
  OptionText szDeterministic, szAdditiveNoise, szParamUncertainty, szMeasError;
  OptionText szOption450, szOption452, szRandomSource, szOption313;
  OptionText szRandomTheta0, szTheta0Different, szRandomX0, szNoiseSystemEq, szNoiseMeasEq,
      szNoiseParamEq;
  OptionText szResultsOut, szResultsDebugPrint, szPeriodsAsColumns, szPeriodsAsRows,
      szResultsShowOpt, szResultsOptDes, szResultsFullTable;
  int nFileVersion = 0;  // the version of the model file last read
  int iFieldPos = 0;     // the read position inside the model file's text
};

extern ModelStore model;

// Puts a fresh store in place (every size 0, no blocks); for tests and nothing else.
void ResetModelStore();

// The result set of one method, by MethodCode (1 QLP, 2 OLFwo, 3 HCFR, 4 CE, 5 CEWO, 6 OLF,
// 7 OLIN); every pointer is null for another code, thetas and thetatrue also for 1 and 2.
struct MethodResultSet {
  DoubleMatrix* xs = nullptr;
  DoubleMatrix* us = nullptr;
  DoubleMatrix* xtws = nullptr;
  DoubleMatrix* utws = nullptr;
  DoubleMatrix* thetas = nullptr;
  DoubleMatrix* thetatrue = nullptr;
  double* dCriterion = nullptr;
};
MethodResultSet ResultSetOf(int iMethod);

// Whether method iMethod's result set holds the paths of a solve of the model in the store.
bool ResultsSolved(int iMethod);
// A solve has just filled the result set of iMethod.
void MarkResultsSolved(int iMethod);
// The result sets of methods first..7 were made anew: none holds a solve any more.
void ForgetSolvedResults(int first = 1);

// Creates the lists, the description, the result sets, the result label tables and the spare
// cells for the current sizes, replacing (and so releasing) what was there; sets
// bVarNamesAllocated. Returns 1.
int AllocVarNamesAndResults();
// Creates every cell matrix the option codes call for plus the always-present ones (every cell
// "0"), the OLF text tables and the two results tables, replacing what was there; the matrices
// the codes do not call for become absent. Sets bMatricesAllocated. Returns 1.
int AllocModelMatrices();
// Release everything the matching allocation created (whatever the option codes and flags
// now say; releasing twice is harmless). The allocation flags are left as they are. Return 1.
int FreeVarNamesAndResults();
int FreeModelMatrices();

// True when sizes can be allocated: no size is negative, there is at least one period, and the
// store stays within kMaxStoreElements cells, numbers and labels (far beyond any model the
// program can solve, but small enough that a damaged file cannot exhaust memory).
inline constexpr long long kMaxStoreElements = 1LL << 22;
bool ModelSizesAllocatable(int n, int m, int l, int np, int ny, int nPeriods);

// The main window's caption routine, installed by the shell so that ClearModel can show the
// untitled caption without this layer knowing the main window.
using TitleSetter = void (*)(HWND hwnd, std::string_view title);
void SetTitleSetter(TitleSetter setter);

// File Clear, after the release routines: every size 0 and its text empty, no description,
// the option codes 0, the method, random-source and warning flags 0, the caption untitled.
// Keeps the complexity and results-layout flags, wOption313 and the model file's text slots.
void ClearModel(HWND hwnd);
