// The user's actions as the messages that real input produces.
#include "platform/user.h"

#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/messagebox.h"
#include "platform/propsheet.h"
#include "platform/window.h"
#include "platform/window_table.h"

namespace {

bool Is(HWND hwnd, std::string_view cls) {
  return winlayer::SameName(GetClassName(hwnd), cls);
}

bool IsSheet(HWND hwnd) {
  return Is(hwnd, PROPSHEET_CLASS);
}

// The sheet a page or a control on a page belongs to.
HWND SheetOf(HWND hwnd) {
  // A top-level window's parent is its owner, so the walk ends at the first window without
  // WS_CHILD; otherwise a box owned by a sheet would count as part of it.
  for (HWND h = hwnd; IsWindow(h); h = GetParent(h)) {
    if (IsSheet(h)) return h;
    if (!(GetWindowLongPtr(h, GWL_STYLE) & WS_CHILD)) break;
  }
  return HWND{};
}

// Turns Escape or Enter into the WM_COMMAND that the matching button would send; FALSE means that
// button is disabled and nothing was sent. A dialog without such a button still gets the command,
// with 0 as the control handle.
BOOL DialogKey(HWND hDlg, WPARAM key) {
  if (key == VK_ESCAPE) {
    const HWND cancel = GetDlgItem(hDlg, IDCANCEL);
    if (cancel != HWND{} && !IsWindowEnabled(cancel)) return FALSE;
    SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), HandleToLParam(cancel));
    return TRUE;
  }
  // Enter: the focused push button, else the default one, else IDOK.
  int id = IDOK;
  const HWND focus = GetFocus();
  const DWORD type = static_cast<DWORD>(GetWindowLongPtr(focus, GWL_STYLE)) & BS_TYPEMASK;
  // Only a push button placed directly on the dialog takes Enter for itself; with the focus on a
  // check box or an edit, the dialog is asked for its default button.
  if (GetParent(focus) == hDlg && Is(focus, BUTTON_CLASS) &&
      (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON)) {
    id = GetDlgCtrlID(focus);
  } else if (const LRESULT def = SendMessage(hDlg, DM_GETDEFID, 0, 0);
             HIWORD(static_cast<std::uintptr_t>(def)) == DC_HASDEFID) {
    id = LOWORD(static_cast<std::uintptr_t>(def));
  }
  const HWND button = GetDlgItem(hDlg, id);
  if (button != HWND{} && !IsWindowEnabled(button)) return FALSE;
  SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED),
              HandleToLParam(button));
  return TRUE;
}

}  // namespace

namespace user {

// Checks the window and each parent up to its top-level window. It stops there because the next
// parent would be the owner, which is disabled while a modal box is up, and the box itself must
// stay reachable.
BOOL CanReach(HWND hwnd) {
  if (!IsWindow(hwnd)) return FALSE;
  for (HWND h = hwnd; h != HWND{}; h = GetParent(h)) {
    if (!IsWindowEnabled(h) || !(GetWindowLongPtr(h, GWL_STYLE) & WS_VISIBLE)) return FALSE;
    if (!(GetWindowLongPtr(h, GWL_STYLE) & WS_CHILD)) break;
  }
  return TRUE;
}

BOOL Click(HWND button) {
  if (!CanReach(button)) return FALSE;
  winlayer::ClickButton(button);
  return TRUE;
}

BOOL ChooseMenuItem(HWND hwnd, UINT id) {
  if (!CanReach(hwnd)) return FALSE;
  const HMENU bar = GetMenu(hwnd);
  MenuItemPath path;
  if (!FindMenuItemPath(bar, id, &path)) return FALSE;
  // The handlers of these messages may gray or enable items, so each state is read only after the
  // message for the menu that holds it has been sent.
  SendMessage(hwnd, WM_INITMENU, static_cast<WPARAM>(bar), 0);
  HMENU parent = bar;
  for (std::size_t i = 0; i < path.popups.size(); ++i) {
    // A grayed popup does not open.
    if (GetMenuState(parent, static_cast<UINT>(path.popupPositions[i]), MF_BYPOSITION) &
        (MF_GRAYED | MF_DISABLED))
      return FALSE;
    SendMessage(hwnd, WM_INITMENUPOPUP, static_cast<WPARAM>(path.popups[i]),
                MAKELPARAM(static_cast<unsigned>(path.popupPositions[i]), 0));
    parent = path.popups[i];
  }
  // One of those handlers may have destroyed the window.
  if (!IsWindow(hwnd)) return FALSE;
  const UINT state = GetMenuState(path.holder, static_cast<UINT>(path.index), MF_BYPOSITION);
  if (state == MENU_ITEM_MISSING || (state & (MF_GRAYED | MF_DISABLED))) return FALSE;
  SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(id, 0), 0);
  return TRUE;
}

BOOL Type(HWND edit, std::string_view text) {
  if (!CanReach(edit) || !Is(edit, EDIT_CLASS)) return FALSE;
  winlayer::EditReplaceSelection(edit, text, true);
  return TRUE;
}

BOOL ReplaceText(HWND edit, std::string_view text) {
  if (!CanReach(edit) || !Is(edit, EDIT_CLASS)) return FALSE;
  SendMessage(edit, EM_SETSEL, 0, -1);
  winlayer::EditReplaceSelection(edit, text, true);
  return TRUE;
}

