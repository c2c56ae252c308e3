// "Size": the model's sizes as the user types them.
#include "shell/dialogs/size.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "matrix/numtext.h"
#include "model/store.h"
#include "platform/dialog.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"
#include "shell/transforms/size_internal.h"
#include "shell/typed_numbers.h"

SizeDialogState sizeDialog;

namespace {

struct SizeField {
  int id;
  SizeText ModelStore::*text;
  std::string_view label;
  NumberKind kind = NumberKind::Whole;
};

// The eleven edits in the order OK reads them.
constexpr std::array<SizeField, 11> kFields = {{
    {303, &ModelStore::szN, "State Variables"},
    {302, &ModelStore::szM, "Control Variables"},
    {305, &ModelStore::szL, "Exogenous Variables"},
    {309, &ModelStore::szInitialPeriod, "Initial Period"},
    {310, &ModelStore::szTerminalPeriod, "Terminal Period"},
    {311, &ModelStore::szMaxLead, "Maximum Lead"},
    {312, &ModelStore::szIterLimit, "Iteration Limit"},
    {313, &ModelStore::szTolerance, "Convergence Tolerance", NumberKind::Real},
    {306, &ModelStore::szNp, "Uncertain Parameters"},
    {307, &ModelStore::szNmc, "Monte Carlo Runs"},
    {308, &ModelStore::szNy, "Observation Variables"},
}};

using SizeTexts = std::array<SizeText, kFields.size()>;

SizeTexts StoredTexts() {
  SizeTexts texts;
  for (std::size_t k = 0; k < kFields.size(); ++k) texts[k] = model.*kFields[k].text;
  return texts;
}

SizeTexts TypedTexts(HWND hDlg) {
  SizeTexts texts;
  for (std::size_t k = 0; k < kFields.size(); ++k)
    texts[k] = GetDlgItemText(hDlg, kFields[k].id, kSizeEditChars);
  return texts;
}

int Atoi(const SizeText& text) {
  return AtoiC(text.view());
}

void InitSizeDialog(HWND hDlg) {
  const ModelStore& s = model;
  // A size the model does not hold yet (a new or cleared model) reads as 0, which is what an
  // empty text means to the model; a field shown empty would only be refused at OK.
  for (const SizeField& f : kFields) {
    const std::string_view text = (s.*f.text).view();
    SetDlgItemText(hDlg, f.id, text.empty() ? std::string_view("0") : text);
  }
  SizeDialogState& d = sizeDialog;
  d.nOldStates = Atoi(s.szN);
  d.nOldControls = Atoi(s.szM);
  d.nOldExog = Atoi(s.szL);
  d.nOldParams = Atoi(s.szNp);
  d.nOldObservations = Atoi(s.szNy);
  d.nOldInitialPeriod = Atoi(s.szInitialPeriod);
  d.nOldTerminalPeriod = Atoi(s.szTerminalPeriod);
  d.bModelChanged = 0;
  SetFocus(GetDlgItem(hDlg, 303));
}

// Why the typed sizes cannot be taken, or "" when they can. The counts must fit the store (a
// huge count would exhaust memory, a negative one leaves blocks that no file can hold); a new
// model also needs a period, while a changed model keeps its initial period and leaves a
// terminal period before it to the terminal-period change, which refuses it with its own box.
std::string_view RefusalOf(const SizeTexts& typed) {
  const auto at = [&typed](int id) {
    for (std::size_t k = 0; k < kFields.size(); ++k)
      if (kFields[k].id == id) return Atoi(typed[k]);
    return 0;
  };
  const bool newModel = settings.bInNewModel == 1;
  const int initial = newModel ? at(309) : sizeDialog.nOldInitialPeriod;
  const int periods = at(310) - initial + 1;
  if (newModel && periods < 1)
    return "The terminal period must not come before the initial period.";
  if (!ModelSizesAllocatable(at(303), at(302), at(305), at(306), at(308), std::max(periods, 1)))
    return "A size is negative or the model would be too large.\r Please enter smaller sizes.";
  return {};
}

// Every text as typed, and the numbers from them; nothing is range-checked here.
void StoreSizes(const SizeTexts& typed) {
  ModelStore& s = model;
  for (std::size_t k = 0; k < kFields.size(); ++k) s.*kFields[k].text = typed[k];
  s.n = Atoi(s.szN);
  s.m = Atoi(s.szM);
  s.l = Atoi(s.szL);
  s.nInitialPeriod = Atoi(s.szInitialPeriod);
  s.nTerminalPeriod = Atoi(s.szTerminalPeriod);
  transform_size::SetCount(s.nPeriods, s.szPeriods, s.nTerminalPeriod - s.nInitialPeriod + 1);
  transform_size::SetCount(s.nt, s.szNt, s.nPeriods - 1);
  s.nMaxLead = Atoi(s.szMaxLead);
  s.nIterLimit = Atoi(s.szIterLimit);
  s.dTolerance = AtofC(s.szTolerance.view());
  s.np = Atoi(s.szNp);
  s.nmc = Atoi(s.szNmc);
  s.nSizeObservations = Atoi(s.szNy);
}

void RepaintMain() {
  InvalidateRect(mainWindow.hwndMain, nullptr, TRUE);
}

// The first edit whose text is not a number is refused with a box naming it, and gets the
// focus for its correction.
bool RefuseNonNumbers(HWND hDlg, const SizeTexts& typed) {
  for (std::size_t k = 0; k < kFields.size(); ++k) {
    const SizeField& f = kFields[k];
    if (RefuseNonNumber(hDlg, "Warning!", typed[k].view(), FieldWhere(f.label), f.kind)) {
      SetFocus(GetDlgItem(hDlg, f.id));
      return true;
    }
  }
  return false;
}

void SizeOk(HWND hDlg) {
  const SizeTexts typed = TypedTexts(hDlg);
  if (RefuseNonNumbers(hDlg, typed)) return;
  const std::string_view refusal = RefusalOf(typed);
  if (!refusal.empty()) {
    // The dialog stays up with what was typed, to be corrected or cancelled.
    MessageBox(hDlg, refusal, "Warning!", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  const SizeTexts before = StoredTexts();
  StoreSizes(typed);
  bool changed = false;
  if (settings.bInNewModel != 1) changed = ApplySizeChanges(hDlg);
  changed = changed || StoredTexts() != before;
  sizeDialog.bModelChanged = changed ? 1 : 0;
  RepaintMain();
  EndDialog(hDlg, IDOK);
}

}  // namespace

BOOL SizeCommand(HWND hDlg, UINT /*message*/, WPARAM wParam, LPARAM /*lParam*/) {
  switch (LOWORD(wParam)) {
    case IDOK:
      SizeOk(hDlg);
      return TRUE;
    case IDCANCEL:
      RepaintMain();
      EndDialog(hDlg, IDCANCEL);
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR SizeDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitSizeDialog(hDlg);
      return FALSE;  // the focus is on the first edit already
    case WM_COMMAND:
      return SizeCommand(hDlg, message, wParam, lParam);
    default:
      return FALSE;
  }
}

bool RunSizeDialog(HWND owner) {
  sizeDialog.bModelChanged = 0;
  DialogBox(mainWindow.hInstMain, "Size", owner, SizeDlgProc);
  return sizeDialog.bModelChanged == 1;
}
