#include "results/table_painters.h"

#include <span>
#include <string>

#include "matrix/numtext.h"
#include "results/methods.h"

namespace {

constexpr int kBodyLeft = 90;  // the body starts right of the row captions
constexpr int kBodyTop = 10;   // and below the column captions
constexpr int kBlockRows = 5;  // a blank line after every fifth row or variable
constexpr int kCriterionValueChars = 20;

// Pen-like state of one paint: where the next text goes and the view's grid.
class TableWriter {
 public:
  TableWriter(const ResultsView& view, Canvas& canvas) : view_(view), canvas_(canvas) {}

  // The value M[i][t] at (x, y) in the view's number format; nothing when M does not hold it
  // (a method whose result set was never filled for these sizes).
  void Value(int x, int y, const DoubleMatrix& M, int i, int t) {
    if (i < M.nrl() || i > M.nrh() || t < M.ncl() || t > M.nch()) return;
    canvas_.TextOut({x, y}, FormatDouble(view_.lpszNumberFormat, M[i][t]));
  }
  // The same for a path of method mp: a method not solved has no numbers, so the first entry
  // of each of its columns (or lines) says so and the rest stay empty.
  void Value(int x, int y, const MethodPaths& mp, const DoubleMatrix& M, int i, int t, bool first) {
    if (mp.solved)
      Value(x, y, M, i, t);
    else if (first)
      Text(x, y, kNotSolved);
  }
  void Number(int x, int y, double value) {
    canvas_.TextOut({x, y}, FormatDouble(view_.lpszNumberFormat, value));
  }
  void Text(int x, int y, std::string_view text) { canvas_.TextOut({x, y}, text); }

 private:
  const ResultsView& view_;
  Canvas& canvas_;
};

// The blank-line rule: rows (or variables) count from 0, one blank line after every fifth.
int BlankAfter(int index, int cyLine) {
  return (index + 1) % kBlockRows == 0 ? cyLine : 0;
}

// What one painter shows: its methods (K of them, the first giving the desired paths) and
// whether it has a parameter block.
struct Painter {
  const ResultsView& view;
  std::span<const MethodPaths> methods;
  bool parameterBlock;

