#include "solvers/montecarlo/stochastic_wo.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/matrix.h"
#include "matrix/numtext.h"
#include "model/store.h"
#include "platform/cursor.h"
#include "platform/messagebox.h"
#include "solvers/debug_header.h"
#include "solvers/deterministic/criterion_sum.h"
#include "solvers/deterministic/inputs.h"
#include "solvers/deterministic/solve_common.h"
#include "solvers/montecarlo/closedloop.h"
#include "solvers/montecarlo/closedloop_boxes.h"
#include "solvers/montecarlo/compare_debug.h"
#include "solvers/montecarlo/compare_progress.h"
#include "solvers/montecarlo/perrun.h"
#include "solvers/montecarlo/run_pool.h"
#include "solvers/montecarlo/statistics.h"
#include "solvers/random/stream.h"
#include "solvers/solution_check.h"
#include "solvers/solve_state.h"

StochWoMethods stochWoMethods;

namespace {

bool Refused() {
  if (model.iStochasticTerms != 1720) return false;
  MessageBox(HWND{},
             "Warning: Need stochastic terms of stochastic \t\t   \r with addtive noise or greater "
             "for Solve:Stochastic w/o Updating.  \t\t   \r Use Solve:Deterministic instead.",
             "Warning!!", MB_OK);
  return true;
}

// The header of the debug file; a failed write loses the header, never the runs.
void WriteHeader(const StochWoArrays& a, int nmc) {
  std::string text = DebugFileHeading(" Debug Print File ");
  if (WriteDebugText(debugPrint.hDebugFile, text) == 0) return;
  text = SizeLine(" State Variables, n ", a.n) + SizeLine(" Control Variables, m ", a.m) +
         SizeLine(" Exogenous Variables, l ", a.l) + SizeLine(" Uncertain Parameters, np ", a.np) +
         SizeLine(" Time Periods, nt ", a.T) + SizeLine(" Monte Carlo Runs, nmc ", nmc);
  WriteDebugText(debugPrint.hDebugFile, text);
}

bool ValuesCriterion() {
  return stochWoMethods.bMethodWoCe == 1 || stochWoMethods.bMethodWoOlf == 1;
}

void ReadInputs(StochWoArrays& a, int forward) {
  const int n = a.n, m = a.m, l = a.l, T = a.T;
  indatsys(n, m, l, T, forward, a.A, a.B, a.cs, a.D1, a.D2, a.D3);
  indatxsis(n, T, a.q, a.xsis);
  if (stochWoMethods.bMethodWoHcfr == 1) indathcfr(n, m, a.G, a.g);
  if (ValuesCriterion()) {
    indatcrit(n, m, T, a.tracking, a.F, a.lamlin, a.lams, a.utws, a.wlin, a.ws, a.x0, a.xtws);
  } else {
    cellstom(1, n, 1, 1, model.lpszMatX0, a.x0);
  }
  if (stochWoMethods.bMethodWoOlf == 1) indatpar(a.np, a.theta0, a.sitt0, a.ithn);
}

bool PeriodLineFlags() {
  const DebugPrintFlags& f = debugFlags;
  return f.bDbgKpInterm == 1 || f.bDbgKp == 1 || f.bDbgGg == 1 || f.bDbgFwdEachIter == 1 ||
         f.bDbgFwdLastTwo == 1 || f.bDbgProjMeansFinal == 1 || f.bDbgProjCovFinal == 1 ||
         f.bDbgKalmanMeansFinal == 1 || f.bDbgKalmanCovFinal == 1 || f.bDbgThetaMeans == 1 ||
         f.bDbgThetaCov == 1 || f.bDbgXuInterm != 0;
}

void PrintNotAvailable(std::string_view label, std::string_view why) {
  std::string text = "\n ";
  text += label;
  text += " n/a: ";
  text += why;
  WriteDebugText(debugPrint.hDebugFile, text);
}

// The mean and the period-0 covariance of the drawn noise; without a run or a period there is
// nothing to divide by.
void PrintNoiseMoments(int n, int T, int nmc, const RandomTermSums& sums) {
  if (debugFlags.bDbgRanVarsMeans != 1) return;
  constexpr std::string_view kMean = "xsimean in maincompare";
  constexpr std::string_view kCovar = "xsicovar in maincompare - only for time period 0";
  if (nmc < 1 || T < 1) {
    const std::string_view why =
        nmc < 1 ? "no Monte Carlo run was made" : "the model has no period";
    PrintNotAvailable(kMean, why);
    PrintNotAvailable(kCovar, why);
    return;
  }
  const double runs = static_cast<double>(nmc);
  DoubleMatrix xsimean = mat2(1, n, 1, 1);
  DoubleMatrix xsicovar = mat2(1, n, 1, n);
  for (int i = 1; i <= n; ++i) {
    xsimean[i][1] = sums.xsis[i][1] / (runs * static_cast<double>(T));
  }
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      xsicovar[i][j] =
          sums.xsisProd[i][j] / runs - (sums.xsis0[i][1] / runs) * (sums.xsis0[j][1] / runs);
    }
  }
  prmat(debugPrint.hDebugFile, 1, n, 1, 1, xsimean, kMean);
  prmat(debugPrint.hDebugFile, 1, n, 1, n, xsicovar, kCovar);
}

