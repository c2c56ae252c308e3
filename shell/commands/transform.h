// The Transformations menu and Data: Size: each command runs its transformation (with the
// Size and DeleteElem dialogs where it asks for counts or an element) and marks the model as
// changed when it was.
#pragma once

#include "platform/types.h"

// Runs the command `id`; false for an id that is not one of them.
bool RunTransformCommand(HWND hwnd, UINT id);
