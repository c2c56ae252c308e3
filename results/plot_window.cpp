/*
 * Registers and creates the plot popups, handles the messages both kinds share, and draws the
 * single-run plot. PlotWindowMessage takes the paint function as an argument, so the two window
 * procedures differ only in what WM_PAINT calls. For a single run, PaintPlotSingleRun calls
 * DrawPlotSingleRun, which has BuildPlotSeries fill the series and the legend texts in plotState,
 * then scales and draws them. The classes must be registered before a popup can be created.
 */
#include "results/plot_window.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "model/store.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "results/plot_frame.h"
#include "results/plot_scenarios.h"
#include "results/plot_series.h"
#include "results/plot_state.h"

namespace {

constexpr int kPlotX = 60;
constexpr int kPlotY = 52;
constexpr int kPlotWidth = 500;
constexpr int kPlotHeight = 525;
constexpr int kPlotScrollMax = 20;
// Mark kept in the window's GWLP_USERDATA, which starts at 0 for a new window, so each window can
// warn once.
constexpr LONG_PTR kWarned = 1;

constexpr int kStates = 2150;
constexpr int kControls = 2151;
constexpr int kParameters = 2152;
constexpr int kFirstParameterPathKind = 2103;
constexpr int kLastParameterPathKind = 2105;

// Pens of series 1..6, for the line and the legend sample.
constexpr std::array<Pen, 6> kSeriesPens = {{
    {PS_SOLID, 2, 0x0000FF},
    {PS_DASH, 2, 0xFF0000},
    {PS_DASHDOT, 2, 0xFF00FF},
    {PS_SOLID, 2, 0x00FF00},
    {PS_DASH, 2, 0x0000FF},
    {PS_DASHDOT, 2, 0xFF0000},
}};

WNDCLASS PlotClassOf(HINSTANCE hInstance, std::string_view name, WNDPROC proc) {
  WNDCLASS wc;
  // The drawing is scaled to the client size, so a change of width or height has to repaint the
  // whole client and not just the uncovered strip.
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = std::move(proc);
  wc.hInstance = hInstance;
  wc.hCursor = LoadCursor(HINSTANCE{}, IDC_ARROW);
  wc.hbrBackground = GetStockObject(WHITE_BRUSH);
  wc.lpszClassName = std::string(name);
  return wc;
}

// The list the plotted variable comes from: the parameters for the parameter path kinds
// (whatever the variable kind says), else the list of the variable kind.
int PlotListKind() {
  // Path kind 2104 with variable kind 2150 gives the parameters, for example, although 2150 stands
  // for states.
  const int kind = plotState.iPlotPathKind;
  return kind >= kFirstParameterPathKind && kind <= kLastParameterPathKind ? kParameters
                                                                           : plotState.iPlotVarKind;
}

// The number of entries of that list.
int PlotListSize() {
  switch (PlotListKind()) {
    case kStates:
      return model.n;
    case kControls:
      return model.m;
    case kParameters:
      return model.np;
    // A size of 0 makes DrawPlotSingleRun reject every index for an unknown kind.
    default:
      return 0;
  }
}

std::optional<std::string_view> VariableName(int index) {
  switch (PlotListKind()) {
    case kStates:
      return Entry(model.lpszStateNames, index);
    case kControls:
      return Entry(model.lpszControlNames, index);
    case kParameters:
      return Entry(model.lpszParamNames, index);
    default:
      return std::nullopt;
  }
}

std::optional<std::string_view> VariableAcronym(int index) {
  switch (PlotListKind()) {
    case kStates:
      return Entry(model.lpszStateAcronyms, index);
    case kControls:
      return Entry(model.lpszControlAcronyms, index);
    case kParameters:
      return Entry(model.lpszParamAcronyms, index);
    default:
      return std::nullopt;
  }
}

}  // namespace

BOOL RegisterPlotClasses(HINSTANCE hInstance) {
  return RegisterClass(PlotClassOf(hInstance, kPlotClass, PlotWndProc)) &&
         RegisterClass(PlotClassOf(hInstance, kPlotSceClass, PlotSceWndProc));
}

HWND CreatePlotPopup(std::string_view className, std::string_view title) {
  // WS_VISIBLE is left out, so the popup stays hidden until it is shown explicitly.
  constexpr DWORD style = WS_POPUP | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                          WS_MAXIMIZEBOX | WS_VSCROLL | WS_HSCROLL;
  return CreateWindowEx(0, className, title, style, kPlotX, kPlotY, kPlotWidth, kPlotHeight, HWND{},
                        HMENU{}, HINSTANCE{}, nullptr);
}

