// Adding and deleting controls, exogenous variables, observation variables and uncertain
// parameters: every matrix with a dimension of the kind follows its count.
#include "platform/messagebox.h"
#include "shell/transforms/size_internal.h"

using namespace transform_size;

namespace {

// The reshaping operations of one change: `square` for count x count, `rows` for a row
// dimension of the kind, `cols` for a column dimension; arg is the new count (addition) or
// the deleted k (deletion).
struct KindReshape {
  void (*square)(int, CellMatrix&);
  void (*rows)(int, CellMatrix&);
  void (*cols)(int, CellMatrix&);
};
constexpr KindReshape kAdd{ResizeSquare, ResizeCellMatrixRows, ResizeCellMatrixCols};
constexpr KindReshape kDelete{DeleteSquare, DeleteCellMatrixRow, DeleteCellMatrixColumn};

template <class List>
void ReshapeList(bool adding, int arg, List& list) {
  if (adding)
    ResizeStringList(arg, list);
  else
    DeleteStringListItem(arg, list);
}

void ReshapeControls(const KindReshape& op, int arg) {
  ModelStore& s = model;
  if (s.iSystemForm == 402) op.cols(arg, s.lpszMatB);
  if (s.iSystemForm == 403) op.cols(arg, s.lpszMatB1);
  if (s.iLambdaForm == 415) op.rows(arg, s.lpszMatLAMBDA);
  if (s.iLambdaForm == 416) op.rows(arg, s.lpszMatLAMBDAT);
  if (s.iUdesForm == 420) op.rows(arg, s.lpszMatUDES);
  if (s.iUdesForm == 421) op.rows(arg, s.lpszMatUDEST);
  // The handcrafted rule and the policy effect are read at the current counts.
  op.rows(arg, s.lpszMatG);
  op.rows(arg, s.lpszMatg);
  op.cols(arg, s.lpszMatN);
}

void ReshapeExogenous(const KindReshape& op, int arg) {
  ModelStore& s = model;
  if (s.iSystemForm == 402) op.cols(arg, s.lpszMatC);
  if (s.iSystemForm == 403) op.cols(arg, s.lpszMatC1);
  if (s.iZForm == 410) op.rows(arg, s.lpszMatZ);
  if (s.iZForm == 411) op.rows(arg, s.lpszMatZT);
}

// The observation matrices exist at every level until the step down to deterministic releases
// them; released ones stay absent.
void ReshapeObservations(const KindReshape& op, int arg) {
  ModelStore& s = model;
  op.rows(arg, s.lpszMatH);
  op.square(arg, s.lpszMatR);
  op.rows(arg, s.lpszMatZETAS);
}

void ReshapeParameters(const KindReshape& op, int arg) {
  ModelStore& s = model;
  if (s.iStochasticTerms == 1724 || s.iStochasticTerms == 1728) {
    op.rows(arg, s.lpszMatTH0);
    op.rows(arg, s.lpszMatTH0DIFF);
    op.square(arg, s.lpszMatSITT0);
    op.rows(arg, s.lpszMatITHN);
  }
  // The measurement-error group follows np wherever it exists, whatever the level.
  op.square(arg, s.lpszMatD);
  op.rows(arg, s.lpszMatSITX0);
  op.square(arg, s.lpszMatGAM);
  op.rows(arg, s.lpszMatETAS);
  op.rows(arg, s.lpszMatTH0DEV);
  op.rows(arg, s.lpszMatN);
}

void ChangeControls(bool adding, int arg) {
  ModelStore& s = model;
  ReshapeList(adding, arg, s.lpszControlAcronyms);
  ReshapeList(adding, arg, s.lpszControlNames);
  ReshapeControls(adding ? kAdd : kDelete, arg);
  RecreateControlPaths();
  RecreateResultLabels();
}

void ChangeExogenous(bool adding, int arg) {
  ModelStore& s = model;
  ReshapeList(adding, arg, s.lpszExogAcronyms);
  ReshapeList(adding, arg, s.lpszExogNames);
  ReshapeExogenous(adding ? kAdd : kDelete, arg);
}

void ChangeObservations(bool adding, int arg) {
  ModelStore& s = model;
  ReshapeList(adding, arg, s.lpszObsAcronyms);
  ReshapeList(adding, arg, s.lpszObsNames);
  ReshapeObservations(adding ? kAdd : kDelete, arg);
}

// The parameter lists hold np entries at every level, so they follow np at 1722 too.
void ChangeParameters(bool adding, int arg) {
  ModelStore& s = model;
  ReshapeList(adding, arg, s.lpszParamAcronyms);
  ReshapeList(adding, arg, s.lpszParamNames);
  ReshapeParameters(adding ? kAdd : kDelete, arg);
  RecreateParamPaths();
}

}  // namespace

