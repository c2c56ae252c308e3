// Shared set-up of the closed-loop tests: a clean program state (no debug file, every flag 0,
// no box record, the model store's solver settings) and a small stochastic model whose true
// system and estimates a test can change.
#pragma once

#include <filesystem>
#include <string>

#include "solvers/montecarlo/closedloop_arrays.h"

// Debug file, flags, boxes, the shown-box record and the solver globals back to their start.
void ResetClosedLoopGlobals();

// A temporary file named by the process and name; removed first.
std::filesystem::path TempPath(const std::string& name);
std::string ReadFileBytes(const std::filesystem::path& path);

// Two states, one control, one exogenous variable, T periods, two uncertain parameters: A[1][1]
// (0.9) and B[2][1] (0.5). Quadratic tracking of xdes = (1, 0), udes = 0 with W = 1 and
// Lambda = 0.5 (converted to the quadratic form as the solver inputs do); X0 = (0.5, -0.2);
// Q = 0.01 I; measurement without error (D = I, H = I, R = 0); the handcrafted rule
// u = -0.3 x1 - 0.2 x2 + 0.1; SITT0 = diag(0.04, 0.02); estimates start at the truth.
ClosedLoopArrays SmallClosedLoopModel(int T);
