// The commands served by the results layer: Results: Plot: Single Run, Plot: Scenarios and
// Display, and Preferences: Results.
#pragma once

#include "platform/types.h"

// Runs the command `id`; false for an id that is not one of them.
bool RunResultsCommand(HWND hwnd, UINT id);
