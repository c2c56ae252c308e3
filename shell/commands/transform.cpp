/*
 * Offers a command id to three families in turn, the form changes, the stochastic changes and the
 * size changes, and returns false when none of them takes it, so that the caller can try its next
 * handler. Each transformation reports whether it changed the model, and that answer decides the
 * follow-up. Stochastic and size changes also close the editing windows, because counts or lists
 * may have changed under them.
 */
#include "shell/commands/transform.h"

#include "shell/commands/ids.h"
#include "shell/dialogs/size.h"
#include "shell/editors/editing_windows.h"
#include "shell/mainwindow.h"
#include "shell/transforms/form.h"
#include "shell/transforms/size_menu.h"
#include "shell/transforms/stochastic.h"

namespace {

bool IsFormCommand(UINT id) {
  switch (id) {
    case 81:
    case 86:
    case 88:
    case 90:
    case 92:
    case 94:
    case 96:
    case 98:
      return true;
    default:
      return false;
  }
}

bool IsStochasticCommand(UINT id) {
  return id == 100 || id == 102 || id == 103 || id == 104 || id == 106;
}

// The size commands; handled is false for an id that is not one of them.
bool RunSizeCommand(HWND hwnd, UINT id, bool& handled) {
  // One bool cannot carry both answers: a return of false with handled true is a command that ran
  // and changed nothing.
  handled = true;
  switch (id) {
    case cmd::kSize:
      return RunSizeDialog(hwnd);
    case 108:
      return CmdAddStateVariable(hwnd);
    case 112:
      return CmdAddControlVariable(hwnd);
    case 114:
      return CmdAddExogenousVariable(hwnd);
    case 115:
      return CmdAddObservationVariable(hwnd);
    case 116:
      return CmdAddUncertainParameter(hwnd);
    case 118:
      return CmdDeleteControlVariable(hwnd, RunDeleteElemDialog);
    case 119:
      return CmdDeleteExogenousVariable(hwnd, RunDeleteElemDialog);
    case 120:
      return CmdDeleteObservationVariable(hwnd, RunDeleteElemDialog);
    case 121:
      return CmdDeleteStateVariable(hwnd, RunDeleteElemDialog);
    case 122:
      return CmdDeleteUncertainParameter(hwnd, RunDeleteElemDialog);
    case 123:
      return CmdChangeTerminalPeriod(hwnd, RunSizeDialog);
    default:
      handled = false;
      return false;
  }
}

}  // namespace

bool RunTransformCommand(HWND hwnd, UINT id) {
  bool changed = false;
  bool resized = false;  // counts or lists changed
  if (IsFormCommand(id)) {
    changed = CmdFormTransformation(id);
  } else if (IsStochasticCommand(id)) {
    changed = resized = CmdStochasticTransformation(hwnd, id, RunSizeDialog);
  } else {
    bool handled = false;
    changed = resized = RunSizeCommand(hwnd, id, handled);
    if (!handled) return false;
  }
  if (resized) CloseEditingWindows();
  if (changed) MarkModelChanged();
  // True means that the id was taken: 108 with CmdAddStateVariable returning false also ends here,
  // with no window closed and no mark.
  return true;
}
