// The model file ends every field with "~", so no text the user types may hold one.
#pragma once

#include <string_view>

// True (after an unowned box naming `where`) when `text` holds a "~".
bool RefuseTilde(std::string_view text, std::string_view where);