// Tries the targets in a fixed order: property sheet, dialog, multi-line edit, and last a plain
// WM_KEYDOWN. On a sheet Enter presses OK even from a multi-line edit, since the sheet comes
// first.
BOOL PressKey(HWND hwnd, WPARAM key) {
  if (!CanReach(hwnd)) return FALSE;
  if (const HWND sheet = SheetOf(hwnd); sheet != HWND{}) {
    if (key == VK_ESCAPE) return PressSheetButton(sheet, IDCANCEL);
    if (key == VK_RETURN) return PressSheetButton(sheet, IDOK);
  }
  if (key == VK_ESCAPE || key == VK_RETURN) {
    // Inside a dialog an edit keeps Enter only with both ES_MULTILINE and ES_WANTRETURN; with
    // ES_MULTILINE alone the key goes to the dialog's button.
    const bool multiLineReturn = key == VK_RETURN && Is(hwnd, EDIT_CLASS) &&
                                 (GetWindowLongPtr(hwnd, GWL_STYLE) &
                                  (ES_MULTILINE | ES_WANTRETURN)) == (ES_MULTILINE | ES_WANTRETURN);
    if (const HWND dlg = GetDialogOf(hwnd); dlg != HWND{} && !multiLineReturn)
      return DialogKey(dlg, key);
    if (key == VK_RETURN && Is(hwnd, EDIT_CLASS) &&
        (GetWindowLongPtr(hwnd, GWL_STYLE) & ES_MULTILINE))
      return Type(hwnd, "\r\n");
  }
  SendMessage(hwnd, WM_KEYDOWN, key, 0);
  return TRUE;
}

BOOL SelectListItem(HWND list, int index) {
  if (!CanReach(list) || !Is(list, LISTBOX_CLASS)) return FALSE;
  const auto style = GetWindowLongPtr(list, GWL_STYLE);
  if (index < 0 || index >= SendMessage(list, LB_GETCOUNT, 0, 0)) return FALSE;
  if (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL))
    SendMessage(list, LB_SETSEL,
                SendMessage(list, LB_GETSEL, static_cast<WPARAM>(index), 0) ? 0 : 1, index);
  else
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  // Sent after the selection has changed, so the parent's handler reads the new one.
  if (style & LBS_NOTIFY) winlayer::SendCommand(list, LBN_SELCHANGE);
  return TRUE;
}

// The call below needs its leading :: because this function has the same name and parameter as the
// layer's.
BOOL SetFocus(HWND hwnd) {
  if (!CanReach(hwnd)) return FALSE;
  ::SetFocus(hwnd);
  return TRUE;
}

BOOL Scroll(HWND hwnd, int bar, WORD code, int pos) {
  if (!CanReach(hwnd)) return FALSE;
  const UINT message =
      bar == SB_VERT || (bar == SB_CTL && (GetWindowLongPtr(hwnd, GWL_STYLE) & SBS_VERT))
          ? WM_VSCROLL
          : WM_HSCROLL;
  const WPARAM wParam = MAKEWPARAM(code, static_cast<unsigned>(pos));
  // A control reports to its parent and passes its own handle; a window's own bar passes 0, which
  // lets the handler tell the two apart.
  if (bar == SB_CTL)
    SendMessage(GetParent(hwnd), message, wParam, HandleToLParam(hwnd));
  else
    SendMessage(hwnd, message, wParam, 0);
  return TRUE;
}

BOOL Close(HWND hwnd) {
  if (!CanReach(hwnd)) return FALSE;
  // Only a window with a system menu has a close box.
  const auto style = GetWindowLongPtr(hwnd, GWL_STYLE);
  if (!(style & WS_CHILD) && !(style & WS_SYSMENU)) return FALSE;
  SendMessage(hwnd, WM_CLOSE, 0, 0);
  return TRUE;
}

BOOL MoveTo(HWND hwnd, const RECT& r) {
  if (!IsWindow(hwnd)) return FALSE;
  // The rectangle holds edges, MoveWindow takes a size: {10, 20, 110, 70} becomes 100 by 50 at
  // (10, 20).
  return MoveWindow(hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

BOOL LeftClick(HWND hwnd, int x, int y) {
  if (!CanReach(hwnd)) return FALSE;
  const LPARAM at = MAKELPARAM(static_cast<unsigned>(x), static_cast<unsigned>(y));
  SendMessage(hwnd, WM_LBUTTONDOWN, 0, at);
  // If the first message destroyed the window, this one finds no handle and does nothing.
  SendMessage(hwnd, WM_LBUTTONUP, 0, at);
  return TRUE;
}

BOOL ShowSheetPage(HWND hSheet, int index) {
  if (!CanReach(hSheet) || !IsSheet(hSheet)) return FALSE;
  return winlayer::SheetSwitchTo(hSheet, index) ? TRUE : FALSE;
}

BOOL PressSheetButton(HWND hSheet, int id) {
  if (!CanReach(hSheet) || !IsSheet(hSheet)) return FALSE;
  winlayer::SheetPress(hSheet, id);
  return TRUE;
}

BOOL EndSession() {
  // A copy of the list, since handlers may destroy windows; hence the IsWindow test before each
  // message. After a refusal the windows not yet asked still get WM_ENDSESSION, with FALSE.
  const std::vector<HWND> tops = GetTopLevelWindows();
  bool ending = true;
  for (HWND h : tops)
    if (IsWindow(h) && !SendMessage(h, WM_QUERYENDSESSION, 0, 0)) {
      ending = false;
      break;
    }
  for (HWND h : tops)
    if (IsWindow(h)) SendMessage(h, WM_ENDSESSION, ending ? TRUE : FALSE, 0);
  return ending ? TRUE : FALSE;
}

}  // namespace user
