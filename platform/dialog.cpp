// Dialogs from templates, the dialog manager's default handling and the nested modal loop.
#include "platform/dialog.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <string>
#include <utility>

#include "platform/backend.h"
#include "platform/messagebox.h"
#include "platform/window_table.h"

using winlayer::Find;
using winlayer::Window;

namespace {

// Results of the modal dialogs now running, kept apart from the window in case it is
// destroyed before its loop returns.
std::map<std::uint32_t, INT_PTR>& EndResults() {
  static std::map<std::uint32_t, INT_PTR> results;
  return results;
}

struct ControlClass {
  std::string_view className;
  DWORD style;
};

// CreateDialogParam ORs the template's own styles onto these, so a template can add styles but not
// remove them. Group boxes, static text and scroll bars get no WS_TABSTOP here, so FirstFocusable
// passes over them unless the template adds it.
ControlClass ClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::PushButton:
      return {BUTTON_CLASS, BS_PUSHBUTTON | WS_TABSTOP};
    case ControlKind::DefPushButton:
      return {BUTTON_CLASS, BS_DEFPUSHBUTTON | WS_TABSTOP};
    case ControlKind::CheckBox:
      return {BUTTON_CLASS, BS_CHECKBOX | WS_TABSTOP};
    case ControlKind::AutoCheckBox:
      return {BUTTON_CLASS, BS_AUTOCHECKBOX | WS_TABSTOP};
    case ControlKind::RadioButton:
      return {BUTTON_CLASS, BS_RADIOBUTTON | WS_TABSTOP};
    case ControlKind::AutoRadioButton:
      return {BUTTON_CLASS, BS_AUTORADIOBUTTON | WS_TABSTOP};
    case ControlKind::GroupBox:
      return {BUTTON_CLASS, BS_GROUPBOX};
    case ControlKind::LText:
      return {STATIC_CLASS, SS_LEFT};
    case ControlKind::CText:
      return {STATIC_CLASS, SS_CENTER};
    case ControlKind::RText:
      return {STATIC_CLASS, SS_RIGHT};
    case ControlKind::Edit:
      return {EDIT_CLASS, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL};
    case ControlKind::ListBox:
      return {LISTBOX_CLASS, LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP};
    case ControlKind::ScrollBar:
      return {SCROLLBAR_CLASS, 0};
  }
  return {STATIC_CLASS, 0};
}

// Tests the control's own style bits alone, so it also works while the dialog itself is still
// hidden, as it is during CreateDialogParam.
bool TakesFocus(HWND hwnd) {
  Window* w = Find(hwnd);
  return w && (w->style & WS_TABSTOP) && !(w->style & WS_DISABLED) && (w->style & WS_VISIBLE);
}

HWND FirstFocusable(HWND hDlg) {
  for (HWND c : GetChildWindows(hDlg))
    if (TakesFocus(c)) return c;
  return HWND{};
}

// "#12" looks up template number 12. "#", "#12a" or a number too large for int falls through and
// is looked up as a name.
const DialogTemplate* ResolveTemplate(std::string_view name) {
  if (name.size() > 1 && name[0] == '#') {
    int number = 0;
    const auto [p, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    if (ec == std::errc() && p == name.data() + name.size()) return FindDialogTemplate(number);
  }
  return FindDialogTemplate(name);
}

}  // namespace

