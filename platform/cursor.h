// The wait cursor. Calls nest: the cursor is the wait cursor while at least one
// BeginWaitCursor has not been matched by EndWaitCursor.
#pragma once

void BeginWaitCursor();
void EndWaitCursor();
bool IsWaitCursorShown();

// Shows the wait cursor for the lifetime of the object.
class WaitCursor {
 public:
  WaitCursor() { BeginWaitCursor(); }
  ~WaitCursor() { EndWaitCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};
