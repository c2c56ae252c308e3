#include "shell/editors/editing_windows.h"

#include "platform/window.h"
#include "shell/editors/acronyms.h"
#include "shell/editors/description.h"

void CloseEditingWindows() {
  // Destroying a window resets its globals (WM_DESTROY), so a later OK finds nothing to store.
  if (acronymsWindow.hwndAcr != HWND{}) DestroyWindow(acronymsWindow.hwndAcr);
  if (descriptionWindow.hwndDesc != HWND{}) DestroyWindow(descriptionWindow.hwndDesc);
}
