// The back end that shows the layer's state. The headless back end (the default) shows
// nothing and lets a test script answer every box and dialog; the Qt back end shows real
// widgets.
//
// The layer owns all state: windows, texts, geometry, check marks, list items, scroll bars,
// menus. A back end
//   - mirrors it: the layer calls the notification hooks below after each change, and the back
//     end reads what it needs through the ordinary calls (GetWindowText, GetWindowRect,
//     GetClassName, GetWindowLongPtr(GWL_STYLE), SendMessage(BM_GETCHECK / LB_GETTEXT ...),
//     GetScrollRange, GetMenu / GetMenuState, GetSheetPage ...);
//   - turns the user's actions into the layer's messages through platform/user.h (click,
//     type, choose a menu item, press Escape/Enter, scroll, close, resize, end the session);
//   - runs the modal waits: a dialog, a property sheet, a message box, and the main loop's
//     wait for the next user action, dispatching the layer's posted messages meanwhile
//     (PumpMessages).
#pragma once

#include <string_view>

#include "platform/types.h"

// What changed on a window (WindowChanged).
enum class WindowChange {
  Text,           // window or control text (edits: also after typing, paste, undo)
  Geometry,       // position or size
  Visibility,     // ShowWindow
  Enabled,        // EnableWindow
  Style,          // GWL_STYLE, a button's type (default push button)
  Check,          // a button's check state
  ListItems,      // a list box's strings
  ListSelection,  // a list box's selection
  EditSelection,  // an edit's selection
  Scroll,         // a scroll bar's range or position (window bars or SB_CTL)
  Progress,       // a progress bar's range or position
  MenuBar,        // SetMenu
  Focus,          // the window received the focus
  Activation,     // the window became the active top-level window
  Invalidated,    // part of the window needs painting
  DefaultButton,  // a dialog's default button id
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Shows a box and waits until the user answers it; returns the button id (IDOK, IDYES ...).
  // The layer has already disabled the owner (when there is one) and counted the box in
  // ModalDepth(); other windows stay usable and their messages must keep being dispatched.
  virtual int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption,
                             UINT type) = 0;
  virtual void WaitCursorChanged(bool shown) = 0;

  // Mirror hooks. WindowCreated comes before WM_CREATE (so a parent is announced before the
  // children its WM_CREATE makes; a failed creation is followed by WindowDestroyed);
  // WindowDestroyed comes before the handle goes stale, children before their parent.
  virtual void WindowCreated(HWND) {}
  virtual void WindowDestroyed(HWND) {}
  virtual void WindowChanged(HWND, WindowChange) {}
  // A menu item's check mark, graying or text changed.
  virtual void MenuChanged(HMENU) {}

  // Runs the modal loop of a dialog (after WM_INITDIALOG) until IsDialogEnded(hDlg) or the
  // dialog is destroyed; returns at once if that is already so. The back end shows the dialog,
  // turns the user's actions into platform/user.h calls and calls PumpMessages meanwhile.
  // The default returns at once (the layer then ends the dialog with IDCANCEL).
  virtual void RunDialog(HWND hDlg);
  // The same for a property sheet (platform/propsheet.h); its first page is already shown.
  virtual void RunPropertySheet(HWND hSheet);

  // The main message loop found nothing to do: wait for the user's next action and return
  // TRUE, or FALSE when no action can ever come (the loop then ends as on WM_QUIT).
  virtual bool WaitForUser();
  // A message was posted (a back end blocked in its own event loop should wake up).
  virtual void MessagePosted() {}
  // A long command lets the user in between its steps: show what changed and turn the user's
  // actions waiting now into the layer's messages, without waiting for more.
  virtual void TakeInputWhileBusy() {}

  // Pixels taken by frame, caption, menu bar and scroll bars around the client area (left,
  // top, right, bottom). The default is fixed per style so headless geometry is deterministic.
  virtual RECT NonClientInsets(DWORD style, bool hasMenu);
};

// The back end in use; never null.
Backend& CurrentBackend();
// Installs a back end (the layer does not own it); nullptr puts the headless one back.
void SetBackend(Backend* backend);

// Dispatches every posted message and then WM_PAINT to every invalid window; for a back end's
// modal waits. Returns TRUE when a WM_QUIT is pending (a modal wait should then end).
BOOL PumpMessages();

// For a long command between its steps: dispatches the posted messages and paints, then lets
// the back end take the user's pending actions (TakeInputWhileBusy) and dispatches again. The
// command itself decides what of that input it refuses.
void LetUserIn();
