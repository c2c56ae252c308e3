/*
 * Opens the options dialog that belongs to a command id, and returns false for an id it does not
 * handle.
 */
#include "shell/commands/ids.h"
#include "shell/dialogs/options.h"

bool RunOptionsCommand(HWND hwnd, UINT id) {
  switch (id) {
    case cmd::kStochasticTerms:
      ModelOptionsDialog(hwnd, "Stochastic_Terms");
      return true;
    case cmd::kFunctionalForms:
      ModelOptionsDialog(hwnd, "Functional_Forms");
      return true;
    case cmd::kSourceRandom:
      ModelOptionsDialog(hwnd, "Source_Random");
      return true;
    default:
      return false;
  }
}
