/*
 * Holds solutions as slices of four three-dimensional arrays and writes the whole store to the
 * debug file after an addition. StoreScenario expects its caller to have raised nScenarios and
 * added the list slots; it grows the arrays, fills the last slice and prints. The first scenario
 * fixes the sizes, and ScenarioStoreFitsModel tells whether the current model still matches them.
 * A mismatch has to be settled with InitScenarioStore before the count is raised.
 */
#include "results/scenario_store.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "matrix/debugprint.h"
#include "matrix/modmatsize.h"
#include "matrix/moves3d.h"
#include "model/store.h"
#include "solvers/solve_state.h"

ScenarioStore scenarioStore;

namespace {

std::string Heading(std::string_view text) {
  std::string out = "\r\n \r\n  ";
  out += text;
  out += "  \r\n";
  return out;
}

// Slice k of dst from the rows 1..rows and periods 0..last that src has; the rest stays 0.0.
void CopyPath(const DoubleMatrix* src, int rows, int last, int k, DoubleArray3& dst) {
  if (src == nullptr) return;
  // The copied block is the overlap of both ranges, so neither matrix is read or written outside
  // its bounds. A source with periods 1..5 leaves period 0 of the slice at 0.0.
  const int iHi = std::min(rows, src->nrh());
  const int tLo = std::max(0, src->ncl());
  const int tHi = std::min(last, src->nch());
  for (int i = std::max(1, src->nrl()); i <= iHi; ++i)
    for (int t = tLo; t <= tHi; ++t) dst[i][t][k] = (*src)[i][t];
}

void GrowArrays(ScenarioStore& st, int S) {
  const int n = st.nStates, m = st.nControls, T = st.nHorizon;
  // The first scenario has no earlier arrays to extend, so they are made afresh with one slice.
  if (S == 1) {
    st.ScenarioXs = mat3(1, n, 0, T, 1, 1);
    st.ScenarioUs = mat3(1, m, 0, T - 1, 1, 1);
    st.ScenarioXsDes = mat3(1, n, 0, T, 1, 1);
    st.ScenarioUsDes = mat3(1, m, 0, T - 1, 1, 1);
    return;
  }
  // The last range arguments are the old slices and the new upper bound: for S = 3 they read 1, 2,
  // 3. The ranges of variables and periods stay those of the first scenario.
  st.ScenarioXs = ModMatSize(1, n, 0, T, 1, S - 1, S, st.ScenarioXs);
  st.ScenarioUs = ModMatSize(1, m, 0, T - 1, 1, S - 1, S, st.ScenarioUs);
  st.ScenarioXsDes = ModMatSize(1, n, 0, T, 1, S - 1, S, st.ScenarioXsDes);
  st.ScenarioUsDes = ModMatSize(1, m, 0, T - 1, 1, S - 1, S, st.ScenarioUsDes);
}

// The file is looked up before every entry: a short write closes it, and its old handle may
// then name another file.
HFILE DebugFile() {
  return debugPrint.hDebugFile;
}

int PrintStore(const ScenarioStore& st, int S) {
  const int n = st.nStates, m = st.nControls, T = st.nHorizon;
  // A single scenario is printed without the list of texts and without the headings.
  if (S > 1) {
    if (WriteDebugText(DebugFile(), Heading("Scenarios")) == 0) return 0;
    for (int k = 1; k <= S; ++k) {
      std::string line = "\r\n" + std::to_string(k) + "  ";
      line += st.lpszScenarioAcronyms[static_cast<std::size_t>(k - 1)].view();
      line += "        ";
      line += st.lpszScenarioDescriptions[static_cast<std::size_t>(k - 1)].view();
      if (WriteDebugText(DebugFile(), line) == 0) return 0;
    }
  }
  prmat3d(DebugFile(), 1, n, 0, T, 1, S, st.ScenarioXs, "ScenarioXs");
  prmat3d(DebugFile(), 1, m, 0, T - 1, 1, S, st.ScenarioUs, "ScenarioUs");
  prmat3d(DebugFile(), 1, n, 0, T, 1, S, st.ScenarioXsDes, "ScenarioXsDes");
  prmat3d(DebugFile(), 1, m, 0, T - 1, 1, S, st.ScenarioUsDes, "ScenarioUsDes");

  // The transposes: for each state or control the periods as rows and the scenarios as columns.
  DoubleArray3 xsT = mat3(0, T, 1, S, 1, n);
  DoubleArray3 usT = mat3(0, T - 1, 1, S, 1, m);
  DoubleArray3 xsDesT = mat3(0, T, 1, S, 1, n);
  DoubleArray3 usDesT = mat3(0, T - 1, 1, S, 1, m);
  // The indices rotate from [variable][period][scenario] to [period][scenario][variable], so
  // ScenarioXs[2][5][3] becomes xsT[5][3][2].
  mtrans3d(1, n, 0, T, 1, S, st.ScenarioXs, xsT);
  mtrans3d(1, m, 0, T - 1, 1, S, st.ScenarioUs, usT);
  mtrans3d(1, n, 0, T, 1, S, st.ScenarioXsDes, xsDesT);
  mtrans3d(1, m, 0, T - 1, 1, S, st.ScenarioUsDes, usDesT);
  if (S > 1 && WriteDebugText(DebugFile(),
                              Heading("Transpose of Scenarios - each state and each control")) == 0)
    return 0;
  prmat3d(DebugFile(), 0, T, 1, S, 1, n, xsT, "ScenarioXsT");
  prmat3d(DebugFile(), 0, T - 1, 1, S, 1, m, usT, "ScenarioUsT");
  prmat3d(DebugFile(), 0, T, 1, S, 1, n, xsDesT, "ScenarioXsDesT");
  prmat3d(DebugFile(), 0, T - 1, 1, S, 1, m, usDesT, "ScenarioUsDesT");
  return 1;
}

}  // namespace

