// One procedure for the five model options dialogs: the radio groups and check boxes each
// template holds, written at the click.
#include "shell/dialogs/options.h"

#include <array>
#include <cstdint>
#include <vector>

#include "platform/dialog.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "shell/editors/editing_windows.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"
#include "solvers/montecarlo/stochastic_wo.h"

ModelOptionsState modelOptions;

namespace {

// A radio group of plain buttons: its code is the id of the chosen button.
struct RadioGroup {
  int first;
  int last;
  // The ids are listed beside first and last because a range may have gaps: 1720 to 1728 holds
  // four buttons, and 1726 must not count as a code.
  std::vector<int> ids;
  OptionCode ModelStore::*code;
};

const std::vector<RadioGroup>& RadioGroups() {
  using S = ModelStore;
  // Member pointers instead of addresses let the table be built once and still reach the model's
  // current codes. The pointers that GroupOf returns stay valid because this vector is never
  // changed.
  static const std::vector<RadioGroup> groups = {
      {400, 401, {400, 401}, &S::iCriterionForm},
      {402, 403, {402, 403}, &S::iSystemForm},
      {404, 405, {404, 405}, &S::iForwardVars},
      {406, 407, {406, 407}, &S::iPolicyToParam},
      {410, 411, {410, 411}, &S::iZForm},
      {412, 414, {412, 413, 414}, &S::iWForm},
      {415, 416, {415, 416}, &S::iLambdaForm},
      {417, 418, {417, 418}, &S::iXdesForm},
      {420, 421, {420, 421}, &S::iUdesForm},
      {450, 451, {450, 451}, &S::iOption450},
      {452, 453, {452, 453}, &S::iOption452},
      {454, 455, {454, 455}, &S::iRandomSource},
      {1720, 1728, {1720, 1722, 1724, 1728}, &S::iStochasticTerms},
  };
  return groups;
}

const RadioGroup* GroupOf(int id) {
  for (const RadioGroup& g : RadioGroups()) {
    for (const int b : g.ids) {
      if (b == id) return &g;
    }
  }
  return nullptr;
}

struct CheckBox {
  int id;
  std::int16_t* flag;
};

// Built anew at each call with the addresses of the live flags in model and stochWoMethods, so a
// write through flag changes the global at once.
std::array<CheckBox, 15> CheckBoxes() {
  ModelStore& s = model;
  StochWoMethods& wo = stochWoMethods;
  return {{
      {1618, &s.bMethodHcfr},
      {1620, &s.bMethodCe},
      {1622, &s.bMethodCeWo},
      {1624, &s.bMethodOlf},
      {1626, &s.bMethodOlfIn},
      {1628, &s.bMethodPelk},
      {1648, &wo.bMethodWoHcfr},
      {1650, &wo.bMethodWoCe},
      {1652, &wo.bMethodWoOlf},
      {1820, &s.bRandomTheta0},
      {1822, &s.bTheta0Different},
      {1824, &s.bRandomX0},
      {1828, &s.bNoiseSystemEq},
      {1832, &s.bNoiseMeasEq},
      {1836, &s.bNoiseParamEq},
  }};
}

// Null tells ModelOptionsCommand that the id is no check box, so it goes on to OK and Cancel.
std::int16_t* FlagOf(int id) {
  for (const CheckBox& c : CheckBoxes()) {
    if (c.id == id) return c.flag;
  }
  return nullptr;
}

// The recorded codes beside the live ones.
struct Recorded {
  OptionCode ModelOptionsState::*old;
  OptionCode ModelStore::*code;
};

// The groups iOption450, iOption452 and iRandomSource are not in this list, so Cancel leaves a
// click on them in the model.
constexpr std::array<Recorded, 10> kRecorded{{
    {&ModelOptionsState::iOldCriterionForm, &ModelStore::iCriterionForm},
    {&ModelOptionsState::iOldSystemForm, &ModelStore::iSystemForm},
    {&ModelOptionsState::iOldForwardVars, &ModelStore::iForwardVars},
    {&ModelOptionsState::iOldPolicyToParam, &ModelStore::iPolicyToParam},
    {&ModelOptionsState::iOldWForm, &ModelStore::iWForm},
    {&ModelOptionsState::iOldLambdaForm, &ModelStore::iLambdaForm},
    {&ModelOptionsState::iOldXdesForm, &ModelStore::iXdesForm},
    {&ModelOptionsState::iOldUdesForm, &ModelStore::iUdesForm},
    {&ModelOptionsState::iOldZForm, &ModelStore::iZForm},
    {&ModelOptionsState::iOldStochasticTerms, &ModelStore::iStochasticTerms},
}};

void RecordOldCodes() {
  for (const Recorded& r : kRecorded) modelOptions.*r.old = model.*r.code;
}

void RestoreOldCodes() {
  for (const Recorded& r : kRecorded) model.*r.code = modelOptions.*r.old;
}

// All groups and boxes are set, whichever template is open. Recording all ten codes at the same
// moment makes a group that the template does not show compare equal at OK, so it runs no
// transformation.
void InitModelOptions(HWND hDlg) {
  for (const RadioGroup& g : RadioGroups()) CheckRadioButton(hDlg, g.first, g.last, model.*g.code);
  for (const CheckBox& c : CheckBoxes()) {
    CheckDlgButton(hDlg, c.id, *c.flag == 1 ? BST_CHECKED : BST_UNCHECKED);
  }
  RecordOldCodes();
}

void Repaint(HWND owner) {
  InvalidateRect(owner, nullptr, TRUE);
  UpdateWindow(owner);
}

// What the model file keeps of these dialogs' choices, to tell whether a dialog changed it.
std::vector<std::int16_t> StoredChoices() {
  std::vector<std::int16_t> v;
  for (const RadioGroup& g : RadioGroups()) v.push_back(model.*g.code);
  for (const CheckBox& c : CheckBoxes()) {
    // Ids below 1820 are the method choices, which do not mark the model as changed.
    if (c.id >= 1820) v.push_back(*c.flag);
  }
  return v;
}

// Carries the answer of ApplyFormChanges out of the dialog procedure to ModelOptionsDialog, which
// clears it before each dialog, so a cancelled one cannot report an earlier OK.
bool transformedAtOk = false;

}  // namespace

