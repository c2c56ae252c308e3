/*
 * Runs the closed loop for five methods through one shared path: RunClosedLoop sets up the work,
 * StartRun loads the initial state, Period advances one period at a time and EndRun values the
 * result. Two systems live side by side in ClosedLoopWork: A, B, cs as the method believes them
 * and atrue, btrue, ctruetv that move the real state. Each period picks a control, steps the true
 * economy, moves the true parameters, filters the observation and then shifts the (k+1|k+1)
 * estimates into the (k|k) places. Since each period reads what the one before left there, the
 * periods must run in order.
 */
#include "solvers/montecarlo/closedloop.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/matrix.h"
#include "model/store.h"
#include "solvers/debug_matrix_print.h"
#include "solvers/deterministic/criterion_sum.h"
#include "solvers/deterministic/simulation_steps.h"
#include "solvers/montecarlo/closedloop_boxes.h"
#include "solvers/montecarlo/gains.h"
#include "solvers/solution_check.h"
#include "solvers/solve_state.h"

namespace {

// CeWo takes the path of Ce until Period discards the filter's parameter update, and OlfIn that of
// Olf until Period passes the updated estimate through the policy effect.
enum class Method { Hcfr, Ce, CeWo, Olf, OlfIn };

// The routine names a method's debug entries carry.
struct MethodNames {
  std::string_view run;      // headers, thetas, xs, us, criterion
  std::string_view initial;  // the initial filter state
  std::string_view rules;    // the rules and the stored iterate of the forward iteration
};

// OlfIn leaves the switch for the final return, so the function returns a value on every path.
MethodNames NamesOf(Method method) {
  switch (method) {
    case Method::Hcfr:
      return {"CompareHcfr", "CompareHcfr", "CompareHcfr"};
    case Method::Ce:
      return {"CompareCe", "CompareCe", "CompareCe"};
    case Method::CeWo:
      return {"CompareCe for CeWo", "CompareCe for CeWo", "CompareCe for CeWo"};
    case Method::Olf:
      return {"CompareOlf", "CompareOlf", "CompareOlf"};
    case Method::OlfIn:
      break;
  }
  return {"CompareOlf for Olin", "CompareOlf", "CompareOlf"};
}

constexpr std::string_view kCauseRunNotFinite =
    "a closed-loop run diverged, or H Sxx H' + R was singular in the filter's update; check that "
    "Q or R has positive diagonal elements.";

// bDbgForwardLooking asks for period headers only with Olf and OlfIn, bDbgXuInterm only with the
// other three; the common flags count for every method.
bool HeaderFlags(Method method) {
  const DebugPrintFlags& f = debugFlags;
  const bool common = f.bDbgKpInterm == 1 || f.bDbgKp == 1 || f.bDbgGg == 1 ||
                      f.bDbgFwdEachIter == 1 || f.bDbgFwdLastTwo == 1 ||
                      f.bDbgProjMeansFinal == 1 || f.bDbgProjCovFinal == 1 ||
                      f.bDbgKalmanMeansFinal == 1 || f.bDbgKalmanCovFinal == 1 ||
                      f.bDbgThetaMeans == 1 || f.bDbgThetaCov == 1;
  const bool olf = method == Method::Olf || method == Method::OlfIn;
  return common || (olf ? f.bDbgForwardLooking == 1 : f.bDbgXuInterm == 1);
}

// A header that cannot be written closes the debug file; the run goes on unchanged.
void WriteHeader(std::string_view routine, std::string_view what, int value) {
  std::string line = "\r\n\r\n\r\n ";
  line += routine;
  line += what;
  line += std::to_string(value);
  WriteDebugText(debugPrint.hDebugFile, line);
}

// With a limit of 10 this holds for passes 1 to 7, while LastTwo takes 8 and 9, so no pass is
// printed under both headings.
bool EachIter(int iter) {
  return debugFlags.bDbgFwdEachIter == 1 && iter < model.nIterLimit - 2;
}
bool LastTwo(int iter) {
  return debugFlags.bDbgFwdLastTwo == 1 &&
         (iter == model.nIterLimit - 1 || iter == model.nIterLimit - 2);
}

// What a run reads besides the arrays.
struct RunContext {
  Method method;
  MethodNames names;
  int run;
};

// Resets all that a run carries from period to period, so the work object can be reused across
// methods and runs. The filter and the true economy start apart: the estimates come from
// a.x0random and a.thetarandom, the true state from a.x0 and the true parameters from a.thetatrue.
void StartRun(const RunContext& rc, ClosedLoopArrays& a, ClosedLoopWork& w) {
  const int n = a.n, m = a.m, T = a.T, np = a.np;
  mmov(n, n, a.sixx0, w.sixxkk);
  mmov(np, n, a.sitx0, w.sitxkk);
  mmov(np, np, a.sitt0, w.sittkk);
  mmov(n, 1, a.x0random, w.xhkk);
  mmov(np, 1, a.thetarandom, w.thkk);
  if (debugFlags.bDbgProjMeansFinal == 1 || debugFlags.bDbgProjCovFinal == 1) {
    const std::string_view r = rc.names.initial;
    Print(1, n, 1, n, w.sixxkk, In("initial sixxkk", r));
    Print(1, np, 1, n, w.sitxkk, In("initial sitxkk", r));
    Print(1, np, 1, np, w.sittkk, In("initial sittkk", r));
    Print(1, n, 1, 1, w.xhkk, In("initial xhkk", r));
    Print(1, np, 1, 1, w.thkk, In("initial thkk", r));
  }
  // The true economy of every method and run: the model's system with the true parameters of
  // period 0, never what an earlier run left behind.
  mmov(n, n, a.A, w.A);
  mmov(n, m, a.B, w.B);
  mmovsub(1, n, 0, T - 1, a.cs, w.cs);
  mmattocol(np, 0, a.thetatrue, w.theta);
  // Has to follow the three copies, which would otherwise overwrite the mapped parameters.
  MapThetaToAbc(n, m, T, np, a.ithn, w.theta, w.A, w.B, w.cs);
  // Saves the true system now, because Period maps the estimate over w.A, w.B and w.cs at the
  // start of period 0.
  StoreATrue(n, m, T, w.A, w.B, w.cs, w.atrue, w.btrue, w.ctruetv);

  // Column 0 holds the starting values; Period fills columns 1..T, so the paths are complete when
  // EndRun reads 0..T.
  mcoltomat(np, 0, a.thetarandom, a.thetas);
  mcoltomat(n, 0, a.x0, a.xs);
  mmov(n, 1, a.x0, w.x);
  // This value is not limited by w.lead, which is 0 for leads outside 1..3, so the functions that
  // read it take the smaller of it and the last column of xsiter.
  solveState.iLastIterColumn = T + model.nMaxLead;
  mzerosub(1, n, 0, T + w.lead, w.xsiterStore);
}

// The rules of the period for the methods that re-solve: CE and CEWO with the estimate taken
// as the truth, OLF and OLIN with expectations over the current parameter covariance.
void PeriodRule(Method method, int k, const ClosedLoopArrays& a, ClosedLoopWork& w) {
  // Leaves one rule, w.G and w.g, for period k alone. The OLF branch also hands over the index
  // matrices and w.sittkk, the parameter covariance as the filter left it after the previous
  // period; the CE branch has no such input, so uncertainty about the parameters cannot affect its
  // rule.
  if (method == Method::Ce || method == Method::CeWo) {
    CompKpgCe(k, a.n, a.m, a.T, w.A, w.B, w.cs, a.ws, a.F, a.lams, a.wlin, a.lamlin, w.G, w.g,
              w.gains);
  } else {
    CompKpg(k, a.n, a.m, a.T, w.A, w.B, w.cs, a.ws, a.F, a.lams, a.wlin, a.lamlin, a.np, a.napar,
            a.nbpar, a.ncpar, w.sittkk, w.G, w.g, w.gains);
  }
}

// Unlike PeriodRule this keeps the rules of the periods up to the horizon in w.gs and w.glcs,
// because the projection that follows applies one at each step j = k..T-1.
void PeriodRules(Method method, int k, const ClosedLoopArrays& a, ClosedLoopWork& w,
                 std::string_view routine) {
  if (method == Method::Ce || method == Method::CeWo) {
    CompKpgCeForw(k, a.n, a.m, a.T, w.A, w.B, w.cs, a.ws, a.F, a.lams, a.wlin, a.lamlin, w.gs,
                  w.glcs, w.gains);
  } else {
    CompKpgOlfForw(k, a.n, a.m, a.T, w.A, w.B, w.cs, a.ws, a.F, a.lams, a.wlin, a.lamlin, a.np,
                   a.napar, a.nbpar, a.ncpar, w.sittkk, w.gs, w.glcs, w.gains);
  }
  if (debugFlags.bDbgForwardLooking == 1) {
    prmat3d(debugPrint.hDebugFile, 1, a.m, 1, a.n, 0, a.T - 1, w.gs,
            std::string("gs in forward variable iteration of ").append(routine));
    Print(1, a.m, 0, a.T - 1, w.glcs,
          std::string("glcs in forward variable itertion of ").append(routine));
  }
}

// The handcrafted rule's projection from the true state of period k.
void ProjectHcfr(int iter, int k, const ClosedLoopArrays& a, ClosedLoopWork& w) {
  const int n = a.n, m = a.m, T = a.T;
  const int last = T + w.lead;
  const bool step = debugFlags.bDbgForwardLooking == 1;
  // The projection moves w.xp and leaves w.x alone, so the next pass starts again from the same
  // true state.
  mmov(n, 1, w.x, w.xp);
  mcoltomat(n, k, w.x, w.xsiter);
  for (int j = k; j <= T - 1; ++j) {
    // The same a.G and a.g serve every step j; only the projected state changes.
    compuhcfr(n, m, j, a.G, a.g, w.xp, w.u, w.gains.qlp.step);
    // Takes csSave rather than w.cs: the step gets D1, D2, D3 and xsiter and forms the lead terms
    // itself, so a c path that already contained them would count them twice.
    CompXForw(n, m, T, a.ny, j, w.A, w.B, w.csSave, a.D1, a.D2, a.D3, w.xsiter, a.h, w.xp, w.u,
              w.xp1, w.yp, w.step);
    if (step) {
      Print(1, m, 1, 1, w.u, "ukk in forward variable iteration loop of CompareHcfr");
      Print(1, n, 1, 1, w.xp1, "xkk1 in forward variable iteration loop of CompareHcfr");
    }
    mmov(n, 1, w.xp1, w.xp);
    // Column j + 1 is replaced only after step j, whose lead terms still work on the path of the
    // previous pass.
    mcoltomat(n, j + 1, w.xp, w.xsiter);
    mcoltomat(m, j, w.u, w.usiter);
  }
  // Takes the forward terms out of w.cs again; without this the next call of forward would add to
  // those of the last pass.
  mmovsub(1, n, 0, T - 1, w.csSave, w.cs);
  if (EachIter(iter)) {
    Print(1, n, 0, last, w.xsiter, "xsiter in forward loop of CompareHcfr");
    Print(1, m, 0, T - 1, w.usiter, "usiter in forward loop of CompareHcfr");
  }
  if (LastTwo(iter)) {
    Print(1, n, 0, last, w.xsiter, "xsiter in forward loop of CompareHcfr - last two iterations");
    Print(1, m, 0, T - 1, w.usiter, "usiter in forward loop of CompareHcfr - last two iterations");
  }
}

// The forward-variable iteration of period k; leaves the control in w.u and the true step in
// w.xk1 and w.y.
void ForwardIteration(const RunContext& rc, int k, ClosedLoopArrays& a, ClosedLoopWork& w) {
  // Each pass puts the lead terms of the current path into w.cs, derives rules from that (HCFR
  // keeps its fixed one) and projects a new path with them. The order matters, since the rules
  // have to see the lead terms and the projection has to see the rules. If the controls have not
  // settled after nIterLimit passes, the last path is used as it stands.
  const int n = a.n, m = a.m, T = a.T;
  const int last = T + w.lead;
  mzerosub(1, n, 0, last, w.xsiter);
  mzerosub(1, m, 0, T - 1, w.usiter);
  mzerosub(1, m, 0, T - 1, w.usOld);
  // Has to be taken before the first call of forward, while w.cs is still free of lead terms.
  mmovsub(1, n, 0, T - 1, w.cs, w.csSave);
  InitializeXsiterUsiter(k, n, m, T, a.xtws, a.utws, w.xsiterStore, w.xsiter, w.usiter);
  for (int iter = 1; iter <= model.nIterLimit; ++iter) {
    if (debugFlags.bDbgFwdEachIter == 1 ||
        (debugFlags.bDbgFwdLastTwo == 1 && iter >= model.nIterLimit - 2)) {
      WriteHeader(rc.names.run, " - forward variable loop   iter = ", iter);
    }
    forward(n, m, T, k, 1, w.cs, a.D1, a.D2, a.D3, w.xsiter, w.fwd);
    if (rc.method == Method::Hcfr) {
      ProjectHcfr(iter, k, a, w);
    } else {
      PeriodRules(rc.method, k, a, w, rc.names.rules);
      ProjectionForwVar(iter, k, n, m, T, a.ny, w.A, w.B, w.csSave, a.D1, a.D2, a.D3, a.h, w.yp,
                        w.gs, w.glcs, w.x, w.xsiter, w.usiter, w.cs, w);
    }
    double eps = 0.0;
    CheckConvergence(rc.run, iter, k, m, T, w.usiter, w.usOld, eps, w.fwd);
    // The first pass is compared with the zeros put into usOld above, which says nothing about
    // settling, so at least two passes are needed before the loop may end.
    if (iter >= 2 && IsConverged(eps)) break;
  }
  // The projection leaves w.u at the control of period T-1, so the control to apply is fetched
  // from column k. The later columns are only a plan, which the next period makes anew.
  mmattocol(m, k, w.usiter, w.u);
  // The true step uses the true system and the run's noise, but its lead terms come from the
  // projected path in xsiter.
  CompXOnePeriodForw(n, m, T, a.ny, k, w.atrue, w.btrue, w.ctruetv, a.D1, a.D2, a.D3, w.xsiter, a.h,
                     a.xsis, a.zetas, w.x, w.u, w.xk1, w.y, w.step);
  // Keeps the path as the starting point of the next period. With T = 7, a lead of 2 and k = 3,
  // columns 3..9 are stored and period 4 begins from columns 4..9.
  for (int t = k; t <= last; ++t) {
    for (int i = 1; i <= n; ++i) w.xsiterStore[i][t] = w.xsiter[i][t];
  }
  if (debugFlags.bDbgForwardLooking == 1) {
    Print(1, n, k, last, w.xsiterStore, In("xsiterStore", rc.names.rules));
  }
}

// The filter of one period: mean and covariance prediction and the measurement update, all
// from the (k|k) state, with the method's A, B and cs.
void FilterStep(int k, const ClosedLoopArrays& a, ClosedLoopWork& w) {
  const int n = a.n, m = a.m, l = a.l, np = a.np, ny = a.ny;
  // KStep predicts the means and Sigk1k the covariances, both from the (k|k) values, and Sigk1k1
  // needs the results of both, so it comes last. The three calls share w.kalman as scratch.
  KStep(n, m, l, np, k, w.A, w.B, w.cs, a.d, w.xhkk, w.thkk, w.u, a.ath, a.bth, a.cth, w.sixxkk,
        w.sitxkk, w.sittkk, w.xhk1k, w.thk1k, w.kalman);
  Sigk1k(n, m, l, np, k, w.A, w.B, w.cs, a.d, w.xhkk, w.u, a.ath, a.bth, a.cth, w.sixxkk, w.sitxkk,
         w.sittkk, a.q, a.gam, w.sixxk1k, w.sitxk1k, w.sittk1k, w.kalman);
  Sigk1k1(n, m, np, ny, w.y, w.xhk1k, w.thk1k, w.sixxk1k, w.sitxk1k, w.sittk1k, a.h, a.r, w.xhk1k1,
          w.thk1k1, w.sixxk1k1, w.sitxk1k1, w.sittk1k1, w.kalman);
}

// The order within a period is fixed by what each step overwrites: the true step needs the true
// system before it moves on, the filter needs the new observation and the old (k|k) values, and
// the shift to (k|k) can only come after the filter.
void Period(const RunContext& rc, int k, ClosedLoopArrays& a, ClosedLoopWork& w) {
  const int n = a.n, m = a.m, T = a.T, np = a.np;
  if (HeaderFlags(rc.method)) WriteHeader(rc.names.run, " - major time loop   k = ", k);
  // Overwrites the parameter elements with the current estimate; from here to the end of the
  // filter step w.A, w.B and w.cs are the method's belief. At k = 0 the estimate is a.thetarandom.
  MapThetaToAbc(n, m, T, np, a.ithn, w.thkk, w.A, w.B, w.cs);

  if (a.forward == 1) {
    ForwardIteration(rc, k, a, w);
  } else {
    // HCFR takes its rule straight from the inputs, so w.G and w.g are left unset for it and must
    // not be read in its place.
    if (rc.method != Method::Hcfr) PeriodRule(rc.method, k, a, w);
    const DoubleMatrix& G = rc.method == Method::Hcfr ? a.G : w.G;
    const DoubleMatrix& g = rc.method == Method::Hcfr ? a.g : w.g;
    // The control answers to the estimate w.xhkk, since the method does not know the true state;
    // w.x enters only the true step below.
    CompUOnePeriod(n, m, G, g, w.xhkk, w.u, w.step);
    CompXOnePeriod(n, m, T, a.ny, k, w.atrue, w.btrue, w.ctruetv, a.h, a.xsis, a.zetas, w.x, w.u,
                   w.xk1, w.y, w.step);
  }

  // Comes after the true step, which still had to use the parameters of period k. The filter below
  // is not affected, as it reads w.A, w.B and w.cs.
  TrueParameterEvolution(rc.run, k, n, m, T, np, a.ithn, w.u, a.us, a.npolicyparm, a.etas,
                         a.thetatrue, w.atrue, w.btrue, w.ctruetv, w.theta, w.policy);
  FilterStep(k, a, w);
  // Puts the estimate from before the update into thk1k1, so the shift below copies it back and
  // thkk stays at a.thetarandom for the whole run. The state estimate and the covariances still
  // take their updated values.
  if (rc.method == Method::CeWo) {
    mmov(np, 1, w.thkk, w.thk1k1);
  } else if (rc.method == Method::OlfIn) {
    CompPolicyParmEffect(rc.run, k, np, m, T, w.u, a.us, a.npolicyparm, a.thetatrue, w.thk1k1,
                         w.policy);
  }

  // From here the results of period k become the starting values of k + 1. Moving these copies
  // above the filter step would make it predict from values that are already updated.
  mmov(n, 1, w.xk1, w.x);
  mmov(n, 1, w.xhk1k1, w.xhkk);
  mmov(np, 1, w.thk1k1, w.thkk);
  mmov(n, n, w.sixxk1k1, w.sixxkk);
  mmov(np, n, w.sitxk1k1, w.sitxkk);
  mmov(np, np, w.sittk1k1, w.sittkk);

  mcoltomat(np, k + 1, w.thkk, a.thetas);
  mcoltomat(n, k + 1, w.x, a.xs);
  // Controls belong to column k, states and estimates to k + 1, so us ends at T-1 and xs at T. The
  // calls above that take both w.u and a.us run before this line: for them the current control is
  // in w.u and a.us has this run's controls only up to k-1.
  mcoltomat(m, k, w.u, a.us);
  if ((rc.method == Method::Ce || rc.method == Method::CeWo) && debugFlags.bDbgXuInterm == 1) {
    Print(1, n, 0, T, a.xs, In("xs", rc.names.run).append(": bottom of time loop"));
    Print(1, m, 0, T - 1, a.us, In("us", rc.names.run).append(": bottom of time loop"));
  }
}

// The criterion alone would not do: the estimates in thetas do not enter it, so a diverged filter
// could go with a finite J. Both infinities and NaN count as not finite.
bool RunFinite(const ClosedLoopArrays& a, double J) {
  return std::isfinite(J) && IsFiniteOver(1, a.n, 0, a.T, a.xs) &&
         IsFiniteOver(1, a.m, 0, a.T - 1, a.us) && IsFiniteOver(1, a.np, 0, a.T, a.thetas);
}

void EndRun(const RunContext& rc, ClosedLoopArrays& a, ClosedLoopWork& w, double& criterion) {
  const int n = a.n, m = a.m, T = a.T, np = a.np;
  if (debugFlags.bDbgThetaMeans == 1) Print(1, np, 0, T, a.thetas, In("thetas", rc.names.run));
  if (debugFlags.bDbgXuFinal == 1) {
    Print(1, n, 0, T, a.xs, In("xs", rc.names.run));
    Print(1, m, 0, T - 1, a.us, In("us", rc.names.run));
  }
  // Puts the true system back into w.A, w.B and w.cs, which still hold the last estimate.
  RestoreA(n, m, T, w.atrue, w.btrue, w.ctruetv, w.A, w.B, w.cs);
  double J = 0.0;
  // sumc also receives a.F, a.wlin and a.lamlin; the other branch values squared deviations from
  // the desired paths and nothing else.
  if (model.iCriterionForm == 401) {
    sumc(0, n, m, T, a.ws, a.wlin, a.F, a.lams, a.lamlin, a.xtws, a.utws, a.xs, a.us, J);
  } else {
    SumTracking(n, m, T, a.ws, a.lams, a.xtws, a.utws, a.xs, a.us, J);
  }
  criterion = J;
  if (debugFlags.bDbgCriterionFinal == 1) {
    prdbl(debugPrint.hDebugFile, J, In("criterion", rc.names.run));
  }
  // A run that is not finite is reported, not stopped: criterion has already been set and
  // RunClosedLoop still returns 0, so a caller has to test the value itself.
  if (!RunFinite(a, J)) {
    WriteDebugText(debugPrint.hDebugFile, "\r\n\r\nWarning!  The solution of " +
                                              std::string(rc.names.run) + " in Monte Carlo run " +
                                              std::to_string(rc.run) + " is not finite.\r\n");
    // A cell that is not a finite number explains every run; otherwise the run itself diverged.
    std::string cause = NonFiniteInputCell();
    if (cause.empty()) cause = kCauseRunNotFinite;
    ShowBoxOncePerCommand("The solution is not finite. Likely cause: " + cause, "Warning!");
  }
}

int RunClosedLoop(Method method, int run, ClosedLoopArrays& a, ClosedLoopWork& w,
                  double& criterion) {
  // A default-constructed or differently sized work object is replaced here, so callers may pass
  // an empty one on the first run and hand it on to the next.
  if (!w.Fits(a)) w = ClosedLoopWork(a);
  const RunContext rc{method, NamesOf(method), run};
  StartRun(rc, a, w);
  for (int k = 0; k <= a.T - 1; ++k) Period(rc, k, a, w);
  EndRun(rc, a, w, criterion);
  return 0;
}

// The lead counts only with forward variables and only from 1 to 3, in line with the three
// matrices D1, D2 and D3. With forward on, nMaxLead = 2 gives 2 and nMaxLead = 4 gives 0.
int LeadOf(const ClosedLoopArrays& a) {
  return a.forward == 1 && model.nMaxLead >= 1 && model.nMaxLead <= 3 ? model.nMaxLead : 0;
}

}  // namespace

