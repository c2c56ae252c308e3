// Steps shared by the drivers of Solve: QLP and Solve: OLF without update.
#pragma once

#include <string_view>
#include "matrix/arrays.h"

#include "platform/types.h"

// T = nPeriods - 1 of the model.
int ModelHorizon();
// 1 for the tracking criterion form (iCriterionForm not 401).
int ModelTracking();
// 1 when the model has forward variables (iForwardVars not 404).
int ModelForward();

// Refuses what no array can be sized for, before anything is allocated: a model without
// periods, and forward variables whose nMaxLead is not 1, 2 or 3 (the box "Maximum Lead must
// be 1, 2 or 3.", caption "Error"). Returns true when the solve may go on.
bool AcceptSolveSizes();

// dst := src over rows 1..rows and columns 0..last, dst made with exactly those ranges.
void StorePath(int rows, int last, const DoubleMatrix& src, DoubleMatrix& dst);

// The end of a solve whose result set is stored: the not-finite box when needed, the results
// window, then, while iCurrentMethod names the method, the scenario question.
void FinishSolve(HWND hwnd, int method, bool finite, std::string_view cause);
