/*
 * Stands in for real file dialogs by answering each request from a queue of scripts, in the order
 * they were added. Every request is recorded, and one that finds the queue empty is reported as a
 * failure and answered as a cancel. All of this lives in one process-wide state that lasts until
 * it is reset.
 */
#include "platform/filedialog_headless.h"

#include <deque>

#include "platform/headless.h"

namespace {

struct FileDialogState {
  std::deque<FileDialogScript> answers;
  std::vector<FileDialogRequest> shown;
  int unexpected = 0;
};

FileDialogState& State() {
  static FileDialogState state;
  return state;
}

class HeadlessFileDialogs final : public FileDialogBackend {
 public:
  FileDialogAnswer Run(const FileDialogRequest& request) override {
    auto& s = State();
    s.shown.push_back(request);
    if (s.answers.empty()) {
      ++s.unexpected;
      headless::RecordFailure("unexpected file dialog \"" + request.title + "\" for \"" +
                              request.fileName + "\"");
      // The default answer has ok false, which RunFileDialog takes as a cancel, so its loop ends.
      return {};
    }
    // Taken off the queue before it runs, so it no longer counts as pending.
    FileDialogScript answer = std::move(s.answers.front());
    s.answers.pop_front();
    return answer(s.shown.back());
  }
};

}  // namespace

FileDialogBackend& HeadlessFileDialogBackend() {
  static HeadlessFileDialogs backend;
  return backend;
}

namespace headless {

void ExpectFileDialog(FileDialogScript answer) {
  State().answers.push_back(std::move(answer));
}

void ExpectFileDialog(std::string path, UINT filterIndex) {
  ExpectFileDialog([path = std::move(path), filterIndex](const FileDialogRequest&) {
    return FileDialogAnswer{true, path, filterIndex, {}};
  });
}

// An empty browsedTo leaves the dialog in the folder it was asked to show.
void ExpectFileDialogCancel(std::string browsedTo) {
  ExpectFileDialog([dir = std::move(browsedTo)](const FileDialogRequest&) {
    return FileDialogAnswer{false, {}, 0, dir};
  });
}

const std::vector<FileDialogRequest>& FileDialogRequests() {
  return State().shown;
}

int UnexpectedFileDialogCount() {
  return State().unexpected;
}

int PendingFileDialogs() {
  return int(State().answers.size());
}

void ResetFileDialogs() {
  State() = FileDialogState{};
}

}  // namespace headless
