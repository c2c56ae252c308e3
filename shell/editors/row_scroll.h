// What the editing windows (grid editor, acronyms, description) share: their vertical scroll
// steps, counted in rows, and the procedure of the holder windows their rows are built of.
#pragma once

#include "platform/types.h"

// The row a scroll-bar code moves to from `pos`: one row per line step, `page` rows per page
// step, the thumb's position plus `thumbOffset`; other codes stay. The caller clamps.
int RowScrollTarget(WPARAM wParam, int pos, int page, int thumbOffset = 0);

// A holder window: paints nothing of its own, ignores clicks, closes when asked.
LRESULT RowHolderWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
