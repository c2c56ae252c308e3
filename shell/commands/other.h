// The Edit, Results, Preferences, Character and Help menus.
#pragma once

#include "platform/types.h"

// Runs the command `id`; false for an id that is not one of them.
bool RunOtherCommand(HWND hwnd, UINT id);
