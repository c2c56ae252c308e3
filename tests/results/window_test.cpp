// The results window: geometry, what it shows, scrolling, and windows that keep what they
// showed when they opened.
#include <algorithm>
#include <string>
#include <vector>

#include "matrix/debugprint.h"
#include "model/store.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/metrics.h"
#include "platform/window.h"
#include "results/caption_painters.h"
#include "results/methods.h"
#include "results/prefresults_dialog.h"
#include "results/results_state.h"
#include "results/results_window.h"
#include "results/table_painters.h"
#include "results_fixture.h"
#include "solvers/hooks.h"
#include "solvers/solve_state.h"

using ::testing::Contains;
using ::testing::Not;

namespace {

class WindowTest : public ResultsTest {
 protected:
  // QLP with n = m = 1 and T periods after the first; x(t) = t + 0.5, u(t) = -t.
  static void MakeQlp(int T = 1) {
    MakeModel({.n = 1, .m = 1, .T = T});
    for (int t = 0; t <= T; ++t) model.xsQlp[1][t] = t + 0.5;
    // The minus is applied to the int t, so u(0) is a plain 0 and prints without a sign. Controls
    // stop at T - 1, one period before the states.
    for (int t = 0; t < T; ++t) model.usQlp[1][t] = -t;
    solveState.iMethodSel = 3300;
  }
  static HWND Open() {
    DisplayResults();
    return resultsState.hwndResults;
  }
  static std::vector<std::string> Screen(HWND hwnd) {
    // Pending painting is done first; otherwise the canvas would still hold the picture from
    // before the last scroll. A window without a canvas gives an empty list.
    UpdateWindow(hwnd);
    const RecordingCanvas* canvas = headless::WindowCanvas(hwnd);
    return canvas ? Shown(*canvas) : std::vector<std::string>{};
  }
  // Returns the window's own view, not a copy, so a reference taken once shows the positions after
  // later scrolls. It must not be used after the window is closed.
  static const ResultsView& View(HWND hwnd) {
    const ResultsView* view = FindResultsView(hwnd);
    EXPECT_NE(view, nullptr);
    // Stands in when no view is found, so that the failed expectation is reported and the test
    // does not go on to dereference null.
    static const ResultsView none;
    return view ? *view : none;
  }
};

TEST_F(WindowTest, OpensAPopupWithTwoCaptionStripsAndTheBody) {
  EXPECT_FALSE(RegisterResultsClasses(HINSTANCE{})) << "registered once, in SetUp";
  MakeQlp();
  const HWND hwnd = Open();
  ASSERT_TRUE(IsWindow(hwnd));
  EXPECT_EQ(GetClassName(hwnd), "ResultsWin");
  EXPECT_EQ(GetWindowText(hwnd), "Results");
  EXPECT_EQ(GetWindowOwner(hwnd), HWND{});
  RECT r;
  GetWindowRect(hwnd, &r);
  EXPECT_EQ((std::array<LONG, 4>{r.left, r.top, r.right - r.left, r.bottom - r.top}),
            (std::array<LONG, 4>{60, 52, 500, 350}));
  EXPECT_TRUE(IsWindowVisible(hwnd));

  // The order matters below: the column captions are created first, the row captions second.
  const std::vector<HWND> children = GetChildWindows(hwnd);
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(GetClassName(children[0]), "ResultsHorzAcrWin");
  EXPECT_EQ(GetClassName(children[1]), "ResultsVertAcrWin");
  RECT h, v;
  GetWindowRect(children[0], &h);
  GetWindowRect(children[1], &v);
  EXPECT_EQ(h.bottom - h.top, 2 * 16 + 5);
  // Two pixels below the column captions, so that each row caption stands on its body line.
  EXPECT_EQ(v.top - h.top, 2 * 16 + 7);
  EXPECT_EQ(v.right - v.left, 80);

  // x(0) = 0.5 takes the first body line at 58 and x(1) the next at 74; one line stays blank,
  // which puts the criterion at 106.
  EXPECT_THAT(Screen(hwnd), Contains(At(Num(0.5), 90, 58)));
  EXPECT_THAT(Screen(hwnd), Contains(At("  Criterion QLP =", 90, 106)));
  EXPECT_THAT(Screen(children[0]), Contains(At("States", 22, 2)));
  EXPECT_THAT(Screen(children[0]), Contains(At(" x1 ", 112, 2)));
  // The "Controls" heading takes a column of its own, so captions step from 112 to 208 to 304 and
  // u1 stands two columns right of x1.
  EXPECT_THAT(Screen(children[0]), Contains(At("Controls", 208, 2)));
  EXPECT_THAT(Screen(children[0]), Contains(At(" u1 ", 304, 2)));
  EXPECT_THAT(Screen(children[1]), Contains(At("Time", 2, 2)));
  EXPECT_THAT(Screen(children[1]), Contains(At("  p1 ", 2, 34)));
}

TEST_F(WindowTest, TwelvePeriodsRowCaptionsLeaveBlankLinesAfterTheFifthAndTenth) {
  MakeQlp(11);
  const HWND hwnd = Open();
  // The integer division t / 5 adds the blank lines: p4 stands at 18 + 16 * 4 = 82, p5 at 18 + 16
  // * 6 = 114 and p10 at 18 + 16 * 12 = 210.
  std::vector<std::string> expected = {At("Time", 2, 2)};
  for (int t = 0; t <= 11; ++t)
    expected.push_back(At("  p" + std::to_string(t) + " ", 2, 18 + 16 * (t + t / 5)));
  EXPECT_EQ(Screen(View(hwnd).hwndVertAcr), expected);
  // The body rows stand on those lines: the strip's client area starts at 40 (its frame at
  // 39, a one-pixel border), body row t at 58 + 16 (t + t/5).
  POINT body{0, 0};
  // Both client origins are turned into screen coordinates, because positions in the strip and in
  // the body can only be compared in a common system.
  POINT strip{0, 0};
  ClientToScreen(hwnd, &body);
  ClientToScreen(View(hwnd).hwndVertAcr, &strip);
  EXPECT_EQ(strip.y - body.y, 40);
  for (int t = 0; t <= 11; ++t) {
    EXPECT_THAT(Screen(hwnd), Contains(At(Num(t + 0.5), 90, 58 + 16 * (t + t / 5)))) << t;
    EXPECT_EQ(strip.y - body.y + 18 + 16 * (t + t / 5), 58 + 16 * (t + t / 5)) << t;
  }
}

TEST_F(WindowTest, PeriodsAsColumnsCaptionsOfTwoMethodsWithEverything) {
  // A parameter and policy 407 are needed here so that the "est" and "true" captions both appear
  // for each method.
  MakeModel({.n = 1, .m = 1, .np = 1, .T = 1, .iPolicyToParam = 407});
  model.bPeriodsAsRows = 0;
  model.bPeriodsAsColumns = 1;
  resultsState.bShowDesired = 1;
  resultsState.bShowParameters = 1;
  solveState.iMethodSel = 3336;  // CE-OLF
  const HWND hwnd = Open();
  EXPECT_EQ(
      Screen(View(hwnd).hwndHorzAcr),
      (std::vector<std::string>{At("Time Periods", 2, 2), At(" p0 ", 112, 2), At(" p1 ", 208, 2)}));
  // Lines are 16 apart within a block. The desired path comes once per variable, after both
  // methods, while parameters are grouped by method with a blank line between CE at 306 and OLF at
  // 338.
  EXPECT_EQ(Screen(View(hwnd).hwndVertAcr),
            (std::vector<std::string>{
                At("States", 2, 2), At("  x1 ", 2, 18), At("    CE", 2, 34), At("    OLF", 2, 50),
                At("    des", 2, 66), At("Controls", 2, 98), At("  u1 ", 2, 114),
                At("    CE", 2, 130), At("    OLF", 2, 146), At("    des", 2, 162),
                At("Parameters", 2, 258), At("  th1 ", 2, 274), At("    CE est", 2, 290),
                At("    CE true", 2, 306), At("    OLF est", 2, 338), At("    OLF true", 2, 354)}));
  // Each body line stands on its caption line (the strip's client area starts 40 pixels
  // down); the whole body, as the client shows only its top.
  const std::vector<std::string> body = PaintBody();
  // The CE state's caption at 34 in the strip gives 40 + 34 = 74 in the body.
  EXPECT_THAT(body, Contains(At(Num(0), 90, 40 + 34)));   // CE state
  EXPECT_THAT(body, Contains(At(Num(0), 90, 40 + 306)));  // CE true parameter
  EXPECT_THAT(body, Contains(At(Num(0), 90, 40 + 354)));  // OLF true parameter
}

TEST_F(WindowTest, ScrollingClampsAndPagesNeverGoBackwards) {
  MakeQlp(50);
  const HWND hwnd = Open();
  const ResultsView& view = View(hwnd);
  RECT client;
  GetClientRect(hwnd, &client);
  // The extent is itself the largest scroll position, not the height of the content less the
  // client.
  const int maxV = view.nResultsVExtent;
  ASSERT_GT(maxV, client.bottom);

  struct Step {
    int bar;
    WORD code;
    int pos;
    int expected;
  };
  // The steps run on one window, so each expected position follows from the one before. A line is
  // 16 pixels down or 8 across; a vertical page is the client height less two lines, a horizontal
  // one the client width less 16 characters. Position 60000 lies past the end and is cut to maxV,
  // and SB_TOP leaves the position alone.
  const std::vector<Step> steps = {
      {SB_VERT, SB_LINEUP, 0, 0},  // at the top already
      {SB_VERT, SB_LINEDOWN, 0, 16},
      {SB_VERT, SB_PAGEDOWN, 0, 16 + client.bottom - 32},
      {SB_VERT, SB_THUMBTRACK, 5, 16 + client.bottom - 32},  // tracking leaves the position
      {SB_VERT, SB_THUMBPOSITION, 60000, maxV},
      {SB_VERT, SB_LINEDOWN, 0, maxV},
      {SB_VERT, SB_PAGEUP, 0, maxV - (client.bottom - 32)},
      {SB_VERT, SB_TOP, 0, maxV - (client.bottom - 32)},
      {SB_VERT, SB_THUMBPOSITION, 0, 0},
      {SB_HORZ, SB_LINELEFT, 0, 0},
      {SB_HORZ, SB_LINERIGHT, 0, 8},
      {SB_HORZ, SB_PAGERIGHT, 0, std::min(8 + client.right - 128, view.nResultsHExtent)},
  };
  for (const Step& s : steps) {
    headless::Scroll(hwnd, s.bar, s.code, s.pos);
    const int pos = s.bar == SB_VERT ? view.nResultsVPos : view.nResultsHPos;
    EXPECT_EQ(pos, s.expected) << s.code << " " << s.pos;
    // The scroll bar has to agree with the view, as the two keep the position separately.
    EXPECT_EQ(GetScrollPos(hwnd, s.bar), s.expected);
  }

  // A client narrower than 16 characters still pages right, by at least one character.
  MoveWindow(hwnd, 60, 52, 100, 350, TRUE);
  GetClientRect(hwnd, &client);
  // Below 128 pixels the usual page, client width less 16 * 8, would be negative and scroll left;
  // the step is then one character, 8 pixels.
  ASSERT_LT(client.right, 16 * 8);
  const int before = view.nResultsHPos;
  headless::Scroll(hwnd, SB_HORZ, SB_PAGERIGHT);
  EXPECT_EQ(view.nResultsHPos, std::min(before + 8, view.nResultsHExtent));
}

TEST_F(WindowTest, ScrollRedrawsBodyAndCaptionsShifted) {
  MakeQlp(3);
  const HWND hwnd = Open();
  const ResultsView& view = View(hwnd);
  headless::Scroll(hwnd, SB_VERT, SB_LINEDOWN);
  headless::Scroll(hwnd, SB_HORZ, SB_LINERIGHT);
  // One line down and one character right move the first number from 90,58 to 82,42. The row
  // captions follow only the vertical move, p0 going from 18 to 2, and the column captions only
  // the horizontal one, x1 going from 112 to 104.
  EXPECT_THAT(Screen(hwnd), Contains(At(Num(0.5), 82, 42)));
  EXPECT_THAT(Screen(hwnd), Not(Contains(At(Num(0.5), 90, 58))));
  EXPECT_THAT(Screen(view.hwndVertAcr), Contains(At("  p0 ", 2, 2)));
  EXPECT_THAT(Screen(view.hwndHorzAcr), Contains(At(" x1 ", 104, 2)));
}

TEST_F(WindowTest, TwoWindowsScrollIndependently) {
  MakeQlp(50);
  const HWND first = Open();
  for (int i = 0; i < 3; ++i) headless::Scroll(first, SB_VERT, SB_LINEDOWN);
  // Kept as a copy of the texts, to be compared once the second window has opened and scrolled.
  const std::vector<std::string> firstScreen = Screen(first);

  const HWND second = Open();
  ASSERT_NE(first, second);
  EXPECT_EQ(View(second).nResultsVPos, 0) << "a new window starts at the top left";
  EXPECT_EQ(GetScrollPos(second, SB_VERT), 0);
  // Three lines of 16 pixels; opening the second window must not reset them.
  EXPECT_EQ(View(first).nResultsVPos, 48);

  headless::Scroll(second, SB_HORZ, SB_LINERIGHT);
  headless::Scroll(second, SB_VERT, SB_PAGEDOWN);
  EXPECT_EQ(View(first).nResultsVPos, 48);
  EXPECT_EQ(View(first).nResultsHPos, 0);
  EXPECT_EQ(GetScrollPos(first, SB_VERT), 48);
  EXPECT_EQ(Screen(first), firstScreen) << "the other window's canvas is its own";

  // Closing one leaves the other as it was.
  headless::Close(first);
  EXPECT_FALSE(IsWindow(first));
  // The view goes away with its window, so a lookup by the old handle gives null.
  EXPECT_EQ(FindResultsView(first), nullptr);
  EXPECT_EQ(View(second).nResultsHPos, 8);
  headless::Scroll(second, SB_HORZ, SB_LINERIGHT);
  // The second window goes on from its own position, 8 + 8, after the first one is gone.
  EXPECT_EQ(View(second).nResultsHPos, 16);
}

TEST_F(WindowTest, AnOpenWindowKeepsWhatItShowedWhenItOpened) {
  MakeQlp(2);
  const HWND first = Open();
  // Taken before anything changes, as the picture that the repaint further down has to reproduce.
  const std::vector<std::string> before = Screen(first);
  const ResultsView& view = View(first);
  const int vExtent = view.nResultsVExtent;

  // A later solve, other settings, a size change and File Clear.
  model.xsQlp[1][0] = 7;
  model.dCriterionQlp = 9;
  resultsState.bShowDesired = 1;
  model.bPeriodsAsRows = 0;
  model.bPeriodsAsColumns = 1;
  debugPrint.iNumberFormat = 790;
  // The format is changed both as a setting and in effect, so a window that looked up either one
  // while painting would show different numbers.
  SetNumberFormat(790);
  Metrics wide = CurrentMetrics();
  wide.cxChar = 10;
  wide.cyChar = 20;
  SetMetrics(wide);
  // A different method selection, which the open window must not pick up when it repaints.
  solveState.iMethodSel = 3312;
  ResetModelStore();

  // Down and up again returns to the same position but forces a repaint; without it the canvas
  // would merely hold the old picture and the comparison would prove nothing.
  headless::Scroll(first, SB_VERT, SB_LINEDOWN);
  headless::Scroll(first, SB_VERT, SB_LINEUP);
  EXPECT_EQ(Screen(first), before);
  EXPECT_EQ(view.nResultsVExtent, vExtent);
  EXPECT_EQ(view.lpszNumberFormat, " %10.2f ");
  EXPECT_EQ(view.cyLine, 16);
  EXPECT_THAT(Screen(view.hwndHorzAcr), Contains(At(" x1 ", 112, 2)));
}

TEST_F(WindowTest, ANewNumberFormatIsUsedByTheNextWindowOnly) {
  MakeQlp(1);
  const HWND first = Open();
  // The script has to be queued before CmdPrefResults opens the dialog it answers: it picks format
  // 790, then OK.
  headless::ExpectDialog("PrefResults", [](HWND hDlg) {
    headless::Click(hDlg, 790);
    headless::Click(hDlg, IDOK);
  });
  CmdPrefResults(HWND{});
  // Scrolling away and back makes the first window repaint after the format change.
  headless::Scroll(first, SB_VERT, SB_LINEDOWN);
  headless::Scroll(first, SB_VERT, SB_LINEUP);
  EXPECT_THAT(Screen(first), Contains(At(Num(0.5), 90, 58)));

  const HWND second = Open();
  EXPECT_EQ(View(second).lpszNumberFormat, " %12.6E ");
  // The longer format widens a column from 96 to 17 * 8 = 136 pixels.
  EXPECT_EQ(View(second).cxColumn, 17 * 8);
  EXPECT_THAT(Screen(second), Contains(At(Num(0.5, " %12.6E "), 90, 58)));
  // This is u(0) = 0, two columns right of x1 because of the "Controls" heading: 90 + 2 * 136 =
  // 362.
  EXPECT_THAT(Screen(second), Contains(At(Num(0, " %12.6E "), 90 + 2 * 17 * 8, 58)));
}

// Every layout, method count and block: the scroll maxima reach past the whole body and the
// caption strips hold all their captions.
TEST_F(WindowTest, ScrollMaximaAndCaptionStripsCoverEverything) {
  struct Case {
    int sel;
    bool columns;
    int d, p, policy;
  };
  // Four selections times two values for each of the layout, desired paths, parameters and policy
  // give 64 cases.
  std::vector<Case> cases;
  for (const int sel : {3300, 3312, 3336, 3364})
    for (const bool columns : {false, true})
      for (const int d : {0, 1})
        for (const int p : {0, 1})
          for (const int policy : {406, 407}) cases.push_back({sel, columns, d, p, policy});
  for (const Case& c : cases) {
    // Each case starts from an empty store, and the layout flags are set after this reset, which
    // would clear them.
    ResetModelStore();
    MakeModel({.n = 7, .m = 6, .np = 6, .T = 12, .iPolicyToParam = c.policy});
    model.bPeriodsAsRows = c.columns ? 0 : 1;
    model.bPeriodsAsColumns = c.columns ? 1 : 0;
    resultsState.bShowDesired = static_cast<std::int16_t>(c.d);
    resultsState.bShowParameters = static_cast<std::int16_t>(c.p);
    solveState.iMethodSel = c.sel;
    // The view is taken directly, without opening a window, so the method count and names have to
    // be brought in line with the new selection first.
    SetDisplayMethodCount();
    SetDisplayMethodNames();
    ResultsView view = TakeResultsView();
    MeasureResultsView(view);
    // The canvases are far larger than the tables, so the whole body and both strips are measured
    // and not just what a client would show.
    RecordingCanvas body({20000, 20000}), horz({20000, 20000}), vert({20000, 20000});
    DrawResultsTable(view, body, 0, 0);
    PaintResultsHorzAcr(view, horz);
    PaintResultsVertAcr(view, vert);
    // Gives the right edge of the text reaching furthest, its start plus its width, or 0 if
    // nothing was drawn.
    const auto right = [](const RecordingCanvas& canvas) {
      int r = 0;
      for (const TextRecord& t : canvas.Texts()) r = std::max(r, int(t.at.x + t.extent.cx));
      return r;
    };
    const auto bottom = [](const RecordingCanvas& canvas) {
      int b = 0;
      for (const TextRecord& t : canvas.Texts()) b = std::max(b, int(t.at.y + t.extent.cy));
      return b;
    };
    const std::string name = std::to_string(c.sel) + (c.columns ? " columns" : " rows") + " d" +
                             std::to_string(c.d) + " p" + std::to_string(c.p) + " " +
                             std::to_string(c.policy);
    // The scroll maxima must go strictly past the last text, whereas a caption strip may end
    // exactly where its last caption does.
    EXPECT_GT(view.nResultsHExtent, right(body)) << name;
    EXPECT_GT(view.nResultsVExtent, bottom(body)) << name;
    EXPECT_GE(view.cxHorzAcr, right(horz)) << name;
    EXPECT_GE(view.cyVertAcr, bottom(vert)) << name;
    // The row captions begin below the column captions, so the height of that strip is added
    // before comparing with the vertical maximum.
    EXPECT_GT(view.nResultsVExtent, view.cyHorzAcr + bottom(vert)) << name;
  }
}

TEST_F(WindowTest, WideTablesScrollBeyondSixteenBits) {
  MakeModel({.n = 400, .m = 1, .T = 1});
  solveState.iMethodSel = 3300;
  // Only the last state gets a value, so finding 4.5 on screen proves that the far end of the
  // table was reached.
  model.xsQlp[400][0] = 4.5;
  const HWND hwnd = Open();
  const ResultsView& view = View(hwnd);
  // 400 columns of 96 pixels make 38400, more than the 32767 a signed 16-bit position can hold.
  ASSERT_GT(view.nResultsHExtent, 400 * 96);
  int lo = -1, hi = -1;
  GetScrollRange(hwnd, SB_HORZ, &lo, &hi);
  EXPECT_EQ(hi, view.nResultsHExtent);
  // The last column starts at 90 + 399 * 96 = 38394, so scrolling to 38194 should leave it at x =
  // 200.
  const int target = 90 + 399 * 96 - 200;  // the last state's column 200 pixels in
  headless::Scroll(hwnd, SB_HORZ, SB_THUMBPOSITION, target);
  EXPECT_EQ(view.nResultsHPos, target);
  EXPECT_THAT(Screen(hwnd), Contains(At(Num(4.5), 200, 58)));
}

TEST_F(WindowTest, ASelectionWithoutMethodsOpensCaptionsAndNoBody) {
  MakeQlp(1);
  // Selection 0 stands for no method, so nothing is drawn in the body, yet the window and its
  // strips must still open.
  solveState.iMethodSel = 0;
  const HWND hwnd = Open();
  EXPECT_TRUE(Screen(hwnd).empty());
  EXPECT_THAT(Screen(View(hwnd).hwndVertAcr), Contains(At("Time", 2, 2)));
}

TEST_F(WindowTest, AfterFileClearAWindowShowsOnlyTheCriterionLineOfAMethodNotSolved) {
  MakeQlp(3);
  ResetModelStore();  // every size 0, no lists, no result sets
  // Restores the layout with periods as rows, which the reset of the store has just cleared.
  InitResultsSettings();
  solveState.iMethodSel = 3300;
  const HWND hwnd = Open();
  ASSERT_TRUE(IsWindow(hwnd));
  // With no periods there are no rows, and the criterion line stands at 58 + 2 * 16 = 90. The
  // missing result is written out as " not solved" instead of a number.
  EXPECT_EQ(Screen(hwnd), (std::vector<std::string>{At("  Criterion QLP =", 90, 90),
                                                    At(" not solved", 250, 90)}));
  EXPECT_EQ(Screen(View(hwnd).hwndVertAcr), (std::vector<std::string>{At("Time", 2, 2)}));
  headless::Scroll(hwnd, SB_VERT, SB_PAGEDOWN);
  // A page is longer than this short table, so the position stops at the maximum.
  EXPECT_EQ(View(hwnd).nResultsVPos, View(hwnd).nResultsVExtent);
}

TEST_F(WindowTest, TheSolveHookPicksTheSelectionAndOpensAWindow) {
  MakeQlp(1);
  InstallResultsHooks();
  ASSERT_TRUE(solveHooks.showResults);
  solveState.bSolveQlp = 1;
  // A selection other than the QLP's, so that the 3300 expected below can only come from the hook.
  solveState.iMethodSel = 2165;
  solveHooks.showResults(iMethodQlp);
  EXPECT_EQ(solveState.iMethodSel, 3300);
  EXPECT_EQ(resultsState.nDisplayMethods, 1);
  EXPECT_EQ(resultsState.lpszDisplayMethod1, "QLP");
  // x(1) = 1.5 stands one line below the first row, at 58 + 16 = 74, which shows that the hook
  // opened and filled a window.
  EXPECT_THAT(Screen(resultsState.hwndResults), Contains(At(Num(1.5), 90, 74)));
}

}  // namespace
