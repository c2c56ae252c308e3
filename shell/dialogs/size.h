// The "Size" dialog, which shows and edits the model's sizes as text, and the "DeleteElem"
// dialog, which asks for the number of the element the next deletion removes.
//
// Outside File New the Size dialog's OK turns every changed count into additions or deletions
// (one DeleteElem dialog per deleted element) and a changed terminal period into a change of
// every period-wide matrix. While File New runs its dialogs (settings.bInNewModel == 1) the OK
// only stores the sizes of the model about to be allocated.
#pragma once

#include <cstdint>

#include "model/fixedtext.h"
#include "platform/types.h"
#include "shell/transforms/size.h"

// Room of every text the two dialogs read from an edit.
inline constexpr int kSizeEditChars = 8;

struct SizeDialogState {
  // The sizes as the dialog showed them when it opened (atoi of their texts).
  std::int32_t nOldStates = 0;
  std::int32_t nOldControls = 0;
  std::int32_t nOldExog = 0;
  std::int32_t nOldParams = 0;
  std::int32_t nOldObservations = 0;
  std::int32_t nOldInitialPeriod = 0;
  std::int32_t nOldTerminalPeriod = 0;
  // The terminal period a terminal-period change starts from.
  std::int32_t nTerminalPeriodFrom = 0;
  // Set by OK when the model differs from what the dialog opened with.
  std::int32_t bModelChanged = 0;

  // The DeleteElem dialog: the text typed (offered again at the next opening), its atoi value
  // (the 1-based element number), and 1 after OK, 0 after Cancel.
  FixedText<kSizeEditChars> szDeleteElem;
  std::int32_t iDeleteElem = 0;
  std::int32_t bDeleteConfirmed = 0;
};

extern SizeDialogState sizeDialog;

INT_PTR SizeDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
// The WM_COMMAND part: TRUE for OK and Cancel, FALSE for any other id.
BOOL SizeCommand(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// The changes of one OK, after the new sizes are in the store: counts first (states, controls,
// exogenous variables, uncertain parameters, observations), each run while the other counts
// and the periods still describe the blocks as they are; then the terminal period, from the
// initial period as it was (a changed initial period is put back, with a box). The DeleteElem
// dialogs are owned by hwndOwner. Returns true when a routine changed the model.
bool ApplySizeChanges(HWND hwndOwner);

INT_PTR DeleteElemDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL DeleteElemCommand(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// Shows "Size" modally, owned by owner; true when its OK changed the model (a SizeDialogRunner).
bool RunSizeDialog(HWND owner);
// Shows "DeleteElem" modally, owned by owner, and returns its answer (a DeleteElemRunner); a
// dialog that cannot be shown counts as cancelled.
DeleteElemChoice RunDeleteElemDialog(HWND owner);
