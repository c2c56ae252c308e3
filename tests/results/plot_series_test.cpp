// The series of a single-run plot: which paths, in which slots, under which legends.
#include <string>
#include <vector>

#include "model/store.h"
#include "plots_fixture.h"
#include "results/plot_series.h"
#include "results/plot_state.h"
#include "solvers/solve_state.h"

namespace {

// Every path of method M tells where it came from: x = 100 M + 10 i + t, its desired path
// 1000 M + 10 i + t, u and its desired path the negatives, the estimates 5000 + ..., the true
// parameters 7000 + ....
double X(int M, int i, int t) {
  // Each argument keeps its own decimal digit, so a wrong value in a failure names its source:
  // X(3, 2, 1) = 321 is method 3, row 2, period 1, and the same point of the desired path is 3021.
  // This holds while i and t stay below 10.
  return 100 * M + 10 * i + t;
}
double Xd(int M, int i, int t) {
  return 1000 * M + 10 * i + t;
}
double U(int M, int i, int t) {
  return -X(M, i, t);
}
double Ud(int M, int i, int t) {
  return -Xd(M, i, t);
}
double Th(int M, int i, int t) {
  return 5000 + X(M, i, t);
}
double Tt(int M, int i, int t) {
  return 7000 + X(M, i, t);
}

constexpr int QLP = 1, HCFR = 3, CE = 4, CEWO = 5, OLF = 6;
constexpr int T = 2;

// Fills the result set of each method 1 to 7 before a test runs, so a series read from the wrong
// method, row or period gives a different number instead of an accidental match.
class PlotSeriesTest : public PlotsTest {
 protected:
  void SetUp() override {
    PlotsTest::SetUp();
    MakeModel({.n = 2, .m = 2, .np = 2, .T = T});
    for (int M = 1; M <= 7; ++M) {
      const MethodResultSet set = ResultSetOf(M);
      for (int i = 1; i <= 2; ++i) {
        for (int t = 0; t <= T; ++t) {
          (*set.xs)[i][t] = X(M, i, t);
          (*set.xtws)[i][t] = Xd(M, i, t);
          // Not each method has parameter paths, so these two pointers are tested before use,
          // while the state and control paths are written without a test.
          if (set.thetas) (*set.thetas)[i][t] = Th(M, i, t);
          if (set.thetatrue) (*set.thetatrue)[i][t] = Tt(M, i, t);
        }
        // Controls end one period before the states: with T = 2 they hold periods 0 and 1, so this
        // loop stops short of T.
        for (int t = 0; t < T; ++t) {
          (*set.us)[i][t] = U(M, i, t);
          (*set.utws)[i][t] = Ud(M, i, t);
        }
      }
    }
  }
};

using Path = double (*)(int, int, int);
// One expected series: a path, optionally minus another, of method M (and D) at row i.
struct Want {
  Path path;
  int M;
  // A null pointer means nothing is subtracted, and D is then not read.
  Path minus = nullptr;
  int D = 0;
};

struct Case {
  const char* what;
  int pathKind, varKind, methodSel, var;
  std::vector<std::string> legends;
  std::vector<Want> series;  // empty with legends: the series stay zero
  bool zeros = false;
};

TEST_F(PlotSeriesTest, EachPathKindFillsItsSeriesAndLegends) {
  const std::vector<Case> cases = {
      {"Opt and Des, QLP, state", 2101, 2150, 2160, 1, {"Opt", "Des"}, {{X, QLP}, {Xd, QLP}}},
      {"Optimum, CE, control", 2100, 2151, 2163, 2, {"Opt"}, {{U, CE}}},
      {"Optimum, CEWO-OLF-OLIN, state",
       2100,
       2150,
       2176,
       2,
       {"CEWO", "OLF", "OLIN"},
       {{X, CEWO}, {X, OLF}, {X, 7}}},
      {"Opt and Des, CE-OLF, state: the first method's desired path",
       2101,
       2150,
       2169,
       1,
       {"CE", "OLF", "Des"},
       {{X, CE}, {X, OLF}, {Xd, CE}}},
      {"Opt and Des, HCFR-CE-OLF: HCFR's desired path, as Difference measures against",
       2101,
       2150,
       2174,
       1,
       {"HCFR", "CE", "OLF", "Des"},
       {{X, HCFR}, {X, CE}, {X, OLF}, {Xd, HCFR}}},
      {"Difference, HCFR-CE-OLF: HCFR's desired path",
       2102,
       2150,
       2174,
       2,
       {"HCFR", "CE", "OLF"},
       {{X, HCFR, Xd, HCFR}, {X, CE, Xd, HCFR}, {X, OLF, Xd, HCFR}}},
      {"Difference, CE-OLF, control",
       2102,
       2151,
       2169,
       1,
       {"CE", "OLF"},
       {{U, CE, Ud, CE}, {U, OLF, Ud, CE}}},
      {"Difference, one method", 2102, 2150, 2161, 2, {"Diff"}, {{X, 2, Xd, 2}}},
      {"Estimated, one Compare method", 2103, 2150, 2162, 2, {"Est"}, {{Th, HCFR}}},
      {"True, two methods", 2104, 2151, 2171, 1, {"CEWO", "OLF"}, {{Tt, CEWO}, {Tt, OLF}}},
      {"Est and True, one method",
       2105,
       2150,
       2163,
       1,
       {"CE Est", "CE True"},
       {{Th, CE}, {Tt, CE}}},
      {"Est and True, two methods interleave",
       2105,
       2150,
       2167,
       1,
       {"HCFR Est", "HCFR True", "CE Est", "CE True"},
       {{Th, HCFR}, {Tt, HCFR}, {Th, CE}, {Tt, CE}}},
      {"Est and True, three methods: estimates first",
       2105,
       2150,
       2174,
       2,
       {"HCFR Est", "CE Est", "OLF Est", "HCFR True", "CE True", "OLF True"},
       {{Th, HCFR}, {Th, CE}, {Th, OLF}, {Tt, HCFR}, {Tt, CE}, {Tt, OLF}}},
      {"Estimated with QLP: no series", 2103, 2150, 2160, 1, {}, {}},
      {"True with OLFwo: no series", 2104, 2150, 2161, 1, {}, {}},
      {"no plot selection: no series", 2100, 2150, 0, 1, {}, {}},
      {"a display id is no plot selection", 2100, 2150, 3312, 1, {}, {}},
      {"a parameter beyond np: no series", 2103, 2150, 2163, 3, {}, {}},
      {"Optimum of a parameter kind: the legend, zero series",
       2100,
       2152,
       2160,
       1,
       {"Opt"},
       {},
       true},
      {"Opt and Des of a parameter kind", 2101, 2152, 2168, 1, {"CE", "CEWO", "Des"}, {}, true},
      {"a state beyond n: zero series", 2100, 2150, 2160, 3, {"Opt"}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plotState.iPlotPathKind = static_cast<std::int16_t>(c.pathKind);
    plotState.iPlotVarKind = static_cast<std::int16_t>(c.varKind);
    solveState.iMethodSel = c.methodSel;
    // All six legends are blanked first, so that after the call a slot beyond count that is no
    // longer a blank shows a write too many.
    plotState.lpszLegend = {" ", " ", " ", " ", " ", " "};
    PlotSeries s = MakePlotSeries();
    int count = 0;
    // The return value is 1 for selections that give no series too; count alone tells them apart.
    EXPECT_EQ(BuildPlotSeries(c.var, count, s), 1);
    ASSERT_EQ(count, static_cast<int>(c.legends.size()));
    for (int k = 0; k < count; ++k)
      EXPECT_EQ(plotState.lpszLegend[static_cast<std::size_t>(k)],
                c.legends[static_cast<std::size_t>(k)])
          << k;
    for (int k = count; k < 6; ++k)
      EXPECT_EQ(plotState.lpszLegend[static_cast<std::size_t>(k)], " ");
    // Parameter paths run over every period whatever the variable kind.
    const int last = c.varKind == 2151 && c.pathKind <= 2102 ? T - 1 : T;
    // All six series are compared, not just the first count, so the ones the selection leaves
    // unused must still hold zeros.
    for (std::size_t k = 0; k < 6; ++k) {
      for (int t = 0; t <= T; ++t) {
        double want = 0.0;
        // Zero stays the expectation for a series without a table entry and for a control's last
        // period: Optimum on a control has last = 1, so s[0][2] must be 0.
        if (k < c.series.size() && t <= last) {
          const Want& w = c.series[k];
          // For OLF in the three-method Difference row this is (620 + t) - (3020 + t) = -2400 in
          // each period; subtracting OLF's own desired path would give -5400 instead.
          want = w.path(w.M, c.var, t) - (w.minus ? w.minus(w.D, c.var, t) : 0.0);
        }
        EXPECT_EQ(s[k][t], want) << "series " << k + 1 << " period " << t;
      }
    }
  }
}

// The legends live in plotState and outlast a call, while the series and count are made anew here,
// so the second build overwrites only the two slots it uses.
TEST_F(PlotSeriesTest, AShorterPlotLeavesTheHigherLegendsAsTheyWere) {
  plotState.iPlotVarKind = 2150;
  plotState.iPlotPathKind = 2105;
  solveState.iMethodSel = 2175;
  PlotSeries s = MakePlotSeries();
  int count = 0;
  BuildPlotSeries(1, count, s);
  ASSERT_EQ(count, 6);
  plotState.iPlotPathKind = 2101;
  solveState.iMethodSel = 2160;
  s = MakePlotSeries();
  count = 0;
  BuildPlotSeries(1, count, s);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(plotState.lpszLegend, (std::array<std::string, 6>{"Opt", "Des", "OLIN Est", "CE True",
                                                              "OLF True", "OLIN True"}));
}

TEST_F(PlotSeriesTest, UnfilledOrShortResultSetsGiveZerosNotReadsOutsideThem) {
  // A result set that no solve has sized (or sized for fewer periods) is read where it exists.
  model.xsQlp = mat2(1, 1, 0, 0);
  // Row 1 now has a single period, so period 0 is the one value that can be read, and period 1 has
  // to come out as zero although the model runs to T.
  model.xsQlp[1][0] = 4.0;
  model.xtwsQlp.Release();
  plotState.iPlotVarKind = 2150;
  plotState.iPlotPathKind = 2101;
  solveState.iMethodSel = 2160;
  PlotSeries s = MakePlotSeries();
  int count = 0;
  BuildPlotSeries(1, count, s);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(s[0][0], 4.0);
  EXPECT_EQ(s[0][1], 0.0);
  EXPECT_EQ(s[1][0], 0.0);
  // Difference needs both paths: period 0 has the value 4, yet with the desired path released the
  // result is 0 rather than 4.
  plotState.iPlotPathKind = 2102;
  s = MakePlotSeries();
  BuildPlotSeries(1, count, s);
  EXPECT_EQ(s[0][0], 0.0) << "no desired path, nothing to subtract from";
}

}  // namespace
