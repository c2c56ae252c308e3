#include "shell/window_classes.h"

#include <string_view>

#include "platform/window.h"
#include "results/results_window.h"
#include "shell/grid.h"
#include "shell/mainwindow.h"

namespace {

// A class whose windows are built by a later part of the program: registered under its name
// so the order and the names are settled, with the default handling until then.
LRESULT PlaceholderWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(hwnd, message, wParam, lParam);
}

BOOL Register(HINSTANCE hInstance, std::string_view name, WNDPROC proc, std::string_view menu = {},
              bool icon = false) {
  WNDCLASS wc;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = std::move(proc);
  wc.hInstance = hInstance;
  wc.hIcon = icon ? LoadIcon(hInstance, "Pelkicon") : HICON{};
  wc.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
  wc.hbrBackground = GetStockObject(WHITE_BRUSH);
  wc.lpszMenuName = std::string(menu);
  wc.lpszClassName = std::string(name);
  return RegisterClass(wc);
}

}  // namespace

int InitApplication(HINSTANCE hInstance) {
  const auto holder = [hInstance](std::string_view name) {
    return Register(hInstance, name, PlaceholderWndProc);
  };
  const bool ok = Register(hInstance, kMainClass, MainWndProc, "MainMenu", true) &&
                  Register(hInstance, "AcrWin", PlaceholderWndProc, "ACRONYMS") &&
                  holder("AcrControlWinHolder") && holder("AcrExogVarWinHolder") &&
                  holder("AcrObservationWinHolder") && holder("AcrOKWinHolder") &&
                  holder("AcrStateWinHolder") && holder("AcrTimePeriodWinHolder") &&
                  holder("AcrUncerParaWinHolder") &&
                  Register(hInstance, "DescWin", PlaceholderWndProc, "DESCRIPTION") &&
                  holder("DescOKWinHolder") && holder("DescTextWinHolder") && holder("PlotWin") &&
                  holder("PlotWinSce") && RegisterResultsClasses(hInstance) &&
                  Register(hInstance, "TransMktWinHolder", GridColumnBandWndProc) &&
                  Register(hInstance, "TransOKWinHolder", GridButtonBarWndProc) &&
                  Register(hInstance, "TransPltWinHolder", GridRowBandWndProc) &&
                  Register(hInstance, "Trans", GridWndProc, "TRANSPORT");
  return ok ? 1 : 0;
}
