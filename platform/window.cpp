#include "platform/window.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <utility>

#include "platform/backend.h"
#include "platform/menu.h"
#include "platform/metrics.h"
#include "platform/window_table.h"

namespace winlayer {
namespace {

// One instance serves the whole layer. The map owns the windows; an entry's address stays the same
// until it is erased, however many windows are added.
struct State {
  std::map<std::uint32_t, std::unique_ptr<Window>> windows;
  std::vector<WNDCLASS> classes;
  std::vector<HWND> topLevel;
  std::deque<MSG> queue;
  // Kept across ResetWindows, so a handle from before a reset cannot name a new window.
  std::uint32_t nextHandle = 1;
  HWND focus{};
  HWND active{};
  // A flag and not a queued message, so that WM_QUIT is delivered after the waiting messages and
  // paints, even those that arrive after it was posted.
  bool quitPending = false;
  int exitCode = 0;
  int modalDepth = 0;
  std::string clipboard;
  bool clipboardHasText = false;
};

State& S() {
  static State state;
  return state;
}

void AddBuiltin(std::string_view name, LRESULT (*proc)(HWND, UINT, WPARAM, LPARAM)) {
  WNDCLASS wc;
  wc.lpszClassName = std::string(name);
  wc.lpfnWndProc = proc;
  S().classes.push_back(std::move(wc));
}

void EnsureBuiltins() {
  // An empty table stands for not yet set up, also after ResetWindows. The entries are pushed
  // directly because RegisterClass looks the name up first and would come back here while the
  // table is still empty.
  if (!S().classes.empty()) return;
  AddBuiltin(EDIT_CLASS, EditProc);
  AddBuiltin(BUTTON_CLASS, ButtonProc);
  AddBuiltin(STATIC_CLASS, StaticProc);
  AddBuiltin(LISTBOX_CLASS, ListBoxProc);
  AddBuiltin(SCROLLBAR_CLASS, ScrollBarProc);
  AddBuiltin(PROGRESS_CLASS, ProgressProc);
  AddBuiltin(DIALOG_CLASS, DialogProc);
  AddBuiltin(PROPSHEET_CLASS, SheetProc);
}

// The pointer leads into a vector and is valid only until a class is added or removed.
const WNDCLASS* FindClass(std::string_view name) {
  EnsureBuiltins();
  for (const auto& c : S().classes)
    if (SameName(c.lpszClassName, name)) return &c;
  return nullptr;
}

bool IsTopLevel(const Window& w) {
  return (w.style & WS_CHILD) == 0;
}

RECT Insets(const Window& w) {
  return CurrentBackend().NonClientInsets(w.style, IsTopLevel(w) && w.menu != HMENU{});
}

int ClientWidth(const Window& w) {
  const RECT in = Insets(w);
  // A window from 10 to 410 with insets of 4 on both sides has a client width of 392; one smaller
  // than its frame gets 0.
  return std::max<LONG>(0, w.rect.right - w.rect.left - in.left - in.right);
}
int ClientHeight(const Window& w) {
  const RECT in = Insets(w);
  return std::max<LONG>(0, w.rect.bottom - w.rect.top - in.top - in.bottom);
}

// The screen position of the client area's top-left corner.
POINT ClientOrigin(HWND hwnd) {
  // Adds up position and insets of each window on the way up: a child at 20 without insets, in a
  // top-level window at 100 with an inset of 4, starts at 124. The sum ends at the top-level
  // window, whose position is already in screen coordinates and whose parent is merely its owner.
  POINT p{};
  for (Window* w = Find(hwnd); w; w = Find(w->parent)) {
    const RECT in = Insets(*w);
    p.x += w->rect.left + in.left;
    p.y += w->rect.top + in.top;
    if (IsTopLevel(*w)) break;
  }
  return p;
}

void Unlink(Window& w) {
  std::vector<HWND>* list = &S().topLevel;
  if (!IsTopLevel(w)) {
    Window* p = Find(w.parent);
    if (!p) return;
    list = &p->children;
  }
  list->erase(std::remove(list->begin(), list->end(), w.handle), list->end());
}

// First phase of destruction: WM_DESTROY, the parent before its children.
void SendDestroy(HWND hwnd) {
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  Window* w = Find(hwnd);
  if (!w) return;
  // A copy, because a handler may create or destroy children during the loop. The destroying flag
  // skips those already being taken down and makes a nested DestroyWindow on them return FALSE.
  const std::vector<HWND> children = w->children;
  for (HWND c : children) {
    Window* cw = Find(c);
    if (!cw || cw->destroying) continue;
    cw->destroying = true;
    SendDestroy(c);
  }
}

// Second phase: the back end hears of the children first, then the table forgets them.
void Release(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return;
  const std::vector<HWND> children = w->children;
  // Children go first, while their parent is still in the table for Unlink to find. The entry is
  // looked up again after the recursion and after the back end's call, since it may be gone by
  // then.
  for (HWND c : children) Release(c);
  w = Find(hwnd);
  if (!w) return;
  CurrentBackend().WindowDestroyed(hwnd);
  w = Find(hwnd);
  if (!w) return;
  if (w->menu != HMENU{} && IsTopLevel(*w)) DestroyMenu(w->menu);
  Unlink(*w);
  if (S().focus == hwnd) S().focus = HWND{};
  if (S().active == hwnd) S().active = HWND{};
  S().windows.erase(static_cast<std::uint32_t>(hwnd));
}

void PurgeQueue() {
  auto& q = S().queue;
  // Messages posted without a window stay; those for a window the table no longer knows are
  // dropped.
  q.erase(std::remove_if(q.begin(), q.end(),
                         [](const MSG& m) { return m.hwnd != HWND{} && !Find(m.hwnd); }),
          q.end());
}

bool NextInvalid(HWND* out) {
  for (const auto& [h, w] : S().windows)
    if (w->invalid && IsWindowVisible(w->handle)) {
      *out = w->handle;
      return true;
    }
  return false;
}

void PaintNow(HWND hwnd) {
  SendMessage(hwnd, WM_PAINT, 0, 0);
  // A procedure that never validates would otherwise be painted forever.
  if (Window* w = Find(hwnd)) w->invalid = false, w->erase = false;
}

void Activate(HWND top) {
  State& s = S();
  if (top == s.active) return;
  const HWND old = s.active;
  // Remembered so that SetActiveWindow can return the focus to this control when the old window
  // becomes active again.
  if (Window* ow = Find(old); ow && s.focus != HWND{} && (s.focus == old || IsChild(old, s.focus)))
    ow->lastFocus = s.focus;
  // Set before the messages go out: handlers see the new active window, and a nested request to
  // activate it again returns at once.
  s.active = top;
  if (Find(old)) SendMessage(old, WM_ACTIVATE, WA_INACTIVE, HandleToLParam(top));
  if (Find(top)) {
    SendMessage(top, WM_ACTIVATE, WA_ACTIVE, HandleToLParam(old));
    Notify(top, static_cast<int>(WindowChange::Activation));
  }
}

}  // namespace

// Handle checks here rest on this look-up: 0 and stale handles give null. The pointer is borrowed
// from the table and dies with the window.
Window* Find(HWND hwnd) {
  if (hwnd == HWND{}) return nullptr;
  auto it = S().windows.find(static_cast<std::uint32_t>(hwnd));
  return it == S().windows.end() ? nullptr : it->second.get();
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

void Notify(HWND hwnd, int change) {
  if (Find(hwnd)) CurrentBackend().WindowChanged(hwnd, static_cast<WindowChange>(change));
}

void SendCommand(HWND control, WORD code) {
  Window* w = Find(control);
  if (!w || w->parent == HWND{}) return;
  SendMessage(w->parent, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(w->id), code),
              HandleToLParam(control));
}

bool IsChild(HWND parent, HWND hwnd) {
  // Finds descendants at any depth but not the window itself; an owned top-level window is no
  // child of its owner.
  for (Window* w = Find(hwnd); w && !IsTopLevel(*w); w = Find(w->parent))
    if (w->parent == parent) return true;
  return false;
}

void EnterModal() {
  ++S().modalDepth;
}
void LeaveModal() {
  if (S().modalDepth > 0) --S().modalDepth;
}

// Returns the window it disabled, or 0 when there was nothing to do. RestoreOwner enables only
// what it is given, so an inner box does not enable an owner that an outer one had disabled.
HWND DisableOwner(HWND owner) {
  const HWND top = GetTopLevelWindow(owner);
  if (top == HWND{} || !IsWindowEnabled(top)) return HWND{};
  EnableWindow(top, FALSE);
  return top;
}

void RestoreOwner(HWND disabled, HWND owner) {
  if (disabled != HWND{}) EnableWindow(disabled, TRUE);
  const HWND top = GetTopLevelWindow(owner);
  if (top != HWND{}) SetActiveWindow(top);
}

// Drops the windows at once: no WM_DESTROY is sent and the back end is not told. The clipboard has
// its own reset.
void ResetWindows() {
  State& s = S();
  s.windows.clear();
  s.classes.clear();
  s.topLevel.clear();
  s.queue.clear();
  s.focus = s.active = HWND{};
  s.quitPending = false;
  s.exitCode = 0;
  s.modalDepth = 0;
}

void ResetClipboard() {
  S().clipboard.clear();
  S().clipboardHasText = false;
}

}  // namespace winlayer

