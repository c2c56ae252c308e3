// Saving a file without risking the one that was there: the content goes to a temporary file
// in the same folder, which replaces the target only once every byte is on disk.
#pragma once

#include <string_view>
#include <system_error>

// Writes `content` to `path` atomically. True when the target now holds exactly `content`;
// on false the target is as it was and no temporary file is left behind. The new file keeps
// the mode of the file it replaces; a symbolic link is followed, so the file it names is
// replaced and the link stays.
bool WriteFileAtomically(std::string_view path, std::string_view content);

// Why the last WriteFileAtomically that failed could not write (the system's error: a
// read-only folder, a full disk, a path through something that is not a folder ...); empty
// after ClearWriteError and after a write that succeeded.
std::error_code LastWriteError();
void ClearWriteError();
