/*
 * Runs the open and save dialogs as one loop around a replaceable back end. The caller's record is
 * turned into a request, the back end answers it, and the answer is made absolute, completed with
 * an extension and checked against the flags. A refused choice goes back into the same request and
 * the back end runs again; an accepted one is written to the caller's record. Apart from the
 * caller's strings, the process's current directory is shared state: it is the base for relative
 * folders and is moved when the dialog ends.
 */
#include "platform/filedialog.h"

#include <filesystem>
#include <system_error>

#include "platform/filedialog_headless.h"
#include "platform/messagebox.h"
#include "platform/window.h"

namespace fs = std::filesystem;

namespace {

FileDialogBackend* g_backend = nullptr;

// Looked up on each call, so a back end installed while a question is up serves the next round of
// the loop.
FileDialogBackend& Backend() {
  return g_backend ? *g_backend : HeadlessFileDialogBackend();
}

// Strips spaces only; tabs stay. For " *.* " the first and last kept positions are 1 and 3, giving
// a length of 3.
std::string_view Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The error_code overload reports failure instead of throwing, and the result is then an empty
// string.
std::string CurrentDirectory() {
  std::error_code ec;
  return fs::current_path(ec).string();
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

bool IsDirectory(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// A folder that cannot be entered is ignored, leaving the current directory as it was.
void ChangeDirectory(const std::string& dir) {
  std::error_code ec;
  if (!dir.empty()) fs::current_path(dir, ec);
}

// Works on the text alone, without touching the disk: "../c.plk" against "/a/b" becomes
// "/a/c.plk", whether or not either exists.
std::string Absolute(const fs::path& p, const std::string& base) {
  return (p.is_absolute() ? p : fs::path(base) / p).lexically_normal().string();
}

// Dereferences lpstrFile, so the caller must have ruled out null first.
FileDialogRequest MakeRequest(const OPENFILENAME& ofn, bool save) {
  FileDialogRequest r;
  r.save = save;
  r.owner = ofn.hwndOwner;
  r.title = !ofn.lpstrTitle.empty() ? ofn.lpstrTitle : save ? "Save As" : "Open";
  r.filters = ofn.filters;
  // With two filters, an index of 0 or 5 becomes 1; with no filters the request carries 0.
  const bool indexValid = ofn.nFilterIndex >= 1 && ofn.nFilterIndex <= ofn.filters.size();
  r.filterIndex = ofn.filters.empty() ? 0 : indexValid ? ofn.nFilterIndex : 1;
  r.flags = ofn.Flags;
  r.defaultExtension = ofn.lpstrDefExt;
  const std::string cwd = CurrentDirectory();
  const fs::path initial(*ofn.lpstrFile);
  const std::string initialDir =
      ofn.lpstrInitialDir.empty() ? cwd : Absolute(ofn.lpstrInitialDir, cwd);
  // A name given with its folder opens in that folder, when it exists.
  const std::string named =
      initial.has_parent_path() ? Absolute(initial.parent_path(), cwd) : std::string();
  r.directory = !named.empty() && IsDirectory(named) ? named : initialDir;
  r.fileName = initial.filename().string();
  return r;
}

// Any full stop in the name counts, so "model." and ".plk" both pass as having an extension and
// get nothing appended.
bool HasExtension(const fs::path& p) {
  return p.filename().string().find('.') != std::string::npos;
}

// The extension a name typed without one gets: that of the filter chosen when its first
// pattern names one ("*.plk" gives "plk"), else the record's default (for All Files).
std::string DefaultExtension(const OPENFILENAME& ofn, UINT filterIndex) {
  if (filterIndex >= 1 && filterIndex <= ofn.filters.size()) {
    const std::vector<std::string> patterns = FilterPatterns(ofn.filters[filterIndex - 1]);
    if (!patterns.empty()) {
      const std::string_view p = patterns.front();
      // "*.plk" passes and yields "plk"; "*.*" fails on its second star and "*.tar.gz" on its
      // second full stop, so both fall through to the record's default.
      if (p.starts_with("*.") && p.size() > 2 &&
          p.find_first_of("*?[]./", 2) == std::string_view::npos)
        return std::string(p.substr(2));
    }
  }
  return ofn.lpstrDefExt;
}

// The questions belong to the dialog's owner; an owner that is gone would keep the box from
// showing at all, and a question never answered Yes would keep the dialog open for good.
HWND BoxOwner(const OPENFILENAME& ofn) {
  return IsWindow(ofn.hwndOwner) ? ofn.hwndOwner : HWND{};
}

// Shows a complaint about a choice; the dialog then stays open for another.
void Complain(const OPENFILENAME& ofn, const FileDialogRequest& r, const std::string& text) {
  MessageBox(BoxOwner(ofn), text, r.title, MB_OK | MB_ICONEXCLAMATION);
}

bool Confirmed(const OPENFILENAME& ofn, const FileDialogRequest& r, const std::string& text) {
  return MessageBox(BoxOwner(ofn), text, r.title, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

// Checks a completed choice against the flags and limits; false keeps the dialog open.
bool Acceptable(const OPENFILENAME& ofn, const FileDialogRequest& r, const std::string& path) {
  const std::string title = GetFileTitle(path);
  // The added 1 is the terminator's room: a limit of 260 accepts 259 characters. The title's limit
  // counts only when the caller asked for a title.
  if (path.size() + 1 > ofn.nMaxFile ||
      (ofn.lpstrFileTitle && title.size() + 1 > ofn.nMaxFileTitle)) {
    Complain(ofn, r, "The file name\n" + path + "\nis too long.");
    return false;
  }
  const UINT flags = ofn.Flags;
  const bool exists = Exists(path);
  // When opening, requiring the file or offering to create it also requires its folder, so a
  // missing folder is reported before the file is considered.
  const bool pathMustExist =
      (flags & OFN_PATHMUSTEXIST) || (!r.save && (flags & (OFN_FILEMUSTEXIST | OFN_CREATEPROMPT)));
  if (pathMustExist && !IsDirectory(fs::path(path).parent_path())) {
    Complain(ofn, r, "The folder of\n" + path + "\ndoes not exist.");
    return false;
  }
  if (!r.save && (flags & OFN_FILEMUSTEXIST) && !exists) {
    Complain(ofn, r, "The file\n" + path + "\ndoes not exist.");
    return false;
  }
  if (!r.save && (flags & OFN_CREATEPROMPT) && !exists) {
    return Confirmed(ofn, r, "The file\n" + path + "\ndoes not exist.\nDo you want to create it?");
  }
  if (r.save && (flags & OFN_OVERWRITEPROMPT) && exists) {
    return Confirmed(ofn, r, "The file\n" + path + "\nalready exists.\nDo you want to replace it?");
  }
  return true;
}

bool RunFileDialog(OPENFILENAME& ofn, bool save) {
  if (!ofn.lpstrFile) return false;
  FileDialogRequest request = MakeRequest(ofn, save);
  for (;;) {
    const FileDialogAnswer answer = Backend().Run(request);
    const std::string shown = answer.directory.empty()
                                  ? request.directory
                                  : Absolute(answer.directory, request.directory);
    // An OK with no name is handled as a Cancel.
    if (!answer.ok || answer.path.empty()) {
      ChangeDirectory(shown);
      return false;
    }
    fs::path chosen(Absolute(answer.path, shown));
    // Kept in the request rather than the caller's record, so the choice survives another round
    // yet is dropped on Cancel.
    if (answer.filterIndex != 0) request.filterIndex = answer.filterIndex;
    // Completion comes before the checks, so the limits and questions apply to the final name.
    // When saving, "model" under "*.plk" becomes "model.plk"; when opening, an existing "model" is
    // taken as typed. An empty lpstrDefExt turns completion off even if the filter names an
    // extension.
    if (!ofn.lpstrDefExt.empty() && !HasExtension(chosen) && (save || !Exists(chosen))) {
      chosen += "." + DefaultExtension(ofn, request.filterIndex);
    }
    const std::string path = chosen.string();
    if (!Acceptable(ofn, request, path)) {
      // The next round opens in the refused choice's folder with its completed name filled in.
      request.directory = chosen.parent_path().string();
      request.fileName = chosen.filename().string();
      continue;
    }
    *ofn.lpstrFile = path;
    if (ofn.lpstrFileTitle) *ofn.lpstrFileTitle = GetFileTitle(path);
    ofn.nFilterIndex = request.filterIndex;
    ChangeDirectory(chosen.parent_path().string());
    return true;
  }
}

}  // namespace

// The view must span the embedded NULs: a literal converted without an explicit length stops at
// the first one, leaving a lone description and an empty result.
std::vector<FileFilter> ParseFilterList(std::string_view packed) {
  std::vector<FileFilter> filters;
  const auto next = [&packed]() {
    const auto end = packed.find('\0');
    const std::string_view piece = packed.substr(0, end);
    // The last piece may lack its NUL; everything left is then consumed, which ends the caller's
    // loop.
    packed.remove_prefix(end == std::string_view::npos ? packed.size() : end + 1);
    return piece;
  };
  while (!packed.empty()) {
    const std::string_view description = next();
    if (description.empty()) break;
    const std::string_view pattern = next();
    if (pattern.empty()) break;
    filters.push_back({std::string(description), std::string(pattern)});
  }
  return filters;
}

std::vector<std::string> FilterPatterns(const FileFilter& filter) {
  std::vector<std::string> patterns;
  std::string_view rest = filter.pattern;
  while (!rest.empty()) {
    const auto end = rest.find(';');
    const std::string_view piece = Trimmed(rest.substr(0, end));
    if (!piece.empty()) patterns.emplace_back(piece);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  return patterns;
}

bool GetOpenFileName(OPENFILENAME& ofn) {
  return RunFileDialog(ofn, false);
}

bool GetSaveFileName(OPENFILENAME& ofn) {
  return RunFileDialog(ofn, true);
}

// For "/a/b/" the cut falls just past the last slash, at the end of the text, and gives an empty
// string.
std::string GetFileTitle(std::string_view path) {
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Only the pointer is kept, so the back end must stay alive until another one or nullptr is
// installed.
void SetFileDialogBackend(FileDialogBackend* backend) {
  g_backend = backend;
}
