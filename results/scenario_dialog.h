// Naming and storing a solution as a scenario: the "Scenario" dialog and the solvers' hook.
#pragma once

#include "platform/types.h"

// Adds one scenario from the result set of solveState.iCurrentMethod: asks for its acronym
// and description in the "Scenario" dialog owned by `owner`, stores the paths whatever the
// dialog's outcome (a cancelled dialog leaves the texts blank) and brings the newest results
// window forward. A model of other sizes than the stored scenarios begins a new store. Returns 1.
int SaveScenario(HWND owner);

INT_PTR ScenarioDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
// The WM_COMMAND part: TRUE for OK and Cancel, FALSE for any other id.
BOOL ScenarioCommand(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// Whether the preference "Ask scenario question after solution?" is on; the shell keeps it.
using AskScenarioPreference = bool (*)();
// Makes the solvers' askScenario hook call SaveScenario while `askScenario` says yes.
void InstallScenarioHook(AskScenarioPreference askScenario);
