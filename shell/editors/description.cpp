/*
 * Runs the window in which the model's description is read and edited. OpenDescWin creates the
 * window, whose WM_CREATE handler sets the row height, and then builds the button bar and the text
 * edit from that height, so this order must stay. Scrolling only records a position and
 * invalidates; the next WM_PAINT moves the text. OK, handled by the button bar's procedure, writes
 * the edit's text to the model, and Cancel just closes the window. The functions share
 * descriptionWindow, whose window handles are cleared on WM_DESTROY.
 */
#include "shell/editors/description.h"

#include <algorithm>
#include <string>

#include "model/store.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "shell/editors/grid_text.h"
#include "shell/editors/row_scroll.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"

DescriptionWindowState descriptionWindow;

namespace {

constexpr int kClientExtra = 45;
constexpr int kInitialScrollMax = 20;

// With cyChar 16, cyRowPad 4 and 90 rows the block is 1800 pixels tall, far more than the window's
// initial 525, so scrolling moves the whole block.
int TextHeight() {
  return descriptionWindow.nDescRows * (settings.cyChar + settings.cyRowPad);
}

HWND Child(std::string_view cls, std::string_view text, DWORD style, int x, int y, int width,
           int height, HWND parent, int id = 0) {
  return CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                      ChildId(id), mainWindow.hInst, nullptr);
}

void CreateDescOKRow(int row) {
  DescriptionWindowState& w = descriptionWindow;
  const int height = settings.cyButtonRow;
  // The buttons are children of this bar, so their WM_COMMAND goes to the bar's procedure and not
  // to DescWndProc.
  w.hwndDescOk = Child("DescOKWinHolder", "", WS_BORDER | WS_CLIPCHILDREN, 0, row * w.cyDescRow,
                       500, height, w.hwndDesc);
  Child(BUTTON_CLASS, "OK", BS_DEFPUSHBUTTON, 0, 0, 60, height, w.hwndDescOk, kDescOk);
  Child(BUTTON_CLASS, "Cancel", BS_PUSHBUTTON, 60, 0, 60, height, w.hwndDescOk, kDescCancel);
  Child(EDIT_CLASS, "", ES_LEFT, 120, 0, 380, height, w.hwndDescOk);
}

void CreateDescTextHolder(int row) {
  DescriptionWindowState& w = descriptionWindow;
  w.hwndDescTextHolder = Child("DescTextWinHolder", "", WS_CLIPSIBLINGS, 20, row * w.cyDescRow, 400,
                               TextHeight(), w.hwndDesc);
}

// The edit holds at most what the store keeps of a description.
void CreateDescEdit() {
  DescriptionWindowState& w = descriptionWindow;
  w.hwndDescEdit = Child(EDIT_CLASS, model.lpszDescription, WS_BORDER | ES_LEFT | ES_MULTILINE, 0,
                         0, 400, TextHeight(), w.hwndDescTextHolder);
  SendMessage(w.hwndDescEdit, EM_LIMITTEXT, kDescriptionLimit, 0);
}

void CreateDescTextBlock(int row) {
  // Set before the two calls below, since both take their height from it through TextHeight.
  descriptionWindow.nDescRows = 90;
  CreateDescTextHolder(row);
  CreateDescEdit();
}

void ShowAndUpdate(HWND hwnd) {
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
}

void PaintDescWin(HWND hwnd, int /*pos*/) {
  const DescriptionWindowState& w = descriptionWindow;
  PAINTSTRUCT ps;
  BeginPaint(hwnd, &ps);
  ShowAndUpdate(w.hwndDescTextHolder);
  ShowAndUpdate(w.hwndDescEdit);
  ShowAndUpdate(w.hwndDescOk);
  EndPaint(hwnd, &ps);
}

void ScrollDescWin(HWND hwnd, WPARAM wParam) {
  DescriptionWindowState& w = descriptionWindow;
  // With rows of 20 and a client height of 475, cyDescClientPlus is 520 and a page is (520 - 20) /
  // 20 = 25 rows. The test keeps an unset row height from dividing by zero.
  const int page = w.cyDescRow > 0 ? (w.cyDescClientPlus - w.cyDescRow) / w.cyDescRow : 0;
  int pos = RowScrollTarget(wParam, w.iDescScrollPos, page, kClientExtra);
  w.nDescScrollMax = GetWindowTextLength(w.hwndDescEdit);
  pos = std::clamp(pos, 0, w.nDescScrollMax);
  if (pos == GetScrollPos(hwnd, SB_VERT)) return;
  w.iDescScrollPos = static_cast<std::int16_t>(pos);
  SetScrollPos(hwnd, SB_VERT, pos, TRUE);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void SendToEdit(UINT message) {
  SendMessage(descriptionWindow.hwndDescEdit, message, 0, 0);
}

}  // namespace

void OpenDescWin() {
  DescriptionWindowState& w = descriptionWindow;
  // WM_DESTROY runs inside this call and clears the old handles before the new window's are
  // stored.
  if (w.hwndDesc != HWND{}) DestroyWindow(w.hwndDesc);
  CreateDescWin();
  if (w.hwndDesc == HWND{}) return;
  BuildDescWin();
  ShowWindow(w.hwndDesc, SW_SHOW);
  UpdateWindow(w.hwndDesc);
}

