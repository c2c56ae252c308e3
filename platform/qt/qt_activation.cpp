#include "platform/qt/qt_activation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include "platform/qt/qt_windows.h"
#include "platform/window.h"

namespace qtbackend {
namespace {

// How long the answer to a request may take before the desktop's own activations count again
// (a window manager may refuse a request and never answer it).
constexpr qint64 kAnswerMs = 1500;

struct Pending {
  QPointer<QWidget> window;
  QElapsedTimer since;
};

Pending& Request() {
  static Pending pending;
  return pending;
}

// The window whose desktop activation the layer is following right now.
QPointer<QWidget>& Following() {
  static QPointer<QWidget> following;
  return following;
}

// True while a request of the layer is still unanswered; an expired one is forgotten.
bool Waiting() {
  Pending& p = Request();
  if (!p.window) return false;
  if (p.since.elapsed() < kAnswerMs && p.window->isVisible()) return true;
  p.window.clear();
  return false;
}

}  // namespace

void LayerActivated(QWidget& window) {
  if (Following() == &window) return;
  if (Waiting()) {
    // The layer has moved on while its last request is still unanswered.
    if (Request().window != &window) AskActivation(window);
    return;
  }
  if (!window.isActiveWindow()) AskActivation(window);
}

void AskActivation(QWidget& window) {
  if (!window.isVisible()) return;
  Pending& p = Request();
  p.window = &window;
  p.since.start();
  window.raise();
  window.activateWindow();
}

void DesktopActivated(HWND hwnd, QWidget& window) {
  Pending& p = Request();
  if (Waiting()) {
    // The answer to the layer's request, or an event from before it.
    if (p.window == &window) p.window.clear();
    return;
  }
  if (!IsWindowEnabled(hwnd)) {
    // A window blocked by a dialog or a box: the one that blocks it takes the keyboard, as
    // the user cannot work in the window itself.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != &window && modal->isVisible()) AskActivation(*modal);
    return;
  }
  if (GetActiveWindow() == hwnd) return;
  QPointer<QWidget>& following = Following();
  const QPointer<QWidget> outer = following;
  following = &window;
  const ActionScope scope;
  SetActiveWindow(hwnd);
  following = outer;
}

bool DesktopFocusCounts(const QWidget& window) {
  return !Waiting() || Request().window == &window;
}

void ForgetActivation() {
  Request().window.clear();
  Following().clear();
}

}  // namespace qtbackend
