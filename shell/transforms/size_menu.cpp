#include "shell/transforms/size_menu.h"

#include "platform/messagebox.h"
#include "shell/transforms/size_internal.h"

using namespace transform_size;

namespace {

// The count goes up by one before the routine runs, which gets the count before.
bool AddOne(int& count, SizeText& text, bool (*add)(int)) {
  const int old = count;
  SetCount(count, text, old + 1);
  return add(old);
}

// The count goes down by one, the dialog asks for the element, and the routine gets the count
// before (it puts the count back when it removes nothing).
bool DeleteOne(HWND hwnd, int& count, SizeText& text, const DeleteElemRunner& deleteElem,
               bool (*remove)(HWND, int, DeleteElemChoice&)) {
  const int old = count;
  SetCount(count, text, old - 1);
  DeleteElemChoice choice = deleteElem ? deleteElem(hwnd) : DeleteElemChoice{};
  return remove(hwnd, old, choice);
}

}  // namespace

bool CmdAddStateVariable(HWND /*hwnd*/) {
  return AddOne(model.n, model.szN, AddStateVariables);
}

bool CmdAddControlVariable(HWND /*hwnd*/) {
  return AddOne(model.m, model.szM, AddControlVariables);
}

bool CmdAddExogenousVariable(HWND /*hwnd*/) {
  return AddOne(model.l, model.szL, AddExogenousVariables);
}

bool CmdAddObservationVariable(HWND /*hwnd*/) {
  return AddOne(model.nSizeObservations, model.szNy, AddObservationVariables);
}

bool CmdAddUncertainParameter(HWND /*hwnd*/) {
  return AddOne(model.np, model.szNp, AddUncertainParameters);
}

bool CmdDeleteControlVariable(HWND hwnd, const DeleteElemRunner& deleteElem) {
  return DeleteOne(hwnd, model.m, model.szM, deleteElem, DeleteControlVariable);
}

bool CmdDeleteExogenousVariable(HWND hwnd, const DeleteElemRunner& deleteElem) {
  return DeleteOne(hwnd, model.l, model.szL, deleteElem, DeleteExogenousVariable);
}

bool CmdDeleteObservationVariable(HWND hwnd, const DeleteElemRunner& deleteElem) {
  return DeleteOne(hwnd, model.nSizeObservations, model.szNy, deleteElem,
                   DeleteObservationVariable);
}

bool CmdDeleteStateVariable(HWND hwnd, const DeleteElemRunner& deleteElem) {
  return DeleteOne(hwnd, model.n, model.szN, deleteElem, DeleteStateVariable);
}

bool CmdDeleteUncertainParameter(HWND hwnd, const DeleteElemRunner& deleteElem) {
  return DeleteOne(hwnd, model.np, model.szNp, deleteElem, DeleteUncertainParameter);
}

bool CmdChangeTerminalPeriod(HWND hwnd, const SizeDialogRunner& sizeDialog) {
  MessageBox(HWND{}, "In the following dialog modify only the number of the terminal period.",
             "Change Terminal Period", MB_OK);
  return sizeDialog && sizeDialog(hwnd);
}
