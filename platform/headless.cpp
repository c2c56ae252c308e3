#include "platform/headless.h"

#include <cstdio>
#include <deque>

namespace {

struct HeadlessState {
  std::deque<BoxAnswer> answers;
  std::vector<ShownBox> shown;
  int unexpected = 0;
};

HeadlessState& State() {
  static HeadlessState state;
  return state;
}

class Headless final : public Backend {
 public:
  int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption,
                     UINT type) override {
    auto& s = State();
    s.shown.push_back({owner, std::string(text), std::string(caption), type});
    if (s.answers.empty()) {
      ++s.unexpected;
      std::fprintf(stderr, "unexpected message box: [%.*s] %.*s\n", int(caption.size()),
                   caption.data(), int(text.size()), text.data());
      return 1;
    }
    BoxAnswer answer = std::move(s.answers.front());
    s.answers.pop_front();
    return answer(s.shown.back());
  }
  void WaitCursorChanged(bool) override {}
};

}  // namespace

Backend& HeadlessBackend() {
  static Headless backend;
  return backend;
}

namespace headless {

void ExpectBox(BoxAnswer answer) { State().answers.push_back(std::move(answer)); }
void ExpectBox(int id) {
  ExpectBox([id](const ShownBox&) { return id; });
}
const std::vector<ShownBox>& ShownBoxes() { return State().shown; }
int UnexpectedBoxCount() { return State().unexpected; }
void Reset() { State() = HeadlessState{}; }

}  // namespace headless
