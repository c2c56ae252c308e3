// The progress window of the Monte Carlo commands: the progress bar, a child of the main window
// along the left half of its client bottom, one scroll-bar height tall, and beside it a Cancel
// button (Escape too) that ends the command after the run in hand. While the runs go on the
// command lets the user in now and then, so the windows repaint and input is answered at once
// (the commands that would change the store are refused as long as a command runs) instead of
// being replayed afterwards. Destroyed at the latest with the object.
#pragma once

#include <chrono>
#include <string>

#include "platform/types.h"

class ProgressBar {
 public:
  // Range 0..runs, step 1.
  ProgressBar(HWND parent, int runs);
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  void Step();
  void SetPosition(int runs);
  // Lets the user in (platform LetUserIn) when the last time is a moment ago, or always when
  // now is true. Returns true once the user asked to cancel.
  bool Poll(bool now = false);
  bool Cancelled() const;
  void Destroy();
  HWND Window() const { return hwndProgress_; }
  HWND CancelWindow() const { return hwndCancel_; }

 private:
  HWND hwndProgress_{};
  HWND hwndCancel_{};
  HWND focusBefore_{};
  std::chrono::steady_clock::time_point lastPoll_{};
};

// The text of the box that ends a cancelled command: "Cancelled after 12 of 1000 Monte Carlo
// runs."
std::string McCancelledText(int done, int runs);
