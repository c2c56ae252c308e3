// The grid window and its bands: creation from the staging area, scrolling and painting.
#include "shell/editors/grid.h"

#include <algorithm>

#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "shell/editors/row_scroll.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"

GridEditState gridEdit;

namespace {

constexpr int kColumnsPerPage = 4;
constexpr int kCellWidth = 90;
constexpr int kColumnStep = 100;
constexpr int kBandWidth = 600;
constexpr int kMovedBandWidth = 500;
constexpr HMENU kChildId = ChildId(1);

std::size_t Index(int i) {
  return static_cast<std::size_t>(i);
}

int FirstColumn(int p) {
  return p * kColumnsPerPage;
}
int EndColumn(int p) {
  return std::min(FirstColumn(p) + kColumnsPerPage, gridEdit.nEditCols);
}
int ColumnX(int c) {
  return (c % kColumnsPerPage) * kColumnStep;
}

HWND Child(std::string_view cls, std::string_view text, DWORD style, int x, int y, int width,
           HWND parent, HMENU id = kChildId) {
  return CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | style, x, y, width, GridLineHeight() + 2,
                      parent, id, mainWindow.hInst, nullptr);
}

void CreateGridButtonBar(int row) {
  GridEditState& g = gridEdit;
  g.hwndTransOK = Child("TransOKWinHolder", "", WS_CLIPCHILDREN, 0, row * GridLineHeight(),
                        kMovedBandWidth, g.hwndTrans);
  Child(BUTTON_CLASS, "OK", BS_PUSHBUTTON, 0, 0, 60, g.hwndTransOK, ChildId(kGridOk));
  Child(BUTTON_CLASS, "Cancel", BS_PUSHBUTTON, 60, 0, 60, g.hwndTransOK, ChildId(kGridCancel));
  Child(EDIT_CLASS, "", ES_LEFT, 120, 0, 380, g.hwndTransOK);
}

void CreateGridColumnBand(int p, int row) {
  gridEdit.phEditPageHolder[Index(p)] =
      Child("TransMktWinHolder", "", WS_CLIPSIBLINGS, 75, row * GridLineHeight() - 2, kBandWidth,
            gridEdit.hwndTrans);
}

void CreateGridColumnLabel(int c, int p) {
  GridEditState& g = gridEdit;
  g.phEditColHdr[Index(c)] = Child(EDIT_CLASS, g.lpszEditColAcr[Index(c)].view(), ES_LEFT,
                                   ColumnX(c) + 60, 0, kCellWidth, g.phEditPageHolder[Index(p)]);
}

void CreateGridRowBand(int r, int p, int row) {
  GridEditState& g = gridEdit;
  g.phEditRowHolder[Index(r * g.nEditPages + p)] =
      Child("TransPltWinHolder", "", WS_CLIPSIBLINGS, 20, row * GridLineHeight(), kBandWidth,
            g.hwndTrans);
}

void CreateGridRowLabel(int r, int p) {
  GridEditState& g = gridEdit;
  const std::size_t k = Index(r * g.nEditPages + p);
  g.phEditRowHdr[k] = Child(EDIT_CLASS, g.lpszEditRowAcr[Index(r)].view(), ES_LEFT, 0, 0, 100,
                            g.phEditRowHolder[k]);
}

void CreateGridCell(int r, int c, int p) {
  GridEditState& g = gridEdit;
  const std::size_t k = Index(r * g.nEditCellCols + c);
  g.phEditCell[k] =
      Child(EDIT_CLASS, g.lpszEditCells[k].view(), WS_BORDER | ES_RIGHT | ES_MULTILINE,
            ColumnX(c) + 100, 0, kCellWidth, g.phEditRowHolder[Index(r * g.nEditPages + p)]);
}

void ShowAndUpdate(HWND hwnd) {
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
}

void PaintGrid(HWND hwnd, int /*pos*/) {
  PAINTSTRUCT ps;
  BeginPaint(hwnd, &ps);
  const GridEditState& g = gridEdit;
  for (const HWND band : g.phEditPageHolder) ShowAndUpdate(band);
  for (const HWND label : g.phEditColHdr) ShowAndUpdate(label);
  for (const HWND band : g.phEditRowHolder) ShowAndUpdate(band);
  for (const HWND label : g.phEditRowHdr) ShowAndUpdate(label);
  for (const HWND cell : g.phEditCell) ShowAndUpdate(cell);
  ShowAndUpdate(g.hwndTransOK);
  EndPaint(hwnd, &ps);
}

int ScrolledPosition(WPARAM wParam) {
  const GridEditState& g = gridEdit;
  const int page = g.cyTransLine > 0 ? g.cyTransClient / g.cyTransLine : 0;
  const int pos = RowScrollTarget(wParam, g.iTransVPos, page);
  return std::clamp(pos, 0, g.nTransVMax);
}