using winlayer::Find;
using winlayer::Notify;
using winlayer::S;
using winlayer::Window;

namespace {
int ChangeOf(WindowChange c) {
  return static_cast<int>(c);
}
}  // namespace

BOOL RegisterClass(const WNDCLASS& wc) {
  if (wc.lpszClassName.empty() || !wc.lpfnWndProc) return FALSE;
  if (winlayer::FindClass(wc.lpszClassName)) return FALSE;
  S().classes.push_back(wc);
  return TRUE;
}

BOOL UnregisterClass(std::string_view className, HINSTANCE) {
  auto& c = S().classes;
  for (auto it = c.begin(); it != c.end(); ++it)
    if (winlayer::SameName(it->lpszClassName, className)) {
      // Existing windows of the class go on working, since each holds its own copy of the
      // procedure.
      c.erase(it);
      return TRUE;
    }
  return FALSE;
}

// Enters the window in the table and in its parent's list, tells the back end, then sends
// WM_CREATE, WM_SIZE and WM_MOVE, and shows it last. The result is 0 when the class or parent is
// unknown, when WM_CREATE returns -1, or when a handler destroyed the window on the way.
HWND CreateWindowEx(DWORD exStyle, std::string_view className, std::string_view windowName,
                    DWORD style, int x, int y, int width, int height, HWND parent, HMENU menu,
                    HINSTANCE instance, void* param) {
  const WNDCLASS* wc = winlayer::FindClass(className);
  if (!wc) return HWND{};
  const bool child = (style & WS_CHILD) != 0;
  if (child && !Find(parent)) return HWND{};
  if (!child && parent != HWND{} && !Find(parent)) return HWND{};

  auto& s = S();
  auto w = std::make_unique<Window>();
  const HWND hwnd = static_cast<HWND>(s.nextHandle++);
  w->handle = hwnd;
  w->className = wc->lpszClassName;
  w->proc = wc->lpfnWndProc;
  w->text = std::string(windowName);
  // Left out for now, so that the ShowWindow call at the end finds a hidden window and sends its
  // notifications.
  w->style = style & ~WS_VISIBLE;
  w->exStyle = exStyle;
  if (x == CW_USEDEFAULT) x = y = 0;
  if (width == CW_USEDEFAULT) width = 400, height = 300;
  w->rect = {x, y, x + std::max(0, width), y + std::max(0, height)};
  w->instance = instance;
  if (child) {
    w->parent = parent;
    // For a child the menu argument is its control id.
    w->id = static_cast<int>(menu);
  } else {
    // Ownership is at top level: a control passed as parent stands for the window it is in. The
    // parent field repeats the owner, which is why upward walks have to stop at a window without
    // WS_CHILD.
    w->owner = parent != HWND{} ? GetTopLevelWindow(parent) : HWND{};
    w->parent = w->owner;
    w->menu = menu != HMENU{}            ? menu
              : wc->lpszMenuName.empty() ? HMENU{}
                                         : LoadMenu(instance, wc->lpszMenuName);
  }
  const std::string cls = w->className;
  s.windows.emplace(static_cast<std::uint32_t>(hwnd), std::move(w));
  if (child)
    Find(parent)->children.push_back(hwnd);
  else
    s.topLevel.push_back(hwnd);
  CurrentBackend().WindowCreated(hwnd);

  Window* self = Find(hwnd);
  CREATESTRUCT cs;
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menu;
  cs.hwndParent = parent;
  cs.x = x;
  cs.y = y;
  cs.cx = self->rect.right - self->rect.left;
  cs.cy = self->rect.bottom - self->rect.top;
  cs.style = style;
  cs.dwExStyle = exStyle;
  const std::string name(windowName);
  cs.lpszName = name;
  cs.lpszClass = cls;
  if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    if (Window* f = Find(hwnd)) {
      // Marked by hand because DestroyWindow is bypassed; a handler that calls it during this
      // teardown gets FALSE.
      f->destroying = true;
      winlayer::SendDestroy(hwnd);
      winlayer::Release(hwnd);
    }
    return HWND{};
  }
  if (!Find(hwnd)) return HWND{};
  self = Find(hwnd);
  const Window& cw = *self;
  SendMessage(hwnd, WM_SIZE, SIZE_RESTORED,
              MAKELPARAM(static_cast<unsigned>(winlayer::ClientWidth(cw)),
                         static_cast<unsigned>(winlayer::ClientHeight(cw))));
  if (Window* m = Find(hwnd))
    SendMessage(
        hwnd, WM_MOVE, 0,
        MAKELPARAM(static_cast<unsigned>(m->rect.left), static_cast<unsigned>(m->rect.top)));
  if ((style & WS_VISIBLE) && Find(hwnd)) ShowWindow(hwnd, SW_SHOW);
  return Find(hwnd) ? hwnd : HWND{};
}

