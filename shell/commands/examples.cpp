#include "shell/commands/examples.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "model/modelfile.h"
#include "platform/messagebox.h"
#include "platform/window.h"
#include "shell/editors/description.h"
#include "shell/editors/editing_windows.h"
#include "shell/mainwindow.h"

namespace {

constexpr const auto& kExamples = kExampleLibrary;

constexpr std::string_view kCannotReadExample =
    "Could not read file %s! See User's Guide \t\t\t\r chapter on The Example Library.  "
    "Alternatively, \t\t\t\r the following workaround will sometimes help: \t\t\t\r Select "
    "'File: Open' and navigate to the directory \t\t\t\r which contains the *.plk example "
    "files, but do not \t\t\t\r open a file.  Then close the Open dialog box by \t\t\t\r "
    "clicking on the x in the upper right hand corner. \t\t\t\r Then try the 'File: Examples "
    "...' command again.";

// Set by tests in place of the folders beside the program.
std::optional<std::vector<std::string>>& FolderOverride() {
  static std::optional<std::vector<std::string>> folders;
  return folders;
}

bool IsRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// Only the library's own names are opened: a bare name, looked up as FindExampleFile says.
bool IsExampleFile(std::string_view fileName) {
  return std::ranges::any_of(kExamples,
                             [fileName](const ExampleEntry& e) { return e.fileName == fileName; });
}

}  // namespace

std::vector<std::string> InstalledExampleFolders() {
  if (FolderOverride()) return *FolderOverride();
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || program.empty()) return {};
  const std::filesystem::path folder = program.parent_path();
  return {(folder / "examples").string(), (folder.parent_path() / "examples").string(),
          (folder.parent_path() / "share" / "pelki" / "examples").string()};
}

void SetInstalledExampleFolders(std::optional<std::vector<std::string>> folders) {
  FolderOverride() = std::move(folders);
}

std::string FindExampleFile(std::string_view fileName) {
  if (IsRegularFile(fileName)) return std::string(fileName);
  for (const std::string& folder : InstalledExampleFolders()) {
    const std::filesystem::path path = std::filesystem::path(folder) / fileName;
    if (IsRegularFile(path)) return path.string();
  }
  return {};
}

std::span<const ExampleEntry> ExampleTable() {
  return kExamples;
}

const ExampleEntry* FindExample(UINT id) {
  const auto* it =
      std::ranges::find_if(kExamples, [id](const ExampleEntry& e) { return e.id == id; });
  return it == kExamples.end() ? nullptr : &*it;
}

std::string ExampleCaption(const ExampleEntry& example) {
  std::string caption(example.fileName.substr(0, example.fileName.rfind('.')));
  caption += " - ";
  caption += example.subject;
  return caption;
}

void LoadExample(HWND hwnd, HWND /*hwndEdit*/, std::string_view fileName,
                 std::string_view caption) {
  if (!IsExampleFile(fileName)) return;
  MainWindowState& w = mainWindow;
  // The example replaces the model, so its changes are offered for saving first.
  if (!AskSaveQuestion(hwnd)) return;
  const std::string path = FindExampleFile(fileName);
  if (!path.empty() && ReadModelFile(path) == 1) {
    CloseEditingWindows();
    // The remembered file stays the last one opened or saved; Save asks for a name, so the
    // example is never written over that file unasked.
    MarkModelFromForeignFile();
    // The changes were saved or given up at the question; the example is as its file has it.
    w.bNeedSave = 0;
    SetTitle(w.hwndMain, fileName);
    MessageBox(HWND{}, caption, "Model Loaded", MB_OK);
    OpenDescWin();
  } else {
    ShowFileMessage(hwnd, kCannotReadExample, fileName);
  }
  InvalidateRect(w.hwndMain, nullptr, TRUE);
}

bool RunExampleCommand(HWND hwnd, UINT id) {
  const ExampleEntry* example = FindExample(id);
  if (example == nullptr) return false;
  LoadExample(hwnd, mainWindow.hwndEdit, example->fileName, ExampleCaption(*example));
  return true;
}
