#include "platform/backend.h"
#include "platform/cursor.h"
#include "platform/headless.h"
#include "platform/messagebox.h"

namespace {

Backend* g_backend = nullptr;
int g_waitDepth = 0;

}  // namespace

Backend& CurrentBackend() { return g_backend ? *g_backend : HeadlessBackend(); }

void SetBackend(Backend* backend) { g_backend = backend; }

int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type) {
  return CurrentBackend().ShowMessageBox(owner, text, caption, type);
}

void BeginWaitCursor() {
  if (g_waitDepth++ == 0) CurrentBackend().WaitCursorChanged(true);
}

void EndWaitCursor() {
  if (g_waitDepth == 0) return;
  if (--g_waitDepth == 0) CurrentBackend().WaitCursorChanged(false);
}

bool IsWaitCursorShown() { return g_waitDepth > 0; }
