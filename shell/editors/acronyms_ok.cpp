// The acronyms window's button row: OK copies every edit into the store's lists, Cancel
// copies nothing; both close the window.
#include <string>

#include "platform/canvas.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "shell/editors/acronyms.h"
#include "shell/editors/acronyms_kinds.h"
#include "shell/editors/grid_text.h"
#include "shell/mainwindow.h"

namespace {

std::size_t Index(int i) {
  return static_cast<std::size_t>(i);
}

// The rows were built for the counts of the window's opening; a model whose counts or lists
// changed since then would get its labels on the wrong elements.
bool CountsUnchanged() {
  for (int kind = 0; kind < kAcrKinds; ++kind) {
    const AcrKindInfo info = AcrKindOf(kind);
    const int built = acronymsWindow.blocks[Index(kind)].nBuilt;
    // A longer list passes; a shorter one would make CopyEdit index past its end.
    if (info.count != built || info.acronyms->size() < Index(built)) return false;
    if (info.names != nullptr && info.names->size() < Index(built)) return false;
  }
  return true;
}

// Checks all edits before StoreEdits writes any, so a refusal leaves the store untouched. Elements
// are counted from 1 in the message: index 0 of the first block is "state 1".
bool RefuseTildeInEdits() {
  for (int kind = 0; kind < kAcrKinds; ++kind) {
    const AcrKindInfo info = AcrKindOf(kind);
    const AcrBlockHandles& b = acronymsWindow.blocks[Index(kind)];
    for (int i = 0; i < b.nBuilt; ++i) {
      const std::string element = std::string(info.element) + " " + std::to_string(i + 1);
      if (RefuseTilde(GetWindowText(b.phAcronym[Index(i)]), "the acronym of " + element)) {
        return true;
      }
      if (!b.phName.empty() &&
          RefuseTilde(GetWindowText(b.phName[Index(i)]), "the name of " + element)) {
        return true;
      }
    }
  }
  return false;
}

// Returns whether a slot changed.
template <typename List>
bool CopyEdit(HWND edit, List& list, int i) {
  auto& slot = list[Index(i)];
  // The comparison is made with what the slot really holds after the assignment, so text that
  // differs only in the part cut off does not count as a change.
  const auto before = slot;
  slot = GetWindowText(edit);  // cut to the slot's room
  return slot != before;
}

bool StoreEdits() {
  bool changed = false;
  for (int kind = 0; kind < kAcrKinds; ++kind) {
    const AcrKindInfo info = AcrKindOf(kind);
    const AcrBlockHandles& b = acronymsWindow.blocks[Index(kind)];
    for (int i = 0; i < b.nBuilt; ++i) {
      // CopyEdit must stand left of the ||: on the right it would be skipped once changed is true,
      // and the later edits would be lost.
      changed = CopyEdit(b.phAcronym[Index(i)], *info.acronyms, i) || changed;
      if (!b.phName.empty()) changed = CopyEdit(b.phName[Index(i)], *info.names, i) || changed;
    }
  }
  return changed;
}

void AcrOk() {
  if (!CountsUnchanged()) {
    MessageBox(HWND{},
               "The model's sizes changed while the acronyms window was open, so its acronyms "
               "and names were not stored.",
               szAppName, MB_OK | MB_ICONEXCLAMATION);
  } else {
    // The window stays open with its texts, so the user can correct the refused edit.
    if (RefuseTildeInEdits()) return;
    if (StoreEdits()) MarkModelChanged();
  }
  // When this returns, the window is destroyed and WM_DESTROY has emptied the blocks, so their
  // handles must not be used afterwards.
  SendMessage(acronymsWindow.hwndAcr, WM_CLOSE, 0, 0);
}

}  // namespace

LRESULT AcrOKHolderWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // The edit in this row sends its notifications here too; they are dropped.
      if (HIWORD(wParam) != BN_CLICKED) return 0;
      if (LOWORD(wParam) == kAcrOk) AcrOk();
      if (LOWORD(wParam) == kAcrCancel) SendMessage(acronymsWindow.hwndAcr, WM_CLOSE, 0, 0);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // Draws nothing, but the pair marks the area as painted; without it WM_PAINT would keep
      // coming.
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
