// The grid window and its bands: creation from the staging area, scrolling and painting.
#include "shell/editors/grid.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "shell/editors/row_scroll.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"

// Cells and bands sit in flat arrays with different strides. Cell (r, c) is at r x nEditCellCols +
// c in lpszEditCells and phEditCell, and under that key in keptCellTexts; the band of row r on
// page p is at r x nEditPages + p in phEditRowHolder and phEditRowHdr. An empty handle in
// phEditCell means that the cell has no edit now.
GridEditState gridEdit;

namespace {

constexpr int kColumnsPerPage = 4;
constexpr int kCellWidth = 90;
// A step of 100 leaves 10 pixels between cells 90 wide. The last of four cells starts at 300 + 100
// and ends at 490, inside the scrolled band width of 500.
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
// The last page may be short: with 10 columns, page 2 holds columns 8 and 9 and the end is 10.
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
  // Text typed before the band scrolled out of view wins over the staged value; without this the
  // typing would be lost when the band comes back.
  const auto kept = g.keptCellTexts.find(k);
  const std::string text =
      kept != g.keptCellTexts.end() ? kept->second : std::string(g.lpszEditCells[k].view());
  if (kept != g.keptCellTexts.end()) g.keptCellTexts.erase(kept);  // the edit holds it now
  g.phEditCell[k] =
      Child(EDIT_CLASS, text, WS_BORDER | ES_RIGHT | ES_MULTILINE, ColumnX(c) + 100, 0, kCellWidth,
            g.phEditRowHolder[Index(r * g.nEditPages + p)]);
}

// The grid rows: the column band of page p lies on grid row R = first + p x (rows + 2), its
// row bands on R + 1 .. R + rows, and an empty row follows. A band on grid row G lies at
// y = (G - pos) x h once scrolled to pos.
int g_firstBandRow = 3;

struct GridRow {
  int p;
  int r;  // -1 for the column band
};

// With g_firstBandRow 3 and 5 rows, a page takes 7 grid rows: 3 is the column band of page 0, 4 to
// 8 are its rows, 9 is the empty row and 10 starts page 1. Empty rows and rows past the last page
// give nullopt.
std::optional<GridRow> RowAt(int G) {
  const GridEditState& g = gridEdit;
  const int perPage = g.nEditRows + 2;
  // Division truncates toward zero, so row 2 would otherwise count as page 0 with offset -1.
  if (G < g_firstBandRow) return std::nullopt;
  const int p = (G - g_firstBandRow) / perPage;
  const int offset = (G - g_firstBandRow) % perPage;
  if (p >= g.nEditPages || offset > g.nEditRows) return std::nullopt;
  return GridRow{p, offset - 1};
}

std::size_t RowBandIndex(const GridRow& at) {
  return Index(at.r * gridEdit.nEditPages + at.p);
}

// The band of a made grid row: a column band or a row band.
HWND BandOf(int G) {
  const GridRow at = *RowAt(G);
  return at.r < 0 ? gridEdit.phEditPageHolder[Index(at.p)] : gridEdit.phEditRowHolder[RowBandIndex(at)];
}

// G must be a row for which RowAt finds a band, as the result is used untested. The band is made
// before its edits because it is their parent. It lands at the unscrolled y = G x h, and
// MakeRowsInView moves it if the grid has been scrolled.
void MakeGridRow(int G) {
  const GridRow at = *RowAt(G);
  if (at.r < 0) {
    CreateGridColumnBand(at.p, G);
    for (int c = FirstColumn(at.p); c < EndColumn(at.p); ++c) CreateGridColumnLabel(c, at.p);
    return;
  }
  CreateGridRowBand(at.r, at.p, G);
  CreateGridRowLabel(at.r, at.p);
  for (int c = FirstColumn(at.p); c < EndColumn(at.p); ++c) CreateGridCell(at.r, c, at.p);
}

