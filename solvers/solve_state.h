// Program-wide values of the solve commands: which solve is in progress, the method whose
// solution is being stored, the last column the forward-variable iteration reaches, and the
// caution-experiment settings of OLF without update. One instance, reached by name.
#pragma once

#include <cstdint>

// Method codes: a solve names the result set it fills by one of these.
inline constexpr std::int16_t iMethodNone = 0;
inline constexpr std::int16_t iMethodQlp = 1;
inline constexpr std::int16_t iMethodOlfWo = 2;
inline constexpr std::int16_t iMethodHcfr = 3;
inline constexpr std::int16_t iMethodCe = 4;
inline constexpr std::int16_t iMethodCeWo = 5;
inline constexpr std::int16_t iMethodOlf = 6;
inline constexpr std::int16_t iMethodOlfIn = 7;

struct SolveState {
  std::int16_t bSolveQlp = 0;    // 1 from the start of a QLP solve until OLF or Compare starts
  std::int16_t bSolveOlfWo = 0;  // the same for OLF without update
  std::int16_t iCurrentMethod = iMethodNone;
  int iMethodSel = 2160;    // the display or plot selection; the solves set their own
  int iLastIterColumn = 0;  // T + nMaxLead, set by forward

  // Caution experiment (dialog "Caution_Exp"): in backward step iCautionPeriod - 1 of OLF
  // without update, SITT0(iCautionRow, iCautionCol) is replaced by dCautionValue.
  int bCautionOn = 0;
  int iCautionPeriod = 0;
  int iCautionRow = 0;
  int iCautionCol = 0;
  double dCautionValue = 0.0;
};

// One per thread: the window thread's is the program's; a worker thread of a Monte Carlo
// command starts from a copy of it and names its own method and iteration column.
extern thread_local SolveState solveState;

// The flags the closed-loop runs raise: bForwardLoopFailed (read back by the later iterations)
// and bUkpercentWarning. On the window thread they are the model's; a worker thread of a Monte
// Carlo command points them at the run it works on (RunFlagsScope), so no run sees another's
// while both are in flight.
struct RunFlags {
  std::int16_t bForwardLoopFailed = 0;
  std::int16_t bUkpercentWarning = 0;
};
std::int16_t& ForwardLoopFailedFlag();
std::int16_t& UkpercentWarningFlag();

class RunFlagsScope {
 public:
  explicit RunFlagsScope(RunFlags& flags);
  ~RunFlagsScope();
  RunFlagsScope(const RunFlagsScope&) = delete;
  RunFlagsScope& operator=(const RunFlagsScope&) = delete;

 private:
  RunFlags* previous_;
};
