/*
 * Builds a one-state stochastic model in the store and finds labelled numbers in the debug text,
 * so that tests can compare printed results. The fixture wraps each test in a reset of the Monte
 * Carlo globals and sets a number format that the reader here can parse back.
 */
#include "compare_fixture.h"

#include <cstdlib>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "solvers/montecarlo/closedloop_boxes.h"
#include "solvers/montecarlo/oneperiod.h"
#include "solvers/montecarlo/stochastic_wo.h"
#include "solvers/random/state.h"

namespace {

std::size_t EntryStart(const std::string& dbg, std::string_view label) {
  // The spaces around the label make the match exact: "A" does not find an entry "AB".
  const std::string key = "\n " + std::string(label) + " ";
  return dbg.find(key);
}

}  // namespace

bool HasEntry(const std::string& dbg, std::string_view label) {
  return EntryStart(dbg, label) != std::string::npos;
}

std::vector<double> EntryValues(const std::string& dbg, std::string_view label) {
  std::vector<double> values;
  std::size_t at = EntryStart(dbg, label);
  if (at == std::string::npos) return values;
  // Skips the newline, the space and the label; strtod passes over the blank that follows.
  const char* p = dbg.c_str() + at + label.size() + 2;
  for (;;) {
    char* end = nullptr;
    // strtod also skips line breaks, so a matrix is read across its rows until text that is no
    // number leaves end at p.
    const double v = std::strtod(p, &end);
    if (end == p) break;
    values.push_back(v);
    p = end;
  }
  return values;
}

void MakeCompareModel(int nmc, int T) {
  StoreOptions o;
  o.np = 1;
  o.T = T;
  o.iStochasticTerms = 1724;
  MakeStore(o);
  model.nmc = nmc;
  model.iRandomSource = 455;
  model.bNoiseSystemEq = 1;
  SetCells(model.lpszMatA, {"0.9"});
  SetCells(model.lpszMatB, {"1"});
  SetCells(model.lpszMatX0, {"1"});
  FillCells(model.lpszMatWT, "1");
  FillCells(model.lpszMatLAMBDAT, "1");
  SetCells(model.lpszMatQ, {"0.01"});
  SetCells(model.lpszMatTH0, {"0.9"});
  SetCells(model.lpszMatSITT0, {"0.04"});
  SetCells(model.lpszMatITHN, {"0", "1", "1"});
  SetCells(model.lpszMatG, {"-0.3"});
  SetCells(model.lpszMatg, {"0.1"});
}

void ResetMonteCarloGlobals() {
  debugFlags = DebugPrintFlags{};
  randomState = RandomState{};
  // Set after the assignment above, which would otherwise overwrite it.
  randomState.dMachineEps = 2.220446049250313e-16;
  closedLoopState = ClosedLoopState{};
  stochWoMethods = StochWoMethods{};
  ResetCommandBoxes();
}

void CompareTest::SetUp() {
  SolverTest::SetUp();
  ResetMonteCarloGlobals();
  debugPrint.lpszNumberFormat = " %.10e ";
}

void CompareTest::TearDown() {
  SolverTest::TearDown();
  ResetMonteCarloGlobals();
}
