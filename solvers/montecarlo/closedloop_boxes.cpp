#include "solvers/montecarlo/closedloop_boxes.h"

#include <algorithm>

#include "platform/messagebox.h"

CommandBoxes commandBoxes;

void ResetCommandBoxes() {
  commandBoxes.shown.clear();
}

bool ShowBoxOncePerCommand(std::string_view text, std::string_view caption) {
  std::string key(caption);
  key += '\n';
  key += text;
  std::vector<std::string>& shown = commandBoxes.shown;
  if (std::find(shown.begin(), shown.end(), key) != shown.end()) return false;
  shown.push_back(std::move(key));
  MessageBox(HWND{}, text, caption, MB_OK);
  return true;
}
