/*
 * Blocks a caller in a nested event loop until a condition holds. WaitUntil alternates the layer's
 * queue with Qt's events, RunModal shows and hides a window around that wait, and the dialog and
 * sheet loops supply the end condition.
 */
#include "platform/qt/qt_modal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include "platform/backend.h"
#include "platform/dialog.h"
#include "platform/propsheet.h"
#include "platform/qt/qt_activation.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_windows.h"
#include "platform/window.h"

namespace qtbackend {

bool WaitUntil(const std::function<bool()>& done) {
  while (!done()) {
    if (PumpMessages()) return false;
    // The messages just pumped may have met the condition; without this second test the call below
    // could sleep with no event left to wake it.
    if (done()) break;
    PublishLayerClipboard();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
  }
  return true;
}

void RunModal(QWidget& window, QWidget* owner, const std::function<bool()>& done) {
  // The window may be deleted while the loop runs. The guard then turns null, which also ends the
  // wait and skips the hide.
  QPointer<QWidget> guard(&window);
  window.setWindowModality(owner ? Qt::WindowModal : Qt::NonModal);
  window.show();
  AskActivation(window);
  WaitUntil([&] { return !guard || done(); });
  if (guard) guard->hide();
  // The keyboard goes back to the dialog still waiting below, or else to the layer's active
  // window, not to whatever window the desktop picks.
  QWidget* next = QApplication::activeModalWidget();
  if (!next) {
    QWidget* active = WidgetOf(GetActiveWindow());
    next = active ? active->window() : nullptr;
  }
  if (next && next != guard.data() && next->isVisible() && !next->isActiveWindow()) {
    AskActivation(*next);
  }
}

void RunDialogLoop(HWND hDlg) {
  LayerWidget* dialog = EnsureWidget(hDlg);
  const auto ended = [hDlg] { return !IsWindow(hDlg) || IsDialogEnded(hDlg); };
  // Even with no widget to show, the caller must stay blocked until the dialog has ended.
  if (!dialog) {
    WaitUntil(ended);
    return;
  }
  ResyncTree(hDlg);
  QWidget* widget = dialog->AsWidget();
  RunModal(*widget, widget->parentWidget(), ended);
}

void RunSheetLoop(HWND hSheet) {
  LayerWidget* sheet = EnsureWidget(hSheet);
  const auto ended = [hSheet] { return !IsWindow(hSheet) || IsSheetEnded(hSheet); };
  if (!sheet) {
    WaitUntil(ended);
    return;
  }
  ResyncTree(hSheet);
  QWidget* widget = sheet->AsWidget();
  RunModal(*widget, widget->parentWidget(), ended);
}

}  // namespace qtbackend
