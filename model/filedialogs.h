// The six file choosers of the program. They share one dialog record, prepared when the main
// window is created, so the filter the user last picked is shown first in the next dialog of
// any kind; after every dialog the current folder is the one last shown in it.
#pragma once

#include <string>

#include "platform/filedialog.h"
#include "platform/types.h"

// Room of the callers' path and title strings, the terminator included.
inline constexpr std::size_t kFilePathRoom = 260;
inline constexpr std::size_t kFileTitleRoom = 512;

// The shared record.
extern OPENFILENAME ofn;

// Prepares the shared record with `hwnd` as the owner (the main window's creation).
void InitFileDialogs(HWND hwnd);

// Each shows its dialog owned by `hwnd`, opening with the name `path` holds. True when the user
// chose a file: `path` then holds its full path and `title` its name; otherwise both are left.
bool GetModelOpenFileName(HWND hwnd, std::string& path, std::string& title);
bool GetMatrixOpenFileName(HWND hwnd, std::string& path, std::string& title);
bool GetModelSaveFileName(HWND hwnd, std::string& path, std::string& title);
bool GetPelkSaveFileName(HWND hwnd, std::string& path, std::string& title);
bool GetQlpSaveFileName(HWND hwnd, std::string& path, std::string& title);
// The debug file's chooser: true when the user chose a file, so that a cancelled choice can
// end the command; a caller that goes on regardless finds the previous name in `path`.
bool GetDebugSaveFileName(HWND hwnd, std::string& path, std::string& title);
