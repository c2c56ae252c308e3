// The headless back end and its test scripting.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"

struct ShownBox {
  HWND owner;
  std::string text;
  std::string caption;
  UINT type;
};

// Answers a message box; may act on live windows before it returns the button id.
using BoxAnswer = std::function<int(const ShownBox&)>;

Backend& HeadlessBackend();

namespace headless {

// Queues the answer for the next box. A box with no queued answer fails the running test
// (it is recorded and answered IDOK when no test framework is watching).
void ExpectBox(BoxAnswer answer);
// Queues an answer that just returns `id`.
void ExpectBox(int id = 1);
// Boxes shown since the last Reset, in order.
const std::vector<ShownBox>& ShownBoxes();
// Boxes that had no queued answer since the last Reset.
int UnexpectedBoxCount();
// Forgets the queued answers and the record of shown boxes.
void Reset();

}  // namespace headless
