// The Size dialog's OK outside File New: each changed count becomes an addition or a sequence
// of deletions, and a changed terminal period a change of every period-wide matrix.
//
// The store is first put back to the sizes its blocks have (the counts and periods the dialog
// opened with); each kind then moves to its typed count while every other count and the
// periods still describe the blocks, so no routine reads or writes a block with a width it
// does not have. A deletion that removes nothing leaves its count where it was, so a kind can
// end above its typed count.
#include <array>
#include <string_view>

#include "model/store.h"
#include "platform/messagebox.h"
#include "shell/dialogs/size.h"
#include "shell/transforms/size.h"
#include "shell/transforms/size_internal.h"

using transform_size::SetCount;

namespace {

struct CountKind {
  int ModelStore::*count;
  SizeText ModelStore::*text;
  std::int32_t SizeDialogState::*old;
  bool (*add)(int);
  bool (*remove)(HWND, int, DeleteElemChoice&);
  std::string_view deletionText;
};

constexpr std::string_view kDeletionCaption = "Deletion procedure.";

const std::array<CountKind, 5>& Kinds() {
  using S = ModelStore;
  using D = SizeDialogState;
  static const std::array<CountKind, 5> kinds = {{
      {&S::n, &S::szN, &D::nOldStates, AddStateVariables, DeleteStateVariable,
       "One state variable at a time will be deleted and the remaining variables\r will be "
       "renumbered after each deletion.  It is easiest therefore\r if you delete the state with "
       "the largest row number first\r and work your way back toward the first state.   Thus if "
       "you\r want to delete states 2,4 and 7, delete number 7 first and\r then 4 and then 2."},
      {&S::m, &S::szM, &D::nOldControls, AddControlVariables, DeleteControlVariable,
       "One control variable at a time will be deleted and the remaining variables\r will be "
       "renumbered after each deletion.  It is easiest therefore\r if you delete the control "
       "with the largest row number first\r and work your way back toward the first control.   "
       "Thus if you\r want to delete controls 2,4 and 7, delete number 7 first and\r then 4 and "
       "then 2."},
      {&S::l, &S::szL, &D::nOldExog, AddExogenousVariables, DeleteExogenousVariable,
       "One exogenous variable at a time will be deleted and the remaining variables\r will be "
       "renumbered after each deletion.  It is easiest therefore\r if you delete the exogenous "
       "variable with the largest row number first\r and work your way back toward the first "
       "exogenous variable.   Thus if you\r want to delete exogenous variables 2,4 and 7, delete "
       "number 7 first and\r then 4 and then 2."},
      {&S::np, &S::szNp, &D::nOldParams, AddUncertainParameters, DeleteUncertainParameter,
       "One uncertain parameter at a time will be deleted and the remaining parameters\r will be "
       "renumbered after each deletion.  It is easiest therefore\r if you delete the uncertain "
       "parameter with the largest row number first\r and work your way back toward the first "
       "uncertain parameter.   Thus if you\r want to delete uncertain parameters 2,4 and 7, "
       "delete number 7 first and\r then 4 and then 2."},
      {&S::nSizeObservations, &S::szNy, &D::nOldObservations, AddObservationVariables,
       DeleteObservationVariable,
       "One observation at a time will be deleted and the remaining observations\r will be "
       "renumbered after each deletion.  It is easiest therefore\r if you delete the observation "
       "with the largest row number first\r and work your way back toward the first "
       "observation.   Thus if you\r want to delete observation variables 2,4 and 7, delete "
       "number 7 first and\r then 4 and then 2."},
  }};
  return kinds;
}

// What was typed for one size, kept aside while the store holds the old one.
struct Typed {
  int value;
  SizeText text;
};

void SetPeriodsFrom(int initial, int terminal) {
  ModelStore& s = model;
  s.nInitialPeriod = initial;
  s.nTerminalPeriod = terminal;
  SetCount(s.nPeriods, s.szPeriods, terminal - initial + 1);
  SetCount(s.nt, s.szNt, s.nPeriods - 1);
}

// One kind from the count it now has to the typed one.
bool ApplyCount(HWND hwndOwner, const CountKind& kind, const Typed& typed) {
  ModelStore& s = model;
  int& count = s.*kind.count;
  SizeText& text = s.*kind.text;
  const int start = count;
  if (typed.value == start) {
    text = typed.text;
    return false;
  }
  if (typed.value > start) {
    SetCount(count, text, typed.value);
    return kind.add(start);
  }
  MessageBox(HWND{}, kind.deletionText, kDeletionCaption, MB_OK);
  bool changed = false;
  for (int k = 0; k < start - typed.value; ++k) {
    const int before = count;
    SetCount(count, text, before - 1);
    DeleteElemChoice choice = RunDeleteElemDialog(hwndOwner);
    changed = kind.remove(hwndOwner, before, choice) || changed;
  }
  return changed;
}

}  // namespace

bool ApplySizeChanges(HWND hwndOwner) {
  ModelStore& s = model;
  SizeDialogState& d = sizeDialog;
  std::array<Typed, 5> counts;
  for (std::size_t k = 0; k < Kinds().size(); ++k) {
    const CountKind& kind = Kinds()[k];
    counts[k] = {s.*kind.count, s.*kind.text};
    SetCount(s.*kind.count, s.*kind.text, d.*kind.old);
  }
  const Typed initial{s.nInitialPeriod, s.szInitialPeriod};
  const Typed terminal{s.nTerminalPeriod, s.szTerminalPeriod};
  SetPeriodsFrom(d.nOldInitialPeriod, d.nOldTerminalPeriod);

  bool changed = false;
  for (std::size_t k = 0; k < Kinds().size(); ++k)
    changed = ApplyCount(hwndOwner, Kinds()[k], counts[k]) || changed;

  if (terminal.value != d.nOldTerminalPeriod) {
    d.nTerminalPeriodFrom = d.nOldTerminalPeriod;
    SetPeriodsFrom(d.nOldInitialPeriod, terminal.value);
    s.szTerminalPeriod = terminal.text;
    changed = ChangeTerminalPeriod(d.nTerminalPeriodFrom) || changed;
  } else {
    s.szTerminalPeriod = terminal.text;
  }
  if (initial.value != d.nOldInitialPeriod) {
    SetCount(s.nInitialPeriod, s.szInitialPeriod, d.nOldInitialPeriod);
    MessageBox(HWND{},
               "Changes in the initial time period are not yet enabled.            \r Use "
               "changes in the acronyms for the time periods instead.",
               kDeletionCaption, MB_OK);
  } else {
    s.szInitialPeriod = initial.text;
  }
  return changed;
}
