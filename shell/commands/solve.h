// The Solve menu.
#pragma once

#include "platform/types.h"

// Runs the Solve command `id`; false for an id that is not one of them.
bool RunSolveCommand(HWND hwnd, UINT id);
