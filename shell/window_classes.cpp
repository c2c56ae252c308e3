/*
 * Registers the program's window classes by filling one WNDCLASS per class in Register and
 * chaining the results in InitApplication. A window can be created from a class only after its
 * registration, so this has to run before the first such window is made.
 */
#include "shell/window_classes.h"

#include <string_view>

#include "platform/window.h"
#include "results/plot_window.h"
#include "results/results_window.h"
#include "shell/editors/acronyms.h"
#include "shell/editors/description.h"
#include "shell/editors/grid.h"
#include "shell/editors/row_scroll.h"
#include "shell/mainwindow.h"

namespace {

BOOL Register(HINSTANCE hInstance, std::string_view name, WNDPROC proc, std::string_view menu = {},
              bool icon = false) {
  WNDCLASS wc;
  // With these two styles a window repaints in full whenever its width or height changes.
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
  // The row holders differ only in name: they share one window procedure and pass no menu or icon.
  const auto holder = [hInstance](std::string_view name) {
    return Register(hInstance, name, RowHolderWndProc);
  };
  // Since && evaluates left to right, the order of the operands is the order of registration.
  const bool ok =
      Register(hInstance, kMainClass, MainWndProc, "MainMenu", true) &&
      Register(hInstance, "AcrWin", AcrWndProc, "ACRONYMS") && holder("AcrControlWinHolder") &&
      holder("AcrExogVarWinHolder") && holder("AcrObservationWinHolder") &&
      Register(hInstance, "AcrOKWinHolder", AcrOKHolderWndProc) && holder("AcrStateWinHolder") &&
      holder("AcrTimePeriodWinHolder") && holder("AcrUncerParaWinHolder") &&
      Register(hInstance, "DescWin", DescWndProc, "DESCRIPTION") &&
      Register(hInstance, "DescOKWinHolder", DescOKHolderWndProc) && holder("DescTextWinHolder") &&
      RegisterPlotClasses(hInstance) && RegisterResultsClasses(hInstance) &&
      Register(hInstance, "TransMktWinHolder", GridColumnBandWndProc) &&
      Register(hInstance, "TransOKWinHolder", GridButtonBarWndProc) &&
      Register(hInstance, "TransPltWinHolder", GridRowBandWndProc) &&
      Register(hInstance, "Trans", GridWndProc, "TRANSPORT");
  return ok ? 1 : 0;
}
