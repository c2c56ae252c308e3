/*
 * Builds the data behind a results window and keeps it for as long as that window is open.
 * TakeResultsView gathers the solver results, labels and layout settings from the global state
 * into a ResultsView. MeasureResultsView then works out column width, caption strips and scroll
 * ranges, combining fixed layout formulas with a trial drawing into a canvas that records only how
 * far text reaches. AdoptResultsView hands the view to a registry keyed by window handle, where
 * FindResultsView looks it up until ReleaseResultsView drops it.
 */
#include "results/results_view.h"

#include <algorithm>
#include <climits>
#include <map>
#include <string_view>

#include "matrix/debugprint.h"
#include "matrix/numtext.h"
#include "model/store.h"
#include "platform/metrics.h"
#include "platform/window.h"
#include "results/caption_painters.h"
#include "results/methods.h"
#include "results/results_state.h"
#include "results/table_painters.h"
#include "solvers/solve_state.h"

namespace {

constexpr int kExtentMargin = 10;
constexpr int kVertAcrWidth = 80;

// Stops at the shorter of count and the list, so the result can hold fewer labels than there are
// rows or periods.
template <class List>
std::vector<std::string> CopyLabels(const List& list, int count) {
  std::vector<std::string> out;
  for (int k = 0; k < count && k < static_cast<int>(list.size()); ++k)
    out.push_back(list[static_cast<std::size_t>(k)].str());
  return out;
}

// A result the method does not have is a null pointer in its set; the matching member then keeps
// its default value.
MethodPaths CopyPaths(int method) {
  const MethodResultSet set = ResultSetOf(method);
  MethodPaths paths;
  paths.solved = ResultsSolved(method);
  if (set.xs) paths.xs = *set.xs;
  if (set.us) paths.us = *set.us;
  if (set.thetas) paths.thetas = *set.thetas;
  if (set.thetatrue) paths.thetatrue = *set.thetatrue;
  if (set.dCriterion) paths.dCriterion = *set.dCriterion;
  return paths;
}

// A canvas that draws nothing and keeps the right and bottom edges of every text, with texts
// measured by the view's metrics; it tells how far the body and the captions reach.
class ReachCanvas final : public Canvas {
 public:
  ReachCanvas(int cxChar, int cyLine) : cxChar_(cxChar), cyLine_(cyLine) {}
  // Practically unbounded, so no text lies outside the canvas, while halving INT_MAX leaves room
  // to add an offset without overflow.
  SIZE GetSize() const override { return {INT_MAX / 2, INT_MAX / 2}; }
  // Takes one average character width per character: "-12.50" with cxChar = 8 measures 48 wide.
  SIZE GetTextExtent(std::string_view text) const override {
    return {static_cast<LONG>(text.size()) * cxChar_, cyLine_};
  }
  int right = 0;
  int bottom = 0;

 protected:
  // Keeps maxima only. Lines and fills are ignored, and both edges stay 0 when no text is drawn.
  void DrawText(POINT at, std::string_view text) override {
    const SIZE size = GetTextExtent(text);
    right = std::max(right, static_cast<int>(at.x + size.cx));
    bottom = std::max(bottom, static_cast<int>(at.y + size.cy));
  }
  void DrawLine(POINT, POINT, const Pen&, int) override {}
  void FillDeviceRect(const RECT&, COLORREF) override {}
  void CopyFrom(const RECT&, const Canvas&, POINT) override {}

