// The "PrefResults" dialog: the number format of the results window and the debug print, the
// table layout (periods as rows or as columns) and the two show flags.
#pragma once

#include "platform/types.h"

INT_PTR PrefResultsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
// The WM_COMMAND part: TRUE for the dialog's own ids, FALSE for any other.
BOOL PrefResultsCommand(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// Preferences: Results: the dialog, owned by the main window.
void CmdPrefResults(HWND hwndMain);