HWND CreateWindow(std::string_view className, std::string_view windowName, DWORD style, int x,
                  int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                  void* param) {
  return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menu,
                        instance, param);
}

BOOL DestroyWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  // The flag turns away a second call made from the window's own WM_DESTROY handler.
  if (!w || w->destroying) return FALSE;
  w->destroying = true;
  // Windows it owns go first.
  const std::vector<HWND> tops = S().topLevel;
  for (HWND t : tops)
    if (Window* tw = Find(t); tw && tw->owner == hwnd && t != hwnd) DestroyWindow(t);
  if (!Find(hwnd)) return TRUE;
  const HWND focus = S().focus;
  if (focus == hwnd || winlayer::IsChild(hwnd, focus)) S().focus = HWND{};
  winlayer::SendDestroy(hwnd);
  winlayer::Release(hwnd);
  // Must follow Release, because a message counts as dead only when its window is out of the
  // table.
  winlayer::PurgeQueue();
  return TRUE;
}

BOOL IsWindow(HWND hwnd) {
  return Find(hwnd) ? TRUE : FALSE;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  if (!w || !w->proc) return 0;
  const WNDPROC proc = w->proc;  // the window may be destroyed while its procedure runs
  return proc(hwnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (hwnd != HWND{} && !Find(hwnd)) return FALSE;
  if (message == WM_QUIT) {
    PostQuitMessage(static_cast<int>(wParam));
    return TRUE;
  }
  S().queue.push_back({hwnd, message, wParam, lParam});
  CurrentBackend().MessagePosted();
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  S().quitPending = true;
  S().exitCode = exitCode;
  CurrentBackend().MessagePosted();
}

// Serves queued messages first, then paints, then a pending quit, and waits for the user only when
// there is none of these. The window and range filters are ignored.
BOOL GetMessage(MSG* msg, HWND, UINT, UINT) {
  auto& s = S();
  for (;;) {
    if (!s.queue.empty()) {
      *msg = s.queue.front();
      s.queue.pop_front();
      return TRUE;
    }
    HWND invalid{};
    // The window stays marked until it is painted, so a loop that does not dispatch this message
    // is handed it again.
    if (winlayer::NextInvalid(&invalid)) {
      *msg = {invalid, WM_PAINT, 0, 0};
      return TRUE;
    }
    if (s.quitPending) {
      s.quitPending = false;
      *msg = {HWND{}, WM_QUIT, static_cast<WPARAM>(s.exitCode), 0};
      return FALSE;
    }
    // A false result ends the loop like a quit, with the last exit code set, 0 by default.
    if (!CurrentBackend().WaitForUser()) {
      *msg = {HWND{}, WM_QUIT, static_cast<WPARAM>(s.exitCode), 0};
      return FALSE;
    }
  }
}

BOOL TranslateMessage(const MSG*) {
  return FALSE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg || !Find(msg->hwnd)) return 0;
  // Goes through PaintNow, which clears the invalid mark; otherwise GetMessage could return the
  // same paint forever.
  if (msg->message == WM_PAINT) {
    winlayer::PaintNow(msg->hwnd);
    return 0;
  }
  return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL PumpMessages() {
  auto& s = S();
  while (!s.queue.empty()) {
    // Copied and removed before the dispatch, since the handler may post more messages or pump the
    // queue itself.
    const MSG m = s.queue.front();
    s.queue.pop_front();
    DispatchMessage(&m);
  }
  HWND invalid{};
  // The bound ends the loop when paint handlers keep invalidating one another's windows.
  for (int guard = 0; guard < 10000 && winlayer::NextInvalid(&invalid); ++guard)
    winlayer::PaintNow(invalid);
  // The flag is only reported; GetMessage still delivers the quit.
  return s.quitPending ? TRUE : FALSE;
}

void LetUserIn() {
  PumpMessages();
  CurrentBackend().TakeInputWhileBusy();
  PumpMessages();
}

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (message) {
    case WM_SETTEXT:
      w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      Notify(hwnd, ChangeOf(WindowChange::Text));
      return TRUE;
    case WM_GETTEXT: {
      if (wParam == 0 || lParam == 0) return 0;
      // Leaves room for the terminator: a buffer of 4 takes 3 characters of "Hello" and the result
      // is 3.
      const std::size_t n = std::min<std::size_t>(w->text.size(), wParam - 1);
      char* out = reinterpret_cast<char*>(lParam);
      std::memcpy(out, w->text.data(), n);
      out[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_PAINT:
      ValidateRect(hwnd, nullptr);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    default:
      return 0;
  }
}

BOOL SetWindowText(HWND hwnd, std::string_view text) {
  if (!Find(hwnd)) return FALSE;
  // The message carries a plain char pointer, so the text needs a terminator that a string_view
  // does not promise.
  const std::string copy(text);
  return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.c_str())) ? TRUE : FALSE;
}

