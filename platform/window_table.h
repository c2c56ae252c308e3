// Internal: the window layer's tables. Only the layer's own sources include this.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog.h"
#include "platform/propsheet.h"
#include "platform/types.h"
#include "platform/window.h"

namespace winlayer {

struct ScrollBarState {
  int min = 0;
  int max = 0;
  int pos = 0;
};

struct EditUndo {
  std::string text;
  std::size_t selStart = 0;
  std::size_t selEnd = 0;
};

// The contents of the built-in controls (only the part of the control's kind is used).
struct ControlState {
  int check = 0;             // buttons
  std::size_t selStart = 0;  // edits
  std::size_t selEnd = 0;
  std::size_t limit = 0;  // 0: the class default
  std::optional<EditUndo> undo;
  std::vector<std::string> items;  // list boxes
  std::vector<bool> selected;      // multi-selection list boxes
  int curSel = -1;
  int pbLow = 0;  // progress bars
  int pbHigh = 100;
  int pbPos = 0;
  int pbStep = 10;
};

struct DialogState {
  DLGPROC proc;
  std::string templateName;
  LONG_PTR msgResult = 0;
  LONG_PTR user = 0;
  int defId = 0;
  bool ended = false;
  INT_PTR result = 0;
};

struct SheetState {
  PROPSHEETHEADER header;
  std::vector<const DialogTemplate*> templates;
  std::vector<HWND> pages;  // 0 until created
  int current = -1;
  bool ended = false;
  INT_PTR result = 0;
};

struct Window {
  HWND handle{};
  std::string className;  // as registered
  WNDPROC proc;
  std::string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT rect;  // parent client coordinates (child) or screen (top-level)
  HWND parent{};
  HWND owner{};
  int id = 0;
  LONG_PTR userData = 0;
  HMENU menu{};
  HINSTANCE instance{};
  bool invalid = false;
  bool erase = false;
  RECT invalidRect;
  ScrollBarState hbar;  // also the bar of a scroll-bar control
  ScrollBarState vbar;
  ControlState ctl;
  std::unique_ptr<DialogState> dlg;
  std::unique_ptr<SheetState> sheet;
  std::vector<HWND> children;
  HWND lastFocus{};  // top-level windows: the focus to give back on activation
  bool destroying = false;
};

// The window of a live handle, or null. Never keep the pointer across a call that may run a
// window procedure.
Window* Find(HWND hwnd);
bool SameName(std::string_view a, std::string_view b);  // ignoring ASCII case
void Notify(HWND hwnd, int change);                     // WindowChange as int, to the back end
void SendCommand(HWND control, WORD code);              // WM_COMMAND(id, code) to the parent
bool IsChild(HWND parent, HWND hwnd);                   // hwnd lies somewhere under parent
// The built-in class procedures.
LRESULT ButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT EditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT StaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ListBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ScrollBarProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ProgressProc(HWND, UINT, WPARAM, LPARAM);
LRESULT DialogProc(HWND, UINT, WPARAM, LPARAM);
LRESULT SheetProc(HWND, UINT, WPARAM, LPARAM);
// A user's click on a button: the automatic check or radio change, then BN_CLICKED.
void ClickButton(HWND button);
// Edit operations shared by messages and the user's typing.
void EditReplaceSelection(HWND edit, std::string_view text, bool keepUndo);
// The modal count.
void EnterModal();
void LeaveModal();
// Disables the top-level window of `owner` for a modal wait; returns the window it disabled
// (0 when none), for RestoreOwner.
HWND DisableOwner(HWND owner);
void RestoreOwner(HWND disabled, HWND owner);
// Drops every window, class, menu, queued message and the focus without sending messages.
void ResetWindows();
void ResetMenus();
void ResetClipboard();
void ResetWaitCursor();
// Sheet actions (propsheet.cpp).
bool SheetSwitchTo(HWND sheet, int index);
void SheetPress(HWND sheet, int id);

}  // namespace winlayer
