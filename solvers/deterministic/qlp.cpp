/*
 * Solves the finite-horizon linear-quadratic control problem by dynamic programming and stores the
 * criterion value in the global solverResults. The rules are computed backwards from the terminal
 * period into the work object, then the state is run forward from x0 under those rules, and the
 * resulting paths are summed into the criterion. QlpWork carries the data between the stages: K
 * and p hold the Riccati terms of the later period, gs and glcs the rules. The recursion has a
 * plain version whose steps can write debug entries and a faster one that reuses products.
 */
#include "solvers/deterministic/qlp.h"

#include "solvers/solution_check.h"

#include <cassert>
#include <utility>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/kernels.h"
#include "matrix/matrix.h"
#include "solvers/deterministic/criterion_sum.h"
#include "solvers/deterministic/riccati_steps.h"
#include "solvers/deterministic/simulation_steps.h"
#include "solvers/deterministic/small_step.h"
#include "solvers/solver_results.h"

namespace {

// K and p of the terminal period: K = diag(W(T)), p = w(T).
void TerminalKp(int n, int T, const DoubleMatrix& wlin, const DoubleMatrix& ws, QlpWork& w) {
  // The work object may come from an earlier solve, whose recursion can leave a full K, so the
  // off-diagonal elements have to be cleared before the diagonal is set.
  mzero(n, n, w.K);
  for (int i = 1; i <= n; ++i) {
    w.K[i][i] = ws[i][T];
    w.p[i][1] = wlin[i][T];
  }
  if (debugFlags.bQlpDbgKp == 1) {
    prmat(debugPrint.hDebugFile, 1, n, 1, n, w.K, "kj1");
    prmat(debugPrint.hDebugFile, 1, n, 1, 1, w.p, "pj1");
  }
}

// The backward recursion from K and p of period T: the rule of every period k = T-1 .. 0 into
// w.gs and w.glcs, through the step routines with all their debug entries.
void PlainBackwardRecursion(int n, int m, int T, const DoubleMatrix& A, const DoubleMatrix& B,
                            const DoubleMatrix& cs, const DoubleMatrix& F,
                            const DoubleMatrix& lamlin, const DoubleMatrix& lams,
                            const DoubleMatrix& wlin, const DoubleMatrix& ws, QlpWork& w) {
  // The period order is fixed: K and p enter each pass as the terms of k + 1 and leave it as those
  // of k, starting with T for k = T - 1. For T = 0 there is no pass and no rule.
  for (int k = T - 1; k >= 0; --k) {
    comphi(n, m, T, k, A, B, F, w.K, lams, w.phi, w.psi, w.theta, ws);
    comphilc(n, m, T, k, A, B, cs, w.K, lamlin, w.philc, w.p, w.thetalc, wlin, w.step);
    // minv leaves its input with permuted rows; theta itself stays intact.
    mmov(m, m, w.theta, w.thetacopy);
    minv(m, w.thetacopy, w.thetainv);
    NoteThetaInverse(m, w.theta, w.thetainv);
    compkp(n, m, w.Knew, w.pnew, w.phi, w.philc, w.psi, w.thetainv, w.thetalc, w.step);
    if (debugFlags.bQlpDbgKp == 1) {
      prmat(debugPrint.hDebugFile, 1, n, 1, n, w.Knew, "kj");
      prmat(debugPrint.hDebugFile, 1, n, 1, 1, w.pnew, "pj");
    }
    compg(n, m, w.thetainv, w.psi, w.thetalc, w.G, w.g, w.step);
    if (debugFlags.bQlpDbgGg == 1) {
      prmat(debugPrint.hDebugFile, 1, m, 1, n, w.G, "g");
      prmat(debugPrint.hDebugFile, 1, m, 1, 1, w.g, "glc");
    }
    mmovto3d(m, n, k, w.G, w.gs);
    mcoltomat(m, k, w.g, w.glcs);
    mmov(n, n, w.Knew, w.K);
    mmov(n, 1, w.pnew, w.p);
  }
}

// The same recursion without the step entries: each product formed once, the rule written
// straight into gs and glcs, and the Riccati terms of the two periods exchanged, not copied.
void FastBackwardRecursion(int n, int m, int T, const DoubleMatrix& A, const DoubleMatrix& B,
                           const DoubleMatrix& cs, const DoubleMatrix& F,
                           const DoubleMatrix& lamlin, const DoubleMatrix& lams,
                           const DoubleMatrix& wlin, const DoubleMatrix& ws, QlpWork& w) {
  const bool printGg = debugFlags.bQlpDbgGg == 1;
  // The small step is given only gs and glcs for the rule, so a request to print G and g takes the
  // general loop. No exchange follows the call here, so moving K and p on to period k is left to
  // SmallBackwardStep.
  if (!printGg && SmallStepFits(n, m)) {
    for (int k = T - 1; k >= 0; --k) {
      SmallBackwardStep(n, m, k, A, B, cs, F, lamlin, lams, wlin, ws, w, &w.gs, &w.glcs);
      NoteThetaInverse(m, w.theta, w.thetainv);
    }
    return;
  }
  for (int k = T - 1; k >= 0; --k) {
    StepTerms(n, m, k, A, B, F, w.K, lams, ws, w.phi, w.psi, w.theta, w.step);
    comphilc(n, m, T, k, A, B, cs, w.K, lamlin, w.philc, w.p, w.thetalc, wlin, w.step);
    mmov(m, m, w.theta, w.thetacopy);
    minv(m, w.thetacopy, w.thetainv);
    NoteThetaInverse(m, w.theta, w.thetainv);
    // The rule routines below are not handed psi; they depend on what the earlier calls left in
    // w.step, so they must follow StepUpdate with no other use of that scratch in between.
    StepUpdate(n, m, w.Knew, w.pnew, w.phi, w.philc, w.psi, w.thetainv, w.thetalc, w.step);
    if (printGg) {
      StepRule(n, m, w.thetainv, w.thetalc, w.G, w.g, w.step);
      prmat(debugPrint.hDebugFile, 1, m, 1, n, w.G, "g");
      prmat(debugPrint.hDebugFile, 1, m, 1, 1, w.g, "glc");
      mmovto3d(m, n, k, w.G, w.gs);
      mcoltomat(m, k, w.g, w.glcs);
    } else {
      StepRuleInto(n, m, k, w.thetainv, w.thetalc, w.gs, w.glcs, w.step);
    }
    // The exchange saves two copies; the old terms now sit in Knew and pnew, where the next pass
    // overwrites them.
    std::swap(w.K, w.Knew);
    std::swap(w.p, w.pnew);
  }
}

void BackwardRecursion(int n, int m, int T, const DoubleMatrix& A, const DoubleMatrix& B,
                       const DoubleMatrix& cs, const DoubleMatrix& F, const DoubleMatrix& lamlin,
                       const DoubleMatrix& lams, const DoubleMatrix& wlin, const DoubleMatrix& ws,
                       QlpWork& w) {
  // bQlpDbgGg is not tested, because the fast recursion can print G and g itself; entries from
  // inside the steps, or of K and p, need the plain one.
  if (ReferenceKernels() || StepEntriesWanted() || debugFlags.bQlpDbgKp == 1) {
    PlainBackwardRecursion(n, m, T, A, B, cs, F, lamlin, lams, wlin, ws, w);
  } else {
    FastBackwardRecursion(n, m, T, A, B, cs, F, lamlin, lams, wlin, ws, w);
  }
}

// The optimal paths from x0 under the rules in w.gs and w.glcs.
void ForwardSimulation(int n, int m, int T, const DoubleMatrix& A, const DoubleMatrix& B,
                       const DoubleMatrix& cs, const DoubleMatrix& x0, DoubleMatrix& xs,
                       DoubleMatrix& us, QlpWork& w) {
  mmov(n, 1, x0, w.x);
  mcoltomat(n, 0, w.x, xs);
  const bool fast = !ReferenceKernels() && !SimulationEntriesWanted();
  // Period k yields u(k) and x(k + 1), so T passes fill us up to column T - 1 and xs up to column
  // T. The control has to be computed before x moves on.
  for (int k = 0; k < T; ++k) {
    if (fast) {
      SimulationStep(n, m, k, A, B, cs, w.gs, w.glcs, w.x, w.u, w.xk1);
    } else {
      compu(n, m, T, k, w.gs, w.glcs, w.x, w.u, w.step);
      compx(n, m, T, k, A, B, cs, w.x, w.u, w.xk1, w.step);
    }
    mmov(n, 1, w.xk1, w.x);
    mcoltomat(n, k + 1, w.x, xs);
    mcoltomat(m, k, w.u, us);
  }
}

}  // namespace

