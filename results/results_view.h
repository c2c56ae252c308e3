// What one results window shows, copied when the window opens: the selection with its count
// and names, the layout and show flags, the sizes, labels, paths and criteria of its methods,
// the number format, the text metrics, its scroll state and its own off-screen canvas. Later
// solves, size changes, File Clear, preference changes and other windows never touch it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "matrix/arrays.h"
#include "platform/canvas.h"
#include "platform/types.h"

// One method of the selection: its paths and its last criterion value, and whether a solve of
// the model in the store filled them (else they are the zeros of the allocation).
struct MethodPaths {
  DoubleMatrix xs, us, thetas, thetatrue;
  double dCriterion = 0.0;
  bool solved = false;
};

// What the table shows in the place of a method's numbers when it has not been solved.
inline constexpr std::string_view kNotSolved = " not solved";

struct ResultsView {
  // Selection (a display id, or 0 / a plot id, which draw no body) and what derives from it.
  int iMethodSel = 0;
  int nDisplayMethods = 0;
  std::array<std::string, 3> lpszDisplayMethod{};  // names 1..3; empty when none was set
  // Layout and show flags.
  int bPeriodsAsRows = 1;
  int bPeriodsAsColumns = 0;
  int bShowDesired = 0;
  int bShowParameters = 0;
  int iPolicyToParam = 406;
  // Sizes: states and parameters at periods 0..T, controls at 0..T-1.
  int nResStates = 0;
  int nResControls = 0;
  int nResParams = 0;
  int nResLastPeriod = 0;
  std::vector<std::string> stateAcronyms, controlAcronyms, paramAcronyms, periodLabels;
  // The selection's methods in column order, and the desired paths of the first.
  std::vector<MethodPaths> methods;
  DoubleMatrix xtws, utws;
  // Number format and metrics.
  std::string lpszNumberFormat = " %10.2f ";
  int nNumberWidth = 12;
  int cxChar = 8;
  int cyLine = 16;
  int cxColumn = 96;
  int cxCanvas = 0;
  int cyCanvas = 0;
  // Caption strip sizes and scroll state (pixels).
  int cxHorzAcr = 0, cyHorzAcr = 0, cxVertAcr = 80, cyVertAcr = 0;
  int nResultsHExtent = 0, nResultsVExtent = 0;
  int nResultsHPos = 0, nResultsVPos = 0;
  int xCaptionOffset = 0, yCaptionOffset = 0;
  int cxResultsClient = 0, cyResultsClient = 0;
  // The off-screen canvas the body is drawn into.
  std::unique_ptr<Canvas> canvas;
  HWND hwndResults{}, hwndHorzAcr{}, hwndVertAcr{};
};

// A view of the current selection, settings and store (no canvas, sizes or extents yet).
ResultsView TakeResultsView();
// Metrics, column width, caption strip sizes and scroll maxima for the view's contents.
void MeasureResultsView(ResultsView& view);

// The results view of a results window or of one of its caption windows; nullptr for any
// other window or a closed one.
ResultsView* FindResultsView(HWND hwnd);

// The registry of the views of open results windows (the window procedures keep it).
void AdoptResultsView(HWND hwnd, std::unique_ptr<ResultsView> view);
void ReleaseResultsView(HWND hwnd);
