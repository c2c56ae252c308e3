// The state of the program-wide pseudo-random stream that every Monte Carlo command draws from:
// the single-precision seed of the uniform generator (overwritten by every uniform draw), the
// integer seed the dialog keeps beside it, and the second normal deviate of the last pair, kept
// until it is handed out. One instance, reached by name; it lives for the whole process, so a
// command continues the stream where the previous one left it.
#pragma once

#include <cstdint>

struct RandomState {
  float fSeedBrens = 0.5F;         // seed and running state of the uniform generator
  std::int32_t iSeedJx = 27;       // handed to the normal-vector routines, which ignore it
  std::int32_t bNormalCached = 0;  // 1 while dNormalCached holds a deviate not yet handed out
  double dNormalCached = 0.0;
  double dMachineEps = 0.0;  // threshold of the "less than epsilon" tests; meps() at start
};

extern RandomState randomState;