// lead is the first member declared and therefore set first; xsiterStore and xsiter read it for
// their width, so it has to stay ahead of them in the struct. With T = 7 and lead = 2 they have
// columns 0..9, while control arrays such as usiter end at column 6.
ClosedLoopWork::ClosedLoopWork(const ClosedLoopArrays& a)
    : lead(LeadOf(a)),
      A(mat2(1, a.n, 1, a.n)),
      B(mat2(1, a.n, 1, a.m)),
      cs(mat2(1, a.n, 0, a.T - 1)),
      atrue(mat2(1, a.n, 1, a.n)),
      btrue(mat2(1, a.n, 1, a.m)),
      ctruetv(mat2(1, a.n, 0, a.T - 1)),
      csSave(mat2(1, a.n, 0, a.T - 1)),
      xhkk(mat2(1, a.n, 1, 1)),
      xhk1k(mat2(1, a.n, 1, 1)),
      xhk1k1(mat2(1, a.n, 1, 1)),
      thkk(mat2(1, a.np, 1, 1)),
      thk1k(mat2(1, a.np, 1, 1)),
      thk1k1(mat2(1, a.np, 1, 1)),
      sixxkk(mat2(1, a.n, 1, a.n)),
      sixxk1k(mat2(1, a.n, 1, a.n)),
      sixxk1k1(mat2(1, a.n, 1, a.n)),
      sitxkk(mat2(1, a.np, 1, a.n)),
      sitxk1k(mat2(1, a.np, 1, a.n)),
      sitxk1k1(mat2(1, a.np, 1, a.n)),
      sittkk(mat2(1, a.np, 1, a.np)),
      sittk1k(mat2(1, a.np, 1, a.np)),
      sittk1k1(mat2(1, a.np, 1, a.np)),
      x(mat2(1, a.n, 1, 1)),
      xk1(mat2(1, a.n, 1, 1)),
      y(mat2(1, a.ny, 1, 1)),
      u(mat2(1, a.m, 1, 1)),
      G(mat2(1, a.m, 1, a.n)),
      g(mat2(1, a.m, 1, 1)),
      theta(mat2(1, a.np, 1, 1)),
      xp(mat2(1, a.n, 1, 1)),
      xp1(mat2(1, a.n, 1, 1)),
      yp(mat2(1, a.ny, 1, 1)),
      xsiterStore(mat2(1, a.n, 0, a.T + lead)),
      xsiter(mat2(1, a.n, 0, a.T + lead)),
      usiter(mat2(1, a.m, 0, a.T - 1)),
      usOld(mat2(1, a.m, 0, a.T - 1)),
      gs(mat3(1, a.m, 1, a.n, 0, a.T - 1)),
      glcs(mat2(1, a.m, 0, a.T - 1)),
      gains(a.n, a.m, a.T),
      step(a.n, a.m, a.ny),
      policy(a.np, a.m),
      fwd(a.n, a.m, a.T),
      kalman(a.n, a.m, a.l, a.np, a.ny) {}

