#include <cerrno>
#include <string>
#include <system_error>

#include "matrix/debugprint.h"
#include "model/filedialogs.h"
#include "platform/messagebox.h"
#include "shell/mainwindow.h"

int DebugFilePrompt(HWND hwnd) {
  MainWindowState& w = mainWindow;
  MessageBox(hwnd, "Please provide debug file name in the following dialog box.", szAppName, MB_OK);
  // A cancelled dialog ends the command before anything is deleted.
  if (!GetDebugSaveFileName(hwnd, w.szDebugFile, w.szDebugFileTitle)) return 0;
  // Closes a file still open from an earlier command, deletes the chosen one and opens it anew.
  if (OpenDebugFile(w.szDebugFile) == 0) {
    // The reason is the one the last create gave; the box names the whole path, as a failed
    // model save does.
    const std::error_code why(errno, std::generic_category());
    std::string text = "Could not write file " + w.szDebugFile;
    if (why) text += "\n" + why.message();
    MessageBox(hwnd, text, szAppName, MB_ICONEXCLAMATION);
    return 0;
  }
  return 1;
}
