// The program-wide preferences that the Monte Carlo commands read. The shell owns them (its
// settings and Preferences menu) and hands their current values to each command, since the
// solvers sit below the shell.
#pragma once

#include <cstdint>

struct McPreferences {
  std::int16_t bWarningMessages = 1;  // "Warning Messages": ask before a Compare with tiny Q
  std::int16_t bAskScenario = 0;      // "Ask scenario question after solution?"
  std::int32_t iMcStartState = 0;     // first period of the state moments over time (OPTIONSMC)
  std::int32_t iMcStartControl = 0;   // first period of the control moments over time
};