std::string GetWindowText(HWND hwnd) {
  Window* w = Find(hwnd);
  return w ? w->text : std::string();
}

int GetWindowText(HWND hwnd, std::span<char> buffer) {
  if (buffer.empty()) return 0;
  const std::string text = GetWindowText(hwnd);
  const std::size_t n = std::min(text.size(), buffer.size() - 1);
  std::copy_n(text.begin(), n, buffer.begin());
  buffer[n] = '\0';
  return static_cast<int>(n);
}

int GetWindowTextLength(HWND hwnd) {
  Window* w = Find(hwnd);
  return w ? static_cast<int>(w->text.size()) : 0;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  const RECT old = w->rect;
  // Taken now and compared after the change: WM_SIZE depends on the client area, not on the outer
  // rectangle. After the first notification only these copies are used, as the window may be gone.
  const int oldCx = winlayer::ClientWidth(*w), oldCy = winlayer::ClientHeight(*w);
  w->rect = {x, y, x + std::max(0, width), y + std::max(0, height)};
  const int cx = winlayer::ClientWidth(*w), cy = winlayer::ClientHeight(*w);
  Notify(hwnd, ChangeOf(WindowChange::Geometry));
  if (old.left != x || old.top != y)
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<unsigned>(x), static_cast<unsigned>(y)));
  if (oldCx != cx || oldCy != cy)
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(static_cast<unsigned>(cx), static_cast<unsigned>(cy)));
  if (repaint) InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  Window* w = Find(hwnd);
  if (!w || !rect) return FALSE;
  POINT origin{};
  // A child's rectangle is stored relative to its parent's client area, a top-level one in screen
  // coordinates.
  if (!winlayer::IsTopLevel(*w)) origin = winlayer::ClientOrigin(w->parent);
  *rect = {w->rect.left + origin.x, w->rect.top + origin.y, w->rect.right + origin.x,
           w->rect.bottom + origin.y};
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  Window* w = Find(hwnd);
  if (!w || !rect) return FALSE;
  *rect = {0, 0, winlayer::ClientWidth(*w), winlayer::ClientHeight(*w)};
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
  if (!Find(hwnd) || !point) return FALSE;
  const POINT o = winlayer::ClientOrigin(hwnd);
  point->x += o.x;
  point->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
  if (!Find(hwnd) || !point) return FALSE;
  const POINT o = winlayer::ClientOrigin(hwnd);
  point->x -= o.x;
  point->y -= o.y;
  return TRUE;
}