int CreatePlotWin() {
  plotState.hwndPlot = CreatePlotPopup(kPlotClass, "Plot Window");
  return plotState.hwndPlot != HWND{} ? 1 : 0;
}

void WarnNoSeriesOnce(HWND hwnd) {
  if (GetWindowLongPtr(hwnd, GWLP_USERDATA) == kWarned) return;
  // The mark is set before the box opens: MessageBox runs its own message loop, and a WM_PAINT
  // handled during it would otherwise open a second box.
  SetWindowLongPtr(hwnd, GWLP_USERDATA, kWarned);
  MessageBox(HWND{}, "No series selected.", "Warning!", MB_OK);
}

LRESULT PlotWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                          int (*paint)(HWND)) {
  switch (message) {
    case WM_CREATE:
      SetScrollRange(hwnd, SB_VERT, 0, kPlotScrollMax, FALSE);
      SetScrollPos(hwnd, SB_VERT, 0, TRUE);
      return 0;
    case WM_PAINT:
      paint(hwnd);
      return 0;
    case WM_LBUTTONDOWN:
      // A click repaints the plot; FALSE leaves the background unerased.
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_LBUTTONUP:
    case WM_COMMAND:
      return 0;
    case WM_VSCROLL:
      // The bar is shown but inert: every request lands at 0.
      SetScrollPos(hwnd, SB_VERT, 0, TRUE);
      return 0;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

LRESULT PlotWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return PlotWindowMessage(hwnd, message, wParam, lParam, PaintPlotSingleRun);
}

// Everything that can fail is checked before the first drawing call, so a false result leaves the
// canvas as it was.
bool DrawPlotSingleRun(Canvas& canvas, int cx, int cy) {
  const int index = plotState.iPlotSeries;
  if (index < 0 || index >= PlotListSize()) return false;
  const int var = index + 1;
  PlotSeries s = MakePlotSeries();
  // Must start at 0, because BuildPlotSeries leaves count alone when no case applies. The frame is
  // then drawn without lines or legend entries.
  int count = 0;
  // N is the last period drawn. Controls have one period fewer: nPeriods = 8 gives N = 6 for
  // controls and 7 for states and parameters.
  const int N = PlotListKind() == kControls ? model.nPeriods - 2 : model.nPeriods - 1;
  // This call also writes plotState.lpszLegend, so it has to precede the legend loop.
  BuildPlotSeries(var, count, s);
  // Keeps the indices into s, kSeriesPens and lpszLegend within their six entries.
  count = std::min(count, static_cast<int>(s.size()));
  const PlotRange range = PlotValueRange(s, count, N);
  // Paths without a single number to show are no series.
  if (count > 0 && !range.finite) return false;

  SetPlotMapping(canvas, cx, cy);
  DrawPlotAxes(canvas);
  LegendLayout slots;
  PlotLegendLayout(kPlotW, kPlotH, slots);
  for (int k = 0; k < count; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    DrawLegendEntry(canvas, slots[slot], kSeriesPens[slot], plotState.lpszLegend[slot]);
  }
  if (const auto name = VariableName(index))
    PlotText(canvas, static_cast<int>(0.25 * kPlotW), static_cast<int>(0.88 * kPlotH), *name);

  const double f = PlotScaleFactor(range);
  DrawTimeAndCaption(canvas, VariableAcronym(index), f);
  for (int k = 0; k < count; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    DrawPlotLine(canvas, kSeriesPens[slot], PlotPoints(s[slot], N, range));
  }
  DrawValueScale(canvas, range, f);
  DrawTimeAxis(canvas, N);
  return true;
}

int PaintPlotSingleRun(HWND hwnd) {
  PAINTSTRUCT ps;
  Canvas* canvas = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  // Used as it stands only if BeginPaint returns no canvas; a selected variable then raises no
  // warning.
  bool drawn = plotState.iPlotSeries >= 0;
  if (canvas != nullptr) drawn = DrawPlotSingleRun(*canvas, client.right, client.bottom);
  if (!drawn) WarnNoSeriesOnce(hwnd);
  EndPaint(hwnd, &ps);
  return drawn ? 1 : 0;
}
