/*
 * Puts the shared global state back to its starting values and builds a two-state model small
 * enough to follow by hand. A test resets first, since the solver settings live in globals that
 * outlast a test, then builds its own model and changes the entries it is about.
 */
#include "closedloop_fixture.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "model/store.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "solvers/montecarlo/closedloop_boxes.h"
#include "solvers/montecarlo/oneperiod.h"
#include "solvers/olf/without_update.h"
#include "solvers/solve_state.h"

void ResetClosedLoopGlobals() {
  // The file is closed first, because the next line overwrites the handle needed to close it.
  if (debugPrint.hDebugFile != 0) _lclose(debugPrint.hDebugFile);
  debugPrint = DebugPrintState{};
  debugFlags = DebugPrintFlags{};
  headless::Reset();
  ResetCommandBoxes();
  closedLoopState = ClosedLoopState{};
  solveState = SolveState{};
  model.nMaxLead = 0;
  model.nIterLimit = 0;
  model.dTolerance = 0.0;
  model.iCriterionForm = 400;
  model.iForwardVars = 404;
  model.iPolicyToParam = 406;
  model.bForwardLoopFailed = 0;
  model.bUkpercentWarning = 0;
}

std::filesystem::path TempPath(const std::string& name) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + name);
  // Removing a file that does not exist is no error, so a first use passes too.
  std::filesystem::remove(path);
  return path;
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ClosedLoopArrays SmallClosedLoopModel(int T) {
  ClosedLoopArrays a(2, 1, 1, T, 2);
  a.A[1][1] = 0.9, a.A[1][2] = 0.1, a.A[2][1] = 0.0, a.A[2][2] = 0.7;
  a.B[1][1] = 1.0, a.B[2][1] = 0.5;
  // Constant terms stop at period T-1, while the state weights below run on to the terminal period
  // T.
  for (int t = 0; t <= T - 1; ++t) a.cs[1][t] = 0.05, a.cs[2][t] = -0.02;
  for (int t = 0; t <= T; ++t) {
    a.ws[1][t] = a.ws[2][t] = 1.0;
    a.xtws[1][t] = 1.0;
    a.wlin[1][t] = -1.0;  // -W xdes
  }
  for (int t = 0; t <= T - 1; ++t) a.lams[1][t] = 0.5;
  a.x0[1][1] = 0.5, a.x0[2][1] = -0.2;
  a.q[1][1] = a.q[2][2] = 0.01;
  a.d[1][1] = a.d[2][2] = 1.0;
  a.h[1][1] = a.h[2][2] = 1.0;
  a.G[1][1] = -0.3, a.G[1][2] = -0.2, a.g[1][1] = 0.1;
  // A row of ithn places one parameter: 0 for A or 1 for B, then its row and column, so 1, 2, 1 is
  // B[2][1].
  a.ithn[1][1] = 0, a.ithn[1][2] = 1, a.ithn[1][3] = 1;
  a.ithn[2][1] = 1, a.ithn[2][2] = 2, a.ithn[2][3] = 1;
  a.theta0[1][1] = 0.9, a.theta0[2][1] = 0.5;
  a.sitt0[1][1] = 0.04, a.sitt0[2][2] = 0.02;
  for (int i = 1; i <= 2; ++i) a.nmap[i][1] = 1;
  mapithn(2, 1, 1, 2, a.nmap, a.ithn, a.napar, a.nbpar, a.ncpar);
  a.ath[1][1][1] = 1.0;  // parameter 1 is A[1][1]: ath[column][parameter][row]
  a.bth[1][2][2] = 1.0;  // parameter 2 is B[2][1]
  a.thetarandom[1][1] = 0.9, a.thetarandom[2][1] = 0.5;
  a.x0random[1][1] = 0.5, a.x0random[2][1] = -0.2;
  a.thetatrue[1][0] = 0.9, a.thetatrue[2][0] = 0.5;
  a.xs[1][0] = 0.5, a.xs[2][0] = -0.2;
  return a;
}