void qlp(int n, int m, int T, int tracking, const DoubleMatrix& A, const DoubleMatrix& B,
         const DoubleMatrix& cs, const DoubleMatrix& F, const DoubleMatrix& lamlin,
         const DoubleMatrix& lams, const DoubleMatrix& utws, const DoubleMatrix& wlin,
         const DoubleMatrix& ws, const DoubleMatrix& x0, const DoubleMatrix& xtws, DoubleMatrix& xs,
         DoubleMatrix& us, QlpWork& work) {
  assert(T >= 0 && "a solve needs the terminal period");
  if (!work.Fits(n, m, T)) work = QlpWork(n, m, T);
  TerminalKp(n, T, wlin, ws, work);
  BackwardRecursion(n, m, T, A, B, cs, F, lamlin, lams, wlin, ws, work);
  ForwardSimulation(n, m, T, A, B, cs, x0, xs, us, work);
  if (debugFlags.bQlpDbgXu == 1) {
    prmat(debugPrint.hDebugFile, 1, n, 0, T, xs, "xs");
    prmat(debugPrint.hDebugFile, 1, m, 0, T - 1, us, "us");
  }
  double J = 0.0;
  sumc(tracking, n, m, T, ws, wlin, F, lams, lamlin, xtws, utws, xs, us, J);
  if (debugFlags.bQlpDbgJ == 1) prdbl(debugPrint.hDebugFile, J, "criterion");
  solverResults.dCriterionQlp = J;
}

void qlp(int n, int m, int T, int tracking, const DoubleMatrix& A, const DoubleMatrix& B,
         const DoubleMatrix& cs, const DoubleMatrix& F, const DoubleMatrix& lamlin,
         const DoubleMatrix& lams, const DoubleMatrix& utws, const DoubleMatrix& wlin,
         const DoubleMatrix& ws, const DoubleMatrix& x0, const DoubleMatrix& xtws, DoubleMatrix& xs,
         DoubleMatrix& us) {
  // The rules in gs and glcs vanish with this local; a caller that needs them afterwards uses the
  // overload with its own work object.
  QlpWork work(n, m, T);
  qlp(n, m, T, tracking, A, B, cs, F, lamlin, lams, utws, wlin, ws, x0, xtws, xs, us, work);
}