// Tests a few matrices that between them cover every dimension instead of all of them; l appears
// only through kalman.Fits. A new member with a dimension of its own needs a test here, or stale
// sizes would be reused.
bool ClosedLoopWork::Fits(const ClosedLoopArrays& a) const {
  return lead == LeadOf(a) && A.HasRanges(1, a.n, 1, a.n) && B.HasRanges(1, a.n, 1, a.m) &&
         cs.HasRanges(1, a.n, 0, a.T - 1) && thkk.HasRanges(1, a.np, 1, 1) &&
         y.HasRanges(1, a.ny, 1, 1) && gains.Fits(a.n, a.m, a.T) && step.Fits(a.n, a.m, a.ny) &&
         xsiter.HasRanges(1, a.n, 0, a.T + lead) && policy.Fits(a.np, a.m) &&
         fwd.Fits(a.n, a.m, a.T) && kalman.Fits(a.n, a.m, a.l, a.np, a.ny);
}

int CompareHcfr(int run, ClosedLoopArrays& a, ClosedLoopWork& work, double& criterion) {
  return RunClosedLoop(Method::Hcfr, run, a, work, criterion);
}

// Any current method other than iMethodCeWo runs as plain CE, so iCurrentMethod has to be set
// before the call.
int CompareCe(int run, ClosedLoopArrays& a, ClosedLoopWork& work, double& criterion) {
  const Method method = solveState.iCurrentMethod == iMethodCeWo ? Method::CeWo : Method::Ce;
  return RunClosedLoop(method, run, a, work, criterion);
}

