/*
 * Draws the captions around a results table: a band across the top and a strip down the left side.
 * Each of the two entry points condenses the view into a CaptionContext, then picks a layout by
 * whether periods are rows or columns. The top band tracks a running x, and the side strip a
 * running line in a LineWriter. Both entry points subtract the view's caption offset in one
 * direction only, so the band moves sideways and the strip up and down.
 */
#include "results/caption_painters.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kMargin = 2;
constexpr int kLabelsLeft = 110;  // the column captions of variables and periods start here
constexpr int kGroupLeft = 20;
constexpr int kBlockRows = 5;

std::string Padded(std::string_view before, std::string_view text, std::string_view after) {
  std::string s(before);
  s += text;
  s += after;
  return s;
}

// An index past the end gives an empty text, so a short acronym list leaves blanks rather than
// failing. Negative indexes are not caught; callers count from 0.
std::string_view Label(const std::vector<std::string>& list, int index) {
  return index < static_cast<int>(list.size())
             ? std::string_view(list[static_cast<std::size_t>(index)])
             : std::string_view();
}

struct CaptionContext {
  // Held by reference, so a context must not outlive the view it was made from.
  const ResultsView& view;
  // The number of methods displayed side by side.
  int k;
  // 1 when the desired paths are shown, otherwise 0; it is a number so that it can be added to k
  // as an extra column.
  int d;
  bool p;
  bool fixed;  // iPolicyToParam 406: the true parameters are constant
  bool moves;  // 407: the policy moves them
  // There is no range check: the list needs k names. With a single method the callers use fixed
  // captions and do not ask for its name.
  std::string_view Name(int j) const { return view.lpszDisplayMethod[static_cast<std::size_t>(j)]; }
};

CaptionContext ContextOf(const ResultsView& view) {
  // For these two methods parameters stay hidden even when bShowParameters is 1.
  const bool deterministic = view.iMethodSel == 3300 || view.iMethodSel == 3304;
  return {view,
          view.nDisplayMethods,
          view.bShowDesired == 1 ? 1 : 0,
          view.bShowParameters == 1 && !deterministic,
          view.iPolicyToParam == 406,
          view.iPolicyToParam == 407};
}

// Column captions, periods as rows: the acronym line, then the method line.
void HorzRows(const CaptionContext& c, Canvas& canvas, int x0) {
  const ResultsView& v = c.view;
  const int y1 = kMargin;
  const int y2 = kMargin + v.cyLine;
  // A variable spans one column per method plus one for the desired path: with k 2, d 1 and
  // columns 60 wide, 180.
  const int varStep = (c.k + c.d) * v.cxColumn;
  canvas.TextOut({x0 + kGroupLeft, y1}, "States");
  int x = x0 + kLabelsLeft;
  for (int i = 0; i < v.nResStates; ++i, x += varStep)
    canvas.TextOut({x, y1}, Padded(" ", Label(v.stateAcronyms, i), " "));
  // The word takes a column of its own; the method line skips the same width between its two
  // pathCaptions calls.
  canvas.TextOut({x, y1}, "Controls");
  x += v.cxColumn;
  for (int i = 0; i < v.nResControls; ++i, x += varStep)
    canvas.TextOut({x, y1}, Padded(" ", Label(v.controlAcronyms, i), " "));
  if (c.p) {
    canvas.TextOut({x, y1}, "Parameters");
    x += v.cxColumn;
    const int paramStep = (c.fixed ? 1 : 2) * c.k * v.cxColumn;
    for (int i = 0; i < v.nResParams; ++i, x += paramStep)
      canvas.TextOut({x, y1}, Padded(" ", Label(v.paramAcronyms, i), " "));
  }

  const auto methodCaption = [&](int j) -> std::string {
    if (c.k == 1) return c.d ? " opt" : "  ";
    return std::string(c.Name(j));
  };
  // Advances the shared x, so the calls must follow the order of the columns.
  const auto pathCaptions = [&](int vars) {
    for (int i = 0; i < vars; ++i) {
      for (int j = 0; j < c.k; ++j, x += v.cxColumn) canvas.TextOut({x, y2}, methodCaption(j));
      if (c.d) {
        canvas.TextOut({x, y2}, "des");
        x += v.cxColumn;
      }
    }
  };
  x = x0 + kLabelsLeft;
  pathCaptions(v.nResStates);
  x += v.cxColumn;
  pathCaptions(v.nResControls);
  if (!c.p) return;
  x += v.cxColumn;
  for (int i = 0; i < v.nResParams; ++i) {
    for (int j = 0; j < c.k; ++j) {
      std::string est;
      if (c.k == 1)
        est = c.fixed ? "  " : " est";
      else
        est = c.fixed ? std::string(c.Name(j)) : Padded(" ", c.Name(j), " est");
      canvas.TextOut({x, y2}, est);
      x += v.cxColumn;
      if (c.moves) {
        canvas.TextOut({x, y2}, c.k == 1 ? std::string(" true") : Padded(" ", c.Name(j), " true"));
        x += v.cxColumn;
      }
    }
  }
}