 private:
  int cxChar_;
  int cyLine_;
};

struct CaptionSizes {
  int cxHorz = 0;
  int cyVert = 0;
};

// The caption strip sizes by the layout's rule (every division an integer division).
CaptionSizes RuleCaptionSizes(const ResultsView& v) {
  // T is the index of the last period and not the number of periods: eight periods give T = 7.
  const int n = v.nResStates, m = v.nResControls, np = v.nResParams, T = v.nResLastPeriod;
  const int k = v.nDisplayMethods;
  const int d = v.bShowDesired == 1 ? 1 : 0;
  // Under these two selections the parameter block is left out of p even when bShowParameters is
  // set.
  const bool deterministic = v.iMethodSel == 3300 || v.iMethodSel == 3304;
  const int p = v.bShowParameters == 1 && !deterministic ? 1 : 0;
  const bool moves = v.iPolicyToParam == 407;
  const int column = v.nNumberWidth * v.cxChar;
  CaptionSizes s;
  if (v.bPeriodsAsColumns == 1) {
    // T + 2 is one column more than there are periods: T = 7 gives nine columns for eight periods.
    s.cxHorz = column * (T + 2);
    if (k <= 1) {
      // With n = 2, m = 1 and no desired paths this is 2 + 1 + 0 + 0 + 5 = 8 lines; desired paths
      // add 2 * 3 = 6 more.
      s.cyVert = (n + m + n / 5 + m / 5 + 5 + 2 * d * (n + m)) * v.cyLine;
      if (p) s.cyVert += (np + np / 5 + 5 + (moves ? 2 * np : 0)) * v.cyLine;
    } else {
      s.cyVert = ((n + m) * (k + 1) + n / 5 + m / 5 + 5 + d * (n + m)) * v.cyLine;
      if (v.bShowParameters == 1)
        s.cyVert += (np * (k + 1) + np / 5 + 5 + (moves ? 2 * k * np : 0)) * v.cyLine;
    }
  } else if (v.bPeriodsAsRows == 1) {
    s.cxHorz = v.cxColumn * ((n + m + 2) * k + d * (n + m) * k) +
               p * column * (np + 1) * k * (v.iPolicyToParam == 406 ? 1 : 2);
    // One extra line for every five periods and three more: T = 10 gives 10 + 2 + 3 = 15 lines.
    s.cyVert = (T + T / 5 + 3) * v.cyLine;
  }
  return s;
}

// The scroll maxima by the layout's rule.
void RuleExtents(const ResultsView& v, int& h, int& vert) {
  const int n = v.nResStates, m = v.nResControls, np = v.nResParams;
  const int nPeriods = v.nResLastPeriod + 1;
  const int k = v.nDisplayMethods;
  const bool deterministic = v.iMethodSel == 3300 || v.iMethodSel == 3304;
  const int p = v.bShowParameters == 1 && !deterministic ? 1 : 0;
  const int column = v.cxChar * v.nNumberWidth;
  // Both stay 0 when neither layout flag is set; the measured reach then decides the scroll range
  // alone.
  h = vert = 0;
  if (v.bPeriodsAsRows == 1) {
    // Ten periods at cyLine = 16 give 16 * (10 + 2 + 3) + 10 = 250.
    vert = v.cyLine * (nPeriods + nPeriods / 5 + 3) + kExtentMargin;
    h = column * (n + m + 1) * k + kExtentMargin + p * column * (np + 1) * k;
  } else if (v.bPeriodsAsColumns == 1) {
    vert = v.cyLine * (n + m + 7 + n / 5 + m / 5) + kExtentMargin +
           p * v.cyLine * (np + np / 5 + 3) * k;
    h = column * nPeriods + kExtentMargin;
  }
}

// The widest text of the body's columns in the font in use: every number of the shown paths
// and criteria in the view's format, and the mark of a method not solved.
int WidestEntry(const ResultsView& v) {
  // The one-pixel canvas is never drawn on; it serves to measure text in the real font, where
  // cxChar would give only an estimate.
  const std::unique_ptr<Canvas> measure = CreateOffscreenCanvas({1, 1});
  int widest = 0;
  const auto width = [&](std::string_view text) {
    widest = std::max(widest, static_cast<int>(measure->GetTextExtent(text).cx));
  };
  const auto numbers = [&](const DoubleMatrix& M) {
    for (int i = M.nrl(); i <= M.nrh(); ++i)
      for (int t = M.ncl(); t <= M.nch(); ++t) width(FormatDouble(v.lpszNumberFormat, M[i][t]));
  };
  for (const MethodPaths& mp : v.methods) {
    // An unsolved method adds just its mark, so numbers left in its paths cannot widen the
    // columns.
    if (!mp.solved) {
      width(kNotSolved);
      continue;
    }
    for (const DoubleMatrix* M : {&mp.xs, &mp.us, &mp.thetas, &mp.thetatrue}) numbers(*M);
    width(FormatDouble(v.lpszNumberFormat, mp.dCriterion));
  }
  if (v.bShowDesired == 1) {
    numbers(v.xtws);
    numbers(v.utws);
  }
  return widest;
}

// Created at the first call. The views sit behind unique_ptr, so a pointer to one stays valid
// while other entries come and go.
std::map<HWND, std::unique_ptr<ResultsView>>& Views() {
  static std::map<HWND, std::unique_ptr<ResultsView>> views;
  return views;
}

}  // namespace