  int K() const { return static_cast<int>(methods.size()); }
  int d() const { return view.bShowDesired == 1 ? 1 : 0; }
  bool p() const { return parameterBlock && view.bShowParameters == 1; }
  bool policyMoves() const { return view.iPolicyToParam == 407; }
  bool policyFixed() const { return view.iPolicyToParam == 406; }
  std::string_view Name(int j) const { return view.lpszDisplayMethod[static_cast<std::size_t>(j)]; }
};

// Criterion lines: "  Criterion <name> =" and the value, one line per method from y + 2 lines.
// Returns the y of the last line.
int DrawCriterionLines(const Painter& pt, TableWriter& out, int x0, int y) {
  const ResultsView& v = pt.view;
  y += 2 * v.cyLine;
  int last = y;
  for (int j = 0; j < pt.K(); ++j) {
    const std::string name(pt.Name(j));
    out.Text(x0, y, "  Criterion " + name + " =");
    const MethodPaths& mp = pt.methods[static_cast<std::size_t>(j)];
    if (mp.solved)
      out.Number(x0 + kCriterionValueChars * v.cxChar, y, mp.dCriterion);
    else
      out.Text(x0 + kCriterionValueChars * v.cxChar, y, kNotSolved);
    last = y;
    y += v.cyLine;
  }
  return last;
}

// One block of the rows layout (states or controls): a line per period from y, values of the
// K methods and, when d, the desired value per variable. Returns y after the block.
int DrawRowsPathBlock(const Painter& pt, TableWriter& out, int xStart, int y, int vars,
                      int lastPeriod, const DoubleMatrix MethodPaths::*path,
                      const DoubleMatrix& desired) {
  const ResultsView& v = pt.view;
  for (int t = 0; t <= lastPeriod; ++t) {
    int x = xStart;
    for (int i = 1; i <= vars; ++i) {
      for (const MethodPaths& mp : pt.methods) {
        out.Value(x, y, mp, mp.*path, i, t, t == 0);
        x += v.cxColumn;
      }
      if (pt.d()) {
        // The desired paths are the first method's.
        out.Value(x, y, pt.methods[0], desired, i, t, t == 0);
        x += v.cxColumn;
      }
    }
    y += BlankAfter(t, v.cyLine) + v.cyLine;
  }
  return y;
}

void DrawRows(const Painter& pt, Canvas& canvas, int hOffset, int vOffset) {
  const ResultsView& v = pt.view;
  TableWriter out(v, canvas);
  const int x0 = kBodyLeft - hOffset;
  const int y0 = v.cyLine + kBodyTop - vOffset;
  const int T = v.nResLastPeriod;
  const int perVar = pt.K() + pt.d();
  const int xc = x0 + (v.nResStates * perVar + 1) * v.cxColumn;
  const int xp = xc + (v.nResControls * perVar + 1) * v.cxColumn;

  DrawRowsPathBlock(pt, out, x0, y0 + 2 * v.cyLine, v.nResStates, T, &MethodPaths::xs, v.xtws);
  int y = DrawRowsPathBlock(pt, out, xc, y0 + 2 * v.cyLine, v.nResControls, T - 1, &MethodPaths::us,
                            v.utws);
  DrawCriterionLines(pt, out, x0, y);
  if (!pt.p()) return;

  y = y0 + 2 * v.cyLine;
  for (int t = 0; t <= T; ++t) {
    int x = xp;
    for (int i = 1; i <= v.nResParams; ++i) {
      for (const MethodPaths& mp : pt.methods) {
        out.Value(x, y, mp, mp.thetas, i, t, t == 0);
        x += v.cxColumn;
        if (pt.policyMoves()) {
          out.Value(x, y, mp, mp.thetatrue, i, t, t == 0);
          x += v.cxColumn;
        }
      }
    }
    y += BlankAfter(t, v.cyLine) + v.cyLine;
  }
  if (!pt.policyFixed()) return;
  // Constant true parameters: once, under the estimate columns.
  int x = xp - v.cxColumn;
  y += 2 * v.cyLine;
  out.Text(x, y, "True Value");
  for (int i = 1; i <= v.nResParams; ++i) {
    for (const MethodPaths& mp : pt.methods) {
      x += v.cxColumn;
      out.Value(x, y, mp, mp.thetatrue, i, 0, true);
    }
  }
}

// One block of the columns layout: per variable a line per method (and the desired line).
// Returns y after the block.
int DrawColsPathBlock(const Painter& pt, TableWriter& out, int x0, int y, int vars, int lastPeriod,
                      const DoubleMatrix MethodPaths::*path, const DoubleMatrix& desired) {
  const ResultsView& v = pt.view;
  const int K = pt.K();
  const int linesPerVar = K == 1 ? 1 + 2 * pt.d() : K + 1 + pt.d();
  for (int i = 1; i <= vars; ++i) {
    for (int t = 0; t <= lastPeriod; ++t) {
      const int x = x0 + t * v.cxColumn;
      for (int j = 0; j < K; ++j) {
        const MethodPaths& mp = pt.methods[static_cast<std::size_t>(j)];
        out.Value(x, y + j * v.cyLine, mp, mp.*path, i, t, t == 0);
      }
      if (pt.d()) out.Value(x, y + K * v.cyLine, pt.methods[0], desired, i, t, t == 0);
    }
    y += BlankAfter(i - 1, v.cyLine) + linesPerVar * v.cyLine;
  }
  return y;
}

void DrawCols(const Painter& pt, Canvas& canvas, int hOffset, int vOffset) {
  const ResultsView& v = pt.view;
  TableWriter out(v, canvas);
  const int K = pt.K();
  const int T = v.nResLastPeriod;
  const int x0 = kBodyLeft - hOffset;
  int y = kBodyTop - vOffset + (K == 1 ? 3 + pt.d() : 4) * v.cyLine;

  y = DrawColsPathBlock(pt, out, x0, y, v.nResStates, T, &MethodPaths::xs, v.xtws);
  y = DrawColsPathBlock(pt, out, x0, y + 2 * v.cyLine, v.nResControls, T - 1, &MethodPaths::us,
                        v.utws);
  y = DrawCriterionLines(pt, out, x0, y);
  if (!pt.p()) return;

  y += 3 * v.cyLine;
  if (K == 1) {
    if (pt.policyMoves()) y += v.cyLine;
    if (pt.d()) y -= v.cyLine;
  }
  const int linesPerParam = pt.policyMoves() ? 3 * K : (K == 1 ? 1 : K + 1);
  for (int i = 1; i <= v.nResParams; ++i) {
    for (int t = 0; t <= T; ++t) {
      const int x = x0 + t * v.cxColumn;
      for (int j = 0; j < K; ++j) {
        const MethodPaths& mp = pt.methods[static_cast<std::size_t>(j)];
        if (pt.policyFixed()) {
          out.Value(x, y + j * v.cyLine, mp, mp.thetas, i, t, t == 0);
        } else if (pt.policyMoves()) {
          out.Value(x, y + 3 * j * v.cyLine, mp, mp.thetas, i, t, t == 0);
          out.Value(x, y + (3 * j + 1) * v.cyLine, mp, mp.thetatrue, i, t, t == 0);
        }
      }
    }
    if (pt.policyFixed()) {
      const int x = x0 + (T + 1) * v.cxColumn;
      if (i == 1) out.Text(x, y - v.cyLine, "True Value");
      for (int j = 0; j < K; ++j) {
        const MethodPaths& mp = pt.methods[static_cast<std::size_t>(j)];
        out.Value(x, y + j * v.cyLine, mp, mp.thetatrue, i, 0, true);
      }
    }
    y += BlankAfter(i - 1, v.cyLine) + linesPerParam * v.cyLine;
  }
}

// The painters read the selection's methods from the view, which holds exactly the methods of
// its selection in column order.
std::span<const MethodPaths> MethodsOf(const ResultsView& view, int K) {
  if (static_cast<int>(view.methods.size()) < K) return {};
  return std::span<const MethodPaths>(view.methods).first(static_cast<std::size_t>(K));
}

void Rows(const ResultsView& view, Canvas& canvas, int h, int v, int K, bool params) {
  const std::span<const MethodPaths> methods = MethodsOf(view, K);
  if (methods.empty()) return;
  DrawRows({view, methods, params}, canvas, h, v);
}

void Cols(const ResultsView& view, Canvas& canvas, int h, int v, int K, bool params) {
  const std::span<const MethodPaths> methods = MethodsOf(view, K);
  if (methods.empty()) return;
  DrawCols({view, methods, params}, canvas, h, v);
}

}  // namespace

