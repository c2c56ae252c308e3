// The model options dialogs "Stochastic_Terms", "Functional_Forms", "Source_Random", "METHOD"
// and "METHOD_WO", served by one procedure: every radio group and check box the template holds
// is set from its global at opening and writes it at the click. OK turns each changed form and
// stochastic-terms code into a transformation of the stored matrices (or refuses it and puts
// the code back); Cancel puts the form and stochastic-terms codes back and keeps the rest.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/store.h"
#include "platform/types.h"
#include "shell/dialogs/size.h"
#include "shell/transforms/size_menu.h"

struct ModelOptionsState {
  // The codes when a dialog opened, read by ApplyFormChanges and put back by Cancel.
  OptionCode iOldCriterionForm = 0;
  OptionCode iOldSystemForm = 0;
  OptionCode iOldForwardVars = 0;
  OptionCode iOldPolicyToParam = 0;
  OptionCode iOldWForm = 0;
  OptionCode iOldLambdaForm = 0;
  OptionCode iOldXdesForm = 0;
  OptionCode iOldUdesForm = 0;
  OptionCode iOldZForm = 0;
  OptionCode iOldStochasticTerms = 0;
  // The "Size" dialog that the changes bringing uncertain parameters or observation variables
  // open for their new counts (tests put their own in); unset, those changes keep the counts
  // the model has.
  SizeDialogRunner sizeDialog = RunSizeDialog;
};

extern ModelOptionsState modelOptions;

INT_PTR ModelOptionsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL ModelOptionsCommand(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// Compares the recorded codes with the current ones, group by group in a fixed order, and
// carries out or refuses each change; hwndOwner owns the Size dialog. Returns true when a
// transformation changed the model.
bool ApplyFormChanges(HWND hwndOwner);

// Shows one of the five templates modally, owned by hwndMain. A change to what the model file
// stores marks the model as changed (not while File New runs its dialogs).
void ModelOptionsDialog(HWND hwndMain, std::string_view templateName);

// Option commands of the menu "Specification": 53 "Stochastic Terms", 54 "Functional Forms" and
// 55 "Source of Random Terms". False for any other id.
bool RunOptionsCommand(HWND hwnd, UINT id);
