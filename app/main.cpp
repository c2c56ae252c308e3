// Pelki on the Qt back end. The one argument is the model file to open.
#include "platform/messages.h"
#include "platform/qt/qt_backend.h"
#include "platform/types.h"
#include "shell/startup.h"

namespace {

int Entry(int argc, char** argv) {
  const char* const modelPath = argc > 1 ? argv[1] : "";
  return WinMain(HINSTANCE{}, HINSTANCE{}, modelPath, SW_SHOWNORMAL);
}

}  // namespace

int main(int argc, char** argv) {
  return RunWithQtBackend(argc, argv, &Entry);
}