BOOL ShowWindow(HWND hwnd, int command) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  const bool was = (w->style & WS_VISIBLE) != 0;
  const bool show = command != SW_HIDE;
  if (show)
    w->style |= WS_VISIBLE;
  else
    w->style &= ~WS_VISIBLE;
  // An unchanged state sends nothing here, but showing a visible top-level window can still
  // activate it below.
  if (was != show) {
    Notify(hwnd, ChangeOf(WindowChange::Visibility));
    SendMessage(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    if (show) InvalidateRect(hwnd, nullptr, TRUE);
  }
  w = Find(hwnd);
  const bool activates = command == SW_SHOWNORMAL || command == SW_SHOW ||
                         command == SW_SHOWMAXIMIZED || command == SW_RESTORE ||
                         command == SW_SHOWDEFAULT;
  if (w && show && activates && winlayer::IsTopLevel(*w)) SetActiveWindow(hwnd);
  return was ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  // Each parent up to the top-level window must be shown too; the owner of that window does not
  // count.
  for (; w; w = winlayer::IsTopLevel(*w) ? nullptr : Find(w->parent))
    if (!(w->style & WS_VISIBLE)) return FALSE;
  return TRUE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  const bool wasDisabled = (w->style & WS_DISABLED) != 0;
  if (enable)
    w->style &= ~WS_DISABLED;
  else
    w->style |= WS_DISABLED;
  // True only on a real change: a disabled window being enabled gives true != false.
  if (wasDisabled != !enable) {
    Notify(hwnd, ChangeOf(WindowChange::Enabled));
    SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  }
  return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
  Window* w = Find(hwnd);
  return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

HWND GetParent(HWND hwnd) {
  Window* w = Find(hwnd);
  return w ? w->parent : HWND{};
}

HWND GetWindowOwner(HWND hwnd) {
  Window* w = Find(hwnd);
  return w ? w->owner : HWND{};
}

HWND GetTopLevelWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  while (w && !winlayer::IsTopLevel(*w)) w = Find(w->parent);
  return w ? w->handle : HWND{};
}