HWND CreateDialogParam(HINSTANCE instance, const DialogTemplate& tpl, HWND parent,
                       DLGPROC dialogProc, LPARAM initParam, bool asChild) {
  if (parent != HWND{} && !IsWindow(parent)) return HWND{};
  if (asChild && parent == HWND{}) return HWND{};
  const RECT px = DialogUnitsToPixels(tpl.rect);
  const DWORD frame = asChild ? WS_CHILD : WS_POPUP | (tpl.caption.empty() ? 0 : WS_CAPTION);
  // WS_VISIBLE is removed so the dialog stays hidden until it is shown explicitly; the child or
  // popup bit follows asChild, whatever the template says.
  const DWORD style = (tpl.style & ~(WS_VISIBLE | WS_CHILD | WS_POPUP)) | frame;
  // The template gives the size of the client area, with the width in right and the height in
  // bottom, so the frame is added: a client width of 300 with insets of 4 on each side makes a
  // window 308 wide.
  const RECT in = CurrentBackend().NonClientInsets(style, false);
  POINT at{px.left, px.top};
  // A popup is placed in screen coordinates, so the template position is taken relative to the
  // parent's client area and converted.
  if (!asChild && parent != HWND{}) ClientToScreen(parent, &at);
  const HWND hDlg =
      CreateWindowEx(0, DIALOG_CLASS, tpl.caption, style, at.x, at.y, px.right + in.left + in.right,
                     px.bottom + in.top + in.bottom, parent, HMENU{}, instance, nullptr);
  Window* w = Find(hDlg);
  if (!w) return HWND{};
  // The state must exist before the controls are made, because the loop below stores the default
  // button in it. Until proc is set, DialogProc passes messages to DefWindowProc.
  w->dlg = std::make_unique<winlayer::DialogState>();
  w->dlg->templateName = tpl.name.empty() ? "#" + std::to_string(tpl.number) : tpl.name;
  for (const DialogControl& c : tpl.controls) {
    const ControlClass cc = ClassOf(c.kind);
    const RECT r = DialogUnitsToPixels(c.rect);
    const HWND h =
        CreateWindowEx(0, cc.className, c.text, WS_CHILD | WS_VISIBLE | cc.style | c.style, r.left,
                       r.top, r.right, r.bottom, hDlg, ChildId(c.id), instance, nullptr);
    // Looked up again after each control, in case the dialog went away meanwhile. The first
    // default push button created sets defId; later ones leave it alone.
    if (Window* dw = Find(hDlg);
        dw && dw->dlg && c.kind == ControlKind::DefPushButton && dw->dlg->defId == 0 && h != HWND{})
      dw->dlg->defId = c.id;
  }
  if (!Find(hDlg)) return HWND{};
  // The procedure is installed only now, so WM_INITDIALOG is the first message it sees.
  Find(hDlg)->dlg->proc = std::move(dialogProc);
  const HWND first = FirstFocusable(hDlg);
  const LRESULT focusDefault =
      SendMessage(hDlg, WM_INITDIALOG, static_cast<WPARAM>(first), initParam);
  if (focusDefault && Find(hDlg) && first != HWND{} && IsWindow(first)) SetFocus(first);
  return Find(hDlg) ? hDlg : HWND{};
}

INT_PTR DialogBoxParam(HINSTANCE instance, std::string_view templateName, HWND owner,
                       DLGPROC dialogProc, LPARAM initParam) {
  const DialogTemplate* tpl = ResolveTemplate(templateName);
  if (!tpl || (owner != HWND{} && !IsWindow(owner))) return -1;
  // WM_INITDIALOG runs inside this call, before the modal state is entered and the owner disabled,
  // so a failure here has nothing to undo.
  const HWND hDlg = CreateDialogParam(instance, *tpl, GetTopLevelWindow(owner),
                                      std::move(dialogProc), initParam, false);
  if (hDlg == HWND{}) return -1;
  const auto key = static_cast<std::uint32_t>(hDlg);
  winlayer::EnterModal();
  const HWND disabled = winlayer::DisableOwner(owner);
  // The procedure may already have called EndDialog in WM_INITDIALOG; the dialog is then not shown
  // and no loop runs.
  if (!IsDialogEnded(hDlg)) {
    ShowWindow(hDlg, SW_SHOWNORMAL);
    CurrentBackend().RunDialog(hDlg);
  }
  if (IsWindow(hDlg) && !IsDialogEnded(hDlg)) EndDialog(hDlg, IDCANCEL);
  const auto it = EndResults().find(key);
  // A dialog destroyed without EndDialog has no entry and counts as cancelled. The entry is erased
  // so that a later dialog with the same handle value cannot pick it up.
  const INT_PTR result = it != EndResults().end() ? it->second : IDCANCEL;
  if (it != EndResults().end()) EndResults().erase(it);
  // The owner is restored before the dialog is destroyed, the order Win32 asks for, since a
  // disabled owner cannot take the activation back.
  winlayer::RestoreOwner(disabled, owner);
  winlayer::LeaveModal();
  DestroyWindow(hDlg);
  return result;
}

