// The "DISPLAYS" dialog: which method or combination the next results window shows, and
// whether it adds the desired paths and the parameter block.
#pragma once

#include "platform/types.h"

INT_PTR DisplaysDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
// The WM_COMMAND part: TRUE for the dialog's own ids, FALSE for any other.
BOOL DisplaysCommand(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// Results: Display: the dialog, owned by the main window, then a new results window whichever
// button closed it.
void CmdDisplay(HWND hwndMain);
