// The progress bar of the Monte Carlo commands: a child of the main window along the left half
// of its client bottom, one scroll-bar height tall, stepped once per run. Destroyed at the
// latest with the object.
#pragma once

#include "platform/types.h"

class ProgressBar {
 public:
  // Range 0..runs, step 1.
  ProgressBar(HWND parent, int runs);
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  void Step();
  void Destroy();
  HWND Window() const { return hwndProgress_; }

 private:
  HWND hwndProgress_{};
};
