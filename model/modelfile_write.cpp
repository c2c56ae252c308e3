/*
 * Turns the global model store into the text of a model file, a run of fields told apart by their
 * position alone. WriteModelFile first refreshes the option texts from the numeric codes, then
 * passes header, lists, matrices and description through one FieldWriter, which gathers everything
 * in memory. A text holding "~" is remembered by that writer and reported once at the end, while a
 * missing matrix is reported by PutMatrices and stops the save there. The file at the path is
 * written only after both checks have passed.
 */
#include <string>

#include "matrix/numtext.h"
#include "model/atomicfile.h"
#include "model/modelfile.h"
#include "model/store.h"
#include "platform/messagebox.h"

namespace {

// The level whose matrices the file will announce: the reader takes it from the complexity
// flags (a later 1 wins), so the writer gates the matrix groups the same way.
int AnnouncedLevel(const ModelStore& s) {
  // The option code is only the fallback when no flag is 1. With bAdditiveNoise and bMeasError
  // both 1, the level first becomes 1722 and then 1728.
  int level = s.iStochasticTerms;
  if (s.bDeterministic == 1) level = 1720;
  if (s.bAdditiveNoise == 1) level = 1722;
  if (s.bParamUncertainty == 1) level = 1724;
  if (s.bMeasError == 1) level = 1728;
  return level;
}

// Brings the stored texts in line with the codes and flags, and must run before PutHeader, which
// writes only the texts. The size texts are not rebuilt here.
void DeriveFieldTexts(ModelStore& s) {
  const int level = s.iStochasticTerms;
  // A known level rewrites all four flags: 1724 gives 0, 0, 1, 0. Any other code, such as the 0
  // left by ClearModel, keeps the flags as they are, and AnnouncedLevel then goes by them.
  if (level == 1720 || level == 1722 || level == 1724 || level == 1728) {
    s.bDeterministic = level == 1720;
    s.bAdditiveNoise = level == 1722;
    s.bParamUncertainty = level == 1724;
    s.bMeasError = level == 1728;
  }
  const auto text = [](int value) { return FormatInt("%d", value); };
  s.szCriterionForm = text(s.iCriterionForm);
  s.szSystemForm = text(s.iSystemForm);
  s.szForwardVars = text(s.iForwardVars);
  s.szPolicyToParam = text(s.iPolicyToParam);
  s.szZForm = text(s.iZForm);
  s.szWForm = text(s.iWForm);
  s.szLambdaForm = text(s.iLambdaForm);
  s.szXdesForm = text(s.iXdesForm);
  s.szUdesForm = text(s.iUdesForm);
  s.szDeterministic = text(s.bDeterministic);
  s.szAdditiveNoise = text(s.bAdditiveNoise);
  s.szParamUncertainty = text(s.bParamUncertainty);
  s.szMeasError = text(s.bMeasError);
  s.szOption450 = text(s.iOption450);
  s.szOption452 = text(s.iOption452);
  s.szRandomSource = text(s.iRandomSource);
  // The unsigned word is written as a signed 16-bit number, so 65535 becomes "-1" and 313 stays
  // "313".
  s.szOption313 = text(static_cast<std::int16_t>(s.wOption313));
  s.szRandomTheta0 = text(s.bRandomTheta0);
  s.szTheta0Different = text(s.bTheta0Different);
  s.szRandomX0 = text(s.bRandomX0);
  s.szNoiseSystemEq = text(s.bNoiseSystemEq);
  s.szNoiseMeasEq = text(s.bNoiseMeasEq);
  s.szNoiseParamEq = text(s.bNoiseParamEq);
  s.szResultsOut = text(s.bResultsOut);
  s.szResultsDebugPrint = text(s.bResultsDebugPrint);
  s.szPeriodsAsColumns = text(s.bPeriodsAsColumns);
  s.szPeriodsAsRows = text(s.bPeriodsAsRows);
  s.szResultsShowOpt = text(s.bResultsShowOpt);
  s.szResultsOptDes = text(s.bResultsOptDes);
  s.szResultsFullTable = text(s.bResultsFullTable);
}

// Writes the fixed-length start of the file. The order of the entries is the file format, so a
// field added, dropped or moved here shifts all that follow.
void PutHeader(FieldWriter& w, const ModelStore& s) {
  w.Put(szProgramVersion, "the version");
  w.Put(s.szModelName.view(), "the model name");
  w.Put(s.szModelAcronym.view(), "the model acronym");
  // Sizes go out as their stored texts, while the lists and matrices are counted by the integers
  // n, m and so on. Code that changes a size must keep both in step, or the announced count no
  // longer matches the fields that follow.
  const std::pair<const SizeText*, const char*> sizes[] = {
      {&s.szN, "the number of states"},
      {&s.szM, "the number of controls"},
      {&s.szL, "the number of exogenous variables"},
      {&s.szInitialPeriod, "the initial period"},
      {&s.szTerminalPeriod, "the terminal period"},
      {&s.szMaxLead, "the maximum lead"},
      {&s.szIterLimit, "the iteration limit"},
      {&s.szTolerance, "the convergence tolerance"},
      {&s.szNp, "the number of uncertain parameters"},
      {&s.szNmc, "the number of Monte Carlo runs"},
      {&s.szNy, "the number of observation variables"}};
  for (const auto& [text, where] : sizes) w.Put(text->view(), where);
  // These fields carry no names in the file, so the sequence must stay as it is. The texts come
  // from DeriveFieldTexts, and an option added here needs its line there too.
  for (const OptionText* t : {&s.szCriterionForm,
                              &s.szSystemForm,
                              &s.szForwardVars,
                              &s.szPolicyToParam,
                              &s.szZForm,
                              &s.szWForm,
                              &s.szLambdaForm,
                              &s.szXdesForm,
                              &s.szUdesForm,
                              &s.szDeterministic,
                              &s.szAdditiveNoise,
                              &s.szParamUncertainty,
                              &s.szMeasError,
                              &s.szOption450,
                              &s.szOption452,
                              &s.szRandomSource,
                              &s.szOption313,
                              &s.szRandomTheta0,
                              &s.szTheta0Different,
                              &s.szRandomX0,
                              &s.szNoiseSystemEq,
                              &s.szNoiseMeasEq,
                              &s.szNoiseParamEq,
                              &s.szResultsOut,
                              &s.szResultsDebugPrint,
                              &s.szPeriodsAsColumns,
                              &s.szPeriodsAsRows,
                              &s.szResultsShowOpt,
                              &s.szResultsOptDes,
                              &s.szResultsFullTable})
    w.Put(t->view(), "an option");
}

// Writes exactly `count` fields whatever the list's length, so the fields after it keep their
// positions. A count of 0 writes nothing.
template <class List>
void PutList(FieldWriter& w, const List& list, int count, const char* what) {
  for (int k = 0; k < count; ++k) {
    const auto index = static_cast<std::size_t>(k);
    // A slot past the end of the list still takes up a field, filled with a single blank. With
    // count 3 and two entries, the third field is " ".
    const std::string_view text = index < list.size() ? list[index].view() : " ";
    // Only an offending entry gets its 1-based position in the label, so the message can say
    // "state name 3" for k = 2. The rest of the list is skipped because the save will be refused
    // anyway.
    if (text.find('~') != std::string_view::npos) {
      w.Put(text, std::string(what) + " " + std::to_string(k + 1));
      return;
    }
    w.Put(text, what);
  }
}

// For each kind of variable all acronyms come before all names. Exogenous variables have their
// lists between the controls and the period labels.
void PutLists(FieldWriter& w, const ModelStore& s) {
  PutList(w, s.lpszStateAcronyms, s.n, "state acronym");
  PutList(w, s.lpszStateNames, s.n, "state name");
  PutList(w, s.lpszControlAcronyms, s.m, "control acronym");
  PutList(w, s.lpszControlNames, s.m, "control name");
  PutList(w, s.lpszExogAcronyms, s.l, "exogenous acronym");
  PutList(w, s.lpszExogNames, s.l, "exogenous name");
  PutList(w, s.lpszPeriodLabels, s.nPeriods, "period label");
  PutList(w, s.lpszParamAcronyms, s.np, "parameter acronym");
  PutList(w, s.lpszParamNames, s.np, "parameter name");
  PutList(w, s.lpszObsAcronyms, s.nSizeObservations, "observation acronym");
  PutList(w, s.lpszObsNames, s.nSizeObservations, "observation name");
}

// Writes the matrices; false after a box when one the options call for is missing.
bool PutMatrices(FieldWriter& w, const ModelStore& s) {
  // P counts the period points and T is one less. Periods 1 to 10 give P = 10 and T = 9, so
  // matrices over all points have one column more than those over the T steps.
  const int n = s.n, m = s.m, l = s.l, np = s.np, ny = s.nSizeObservations;
  const int P = s.nPeriods, T = s.nt;
  bool missing = false;
  // All matrices go through this lambda, which turns into a no-op after the first failure. Thus at
  // most one box about a missing matrix appears, and nothing is added once a text has been
  // refused.
  auto put = [&](const char* name, int rows, int cols, const CellMatrix& cells) {
    if (missing || w.Failed()) return;
    if (!cells.Exists()) {
      // A consistent store always has the matrices its options call for; saving without one
      // would shift every later field, so the save is refused.
      MessageBox(HWND{}, std::string("lpszMat") + name + " is NULL", "Error!", MB_OK);
      missing = true;
      return;
    }
    WriteMatrixFields(w, rows, cols, cells, name);
  };
  const bool forward = s.iForwardVars == 405;
  const bool leadOk = s.nMaxLead >= 1 && s.nMaxLead <= 3;
  if (forward && !leadOk) MessageBox(HWND{}, "Maximum Lead must be 1, 2 or 3.", "Error", MB_OK);
  // Limits the loops below to the three entries of their tables: a maximum lead of 2 writes the
  // first two matrices. Without forward variables, or with a lead outside 1 to 3, none is written.
  const int leads = (forward && leadOk) ? s.nMaxLead : 0;

  if (s.iSystemForm == 402) {
    put("A", n, n, s.lpszMatA);
    put("B", n, m, s.lpszMatB);
    put("C", n, l, s.lpszMatC);
    const std::pair<const char*, const CellMatrix*> d[] = {
        {"D1", &s.lpszMatD1}, {"D2", &s.lpszMatD2}, {"D3", &s.lpszMatD3}};
    for (int k = 0; k < leads; ++k) put(d[k].first, n, n, *d[k].second);
  }
  // The two system forms exclude each other, so a file holds either this group or the one above,
  // at the same place among the fields.
  if (s.iSystemForm == 403) {
    put("A0", n, n, s.lpszMatA0);
    put("A1", n, n, s.lpszMatA1);
    put("B1", n, m, s.lpszMatB1);
    put("C1", n, l, s.lpszMatC1);
    const std::pair<const char*, const CellMatrix*> d[] = {
        {"DHAT1", &s.lpszMatDHAT1}, {"DHAT2", &s.lpszMatDHAT2}, {"DHAT3", &s.lpszMatDHAT3}};
    for (int k = 0; k < leads; ++k) put(d[k].first, n, n, *d[k].second);
  }
  if (s.iZForm == 410) put("Z", l, 1, s.lpszMatZ);
  if (s.iZForm == 411) put("ZT", l, T, s.lpszMatZT);
  put("X0", n, 1, s.lpszMatX0);
  // Code 413 writes two vectors, W and then WN, where 412 writes W alone and 414 a whole n x P
  // table.
  if (s.iWForm == 412 || s.iWForm == 413) put("W", n, 1, s.lpszMatW);
  if (s.iWForm == 413) put("WN", n, 1, s.lpszMatWN);
  if (s.iWForm == 414) put("WT", n, P, s.lpszMatWT);
  if (s.iLambdaForm == 415) put("LAMBDA", m, 1, s.lpszMatLAMBDA);
  if (s.iLambdaForm == 416) put("LAMBDAT", m, T, s.lpszMatLAMBDAT);
  if (s.iXdesForm == 417) put("XDES", n, 1, s.lpszMatXDES);
  if (s.iXdesForm == 418) put("XDEST", n, P, s.lpszMatXDEST);
  if (s.iUdesForm == 420) put("UDES", m, 1, s.lpszMatUDES);
  if (s.iUdesForm == 421) put("UDEST", m, T, s.lpszMatUDEST);
  // The matrix groups build on each other: 1722 writes the first, 1724 the first two and 1728 all
  // three. The level comes from the flags rather than the option code, to match what the header
  // has announced.
  const int level = AnnouncedLevel(s);
  if (level == 1722 || level == 1724 || level == 1728) {
    put("Q", n, n, s.lpszMatQ);
    put("XSIS", n, T, s.lpszMatXSIS);
  }
  if (level == 1724 || level == 1728) {
    put("TH0", np, 1, s.lpszMatTH0);
    put("TH0DIFF", np, 1, s.lpszMatTH0DIFF);
    put("SITT0", np, np, s.lpszMatSITT0);
    put("ITHN", np, 3, s.lpszMatITHN);
  }
  if (level == 1728) {
    put("D", np, np, s.lpszMatD);
    put("H", ny, n, s.lpszMatH);
    put("SIXX0", n, n, s.lpszMatSIXX0);
    put("SITX0", np, n, s.lpszMatSITX0);
    put("R", ny, ny, s.lpszMatR);
    put("GAM", np, np, s.lpszMatGAM);
    put("ZETAS", ny, T, s.lpszMatZETAS);
    put("ETAS", np, T, s.lpszMatETAS);
    put("TH0DEV", np, 1, s.lpszMatTH0DEV);
    put("X0DEV", n, 1, s.lpszMatX0DEV);
  }
  put("G", m, n, s.lpszMatG);
  put("g", m, 1, s.lpszMatg);
  // AllocModelMatrices creates N whatever the option, so this test on the code, not the matrix's
  // existence, decides whether it belongs in the file.
  if (s.iPolicyToParam == 407) put("N", np, m, s.lpszMatN);
  // True does not mean that every text was accepted: a "~" in a cell leaves `missing` false and is
  // found by the caller through Failed().
  return !missing;
}

// Keeps the message box readable: 60 characters pass unchanged, while 61 become the first 60 plus
// "...".
std::string Excerpt(const std::string& text) {
  constexpr std::size_t kShown = 60;
  return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

}  // namespace

// Returns 1 when the file was written and 0 otherwise. It also changes the store, since the option
// texts and possibly the complexity flags are refreshed even if the save is then refused.
int WriteModelFile(std::string_view path) {
  ModelStore& s = model;
  DeriveFieldTexts(s);
  FieldWriter w;
  PutHeader(w, s);
  PutLists(w, s);
  // The box has already been shown by PutMatrices, so this exit stays silent.
  if (!PutMatrices(w, s)) return 0;
  w.Put(s.lpszDescription, "the description");
  // One check covers header, lists, matrices and description, because the writer keeps its failed
  // state along with the text and its place.
  if (w.Failed()) {
    MessageBox(HWND{},
               "The model cannot be saved: the text \"" + Excerpt(w.BadText()) + "\" (" +
                   w.BadWhere() +
                   ") contains the character \"~\", which the model file uses to end each "
                   "field. Please remove it and save again.",
               "Error", MB_OK);
    return 0;
  }
  // Reached only with complete content, so a refused save leaves an existing file at this path as
  // it was.
  return WriteFileAtomically(path, w.Content()) ? 1 : 0;
}
