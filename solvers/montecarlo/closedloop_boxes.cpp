/*
 * Sends a warning to the calling thread's collector if one is set, otherwise checks it against the
 * unlocked command record and shows it.
 */
#include "solvers/montecarlo/closedloop_boxes.h"

#include <algorithm>

#include "platform/messagebox.h"

CommandBoxes commandBoxes;

namespace {

thread_local std::vector<CollectedBox>* collected = nullptr;

}  // namespace

BoxCollector::BoxCollector(std::vector<CollectedBox>& boxes) : previous_(collected) {
  collected = &boxes;
}

// Collectors nest, so they must end in reverse order of creation.
BoxCollector::~BoxCollector() {
  collected = previous_;
}

void ResetCommandBoxes() {
  commandBoxes.shown.clear();
}

bool ShowBoxOncePerCommand(std::string_view text, std::string_view caption) {
  if (collected != nullptr) {
    CollectedBox box{std::string(text), std::string(caption)};
    if (std::find(collected->begin(), collected->end(), box) == collected->end()) {
      collected->push_back(std::move(box));
    }
    return false;
  }
  std::string key(caption);
  key += '\n';
  key += text;
  std::vector<std::string>& shown = commandBoxes.shown;
  if (std::find(shown.begin(), shown.end(), key) != shown.end()) return false;
  // Recorded before the modal box opens, so a repeat raised while it is up is already suppressed.
  shown.push_back(std::move(key));
  MessageBox(HWND{}, text, caption, MB_OK);
  return true;
}
