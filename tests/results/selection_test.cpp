// The selection a finished solve picks, the count and names derived from it, and the maps
// between plot and display ids.
#include <array>
#include <string>
#include <vector>

#include "matrix/debugprint.h"
#include "model/store.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "results/methods.h"
#include "results/results_state.h"
#include "results_fixture.h"
#include "solvers/solve_state.h"

namespace {

using SelectionTest = ResultsTest;

// Compared character by character, including the tabs and the carriage return.
constexpr std::string_view kWarning =
    "Display combination not yet implemented. \t\t\t\r Use Results: Display for one-by-one "
    "display.";

// The order is HCFR, CE, CEWO, OLF, OLIN, the same as the columns of the case table below.
void SetCompareFlags(std::array<int, 5> flags) {
  model.bMethodHcfr = static_cast<CheckFlag>(flags[0]);
  model.bMethodCe = static_cast<CheckFlag>(flags[1]);
  model.bMethodCeWo = static_cast<CheckFlag>(flags[2]);
  model.bMethodOlf = static_cast<CheckFlag>(flags[3]);
  model.bMethodOlfIn = static_cast<CheckFlag>(flags[4]);
}

// QLP is looked at first, then OLF without update, and the compare flags count when neither is
// set. That is why QLP with CE checked still gives 3300, and OLF without update gives 3304 with
// all five flags on. A combination that has no id ends in the warning box and a selection of 0.
TEST_F(SelectionTest, SetDisplayCombinationOverTheWholeTable) {
  struct Case {
    const char* name;
    int qlp, olf;
    std::array<int, 5> flags;  // HCFR, CE, CEWO, OLF, OLIN
    int expected;              // 0: the warning box
  };
  const std::vector<Case> cases = {
      {"QLP although CE is still checked", 1, 0, {0, 1, 0, 0, 0}, 3300},
      {"QLP wins over OLF", 1, 1, {0, 0, 0, 0, 0}, 3300},
      {"OLF without update", 0, 1, {1, 1, 1, 1, 1}, 3304},
      {"HCFR", 0, 0, {1, 0, 0, 0, 0}, 3308},
      {"CE", 0, 0, {0, 1, 0, 0, 0}, 3312},
      {"CEWO", 0, 0, {0, 0, 1, 0, 0}, 3316},
      {"OLF", 0, 0, {0, 0, 0, 1, 0}, 3320},
      {"OLIN", 0, 0, {0, 0, 0, 0, 1}, 3324},
      {"HCFR-CE", 0, 0, {1, 1, 0, 0, 0}, 3328},
      {"CE-CEWO", 0, 0, {0, 1, 1, 0, 0}, 3332},
      {"CE-OLF", 0, 0, {0, 1, 0, 1, 0}, 3336},
      {"CE-OLIN", 0, 0, {0, 1, 0, 0, 1}, 3340},
      {"CEWO-OLF", 0, 0, {0, 0, 1, 1, 0}, 3344},
      {"CEWO-OLIN", 0, 0, {0, 0, 1, 0, 1}, 3348},
      {"OLF-OLIN", 0, 0, {0, 0, 0, 1, 1}, 3352},
      {"HCFR-CE-OLF", 0, 0, {1, 1, 0, 1, 0}, 3356},
      {"CE-OLF-OLIN", 0, 0, {0, 1, 0, 1, 1}, 3360},
      {"CEWO-OLF-OLIN", 0, 0, {0, 0, 1, 1, 1}, 3364},
      {"HCFR with CEWO", 0, 0, {1, 0, 1, 0, 0}, 0},
      {"HCFR, CE and CEWO", 0, 0, {1, 1, 1, 0, 0}, 0},
      {"no method", 0, 0, {0, 0, 0, 0, 0}, 0},
      {"four methods", 0, 0, {1, 1, 0, 1, 1}, 0},
      {"all five", 0, 0, {1, 1, 1, 1, 1}, 0},
  };
  for (const Case& c : cases) {
    // Clears the boxes of the previous case, so the size checked below counts this case alone.
    headless::Reset();
    solveState.bSolveQlp = static_cast<std::int16_t>(c.qlp);
    solveState.bSolveOlfWo = static_cast<std::int16_t>(c.olf);
    SetCompareFlags(c.flags);
    // A valid plot id, so a case that forgot to write the selection would fail, including those
    // that expect 0.
    solveState.iMethodSel = 2170;  // whatever the last writer left
    // Queued just for the cases that should warn.
    if (c.expected == 0) headless::ExpectBox(IDOK);
    SetDisplayCombination();
    EXPECT_EQ(solveState.iMethodSel, c.expected) << c.name;
    if (c.expected == 0) {
      ASSERT_EQ(headless::ShownBoxes().size(), 1u) << c.name;
      const ShownBox& box = headless::ShownBoxes()[0];
      EXPECT_EQ(box.owner, HWND{}) << c.name;
      EXPECT_EQ(box.text, kWarning);
      EXPECT_EQ(box.caption, "Warning!");
      EXPECT_EQ(box.type, MB_OK);
    } else {
      EXPECT_TRUE(headless::ShownBoxes().empty()) << c.name;
    }
  }
}

// Count and names are rewritten when iMethodSel is one of the display ids and stay as they were
// otherwise. A selection of one method writes name 1 and a pair writes names 1 and 2, so stale
// later names are normal and the count tells how many are valid.
TEST_F(SelectionTest, CountAndNamesFollowADisplayIdAndIgnoreOtherValues) {
  struct Step {
    int sel;
    int count;
    const char *name1, *name2, *name3;
  };
  // Each step starts from where the previous left the count and names.
  const std::vector<Step> steps = {
      {0, 0, "", "", ""},
      {2160, 0, "", "", ""},  // a plot id changes nothing
      {3364, 3, "CEWO", "OLF", "OLIN"},
      {3312, 1, "CE", "OLF", "OLIN"},   // a single keeps names 2 and 3
      {3328, 2, "HCFR", "CE", "OLIN"},  // a pair keeps name 3
      {3304, 1, "OLFwo", "CE", "OLIN"},
      {0, 1, "OLFwo", "CE", "OLIN"},
      {3302, 1, "OLFwo", "CE", "OLIN"},  // between two ids: no selection
  };
  // The state is not reset between steps. After 3364 leaves CEWO, OLF, OLIN, the single 3312 turns
  // that into CE, OLF, OLIN with a count of 1, and the pair 3328 into HCFR, CE, OLIN with a count
  // of 2.
  for (const Step& s : steps) {
    solveState.iMethodSel = s.sel;
    SetDisplayMethodCount();
    SetDisplayMethodNames();
    EXPECT_EQ(resultsState.nDisplayMethods, s.count) << s.sel;
    EXPECT_EQ(resultsState.lpszDisplayMethod1, s.name1) << s.sel;
    EXPECT_EQ(resultsState.lpszDisplayMethod2, s.name2) << s.sel;
    EXPECT_EQ(resultsState.lpszDisplayMethod3, s.name3) << s.sel;
  }
}

// Plot ids are consecutive and display ids go up by 4, in the same order: j = 10 pairs 2170 with
// 3340.
TEST_F(SelectionTest, MapsBetweenPlotAndDisplayIdsAreIdempotent) {
  for (int j = 0; j < kSelectionCount; ++j) {
    solveState.iMethodSel = 2160 + j;
    PlotMethodToDisplayMethod();
    EXPECT_EQ(solveState.iMethodSel, 3300 + 4 * j);
    // The value is already a display id, so a second call must leave it alone; callers need not
    // know which kind they hold.
    PlotMethodToDisplayMethod();
    EXPECT_EQ(solveState.iMethodSel, 3300 + 4 * j);
    DisplayMethodToPlotMethod();
    EXPECT_EQ(solveState.iMethodSel, 2160 + j);
    DisplayMethodToPlotMethod();
    EXPECT_EQ(solveState.iMethodSel, 2160 + j);
  }
  // These sit on the edges: 2159 and 2177 just outside the plot ids, 3299 and 3368 just outside
  // the display ids, and 3301 between two of them. Neither map may touch them.
  for (const int other : {0, 2159, 2177, 3299, 3301, 3368}) {
    solveState.iMethodSel = other;
    PlotMethodToDisplayMethod();
    DisplayMethodToPlotMethod();
    EXPECT_EQ(solveState.iMethodSel, other);
  }
}

TEST_F(SelectionTest, InitResultsSettingsRestoresLayoutAndSelectionOnly) {
  // Each setting starts away from its initial value, so one that is not restored shows up.
  model.bPeriodsAsRows = 0;
  model.bPeriodsAsColumns = 1;
  model.bResultsOut = 0;
  model.bResultsShowOpt = 0;
  model.bResultsDebugPrint = 1;
  model.bResultsOptDes = 1;
  model.bResultsFullTable = 1;
  solveState.iMethodSel = 3356;
  resultsState.bShowDesired = 1;
  resultsState.bShowParameters = 1;
  resultsState.nDisplayMethods = 3;
  resultsState.lpszDisplayMethod1 = "HCFR";
  debugPrint.iNumberFormat = 786;
  InitResultsSettings();
  // Compared as one array, in the order out, debug print, columns, rows, show optimal, optimal and
  // desired, full table.
  EXPECT_EQ(
      (std::array<int, 7>{model.bResultsOut, model.bResultsDebugPrint, model.bPeriodsAsColumns,
                          model.bPeriodsAsRows, model.bResultsShowOpt, model.bResultsOptDes,
                          model.bResultsFullTable}),
      (std::array<int, 7>{1, 0, 0, 1, 1, 0, 0}));
  // The initial selection is a plot id, the partner of display id 3300, not a display id itself.
  EXPECT_EQ(solveState.iMethodSel, 2160);
  // File Clear keeps the number format and the show flags, the count and the names.
  EXPECT_EQ(debugPrint.iNumberFormat, 786);
  // Since these survive, a caller that wants a fully fresh state has to reset the results state
  // separately, as the fixture does.
  EXPECT_EQ(resultsState.bShowDesired, 1);
  EXPECT_EQ(resultsState.bShowParameters, 1);
  EXPECT_EQ(resultsState.nDisplayMethods, 3);
  EXPECT_EQ(resultsState.lpszDisplayMethod1, "HCFR");
}

}  // namespace
