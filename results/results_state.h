// The display settings of the results subsystem: the method count and names derived from the
// selection, the two show flags shared by "DISPLAYS" and "PrefResults", and the newest results
// window. One instance, reached by name. The layout flags (bPeriodsAsRows, bPeriodsAsColumns,
// iPeriodsAs) live in the model store because the model file carries them; the number format
// id lives in debugPrint because the debug print shares it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/types.h"

struct ResultsState {
  std::int16_t nDisplayMethods = 0;  // 1, 2 or 3 once a selection was confirmed
  // Empty until a selection names them.
  std::string_view lpszDisplayMethod1;
  std::string_view lpszDisplayMethod2;
  std::string_view lpszDisplayMethod3;
  std::int16_t bShowDesired = 0;     // the table also shows the desired paths
  std::int16_t bShowParameters = 0;  // the table also shows the parameter block
  HWND hwndResults{};                // the newest results window
  HWND hwndResultsHorzAcr{};         // its column captions
  HWND hwndResultsVertAcr{};         // its row captions
};

extern ResultsState resultsState;

// The results part of the start-up values, run at start-up and again by File Clear: the layout
// back to periods as rows, the five older results flags of the model file, and the selection
// 2160. The number format, the show flags, the count and the names are kept.
void InitResultsSettings();

// A fresh instance (tests).
void ResetResultsState();
