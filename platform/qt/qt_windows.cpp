/*
 * Keeps one widget per layer window in a registry keyed by handle, and copies the layer's state
 * into it. EnsureWidget creates a missing widget, parents and owners first, registers it and then
 * syncs it under a SyncGuard. ForgetWidget takes it out again, but deletion waits in a graveyard
 * that is emptied from the event loop, and only while no ActionScope is open. Dialog windows also
 * have their rectangles scaled to the font.
 */
#include "platform/qt/qt_windows.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "platform/dialog.h"
#include "platform/qt/qt_metrics.h"
#include "platform/qt/qt_widgets.h"
#include "platform/resource.h"
#include "platform/window.h"

namespace qtbackend {
namespace {

// Qt may delete a widget together with its parent; the QPointer then turns null while `layer`
// dangles, so test `widget` before using `layer`.
struct Entry {
  QPointer<QWidget> widget;
  LayerWidget* layer = nullptr;  // the same object as `widget`, valid while `widget` is
};

std::map<HWND, Entry>& Registry() {
  static std::map<HWND, Entry> registry;
  return registry;
}

int g_syncDepth = 0;
int g_actionDepth = 0;
std::vector<QPointer<QWidget>> g_graveyard;

// Does nothing while an action is open; the outermost ActionScope schedules another flush when it
// ends. The list is swapped out first, so a destructor that adds to the graveyard does not disturb
// the loop, and an entry Qt has already deleted is null and harmless to delete.
void FlushGraveyard() {
  if (g_actionDepth > 0) return;
  std::vector<QPointer<QWidget>> dead;
  dead.swap(g_graveyard);
  for (auto& w : dead) delete w.data();
}

void ScheduleFlush() {
  QTimer::singleShot(0, [] { FlushGraveyard(); });
}

// IsWindowVisible also looks at the ancestors; Qt does that part itself.
bool OwnVisibleFlag(HWND hwnd) {
  return (GetWindowLongPtr(hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool IsChild(HWND hwnd) {
  return (GetWindowLongPtr(hwnd, GWL_STYLE) & WS_CHILD) != 0;
}

LayerWidget* Create(HWND hwnd) {
  if (!IsChild(hwnd)) {
    // The owner's widget is created first if need be, since the new dialog or sheet takes its
    // top-level window as Qt parent.
    LayerWidget* ownerWidget = GetWindowOwner(hwnd) ? EnsureWidget(GetWindowOwner(hwnd)) : nullptr;
    QWidget* owner = ownerWidget ? ownerWidget->AsWidget()->window() : nullptr;
    if (ClassIs(hwnd, DIALOG_CLASS)) return CreateDialogWidget(hwnd, owner);
    if (ClassIs(hwnd, PROPSHEET_CLASS)) return CreateSheetWidget(hwnd, owner);
    return CreateFrameWidget(hwnd, nullptr);
  }
  LayerWidget* parent = EnsureWidget(GetParent(hwnd));
  if (!parent) return nullptr;
  if (ClassIs(hwnd, DIALOG_CLASS) && ClassIs(parent->Hwnd(), PROPSHEET_CLASS)) {
    return CreatePageWidget(hwnd, *parent);
  }
  // Built-in controls are tried first; nullptr means another class, which becomes a frame inside
  // the parent's client area.
  if (LayerWidget* control = CreateControlWidget(hwnd, parent->ClientArea())) return control;
  return CreateFrameWidget(hwnd, parent->ClientArea());
}

}  // namespace

DWORD StyleOf(HWND hwnd) {
  return static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE));
}

// Only the window's class name is lowered, so the argument must already be lower case. The size
// test comes first because std::equal reads as many characters from the second text as the first
// one has.
bool ClassIs(HWND hwnd, std::string_view lowerCaseName) {
  const std::string cls = GetClassName(hwnd);
  return cls.size() == lowerCaseName.size() &&
         std::equal(cls.begin(), cls.end(), lowerCaseName.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

void LayerWidget::Sync(WindowChange change) {
  switch (change) {
    case WindowChange::Geometry:
      SyncChildGeometry();
      break;
    case WindowChange::Visibility:
      SyncVisibility();
      break;
    case WindowChange::Enabled:
      SyncEnabled();
      break;
    case WindowChange::Focus:
      if (!AsWidget()->hasFocus()) AsWidget()->setFocus(Qt::OtherFocusReason);
      break;
    default:
      break;
  }
}

void LayerWidget::SyncAll() {
  SyncChildGeometry();
  SyncEnabled();
  SyncVisibility();
}

void LayerWidget::SyncChildGeometry() {
  if (!AsWidget()->isWindow()) AsWidget()->setGeometry(ChildRect(hwnd_));
}

void LayerWidget::SyncVisibility() {
  QWidget* w = AsWidget();
  // A top-level window is shown by its own kind (dialogs by their modal loop).
  if (!w->isWindow()) w->setVisible(OwnVisibleFlag(hwnd_));
}

void LayerWidget::SyncEnabled() {
  QWidget* w = AsWidget();
  // A top-level window disabled under a dialog or an owned box is blocked by that window's
  // modality; graying it all would only make it unreadable.
  if (!w->isWindow()) w->setEnabled(IsWindowEnabled(hwnd_) != FALSE);
}

QWidget* WidgetOf(HWND hwnd) {
  const auto it = Registry().find(hwnd);
  return it == Registry().end() ? nullptr : it->second.widget.data();
}

LayerWidget* LayerWidgetOf(HWND hwnd) {
  const auto it = Registry().find(hwnd);
  if (it == Registry().end() || !it->second.widget) return nullptr;
  return it->second.layer;
}

// Walks up from an inner widget to the nearest one that mirrors a layer window, and returns a zero
// handle if there is none.
HWND HwndOfWidget(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    if (const auto* layer = dynamic_cast<const LayerWidget*>(widget)) return layer->Hwnd();
  }
  return HWND{};
}

LayerWidget* EnsureWidget(HWND hwnd) {
  if (!IsWindow(hwnd)) return nullptr;
  if (LayerWidget* existing = LayerWidgetOf(hwnd)) return existing;
  LayerWidget* created = Create(hwnd);
  if (!created) return nullptr;
  // A window that clips its siblings is drawn under them: rows that scroll pass beneath a
  // button bar that stays.
  if (IsChild(hwnd) && (StyleOf(hwnd) & WS_CLIPSIBLINGS)) created->AsWidget()->lower();
  // Registered before the sync, so a lookup made during SyncAll finds this widget instead of
  // creating a second one.
  Registry()[hwnd] = {created->AsWidget(), created};
  SyncGuard guard;
  created->SyncAll();
  return created;
}

void ResyncTree(HWND hwnd) {
  LayerWidget* w = EnsureWidget(hwnd);
  if (!w) return;
  {
    const SyncGuard guard;
    w->SyncAll();
  }
  // EnsureWidget in the recursive call also creates children that have no widget yet.
  for (HWND child : GetChildWindows(hwnd)) ResyncTree(child);
}

void ForgetWidget(HWND hwnd) {
  const auto it = Registry().find(hwnd);
  if (it == Registry().end()) return;
  QPointer<QWidget> widget = it->second.widget;
  // From here on the handle no longer finds the widget, although the object lives until the
  // graveyard is flushed.
  Registry().erase(it);
  if (!widget) return;
  widget->hide();
  // Children of the window are forgotten before it; detach this one so deleting its parent
  // later does not delete it twice, and delete it from the event loop.
  if (!widget->isWindow()) widget->setParent(nullptr);
  g_graveyard.push_back(widget);
  ScheduleFlush();
}

ActionScope::ActionScope() {
  ++g_actionDepth;
}
ActionScope::~ActionScope() {
  // A flush timer that fired in a nested loop during the action deleted nothing, so a new one is
  // needed here.
  if (--g_actionDepth == 0 && !g_graveyard.empty()) ScheduleFlush();
}

// The pointers are copied and the registry cleared before anything is deleted, so destructors find
// no entry for a dying widget. Deleting a top-level widget deletes its children too, and their
// pointers in the list turn null.
void ForgetAllWidgets() {
  std::vector<QPointer<QWidget>> widgets;
  for (auto& [hwnd, entry] : Registry()) widgets.push_back(entry.widget);
  Registry().clear();
  for (auto& w : widgets) {
    if (w && w->isWindow()) delete w.data();
  }
  FlushGraveyard();
}

bool IsSyncing() {
  return g_syncDepth > 0;
}
// A depth rather than a flag: guards nest, as when creating one widget leads to another, and an
// inner guard must not end the outer one's sync.
SyncGuard::SyncGuard() {
  ++g_syncDepth;
}
SyncGuard::~SyncGuard() {
  --g_syncDepth;
}

Scale ScaleOf(HWND hwnd) {
  // A control counts through the dialog it belongs to, a dialog window through its own class;
  // other windows keep the scale of 1.
  if (!GetDialogOf(hwnd) && !ClassIs(hwnd, DIALOG_CLASS)) return {};
  return DialogScale();
}

Scale DialogScale() {
  const ::DialogBaseUnits layer = GetDialogBaseUnits();
  const BaseUnits font = FontBaseUnits();
  return {double(font.cx) / layer.cx, double(font.cy) / layer.cy};
}

QRect Scaled(const QRect& r, Scale s) {
  const auto sx = [&](int v) { return int(std::lround(v * s.x)); };
  const auto sy = [&](int v) { return int(std::lround(v * s.y)); };
  // Scales both edges rather than the width, so rectangles that touch still touch after rounding.
  // At 1.25, left 2 and width 3 give edges 3 and 6, and a neighbour starting at 5 also lands on 6;
  // a width scaled alone would be 4 and overlap it. The -1 is there because QRect's corner points
  // are inclusive.
  return QRect(QPoint(sx(r.left()), sy(r.top())),
               QPoint(sx(r.left() + r.width()) - 1, sy(r.top() + r.height()) - 1));
}

QRect ChildRect(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  POINT topLeft{r.left, r.top};
  ScreenToClient(GetParent(hwnd), &topLeft);
  return Scaled(QRect(topLeft.x, topLeft.y, r.right - r.left, r.bottom - r.top), ScaleOf(hwnd));
}

}  // namespace qtbackend