int GetDlgCtrlID(HWND hwnd) {
  Window* w = Find(hwnd);
  return w ? w->id : 0;
}

std::string GetClassName(HWND hwnd) {
  Window* w = Find(hwnd);
  return w ? w->className : std::string();
}

std::vector<HWND> GetChildWindows(HWND parent) {
  Window* w = Find(parent);
  return w ? w->children : std::vector<HWND>{};
}

std::vector<HWND> GetTopLevelWindows() {
  return S().topLevel;
}

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWLP_USERDATA:
      return w->userData;
    case GWLP_ID:
      return w->id;
    case GWL_STYLE:
      return static_cast<LONG_PTR>(w->style);
    case DWLP_MSGRESULT:
      return w->dlg ? w->dlg->msgResult : 0;
    case DWLP_USER:
      return w->dlg ? w->dlg->user : 0;
    default:
      return 0;
  }
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  LONG_PTR old = 0;
  switch (index) {
    case GWLP_USERDATA:
      old = std::exchange(w->userData, value);
      break;
    case GWLP_ID:
      old = std::exchange(w->id, static_cast<int>(value));
      break;
    case GWL_STYLE:
      // Replaces all style bits and sends no WM_SHOWWINDOW or WM_ENABLE. WS_CHILD must keep its
      // value: Unlink picks the list to clean by it, and the window stays in the one chosen at
      // creation.
      old = static_cast<LONG_PTR>(std::exchange(w->style, static_cast<DWORD>(value)));
      Notify(hwnd, ChangeOf(WindowChange::Style));
      break;
    case DWLP_MSGRESULT:
      if (w->dlg) old = std::exchange(w->dlg->msgResult, value);
      break;
    case DWLP_USER:
      if (w->dlg) old = std::exchange(w->dlg->user, value);
      break;
    default:
      break;
  }
  return old;
}

