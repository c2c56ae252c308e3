// What the small dialogs share inside the shell.
#pragma once

#include <string>

#include "platform/types.h"

// The edit's text cut to maxChars characters.
std::string ReadEdit(HWND hDlg, int id, int maxChars);
// Repaints the owner (OK also shows and updates it) and ends the dialog with id.
BOOL EndSmallDialog(HWND hDlg, int id);
