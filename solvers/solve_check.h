// What every solve checks before it allocates anything: that the model has something to solve,
// that its variances can be variances, and that the matrices the solve makes fit in memory.
#pragma once

#include <cstddef>
#include <string>

#include "platform/types.h"

enum class SolveKind { Qlp, OlfWithoutUpdate, Compare, StochWithoutUpdating };

// The sizes a solve is made for.
struct SolveSizes {
  int n = 0, m = 0, l = 0, np = 0, ny = 0, T = 0;
};

// The sizes of the model in the store as `kind` uses them (Compare observes every state).
SolveSizes ModelSolveSizes(SolveKind kind);

// The largest group of working matrices of a solve, and the bytes of the whole solve.
struct SolveMemory {
  long double bytes = 0;  // every working array of the solve together
  std::string largest;    // the group that needs most, as "m x m (20000 x 20000)"
  long double largestBytes = 0;
};
SolveMemory SolveMemoryNeeded(SolveKind kind, const SolveSizes& sizes);

// The bytes a solve may take: the machine's memory, or what SetSolveMemoryLimit set.
long double SolveMemoryLimit();
// Sets the limit (0 puts the machine's memory back).
void SetSolveMemoryLimit(std::size_t bytes);

// The checks, each with its box: no states or no controls and a negative variance refuse the
// solve ("Error"); a solve that cannot be held in memory is refused naming its size; a negative
// weight in W or Lambda, which a model may mean, gets one warning when `warnings` (the
// Preferences' "Warning Messages") and the solve goes on. True when the solve may start.
bool AcceptSolve(SolveKind kind, bool warnings = true);
