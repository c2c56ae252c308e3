// Handle-based file calls of the window layer: thin wrappers over POSIX descriptors. A handle
// is a descriptor number; 0 means "no file" (a descriptor 0 is never handed out), and
// HFILE_ERROR reports a failed open. Reads and writes return the number of bytes moved.
#pragma once

#include <cstddef>

using HFILE = int;

inline constexpr HFILE HFILE_ERROR = -1;

// Access and sharing modes of _lopen (sharing is advisory only on this platform).
inline constexpr int OF_READ = 0x0000;
inline constexpr int OF_WRITE = 0x0001;
inline constexpr int OF_READWRITE = 0x0002;
inline constexpr int OF_SHARE_COMPAT = 0x0000;
inline constexpr int OF_SHARE_EXCLUSIVE = 0x0010;
inline constexpr int OF_SHARE_DENY_WRITE = 0x0020;
inline constexpr int OF_SHARE_DENY_READ = 0x0030;
inline constexpr int OF_SHARE_DENY_NONE = 0x0040;

// Origins of _llseek.
inline constexpr int FILE_BEGIN = 0;
inline constexpr int FILE_CURRENT = 1;
inline constexpr int FILE_END = 2;

// Opens an existing file; does not create or truncate it. HFILE_ERROR on failure.
HFILE _lopen(const char* path, int mode);
// Creates the file, or truncates an existing one, for reading and writing. attr is the
// file-attribute word (0 normal; bit 0 read-only gives mode 0444). HFILE_ERROR on failure.
HFILE _lcreat(const char* path, int attr);
// Reads up to count bytes; returns the count read (0 at end of file) or -1 (HFILE_ERROR).
long _lread(HFILE h, void* buffer, std::size_t count);
// Writes count bytes, retrying partial writes; returns the count written, which is smaller
// than count when the device is full or fails, or -1 when nothing could be written.
long _lwrite(HFILE h, const void* buffer, std::size_t count);
// Moves the file position; returns the new position from the start, or -1.
long _llseek(HFILE h, long offset, int origin);
// Closes the handle; returns 0, or HFILE_ERROR when h was not open.
HFILE _lclose(HFILE h);
// Removes the file; true when it was removed.
bool DeleteFile(const char* path);
