// The user's actions, turned into the messages a user's input produces. Back ends call these
// for real input; tests call them through platform/headless.h. An action aimed at a window
// that the user cannot reach (stale, hidden inside a disabled top-level window, or disabled
// itself) does nothing and returns FALSE, so an owned box or dialog really blocks its owner.
#pragma once

#include <string_view>

#include "platform/types.h"

namespace user {

// TRUE when the user can reach the window: it and its parents are shown and enabled.
BOOL CanReach(HWND hwnd);

// A click on a button (push, check, radio): automatic boxes toggle or check themselves, then
// the parent gets WM_COMMAND(id, BN_CLICKED). A default push button's click is the same.
BOOL Click(HWND button);
// Chooses the menu-bar item `id` of `hwnd`: WM_INITMENU, WM_INITMENUPOPUP for each popup on
// the way (outermost first), then WM_COMMAND(id, 0) unless the item is grayed or disabled.
// Returns FALSE (and sends no WM_COMMAND) for a missing, grayed or disabled item.
BOOL ChooseMenuItem(HWND hwnd, UINT id);
// Replaces the selection of an edit with `text`, as typing does (text limit applied, undo
// kept, EN_UPDATE then EN_CHANGE to the parent; EN_MAXTEXT when the limit cut it).
BOOL Type(HWND edit, std::string_view text);
// Selects all of an edit's text and types `text` over it.
BOOL ReplaceText(HWND edit, std::string_view text);
// Keys: in a dialog Escape sends IDCANCEL and Enter the focused or default push button (or
// IDOK); in a property sheet Escape cancels. Other windows get WM_KEYDOWN.
BOOL PressKey(HWND hwnd, WPARAM key);
// Clicks list entry `index` (LB_SETCURSEL, or toggles it in a multi-selection list), then
// LBN_SELCHANGE to the parent when the list has LBS_NOTIFY.
BOOL SelectListItem(HWND list, int index);
BOOL SetFocus(HWND hwnd);
// A scroll request on a window's bar (SB_HORZ, SB_VERT) or on a scroll-bar control (SB_CTL):
// WM_HSCROLL / WM_VSCROLL with MAKEWPARAM(code, pos) to the window (a control's parent).
BOOL Scroll(HWND hwnd, int bar, WORD code, int pos = 0);
// The close box of a window with WS_SYSMENU: WM_CLOSE (a dialog turns it into IDCANCEL, a
// sheet into Cancel).
BOOL Close(HWND hwnd);
// The user moved or resized a top-level window (screen rectangle).
BOOL MoveTo(HWND hwnd, const RECT& windowRect);
BOOL LeftClick(HWND hwnd, int x, int y);  // WM_LBUTTONDOWN then WM_LBUTTONUP
// A property sheet: shows page `index` (PSN_KILLACTIVE / PSN_SETACTIVE), or presses OK/Cancel.
BOOL ShowSheetPage(HWND hSheet, int index);
BOOL PressSheetButton(HWND hSheet, int id);  // IDOK or IDCANCEL
// The end of the session: WM_QUERYENDSESSION to every top-level window until one refuses, then
// WM_ENDSESSION(ending) to each. Returns TRUE when the session ends.
BOOL EndSession();

}  // namespace user
