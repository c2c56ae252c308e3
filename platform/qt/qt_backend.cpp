#include "platform/qt/qt_backend.h"

#include <QApplication>
#include <QCursor>

#include "platform/backend.h"
#include "platform/qt/qt_messagebox.h"

namespace qtbackend {
namespace {

class QtBackend final : public Backend {
 public:
  int ShowMessageBox(HWND /*owner*/, std::string_view text, std::string_view caption,
                     UINT type) override {
    return qtbackend::ShowMessageBox(nullptr, text, caption, type);
  }
  void WaitCursorChanged(bool shown) override {
    if (shown) {
      QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
      QApplication::restoreOverrideCursor();
    }
  }
};

QtBackend& TheBackend() {
  static QtBackend backend;
  return backend;
}

}  // namespace

void InstallQtBackend() {
  SetBackend(&TheBackend());
}
void UninstallQtBackend() {
  SetBackend(nullptr);
}

}  // namespace qtbackend

int RunWithQtBackend(int argc, char** argv, int (*entry)(int argc, char** argv)) {
  QApplication app(argc, argv);
  qtbackend::InstallQtBackend();
  const int code = entry(argc, argv);
  qtbackend::UninstallQtBackend();
  return code;
}
