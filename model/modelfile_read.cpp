/*
 * Loads a model file's text into the global `model`, one field after another through a read
 * position kept in the store. Control runs from the file path to the raw bytes, then through
 * version, header, options, lists and matrices, in the order the fields stand in the text. The
 * header is held in a local struct until its sizes pass a check; from then on the store is
 * overwritten. Sizes and option codes must be in the store before the blocks are allocated, and
 * the blocks must exist before lists and matrices are read into them. The version number decides
 * which fields are expected, so one wrong test shifts everything read after it.
 */
#include <cstdio>
#include <memory>
#include <string>

#include "matrix/numtext.h"
#include "model/modelfile.h"
#include "model/readfile.h"
#include "model/store.h"
#include "platform/cursor.h"
#include "platform/messagebox.h"

namespace {

// Narrows to the 16 bits of OptionCode; the codes compared in this code, up to 1728 for the noise
// levels, fit.
OptionCode Code(const OptionText& text) {
  return static_cast<OptionCode>(AtoiC(text.view()));
}

// Fields 2 to 14, kept apart until the sizes are known to be usable, so that a file that cannot
// be allocated leaves the model as it was.
struct HeaderFields {
  NameText szModelName, szModelAcronym;
  SizeText szN, szM, szL, szInitialPeriod, szTerminalPeriod, szMaxLead, szIterLimit, szTolerance,
      szNp, szNmc, szNy;
};

// Fields have no names in the text, so the order of the braced lists is the file layout: swapping
// two entries would put each one's text in the other's slot.
HeaderFields ReadHeader(std::string_view text, int v) {
  HeaderFields h;
  ReadField(h.szModelName, text);
  ReadField(h.szModelAcronym, text);
  for (SizeText* t : {&h.szN, &h.szM, &h.szL, &h.szInitialPeriod, &h.szTerminalPeriod, &h.szMaxLead,
                      &h.szIterLimit})
    ReadField(*t, text);
  // From 321 on the tolerance stands between the iteration limit and Np. Expecting it in an older
  // file would swallow Np and move every later field by one. When it is not read, TakeHeader skips
  // it by the same version test.
  if (v >= 321) ReadField(h.szTolerance, text);
  for (SizeText* t : {&h.szNp, &h.szNmc, &h.szNy}) ReadField(*t, text);
  return h;
}

// Counts both end periods: initial 1 and terminal 10 give 10. The first operand is widened before
// the subtraction, so terminal 2147483647 with initial -1 gives 2147483649 instead of overflowing
// an int.
long long PeriodsOf(const HeaderFields& h) {
  return static_cast<long long>(AtoiC(h.szTerminalPeriod.view())) -
         AtoiC(h.szInitialPeriod.view()) + 1;
}

bool Allocatable(const HeaderFields& h) {
  const long long periods = PeriodsOf(h);
  // Initial 5 with terminal 4 gives 0 and is refused, while 5 with 5 gives 1 and passes. The upper
  // bound makes the cast to int below, and the one in TakeHeader, keep the value.
  if (periods < 1 || periods > 0x7fffffffLL) return false;
  return ModelSizesAllocatable(AtoiC(h.szN.view()), AtoiC(h.szM.view()), AtoiC(h.szL.view()),
                               AtoiC(h.szNp.view()), AtoiC(h.szNy.view()),
                               static_cast<int>(periods));
}

// Call this after Allocatable has accepted the same header. Texts are copied first and the numbers
// then converted from the store's own copies, so each size agrees with the text shown beside it.
void TakeHeader(const HeaderFields& h, int v) {
  ModelStore& s = model;
  s.szModelName = h.szModelName;
  s.szModelAcronym = h.szModelAcronym;
  s.szN = h.szN;
  s.szM = h.szM;
  s.szL = h.szL;
  s.szInitialPeriod = h.szInitialPeriod;
  s.szTerminalPeriod = h.szTerminalPeriod;
  s.szMaxLead = h.szMaxLead;
  s.szIterLimit = h.szIterLimit;
  s.szNp = h.szNp;
  s.szNmc = h.szNmc;
  s.szNy = h.szNy;
  s.n = AtoiC(s.szN.view());
  s.m = AtoiC(s.szM.view());
  s.l = AtoiC(s.szL.view());
  s.nInitialPeriod = AtoiC(s.szInitialPeriod.view());
  s.nTerminalPeriod = AtoiC(s.szTerminalPeriod.view());
  s.nPeriods = static_cast<int>(PeriodsOf(h));
  s.szPeriods = FormatInt("%d", s.nPeriods);
  // With periods 1 to 10, nPeriods is 10 and nt is 9, the last index when periods are counted from
  // 0.
  s.nt = s.nPeriods - 1;
  s.szNt = FormatInt("%d", s.nt);
  s.nMaxLead = AtoiC(s.szMaxLead.view());
  s.nIterLimit = AtoiC(s.szIterLimit.view());
  if (v >= 321) {  // older files leave the tolerance as it was
    s.szTolerance = h.szTolerance;
    s.dTolerance = AtofC(s.szTolerance.view());
  }
  s.np = AtoiC(s.szNp.view());
  s.nmc = AtoiC(s.szNmc.view());
  s.nSizeObservations = AtoiC(s.szNy.view());
}

// Each group of texts is read in file order and then converted. This has to run before
// AllocModelMatrices, which picks the matrices to create from the codes set here.
void ReadOptions(std::string_view text, int v) {
  ModelStore& s = model;
  ReadField(s.szCriterionForm, text);
  ReadField(s.szSystemForm, text);
  ReadField(s.szForwardVars, text);
  if (v >= 319) ReadField(s.szPolicyToParam, text);
  for (OptionText* t : {&s.szZForm, &s.szWForm, &s.szLambdaForm, &s.szXdesForm, &s.szUdesForm})
    ReadField(*t, text);
  s.iCriterionForm = Code(s.szCriterionForm);
  s.iSystemForm = Code(s.szSystemForm);
  s.iForwardVars = Code(s.szForwardVars);
  // Files before 319 have no such field and the slot may hold another file's text, so the code is
  // fixed at 406 (no) instead of converted; matrix N is then not read.
  s.iPolicyToParam = (v >= 319) ? Code(s.szPolicyToParam) : OptionCode{406};
  s.iZForm = Code(s.szZForm);
  s.iWForm = Code(s.szWForm);
  s.iLambdaForm = Code(s.szLambdaForm);
  s.iXdesForm = Code(s.szXdesForm);
  s.iUdesForm = Code(s.szUdesForm);

  for (OptionText* t : {&s.szDeterministic, &s.szAdditiveNoise, &s.szParamUncertainty,
                        &s.szMeasError, &s.szOption450, &s.szOption452, &s.szRandomSource})
    ReadField(*t, text);
  if (v >= 313) ReadField(s.szOption313, text);
  if (v >= 314) ReadField(s.szRandomTheta0, text);
  // This field, new in 320, lies between two that came with 314, which is why the test for 314 is
  // made twice around it.
  if (v >= 320) ReadField(s.szTheta0Different, text);
  if (v >= 314)
    for (OptionText* t : {&s.szRandomX0, &s.szNoiseSystemEq, &s.szNoiseMeasEq, &s.szNoiseParamEq})
      ReadField(*t, text);
  s.bDeterministic = Code(s.szDeterministic);
  s.bAdditiveNoise = Code(s.szAdditiveNoise);
  s.bParamUncertainty = Code(s.szParamUncertainty);
  s.bMeasError = Code(s.szMeasError);
  // A later flag of 1 wins; with none the level stays as it was.
  if (s.bDeterministic == 1) s.iStochasticTerms = 1720;
  if (s.bAdditiveNoise == 1) s.iStochasticTerms = 1722;
  // Flags 1, 1, 1, 0 set 1720, then 1722, then 1724, and the last assignment stands.
  if (s.bParamUncertainty == 1) s.iStochasticTerms = 1724;
  if (s.bMeasError == 1) s.iStochasticTerms = 1728;
  // Fields an older file lacks are converted from their slots, which still hold the text of
  // the last model file read or written.
  s.iOption450 = Code(s.szOption450);
  s.iOption452 = Code(s.szOption452);
  s.iRandomSource = Code(s.szRandomSource);
  s.wOption313 = static_cast<std::uint16_t>(AtoiC(s.szOption313.view()));
  s.bRandomTheta0 = Code(s.szRandomTheta0);
  s.bTheta0Different = Code(s.szTheta0Different);
  s.bRandomX0 = Code(s.szRandomX0);
  s.bNoiseSystemEq = Code(s.szNoiseSystemEq);
  s.bNoiseMeasEq = Code(s.szNoiseMeasEq);
  s.bNoiseParamEq = Code(s.szNoiseParamEq);

  // Unlike the options above, the layout flags are not converted again for an older file: they
  // keep their present values.
  if (v >= 311) {
    for (OptionText* t :
         {&s.szResultsOut, &s.szResultsDebugPrint, &s.szPeriodsAsColumns, &s.szPeriodsAsRows,
          &s.szResultsShowOpt, &s.szResultsOptDes, &s.szResultsFullTable})
      ReadField(*t, text);
    s.bResultsOut = Code(s.szResultsOut);
    s.bResultsDebugPrint = Code(s.szResultsDebugPrint);
    s.bPeriodsAsColumns = Code(s.szPeriodsAsColumns);
    s.bPeriodsAsRows = Code(s.szPeriodsAsRows);
    s.bResultsShowOpt = Code(s.szResultsShowOpt);
    s.bResultsOptDes = Code(s.szResultsOptDes);
    s.bResultsFullTable = Code(s.szResultsFullTable);
    // The layout code changes only when exactly one of the two flags is 1 and the other 0; with
    // both 1 or both 0 the earlier choice remains.
    if (s.bPeriodsAsColumns == 1 && s.bPeriodsAsRows == 0) s.iPeriodsAs = 3454;
    if (s.bPeriodsAsColumns == 0 && s.bPeriodsAsRows == 1) s.iPeriodsAs = 3450;
  }
}

template <class List>
void ReadList(std::string_view text, List& list, int count) {
  // Consumes `count` fields even when the list is shorter, so the next list starts at its own
  // first field. With a count of 5 and 3 slots, five fields are read and the last two dropped. A
  // count of 0 reads nothing.
  for (int k = 0; k < count; ++k) {
    const std::string_view field = NextField(text);
    if (static_cast<std::size_t>(k) < list.size()) list[static_cast<std::size_t>(k)] = field;
  }
}

// Needs the counts from TakeHeader and the lists from AllocVarNamesAndResults, which would blank
// these entries if it ran afterwards. Period labels have no matching list of names.
void ReadLists(std::string_view text) {
  ModelStore& s = model;
  ReadList(text, s.lpszStateAcronyms, s.n);
  ReadList(text, s.lpszStateNames, s.n);
  ReadList(text, s.lpszControlAcronyms, s.m);
  ReadList(text, s.lpszControlNames, s.m);
  ReadList(text, s.lpszExogAcronyms, s.l);
  ReadList(text, s.lpszExogNames, s.l);
  ReadList(text, s.lpszPeriodLabels, s.nPeriods);
  ReadList(text, s.lpszParamAcronyms, s.np);
  ReadList(text, s.lpszParamNames, s.np);
  ReadList(text, s.lpszObsAcronyms, s.nSizeObservations);
  ReadList(text, s.lpszObsNames, s.nSizeObservations);
}

// Reads a matrix whose file layout has one column more than the store keeps (older files),
// dropping file column `dropped`.
void ReadWiderMatrix(int rows, int fileCols, int dropped, std::string_view text,
                     CellMatrix& cells) {
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < fileCols; ++j) {
      // The field is taken before deciding whether to keep it, so dropped or surplus columns still
      // move the read position on.
      const std::string_view field = NextField(text);
      // With 4 file columns and column 0 dropped, columns 1, 2, 3 land in 0, 1, 2; with column 3
      // dropped, 0, 1, 2 stay in place. For j = 0 = dropped this gives -1, which the first test
      // below keeps from being used.
      const int col = (j < dropped) ? j : j - 1;
      if (j != dropped && i < cells.Rows() && col < cells.Cols()) cells(i, col) = field;
    }
  }
}

