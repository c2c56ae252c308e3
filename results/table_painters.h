// The body of the results table: numbers on a grid of fixed column width and line height that
// matches the caption strips, drawn with the view's number format. Painters do not clear.
#pragma once

#include "platform/canvas.h"
#include "results/results_view.h"

// Picks the painter by the view's selection and layout; a selection that names no method set
// (0, plot ids) draws nothing.
void DrawResultsTable(const ResultsView& view, Canvas& canvas, int hOffset, int vOffset);

void DrawTableRowsDet(const ResultsView& view, Canvas& canvas, int hOffset, int vOffset);
void DrawTableRowsOne(const ResultsView& view, Canvas& canvas, int hOffset, int vOffset);
void DrawTableRowsTwo(const ResultsView& view, Canvas& canvas, int hOffset, int vOffset);
void DrawTableRowsThree(const ResultsView& view, Canvas& canvas, int hOffset, int vOffset);
void DrawTableColsDet(const ResultsView& view, Canvas& canvas, int hOffset, int vOffset);
void DrawTableColsOne(const ResultsView& view, Canvas& canvas, int hOffset, int vOffset);
void DrawTableColsTwo(const ResultsView& view, Canvas& canvas, int hOffset, int vOffset);
void DrawTableColsThree(const ResultsView& view, Canvas& canvas, int hOffset, int vOffset);
