/*
 * Checks the debug-print flags as the dialogs and the Monte Carlo runs use them. The group setters
 * must change their own group and nothing else, saving and restoring must bring back the per-run
 * set, and each check box must lead to a flag of its own. All tests work on the one global
 * debugFlags, which the fixture clears before and after each of them. Flags are handled as member
 * pointers and turned into addresses where a set or a lookup needs an order.
 */
#include "matrix/debugflags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace {

using F = DebugPrintFlags;

class DebugFlagsTest : public ::testing::Test {
 protected:
  // Also clears the saved copies, which the test of a restore before any save relies on.
  void SetUp() override { debugFlags = DebugPrintFlags{}; }
  void TearDown() override { debugFlags = DebugPrintFlags{}; }
};

// Every flag that a dialog shows: the per-run flags, the group, Summary, Averages and QLP
// flags.
std::vector<DebugFlag> AllShownFlags() {
  std::vector<DebugFlag> flags;
  for (const DebugFlagControl& c : DebugFlagControls()) flags.push_back(c.flag);
  return flags;
}

// Member pointers have no order; their addresses in the one instance do.
const std::int16_t* At(DebugFlag flag) {
  return &(debugFlags.*flag);
}

// Turns a list into a set, so two groups can be compared whatever the order of their members.
std::set<const std::int16_t*> Addresses(const std::vector<DebugFlag>& flags) {
  std::set<const std::int16_t*> out;
  for (const DebugFlag f : flags) out.insert(At(f));
  return out;
}

// Member pointers can be compared for equality, which is all a linear search needs.
bool Contains(const std::vector<DebugFlag>& set, DebugFlag flag) {
  return std::find(set.begin(), set.end(), flag) != set.end();
}

std::vector<DebugFlag> PerRun() {
  std::vector<DebugFlag> flags;
  for (const PerRunDebugFlag& f : PerRunDebugFlags()) flags.push_back(f.flag);
  return flags;
}