void ShowDescriptionWindow() {
  const HWND open = descriptionWindow.hwndDesc;
  if (open != HWND{} && IsWindow(open)) {
    // An open window keeps what has been typed; it is not refilled from the model.
    ShowWindow(open, SW_SHOW);
    BringWindowToTop(open);
    SetActiveWindow(open);
  } else {
    OpenDescWin();
  }
  InvalidateRect(mainWindow.hwndMain, nullptr, TRUE);
}

void CreateDescWin() {
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX |
                      WS_VSCROLL | WS_HSCROLL | WS_CLIPCHILDREN;
  descriptionWindow.hwndDesc = CreateWindow("DescWin", "Model Description", style, 60, 52, 500, 525,
                                            HWND{}, HMENU{}, mainWindow.hInst, nullptr);
}

// Both parts start on row 0 and overlap until the first WM_PAINT, when LayoutDescWin puts the text
// below the bar.
void BuildDescWin() {
  CreateDescOKRow(0);
  CreateDescTextBlock(0);
}

void LayoutDescWin(int pos) {
  const DescriptionWindowState& w = descriptionWindow;
  // Under the button bar, however tall the screen's buttons make it.
  const int below = settings.cyButtonRow - (settings.cyChar + 2);
  // With cyDescRow 20, cyButtonRow 24 and cyChar 16, below is 6: the text starts at y = 26 for pos
  // 0 and at y = -34 for pos 3.
  MoveWindow(w.hwndDescTextHolder, 20, (1 - pos) * w.cyDescRow + below, 500, TextHeight(), TRUE);
}

void DescWinCommand(HWND /*hwnd*/, UINT /*message*/, int id, LPARAM /*lParam*/) {
  switch (id) {
    case kDescCut:
      SendToEdit(WM_CUT);
      break;
    case kDescCopy:
      SendToEdit(WM_COPY);
      break;
    case kDescPaste:
      SendToEdit(WM_PASTE);
      break;
    default:
      break;
  }
}

LRESULT DescWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  DescriptionWindowState& w = descriptionWindow;
  switch (message) {
    case WM_CREATE:
      w.cyDescRow = settings.cyRowSpacing;
      w.nDescScrollMax = kInitialScrollMax;
      SetScrollRange(hwnd, SB_VERT, 0, kInitialScrollMax, FALSE);
      // The position outlives the window, so it is brought back into the new window's starting
      // range, 0 to 20.
      w.iDescScrollPos =
          static_cast<std::int16_t>(std::clamp<int>(w.iDescScrollPos, 0, kInitialScrollMax));
      SetScrollPos(hwnd, SB_VERT, w.iDescScrollPos, TRUE);
      return 0;
    case WM_SIZE:
      w.cyDescClientPlus = HIWORD(static_cast<WPARAM>(lParam)) + kClientExtra;
      return 0;
    case WM_PAINT:
      LayoutDescWin(w.iDescScrollPos);
      PaintDescWin(hwnd, w.iDescScrollPos);
      return 0;
    case WM_VSCROLL:
      ScrollDescWin(hwnd, wParam);
      return 0;
    case WM_LBUTTONDOWN:
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_LBUTTONUP:
      return 0;
    case WM_COMMAND:
      DescWinCommand(hwnd, message, LOWORD(wParam), lParam);
      return 0;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY:
      // A window that is no longer the current one must not clear the handles of its successor.
      if (w.hwndDesc == hwnd) {
        w.hwndDesc = HWND{};
        w.hwndDescOk = HWND{};
        w.hwndDescTextHolder = HWND{};
        w.hwndDescEdit = HWND{};
      }
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

LRESULT DescOKHolderWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  DescriptionWindowState& w = descriptionWindow;
  switch (message) {
    case WM_COMMAND: {
      // The edit in the bar sends notifications too; only button clicks count here.
      if (HIWORD(wParam) != BN_CLICKED) return 0;
      if (LOWORD(wParam) == kDescOk) {
        std::string text = GetWindowText(w.hwndDescEdit);
        // A refusal leaves the window open with the typed text, and nothing is stored.
        if (RefuseTilde(text, "the description")) return 0;
        // EM_LIMITTEXT bounds typing and pasting, not the text an edit is created with, so the
        // length is cut again here.
        if (text.size() > kDescriptionLimit) text.resize(kDescriptionLimit);
        if (text != model.lpszDescription) {
          model.lpszDescription = std::move(text);
          MarkModelChanged();
        }
        // SendMessage returns only after the window, this bar and its buttons are destroyed, so
        // the text must be read and stored before it.
        SendMessage(w.hwndDesc, WM_CLOSE, 0, 0);
      } else if (LOWORD(wParam) == kDescCancel) {
        SendMessage(w.hwndDesc, WM_CLOSE, 0, 0);
      }
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      return 0;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}