void ScrollGrid(HWND hwnd, WPARAM wParam) {
  GridEditState& g = gridEdit;
  const int pos = ScrolledPosition(wParam);
  if (pos != GetScrollPos(hwnd, SB_VERT)) {
    SetScrollPos(hwnd, SB_VERT, pos, TRUE);
    InvalidateRect(hwnd, nullptr, TRUE);
  }
  g.iTransVPos = static_cast<std::int16_t>(pos);
  RelayoutGrid(g.iTransVPos);
}

// The Edit menu acts on the edit that last had the focus, while it still exists.
void SendToFocus(UINT message) {
  const HWND target = gridEdit.hwndTransFocus;
  if (target != HWND{} && IsWindow(target)) SendMessage(target, message, 0, 0);
}

LRESULT GridCommand(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kGridCut:
      SendToFocus(WM_CUT);
      return 0;
    case kGridCopy:
      SendToFocus(WM_COPY);
      return 0;
    case kGridPaste:
      SendToFocus(WM_PASTE);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

int GridLineHeight() {
  return settings.cyChar + settings.cyRowPad;
}

void CreateGridWin() {
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX |
                      WS_VSCROLL | WS_HSCROLL | WS_CLIPCHILDREN;
  gridEdit.hwndTrans = CreateWindow("Trans", gridEdit.szMatrixTitle, style, 60, 90, 600, 450,
                                    HWND{}, HMENU{}, mainWindow.hInst, nullptr);
}

void CreateGridContents() {
  CreateGridButtonBar(0);
  CreateGridBands(3);
}

void CreateGridBands(int row0) {
  const GridEditState& g = gridEdit;
  int band = row0;
  for (int p = 0; p < g.nEditPages; ++p) {
    CreateGridColumnBand(p, band);
    for (int c = FirstColumn(p); c < EndColumn(p); ++c) CreateGridColumnLabel(c, p);
    for (int r = 0; r < g.nEditRows; ++r) {
      CreateGridRowBand(r, p, band + 1 + r);
      CreateGridRowLabel(r, p);
      for (int c = FirstColumn(p); c < EndColumn(p); ++c) CreateGridCell(r, c, p);
    }
    band += g.nEditRows + 2;
  }
}

void RelayoutGrid(int pos) {
  const GridEditState& g = gridEdit;
  for (int p = 0; p < g.nEditPages; ++p) RelayoutGridBlock(p, 2 - pos + p * (g.nEditRows + 2));
}

void RelayoutGridBlock(int p, int q) {
  const GridEditState& g = gridEdit;
  const int h = g.cyTransLine;
  MoveWindow(g.phEditPageHolder[Index(p)], 80, (q + 1) * h - 2, kMovedBandWidth, h + 2, TRUE);
  for (int r = 0; r < g.nEditRows; ++r) {
    MoveWindow(g.phEditRowHolder[Index(r * g.nEditPages + p)], 20, (q + 2 + r) * h, kMovedBandWidth,
               h + 2, TRUE);
  }
}

LRESULT GridWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  GridEditState& g = gridEdit;
  switch (message) {
    case WM_CREATE:
      g.cyTransLine = GridLineHeight();
      g.nTransVMax = (g.nEditRows + 1) * g.nEditPages + 1;
      SetScrollRange(hwnd, SB_VERT, 0, g.nTransVMax, FALSE);
      g.iTransVPos = 0;
      SetScrollPos(hwnd, SB_VERT, g.iTransVPos, TRUE);
      return 0;
    case WM_SIZE:
      g.cxTransClient = LOWORD(static_cast<WPARAM>(lParam));
      g.cyTransClient = HIWORD(static_cast<WPARAM>(lParam));
      return 0;
    case WM_VSCROLL:
      ScrollGrid(hwnd, wParam);
      return 0;
    case WM_PAINT:
      PaintGrid(hwnd, g.iTransVPos);
      return 0;
    case WM_COMMAND:
      return GridCommand(hwnd, message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      return 0;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY:
      if (g.hwndTrans == hwnd) {
        g.hwndTrans = HWND{};
        g.hwndTransOK = HWND{};
        g.hwndTransFocus = HWND{};
      }
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

LRESULT GridRowBandWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && HIWORD(wParam) == EN_SETFOCUS) {
    gridEdit.hwndTransFocus = HwndFromLParam(lParam);
    return 0;
  }
  return GridColumnBandWndProc(hwnd, message, wParam, lParam);
}

LRESULT GridColumnBandWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return RowHolderWndProc(hwnd, message, wParam, lParam);
}
