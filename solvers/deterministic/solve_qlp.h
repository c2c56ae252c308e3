// Solve: QLP. Reads the model, solves the deterministic quadratic-linear problem (with the
// forward-variable iteration when the model has forward variables), stores the QLP result set
// and hands the solution to the results layer (solvers/hooks.h).
#pragma once

#include "platform/types.h"

// hwnd is the main window, handed on to the scenario question.
void SolveQlp(HWND hwnd);
