// The grid's button bar: OK stores every cell's text in the staged matrix, Cancel stores
// nothing; both close the grid window.
#include <string>

#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "shell/editors/grid.h"
#include "shell/editors/grid_text.h"
#include "shell/mainwindow.h"
#include "shell/typed_numbers.h"

namespace {

std::size_t Index(int i) {
  return static_cast<std::size_t>(i);
}

// The first cell holding a "~" or a text that is not a number is refused, with its row and
// column, and the grid stays open.
bool RefuseTildeInCells() {
  const GridEditState& g = gridEdit;
  for (int r = 0; r < g.nEditRows; ++r) {
    for (int c = 0; c < g.nEditCols; ++c) {
      const std::string text = GridCellText(r, c);
      const std::string where =
          "a cell (row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1) + ")";
      if (RefuseTilde(text, where)) return true;
      const NumberKind kind = g.bWholeNumbers ? NumberKind::Whole : NumberKind::Real;
      if (RefuseNonNumber(HWND{}, szAppName, text, where, kind)) return true;
    }
  }
  return false;
}

// Nothing is stored once the staging area has been handed back.
void StoreCells() {
  GridEditState& g = gridEdit;
  if (!g.bStagingInUse) return;
  for (int r = 0; r < g.nEditRows; ++r) {
    for (int c = 0; c < g.nEditCols; ++c) {
      const std::size_t k = Index(r * g.nEditCellCols + c);
      g.lpszEditCells[k] = GridCellText(r, c);  // cut to the cell's room
    }
  }
  g.bCellsStored = true;
}

}  // namespace

LRESULT GridButtonBarWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // The scratch edit of the bar shares id 1 with OK: only a click counts.
      if (HIWORD(wParam) != BN_CLICKED) return 0;
      if (LOWORD(wParam) == kGridOk) {
        if (RefuseTildeInCells()) return 0;
        StoreCells();
        SendMessage(gridEdit.hwndTrans, WM_CLOSE, 0, 0);
      } else if (LOWORD(wParam) == kGridCancel) {
        SendMessage(gridEdit.hwndTrans, WM_CLOSE, 0, 0);
      }
      return 0;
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
