// The debug-print options shown before a solve with debug print: the QLP dialog
// "DebugPrintOptions" and the five-page property sheet of OLF without update, Compare and
// Stochastic w/o Updating. Both only set the debug-print flags; the caller runs the solver
// however they were closed.
#pragma once

#include "platform/types.h"

// "DebugPrintOptions": the boxes are plain check boxes that the procedure toggles itself, and
// each click stores its flag at once (OK and Cancel only close).
INT_PTR QlpDebugOptionsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL QlpDebugOptionsCommand(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
// Shows "DebugPrintOptions" modally, owned by hwndMain.
void QlpDebugOptionsDialog(HWND hwndMain);

// The sheet "Debug Print Options for OLF", owned by hwndParent; returns when it closes.
void OlfDebugPropertySheet(HWND hwndParent);

// The page procedures, in page order.
INT_PTR DebugPageSummaryDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR DebugPageInputsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR DebugPageIntermediatesDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR DebugPageResultsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR DebugPageAveragesDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
