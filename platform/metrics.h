// Text and screen metrics of the system font and the display. Headless values are fixed so
// layout is deterministic; a back end measures its font and screen and sets them at start-up.
#pragma once

struct Metrics {
  int cyChar = 16;     // line height: character height plus external leading
  int cxChar = 8;      // average character width
  int cxMaxChar = 16;  // width of the widest character
  int cxScreen = 1280;
  int cyScreen = 1024;
  int cyButton = 0;  // height a push button needs for a line of text; 0: no more than the line
  friend bool operator==(const Metrics&, const Metrics&) = default;
};

const Metrics& CurrentMetrics();
// Replaces the metrics (a back end at start-up, or a test).
void SetMetrics(const Metrics& metrics);
// Puts the fixed headless values back.
void ResetMetrics();