// Runs nine setters with 1 and with 0 and looks at every shown flag after each call, so a setter
// that misses a member or touches a stranger fails.
TEST_F(DebugFlagsTest, GroupSettersAssignExactlyTheirGroup) {
  const std::vector<DebugFlag> modelInputs{&F::bDbgSystemEquations, &F::bDbgCriterion,
                                           &F::bDbgOtherInputs};
  const std::vector<DebugFlag> conversions{&F::bDbgTrackingToQuadratic, &F::bDbgTarselToRegular,
                                           &F::bDbgForwardLooking, &F::bDbgMapTheta};
  const std::vector<DebugFlag> stochastic{&F::bDbgRanVarsInterm, &F::bDbgRanVarsFinal,
                                          &F::bDbgRanVarsMeans};
  const std::vector<DebugFlag> meansCov{&F::bDbgProjMeansInterm,   &F::bDbgProjMeansFinal,
                                        &F::bDbgProjCovInterm,     &F::bDbgProjCovFinal,
                                        &F::bDbgKalmanMeansInterm, &F::bDbgKalmanMeansFinal,
                                        &F::bDbgKalmanCovInterm,   &F::bDbgKalmanCovFinal};
  const std::vector<DebugFlag> results{
      &F::bDbgThetaTrueInterm, &F::bDbgThetaTrueFinal, &F::bDbgThetaMeans,
      &F::bDbgThetaCov,        &F::bDbgXuInterm,       &F::bDbgXuFinal,
      &F::bDbgCriterionInterm, &F::bDbgCriterionFinal, &F::bDbgMcSummary};
  const std::vector<DebugFlag> summary{&F::bDbgThetaMeans, &F::bDbgXuFinal, &F::bDbgCriterionFinal};
  // Concatenates groups; a setter that covers several groups is expected to act on their union.
  auto join = [](std::initializer_list<std::vector<DebugFlag>> parts) {
    std::vector<DebugFlag> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  // No group setter is expected to touch these five; among the setters tested they belong only to
  // SetAllDebugPrint.
  const std::vector<DebugFlag> riccati{&F::bDbgKpInterm, &F::bDbgGg, &F::bDbgKp,
                                       &F::bDbgFwdEachIter, &F::bDbgFwdLastTwo};

  struct Case {
    const char* name;
    std::function<void(int)> set;
    std::vector<DebugFlag> group;
  } cases[] = {
      {"SetDebugModelInputs", SetDebugModelInputs, modelInputs},
      {"SetDebugConversions", SetDebugConversions, conversions},
      {"SetDebugStochElements", SetDebugStochElements, stochastic},
      {"SetDebugInputs", SetDebugInputs, join({modelInputs, conversions, stochastic})},
      {"SetDebugMeansCovariances", SetDebugMeansCovariances, meansCov},
      {"SetDebugResults", SetDebugResults, results},
      {"SetDebugResultsSummary", SetDebugResultsSummary, summary},
      {"SetDebugInputsAndResultsSummary", SetDebugInputsAndResultsSummary,
       join({modelInputs, summary})},
      {"SetAllDebugPrint", SetAllDebugPrint, PerRun()},
  };
  // Index 8 is the SetAllDebugPrint entry, so a case inserted before it shifts this index. The
  // count is 3 model inputs, 4 conversions, 3 stochastic, 5 Riccati, 8 means and covariances and 9
  // results, which makes 32.
  EXPECT_EQ(cases[8].group.size(), 32u);
  EXPECT_EQ(Addresses(cases[8].group),
            Addresses(join({modelInputs, conversions, stochastic, riccati, meansCov, results})));

  const std::vector<DebugFlag> shown = AllShownFlags();
  for (const Case& c : cases) {
    for (const int v : {1, 0}) {
      debugFlags = DebugPrintFlags{};
      // Every shown flag starts at the opposite of v, so both a change and a missing change can be
      // seen. For v = 0 all flags start at 1, and afterwards just the group may read 0.
      for (const DebugFlag f : shown) debugFlags.*f = static_cast<std::int16_t>(1 - v);
      c.set(v);
      for (const DebugFlagControl& control : DebugFlagControls()) {
        const int expected = Contains(c.group, control.flag) ? v : 1 - v;
        EXPECT_EQ(debugFlags.*control.flag, expected)
            << c.name << "(" << v << ") box " << control.id;
      }
      // Saved copies and the defaults of the QLP flags are no setter's business.
      for (const PerRunDebugFlag& f : PerRunDebugFlags()) EXPECT_EQ(debugFlags.*f.saved, 0);
      EXPECT_EQ(debugFlags.bDefQlpDbgAll, 0);
    }
  }
}

// Clears the per-run flags except bDbgMcSummary. An averages flag and a QLP flag are set first to
// show that flags outside the per-run set survive.
TEST_F(DebugFlagsTest, SummaryOnlyLeavesTheMonteCarloSummary) {
  SetAllDebugPrint(1);
  debugFlags.bDbgAvgAvg = 1;
  debugFlags.bQlpDbgKp = 1;
  SetDebugSummaryOnly();
  for (const PerRunDebugFlag& f : PerRunDebugFlags())
    EXPECT_EQ(debugFlags.*f.flag, f.flag == &F::bDbgMcSummary ? 1 : 0);
  EXPECT_EQ(debugFlags.bDbgAvgAvg, 1);
  EXPECT_EQ(debugFlags.bQlpDbgKp, 1);
}

// The argument 1 saves and 0 restores; other values must do nothing.
TEST_F(DebugFlagsTest, SaveAndRestoreThePerRunFlags) {
  const auto perRun = PerRunDebugFlags();
  ASSERT_EQ(perRun.size(), 32u);
  // Restoring before any save clears the set.
  SetAllDebugPrint(1);
  // The fixture left the saved copies at 0, so this restore turns all the flags just set back to
  // 0.
  SaveRestoreDebugPrint(0);
  for (const PerRunDebugFlag& f : perRun) EXPECT_EQ(debugFlags.*f.flag, 0);

  // Each pattern gives a value by position in the per-run list. "last only" sets index 31 of 0 to
  // 31 and so catches a loop that ends one early; the third leaves out a single named flag.
  struct Pattern {
    const char* name;
    std::function<int(std::size_t)> value;
  } patterns[] = {
      {"alternating", [](std::size_t i) { return static_cast<int>(i % 2); }},
      {"last only", [](std::size_t i) { return i == 31 ? 1 : 0; }},
      {"all but theta true final",
       [&](std::size_t i) { return perRun[i].flag == &F::bDbgThetaTrueFinal ? 0 : 1; }},
  };
  for (const Pattern& p : patterns) {
    for (std::size_t i = 0; i < perRun.size(); ++i)
      debugFlags.*perRun[i].flag = static_cast<std::int16_t>(p.value(i));
    SaveRestoreDebugPrint(1);
    // Changes the flags after the save. If the calls with 2 and -1 saved, this summary-only state
    // would replace the stored pattern, and the comparison after the restore would show it.
    SetDebugSummaryOnly();
    SaveRestoreDebugPrint(2);  // neither save nor restore
    SaveRestoreDebugPrint(-1);
    EXPECT_EQ(debugFlags.bDbgMcSummary, 1) << p.name;
    // Starts the restore from all ones, so the zeros of the pattern have to be written back too.
    SetAllDebugPrint(1);
    debugFlags.bDbgThetaTrueFinal = 1;
    SaveRestoreDebugPrint(0);
    for (std::size_t i = 0; i < perRun.size(); ++i)
      EXPECT_EQ(debugFlags.*perRun[i].flag, p.value(i)) << p.name << " flag " << i;
  }
  // Flags outside the per-run set have no saved copy: a restore leaves them alone.
  debugFlags.bDbgAllInputs = 1;
  debugFlags.bDbgRunYOnly = 1;
  debugFlags.bDbgVarControlByPeriodT = 1;
  SaveRestoreDebugPrint(0);
  EXPECT_EQ(debugFlags.bDbgAllInputs, 1);
  EXPECT_EQ(debugFlags.bDbgRunYOnly, 1);
  EXPECT_EQ(debugFlags.bDbgVarControlByPeriodT, 1);
}

// Checks the control table from both sides: ids and flags must each be unique, and known ids must
// lead to the expected flags.
TEST_F(DebugFlagsTest, CheckBoxesAddressTheirFlags) {
  const auto controls = DebugFlagControls();
  std::set<int> ids;
  std::set<const std::int16_t*> flags;
  for (const DebugFlagControl& c : controls) {
    // insert reports false in second when the value is already there, so a repeated id or flag
    // fails at the entry that repeats it.
    EXPECT_TRUE(ids.insert(c.id).second) << c.id;
    EXPECT_TRUE(flags.insert(At(c.flag)).second) << c.id;
  }
  // One counter per dialog page, indexed by the page's enum value. The six counts sum to 75 boxes,
  // so a box moved to another page fails even though the total is unchanged.
  int perPage[6] = {};
  for (const DebugFlagControl& c : controls) ++perPage[static_cast<int>(c.page)];
  EXPECT_EQ(std::vector<int>(std::begin(perPage), std::end(perPage)),
            (std::vector<int>{12, 5, 14, 14, 10, 20}));
  // Each per-run flag must have a box, otherwise the user could not set it from a dialog.
  for (const PerRunDebugFlag& f : PerRunDebugFlags()) EXPECT_EQ(flags.count(At(f.flag)), 1u);

  // Spot checks of the lookup by id. The last three ids belong to no flag and must give a null
  // pointer, not a neighbouring flag.
  struct Case {
    int id;
    std::int16_t* flag;
  } cases[] = {
      {800, &debugFlags.bQlpDbgAll},
      {819, &debugFlags.bQlpDbgXuInterm},
      {820, &debugFlags.bQlpDbgJ},
      {904, &debugFlags.bDbgRunYOnly},
      {921, &debugFlags.bDbgMapTheta},
      {936, &debugFlags.bDbgProjMeansFinal},
      {938, &debugFlags.bDbgProjMeansInterm},
      {946, &debugFlags.bDbgKalmanMeansFinal},
      {972, &debugFlags.bDbgThetaTrueFinal},
      {980, &debugFlags.bDbgXuFinal},
      {982, &debugFlags.bDbgXuInterm},
      {3028, &debugFlags.bDbgVarControlByRunT},
      {3128, &debugFlags.bDbgVarControlByPeriodT},
      {801, nullptr},
      {1062, nullptr},
      {0, nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(DebugFlagByControl(c.id), c.flag) << c.id;
}

// Looks at a fresh object and not the global one, so the defaults are tested without the fixture's
// reset. The run text has nine characters and begins as an empty string.
TEST_F(DebugFlagsTest, StartsCleared) {
  const DebugPrintFlags fresh;
  EXPECT_EQ(fresh.iDbgRunY, 0);
  EXPECT_EQ(fresh.szDbgRunY[0], '\0');
  EXPECT_EQ(fresh.szDbgRunY.size(), 9u);
  for (const DebugFlagControl& c : DebugFlagControls()) EXPECT_EQ(fresh.*c.flag, 0) << c.id;
}

}  // namespace
