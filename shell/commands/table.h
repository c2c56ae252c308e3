// The main window's command table and the rules every command passes first.
#pragma once

#include "platform/types.h"

// WM_COMMAND from the menu (or sent by the program, as the save question sends File Save).
// Returns the command's result: 1 or 0 for Save and Save As, 0 for the others.
LRESULT MainCommand(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// True (after a short box) while another command is in progress.
bool RefuseWhileBusy();
// Commands that change or replace the store, refused while another command is in progress.
bool ChangesStore(UINT id);
// Commands that work on the model in the store, grayed and refused while there is none.
bool NeedsModel(UINT id);