// Reads row by row the matrices that the codes and version call for. The sequence of calls is the
// file layout, and the shapes follow those in AllocModelMatrices except where an older layout is
// wider.
void ReadMatrices(std::string_view text, int v) {
  ModelStore& s = model;
  const int n = s.n, m = s.m, l = s.l, np = s.np, ny = s.nSizeObservations;
  const int P = s.nPeriods, T = s.nt;
  auto read = [text](int rows, int cols, CellMatrix& cells) {
    ReadMatrixFields(rows, cols, text, cells);
  };
  const bool forward = s.iForwardVars == 405;
  const bool leadOk = s.nMaxLead >= 1 && s.nMaxLead <= 3;
  if (forward && !leadOk) MessageBox(HWND{}, "Maximum Lead must be 1, 2 or 3.", "Error", MB_OK);
  // A lead outside 1 to 3 brings the message, after which reading goes on with no lead matrices.
  // With a lead of 2 the first two are read; the third exists as well but keeps its initial cells.
  const int leads = (forward && leadOk) ? s.nMaxLead : 0;

  if (s.iSystemForm == 402) {
    read(n, n, s.lpszMatA);
    read(n, m, s.lpszMatB);
    read(n, l, s.lpszMatC);
    CellMatrix* d[] = {&s.lpszMatD1, &s.lpszMatD2, &s.lpszMatD3};
    for (int k = 0; k < leads; ++k) read(n, n, *d[k]);
  }
  if (s.iSystemForm == 403) {
    read(n, n, s.lpszMatA0);
    read(n, n, s.lpszMatA1);
    read(n, m, s.lpszMatB1);
    read(n, l, s.lpszMatC1);
    CellMatrix* d[] = {&s.lpszMatDHAT1, &s.lpszMatDHAT2, &s.lpszMatDHAT3};
    for (int k = 0; k < leads; ++k) read(n, n, *d[k]);
  }
  if (s.iZForm == 410) read(l, 1, s.lpszMatZ);
  if (s.iZForm == 411) read(l, v >= 315 ? T : P, s.lpszMatZT);  // the last period is dropped
  read(n, 1, s.lpszMatX0);
  if (s.iWForm == 412 || s.iWForm == 413) read(n, 1, s.lpszMatW);
  if (s.iWForm == 413) read(n, 1, s.lpszMatWN);
  if (s.iWForm == 414) read(n, P, s.lpszMatWT);
  if (s.iLambdaForm == 415) read(m, 1, s.lpszMatLAMBDA);
  if (s.iLambdaForm == 416) read(m, T, s.lpszMatLAMBDAT);
  if (s.iXdesForm == 417) read(n, 1, s.lpszMatXDES);
  if (s.iXdesForm == 418) read(n, P, s.lpszMatXDEST);
  if (s.iUdesForm == 420) read(m, 1, s.lpszMatUDES);
  if (s.iUdesForm == 421) read(m, T, s.lpszMatUDEST);

  const int level = s.iStochasticTerms;
  const bool params = level == 1724 || level == 1728;
  // The order differs by version: from 318 Q and XSIS come first, while older files place them
  // among the parameter matrices. An older file at level 1722 has neither read, so both keep their
  // initial cells.
  if (v >= 318) {
    if (level == 1722 || params) {
      read(n, n, s.lpszMatQ);
      read(n, T, s.lpszMatXSIS);
    }
    if (params) {
      read(np, 1, s.lpszMatTH0);
      if (v >= 320) read(np, 1, s.lpszMatTH0DIFF);
      read(np, np, s.lpszMatSITT0);
      read(np, 3, s.lpszMatITHN);
    }
  } else if (params) {
    read(np, 1, s.lpszMatTH0);
    read(np, np, s.lpszMatSITT0);
    read(n, n, s.lpszMatQ);
    read(np, 3, s.lpszMatITHN);
    read(n, T, s.lpszMatXSIS);
  }
  // These matrices are allocated at every level but filled from the file at 1728 alone.
  if (level == 1728) {
    read(np, np, s.lpszMatD);
    read(ny, n, s.lpszMatH);
    read(n, n, s.lpszMatSIXX0);
    read(np, n, s.lpszMatSITX0);
    read(ny, ny, s.lpszMatR);
    read(np, np, s.lpszMatGAM);
    if (v >= 316) {
      read(ny, T, s.lpszMatZETAS);
      read(np, T, s.lpszMatETAS);
    } else {
      // Older files held periods 0..T; the store keeps measurement noise for 1..T and parameter
      // noise for 0..T-1, so each keeps its columns on their periods.
      ReadWiderMatrix(ny, P, 0, text, s.lpszMatZETAS);
      ReadWiderMatrix(np, P, P - 1, text, s.lpszMatETAS);
    }
    read(np, 1, s.lpszMatTH0DEV);
    read(n, 1, s.lpszMatX0DEV);
  }
  if (v >= 317) {
    read(m, n, s.lpszMatG);
    read(m, 1, s.lpszMatg);
  }
  // ReadOptions has already set 406 for files before 319, so the code alone would keep N unread
  // there.
  if (v >= 319 && s.iPolicyToParam == 407) read(np, m, s.lpszMatN);
}

}  // namespace

