// File Import QLP: a QLP file (a title line, a size header, the PGC and PC flag vectors, and
// the model matrices in labelled blocks of columns) read into the store as a new
// deterministic model.
#pragma once

#include <string_view>

#include "platform/types.h"

// Reads the QLP file at `path` into the store. The echo goes to the debug print file that the
// caller has just opened on `debugPath` (nothing is echoed when no debug file is open).
// Returns 1 when the model was read; 0 when the file cannot be opened or is not a readable
// QLP file (a size, count or flag that is not an integer, a negative size, a model too large
// for the store, a file that ends before its last matrix). On 0 the store is as it was.
// A model of more than 2000 states first asks whether to go on; No ends the import with -1 and
// the store as it was.
int ImportQlp(HWND hwnd, std::string_view path, std::string_view debugPath);
// The same from the bytes of a file.
int ImportQlpText(std::string_view bytes);
