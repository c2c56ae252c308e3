/*
 * Gives a running Monte Carlo command a progress bar and a Cancel button, and lets its loop find
 * out whether the user wants to stop. A click on the button or Escape ends up in CancelWndProc,
 * which does no more than set a file-wide flag. Nothing is interrupted by that: the command has to
 * call Poll between runs and act on the answer. The flag belongs to the file and not to the
 * object, so two bars alive together would share one answer.
 */
#include "solvers/montecarlo/compare_progress.h"

#include "platform/backend.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/window.h"

namespace {

constexpr const char* kCancelClass = "PelkiMcCancel";
constexpr auto kPollInterval = std::chrono::milliseconds(30);

// Set by the Cancel button or Escape; read by the command that owns the window.
bool cancelRequested = false;

LRESULT CancelWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if ((message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) ||
      (message == WM_KEYDOWN && wParam == VK_ESCAPE)) {
    cancelRequested = true;
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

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

  WNDCLASS wc;
  wc.lpfnWndProc = CancelWndProc;
  wc.lpszClassName = kCancelClass;
  RegisterClass(wc);  // already registered from an earlier command: kept
  // The flag outlives the object, so without this reset a cancel from the previous command would
  // end the new one at its first Poll.
  cancelRequested = false;
  const int width = 10 * GetSystemMetrics(SM_CXVSCROLL);
  hwndCancel_ = CreateWindowEx(0, kCancelClass, "", WS_CHILD | WS_VISIBLE, rc.right / 2,
                               rc.bottom - h, width, h, parent, HMENU{}, HINSTANCE{}, nullptr);
  CreateWindowEx(0, BUTTON_CLASS, "Cancel", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, width, h,
                 hwndCancel_, ChildId(IDCANCEL), HINSTANCE{}, nullptr);
  // The holder window takes the focus rather than the button, so that Escape arrives at
  // CancelWndProc as a key message.
  focusBefore_ = SetFocus(hwndCancel_);
  lastPoll_ = std::chrono::steady_clock::now();
}

ProgressBar::~ProgressBar() {
  Destroy();
}

void ProgressBar::Step() {
  SendMessage(hwndProgress_, PBM_STEPIT, 0, 0);
}

void ProgressBar::SetPosition(int runs) {
  SendMessage(hwndProgress_, PBM_SETPOS, static_cast<WPARAM>(runs), 0);
}

bool ProgressBar::Poll(bool now) {
  const auto time = std::chrono::steady_clock::now();
  // At most one dispatch per poll interval keeps the call cheap enough for a tight loop; a cancel
  // handled during LetUserIn is already in the value returned below.
  if (now || time - lastPoll_ >= kPollInterval) {
    lastPoll_ = time;
    LetUserIn();
  }
  return cancelRequested;
}

bool ProgressBar::Cancelled() const {
  return cancelRequested;
}

// May be called before the destructor runs: the handles are cleared at the end, so the second call
// does nothing. The button goes with its parent window.
void ProgressBar::Destroy() {
  if (hwndCancel_ != HWND{}) {
    DestroyWindow(hwndCancel_);
    if (IsWindow(focusBefore_)) SetFocus(focusBefore_);
  }
  if (hwndProgress_ != HWND{}) DestroyWindow(hwndProgress_);
  hwndProgress_ = HWND{};
  hwndCancel_ = HWND{};
}

std::string McCancelledText(int done, int runs) {
  return "Cancelled after " + std::to_string(done) + " of " + std::to_string(runs) +
         " Monte Carlo runs.";
}
