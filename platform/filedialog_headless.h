// Headless file dialogs: each dialog takes the next scripted answer; a dialog with none is
// recorded as unexpected and cancels, so nothing ever blocks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/filedialog.h"

FileDialogBackend& HeadlessFileDialogBackend();

using FileDialogScript = std::function<FileDialogAnswer(const FileDialogRequest&)>;

namespace headless {

// Queues the answer of the next file dialog.
void ExpectFileDialog(FileDialogScript answer);
// Queues OK with `path` (absolute, or relative to the folder shown) and, when not 0, the
// filter the user picked.
void ExpectFileDialog(std::string path, UINT filterIndex = 0);
// Queues Cancel; a non-empty `browsedTo` is the folder the user had moved to.
void ExpectFileDialogCancel(std::string browsedTo = {});
// Every dialog shown since the last reset, in order (a re-ask after a No counts again).
const std::vector<FileDialogRequest>& FileDialogRequests();
// Dialogs without a queued answer (each is also a headless::Failures() entry).
int UnexpectedFileDialogCount();
// Answers queued but not used yet.
int PendingFileDialogs();
void ResetFileDialogs();

}  // namespace headless