int ReadModelText(std::string_view bytes) {
  // This is a warning and no refusal: reading continues. The size tested is that of the whole
  // input, before it is cut at a NUL.
  if (bytes.size() >= static_cast<std::size_t>(kLargeModelFileBytes)) {
    MessageBox(HWND{}, "Warning! Input File Very Large.", "Input File Longer Than 128000 Bytes",
               MB_OK);
  }
  // The text ends at the first NUL, as no field can hold one.
  const std::string_view text = bytes.substr(0, bytes.find('\0'));
  const WaitCursor wait;
  ModelStore& s = model;
  // Every NextField call continues from this shared position, so it must be rewound before the
  // first field is taken.
  s.iFieldPos = 0;

  // A file whose first field is not a version number is no model file: it is refused before
  // anything is taken from it, so the store stays as it was.
  const std::string_view versionField = NextField(text);
  if (!ReadsAsWholeNumber(versionField)) return 0;
  VersionText version;
  version = versionField;
  const int v = AtoiC(version.view());
  // Older versions are still read after this message, through the version tests in the readers
  // below.
  if (v < 317) {
    MessageBox(HWND{}, "Please upgrade: Do File:Save, then exit and restart Pelki.",
               "Warning: Input File Version Out of Date", MB_OK);
  }
  const HeaderFields header = ReadHeader(text, v);
  if (!Allocatable(header)) {
    MessageBox(HWND{},
               "The sizes in this model file cannot be used: a size is negative, the terminal "
               "period comes before the initial period, or the model is too large.",
               "Error", MB_OK);
    return 0;
  }
  // The store's model data is replaced from here on, and no later step returns 0.
  s.szFileVersion = version;
  s.nFileVersion = v;
  TakeHeader(header, v);
  ReadOptions(text, v);
  // Also discards the previous model's lists, description and results. A file before 312, which
  // brings no description, therefore ends up with an empty one.
  AllocVarNamesAndResults();
  AllocModelMatrices();
  ReadLists(text);
  ReadMatrices(text, v);
  if (v >= 312) {
    // Cut to 31998 characters and copied into a string of its own, because the field is a view
    // into the caller's bytes.
    s.lpszDescription = std::string(NextField(text).substr(0, kDescriptionLimit));
  }
  return 1;
}

// Returns 0 both when the file cannot be read and when its content is refused. `bytes` has to live
// through the call, as the parser works on views into it.
int ReadModelFile(std::string_view path) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return 0;
  return ReadModelText(bytes);
}