BOOL ModelOptionsCommand(HWND hDlg, UINT /*message*/, WPARAM wParam, LPARAM /*lParam*/) {
  const int id = LOWORD(wParam);
  const HWND owner = GetParent(hDlg);
  if (const RadioGroup* g = GroupOf(id)) {
    // From the click on, the model holds the new code; the old one survives only in modelOptions,
    // and OK compares the two.
    model.*g->code = static_cast<OptionCode>(id);
    CheckRadioButton(hDlg, g->first, g->last, id);
    return TRUE;
  }
  if (std::int16_t* flag = FlagOf(id)) {
    CheckDlgButton(hDlg, id,
                   IsDlgButtonChecked(hDlg, id) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    *flag = IsDlgButtonChecked(hDlg, id) == BST_CHECKED ? 1 : 0;
    return TRUE;
  }
  switch (id) {
    case IDOK:
      // While File New runs its dialogs, the chosen codes simply stand and nothing is transformed.
      if (settings.bInNewModel != 1) transformedAtOk = ApplyFormChanges(mainWindow.hwndMain);
      Repaint(owner);
      EndDialog(hDlg, IDOK);
      return TRUE;
    case IDCANCEL:
      RestoreOldCodes();
      Repaint(owner);
      EndDialog(hDlg, IDCANCEL);
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR ModelOptionsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitModelOptions(hDlg);
      return TRUE;
    case WM_COMMAND:
      ModelOptionsCommand(hDlg, message, wParam, lParam);
      return TRUE;
    default:
      return FALSE;
  }
}

void ModelOptionsDialog(HWND hwndMain, std::string_view templateName) {
  const std::vector<std::int16_t> before = StoredChoices();
  transformedAtOk = false;
  DialogBox(HINSTANCE{}, templateName, hwndMain, ModelOptionsDlgProc);
  if (settings.bInNewModel == 1) return;
  // A change of the stochastic level may have changed the sizes and the parameter lists.
  if (transformedAtOk) CloseEditingWindows();
  // The comparison matters after Cancel too: a click on box 1820 changes bRandomTheta0 at once and
  // Cancel does not undo it. A code that OK refused is back at its old value by now and does not
  // count as a change.
  if (transformedAtOk || StoredChoices() != before) MarkModelChanged();
}
