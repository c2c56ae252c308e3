/*
 * Passes user-facing requests to the installed back end, or to the headless one while no back end
 * is set. A message box runs inside paired modal and owner calls, undone in reverse order once the
 * box returns. Wait cursor requests are counted, so nested begins and ends reach the back end only
 * at the outermost pair.
 */
#include "platform/backend.h"
#include "platform/cursor.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "platform/window_table.h"

namespace {

Backend* g_backend = nullptr;
int g_waitDepth = 0;

}  // namespace

Backend& CurrentBackend() {
  return g_backend ? *g_backend : HeadlessBackend();
}

void SetBackend(Backend* backend) {
  g_backend = backend;
}

void Backend::RunDialog(HWND) {}
void Backend::RunPropertySheet(HWND) {}
bool Backend::WaitForUser() {
  return false;
}

// For example, WS_THICKFRAME with a full caption and a menu gives top 4 + 19 + 20 = 43 and 4 on
// the other sides.
RECT Backend::NonClientInsets(DWORD style, bool hasMenu) {
  RECT in{};
  const LONG frame = (style & WS_THICKFRAME) ? 4 : (style & (WS_BORDER | WS_DLGFRAME)) ? 1 : 0;
  in.left = in.right = in.top = in.bottom = frame;
  if ((style & WS_CAPTION) == WS_CAPTION) in.top += 19;
  if (hasMenu) in.top += 20;
  if (style & WS_VSCROLL) in.right += 16;
  if (style & WS_HSCROLL) in.bottom += 16;
  return in;
}

int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type) {
  // A box for a window that is gone is not shown.
  if (owner != HWND{} && !IsWindow(owner)) return 0;
  winlayer::EnterModal();
  const HWND disabled = winlayer::DisableOwner(owner);
  const int result = CurrentBackend().ShowMessageBox(owner, text, caption, type);
  winlayer::RestoreOwner(disabled, owner);
  winlayer::LeaveModal();
  return result;
}

void BeginWaitCursor() {
  if (g_waitDepth++ == 0) CurrentBackend().WaitCursorChanged(true);
}

void EndWaitCursor() {
  if (g_waitDepth == 0) return;
  if (--g_waitDepth == 0) CurrentBackend().WaitCursorChanged(false);
}

bool IsWaitCursorShown() {
  return g_waitDepth > 0;
}

namespace winlayer {

// Drops the count without telling the back end.
void ResetWaitCursor() {
  g_waitDepth = 0;
}

}  // namespace winlayer
