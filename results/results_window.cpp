/*
 * Opens popup windows holding a solution table, each with two child windows for its captions, and
 * handles their messages. DisplayResults leaves a prepared view in PendingView; creating the
 * window sends WM_CREATE, where OnCreate takes that view, measures it, gives it a canvas and
 * passes it to the registry. From then on the window procedures look the view up by window handle.
 * The table body is drawn into the canvas by RedrawBody and WM_PAINT only copies it, while the
 * strips paint straight from the view. The classes must be registered first, and the body window
 * must exist before its strips.
 */
#include "results/results_window.h"

#include <algorithm>
#include <memory>

#include "matrix/debugprint.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "results/caption_painters.h"
#include "results/methods.h"
#include "results/results_state.h"
#include "results/results_view.h"
#include "results/table_painters.h"
#include "solvers/hooks.h"

namespace {

constexpr int kResultsX = 60;
constexpr int kResultsY = 52;
constexpr int kResultsWidth = 500;
constexpr int kResultsHeight = 350;
constexpr int kCaptionGap = 5;  // between the column captions and the row captions
// Line 0 of the row captions ("Time", "States") belongs this far below two caption lines of
// the body, where the body's first value line is one line further down; the row-caption
// painter draws line 0 this far into its strip.
constexpr int kBodyLineZero = 10;
constexpr int kCaptionTextTop = 2;
// Part of the client that a page step holds back, so some of the old content stays in sight: 480
// pixels of width with 8-pixel characters page by 480 - 16 * 8 = 352.
constexpr int kPageKeepChars = 16;
constexpr int kPageKeepLines = 2;

// WS_VISIBLE is left out so that the strips and the body are ready before DisplayResults shows the
// window; WS_CLIPCHILDREN keeps the body's painting off the strips.
constexpr DWORD kResultsStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                                WS_MAXIMIZEBOX | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN;
constexpr DWORD kCaptionStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPCHILDREN;

// The view DisplayResults prepared, handed to the window's WM_CREATE.
std::unique_ptr<ResultsView>& PendingView() {
  static std::unique_ptr<ResultsView> pending;
  return pending;
}

// Redraws the whole canvas at the current scroll position. Nothing reaches the screen until the
// window is invalidated and WM_PAINT copies the canvas.
void RedrawBody(ResultsView& view) {
  if (!view.canvas) return;
  view.canvas->Clear(kWhite);
  DrawResultsTable(view, *view.canvas, view.nResultsHPos, view.nResultsVPos);
}

LRESULT OnCreate(HWND hwnd) {
  std::unique_ptr<ResultsView> view = std::move(PendingView());
  // Covers a window created without DisplayResults having prepared a view.
  if (!view) view = std::make_unique<ResultsView>(TakeResultsView());
  // Measuring comes first because the canvas size and both scroll ranges are read from its
  // results.
  MeasureResultsView(*view);
  view->canvas = CreateOffscreenCanvas({view->cxCanvas, view->cyCanvas});
  view->canvas->Clear(kWhite);
  view->nResultsHPos = view->nResultsVPos = 0;
  view->xCaptionOffset = view->yCaptionOffset = 0;
  SetScrollRange(hwnd, SB_VERT, 0, view->nResultsVExtent, FALSE);
  SetScrollRange(hwnd, SB_HORZ, 0, view->nResultsHExtent, FALSE);
  SetScrollPos(hwnd, SB_VERT, 0, TRUE);
  SetScrollPos(hwnd, SB_HORZ, 0, TRUE);
  // Adoption comes last: the move leaves the local pointer null, so nothing may use it afterwards.
  AdoptResultsView(hwnd, std::move(view));
  return 0;
}

// The new position for one scroll request. A page is never smaller than a line, so a narrow
// client still pages forward.
int ScrollTarget(int pos, WORD code, int thumb, int line, int page) {
  page = std::max(page, line);
  switch (code) {
    case SB_LINEUP:
      return pos - line;
    case SB_LINEDOWN:
      return pos + line;
    case SB_PAGEUP:
      return pos - page;
    case SB_PAGEDOWN:
      return pos + page;
    case SB_THUMBPOSITION:
      return thumb;
    // Other codes, SB_THUMBTRACK among them, keep the position, so dragging the thumb scrolls only
    // on release.
    default:
      return pos;
  }
}

void OnScroll(HWND hwnd, ResultsView& view, int bar, WPARAM wParam) {
  const bool horizontal = bar == SB_HORZ;
  // A reference, so the assignment below updates the view itself.
  int& pos = horizontal ? view.nResultsHPos : view.nResultsVPos;
  const int line = horizontal ? view.cxChar : view.cyLine;
  const int page = horizontal ? view.cxResultsClient - kPageKeepChars * view.cxChar
                              : view.cyResultsClient - kPageKeepLines * view.cyLine;
  const int maximum = horizontal ? view.nResultsHExtent : view.nResultsVExtent;
  // With 16-pixel lines and a client 300 high, a page is 300 - 32 = 268; paging down from 100
  // gives 368, which an extent of 300 cuts to 300.
  pos = std::clamp(ScrollTarget(pos, LOWORD(wParam), HIWORD(wParam), line, page), 0, maximum);
  if (pos != GetScrollPos(hwnd, bar)) SetScrollPos(hwnd, bar, pos, TRUE);
  if (horizontal)
    view.xCaptionOffset = pos;
  else
    view.yCaptionOffset = pos;
  // The canvas must be redrawn before the paint that copies it. Of the strips, only the one
  // running along the scrolled axis needs repainting.
  RedrawBody(view);
  InvalidateRect(hwnd, nullptr, TRUE);
  InvalidateRect(horizontal ? view.hwndHorzAcr : view.hwndVertAcr, nullptr, TRUE);
}

// Moves the row-caption strip down so that each caption stands on its body line, whatever
// border the strip's frame takes.
void AlignRowCaptions(const ResultsView& view) {
  // Both points are client origins turned into screen coordinates, so their difference includes
  // the strip's border.
  POINT body{0, 0};
  POINT strip{0, 0};
  if (!ClientToScreen(view.hwndResults, &body) || !ClientToScreen(view.hwndVertAcr, &strip)) return;
  // With 16-pixel lines this is 10 + 32 - 2 = 40. A strip created at 37 with a 1-pixel border has
  // its client top at 38, so it moves down by 2.
  const int wanted = kBodyLineZero + 2 * view.cyLine - kCaptionTextTop;
  const int shift = wanted - (strip.y - body.y);
  if (shift == 0) return;
  RECT r{};
  GetWindowRect(view.hwndVertAcr, &r);
  // MoveWindow places a child in its parent's client coordinates, while GetWindowRect reports
  // screen coordinates.
  POINT at{r.left, r.top};
  ScreenToClient(view.hwndResults, &at);
  MoveWindow(view.hwndVertAcr, at.x, at.y + shift, r.right - r.left, r.bottom - r.top, FALSE);
}

WNDCLASS ResultsClassOf(HINSTANCE hInstance, std::string_view name, WNDPROC proc) {
  WNDCLASS wc;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = std::move(proc);
  wc.hInstance = hInstance;
  wc.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
  // White matches the colour the canvas is cleared to, so client area beyond the canvas looks the
  // same as the body.
  wc.hbrBackground = GetStockObject(WHITE_BRUSH);
  wc.lpszClassName = std::string(name);
  return wc;
}

// WM_PAINT of a caption strip: its captions with the offsets of its results window.
void PaintCaptions(HWND hwnd, void (*paint)(const ResultsView&, Canvas&)) {
  PAINTSTRUCT ps;
  Canvas* canvas = BeginPaint(hwnd, &ps);
  if (const ResultsView* view = FindResultsView(hwnd); view && canvas) paint(*view, *canvas);
  // Runs even when no view was found, because each BeginPaint needs its EndPaint.
  EndPaint(hwnd, &ps);
}

// Shared by both strips, which differ only in the painter passed in. The strips do not scroll by
// themselves; OnScroll changes the offsets and invalidates them.
LRESULT CaptionWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                       void (*paint)(const ResultsView&, Canvas&)) {
  switch (message) {
    case WM_CREATE:
    case WM_LBUTTONUP:
    case WM_COMMAND:
    case WM_SIZE:
      return 0;
    case WM_PAINT:
      PaintCaptions(hwnd, paint);
      return 0;
    case WM_LBUTTONDOWN:
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

BOOL RegisterResultsClasses(HINSTANCE hInstance) {
  return RegisterClass(ResultsClassOf(hInstance, kResultsClass, ResultsWndProc)) &&
         RegisterClass(ResultsClassOf(hInstance, kResultsHorzAcrClass, ResultsHorzAcrWndProc)) &&
         RegisterClass(ResultsClassOf(hInstance, kResultsVertAcrClass, ResultsVertAcrWndProc));
}

int CreateResultsWin() {
  const HWND hwnd =
      CreateWindowEx(0, kResultsClass, "Results", kResultsStyle, kResultsX, kResultsY,
                     kResultsWidth, kResultsHeight, HWND{}, HMENU{}, HINSTANCE{}, nullptr);
  // OnCreate has normally emptied this already. If creation failed before WM_CREATE, the leftover
  // view is dropped here so that the next window cannot pick it up.
  PendingView().reset();
  if (!hwnd || !FindResultsView(hwnd)) return 0;
  // Set only on success, so a failed attempt leaves the previous window's handle in place.
  resultsState.hwndResults = hwnd;
  return 1;
}

// Works on the window in resultsState, so CreateResultsWin must have succeeded first. The strip
// sizes were measured in OnCreate.
int CreateResultsAcrWins() {
  ResultsView* view = FindResultsView(resultsState.hwndResults);
  if (!view) return 0;
  const HWND parent = view->hwndResults;
  view->hwndHorzAcr =
      CreateWindowEx(0, kResultsHorzAcrClass, "", kCaptionStyle, 0, 0, view->cxHorzAcr,
                     view->cyHorzAcr, parent, ChildId(0), HINSTANCE{}, nullptr);
  view->hwndVertAcr =
      CreateWindowEx(0, kResultsVertAcrClass, "", kCaptionStyle, 0, 2 * view->cyLine + kCaptionGap,
                     view->cxVertAcr, view->cyVertAcr, parent, ChildId(0), HINSTANCE{}, nullptr);
  AlignRowCaptions(*view);
  resultsState.hwndResultsHorzAcr = view->hwndHorzAcr;
  resultsState.hwndResultsVertAcr = view->hwndVertAcr;
  return view->hwndHorzAcr && view->hwndVertAcr ? 1 : 0;
}

void DisplayResults() {
  // The format, count and names are set before TakeResultsView because the view is a copy and
  // would miss later changes.
  SetNumberFormat(debugPrint.iNumberFormat);
  // The count and the names always follow the selection shown, also after a Cancel.
  SetDisplayMethodCount();
  SetDisplayMethodNames();
  PendingView() = std::make_unique<ResultsView>(TakeResultsView());
  if (!CreateResultsWin()) return;
  // The result is ignored: the table still opens if a strip could not be created.
  CreateResultsAcrWins();
  const HWND hwnd = resultsState.hwndResults;
  // OnCreate only cleared the canvas to white; this draws the table for the first time.
  if (ResultsView* view = FindResultsView(hwnd)) RedrawBody(*view);
  ShowWindow(hwnd, SW_SHOWNORMAL);
  UpdateWindow(hwnd);
}

void ShowSolveResults() {
  // The selection is set first, as the count and names follow it. DisplayResults alone leaves the
  // selection as it stands.
  SetDisplayCombination();
  SetDisplayMethodCount();
  SetDisplayMethodNames();
  DisplayResults();
}

void InstallResultsHooks() {
  solveHooks.showResults = [](int /*method*/) { ShowSolveResults(); };
}

void PaintResultsWin(HWND hwnd) {
  PAINTSTRUCT ps;
  Canvas* canvas = BeginPaint(hwnd, &ps);
  const ResultsView* view = FindResultsView(hwnd);
  // Copies from origin to origin, since the scroll offsets are already in the drawn canvas.
  if (canvas && view && view->canvas)
    canvas->BitBlt({0, 0, view->cxCanvas, view->cyCanvas}, *view->canvas, {0, 0});
  EndPaint(hwnd, &ps);
}

LRESULT ResultsWinCommand(HWND /*hwnd*/, UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
  return 0;
}

LRESULT ResultsWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Handled before the lookup because the view is registered only during this message.
  if (message == WM_CREATE) return OnCreate(hwnd);
  ResultsView* view = FindResultsView(hwnd);
  // Reached by messages that arrive before WM_CREATE or after WM_DESTROY has released the view.
  if (!view) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_SIZE:
      // The client size only affects the page step; the canvas keeps the size it got at creation.
      view->cxResultsClient = LOWORD(static_cast<WPARAM>(lParam));
      view->cyResultsClient = HIWORD(static_cast<WPARAM>(lParam));
      return 0;
    case WM_HSCROLL:
      OnScroll(hwnd, *view, SB_HORZ, wParam);
      return 0;
    case WM_VSCROLL:
      OnScroll(hwnd, *view, SB_VERT, wParam);
      return 0;
    case WM_PAINT:
      PaintResultsWin(hwnd);
      return 0;
    case WM_CLOSE:
      view->nResultsHPos = view->nResultsVPos = 0;
      view->xCaptionOffset = view->yCaptionOffset = 0;
      // DestroyWindow sends WM_DESTROY before it returns, which releases the view, so `view` must
      // not be used after this call.
      DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY:
      ReleaseResultsView(hwnd);
      return 0;
    case WM_LBUTTONDOWN:
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_LBUTTONUP:
      return 0;
    case WM_COMMAND:
      return ResultsWinCommand(hwnd, message, wParam, lParam);
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

LRESULT ResultsHorzAcrWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return CaptionWndProc(hwnd, message, wParam, lParam, PaintResultsHorzAcr);
}

LRESULT ResultsVertAcrWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return CaptionWndProc(hwnd, message, wParam, lParam, PaintResultsVertAcr);
}
