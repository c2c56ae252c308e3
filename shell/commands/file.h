// The File menu: New, Open, Save, Save As, Print, Clear and Exit; the side-format imports and
// exports are passed on to shell/sideformat_commands.h.
#pragma once

#include "platform/types.h"

// Runs the File command `id` (result: Save and Save As give 1 when written, else 0); false
// for an id that is not one of them.
bool RunFileCommand(HWND hwnd, UINT id, LRESULT& result);

// Release of the model store (File Clear and File Exit).
void ReleaseModelStore();