HWND SetFocus(HWND hwnd) {
  auto& s = S();
  const HWND old = s.focus;
  if (hwnd == old) return old;
  if (hwnd != HWND{} && !Find(hwnd)) return HWND{};
  if (hwnd != HWND{}) winlayer::Activate(GetTopLevelWindow(hwnd));
  if (s.focus != old) return old;  // activation has placed the focus itself
  // Changed before either message, so both handlers already see the new focus. The check below
  // skips WM_SETFOCUS when the WM_KILLFOCUS handler moved the focus on or destroyed the window.
  s.focus = hwnd;
  if (Find(old)) SendMessage(old, WM_KILLFOCUS, static_cast<WPARAM>(hwnd), 0);
  if (Find(hwnd) && s.focus == hwnd) {
    Notify(hwnd, ChangeOf(WindowChange::Focus));
    SendMessage(hwnd, WM_SETFOCUS, static_cast<WPARAM>(old), 0);
  }
  return old;
}

HWND GetFocus() {
  return S().focus;
}

HWND SetActiveWindow(HWND hwnd) {
  auto& s = S();
  const HWND top = GetTopLevelWindow(hwnd);
  const HWND old = s.active;
  if (top == HWND{}) return HWND{};
  winlayer::Activate(top);
  const HWND focus = s.focus;
  // The focus has to lie inside the active window: it returns to the control that had it last, if
  // that still exists there, else to the window itself.
  if (focus != top && !winlayer::IsChild(top, focus)) {
    Window* t = Find(top);
    const HWND back =
        t && Find(t->lastFocus) && winlayer::IsChild(top, t->lastFocus) ? t->lastFocus : top;
    SetFocus(back);
  }
  return old;
}

HWND GetActiveWindow() {
  return S().active;
}

BOOL BringWindowToTop(HWND hwnd) {
  if (!Find(hwnd)) return FALSE;
  SetActiveWindow(hwnd);
  return TRUE;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  const RECT all{0, 0, winlayer::ClientWidth(*w), winlayer::ClientHeight(*w)};
  const RECT r = rect ? *rect : all;
  // Grows to the smallest rectangle around both: {0, 0, 10, 10} and {20, 5, 30, 15} give {0, 0,
  // 30, 15}.
  if (!w->invalid)
    w->invalidRect = r;
  else
    w->invalidRect = {std::min(w->invalidRect.left, r.left), std::min(w->invalidRect.top, r.top),
                      std::max(w->invalidRect.right, r.right),
                      std::max(w->invalidRect.bottom, r.bottom)};
  w->invalid = true;
  w->erase = w->erase || erase;
  Notify(hwnd, ChangeOf(WindowChange::Invalidated));
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  const RECT& v = w->invalidRect;
  // Only a rectangle that covers the whole invalid area counts; a partial one leaves it as it was.
  if (!rect || (rect->left <= v.left && rect->top <= v.top && rect->right >= v.right &&
                rect->bottom >= v.bottom)) {
    w->invalid = false;
    w->erase = false;
  }
  return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  if (w->invalid) winlayer::PaintNow(hwnd);
  return TRUE;
}