constexpr std::string_view kCauseRuleDiverged =
    "the handcrafted rule's path diverged; check G, g and the system matrices.";

// Why a run of the rule is not finite, judged from the inputs as read.
std::string RunNotFiniteCause(const StochWoArrays& a) {
  if (std::string cell = NonFiniteInputCell(); !cell.empty()) return cell;
  const bool system = IsFiniteOver(1, a.n, 1, a.n, a.A) && IsFiniteOver(1, a.n, 1, a.m, a.B) &&
                      IsFiniteOver(1, a.n, 0, a.T - 1, a.cs);
  if (!system && model.iSystemForm == 403) return std::string(kCauseTarselSingular);
  const bool inputs = system && IsFiniteOver(1, a.m, 1, a.n, a.G) &&
                      IsFiniteOver(1, a.m, 1, 1, a.g) && IsFiniteOver(1, a.n, 1, 1, a.x0);
  return std::string(inputs ? kCauseRuleDiverged : kCauseOverflow);
}

bool RunFinite(const StochWoArrays& a) {
  return IsFiniteOver(1, a.n, 0, a.T, a.xs) && IsFiniteOver(1, a.m, 0, a.T - 1, a.us);
}

// The noise of one run added to the sums.
void AddNoise(int n, int T, const DoubleMatrix& xsis, RandomTermSums& sums) {
  for (int i = 1; i <= n; ++i) {
    for (int t = 0; t <= T - 1; ++t) sums.xsis[i][1] += xsis[i][t];
  }
  if (T < 1) return;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) sums.xsisProd[i][j] += xsis[i][0] * xsis[j][0];
  }
  AddPeriodZeroNoise(n, xsis, sums);
}

}  // namespace

StochWoArrays::StochWoArrays(int n_, int m_, int l_, int np_, int T_)
    : SystemArrays(n_, m_, T_),
      n(n_),
      m(m_),
      l(l_),
      np(np_),
      T(T_),
      q(mat2(1, n, 1, n)),
      xsis(mat2(1, n, 0, T - 1)),
      G(mat2(1, m, 1, n)),
      g(mat2(1, m, 1, 1)),
      theta0(mat2(1, np, 1, 1)),
      sitt0(mat2(1, np, 1, np)),
      ithn(imat2(1, np, 1, 3)),
      xs(mat2(1, n, 0, T)),
      us(mat2(1, m, 0, T - 1)),
      x(mat2(1, n, 1, 1)),
      xk1(mat2(1, n, 1, 1)),
      u(mat2(1, m, 1, 1)),
      step(n, m, n) {}

