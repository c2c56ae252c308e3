// Reading a whole input file for the readers (model files, QLP, PELK and matrix files).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Far above any real model: a file larger than this is refused rather than read into memory.
inline constexpr std::size_t kMaxInputFileBytes = std::size_t{256} << 20;

// Reads the whole file at `path` into `bytes`. Only a regular file of at most `limit` bytes is
// read: a directory, a device (which may never end) or a FIFO (which may never be written) is
// refused without waiting. False, with `bytes` untouched, when the file cannot be opened, is not
// a regular file, is larger than the limit or cannot be read.
bool ReadWholeFile(std::string_view path, std::string& bytes,
                   std::size_t limit = kMaxInputFileBytes);