// Chosen in the same way: only iMethodOlfIn selects the variant with the policy effect.
int CompareOlf(int run, ClosedLoopArrays& a, ClosedLoopWork& work, double& criterion) {
  const Method method = solveState.iCurrentMethod == iMethodOlfIn ? Method::OlfIn : Method::Olf;
  return RunClosedLoop(method, run, a, work, criterion);
}

int InitializeXsiterUsiter(int k, int n, int m, int T, const DoubleMatrix& xtws,
                           const DoubleMatrix& utws, const DoubleMatrix& xsiterStore,
                           DoubleMatrix& xsiter, DoubleMatrix& usiter) {
  const int last = std::min(solveState.iLastIterColumn, xsiter.nch());
  const bool print = debugFlags.bDbgForwardLooking == 1;
  // In period 0 the store holds only the zeros from StartRun, and after a failed iteration its
  // path is no use as a start, so both cases begin from the desired path.
  if (k == 0 || ForwardLoopFailedFlag() == 1) {
    for (int i = 1; i <= n; ++i) {
      for (int t = k; t <= T; ++t) xsiter[i][t] = xtws[i][t];
    }
    if (print) Print(1, n, k, last, xsiter, "xsiter in InitializeXsiterUsiter after xtws load");
    for (int i = 1; i <= n; ++i) {
      // The desired path ends at T, but the lead terms look further. With T = 7 and last = 9,
      // columns 8 and 9 both repeat column 7.
      for (int t = T + 1; t <= last; ++t) xsiter[i][t] = xtws[i][T];
    }
    if (print) {
      Print(1, n, k, last, xsiter, "xsiter in InitializeXsiterUsiter after load beyond column nt");
    }
  } else {
    for (int i = 1; i <= n; ++i) {
      // Columns before k are not touched; ForwardIteration has set them to zero.
      for (int t = k; t <= last; ++t) xsiter[i][t] = xsiterStore[i][t];
    }
    if (print) {
      Print(1, n, k, last, xsiter,
            "xsiter in InitializeXsiterUsiter after loading from xsiterStore");
    }
  }
  mmovsub(1, m, 0, T - 1, utws, usiter);
  return 0;
}

