// The caption, the file messages and the save question of the main window.
#include <string>

#include "model/atomicfile.h"
#include "platform/messagebox.h"
#include "platform/window.h"
#include "shell/commands/ids.h"
#include "shell/mainwindow.h"

namespace {

// The format with its first %s replaced by name; the name is taken as text, never as a format.
std::string Fill(std::string_view format, std::string_view name) {
  std::string text(format);
  // Only the first %s is replaced, and a format without one comes back unchanged, with name left
  // out.
  if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, name);
  return text;
}

}  // namespace

void SetTitle(HWND hwnd, std::string_view title) {
  std::string caption(szAppName);
  caption += " - ";
  // An empty title shows as kUntitled, so the caption does not end in a bare dash.
  caption += title.empty() ? kUntitled : title;
  SetWindowText(hwnd, caption);
}

void ShowFileMessage(HWND hwnd, std::string_view format, std::string_view name) {
  MessageBox(hwnd, Fill(format, name), szAppName, MB_ICONEXCLAMATION);
}

void ShowFileMessage(HWND hwnd, std::string_view format) {
  ShowFileMessage(hwnd, format, kUntitled);
}

void ShowWriteFailure(HWND hwnd, std::string_view path) {
  std::string text = Fill("Could not write file %s", path);
  // An error_code tests false when its value is 0; then the box names the file without a second
  // line giving the reason.
  if (const std::error_code why = LastWriteError()) text += "\n" + why.message();
  MessageBox(hwnd, text, szAppName, MB_ICONEXCLAMATION);
}

int AskSaveChanges(HWND hwnd, std::string_view title) {
  const int answer =
      MessageBox(hwnd, Fill("Save current changes in %s?", title.empty() ? kUntitled : title),
                 szAppName, MB_YESNOCANCEL | MB_ICONQUESTION);
  // SendMessage returns after the handler has run, so its result tells whether the save succeeded.
  // A result of 0 turns Yes into IDCANCEL, which keeps a caller from going on with unsaved data.
  if (answer == IDYES && SendMessage(hwnd, WM_COMMAND, cmd::kSave, 0) == 0) return IDCANCEL;
  return answer;
}

bool AskSaveQuestion(HWND hwnd) {
  if (mainWindow.bNeedSave != 1) return true;
  // No also returns true: the caller may go on, and bNeedSave stays 1 here.
  return AskSaveChanges(hwnd, mainWindow.szFileTitle) != IDCANCEL;
}

void MarkModelChanged() {
  mainWindow.bNeedSave = 1;
}

void MarkModelFromForeignFile() {
  mainWindow.bSaveNeedsName = 1;
  mainWindow.bModelOpen = 1;
}
