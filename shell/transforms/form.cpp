/*
 * Switches a quantity of the global store between its forms by setting its option code and
 * building the target matrix from the source matrix. Most routines pass references to their store
 * fields to one of two shared helpers; the two between constant and terminal-different W write the
 * store directly. The helper towards constant asks before it changes data, the other does not. The
 * routines do not check the current form themselves, so a caller must do it first, as
 * CmdFormTransformation does.
 */
#include "shell/transforms/form.h"

#include <algorithm>
#include <string_view>

#include "model/store.h"
#include "platform/messagebox.h"

namespace {

void ShowTransformation(std::string_view text) {
  MessageBox(HWND{}, text, "Transformation", MB_OK);
}

// A rows x periods matrix whose every column is the constant column (whole cells); rows the
// constant does not hold read "0".
CellMatrix EveryPeriodFrom(const CellMatrix& constant, int rows, int periods) {
  CellMatrix result(rows, periods);
  // A constant without columns gives kept 0, so its column 0 is not read. With rows 3 and a 2 x 1
  // constant, kept is 2: rows 0 and 1 are filled and row 2 stays as constructed.
  const int kept = std::min(rows, constant.Cols() > 0 ? constant.Rows() : 0);
  for (int i = 0; i < kept; ++i)
    for (int j = 0; j < periods; ++j) result(i, j) = constant(i, 0);
  return result;
}

// A rows x 1 matrix holding period 0 of the time-varying matrix.
CellMatrix FirstPeriodOf(const CellMatrix& timeVarying, int rows) {
  CellMatrix result(rows, 1);
  const int kept = std::min(rows, timeVarying.Cols() > 0 ? timeVarying.Rows() : 0);
  for (int i = 0; i < kept; ++i) result(i, 0) = timeVarying(i, 0);
  return result;
}

// The code and timeVarying are references to store fields, so the new form is in place before the
// box opens. The old timeVarying is replaced whole, whatever its size.
bool ConstantToTimeVarying(OptionCode& code, OptionCode target, const CellMatrix& constant,
                           CellMatrix& timeVarying, int rows, int periods,
                           std::string_view message) {
  code = target;
  timeVarying = EveryPeriodFrom(constant, rows, periods);
  ShowTransformation(message);
  return true;
}

bool TimeVaryingToConstant(OptionCode& code, OptionCode source, OptionCode target,
                           const CellMatrix& timeVarying, CellMatrix& constant, int rows,
                           std::string_view question, std::string_view message) {
  // No is the default button, and an answer other than IDYES stops the change before a cell is
  // touched.
  if (MessageBox(HWND{}, question, "Warning!", MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) !=
      IDYES) {
    // Undoes a target code the caller may have set beforehand; from the menu commands the code
    // already equals source.
    code = source;
    return false;
  }
  code = target;
  constant = FirstPeriodOf(timeVarying, rows);
  ShowTransformation(message);
  return true;
}

}  // namespace

bool WConstantToTerminalDifferent() {
  ModelStore& s = model;
  s.iWForm = 413;
  // WN becomes n x 1 from column 0 of W, and W itself is not altered.
  s.lpszMatWN = FirstPeriodOf(s.lpszMatW, s.n);
  ShowTransformation("Changed W from constant to terminal different");
  return true;
}

// Writes no matrix: W counts again with what it last held, and values in WN do not flow back into
// it.
bool WTerminalDifferentToConstant() {
  model.iWForm = 412;
  ShowTransformation("Changed W from terminal different to constant");
  return true;
}

bool WConstantToTimeVarying() {
  ModelStore& s = model;
  return ConstantToTimeVarying(s.iWForm, 414, s.lpszMatW, s.lpszMatWT, s.n, s.nPeriods,
                               "Changed W from constant to time varying");
}

bool WTimeVaryingToConstant() {
  ModelStore& s = model;
  return TimeVaryingToConstant(s.iWForm, 414, 412, s.lpszMatWT, s.lpszMatW, s.n,
                               "Data in WT will be lost in this transformation. Proceed?",
                               "Changed W from time varying to constant");
}

bool LambdaConstantToTimeVarying() {
  ModelStore& s = model;
  // Lambda, u desired and Z take nt columns, while W and x desired take nPeriods. The two are
  // separate store counts, so keep each quantity with its own.
  return ConstantToTimeVarying(s.iLambdaForm, 416, s.lpszMatLAMBDA, s.lpszMatLAMBDAT, s.m, s.nt,
                               "Changed Lambda from constant to time varying");
}

bool LambdaTimeVaryingToConstant() {
  ModelStore& s = model;
  return TimeVaryingToConstant(
      s.iLambdaForm, 416, 415, s.lpszMatLAMBDAT, s.lpszMatLAMBDA, s.m,
      "Data in Lambda time-varying matrix will be lost in this transformation. Proceed?",
      "Changed Lambda from time varying to constant");
}

bool XdesConstantToTimeVarying() {
  ModelStore& s = model;
  return ConstantToTimeVarying(s.iXdesForm, 418, s.lpszMatXDES, s.lpszMatXDEST, s.n, s.nPeriods,
                               "Changed x desired from constant to time varying");
}

bool UdesConstantToTimeVarying() {
  ModelStore& s = model;
  return ConstantToTimeVarying(s.iUdesForm, 421, s.lpszMatUDES, s.lpszMatUDEST, s.m, s.nt,
                               "Changed u desired from constant to time varying");
}

bool ZConstantToTimeVarying() {
  ModelStore& s = model;
  return ConstantToTimeVarying(s.iZForm, 411, s.lpszMatZ, s.lpszMatZT, s.l, s.nt,
                               "Changed Z from constant to time varying");
}

bool ZTimeVaryingToConstant() {
  ModelStore& s = model;
  return TimeVaryingToConstant(s.iZForm, 411, 410, s.lpszMatZT, s.lpszMatZ, s.l,
                               "Data in ZT will be lost in this transformation. Proceed?",
                               "Changed Z from time varying to constant");
}

bool CmdFormTransformation(UINT id) {
  const ModelStore& s = model;
  // The && runs a routine only after its form test passes. Id 88 with iWForm 413 fails the test
  // against 412 and returns false without a box; id 90 at 414 also returns false when the question
  // is not answered Yes.
  switch (id) {
    case 86:
      return s.iWForm == 412 && WConstantToTerminalDifferent();
    case 88:
      return s.iWForm == 412 && WConstantToTimeVarying();
    case 90:
      return s.iWForm == 414 && WTimeVaryingToConstant();
    case 92:
      return s.iLambdaForm == 415 && LambdaConstantToTimeVarying();
    case 94:
      return s.iLambdaForm == 416 && LambdaTimeVaryingToConstant();
    case 96:
      return s.iXdesForm == 417 && XdesConstantToTimeVarying();
    case 98:
      return s.iUdesForm == 420 && UdesConstantToTimeVarying();
    case 81:
      return s.iZForm == 410 && ZConstantToTimeVarying();
    default:
      return false;
  }
}
