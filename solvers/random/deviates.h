// Uniform and standard normal deviates of the program-wide stream. The uniform generator is the
// linear congruential recurrence r' = (3612 r + 5701) mod 566927 carried in a float seed; normal
// deviates come in pairs from the polar method, the second of each pair cached for the next
// call. Vectors are column matrices (element v[i][1]).
#pragma once

#include "matrix/arrays.h"

// One uniform deviate from seed: (r + 0.5) / 566927 with r = (3612 k + 5701) mod 566927 in
// 32-bit arithmetic, k the low 32 bits of trunc(seed * 566927). Does not touch the seed; the
// caller stores the result, rounded to float, as the next seed.
double RanUniform(float seed);

// One standard normal deviate; advances randomState.fSeedBrens and the cache.
double NormalDeviate();

// e[i][1] = NormalDeviate() for i = 1..k in that order. seed is ignored.
void NormalZeroOneVec(int k, int seed, DoubleMatrix& e);
