/*
 * Connects the window layer to Qt: the layer's callbacks become work on widgets, and Qt's focus
 * and session signals come back as calls into the layer. RunWithQtBackend creates the
 * QApplication, installs the back end, runs the entry routine and uninstalls while the application
 * still exists. In between, one static QtBackend object serves the callbacks. Window changes are
 * pushed into widgets under a SyncGuard, so that the focus handler can tell their echo from an
 * action of the user.
 */
#include "platform/qt/qt_backend.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QMetaObject>
#include <QSessionManager>
#include <clocale>

#include "platform/backend.h"
#include "platform/qt/qt_activation.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_filedialog.h"
#include "platform/qt/qt_icon.h"
#include "platform/qt/qt_menus.h"
#include "platform/qt/qt_messagebox.h"
#include "platform/qt/qt_metrics.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_paint.h"
#include "platform/qt/qt_windows.h"
#include "platform/user.h"
#include "platform/window.h"

namespace qtbackend {
namespace {

class QtBackend final : public Backend {
 public:
  int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption,
                     UINT type) override {
    QWidget* ownerWidget = WidgetOf(owner);
    return qtbackend::ShowMessageBox(ownerWidget ? ownerWidget->window() : nullptr, text, caption,
                                     type);
  }
  // Qt stacks override cursors, so each call with true needs one with false to bring the earlier
  // cursor back.
  void WaitCursorChanged(bool shown) override {
    if (shown) {
      QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
      QApplication::restoreOverrideCursor();
    }
  }

  void WindowCreated(HWND hwnd) override { EnsureWidget(hwnd); }
  void WindowDestroyed(HWND hwnd) override {
    ForgetWidget(hwnd);
    ForgetBackingImage(hwnd);
  }
  void WindowChanged(HWND hwnd, WindowChange change) override {
    LayerWidget* widget = LayerWidgetOf(hwnd);
    if (!widget) return;
    // Marks widget signals raised by this update as the layer's own; handlers that test IsSyncing
    // ignore them.
    const SyncGuard guard;
    widget->Sync(change);
  }
  void MenuChanged(HMENU menu) override { RefreshMenusShowing(menu); }

  void RunDialog(HWND hDlg) override { RunDialogLoop(hDlg); }
  void RunPropertySheet(HWND hSheet) override { RunSheetLoop(hSheet); }

  bool WaitForUser() override {
    // With no window left nothing can ever come.
    if (GetTopLevelWindows().empty()) return false;
    // Copied text is handed over before the wait, which may last until the user acts in another
    // program.
    PublishLayerClipboard();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    return true;
  }
  void TakeInputWhileBusy() override {
    PublishLayerClipboard();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  void MessagePosted() override {
    // Makes a blocked WaitForUser return, so the layer's loop can look at its queue.
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
  }
};

QtBackend& TheBackend() {
  static QtBackend backend;
  return backend;
}

// The user moved the keyboard focus: the layer learns it (and notifies edits and lists).
void OnFocusChanged(QWidget* /*old*/, QWidget* now) {
  if (IsSyncing() || !now || !DesktopFocusCounts(*now->window())) return;
  const HWND hwnd = HwndOfWidget(now);
  // Focus the layer has moved itself arrives here too and stops at this test.
  if (!hwnd || GetFocus() == hwnd) return;
  const ActionScope scope;
  user::SetFocus(hwnd);
}

// The desktop session is ending: the program may ask its save question and refuse.
void OnCommitData(QSessionManager& manager) {
  const ActionScope scope;
  if (!user::EndSession()) manager.cancel();
}

// The handlers are free functions with no receiver object to end the connection, so the handles
// are kept for UninstallQtBackend.
QMetaObject::Connection g_focusConnection;
QMetaObject::Connection g_sessionConnection;

}  // namespace

void InstallQtBackend() {
  SetBackend(&TheBackend());
  SetMetrics(MeasureMetrics());
  InstallCanvasFactory();
  InstallFileDialogs();
  InstallClipboardMirror();
  g_focusConnection = QObject::connect(qApp, &QApplication::focusChanged, &OnFocusChanged);
  g_sessionConnection = QObject::connect(qApp, &QGuiApplication::commitDataRequest, &OnCommitData);
}

void UninstallQtBackend() {
  // Signals go first, so deleting the widgets cannot report focus moves to the layer; the back end
  // itself is replaced last.
  QObject::disconnect(g_focusConnection);
  QObject::disconnect(g_sessionConnection);
  ForgetAllWidgets();
  ForgetActivation();
  UninstallClipboardMirror();
  UninstallFileDialogs();
  UninstallCanvasFactory();
  ResetMetrics();
  SetBackend(nullptr);
}

}  // namespace qtbackend

int RunWithQtBackend(int argc, char** argv, int (*entry)(int argc, char** argv)) {
  QApplication app(argc, argv);
  // Qt sets the C locale from the environment; the program reads and writes numbers with
  // '.', whatever the user's language.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName(QStringLiteral("Pelki"));
  QApplication::setWindowIcon(qtbackend::ProgramIcon());
  // The program ends when its message loop does, not when Qt sees its last window go.
  QApplication::setQuitOnLastWindowClosed(false);
  qtbackend::InstallQtBackend();
  const int code = entry(argc, argv);
  // Must run while app still exists, since it deletes widgets.
  qtbackend::UninstallQtBackend();
  return code;
}