INT_PTR DialogBox(HINSTANCE instance, std::string_view templateName, HWND owner,
                  DLGPROC dialogProc) {
  return DialogBoxParam(instance, templateName, owner, std::move(dialogProc), 0);
}

// Only records the outcome and leaves the window in place. DialogBoxParam reads the copy in
// EndResults, which survives the window; a second call before the loop returns replaces the first
// result.
BOOL EndDialog(HWND hDlg, INT_PTR result) {
  Window* w = Find(hDlg);
  if (!w || !w->dlg) return FALSE;
  w->dlg->ended = true;
  w->dlg->result = result;
  EndResults()[static_cast<std::uint32_t>(hDlg)] = result;
  return TRUE;
}

BOOL IsDialogEnded(HWND hDlg) {
  Window* w = Find(hDlg);
  return w && w->dlg && w->dlg->ended ? TRUE : FALSE;
}

std::string GetDialogTemplateName(HWND hDlg) {
  Window* w = Find(hDlg);
  return w && w->dlg ? w->dlg->templateName : std::string();
}

// Climbs from the window through its parents and returns the nearest dialog, so a control on a
// child dialog gets that page and not the dialog around it. It stops at a window without WS_CHILD,
// so a popup does not count as part of its owner.
HWND GetDialogOf(HWND hwnd) {
  for (Window* w = Find(hwnd); w; w = Find(w->parent)) {
    if (w->dlg) return w->handle;
    if (!(w->style & WS_CHILD)) break;
  }
  return HWND{};
}

