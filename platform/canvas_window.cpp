/*
 * Gives each paint of a window its canvas. With a factory installed, a canvas is made per paint,
 * owned by the PAINTSTRUCT and destroyed by EndPaint. Otherwise the paint borrows a
 * RecordingCanvas from a map keyed by window handle, which outlives the paint so that its content
 * can be read afterwards.
 */
#include <map>

#include "platform/canvas.h"
#include "platform/canvas_recording.h"
#include "platform/window.h"

namespace {

std::map<HWND, std::unique_ptr<RecordingCanvas>>& WindowCanvases() {
  static std::map<HWND, std::unique_ptr<RecordingCanvas>> canvases;
  return canvases;
}

// The headless screen of a window; a new client size starts it blank.
RecordingCanvas& HeadlessWindowCanvas(HWND hwnd, SIZE client) {
  auto& slot = WindowCanvases()[hwnd];
  // An empty slot, just made by the lookup above, is filled here as well.
  if (!slot || slot->GetSize().cx != client.cx || slot->GetSize().cy != client.cy) {
    slot = std::make_unique<RecordingCanvas>(client);
  }
  // Mapping, pen and position start afresh for the paint, while the recorded content stays.
  slot->RestoreDefaults();
  return *slot;
}

}  // namespace

Canvas* BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  if (!ps) return nullptr;
  *ps = PAINTSTRUCT{};
  RECT client{};
  if (!IsWindow(hwnd) || !GetClientRect(hwnd, &client)) {
    ps->owned = std::make_unique<RecordingCanvas>(SIZE{});
    ps->hdc = ps->owned.get();
    return ps->hdc;
  }
  BOOL erase = FALSE;
  if (!GetUpdateState(hwnd, &ps->rcPaint, &erase)) ps->rcPaint = RECT{};
  ps->fErase = erase;
  // Comes after GetUpdateState, since validating the window discards the invalid rectangle that
  // was just read.
  ValidateRect(hwnd, nullptr);
  const SIZE size{client.right - client.left, client.bottom - client.top};
  if (CanvasFactory* factory = CurrentCanvasFactory()) {
    ps->owned = factory->CreateForWindow(hwnd, size);
    ps->hdc = ps->owned.get();
  } else {
    ps->hdc = &HeadlessWindowCanvas(hwnd, size);
  }
  // Every window class of the program has the white background.
  if (erase) ps->hdc->FillRect(ps->rcPaint, kWhite);
  return ps->hdc;
}

BOOL EndPaint(HWND /*hwnd*/, PAINTSTRUCT* ps) {
  if (!ps) return FALSE;
  ps->hdc = nullptr;
  // Does nothing for a borrowed headless canvas, because `owned` is then empty.
  ps->owned.reset();
  return TRUE;
}

namespace headless {

RecordingCanvas* WindowCanvas(HWND hwnd) {
  const auto it = WindowCanvases().find(hwnd);
  return it == WindowCanvases().end() ? nullptr : it->second.get();
}

void ResetWindowCanvases() {
  WindowCanvases().clear();
}

}  // namespace headless
