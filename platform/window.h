// Window classes, windows, messages and the message loop.
//
// The layer keeps every window's state itself (class, text, style, geometry, parent, owner,
// visibility, enabled state, focus, scroll bars, the controls' contents); a back end only
// mirrors it (platform/backend.h). Every call checks its handle against the window table: a
// call on a destroyed or unknown window does nothing and returns 0 (or an empty value).
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/messages.h"
#include "platform/types.h"

// A window procedure. Plain functions (`MainWndProc`) convert to it.
using WNDPROC = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

struct WNDCLASS {
  UINT style = 0;
  WNDPROC lpfnWndProc;
  HINSTANCE hInstance{};
  HICON hIcon{};
  HCURSOR hCursor{};
  HBRUSH hbrBackground{};
  std::string lpszMenuName;  // menu resource loaded for top-level windows of the class
  std::string lpszClassName;
};

// Registers a class. FALSE when the name is empty, has no procedure, or is already registered
// (names compare ignoring case, as do the built-in control classes below).
BOOL RegisterClass(const WNDCLASS& wc);
BOOL UnregisterClass(std::string_view className, HINSTANCE instance);

// Built-in classes.
inline constexpr std::string_view EDIT_CLASS = "edit";
inline constexpr std::string_view BUTTON_CLASS = "button";
inline constexpr std::string_view STATIC_CLASS = "static";
inline constexpr std::string_view LISTBOX_CLASS = "listbox";
inline constexpr std::string_view SCROLLBAR_CLASS = "scrollbar";
inline constexpr std::string_view PROGRESS_CLASS = "msctls_progress32";
inline constexpr std::string_view DIALOG_CLASS = "pelki_dialog";
inline constexpr std::string_view PROPSHEET_CLASS = "pelki_propsheet";

// What WM_CREATE receives in lParam.
struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  HINSTANCE hInstance{};
  HMENU hMenu{};
  HWND hwndParent{};
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  DWORD style = 0;
  std::string_view lpszName;
  std::string_view lpszClass;
  DWORD dwExStyle = 0;
};

// The child id of a control, passed where a top-level window passes its menu.
constexpr HMENU ChildId(int id) {
  return static_cast<HMENU>(static_cast<std::uint32_t>(id));
}

// Creates a window: WS_CHILD windows live in `parent`'s client area at (x, y); others are
// top-level (popup or overlapped) at screen (x, y), with `parent` as their owner. For a child,
// `menu` is its id (ChildId); for a top-level window a null `menu` takes the class menu.
// WM_CREATE runs before the call returns; -1 from it fails the creation (the window is
// destroyed, the result is 0). A WS_VISIBLE window is shown after WM_CREATE and WM_SIZE.
HWND CreateWindowEx(DWORD exStyle, std::string_view className, std::string_view windowName,
                    DWORD style, int x, int y, int width, int height, HWND parent, HMENU menu,
                    HINSTANCE instance, void* param);
HWND CreateWindow(std::string_view className, std::string_view windowName, DWORD style, int x,
                  int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                  void* param);

// Destroys the window, its children and the windows it owns: WM_DESTROY goes to the window
// first, then to its children. The handle is stale afterwards.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);

// Messages. SendMessage runs the procedure now and returns its result (0 for a stale handle).
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Queues a message for the message loop; FALSE for a stale handle.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Asks the message loop to end with `exitCode` once the queue is empty.
void PostQuitMessage(int exitCode);
// Takes the next message: posted ones first, then WM_PAINT for an invalid window, then
// WM_QUIT (returns 0, wParam the exit code). When nothing is waiting, the back end waits for
// the user (WaitForUser); a back end that has nothing more to offer ends the loop as WM_QUIT.
// Only `filter` 0 and the full range are supported.
BOOL GetMessage(MSG* msg, HWND filter, UINT first, UINT last);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
// The default handling of every message a procedure does not handle itself: text, WM_CLOSE
// (destroys the window), WM_QUERYENDSESSION (TRUE), WM_PAINT (validates), the rest 0.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Text.
BOOL SetWindowText(HWND hwnd, std::string_view text);
std::string GetWindowText(HWND hwnd);
// Copies at most buffer.size() - 1 characters and a NUL; returns the number copied.
int GetWindowText(HWND hwnd, std::span<char> buffer);
int GetWindowTextLength(HWND hwnd);

