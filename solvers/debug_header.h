// The pieces of the header a solver writes at the top of its debug file.
#pragma once

#include <string>
#include <string_view>

// The heading, then the model's name and its acronym on lines of their own.
std::string DebugFileHeading(std::string_view heading);

// One size of the header: a new line, the label, then the value on a line of its own.
std::string SizeLine(std::string_view label, int value);
