// The Transformations menu's size commands: each changes the count and its text by one, runs
// the routine, and returns true when the model changed (the caller then marks it as needing a
// save). The delete commands get the "DeleteElem" dialog as a callable, the terminal-period
// command the "Size" dialog, whose OK applies the change.
#pragma once

#include <functional>

#include "platform/types.h"
#include "shell/transforms/size.h"

using DeleteElemRunner = std::function<DeleteElemChoice(HWND)>;
// Runs the "Size" dialog; true when its OK changed the model.
using SizeDialogRunner = std::function<bool(HWND)>;

bool CmdAddStateVariable(HWND hwnd);                                               // 108
bool CmdAddControlVariable(HWND hwnd);                                             // 112
bool CmdAddExogenousVariable(HWND hwnd);                                           // 114
bool CmdAddObservationVariable(HWND hwnd);                                         // 115
bool CmdAddUncertainParameter(HWND hwnd);                                          // 116
bool CmdDeleteControlVariable(HWND hwnd, const DeleteElemRunner& deleteElem);      // 118
bool CmdDeleteExogenousVariable(HWND hwnd, const DeleteElemRunner& deleteElem);    // 119
bool CmdDeleteObservationVariable(HWND hwnd, const DeleteElemRunner& deleteElem);  // 120
bool CmdDeleteStateVariable(HWND hwnd, const DeleteElemRunner& deleteElem);        // 121
bool CmdDeleteUncertainParameter(HWND hwnd, const DeleteElemRunner& deleteElem);   // 122
// 123: the box, then the Size dialog, whose answer is returned.
bool CmdChangeTerminalPeriod(HWND hwnd, const SizeDialogRunner& sizeDialog);
