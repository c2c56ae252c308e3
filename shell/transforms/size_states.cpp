// Adding and deleting state variables: every matrix with a state dimension follows n.
#include "platform/messagebox.h"
#include "shell/transforms/size_internal.h"

using namespace transform_size;

namespace {

bool IsNoiseLevel(int level) {
  return level == 1722 || level == 1724 || level == 1728;
}

// The forward matrices of the system form in use. All three are kept n x n whatever the
// maximum lead, so a later change of the lead finds them at the model's size; a lead outside
// 1..3 is still reported.
void ForEachForwardMatrix(bool tarsel, void (*reshape)(int, CellMatrix&), int arg) {
  ModelStore& s = model;
  if (s.iForwardVars != 405) return;
  if (s.nMaxLead < 1 || s.nMaxLead > 3)
    MessageBox(HWND{}, "Maximum Lead must be 1, 2 or 3.", "Error", MB_OK);
  if (tarsel) {
    for (CellMatrix* d : {&s.lpszMatDHAT1, &s.lpszMatDHAT2, &s.lpszMatDHAT3}) reshape(arg, *d);
  } else {
    for (CellMatrix* d : {&s.lpszMatD1, &s.lpszMatD2, &s.lpszMatD3}) reshape(arg, *d);
  }
}

// One table of the state-sized matrices, run with the operations of an addition or a
// deletion: `square` for n x n, `rows` for a state row dimension, `cols` for a state column
// dimension; arg is the new n (addition) or the deleted k (deletion).
struct StateReshape {
  void (*square)(int, CellMatrix&);
  void (*rows)(int, CellMatrix&);
  void (*cols)(int, CellMatrix&);
};

void ReshapeStateMatrices(const StateReshape& op, int arg) {
  ModelStore& s = model;
  if (s.iSystemForm == 402) {
    op.square(arg, s.lpszMatA);
    op.rows(arg, s.lpszMatB);
    op.rows(arg, s.lpszMatC);
    ForEachForwardMatrix(false, op.square, arg);
  }
  if (s.iSystemForm == 403) {
    op.square(arg, s.lpszMatA0);
    op.square(arg, s.lpszMatA1);
    op.rows(arg, s.lpszMatB1);
    op.rows(arg, s.lpszMatC1);
    ForEachForwardMatrix(true, op.square, arg);
  }
  op.rows(arg, s.lpszMatX0);
  if (s.iWForm == 412 || s.iWForm == 413) op.rows(arg, s.lpszMatW);
  if (s.iWForm == 413) op.rows(arg, s.lpszMatWN);
  if (s.iWForm == 414) op.rows(arg, s.lpszMatWT);
  if (s.iXdesForm == 417 || s.iXdesForm == 419) op.rows(arg, s.lpszMatXDES);
  if (s.iXdesForm == 418 || s.iXdesForm == 419) op.rows(arg, s.lpszMatXDEST);
  if (IsNoiseLevel(s.iStochasticTerms)) {
    op.square(arg, s.lpszMatQ);
    op.rows(arg, s.lpszMatXSIS);
  }
  // The measurement-error group exists at every level (until the step down to deterministic
  // releases it), so it follows n wherever it exists; an absent matrix stays absent.
  op.cols(arg, s.lpszMatH);
  op.square(arg, s.lpszMatSIXX0);
  op.cols(arg, s.lpszMatSITX0);
  op.rows(arg, s.lpszMatX0DEV);
  // The handcrafted rule u = G x + g is read at the current counts.
  op.cols(arg, s.lpszMatG);
}

void AddObservationAlso() {
  ModelStore& s = model;
  if (MessageBox(HWND{}, "Add an observation variable also?", "Observation Vector",
                 MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  SetCount(s.nSizeObservations, s.szNy, s.nSizeObservations + 1);
  ResizeStringList(s.nSizeObservations, s.lpszObsAcronyms);
  ResizeStringList(s.nSizeObservations, s.lpszObsNames);
  ResizeCellMatrixRows(s.nSizeObservations, s.lpszMatH);
  ResizeSquare(s.nSizeObservations, s.lpszMatR);
  ResizeCellMatrixRows(s.nSizeObservations, s.lpszMatZETAS);
  ShowTransformation("Completed Addition of an Observation Variable");
}

// Observation k goes with state k; there is none to offer when k is past the observations.
void DeleteObservationAlso(int k) {
  ModelStore& s = model;
  if (k > s.nSizeObservations) return;
  if (MessageBox(HWND{}, "Delete an observation variable also?", "Observation Vector",
                 MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  SetCount(s.nSizeObservations, s.szNy, s.nSizeObservations - 1);
  DeleteStringListItem(k, s.lpszObsAcronyms);
  DeleteStringListItem(k, s.lpszObsNames);
  DeleteCellMatrixRow(k, s.lpszMatH);
  DeleteSquare(k, s.lpszMatR);
  DeleteCellMatrixRow(k, s.lpszMatZETAS);
  ShowTransformation("Completed Deletion of an Observation Variable");
}

void FinishStateChange() {
  RecreateStatePaths();
  RecreateResultLabels();
}

}  // namespace

bool AddStateVariables(int /*nOldStates*/) {
  ModelStore& s = model;
  ResizeStringList(s.n, s.lpszStateAcronyms);
  ResizeStringList(s.n, s.lpszStateNames);
  ReshapeStateMatrices({ResizeSquare, ResizeCellMatrixRows, ResizeCellMatrixCols}, s.n);
  if (s.iStochasticTerms == 1728) AddObservationAlso();
  FinishStateChange();
  ShowTransformation("Completed Addition of State Variables");
  return true;
}

bool DeleteStateVariable(HWND /*hwnd*/, int nOldCount, DeleteElemChoice& choice) {
  ModelStore& s = model;
  const int k = choice.iDeleteElem;
  if (!ConfirmDeletion(choice, nOldCount, "Index exceeds the number of  \t\t\t\r state variables",
                       s.n, s.szN))
    return false;
  DeleteStringListItem(k, s.lpszStateAcronyms);
  DeleteStringListItem(k, s.lpszStateNames);
  ReshapeStateMatrices({DeleteSquare, DeleteCellMatrixRow, DeleteCellMatrixColumn}, k);
  if (s.iStochasticTerms == 1728) DeleteObservationAlso(k);
  FinishStateChange();
  ShowTransformation("Completed Deletion of a State Variable");
  return true;
}
