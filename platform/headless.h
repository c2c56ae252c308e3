// The headless back end and its test scripting.
//
// Nothing is shown and nothing ever blocks. A test queues, in the order they will come:
//   - the answer of each message box (ExpectBox): a callback that may act on live windows
//     (click in a popup, send commands) before it returns the button id;
//   - the script of each dialog, by template name (ExpectDialog), or of each property sheet,
//     by caption (ExpectPropertySheet): a callback that acts as the user through the helpers
//     below (set and read controls, click, Escape/Enter, OK/Cancel); the dialog must have
//     ended when the script returns;
//   - the user's actions for the main loop when it runs out of messages (ExpectIdle).
// A box or dialog without a matching script, a dialog still open after its script, an action
// on a window the user cannot reach and a main loop left waiting are failures: they are
// recorded in Failures() (the box or dialog is answered IDCANCEL / IDOK so the run goes on),
// and a test fixture checks that the list is empty (tests/platform/headless_fixture.h).
//
// A test of a command that opens the "Size" dialog, answers a box and cancels:
//   headless::ExpectDialog("SIZE", [](HWND hDlg) {
//     headless::SetText(hDlg, 303, "4");
//     headless::Click(hDlg, IDOK);            // or PressEnter / PressEscape / Close
//   });
//   headless::ExpectBox([](const ShownBox& box) { return IDNO; });
//   headless::ChooseMenuItem(hwndMain, 65);  // WM_INITMENUPOPUP first, then WM_COMMAND 65
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/types.h"

struct ShownBox {
  HWND owner;
  std::string text;
  std::string caption;
  UINT type;
};

// Answers a message box; may act on live windows before it returns the button id.
using BoxAnswer = std::function<int(const ShownBox&)>;
// Acts as the user on a dialog or property sheet while it is up.
using DialogScript = std::function<void(HWND)>;

Backend& HeadlessBackend();

namespace headless {

// Queues the answer for the next box. A box with no queued answer fails the running test
// (it is recorded and answered IDOK when no test framework is watching).
void ExpectBox(BoxAnswer answer);
// Queues an answer that just returns `id`.
void ExpectBox(int id = 1);
// Boxes shown since the last Reset, in order.
const std::vector<ShownBox>& ShownBoxes();
// Boxes that had no queued answer since the last Reset.
int UnexpectedBoxCount();

// Queues the script of the next dialog; `templateName` compares ignoring case.
void ExpectDialog(std::string templateName, DialogScript script);
// Queues the script of the next property sheet, by its caption.
void ExpectPropertySheet(std::string caption, DialogScript script);
// Queues one user action for the main message loop's next wait.
void ExpectIdle(std::function<void()> action);
// Queues one user action for the next time a long command lets the user in (LetUserIn); the
// actions left over when the command ends are not failures.
void ExpectWhileBusy(std::function<void()> action);
// Template names (or sheet captions) of the dialogs shown since the last Reset, in order.
const std::vector<std::string>& ShownDialogs();
// Everything that went against the script since the last Reset.
const std::vector<std::string>& Failures();
// Scripts queued but not used yet (boxes, dialogs, sheets, idle actions).
int PendingScripts();
// Records a failure (used by the layer and by helpers built on it).
void RecordFailure(std::string what);

// Forgets the queued answers and the records, and puts the whole window layer back to its
// start: every window, class, menu, queued message, focus, clipboard text, modal count and
// wait-cursor nesting.
void Reset();

// The user's actions (platform/user.h) addressed by dialog and control id. Each records a
// failure when the control is missing or out of the user's reach.
BOOL Click(HWND parent, int id);
BOOL SetText(HWND parent, int id, std::string_view text);  // replaces the text as typed
BOOL Type(HWND parent, int id, std::string_view text);     // types at the caret
BOOL Focus(HWND parent, int id);
std::string Text(HWND parent, int id);
BOOL IsChecked(HWND parent, int id);
BOOL Select(HWND parent, int id, int index);  // a list entry
BOOL PressEscape(HWND hwnd);
BOOL PressEnter(HWND hwnd);
BOOL Close(HWND hwnd);
BOOL ChooseMenuItem(HWND hwnd, UINT id);
BOOL Scroll(HWND hwnd, int bar, WORD code, int pos = 0);
BOOL ShowSheetPage(HWND hSheet, int index);
BOOL PressSheetOk(HWND hSheet);
BOOL PressSheetCancel(HWND hSheet);
BOOL EndSession();

}  // namespace headless