int ProjectionForwVar(int iter, int k, int n, int m, int T, int ny, const DoubleMatrix& A,
                      const DoubleMatrix& B, const DoubleMatrix& csSave, const DoubleMatrix& D1,
                      const DoubleMatrix& D2, const DoubleMatrix& D3, const DoubleMatrix& H,
                      DoubleMatrix& y, const DoubleArray3& gs, const DoubleMatrix& glcs,
                      const DoubleMatrix& x, DoubleMatrix& xsiter, DoubleMatrix& usiter,
                      DoubleMatrix& cs, ClosedLoopWork& work) {
  const int last = std::min(solveState.iLastIterColumn, xsiter.nch());
  const bool step = debugFlags.bDbgForwardLooking == 1;
  // ForwardIteration passes x, xsiter and usiter from the same work object, so the scratch used
  // here must be other members of it. x keeps its value for the next pass.
  mmov(n, 1, x, work.xp);
  mcoltomat(n, k, x, xsiter);
  for (int j = k; j <= T - 1; ++j) {
    // The rule of period j answers to the projected state, so each control depends on the steps
    // before it in this pass.
    compu(n, m, T, j, gs, glcs, work.xp, work.u, work.gains.qlp.step);
    CompXForw(n, m, T, ny, j, A, B, csSave, D1, D2, D3, xsiter, H, work.xp, work.u, work.xp1, y,
              work.step);
    if (step) {
      Print(1, m, 1, 1, work.u, "ukk in ProjectionForwVar");
      Print(1, n, 1, 1, work.xp1, "xkk1 in ProjectionForwVar");
    }
    // The new state is carried into the next step and recorded in column j + 1; after the last
    // step, j = T-1, this fills column T, and columns beyond T keep their first values.
    mmov(n, 1, work.xp1, work.xp);
    mcoltomat(n, j + 1, work.xp, xsiter);
    mcoltomat(m, j, work.u, usiter);
  }
  // Restores the c path without lead terms, which the next pass expects when it calls forward.
  mmovsub(1, n, 0, T - 1, csSave, cs);
  if (EachIter(iter)) {
    Print(1, n, k, last, xsiter, "xsiter in ProjectionForwVar");
    Print(1, m, 0, T - 1, usiter, "usiter in ProjectionForwVar");
  }
  if (LastTwo(iter)) {
    Print(1, n, k, last, xsiter, "xsiter in ProjectionForwVar - last two iterations");
    Print(1, m, 0, T - 1, usiter, "usiter in ProjectionForwVar - last two iterations");
  }
  return 0;
}

