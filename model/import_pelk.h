// File Import PELK: a PELK file (a title line, a size line, two lines of flags, then the model
// matrices as lists of their nonzero elements) read into the store as a new stochastic model
// at the parameter-uncertainty or measurement-error level.
#pragma once

#include <string_view>

#include "platform/types.h"

// Reads the PELK file at `path` into the store, echoing into the debug print file that the
// caller has just opened on `debugPath` (nothing when no debug file is open), and shows
// "Importation Completed". Returns 1 when the model was read; 0 when the file cannot be opened
// or is not a readable PELK file (a size, flag, count, row or column that is not an integer, a
// negative size, a model too large for the store, a file that ends before its last block).
// On 0 the store is as it was.
int ImportPelk(HWND hwnd, std::string_view path, std::string_view debugPath);
// The same from the bytes of a file.
int ImportPelkText(std::string_view bytes);