// Geometry. A child's rectangle is in its parent's client coordinates, a top-level window's in
// screen coordinates. MoveWindow sends WM_MOVE and WM_SIZE when they change.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL GetWindowRect(HWND hwnd, RECT* rect);  // screen coordinates
BOOL GetClientRect(HWND hwnd, RECT* rect);  // (0, 0, client width, client height)
BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL ScreenToClient(HWND hwnd, POINT* point);

// Visibility, enabled state, relations.
BOOL ShowWindow(HWND hwnd, int command);    // returns TRUE when it was visible before
BOOL IsWindowVisible(HWND hwnd);            // the window and all its parents are shown
BOOL EnableWindow(HWND hwnd, BOOL enable);  // returns TRUE when it was disabled before
BOOL IsWindowEnabled(HWND hwnd);
HWND GetParent(HWND hwnd);  // the parent of a child, the owner of a top-level window
HWND GetWindowOwner(HWND hwnd);
HWND GetTopLevelWindow(HWND hwnd);  // the window itself when it is top-level
int GetDlgCtrlID(HWND hwnd);
std::string GetClassName(HWND hwnd);
std::vector<HWND> GetChildWindows(HWND parent);   // direct children, in creation order
std::vector<HWND> GetTopLevelWindows();           // in creation order
LONG_PTR GetWindowLongPtr(HWND hwnd, int index);  // GWLP_USERDATA, GWLP_ID, GWL_STYLE, DWLP_*
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);  // returns the old value

// Focus and activation. SetFocus sends WM_KILLFOCUS to the old window and WM_SETFOCUS to the
// new one (edits and list boxes also notify their parent) and returns the old focus.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
BOOL BringWindowToTop(HWND hwnd);

// Painting. An invalid window gets WM_PAINT from UpdateWindow or from the message loop once
// the queue is empty. BeginPaint (platform/canvas.h) reads the update state and validates.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);  // null rect: the whole client
BOOL ValidateRect(HWND hwnd, const RECT* rect);                // null rect: the whole client
BOOL UpdateWindow(HWND hwnd);
// TRUE when part of the window is invalid; `rect` gets the bounds, `erase` whether any
// invalidation asked for erasing. Either pointer may be null.
BOOL GetUpdateState(HWND hwnd, RECT* rect, BOOL* erase);

// Scroll bars of a window (SB_HORZ, SB_VERT) or of a scroll-bar control (SB_CTL).
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);  // clamped; returns the old one
int GetScrollPos(HWND hwnd, int bar);
BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw);
BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos);

// The clipboard (the layer's own, mirrored by a back end that has a real one).
BOOL IsClipboardFormatAvailable(UINT format);
void SetClipboardText(std::string_view text);
std::string GetClipboardText();

// Modal state: the number of dialogs, property sheets and message boxes now waiting for the
// user. While it is above 0 a command of some window is still running below them.
int ModalDepth();
inline bool IsInsideModal() {
  return ModalDepth() > 0;
}

// Start-up odds and ends of class registration and layout.
void InitCommonControls();  // nothing to do: the progress bar and sheets are always there
inline constexpr int IDC_ARROW = 1;
inline constexpr int IDC_WAIT = 2;
HCURSOR LoadCursor(HINSTANCE instance, int id);
HICON LoadIcon(HINSTANCE instance, std::string_view name);
inline constexpr int WHITE_BRUSH = 0;
HBRUSH GetStockObject(int which);
// SM_CXSCREEN / SM_CYSCREEN come from the text and screen metrics (platform/metrics.h);
// the scroll-bar sizes match the frames the layer reserves for WS_VSCROLL / WS_HSCROLL.
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXVSCROLL = 2;
inline constexpr int SM_CYHSCROLL = 3;
inline constexpr int SM_CYVSCROLL = 20;
int GetSystemMetrics(int index);
