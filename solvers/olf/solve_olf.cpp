/*
 * Runs the open-loop-feedback solve without parameter updating for the current model. SolveOlf
 * refuses models whose stochastic terms or sizes do not suit, reads the inputs with indatolf,
 * turns ITHN into element maps and then hands a closure around olf to SolveAndStore, together with
 * the places for the results. The maps must be filled before the closure runs, because olf reads
 * them to find where the covariance SITT0 enters.
 */
#include <string>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "model/store.h"
#include "platform/cursor.h"
#include "platform/messagebox.h"
#include "solvers/debug_header.h"
#include "solvers/deterministic/inputs.h"
#include "solvers/deterministic/solve_and_store.h"
#include "solvers/deterministic/solve_arrays.h"
#include "solvers/deterministic/solve_common.h"
#include "solvers/olf/without_update.h"
#include "solvers/solve_state.h"
#include "solvers/solver_results.h"

namespace {

bool RefuseStochasticLevel() {
  // Two settings are refused, each with its own advice; text stays null for other values, which
  // lets the solve go on.
  const char* text = nullptr;
  if (model.iStochasticTerms == 1720) {
    text =
        "Warning: Need stochastic terms specification \t\t   \r of 'uncertain parameters' or "
        "'measurement error' in \t\t   \r order to use the Solve: OLF solver.  Use the \t\t   "
        "\r Solve:QLP solver instead.";
  } else if (model.iStochasticTerms == 1722) {
    text =
        "Warning: Need stochastic terms specification \t\t   \r of 'uncertain parameters' or "
        "'measurement error' in \t\t   \r order to use the Solve: OLF solver.  Use the \t\t   "
        "\r Solve: Compare solver instead and select 'Certainty Equivalence'.";
  }
  if (text == nullptr) return false;
  MessageBox(HWND{}, text, "Warning!!", MB_OK);
  return true;
}

// The header of the OLF debug file; a failed write loses the header, never the solve.
void WriteOlfHeader(int n, int m, int l, int np, int T) {
  std::string text = DebugFileHeading(" Debug File for OLF ");
  if (WriteDebugText(debugPrint.hDebugFile, text) == 0) return;
  text = SizeLine(" State Variables, n ", n) + SizeLine(" Control Variables, m ", m) +
         SizeLine(" Exogenous Variables, l ", l) + SizeLine(" Uncertain Parameters, np ", np) +
         SizeLine(" Time Periods, nt ", T);
  WriteDebugText(debugPrint.hDebugFile, text);
}

// The parameter inputs and maps of one OLF solve.
struct ParameterArrays {
  ParameterArrays(int n, int m, int l, int np, int T)
      : theta0(mat2(1, np, 1, 1)),
        theta0diff(mat2(1, np, 1, 1)),
        sitt0(mat2(1, np, 1, np)),
        q(mat2(1, n, 1, n)),
        ithn(imat2(1, np, 1, 3)),
        xsis(mat2(1, n, 0, T - 1)),
        nmap(imat2(1, np, 1, 1)),
        napar(imat2(1, n, 1, n)),
        nbpar(imat2(1, n, 1, m)),
        // c has one column of parameters whatever l is, so the map always has column 1.
        ncpar(imat2(1, n, 1, l >= 1 ? l : 1)) {}

  DoubleMatrix theta0, theta0diff, sitt0, q;
  IntMatrix ithn;
  DoubleMatrix xsis;
  IntMatrix nmap, napar, nbpar, ncpar;
};

}  // namespace

int SolveOlf(HWND hwnd) {
  solveState.bSolveQlp = 0;
  solveState.bSolveOlfWo = 1;
  if (RefuseStochasticLevel()) return 0;
  if (!AcceptSolveSizes()) return 0;

  const int n = model.n, m = model.m, l = model.l, np = model.np;
  const int T = ModelHorizon();
  // Begun after the refusals, so that those returns have no cursor to restore; the return after a
  // failed mapithn must end it itself.
  BeginWaitCursor();
  if (debugFlags.bDbgSystemEquations == 1) WriteOlfHeader(n, m, l, np, T);
  const int tracking = ModelTracking();
  const int fwd = ModelForward();

  SystemArrays s(n, m, T);
  ParameterArrays par(n, m, l, np, T);
  indatolf(n, m, l, T, np, tracking, fwd, s.A, s.B, s.cs, s.D1, s.D2, s.D3, s.F, s.lamlin, s.lams,
           s.utws, s.wlin, s.ws, s.x0, s.xtws, par.theta0, par.theta0diff, par.sitt0, par.q,
           par.ithn, par.xsis);
  // Each parameter is exactly one element here, so row i of ITHN describes parameter i and its np
  // rows are just enough.
  for (int i = 1; i <= np; ++i) par.nmap[i][1] = 1;
  if (mapithn(n, m, l, np, par.nmap, par.ithn, par.napar, par.nbpar, par.ncpar) == 0) {
    EndWaitCursor();
    return 0;
  }

  IterationArrays it(n, m, T, fwd == 1 ? model.nMaxLead : 0);
  OlfWork work(n, m, T);
  // The closure holds references, so each call sees the current contents of s and it, and work
  // keeps its storage between calls. sitt0 goes in writable because olf may replace one element
  // for a step.
  const auto solve = [&] {
    olf(n, m, T, np, tracking, s.A, s.B, s.cs, s.F, s.lamlin, s.lams, s.utws, s.wlin, s.ws, s.x0,
        s.xtws, par.napar, par.nbpar, par.ncpar, par.sitt0, it.xs, it.us, work);
  };
  SolveAndStore(
      hwnd, iMethodOlfWo, n, m, T, fwd, s, it, solve, solverResults.dCriterionOlfWo,
      {model.xsOlfWo, model.usOlfWo, model.xtwsOlfWo, model.utwsOlfWo, model.dCriterionOlfWo});
  return 1;
}