// A band leaving the view: what was typed into its cells is kept, then it goes with its edits.
void DestroyGridRow(int G) {
  GridEditState& g = gridEdit;
  const GridRow at = *RowAt(G);
  // Taken now, because BandOf reads the handle arrays that are emptied below.
  const HWND band = BandOf(G);
  if (at.r < 0) {
    for (int c = FirstColumn(at.p); c < EndColumn(at.p); ++c) g.phEditColHdr[Index(c)] = HWND{};
    g.phEditPageHolder[Index(at.p)] = HWND{};
  } else {
    for (int c = FirstColumn(at.p); c < EndColumn(at.p); ++c) {
      const std::size_t k = Index(at.r * g.nEditCellCols + c);
      std::string text = GetWindowText(g.phEditCell[k]);
      // A text equal to the staged one needs no entry, as CreateGridCell and GridCellText fall
      // back to the staged cell. No older entry can linger, since CreateGridCell erased it when it
      // made the edit.
      if (text != g.lpszEditCells[k].view()) g.keptCellTexts[k] = std::move(text);
      // Otherwise Cut, Copy or Paste could reach a handle that the system has since given to
      // another window.
      if (g.hwndTransFocus == g.phEditCell[k]) g.hwndTransFocus = HWND{};
      g.phEditCell[k] = HWND{};
    }
    if (g.hwndTransFocus == g.phEditRowHdr[RowBandIndex(at)]) g.hwndTransFocus = HWND{};
    g.phEditRowHdr[RowBandIndex(at)] = HWND{};
    g.phEditRowHolder[RowBandIndex(at)] = HWND{};
  }
  DestroyWindow(band);
}

// The scrolled geometry of a band (the creation geometry differs in x and width).
void MoveGridRow(int G, int pos) {
  // With h = 20 and pos = 4, grid row 10 goes to y = 120, or to 118 if it is a column band.
  const int h = gridEdit.cyTransLine;
  const bool columnBand = RowAt(G)->r < 0;
  if (columnBand) {
    MoveWindow(BandOf(G), 80, (G - pos) * h - 2, kMovedBandWidth, h + 2, TRUE);
  } else {
    MoveWindow(BandOf(G), 20, (G - pos) * h, kMovedBandWidth, h + 2, TRUE);
  }
}

// The grid rows that can be seen at pos, with a row to spare at either end.
std::pair<int, int> RowsInView(int pos) {
  RECT client{};
  GetClientRect(gridEdit.hwndTrans, &client);
  const int h = std::max(GridLineHeight(), 1);
  return {pos - 1, pos + (client.bottom - client.top) / h + 1};
}

// Makes the bands in view at pos that are not made yet and destroys those out of view.
void MakeRowsInView(int pos) {
  GridEditState& g = gridEdit;
  const auto [first, last] = RowsInView(pos);
  std::vector<int> made;
  for (const int G : g.madeGridRows) {
    if (G < first || G > last)
      DestroyGridRow(G);
    else
      made.push_back(G);
  }
  // The search needs a sorted list, and made loses its order when rows above the surviving ones
  // are appended, so the search uses this copy.
  const std::vector<int> before = made;
  for (int G = std::max(first, g_firstBandRow); G <= last; ++G) {
    if (!RowAt(G) || std::binary_search(before.begin(), before.end(), G)) continue;
    MakeGridRow(G);
    // Before the first relayout a new band keeps its creation place; afterwards it must join the
    // others at the scrolled one.
    if (g.bTransMoved) MoveGridRow(G, pos);
    made.push_back(G);
  }
  std::sort(made.begin(), made.end());
  g.madeGridRows = std::move(made);
}

void ShowAndUpdate(HWND hwnd) {
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
}

void PaintGrid(HWND hwnd, int /*pos*/) {
  PAINTSTRUCT ps;
  BeginPaint(hwnd, &ps);
  const GridEditState& g = gridEdit;
  for (const int G : g.madeGridRows) {
    ShowAndUpdate(BandOf(G));
    for (const HWND edit : GetChildWindows(BandOf(G))) ShowAndUpdate(edit);
  }
  ShowAndUpdate(g.hwndTransOK);
  EndPaint(hwnd, &ps);
}