bool AddControlVariables(int /*nOldControls*/) {
  ChangeControls(true, model.m);
  ShowTransformation("Completed Addition of Control Variables");
  return true;
}

bool AddExogenousVariables(int /*nOldExog*/) {
  ChangeExogenous(true, model.l);
  ShowTransformation("Completed Addition of Exogenous Variables");
  return true;
}

bool AddObservationVariables(int /*nOldObservations*/) {
  ChangeObservations(true, model.nSizeObservations);
  ShowTransformation("Completed Addition of Observation Variables");
  return true;
}

bool AddUncertainParameters(int nOldParams) {
  ModelStore& s = model;
  if (s.iStochasticTerms == 1720) {
    MessageBox(HWND{}, "Complexity is not stochastic - parameter not added.", "Warning!", MB_OK);
    SetCount(s.np, s.szNp, nOldParams);
    return false;
  }
  ChangeParameters(true, s.np);
  ShowTransformation("Added uncertain parameters.");
  return true;
}

bool DeleteControlVariable(HWND /*hwnd*/, int nOldCount, DeleteElemChoice& choice) {
  ModelStore& s = model;
  const int k = choice.iDeleteElem;
  if (!ConfirmDeletion(choice, nOldCount, "Index exceeds number of control variables remaining.",
                       s.m, s.szM))
    return false;
  ChangeControls(false, k);
  ShowTransformation("Completed Deletion of a Control Variable");
  return true;
}

bool DeleteExogenousVariable(HWND /*hwnd*/, int nOldCount, DeleteElemChoice& choice) {
  ModelStore& s = model;
  const int k = choice.iDeleteElem;
  if (!ConfirmDeletion(choice, nOldCount,
                       "Index exceeds the number of  \t\t\t\r exogenous variables", s.l, s.szL))
    return false;
  ChangeExogenous(false, k);
  ShowTransformation("Completed Deletion of Exogenous Variables");
  return true;
}

bool DeleteObservationVariable(HWND /*hwnd*/, int nOldCount, DeleteElemChoice& choice) {
  ModelStore& s = model;
  const int k = choice.iDeleteElem;
  if (!ConfirmDeletion(choice, nOldCount,
                       "Index exceeds the number of \t\t\t\r observation variables",
                       s.nSizeObservations, s.szNy))
    return false;
  ChangeObservations(false, k);
  ShowTransformation("Completed Deletion of an Observation Variable");
  return true;
}

bool DeleteUncertainParameter(HWND /*hwnd*/, int nOldCount, DeleteElemChoice& choice) {
  ModelStore& s = model;
  const int k = choice.iDeleteElem;
  const std::string_view refusal = s.iStochasticTerms == 1720
                                       ? "Complexity is not stochastic - parameter not deleted."
                                       : std::string_view{};
  if (!ConfirmDeletion(choice, nOldCount,
                       "Index exceeds the number of  \t\t\t\r uncertain parameters", s.np, s.szNp,
                       refusal))
    return false;
  ChangeParameters(false, k);
  ShowTransformation("Deleted uncertain parameters.");
  return true;
}
