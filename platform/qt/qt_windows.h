// The widgets that mirror the layer's windows. Each mirrored window has one widget that
// implements LayerWidget; the registry finds it by handle.
//
// Direction of the data: the layer owns every value. A widget shows what the layer holds
// (Sync) and turns what the user does into platform/user.h calls; while it is being synced,
// its own change signals are ignored (SyncGuard), so nothing echoes back.
#pragma once

#include <QRect>
#include <QWidget>
#include <string_view>

#include "platform/backend.h"
#include "platform/types.h"

namespace qtbackend {

class LayerWidget {
 public:
  explicit LayerWidget(HWND hwnd) : hwnd_(hwnd) {}
  virtual ~LayerWidget() = default;
  LayerWidget(const LayerWidget&) = delete;
  LayerWidget& operator=(const LayerWidget&) = delete;

  HWND Hwnd() const { return hwnd_; }
  // The widget itself (outermost: for a window with a menu bar, the whole window).
  virtual QWidget* AsWidget() = 0;
  // Where the window's children are placed (its client area).
  virtual QWidget* ClientArea() { return AsWidget(); }
  // Shows what the layer now holds for `change`.
  virtual void Sync(WindowChange change);
  // Shows every value (after creation).
  virtual void SyncAll();

 protected:
  // Geometry, visibility and enabled state of a child window.
  void SyncChildGeometry();
  void SyncVisibility();
  void SyncEnabled();

 private:
  HWND hwnd_;
};

// The window's style bits, and whether its class is the built-in `lowerCaseName` (class names
// compare ignoring case).
DWORD StyleOf(HWND hwnd);
bool ClassIs(HWND hwnd, std::string_view lowerCaseName);

// The widget of `hwnd`, or nullptr.
QWidget* WidgetOf(HWND hwnd);
LayerWidget* LayerWidgetOf(HWND hwnd);
// The handle a widget (or one of its inner widgets) shows, or 0.
HWND HwndOfWidget(const QWidget* widget);

// Creates the widget for a new window (its parent's first, when that one is missing).
LayerWidget* EnsureWidget(HWND hwnd);
// Shows every value of the window and its descendants again (before a dialog is shown: the
// dialog's own state is complete only once its controls exist).
void ResyncTree(HWND hwnd);
// Hides the widget of a destroyed window and deletes it once control is back in the event
// loop (the window may be destroyed from inside one of its own event handlers).
void ForgetWidget(HWND hwnd);
// Deletes every widget (the back end is being uninstalled).
void ForgetAllWidgets();

// Marks a user action in progress: widgets of windows destroyed meanwhile are deleted only
// once the outermost action has returned, since the handler that started it may still be on
// the stack below a nested modal loop.
class ActionScope {
 public:
  ActionScope();
  ~ActionScope();
  ActionScope(const ActionScope&) = delete;
  ActionScope& operator=(const ActionScope&) = delete;
};

// True while the back end applies the layer's state to widgets.
bool IsSyncing();
class SyncGuard {
 public:
  SyncGuard();
  ~SyncGuard();
  SyncGuard(const SyncGuard&) = delete;
  SyncGuard& operator=(const SyncGuard&) = delete;
};

// Pixel scale from the layer's fixed dialog base units to the font's, for windows inside a
// dialog (1 elsewhere): template layouts then fit the real font.
struct Scale {
  double x = 1.0;
  double y = 1.0;
};
Scale ScaleOf(HWND hwnd);
// The scale of every window inside a dialog.
Scale DialogScale();
QRect Scaled(const QRect& r, Scale s);
// A child's rectangle in its parent's client coordinates, scaled for what is shown.
QRect ChildRect(HWND hwnd);

}  // namespace qtbackend
