// The captions of the results table: the column captions (variable acronyms and method
// captions, or the period labels) and the row captions (period labels, or variables with
// their method sub-lines), shifted by the view's caption offsets.
#pragma once

#include "platform/canvas.h"
#include "results/results_view.h"

void PaintResultsHorzAcr(const ResultsView& view, Canvas& canvas);
void PaintResultsVertAcr(const ResultsView& view, Canvas& canvas);
