// Property sheets: pages made on first show, and the page notifications in sheet order.
#include "platform/propsheet.h"

#include <algorithm>
#include <charconv>

#include "platform/backend.h"
#include "platform/messagebox.h"
#include "platform/window_table.h"

using winlayer::Find;
using winlayer::SheetState;
using winlayer::Window;

namespace {

constexpr int kButtonHeight = 23;
constexpr int kMargin = 8;
constexpr int kTabHeight = 24;

// Null for an unknown handle and for a window without sheet state. The window owns the state, so
// code looks it up again after a call that can run page code and destroy the sheet.
SheetState* Sheet(HWND hSheet) {
  Window* w = Find(hSheet);
  return w ? w->sheet.get() : nullptr;
}

// "#12" is looked up as number 12, while "#12a" gives null because from_chars must use up every
// character after the '#'. A lone "#" is looked up as a name.
const DialogTemplate* PageTemplate(const PROPSHEETPAGE& page) {
  const std::string& name = page.pszTemplate;
  if (name.size() > 1 && name[0] == '#') {
    int number = 0;
    const auto [p, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    return ec == std::errc() && p == name.data() + name.size() ? FindDialogTemplate(number)
                                                               : nullptr;
  }
  return FindDialogTemplate(name);
}

// Sends a page notification; returns the page's DWLP_MSGRESULT.
LRESULT NotifyPage(HWND hSheet, HWND page, UINT code) {
  if (!IsWindow(page)) return 0;
  NMHDR header{hSheet, 0, code};
  return SendMessage(page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
}

// A copy of the handles, so a page handler that creates pages or destroys the sheet cannot upset
// the loop that is notifying them.
std::vector<HWND> CreatedPages(HWND hSheet) {
  SheetState* s = Sheet(hSheet);
  std::vector<HWND> pages;
  if (s)
    for (HWND p : s->pages)
      if (p != HWND{}) pages.push_back(p);
  return pages;
}

// Records the outcome and leaves the window alone: PropertySheet still has to read the result
// before it destroys the sheet.
void EndSheet(HWND hSheet, INT_PTR result) {
  if (SheetState* s = Sheet(hSheet)) {
    s->ended = true;
    s->result = result;
  }
}

}  // namespace

namespace winlayer {

// The old page is asked first and can refuse; the new one is created if needed, and current moves
// just before PSN_SETACTIVE. False means a bad index, a refusal or a sheet destroyed on the way.
bool SheetSwitchTo(HWND hSheet, int index) {
  SheetState* s = Sheet(hSheet);
  if (!s || index < 0 || index >= static_cast<int>(s->pages.size())) return false;
  if (index == s->current) return true;
  const int old = s->current;
  if (old >= 0) {
    const HWND oldPage = s->pages[old];
    if (NotifyPage(hSheet, oldPage, PSN_KILLACTIVE)) return false;  // the page keeps the user
    ShowWindow(oldPage, SW_HIDE);
  }
  // The handlers just run may have destroyed the sheet, which leaves the earlier pointer dangling.
  s = Sheet(hSheet);
  if (!s) return false;
  if (s->pages[index] == HWND{}) {
    // The page receives the address of its record in the sheet's own header copy, so the pages
    // vector must not be resized while pages exist.
    PROPSHEETPAGE* record = &s->header.pages[index];
    const HWND page = CreateDialogParam(record->hInstance, *s->templates[index], hSheet,
                                        record->pfnDlgProc, reinterpret_cast<LPARAM>(record), true);
    s = Sheet(hSheet);
    if (!s) return false;
    s->pages[index] = page;
    RECT r{};
    GetWindowRect(page, &r);
    MoveWindow(page, kMargin, kMargin + kTabHeight, r.right - r.left, r.bottom - r.top, FALSE);
    s = Sheet(hSheet);
    if (!s) return false;
  }
  // Set before the notification, so that a page sending PSM_GETCURRENTPAGEHWND from its
  // PSN_SETACTIVE handler gets itself.
  s->current = index;
  const HWND page = s->pages[index];
  NotifyPage(hSheet, page, PSN_SETACTIVE);
  ShowWindow(page, SW_SHOW);
  Notify(hSheet, static_cast<int>(WindowChange::Text));
  return true;
}

void SheetPress(HWND hSheet, int id) {
  SheetState* s = Sheet(hSheet);
  if (!s || s->ended) return;
  if (id == IDOK) {
    if (s->current >= 0 && NotifyPage(hSheet, s->pages[s->current], PSN_KILLACTIVE)) return;
    for (HWND page : CreatedPages(hSheet)) NotifyPage(hSheet, page, PSN_APPLY);
    EndSheet(hSheet, 1);
  } else if (id == IDCANCEL) {
    for (HWND page : CreatedPages(hSheet)) NotifyPage(hSheet, page, PSN_RESET);
    EndSheet(hSheet, 0);
  }
}

LRESULT SheetProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case PSM_SETCURSEL:
      return SheetSwitchTo(hwnd, static_cast<int>(wParam)) ? TRUE : FALSE;
    case PSM_GETCURRENTPAGEHWND: {
      SheetState* s = Sheet(hwnd);
      return s && s->current >= 0 ? static_cast<LRESULT>(s->pages[s->current]) : 0;
    }
    case PSM_PRESSBUTTON:
      SheetPress(hwnd, static_cast<int>(wParam));
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) SheetPress(hwnd, LOWORD(wParam));
      return 0;
    case WM_CLOSE:
      // Not passed to DefWindowProc: the window must outlive the press so that PropertySheet can
      // read the result.
      SheetPress(hwnd, IDCANCEL);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace winlayer

// Every template is resolved before the window is created, so a missing one returns -1 with
// nothing to undo.
INT_PTR PropertySheet(const PROPSHEETHEADER& header) {
  if (header.hwndParent != HWND{} && !IsWindow(header.hwndParent)) return -1;
  std::vector<const DialogTemplate*> templates;
  RECT pageSize{};
  for (const PROPSHEETPAGE& page : header.pages) {
    const DialogTemplate* tpl = PageTemplate(page);
    if (!tpl) return -1;
    templates.push_back(tpl);
    const RECT px = DialogUnitsToPixels(tpl->rect);
    pageSize.right = std::max(pageSize.right, px.right);
    pageSize.bottom = std::max(pageSize.bottom, px.bottom);
  }
  if (templates.empty()) return -1;
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  // With a largest page of 300 by 200 the client area is 316 by 271: the page fills y 32 to 232,
  // the buttons start at y 240, OK at x 150 and Cancel at x 233.
  const int cx = pageSize.right + 2 * kMargin;
  const int cy = pageSize.bottom + kTabHeight + 3 * kMargin + kButtonHeight;
  const RECT in = CurrentBackend().NonClientInsets(style, false);
  POINT at{kMargin, kMargin};
  if (header.hwndParent != HWND{}) ClientToScreen(header.hwndParent, &at);
  const HWND hSheet =
      CreateWindowEx(0, PROPSHEET_CLASS, header.pszCaption, style, at.x, at.y,
                     cx + in.left + in.right, cy + in.top + in.bottom,
                     GetTopLevelWindow(header.hwndParent), HMENU{}, header.hInstance, nullptr);
  if (hSheet == HWND{}) return -1;
  {
    Window* w = Find(hSheet);
    w->sheet = std::make_unique<SheetState>();
    w->sheet->header = header;
    w->sheet->templates = templates;
    w->sheet->pages.assign(templates.size(), HWND{});
  }
  const int buttonY = cy - kMargin - kButtonHeight;
  CreateWindowEx(0, BUTTON_CLASS, "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                 cx - 2 * (75 + kMargin), buttonY, 75, kButtonHeight, hSheet, ChildId(IDOK),
                 header.hInstance, nullptr);
  CreateWindowEx(0, BUTTON_CLASS, "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                 cx - (75 + kMargin), buttonY, 75, kButtonHeight, hSheet, ChildId(IDCANCEL),
                 header.hInstance, nullptr);
  winlayer::EnterModal();
  const HWND disabled = winlayer::DisableOwner(header.hwndParent);
  // A start page of 7 among three pages becomes 2, and -1 becomes 0; the empty case has already
  // returned.
  const int start = std::clamp(header.nStartPage, 0, static_cast<int>(templates.size()) - 1);
  winlayer::SheetSwitchTo(hSheet, start);
  ShowWindow(hSheet, SW_SHOWNORMAL);
  // A page can end the sheet while it is being created or activated; the modal loop is then
  // skipped.
  if (SheetState* s = Sheet(hSheet); s && !s->ended) CurrentBackend().RunPropertySheet(hSheet);
  // A loop that returns without an answer counts as Cancel, so the pages still get PSN_RESET and
  // the result is 0.
  if (SheetState* s = Sheet(hSheet); s && !s->ended) winlayer::SheetPress(hSheet, IDCANCEL);
  const SheetState* s = Sheet(hSheet);
  const INT_PTR result = s ? s->result : 0;
  winlayer::RestoreOwner(disabled, header.hwndParent);
  winlayer::LeaveModal();
  DestroyWindow(hSheet);
  return result;
}

HWND GetSheetPage(HWND hSheet, int index) {
  SheetState* s = Sheet(hSheet);
  if (!s || index < 0 || index >= static_cast<int>(s->pages.size())) return HWND{};
  return s->pages[index];
}

int GetSheetCurrentPage(HWND hSheet) {
  SheetState* s = Sheet(hSheet);
  return s ? s->current : -1;
}

int GetSheetPageCount(HWND hSheet) {
  SheetState* s = Sheet(hSheet);
  return s ? static_cast<int>(s->pages.size()) : 0;
}

std::string GetSheetPageTitle(HWND hSheet, int index) {
  SheetState* s = Sheet(hSheet);
  if (!s || index < 0 || index >= static_cast<int>(s->pages.size())) return {};
  const PROPSHEETPAGE& page = s->header.pages[index];
  return (page.dwFlags & PSP_USETITLE) ? page.pszTitle : s->templates[index]->caption;
}

// For a 316 by 271 client area this gives 8, 32, 308, 232. The lower bounds keep a very small
// client area from turning the rectangle inside out.
RECT GetSheetPageRect(HWND hSheet) {
  RECT client{};
  if (!Sheet(hSheet) || !GetClientRect(hSheet, &client)) return {};
  return {kMargin, kMargin + kTabHeight, std::max<LONG>(kMargin, client.right - kMargin),
          std::max<LONG>(kMargin + kTabHeight, client.bottom - 2 * kMargin - kButtonHeight)};
}

BOOL IsSheetEnded(HWND hSheet) {
  const SheetState* s = Sheet(hSheet);
  return s && s->ended ? TRUE : FALSE;
}