namespace {

// The rule's run from x0 into xs and us. Returns 1, or 0 when a period line could not be
// written.
int SimulateHcfr(StochWoArrays& a) {
  const int n = a.n, m = a.m, T = a.T;
  int result = 1;
  mmov(n, 1, a.x0, a.x);
  mcoltomat(n, 0, a.x0, a.xs);
  const bool periodLines = PeriodLineFlags();
  for (int k = 0; k <= T - 1; ++k) {
    if (periodLines && WriteDebugText(debugPrint.hDebugFile,
                                      "\r\n\r\n\r\n SolveStochWoUpHcfr - major time loop   k = " +
                                          std::to_string(k)) == 0) {
      result = 0;  // the file is closed; the run itself goes on
    }
    CompUOnePeriod(n, m, a.G, a.g, a.x, a.u, a.step);
    CompXOnePeriodWoMeas(n, m, k, a.A, a.B, a.cs, a.xsis, a.x, a.u, a.xk1, a.step);
    mmov(n, 1, a.xk1, a.x);
    mcoltomat(n, k + 1, a.x, a.xs);
    mcoltomat(m, k, a.u, a.us);
  }
  if (debugFlags.bDbgXuFinal == 1) {
    prmat(debugPrint.hDebugFile, 1, n, 0, T, a.xs, "xs in SolveStochWoUpHcfr");
    prmat(debugPrint.hDebugFile, 1, m, 0, T - 1, a.us, "us in SolveStochWoUpHcfr");
  }
  return result;
}

void StoreHcfrPaths(const StochWoArrays& a) {
  const int n = a.n, m = a.m, T = a.T;
  StorePath(n, T, a.xs, model.xsHcfr);
  StorePath(m, T - 1, a.us, model.usHcfr);
  StorePath(n, T, a.xtws, model.xtwsHcfr);
  StorePath(m, T - 1, a.utws, model.utwsHcfr);
  MarkResultsSolved(iMethodHcfr);
}

// One run of a batch: its noise (drawn on the window thread in run order, with what the draw
// wrote and would show) and the rule's paths made of it on a worker.
struct StochWoSlot {
  int run = 0;
  DoubleMatrix xsis, xs, us;
  bool finite = true;
  std::string drawText, runText;
  std::vector<CollectedBox> drawBoxes;
};

// The runs of the rule on several threads; the window thread stores them in run order, so the
// result set, the debug file and the noise moments are those of one thread. Returns the number
// of runs stored (less than nmc when the user cancelled); notFinite gets the cause of the first
// run that was not finite.
int ThreadedStochWoRuns(int nmc, StochWoArrays& a, RandomTermSums& sums, RandomWork& random,
                        ProgressBar& progress, int threads, std::string& notFinite) {
  RunPool pool(threads);
  std::vector<StochWoArrays> spaces(static_cast<std::size_t>(threads), a);
  std::vector<StochWoSlot> slots;
  std::atomic<bool> cancel{false};
  std::atomic<int> done{0};
  const int batch = std::clamp(64 * threads, 256, 4096);
  int stored = 0;
  while (stored < nmc && !progress.Cancelled()) {
    const int count = std::min(batch, nmc - stored);
    slots.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      StochWoSlot& slot = slots[static_cast<std::size_t>(i)];
      slot.run = stored + 1 + i;
      slot.drawText.clear();
      slot.drawBoxes.clear();
      if (model.iRandomSource == 455) {
        const DebugTextCapture text(slot.drawText);
        const BoxCollector boxes(slot.drawBoxes);
        MonteCarloSystemNoise(a.n, a.T, a.q, a.xsis, random);
        AddNoise(a.n, a.T, a.xsis, sums);
      }
      slot.xsis = a.xsis;
    }
    std::vector<char> finished(static_cast<std::size_t>(count), 0);
    done.store(0);
    const auto task = [&](int worker, int index) {
      StochWoArrays& w = spaces[static_cast<std::size_t>(worker)];
      StochWoSlot& slot = slots[static_cast<std::size_t>(index)];
      w.xsis = slot.xsis;
      slot.runText.clear();
      const DebugTextCapture text(slot.runText);
      SimulateHcfr(w);
      slot.finite = RunFinite(w);
      if (ValuesCriterion()) {
        double J = 0.0;
        SolveStochWoUpHcfrCrit(w, J);
      }
      slot.xs = w.xs;
      slot.us = w.us;
      finished[static_cast<std::size_t>(index)] = 1;
      done.fetch_add(1);
    };
    const auto waiting = [&] {
      progress.SetPosition(stored + done.load());
      if (progress.Poll()) cancel.store(true);
    };
    pool.Run(count, task, waiting, cancel);
    int i = 0;
    for (; i < count && finished[static_cast<std::size_t>(i)] == 1; ++i) {
      StochWoSlot& slot = slots[static_cast<std::size_t>(i)];
      SetPrintForMcRun(slot.run, debugFlags.iDbgRunY);
      progress.SetPosition(slot.run);
      WriteDebugText(debugPrint.hDebugFile, slot.drawText);
      for (const CollectedBox& box : slot.drawBoxes) ShowBoxOncePerCommand(box.text, box.caption);
      WriteDebugText(debugPrint.hDebugFile, slot.runText);
      if (!slot.finite && notFinite.empty()) notFinite = RunNotFiniteCause(a);
    }
    if (i > 0) {
      std::swap(a.xs, slots[static_cast<std::size_t>(i - 1)].xs);
      std::swap(a.us, slots[static_cast<std::size_t>(i - 1)].us);
      StoreHcfrPaths(a);
    }
    stored += i;
    if (i < count) break;
    if (stored < nmc) progress.Poll(true);
  }
  return stored;
}

}  // namespace

