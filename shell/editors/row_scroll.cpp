/*
 * Turns scroll-bar codes into unclamped row positions and gives row holder windows their plain
 * message handling.
 */
#include "shell/editors/row_scroll.h"

#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/window.h"

int RowScrollTarget(WPARAM wParam, int pos, int page, int thumbOffset) {
  switch (LOWORD(wParam)) {
    case SB_LINEUP:
      return pos - 1;
    case SB_LINEDOWN:
      return pos + 1;
    case SB_PAGEUP:
      return pos - page;
    case SB_PAGEDOWN:
      return pos + page;
    case SB_THUMBPOSITION:
      return HIWORD(wParam) + thumbOffset;
    // SB_THUMBTRACK lands here, so dragging the thumb scrolls nothing until it is released.
    default:
      return pos;
  }
}

LRESULT RowHolderWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // BeginPaint validates the update region; without this pair Windows would keep sending
      // WM_PAINT.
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
