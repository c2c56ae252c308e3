#include "solvers/montecarlo/compare_progress.h"

#include "platform/messages.h"
#include "platform/window.h"

ProgressBar::ProgressBar(HWND parent, int runs) {
  InitCommonControls();
  RECT rc{};
  GetClientRect(parent, &rc);
  const int h = GetSystemMetrics(SM_CYVSCROLL);
  hwndProgress_ =
      CreateWindowEx(0, PROGRESS_CLASS, "", WS_CHILD | WS_VISIBLE | WS_BORDER, rc.left,
                     rc.bottom - h, rc.right / 2, h, parent, HMENU{}, HINSTANCE{}, nullptr);
  SendMessage(hwndProgress_, PBM_SETRANGE, 0, MAKELPARAM(0, static_cast<unsigned>(runs)));
  SendMessage(hwndProgress_, PBM_SETSTEP, 1, 0);
}

ProgressBar::~ProgressBar() {
  Destroy();
}

void ProgressBar::Step() {
  SendMessage(hwndProgress_, PBM_STEPIT, 0, 0);
}

void ProgressBar::Destroy() {
  if (hwndProgress_ != HWND{}) DestroyWindow(hwndProgress_);
  hwndProgress_ = HWND{};
}