// Fills everything that does not depend on the font or the screen; MeasureResultsView has to run
// on the result before its sizes can be used.
ResultsView TakeResultsView() {
  ResultsView v;
  v.iMethodSel = solveState.iMethodSel;
  // There are three method names, so the count is held to 0..3 before it enters the size formulas.
  v.nDisplayMethods = std::clamp<int>(resultsState.nDisplayMethods, 0, 3);
  v.lpszDisplayMethod = {std::string(resultsState.lpszDisplayMethod1),
                         std::string(resultsState.lpszDisplayMethod2),
                         std::string(resultsState.lpszDisplayMethod3)};
  v.bPeriodsAsRows = model.bPeriodsAsRows;
  v.bPeriodsAsColumns = model.bPeriodsAsColumns;
  v.bShowDesired = resultsState.bShowDesired;
  v.bShowParameters = resultsState.bShowParameters;
  v.iPolicyToParam = model.iPolicyToParam;
  v.nResStates = std::max(model.n, 0);
  v.nResControls = std::max(model.m, 0);
  v.nResParams = std::max(model.np, 0);
  v.nResLastPeriod = std::max(model.nPeriods - 1, -1);  // -1: no periods at all
  v.stateAcronyms = CopyLabels(model.lpszStateAcronyms, v.nResStates);
  v.controlAcronyms = CopyLabels(model.lpszControlAcronyms, v.nResControls);
  v.paramAcronyms = CopyLabels(model.lpszParamAcronyms, v.nResParams);
  v.periodLabels = CopyLabels(model.lpszPeriodLabels, v.nResLastPeriod + 1);
  // A selection without a display row leaves the methods and the desired paths empty.
  if (const SelectionRow* row = FindDisplaySelection(v.iMethodSel)) {
    for (int j = 0; j < row->count; ++j) v.methods.push_back(CopyPaths(row->methods[j]));
    // The desired paths come from the first method of the selection and stand for all of them.
    const MethodResultSet first = ResultSetOf(row->methods[0]);
    if (first.xtws) v.xtws = *first.xtws;
    if (first.utws) v.utws = *first.utws;
  }
  v.lpszNumberFormat = debugPrint.lpszNumberFormat;
  v.nNumberWidth = debugPrint.nNumberWidth;
  return v;
}

// The order matters: character sizes first, then the column width that uses them, then the trial
// drawing that uses both, and last the strips and scroll ranges derived from its reach.
void MeasureResultsView(ResultsView& v) {
  const Metrics& metrics = CurrentMetrics();
  v.cxCanvas = GetSystemMetrics(SM_CXSCREEN);
  v.cyCanvas = GetSystemMetrics(SM_CYSCREEN);
  v.cxChar = metrics.cxChar;
  v.cyLine = metrics.cyChar;
  // A column is as wide as its widest entry, so no number runs into the next.
  v.cxColumn = std::max(v.nNumberWidth * v.cxChar, WidestEntry(v));

  // How far the body and the captions really reach, with nothing scrolled.
  const int xCaption = v.xCaptionOffset, yCaption = v.yCaptionOffset;
  // The offsets are zeroed for the trial drawing and put back afterwards. Without this, a view
  // measured while scrolled would report a reach shortened by the scroll position.
  v.xCaptionOffset = v.yCaptionOffset = 0;
  ReachCanvas body(v.cxChar, v.cyLine), horz(v.cxChar, v.cyLine), vert(v.cxChar, v.cyLine);
  DrawResultsTable(v, body, 0, 0);
  PaintResultsHorzAcr(v, horz);
  PaintResultsVertAcr(v, vert);
  v.xCaptionOffset = xCaption, v.yCaptionOffset = yCaption;

  // The strips are at least as large as their captions, so none is cut off at its end.
  const CaptionSizes rule = RuleCaptionSizes(v);
  // Room for two caption lines and 5 pixels: cyLine = 16 gives 37.
  v.cyHorzAcr = 2 * v.cyLine + 5;
  // The larger of formula and measured reach wins: a rule of 400 against captions ending at 430
  // with cxChar = 8 gives 438.
  v.cxHorzAcr = std::max({rule.cxHorz, horz.right + v.cxChar, 0});
  v.cxVertAcr = kVertAcrWidth;
  v.cyVertAcr = std::max({rule.cyVert, vert.bottom + v.cyLine, 0});

  // The maxima cover the whole body and both caption strips.
  int h = 0, vv = 0;
  RuleExtents(v, h, vv);
  // Each maximum is the largest of the formula, the body and the captions. The row captions have
  // the height of the column caption strip added to their reach.
  v.nResultsHExtent = std::max({h, body.right + kExtentMargin, horz.right + kExtentMargin});
  v.nResultsVExtent =
      std::max({vv, body.bottom + kExtentMargin, v.cyHorzAcr + vert.bottom + kExtentMargin});
}

// Tries the window itself and then its parent, so a direct child such as a caption strip finds the
// view of the window it belongs to. Returns null when neither is registered. The registry keeps
// ownership, so the pointer must not outlive the entry.
ResultsView* FindResultsView(HWND hwnd) {
  auto& views = Views();
  if (auto it = views.find(hwnd); it != views.end()) return it->second.get();
  if (auto it = views.find(GetParent(hwnd)); hwnd != HWND{} && it != views.end())
    return it->second.get();
  return nullptr;
}

// The registry of open views, for the window procedures.
void AdoptResultsView(HWND hwnd, std::unique_ptr<ResultsView> view) {
  auto& views = Views();
  // Drops entries whose window no longer exists before the new one goes in, so views that were
  // never released do not pile up. This ends the life of those views and of pointers to them.
  std::erase_if(views, [](const auto& entry) { return !IsWindow(entry.first); });
  view->hwndResults = hwnd;
  views[hwnd] = std::move(view);
}

// Destroys the view, so pointers from FindResultsView dangle afterwards. An unregistered handle
// changes nothing.
void ReleaseResultsView(HWND hwnd) {
  Views().erase(hwnd);
}