int ScrolledPosition(WPARAM wParam) {
  const GridEditState& g = gridEdit;
  // A page is the number of whole lines in the client area: 410 pixels and lines of 20 give 20.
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
  g.iTransVPos = pos;
  // Runs even when the position did not change, so the first scroll message already switches the
  // bands to their scrolled x and width.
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
  // WM_CREATE runs inside this call and derives the scroll range from nEditRows and nEditPages, so
  // both must be set beforehand. hwndTrans takes the new handle only afterwards.
  gridEdit.hwndTrans = CreateWindow("Trans", gridEdit.szMatrixTitle, style, 60, 90, 600, 450,
                                    HWND{}, HMENU{}, mainWindow.hInst, nullptr);
}

// Needs hwndTrans, the parent of the bar and the bands. The lists are cleared first so that no row
// or typed text of an earlier matrix is taken for one of this matrix.
void CreateGridContents() {
  GridEditState& g = gridEdit;
  g.madeGridRows.clear();
  g.keptCellTexts.clear();
  g.bTransMoved = false;
  CreateGridButtonBar(0);
  CreateGridBands(3);
}

void CreateGridBands(int row0) {
  g_firstBandRow = row0;
  MakeRowsInView(gridEdit.iTransVPos);
}

// MakeRowsInView already moves the bands it makes, since bTransMoved is set first. The copy of the
// earlier list then tells which bands were there before and still need moving.
void RelayoutGrid(int pos) {
  GridEditState& g = gridEdit;
  g.bTransMoved = true;
  const std::vector<int> before = g.madeGridRows;
  MakeRowsInView(pos);  // the new bands come in their place
  for (const int G : g.madeGridRows)
    if (std::binary_search(before.begin(), before.end(), G)) MoveGridRow(G, pos);
}

// With g_firstBandRow 3, 5 rows and pos 4, page 1 has q = 5, and back again pos = 2 - 5 + 7 = 4.
void RelayoutGridBlock(int p, int q) {
  // q = first - 1 - pos + p x (rows + 2), so pos follows from it.
  const int pos = g_firstBandRow - 1 - q + p * (gridEdit.nEditRows + 2);
  for (const int G : gridEdit.madeGridRows)
    if (RowAt(G)->p == p) MoveGridRow(G, pos);
}

// A cell is read from its live edit, else from the text kept when its band was destroyed, else
// from the staging area, so cells that were never in view can be read too. The grid window must
// still exist, because WM_DESTROY does not empty phEditCell.
std::string GridCellText(int r, int c) {
  const GridEditState& g = gridEdit;
  const std::size_t k = Index(r * g.nEditCellCols + c);
  if (g.phEditCell[k] != HWND{}) return GetWindowText(g.phEditCell[k]);
  if (const auto kept = g.keptCellTexts.find(k); kept != g.keptCellTexts.end())
    return kept->second;
  return std::string(g.lpszEditCells[k].view());
}

LRESULT GridWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  GridEditState& g = gridEdit;
  switch (message) {
    case WM_CREATE:
      g.cyTransLine = GridLineHeight();
      // For 5 rows on 3 pages this is 6 x 3 + 1 = 19.
      g.nTransVMax = (g.nEditRows + 1) * g.nEditPages + 1;
      SetScrollRange(hwnd, SB_VERT, 0, g.nTransVMax, FALSE);
      g.iTransVPos = 0;
      SetScrollPos(hwnd, SB_VERT, g.iTransVPos, TRUE);
      return 0;
    case WM_SIZE:
      // A size can arrive before hwndTrans and the bar are set; then only the client size is
      // stored and no band is made.
      g.cxTransClient = LOWORD(static_cast<WPARAM>(lParam));
      g.cyTransClient = HIWORD(static_cast<WPARAM>(lParam));
      // A taller window shows more rows; their bands are made now.
      if (hwnd == g.hwndTrans && g.hwndTransOK != HWND{}) MakeRowsInView(g.iTransVPos);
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
  // An edit sends EN_SETFOCUS to its parent band, with its own handle in lParam, so the focus is
  // recorded here and not in GridWndProc.
  if (message == WM_COMMAND && HIWORD(wParam) == EN_SETFOCUS) {
    gridEdit.hwndTransFocus = HwndFromLParam(lParam);
    return 0;
  }
  return GridColumnBandWndProc(hwnd, message, wParam, lParam);
}

LRESULT GridColumnBandWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return RowHolderWndProc(hwnd, message, wParam, lParam);
}
