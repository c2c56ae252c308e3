// File open and save dialogs. One record describes a dialog; the caller's path and title
// strings are both input and output, and the record's filter index is written back, so a
// record shared between dialogs carries the last choice into the next one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

// Flags.
inline constexpr UINT OFN_OVERWRITEPROMPT = 0x0002;  // Save: ask before an existing file
inline constexpr UINT OFN_HIDEREADONLY = 0x0004;     // no read-only check box
inline constexpr UINT OFN_PATHMUSTEXIST = 0x0800;    // the folder of the name must exist
inline constexpr UINT OFN_FILEMUSTEXIST = 0x1000;    // Open: the file must exist
inline constexpr UINT OFN_CREATEPROMPT = 0x2000;     // Open: ask before a name that does not exist

// One entry of a filter list: the text shown and its patterns, separated by ';' (blanks
// around the patterns are allowed: " *.*;* ").
struct FileFilter {
  std::string description;
  std::string pattern;
  friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

// Splits a packed list "Desc\0pattern\0Desc\0pattern\0\0" into entries; it ends at the first
// empty description or at the end of the text, and a description without a pattern is dropped.
std::vector<FileFilter> ParseFilterList(std::string_view packed);
// The patterns of an entry, blanks trimmed, empty ones dropped: " *.*;* " -> {"*.*", "*"}.
std::vector<std::string> FilterPatterns(const FileFilter& filter);

struct OPENFILENAME {
  HWND hwndOwner{};
  std::vector<FileFilter> filters;
  // 1-based index of the filter shown first; 0 or out of range means the first. On OK the
  // dialog writes back the filter the user last chose.
  UINT nFilterIndex = 0;
  // In: the name the dialog opens with. Out on OK: the full path. Not owned.
  std::string* lpstrFile = nullptr;
  std::size_t nMaxFile = 260;  // room in characters, the terminator included
  // Out on OK: the file's name without its folder. Not owned; may be null.
  std::string* lpstrFileTitle = nullptr;
  std::size_t nMaxFileTitle = 512;
  // The folder shown first when the name given has no existing folder of its own; empty:
  // the current directory.
  std::string lpstrInitialDir;
  std::string lpstrTitle;  // empty: "Open" or "Save As"
  UINT Flags = 0;
  // Appended with its full stop to a name typed without extension when the chosen filter names
  // none of its own (All Files); a filter such as "*.plk" gives its extension instead. Empty:
  // names are taken as typed.
  std::string lpstrDefExt;
};

// Show the dialog and return true when the user chose a file. On Cancel, or when the
// dialog fails, the path and title strings and the filter index stay as they were. After
// either, the process's current directory is the folder last shown in the dialog. The
// create and overwrite questions are message boxes owned by the dialog's owner.
bool GetOpenFileName(OPENFILENAME& ofn);
bool GetSaveFileName(OPENFILENAME& ofn);

// The name of a file without its folder ("/a/b/model.plk" -> "model.plk"); empty when the
// path names a folder (ends with '/') or is empty.
std::string GetFileTitle(std::string_view path);

// What a back end is asked to show.
struct FileDialogRequest {
  bool save = false;
  HWND owner{};
  std::string title;  // the caption to show (defaults filled in)
  std::vector<FileFilter> filters;
  UINT filterIndex = 1;   // 1-based, always valid when there are filters
  std::string directory;  // the folder to show first (absolute)
  std::string fileName;   // the name to show in the name field
  UINT flags = 0;
  std::string defaultExtension;
};

// What the user did. The back end does no prompting and no completion of its own: the
// layer appends the default extension, resolves a relative name against `directory`, asks
// the create and overwrite questions and re-asks the back end when a question is answered No.
struct FileDialogAnswer {
  bool ok = false;
  std::string path;       // as typed or picked; relative names are taken from `directory`
  UINT filterIndex = 0;   // the filter chosen last, 1-based; 0 keeps the one shown
  std::string directory;  // the folder shown last (empty: the request's), also on Cancel
};

class FileDialogBackend {
 public:
  virtual ~FileDialogBackend() = default;
  virtual FileDialogAnswer Run(const FileDialogRequest& request) = 0;
};
// Installs the back end that runs real dialogs (not owned); nullptr puts the headless one back.
void SetFileDialogBackend(FileDialogBackend* backend);
