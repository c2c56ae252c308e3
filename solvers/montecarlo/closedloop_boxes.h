// Warnings that the Monte Carlo runs would raise in every period of every method and run (a
// parameter map the filter cannot use, a covariance the random draws cannot factor, results
// that are not finite) are shown once per command: the first occurrence shows its box, later
// ones of the same text and caption only reach the debug print file. The Compare and the
// Stochastic w/o Updating commands reset the record when they start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CommandBoxes {
  std::vector<std::string> shown;  // caption and text of every box shown during the command
};

extern CommandBoxes commandBoxes;

// Forgets the boxes shown so far (at the start of a command).
void ResetCommandBoxes();

// MessageBox(no owner, text, caption, MB_OK) unless the same box was shown since the last
// reset. Returns true when the box was shown now. On a thread that holds a BoxCollector the box
// is only noted there (returns false): workers never touch the window layer.
bool ShowBoxOncePerCommand(std::string_view text, std::string_view caption);

// The boxes a worker thread's runs would show, each once, in the order they came; the window
// thread shows them with ShowBoxOncePerCommand in run order.
struct CollectedBox {
  std::string text, caption;
  bool operator==(const CollectedBox&) const = default;
};

class BoxCollector {
 public:
  explicit BoxCollector(std::vector<CollectedBox>& boxes);
  ~BoxCollector();
  BoxCollector(const BoxCollector&) = delete;
  BoxCollector& operator=(const BoxCollector&) = delete;

 private:
  std::vector<CollectedBox>* previous_;
};