// sum runs over the whole horizon, while sumk holds the state part or the control part of one
// period and exists apart so that the debug output can show it.
void SumTracking(int n, int m, int T, const DoubleMatrix& ws, const DoubleMatrix& lams,
                 const DoubleMatrix& xtws, const DoubleMatrix& utws, const DoubleMatrix& xs,
                 const DoubleMatrix& us, double& J) {
  const bool print = debugFlags.bDbgCriterionInterm == 1;
  const HFILE h = debugPrint.hDebugFile;
  double sum = 0.0;
  for (int k = 0; k <= T; ++k) {
    double sumk = 0.0;
    for (int i = 1; i <= n; ++i) {
      const double dx = xs[i][k] - xtws[i][k];
      // A weight of 2 with a state of 5 and a desired value of 2 adds 0.5 * 2 * 3 * 3 = 9.
      sumk += 0.5 * ws[i][k] * dx * dx;
    }
    sum += sumk;
    if (print) {
      // The period's columns as vectors, made only for the print.
      DoubleMatrix wk = mat2(1, n, 1, 1), xk = mat2(1, n, 1, 1), xtw = mat2(1, n, 1, 1),
                   dx = mat2(1, n, 1, 1);
      for (int i = 1; i <= n; ++i) {
        wk[i][1] = ws[i][k];
        xk[i][1] = xs[i][k];
        xtw[i][1] = xtws[i][k];
        dx[i][1] = xs[i][k] - xtws[i][k];
      }
      Print(1, n, 1, 1, wk, "wk in SumTracking");
      Print(1, n, 1, 1, xk, "xk in SumTracking");
      Print(1, n, 1, 1, xtw, "xtw in SumTracking");
      Print(1, n, 1, 1, dx, "dx in SumTracking");
      prdbl(h, sumk, "sumk in SumTracking after w*x2");
      prdbl(h, sum, "sum in SumTracking after w*x2");
    }
    // Controls exist only for 0..T-1, so the last period adds its state part and stops before us,
    // utws and lams would be read at column T. With T = 7 there are 8 state parts and 7 control
    // parts.
    if (k == T) break;
    sumk = 0.0;
    for (int j = 1; j <= m; ++j) {
      const double du = us[j][k] - utws[j][k];
      sumk += 0.5 * lams[j][k] * du * du;
    }
    sum += sumk;
    if (print) {
      DoubleMatrix lamk = mat2(1, m, 1, 1), uk = mat2(1, m, 1, 1), utw = mat2(1, m, 1, 1),
                   du = mat2(1, m, 1, 1);
      for (int j = 1; j <= m; ++j) {
        lamk[j][1] = lams[j][k];
        uk[j][1] = us[j][k];
        utw[j][1] = utws[j][k];
        du[j][1] = us[j][k] - utws[j][k];
      }
      Print(1, m, 1, 1, lamk, "lamk in SumTracking");
      Print(1, m, 1, 1, uk, "uk in SumTracking");
      Print(1, m, 1, 1, utw, "utw in SumTracking");
      Print(1, m, 1, 1, du, "du in SumTracking");
      prdbl(h, sumk, "sumk in SumTracking after lam*u2");
      prdbl(h, sum, "sum in SumTracking after lam*u2");
    }
  }
  if (print) prdbl(h, sum, "sum in SumTracking at bottom");
  J = sum;
}
