/*
 * Shows the program's file choosers, each a call of Run with its own filters. Run fills the shared
 * record with the owner, filters, prompt flag and the caller's strings, and shows the open or save
 * dialog. InitFileDialogs has to come first, because Run leaves the room limits, default extension
 * and filter index as it finds them.
 */
#include "model/filedialogs.h"

OPENFILENAME ofn;

namespace {

// Second in the list of every chooser, so a filter index of the shared record means "all files" in
// each of them.
const FileFilter kAllFiles{" All Files (*.*;*)", " *.*;* "};

bool Run(HWND hwnd, std::string& path, std::string& title, std::vector<FileFilter> filters,
         bool save) {
  ofn.hwndOwner = hwnd;
  ofn.filters = std::move(filters);
  ofn.lpstrFile = &path;
  ofn.lpstrFileTitle = &title;
  // Replaces the flags of the previous dialog, so a save prompt cannot carry over into an open.
  ofn.Flags = save ? OFN_OVERWRITEPROMPT : OFN_CREATEPROMPT;
  const bool chosen = save ? GetSaveFileName(ofn) : GetOpenFileName(ofn);
  // The record must not keep pointers to the caller's strings past the call.
  ofn.lpstrFile = nullptr;
  ofn.lpstrFileTitle = nullptr;
  return chosen;
}

}  // namespace

void InitFileDialogs(HWND hwnd) {
  ofn = OPENFILENAME{};
  ofn.hwndOwner = hwnd;
  // Only a starting value: Run puts in the chooser's own filters each time.
  ofn.filters = {{"All Files (*.*;*)", " *.*;* "}};
  ofn.nFilterIndex = 0;
  ofn.nMaxFile = kFilePathRoom;
  ofn.nMaxFileTitle = kFileTitleRoom;
  ofn.Flags = 0;
  ofn.lpstrDefExt = "txt";
}

bool GetModelOpenFileName(HWND hwnd, std::string& path, std::string& title) {
  return Run(hwnd, path, title, {{"PELKI Files (*.plk)", " *.plk"}, kAllFiles}, false);
}

bool GetMatrixOpenFileName(HWND hwnd, std::string& path, std::string& title) {
  return Run(hwnd, path, title, {{"Matrix Files (*.pma)", " *.pma"}, kAllFiles}, false);
}

bool GetDebugSaveFileName(HWND hwnd, std::string& path, std::string& title) {
  return Run(hwnd, path, title, {{"Debug Files (*.dbg)", " *.dbg "}, kAllFiles}, true);
}

bool GetModelSaveFileName(HWND hwnd, std::string& path, std::string& title) {
  return Run(hwnd, path, title, {{"PELKI Files (*.plk)", " *.plk "}, kAllFiles}, true);
}

bool GetPelkSaveFileName(HWND hwnd, std::string& path, std::string& title) {
  return Run(hwnd, path, title, {{"PELK Files (*.pka)", " *.pka "}, kAllFiles}, true);
}

bool GetQlpSaveFileName(HWND hwnd, std::string& path, std::string& title) {
  return Run(hwnd, path, title, {{"QLP Files (*.qlp)", " *.qlp "}, kAllFiles}, true);
}