int SolveStochWoUpHcfr(StochWoArrays& a) {
  const int result = SimulateHcfr(a);
  StoreHcfrPaths(a);
  return result;
}

int SolveStochWoUpHcfrCrit(const StochWoArrays& a, double& J) {
  int result = 1;
  if (debugFlags.bDbgXuFinal == 1 &&
      WriteDebugText(debugPrint.hDebugFile, "\r\n\r\n\r\n Criterion values in HCFR case ") == 0) {
    result = 0;  // the criterion is valued all the same
  }
  if (model.iCriterionForm == 401) {
    sumc(a.tracking, a.n, a.m, a.T, a.ws, a.wlin, a.F, a.lams, a.lamlin, a.xtws, a.utws, a.xs, a.us,
         J);
  } else {
    SumTracking(a.n, a.m, a.T, a.ws, a.lams, a.xtws, a.utws, a.xs, a.us, J);
  }
  if (debugFlags.bDbgCriterionFinal == 1) {
    prdbl(debugPrint.hDebugFile, J, "criterion in SolveStochWoUpHcfrCrit");
  }
  return result;
}

int SolveStochWoUp(HWND hwnd) {
  if (Refused()) return 0;
  if (!AcceptSolveSizes()) return 0;
  ResetCommandBoxes();
  const WaitCursor wait;
  const int n = model.n, m = model.m, l = model.l;
  // With additive noise the parameter blocks are absent, whatever np holds.
  const int np = model.iStochasticTerms == 1722 ? 0 : model.np;
  const int T = ModelHorizon();
  // A negative count (typed in the Size dialog) makes no runs.
  const int nmc = std::max(model.nmc, 0);
  StochWoArrays a(n, m, l, np, T);
  if (debugFlags.bDbgSystemEquations == 1) WriteHeader(a, nmc);
  a.tracking = ModelTracking();
  ReadInputs(a, ModelForward());
  if (SeedLinesWanted()) WriteSeedLines();

  RandomTermSums sums(n, 0);
  RandomWork random(std::max(n, 1));
  // The per-run gating clears the means flag from the second run on; the means after the runs
  // follow the user's choice all the same.
  const std::int16_t ranVarsMeans = debugFlags.bDbgRanVarsMeans;
  std::string notFinite;  // the cause, once a run was not finite
  int done = 0;
  {
    ProgressBar progress(hwnd, nmc);
    // Runs that print or show more than warnings stay on one thread, in run order.
    const int threads = McThreadCount();
    const bool threaded =
        threads > 1 && nmc > 1 && stochWoMethods.bMethodWoHcfr == 1 && QuietMcRuns();
    if (threaded) {
      done = ThreadedStochWoRuns(nmc, a, sums, random, progress, threads, notFinite);
    }
    for (int run = done + 1; !threaded && run <= nmc; ++run) {
      SetPrintForMcRun(run, debugFlags.iDbgRunY);
      progress.Step();
      if (model.iRandomSource == 455) {
        MonteCarloSystemNoise(n, T, a.q, a.xsis, random);
        if (debugFlags.bDbgRanVarsFinal == 1) {
          prmat(debugPrint.hDebugFile, 1, n, 0, T - 1, a.xsis, "xsis in maincompare");
        }
        AddNoise(n, T, a.xsis, sums);
      }
      if (stochWoMethods.bMethodWoHcfr == 1) {
        SolveStochWoUpHcfr(a);
        if (!RunFinite(a) && notFinite.empty()) notFinite = RunNotFiniteCause(a);
        if (!ValuesCriterion()) {
          if (nmc <= 1) MessageBox(HWND{}, "Solved with handcrafted feedback rule.", "HCFR", MB_OK);
        } else {
          double J = 0.0;
          SolveStochWoUpHcfrCrit(a, J);
          if (nmc < 2) {
            MessageBox(HWND{}, FormatDouble("HCFR Criterion = %E", J), "HCFR Criterion", MB_OK);
          }
        }
      }
      done = run;
      if (run < nmc && progress.Poll()) break;
    }
  }
  debugFlags.bDbgRanVarsMeans = ranVarsMeans;
  if (done < nmc) {
    // A cancelled command leaves the result set of its last run and nothing else.
    MessageBox(HWND{}, McCancelledText(done, nmc), "Stochastic w/o Updating", MB_OK);
    return 1;
  }
  if (!notFinite.empty()) ReportNotFinite(notFinite);
  if (model.iRandomSource == 455) PrintNoiseMoments(n, T, nmc, sums);
  return 1;
}
