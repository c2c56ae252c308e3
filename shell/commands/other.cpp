/*
 * Serves the menu commands that act on the edit window, flip a preference or only show a message,
 * and passes results commands on to RunResultsCommand. An id is offered to one group after another
 * until one returns true, which means the id was recognised, not that anything changed. The
 * preference flags live in the shared settings, and the menu ids of their items in mainWindow.
 */
#include "shell/commands/other.h"

#include <cstdint>

#include "platform/menu.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "shell/commands/ids.h"
#include "shell/commands/results.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"

namespace {

bool RunEditCommand(UINT id) {
  const HWND edit = mainWindow.hwndEdit;
  switch (id) {
    case cmd::kUndo:
      SendMessage(edit, WM_UNDO, 0, 0);
      return true;
    case cmd::kCut:
      SendMessage(edit, WM_CUT, 0, 0);
      return true;
    case cmd::kCopy:
      SendMessage(edit, WM_COPY, 0, 0);
      return true;
    case cmd::kPaste:
      SendMessage(edit, WM_PASTE, 0, 0);
      return true;
    case cmd::kDelete:
      SendMessage(edit, WM_CLEAR, 0, 0);
      return true;
    case cmd::kSelectAll:
      // Start 0 with end -1 is the edit control's own form for selecting the whole text, so no
      // length has to be fetched.
      SendMessage(edit, EM_SETSEL, 0, -1);
      return true;
    default:
      return false;
  }
}

// Flips a preference and the check mark of its item.
void TogglePreference(HWND hwnd, std::int16_t& flag, UINT& idMenu, UINT id) {
  // Kept in mainWindow because SyncPreferenceChecks uses these stored ids to set the marks again
  // after File Clear has run InitSettings.
  idMenu = id;
  // Only 1 counts as on, the same test SyncPreferenceChecks makes, so any other value turns on
  // first: 0 becomes 1, then 1 becomes 0.
  if (flag != 1) {
    CheckMenuItem(GetMenu(hwnd), idMenu, MF_CHECKED);
    flag = 1;
  } else {
    CheckMenuItem(GetMenu(hwnd), idMenu, MF_UNCHECKED);
    flag = 0;
  }
}

bool RunPreferenceCommand(HWND hwnd, UINT id) {
  MainWindowState& w = mainWindow;
  switch (id) {
    case cmd::kAskScenario:
      TogglePreference(hwnd, settings.bAskScenario, w.idAskScenarioMenu, id);
      return true;
    case cmd::kDebugImportedMatrices:
      TogglePreference(hwnd, settings.bDebugImportedMatrices, w.idDbgImportMenu, id);
      return true;
    case cmd::kWarningMessages:
      TogglePreference(hwnd, settings.bWarningMessages, w.idWarningMenu, id);
      return true;
    default:
      return false;
  }
}

}  // namespace

bool RunOtherCommand(HWND hwnd, UINT id) {
  // The chain stops at the first group that takes the id, so kPlotSingle (150) is refused by the
  // first two and run by the third.
  if (RunEditCommand(id) || RunPreferenceCommand(hwnd, id) || RunResultsCommand(hwnd, id)) {
    return true;
  }
  switch (id) {
    case cmd::kResultsPrint:
      MessageBox(hwnd,
                 "This option not supported yet.\t\t\t\t\t\t\t\r Use 'Solve: Compare Print' "
                 "instead",
                 szAppName, MB_OK);
      return true;
    case cmd::kFont:
      // No font can be chosen.
      return true;
    case cmd::kHelp:
      ShowFileMessage(hwnd, "Help not yet implemented!");
      return true;
    // Returning true without acting marks a heading as handled, so the caller does not take it for
    // an unknown id.
    case cmd::kHeadingFunctionalForm:
    case cmd::kHeadingStochasticTerms:
    case cmd::kHeadingSize:
      return true;
    default:
      return false;
  }
}
