// The program's start on Qt: the entry routine runs with the back end installed, its message
// loop ends when the main window is closed, and its exit code comes back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <clocale>
#include <cstring>
#include <string>

#include "platform/messages.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_windows.h"
#include "platform/window.h"

namespace {

std::string g_args;
bool g_numericIsC = false;

LRESULT MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(7);
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

int Entry(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) g_args += std::string(argv[i]) + ";";
  g_numericIsC = std::strcmp(std::setlocale(LC_NUMERIC, nullptr), "C") == 0;
  WNDCLASS wc;
  wc.lpfnWndProc = MainProc;
  wc.lpszClassName = "QtRunMain";
  if (!RegisterClass(wc)) return 1;
  const HWND hwnd = CreateWindow("QtRunMain", "Pelki", WS_OVERLAPPEDWINDOW, 10, 70, 700, 450,
                                 HWND{}, HMENU{}, HINSTANCE{}, nullptr);
  ShowWindow(hwnd, SW_SHOWNORMAL);
  // The user closes the window from the close box.
  QTimer::singleShot(0, [hwnd] { qtbackend::WidgetOf(hwnd)->close(); });
  MSG msg;
  while (GetMessage(&msg, HWND{}, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return static_cast<int>(msg.wParam);
}

TEST(QtRun, EntryRunsTheMessageLoopUntilTheMainWindowCloses) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LC_ALL", "de_DE.UTF-8");
  char name[] = "pelki";
  char platformOption[] = "-platform";
  char platform[] = "offscreen";
  char model[] = "model.plk";
  char* argv[] = {name, platformOption, platform, model, nullptr};
  EXPECT_EQ(RunWithQtBackend(4, argv, &Entry), 7);
  EXPECT_EQ(g_args, "model.plk;");
  EXPECT_TRUE(g_numericIsC);
  EXPECT_EQ(QApplication::instance(), nullptr);
}

}  // namespace