void HorzCols(const CaptionContext& c, Canvas& canvas, int x0) {
  const ResultsView& v = c.view;
  canvas.TextOut({x0, kMargin}, "Time Periods");
  int x = x0 + kLabelsLeft;
  // The last period is included: a value of 6 draws seven captions.
  for (int t = 0; t <= v.nResLastPeriod; ++t, x += v.cxColumn)
    canvas.TextOut({x, kMargin}, Padded(" ", Label(v.periodLabels, t), " "));
}

// Writes lines down the row captions.
class LineWriter {
 public:
  LineWriter(Canvas& canvas, int y, int cyLine) : canvas_(canvas), y_(y), cyLine_(cyLine) {}
  void Text(std::string_view text) { canvas_.TextOut({kMargin, y_}, text); }
  void Next(int lines = 1) { y_ += lines * cyLine_; }
  // The text on the next line.
  void Sub(std::string_view text) {
    Next();
    Text(text);
  }

 private:
  Canvas& canvas_;
  int y_;
  int cyLine_;
};

void VertRows(const CaptionContext& c, LineWriter& out) {
  out.Text("Time");
  out.Next();
  for (int t = 0; t <= c.view.nResLastPeriod; ++t) {
    out.Text(Padded("  ", Label(c.view.periodLabels, t), " "));
    if ((t + 1) % kBlockRows == 0) out.Next();
    out.Next();
  }
}

// With k 2 and d 1 a variable takes four lines: its acronym, two methods and "des". With one
// method and no desired path it takes just the acronym line.
void VertPathBlock(const CaptionContext& c, LineWriter& out, const std::vector<std::string>& acr,
                   int vars) {
  for (int i = 0; i < vars; ++i) {
    out.Text(Padded("  ", Label(acr, i), " "));
    if (c.k == 1) {
      if (c.d) {
        out.Sub("    opt");
        out.Sub("    des");
      }
    } else {
      for (int j = 0; j < c.k; ++j) out.Sub(Padded("    ", c.Name(j), ""));
      if (c.d) out.Sub("    des");
    }
    if ((i + 1) % kBlockRows == 0) out.Next();
    out.Next();
  }
}

void VertCols(const CaptionContext& c, LineWriter& out) {
  const ResultsView& v = c.view;
  out.Text("States");
  out.Next();
  VertPathBlock(c, out, v.stateAcronyms, v.nResStates);
  out.Next();
  out.Text("Controls");
  out.Next();
  VertPathBlock(c, out, v.controlAcronyms, v.nResControls);
  if (!c.p) return;
  // The gap grows with the methods: five lines for k 2.
  out.Next(c.k + 3);
  out.Text("Parameters");
  out.Next();
  for (int i = 0; i < v.nResParams; ++i) {
    out.Text(Padded("  ", Label(v.paramAcronyms, i), " "));
    if (c.k == 1) {
      if (c.moves) {
        out.Sub("    est");
        out.Sub("    true");
      }
    } else {
      for (int j = 0; j < c.k; ++j) {
        if (c.fixed) {
          out.Sub(Padded("    ", c.Name(j), ""));
          continue;
        }
        if (j > 0) out.Next();
        out.Sub(Padded("    ", c.Name(j), " est"));
        if (c.moves) out.Sub(Padded("    ", c.Name(j), " true"));
      }
    }
    if ((i + 1) % kBlockRows == 0) out.Next();
    out.Next();
  }
}

}  // namespace

void PaintResultsHorzAcr(const ResultsView& view, Canvas& canvas) {
  const CaptionContext c = ContextOf(view);
  // Scrolling by 60 gives 2 - 60 = -58, so the leading captions fall off the left edge.
  const int x0 = kMargin - view.xCaptionOffset;
  if (view.bPeriodsAsRows == 1) HorzRows(c, canvas, x0);
  if (view.bPeriodsAsColumns == 1) HorzCols(c, canvas, x0);
}

void PaintResultsVertAcr(const ResultsView& view, Canvas& canvas) {
  const CaptionContext c = ContextOf(view);
  const int y0 = kMargin - view.yCaptionOffset;
  if (view.bPeriodsAsRows == 1) {
    LineWriter out(canvas, y0, view.cyLine);
    VertRows(c, out);
  }
  if (view.bPeriodsAsColumns == 1) {
    LineWriter out(canvas, y0, view.cyLine);
    VertCols(c, out);
  }
}
