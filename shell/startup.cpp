/*
 * Brings the program up and runs its message loop. StartUp installs the hooks, registers the
 * window classes, has InitInstance make the main window and then sets the start-up values. WinMain
 * enters the loop only when StartUp returns 0.
 */
#include "shell/startup.h"

#include <cstdio>
#include <string>

#include "model/store.h"
#include "platform/window.h"
#include "results/results_window.h"
#include "results/scenario_dialog.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"
#include "shell/window_classes.h"

namespace {

constexpr int kMainX = 10;
constexpr int kMainY = 70;
constexpr int kMainWidth = 700;
constexpr int kMainHeight = 450;

// A start that cannot go on says why and ends with a failure code.
int StartFailed(const char* what) {
  // The 1 must stay nonzero, because WinMain takes 0 as leave to go on.
  std::fprintf(stderr, "Pelki: %s\n", what);
  return 1;
}

}  // namespace

int InitInstance(HINSTANCE hInstance, std::string_view lpCmdLine, int nCmdShow) {
  // The creation parameter is the command line as a NUL-terminated text.
  const std::string cmdLine(lpCmdLine);
  // The parameter points into the local cmdLine, so the pointer is valid only until this function
  // returns; creation code that needs the text later must copy it.
  const HWND hwnd =
      CreateWindowEx(0, kMainClass, szAppName, WS_OVERLAPPEDWINDOW, kMainX, kMainY, kMainWidth,
                     kMainHeight, HWND{}, HMENU{}, hInstance, const_cast<char*>(cmdLine.c_str()));
  if (hwnd == HWND{}) return 0;
  mainWindow.hwndMain = hwnd;
  ShowWindow(hwnd, nCmdShow);
  UpdateWindow(hwnd);
  return 1;
}

int StartUp(HINSTANCE hInstance, HINSTANCE hPrevInstance, std::string_view lpCmdLine,
            int nCmdShow) {
  // The layers below reach the caption and the results window through these.
  SetTitleSetter(SetTitle);
  InstallResultsHooks();
  // The lambda reads the setting at each call, so a preference changed later takes effect without
  // installing the hook again.
  InstallScenarioHook([] { return settings.bAskScenario == 1; });
  if (hPrevInstance == HINSTANCE{} && InitApplication(hInstance) == 0) {
    return StartFailed("the window classes could not be registered.");
  }
  // Set before the window is created, so that code run during creation can already read it.
  mainWindow.hInst = hInstance;
  // InitInstance reports success as 1, the opposite of StartUp's own 0.
  if (InitInstance(hInstance, lpCmdLine, nCmdShow) == 0) {
    return StartFailed("the main window could not be created.");
  }
  InitSettings();
  return 0;
}

int RunMessageLoop() {
  MSG msg;
  // GetMessage returns 0 for WM_QUIT, whose wParam carries the exit code returned below.
  while (GetMessage(&msg, HWND{}, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return static_cast<int>(msg.wParam);
}

int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, std::string_view lpCmdLine,
            int nCmdShow) {
  if (const int failed = StartUp(hInstance, hPrevInstance, lpCmdLine, nCmdShow)) return failed;
  return RunMessageLoop();
}