bool ScenarioStoreFitsModel() {
  const ScenarioStore& st = scenarioStore;
  return st.nScenarios == 0 ||
         (st.nStates == model.n && st.nControls == model.m && st.nHorizon == model.nPeriods - 1);
}

int StoreScenario() {
  ScenarioStore& st = scenarioStore;
  const int S = st.nScenarios;
  // No slot and no slice belong to a count below 1, so there is nothing to store.
  if (S < 1) return 1;
  // The sizes are recorded once; later scenarios reuse them, which keeps the slices the same
  // shape.
  if (S == 1) {
    st.nStates = model.n;
    st.nControls = model.m;
    st.nHorizon = model.nPeriods - 1;
  }
  // Slice S does not exist until the arrays have grown, so this precedes the copying.
  GrowArrays(st, S);
  const int n = st.nStates, m = st.nControls, T = st.nHorizon;
  const MethodResultSet set = ResultSetOf(solveState.iCurrentMethod);
  CopyPath(set.xs, n, T, S, st.ScenarioXs);
  CopyPath(set.us, m, T - 1, S, st.ScenarioUs);
  CopyPath(set.xtws, n, T, S, st.ScenarioXsDes);
  CopyPath(set.utws, m, T - 1, S, st.ScenarioUsDes);
  // Without an open debug file the work is done, and this counts as success.
  if (DebugFile() <= 0) return 1;
  return PrintStore(st, S);
}

void InitScenarioStore() {
  ScenarioStore& st = scenarioStore;
  // A count of 0 also makes ScenarioStoreFitsModel accept a model of any size.
  st.nScenarios = 0;
  st.lpszScenarioAcronyms.clear();
  st.lpszScenarioDescriptions.clear();
  st.ScenarioXs.Release();
  st.ScenarioUs.Release();
  st.ScenarioXsDes.Release();
  st.ScenarioUsDes.Release();
  st.nStates = st.nControls = st.nHorizon = 0;
}

void ResetScenarioStore() {
  // Unlike InitScenarioStore, this also clears the dialog texts.
  scenarioStore = ScenarioStore{};
}
