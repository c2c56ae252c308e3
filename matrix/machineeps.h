// The machine epsilon of double arithmetic.
#pragma once

// Halves e from 1.0 until 1.0 + e equals 1.0 and returns that e: 2^-53 under round-to-nearest.
double meps();