BOOL GetUpdateState(HWND hwnd, RECT* rect, BOOL* erase) {
  Window* w = Find(hwnd);
  if (!w || !w->invalid) return FALSE;
  if (rect) *rect = w->invalidRect;
  if (erase) *erase = w->erase ? TRUE : FALSE;
  return TRUE;
}

namespace {
winlayer::ScrollBarState* Bar(HWND hwnd, int bar) {
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  // Anything but SB_VERT uses hbar, so a scroll-bar control (SB_CTL) keeps its state there,
  // whichever way it points.
  return bar == SB_VERT ? &w->vbar : &w->hbar;
}
}  // namespace

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL) {
  winlayer::ScrollBarState* b = Bar(hwnd, bar);
  if (!b) return 0;
  const int old = b->pos;
  // std::clamp needs its bounds in order; with min 0 and max -1 the upper bound becomes 0 and so
  // does the position.
  b->pos = std::clamp(pos, b->min, std::max(b->min, b->max));
  Notify(hwnd, ChangeOf(WindowChange::Scroll));
  return old;
}

int GetScrollPos(HWND hwnd, int bar) {
  winlayer::ScrollBarState* b = Bar(hwnd, bar);
  return b ? b->pos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL) {
  winlayer::ScrollBarState* b = Bar(hwnd, bar);
  if (!b) return FALSE;
  b->min = minPos;
  b->max = maxPos;
  b->pos = std::clamp(b->pos, minPos, std::max(minPos, maxPos));
  Notify(hwnd, ChangeOf(WindowChange::Scroll));
  return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
  winlayer::ScrollBarState* b = Bar(hwnd, bar);
  if (!b) return FALSE;
  if (minPos) *minPos = b->min;
  if (maxPos) *maxPos = b->max;
  return TRUE;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  return format == CF_TEXT && S().clipboardHasText ? TRUE : FALSE;
}

void SetClipboardText(std::string_view text) {
  S().clipboard = std::string(text);
  // Set for an empty string too, so IsClipboardFormatAvailable tells an empty text from none.
  S().clipboardHasText = true;
}

std::string GetClipboardText() {
  return S().clipboard;
}

int ModalDepth() {
  return S().modalDepth;
}

void InitCommonControls() {}

HCURSOR LoadCursor(HINSTANCE, int id) {
  return static_cast<HCURSOR>(static_cast<std::uint32_t>(id));
}

HICON LoadIcon(HINSTANCE, std::string_view name) {
  // One icon is known: the program's; a back end shows it for every window of its class.
  return name.empty() ? HICON{} : static_cast<HICON>(1);
}

HBRUSH GetStockObject(int which) {
  // Shifted by one because 0 means no brush: object 0 gets handle 1.
  return static_cast<HBRUSH>(static_cast<std::uint32_t>(which + 1));
}

int GetSystemMetrics(int index) {
  // A bar's thickness is the difference between the insets with and without bars: 17 against 1 on
  // the right gives 16.
  const RECT with = CurrentBackend().NonClientInsets(WS_CHILD | WS_VSCROLL | WS_HSCROLL, false);
  const RECT without = CurrentBackend().NonClientInsets(WS_CHILD, false);
  switch (index) {
    case SM_CXSCREEN:
      return CurrentMetrics().cxScreen;
    case SM_CYSCREEN:
      return CurrentMetrics().cyScreen;
    case SM_CXVSCROLL:
      return with.right - without.right;
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
      return with.bottom - without.bottom;
    default:
      return 0;
  }
}