namespace winlayer {

LRESULT DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  if (!w || !w->dlg || !w->dlg->proc) return DefWindowProc(hwnd, message, wParam, lParam);
  // A copy, because the procedure may destroy the window and with it the state that holds the
  // function being run.
  const DLGPROC proc = w->dlg->proc;
  // Cleared so that a handled message which sets no result returns 0. A message sent to the same
  // dialog from within the procedure clears it again, so a result has to be set after such calls.
  w->dlg->msgResult = 0;
  const INT_PTR handled = proc(hwnd, message, wParam, lParam);
  w = Find(hwnd);
  if (handled) {
    // Here the return value itself is the answer CreateDialogParam needs to decide about the
    // focus, so msgResult is bypassed.
    if (message == WM_INITDIALOG) return handled;
    return w && w->dlg ? w->dlg->msgResult : 0;
  }
  if (!w) return 0;
  switch (message) {
    case WM_INITDIALOG:
      return FALSE;
    case WM_CLOSE: {
      // The close box is the cancel command, unless a Cancel button is there but disabled.
      const HWND cancel = GetDlgItem(hwnd, IDCANCEL);
      if (cancel == HWND{} || IsWindowEnabled(cancel))
        SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), HandleToLParam(cancel));
      // DefWindowProc is not called, so the close box destroys nothing by itself; the procedure
      // has to answer IDCANCEL with EndDialog.
      return 0;
    }
    case DM_GETDEFID:
      return w->dlg->defId ? MAKELONG(static_cast<unsigned>(w->dlg->defId), DC_HASDEFID) : 0;
    case DM_SETDEFID: {
      // With defId 1 and wParam 5, button 1 goes back to a plain push button and button 5 gets the
      // default look. When both ids are equal the first step is skipped.
      const int old = std::exchange(w->dlg->defId, static_cast<int>(wParam));
      if (const HWND o = GetDlgItem(hwnd, old); o != HWND{} && old != static_cast<int>(wParam))
        SendMessage(o, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
      if (const HWND n = GetDlgItem(hwnd, static_cast<int>(wParam)); n != HWND{})
        SendMessage(n, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
      Notify(hwnd, static_cast<int>(WindowChange::DefaultButton));
      return TRUE;
    }
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace winlayer

HWND GetDlgItem(HWND hDlg, int id) {
  for (HWND c : GetChildWindows(hDlg))
    if (GetDlgCtrlID(c) == id) return c;
  return HWND{};
}

LRESULT SendDlgItemMessage(HWND hDlg, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessage(GetDlgItem(hDlg, id), message, wParam, lParam);
}

BOOL SetDlgItemText(HWND hDlg, int id, std::string_view text) {
  return SetWindowText(GetDlgItem(hDlg, id), text);
}

int GetDlgItemText(HWND hDlg, int id, std::span<char> buffer) {
  const HWND item = GetDlgItem(hDlg, id);
  if (item == HWND{}) {
    if (!buffer.empty()) buffer[0] = '\0';
    return 0;
  }
  return GetWindowText(item, buffer);
}

// A negative maxChars means no limit. The limit counts text alone, whereas the span overload needs
// room for the NUL too.
std::string GetDlgItemText(HWND hDlg, int id, int maxChars) {
  std::string text = GetWindowText(GetDlgItem(hDlg, id));
  if (maxChars >= 0 && text.size() > static_cast<std::size_t>(maxChars)) text.resize(maxChars);
  return text;
}

// Blanks around the number are accepted and anything else after it is refused: " 42 " gives 42,
// "42x" gives 0 with translated FALSE. As 0 is also a valid number, only translated tells the two
// apart. A signed -5 comes back as a UINT that the caller casts to int.
UINT GetDlgItemInt(HWND hDlg, int id, BOOL* translated, BOOL isSigned) {
  const std::string text = GetWindowText(GetDlgItem(hDlg, id));
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  long long value = 0;
  const char* begin = text.data() + i;
  const char* end = text.data() + text.size();
  if (!isSigned && begin < end && *begin == '-') begin = end;  // refused below
  // std::from_chars does not accept a leading plus sign, so it is skipped by hand.
  if (begin < end && *begin == '+') ++begin;
  const auto [p, ec] = std::from_chars(begin, end, value);
  bool ok = ec == std::errc() && begin < end;
  for (const char* q = p; ok && q < end; ++q)
    if (!std::isspace(static_cast<unsigned char>(*q))) ok = false;
  if (translated) *translated = ok ? TRUE : FALSE;
  return ok ? static_cast<UINT>(value) : 0;
}

BOOL SetDlgItemInt(HWND hDlg, int id, UINT value, BOOL isSigned) {
  const std::string text =
      isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
  return SetDlgItemText(hDlg, id, text);
}

// The two range ends may come in either order. A checkId outside the range clears the whole group.
BOOL CheckRadioButton(HWND hDlg, int firstId, int lastId, int checkId) {
  if (!IsWindow(hDlg)) return FALSE;
  for (HWND c : GetChildWindows(hDlg)) {
    const int id = GetDlgCtrlID(c);
    if (id >= std::min(firstId, lastId) && id <= std::max(firstId, lastId))
      SendMessage(c, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  return TRUE;
}

BOOL CheckDlgButton(HWND hDlg, int id, UINT check) {
  const HWND item = GetDlgItem(hDlg, id);
  if (item == HWND{}) return FALSE;
  SendMessage(item, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND hDlg, int id) {
  return static_cast<UINT>(SendDlgItemMessage(hDlg, id, BM_GETCHECK, 0, 0));
}