void DrawTableRowsDet(const ResultsView& view, Canvas& canvas, int h, int v) {
  Rows(view, canvas, h, v, 1, false);
}
void DrawTableRowsOne(const ResultsView& view, Canvas& canvas, int h, int v) {
  Rows(view, canvas, h, v, 1, true);
}
void DrawTableRowsTwo(const ResultsView& view, Canvas& canvas, int h, int v) {
  Rows(view, canvas, h, v, 2, true);
}
void DrawTableRowsThree(const ResultsView& view, Canvas& canvas, int h, int v) {
  Rows(view, canvas, h, v, 3, true);
}
void DrawTableColsDet(const ResultsView& view, Canvas& canvas, int h, int v) {
  Cols(view, canvas, h, v, 1, false);
}
void DrawTableColsOne(const ResultsView& view, Canvas& canvas, int h, int v) {
  Cols(view, canvas, h, v, 1, true);
}
void DrawTableColsTwo(const ResultsView& view, Canvas& canvas, int h, int v) {
  Cols(view, canvas, h, v, 2, true);
}
void DrawTableColsThree(const ResultsView& view, Canvas& canvas, int h, int v) {
  Cols(view, canvas, h, v, 3, true);
}

void DrawResultsTable(const ResultsView& view, Canvas& canvas, int hOffset, int vOffset) {
  const SelectionRow* row = FindDisplaySelection(view.iMethodSel);
  if (!row) return;
  using PainterFn = void (*)(const ResultsView&, Canvas&, int, int);
  const bool deterministic = row->methods[0] == 1 || row->methods[0] == 2;
  PainterFn rows = nullptr;
  PainterFn cols = nullptr;
  if (deterministic) {
    rows = DrawTableRowsDet, cols = DrawTableColsDet;
  } else if (row->count == 1) {
    rows = DrawTableRowsOne, cols = DrawTableColsOne;
  } else if (row->count == 2) {
    rows = DrawTableRowsTwo, cols = DrawTableColsTwo;
  } else {
    rows = DrawTableRowsThree, cols = DrawTableColsThree;
  }
  if (view.bPeriodsAsRows == 1) rows(view, canvas, hOffset, vOffset);
  if (view.bPeriodsAsColumns == 1) cols(view, canvas, hOffset, vOffset);
}
