// Numbers typed by the user: a dialog field or a grid cell that holds a number takes only a
// text that reads completely as one (blanks around it allowed), so a slip such as "six" or
// "1,5" is never stored as 0. Files keep their lenient reading.
#pragma once

#include <string>
#include <string_view>

#include "platform/types.h"

enum class NumberKind { Real, Whole };

// True (after a box, owned by owner, naming `where`) when `text` is not a number of the kind;
// the caller then stores nothing and keeps its dialog or window open. `where` is a phrase
// such as "the field \"Terminal Period\"" or "a cell (row 2, column 3)".
bool RefuseNonNumber(HWND owner, std::string_view caption, std::string_view text,
                     std::string_view where, NumberKind kind = NumberKind::Real);

// `the field "<label>"`, the `where` of a dialog field.
std::string FieldWhere(std::string_view label);
