// The two plot option dialogs: "PLOTS" chooses what the next single-run plot draws and
// "PLOTS-SCENARIOS" what the next scenario plot draws. A click writes its choice at once; the
// variable (and the scenarios) wait for OK. Only the Exit button sets the dialog's exit flag,
// which ends the plot loop.
#pragma once

#include "platform/types.h"

INT_PTR PlotsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
// The WM_COMMAND part: compares the whole wParam with the ids, so list notifications are not
// handled. TRUE for a handled id.
BOOL PlotsCommand(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

INT_PTR PlotsScenariosDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PlotsScenariosCommand(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
