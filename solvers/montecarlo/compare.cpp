#include "solvers/montecarlo/compare.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <string>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/matrix.h"
#include "matrix/numtext.h"
#include "model/store.h"
#include "platform/cursor.h"
#include "platform/messagebox.h"
#include "solvers/debug_header.h"
#include "solvers/deterministic/inputs.h"
#include "solvers/deterministic/solve_common.h"
#include "solvers/hooks.h"
#include "solvers/kalman/setup.h"
#include "solvers/montecarlo/closedloop.h"
#include "solvers/montecarlo/closedloop_arrays.h"
#include "solvers/montecarlo/closedloop_boxes.h"
#include "solvers/montecarlo/compare_debug.h"
#include "solvers/montecarlo/compare_progress.h"
#include "solvers/montecarlo/counts.h"
#include "solvers/montecarlo/oneperiod.h"
#include "solvers/montecarlo/perrun.h"
#include "solvers/montecarlo/run_pool.h"
#include "solvers/montecarlo/statistics.h"
#include "solvers/olf/without_update.h"
#include "solvers/random/stream.h"
#include "solvers/solve_state.h"
#include "solvers/solver_results.h"

namespace {

using RunFn = int (*)(int, ClosedLoopArrays&, ClosedLoopWork&, double&);

// One compared method: its plot id, method code, run routine, criterion global and column.
struct CompareMethod {
  int plotId;
  std::int16_t code;
  RunFn run;
  double SolverResults::*criterion;
};

constexpr std::array<CompareMethod, kMcMethods> kCompareMethods = {{
    {2162, iMethodHcfr, &CompareHcfr, &SolverResults::dCriterionHcfr},
    {2163, iMethodCe, &CompareCe, &SolverResults::dCriterionCe},
    {2164, iMethodCeWo, &CompareCe, &SolverResults::dCriterionCeWo},
    {2165, iMethodOlf, &CompareOlf, &SolverResults::dCriterionOlf},
    {2166, iMethodOlfIn, &CompareOlf, &SolverResults::dCriterionOlfIn},
}};

bool Refused() {
  if (model.iStochasticTerms != 1720) return false;
  MessageBox(HWND{},
             "Warning: Need complexity of stochastic \t\t   \r or greater for Solve:Compare.  Use "
             "Solve:QLP instead.",
             "Warning!!", MB_OK);
  return true;
}

// The header of the debug file; a failed write loses the header, never the comparison.
void WriteCompareHeader(int n, int m, int l, int ny, int np, int T, int nmc) {
  std::string text = DebugFileHeading(" Debug File for OLF ");
  if (WriteDebugText(debugPrint.hDebugFile, text) == 0) return;
  text = SizeLine(" State Variables, n ", n) + SizeLine(" Control Variables, m ", m) +
         SizeLine(" Exogenous Variables, l ", l) + SizeLine(" Observation Variables, ny ", ny) +
         SizeLine(" Uncertain Parameters, np ", np) + SizeLine(" Time Periods, nt ", T) +
         SizeLine(" Maximum Forward Variable Lead ", model.nMaxLead) +
         SizeLine(" Iteration Limit ", model.nIterLimit) + SizeLine(" Monte Carlo Runs, nmc ", nmc);
  WriteDebugText(debugPrint.hDebugFile, text);
}

bool SmallQRefused(const ClosedLoopArrays& a, const McPreferences& prefs) {
  if (prefs.bWarningMessages != 1 || a.n < 1 || !(a.q[1][1] < 1e-10)) return false;
  const int answer = MessageBox(
      HWND{},
      "Q(1,1) is very small.  If Q is a zero matrix \t          \r it may cause SIXXK1K to "
      "approach zero and therefore  \t\t\t  \r cause S to be singluar.  See Drovnik (1981) p. "
      "102-3 \t\t\t  \r Eq. (10-55) and Eq. (10-62).  \t\t\t  \r   \t\t\t  \r The remedy for this "
      "probem \t\t\t  \r is to select   Data:Additive Noise Terms: Q and then to \t\t\t  \r input "
      "small but nonzero terms in the diagonal elements \t\t\t  \r of the Q matrix.   Another "
      "alternative is to use only \t\t\t  \r the command Solve:OLF and not the command Solve: "
      "Compare \t\t\t  \r with this version of the model. \t\t\t  \r               \t\t\t  \r  "
      "                             Continue?",
      "Warning!", MB_YESNO);
  return answer == IDNO;
}

// The inputs of every run, read once before the first.
void ReadCompareInputs(ClosedLoopArrays& a) {
  const int n = a.n, m = a.m, l = a.l, T = a.T, np = a.np;
  indatolf(n, m, l, T, np, a.tracking, a.forward, a.A, a.B, a.cs, a.D1, a.D2, a.D3, a.F, a.lamlin,
           a.lams, a.utws, a.wlin, a.ws, a.x0, a.xtws, a.theta0, a.theta0diff, a.sitt0, a.q, a.ithn,
           a.xsis);
}

void ReadRunInputs(ClosedLoopArrays& a) {
  const int n = a.n, m = a.m, l = a.l, T = a.T, np = a.np, ny = a.ny;
  indatnpp(np, m, a.npolicyparm);
  mcoltomat(np, 0, a.theta0, a.thetatrue);
  if (debugFlags.bDbgThetaTrueInterm == 1) {
    prmat(debugPrint.hDebugFile, 1, np, 1, 1, a.theta0, "theta0 in maincompare");
    prmat(debugPrint.hDebugFile, 1, np, 0, T, a.thetatrue, "thetatrue in maincompare");
  }
  if (model.iStochasticTerms == 1728) {
    indatmc(n, m, l, T, np, ny, a.tracking, a.forward, a.d, a.h, a.sixx0, a.sitx0, a.r, a.gam,
            a.zetas, a.etas, a.th0dev, a.x0dev);
  } else {
    InPelkDefaultsForOlf(n, T, ny, np, a.d, a.h, a.sixx0, a.sitx0, a.r, a.gam, a.zetas, a.etas,
                         a.x0dev);
  }
  cellstom(1, m, 1, n, model.lpszMatG, a.G);
  cellstom(1, m, 1, 1, model.lpszMatg, a.g);
}

// The initial estimates of the first run (a generated draw replaces them run by run).
void InitialEstimates(ClosedLoopArrays& a) {
  const int n = a.n, np = a.np;
  const HFILE h = debugPrint.hDebugFile;
  if (model.iRandomSource == 454) {
    madd(np, 1, a.theta0, a.th0dev, a.thetarandom);
    madd(n, 1, a.x0, a.x0dev, a.x0random);
    if (debugFlags.bDbgRanVarsFinal == 1) {
      prmat(h, 1, np, 1, 1, a.thetarandom, "thetarandom from readin");
      prmat(h, 1, n, 1, 1, a.x0random, "x0random from readin");
    }
  }
  if (model.bRandomTheta0 == 0) {
    if (model.bTheta0Different == 0) {
      mmov(np, 1, a.theta0, a.thetarandom);
      if (debugFlags.bDbgOtherInputs == 1) {
        prmat(h, 1, np, 1, 1, a.thetarandom, "thetarandom from theta0");
      }
    } else {
      mmov(np, 1, a.theta0diff, a.thetarandom);
      if (debugFlags.bDbgOtherInputs == 1) {
        prmat(h, 1, np, 1, 1, a.thetarandom, "thetarandom from theta0diff");
      }
    }
  } else if (model.bTheta0Different == 1) {
    MessageBox(HWND{},
               "Both random and certain specifications for the \t\t\t\r initial parameter "
               "estimates are set in \t\t\t\r Specification:Source of Random Terms. \t\t\t\r "
               "Please select on or the other. ",
               "Warning !", MB_OK);
  }
}

// The runs observe every state: with measurement error the blocks of H, R and ZETAS have one row
// per observation, so any other count (0 included) cannot be read. Without measurement error the
// count is only noted.
bool ObservationsRefused(int n) {
  const int ny = model.nSizeObservations;
  if (ny == n) return false;
  const bool measured = model.iStochasticTerms == 1728;
  if (!measured && ny == 0) return false;
  MessageBox(HWND{}, "ny in maincompare not equal to nSizeObservations.", "Warning!", MB_OK);
  return measured;
}

// The arrays that grow with the run count (kept only for the debug prints by run and the
// variances by period) must fit before anything is made.
bool RunArraysRefused(int n, int m, int T, int nmc) {
  const double bytes =
      McRunArraysBytes(n, m, T, nmc, KeepStateRuns(), KeepControlRuns(), McRunTablesPrinted());
  if (bytes <= dMcRunArraysLimit) return false;
  const std::string megabytes = std::to_string(static_cast<long long>(bytes / 1048576.0 + 0.5));
  MessageBox(HWND{},
             "Not enough memory for the debug prints of " + std::to_string(nmc) +
                 " Monte Carlo runs (nmc): their arrays by run need " + megabytes +
                 " MB. Choose fewer runs or leave out the prints by run and the variances by "
                 "period.",
             "Compare", MB_OK);
  return true;
}

void ShowRunWarnings() {
  if (model.bForwardLoopFailed == 1) {
    MessageBox(HWND{},
               "Convergence in the forward variable loop\t\t\t\r failed for at least one time "
               "period in one Monte Carlo run.\t\t\t\r Use Solve: Compare: Print to locate the "
               "time period\t\t\t\r and Monte Carlo run.",
               "Warning!", MB_OK);
  }
  if (model.bUkpercentWarning == 1) {
    MessageBox(HWND{},
               "Attempt to divide by very small number\t\t\t\r in policy-to-parameter "
               "calculation for ukpercent\t\t\t\r in subroutine CompThetaTrueOnePeriod or "
               "\t\t\t\r in subroutine CompPolicyParmEffect for \t\t\t\r at least one control "
               "variable, \t\t\t\r time period and Monte Carlo run.\t\t\t\r Use Solve: Compare: "
               "Print and find the 'Warning!' \t\t\t\r message to determine the source "
               "of,\t\t\t\r the problem or problems.",
               "Warning!", MB_OK);
  }
  model.bUkpercentWarning = 0;
}

// Everything one comparison accumulates over its runs.
struct CompareTotals {
  CompareTotals(const ClosedLoopArrays& a, int nmc)
      : mcResults(debugPrint.hDebugFile > 0), randomSums(a.n, a.np) {
    const bool keepStates = KeepStateRuns();
    const bool keepControls = KeepControlRuns();
    const McRunTables tables = McRunTablesPrinted();
    for (McMethodStats& s : stats) {
      s = McMethodStats(a.n, a.m, a.T, nmc, keepStates, keepControls, tables);
    }
  }

  McRunCriteria mcResults;  // each run's criterion of each method, for the summary print
  std::array<double, kMcMethods> sums{};
  std::array<int, kMcMethods> counts{};
  std::array<double, kMcMethods> averages{};
  McStats stats;
  RandomTermSums randomSums;
};

// The selected methods of one run on the command's own arrays (the one-thread path).
void RunMethods(HWND hwnd, int run, int nmc, const std::array<bool, kMcMethods>& selected,
                ClosedLoopArrays& a, ClosedLoopWork& work, CompareTotals& totals,
                const McPreferences& prefs) {
  std::array<double, kMcMethods> row{};
  for (std::size_t k = 0; k < kCompareMethods.size(); ++k) {
    if (!selected[k]) continue;
    const CompareMethod& method = kCompareMethods[k];
    solveState.iMethodSel = method.plotId;
    solveState.iCurrentMethod = method.code;
    closedLoopState.bRunningHcfr = method.code == iMethodHcfr ? 1 : 0;
    double& criterion = solverResults.*method.criterion;
    method.run(run, a, work, criterion);
    closedLoopState.bRunningHcfr = 0;
    row[k] = criterion;
    totals.sums[k] += criterion;
    DisplayStoreResults(hwnd, run, nmc, method.code, criterion, a, totals.stats[k], prefs);
    solveState.iCurrentMethod = iMethodNone;
  }
  totals.mcResults.Add(row);
}

void DrawRandomTerms(ClosedLoopArrays& a, RandomWork& random, CompareTotals& totals) {
  GenerateRandomTerms(a.n, a.T, a.np, a.ny, a.theta0, a.sitt0, a.thetarandom, a.q, a.xsis, a.x0,
                      a.sixx0, a.x0random, a.r, a.zetas, a.gam, a.etas, totals.randomSums.theta,
                      totals.randomSums.xsis, totals.randomSums.thetaProd,
                      totals.randomSums.xsisProd, random);
  AddPeriodZeroNoise(a.n, a.xsis, totals.randomSums);
}

// What one method made of a run on a worker, for the window thread to store.
struct MethodRun {
  DoubleMatrix xs, us, thetas, thetatrue;
  double criterion = 0.0;
};

// One run of a batch: its random terms, drawn on the window thread in run order with what the
// draw wrote and would show, and what the selected methods made of them on a worker.
struct RunSlot {
  int run = 0;
  DoubleMatrix xsis, zetas, etas, thetarandom, x0random;
  std::string drawText, runText;
  std::vector<CollectedBox> drawBoxes, runBoxes;
  RunFlags flags;  // the command's flags when the run started, as the run left them
  std::array<MethodRun, kMcMethods> methods;
};

// A worker's own arrays (a copy of the command's, inputs read) and workspace.
struct WorkerSpace {
  ClosedLoopArrays a;
  ClosedLoopWork work;
};

// The runs of a command on several threads give the same bytes as on one: the random terms are
// drawn in run order from the one stream, each run works on a copy of the command's arrays, and
// the window thread stores the results, statistics, counts, debug entries and boxes in run
// order. The per-run debug gating must leave nothing to print but warnings.
class ThreadedRuns {
 public:
  ThreadedRuns(HWND hwnd, int nmc, const std::array<bool, kMcMethods>& selected,
               ClosedLoopArrays& a, CompareTotals& totals, const McPreferences& prefs,
               ProgressBar& progress, int threads)
      : hwnd_(hwnd),
        nmc_(nmc),
        selected_(selected),
        a_(a),
        totals_(totals),
        prefs_(prefs),
        progress_(progress),
        pool_(threads),
        random_(std::max({a.n, a.ny, a.np, 1})) {
    for (int w = 0; w < threads; ++w) spaces_.push_back({a, ClosedLoopWork(a)});
  }

  // Returns the number of runs stored (less than nmc when the user cancelled).
  int Run() {
    const int batch = std::clamp(128 * pool_.Workers(), 256, 4096);
    int stored = 0;
    while (stored < nmc_ && !progress_.Cancelled()) {
      const int count = std::min(batch, nmc_ - stored);
      Draw(stored + 1, count);
      std::vector<char> finished(static_cast<std::size_t>(count), 0);
      RunBatch(0, count, finished, cancel_);
      stored += Store(count, finished);
      if (stored < nmc_) progress_.Poll(true);
    }
    return stored;
  }

 private:
  void Draw(int first, int count) {
    slots_.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      RunSlot& slot = slots_[static_cast<std::size_t>(i)];
      slot.run = first + i;
      slot.drawText.clear();
      slot.drawBoxes.clear();
      if (model.iRandomSource == 455) {
        const DebugTextCapture text(slot.drawText);
        const BoxCollector boxes(slot.drawBoxes);
        DrawRandomTerms(a_, random_, totals_);
      }
      slot.xsis = a_.xsis;
      slot.zetas = a_.zetas;
      slot.etas = a_.etas;
      slot.thetarandom = a_.thetarandom;
      slot.x0random = a_.x0random;
    }
  }

  // Runs slots first..count-1 on the workers, each starting from the command's flags.
  void RunBatch(int first, int count, std::vector<char>& finished, const std::atomic<bool>& stop) {
    const RunFlags start{model.bForwardLoopFailed, 0};
    const SolveState solve = solveState;
    done_.store(first);
    const auto task = [&](int worker, int index) {
      RunSlot& slot = slots_[static_cast<std::size_t>(first + index)];
      slot.flags = start;
      RunOnWorker(spaces_[static_cast<std::size_t>(worker)], solve, slot);
      finished[static_cast<std::size_t>(first + index)] = 1;
      done_.fetch_add(1);
    };
    // The bar moves as runs finish; Cancel stops the workers taking further runs.
    const auto waiting = [this] {
      progress_.SetPosition(slots_.front().run - 1 + done_.load());
      if (progress_.Poll()) cancel_.store(true);
    };
    pool_.Run(count - first, task, waiting, stop);
  }

  void RunOnWorker(WorkerSpace& space, const SolveState& solve, RunSlot& slot) {
    ClosedLoopArrays& a = space.a;
    a.xsis = slot.xsis;
    a.zetas = slot.zetas;
    a.etas = slot.etas;
    a.thetarandom = slot.thetarandom;
    a.x0random = slot.x0random;
    solveState = solve;
    slot.runText.clear();
    slot.runBoxes.clear();
    const DebugTextCapture text(slot.runText);
    const BoxCollector boxes(slot.runBoxes);
    const RunFlagsScope flags(slot.flags);
    for (std::size_t k = 0; k < kCompareMethods.size(); ++k) {
      if (!selected_[k]) continue;
      const CompareMethod& method = kCompareMethods[k];
      solveState.iCurrentMethod = method.code;
      closedLoopState.bRunningHcfr = method.code == iMethodHcfr ? 1 : 0;
      MethodRun& out = slot.methods[k];
      method.run(slot.run, a, space.work, out.criterion);
      closedLoopState.bRunningHcfr = 0;
      out.xs = a.xs;
      out.us = a.us;
      out.thetas = a.thetas;
      out.thetatrue = a.thetatrue;
      ZeroInitialXsUsTh(a.n, a.m, a.T, a.np, a.x0, a.theta0, a.xs, a.us, a.thetatrue);
    }
    solveState.iCurrentMethod = iMethodNone;
  }

  // Stores the finished runs in run order, up to the first that did not run (cancelled). A run
  // that raised bForwardLoopFailed changes how every later run iterates: the later runs of the
  // batch, made without it, are made again first. Returns the number stored.
  int Store(int count, std::vector<char>& finished) {
    for (int i = 0; i < count; ++i) {
      if (finished[static_cast<std::size_t>(i)] == 0) return i;
      RunSlot& slot = slots_[static_cast<std::size_t>(i)];
      const bool raises = model.bForwardLoopFailed == 0 && slot.flags.bForwardLoopFailed == 1;
      // The runs made again are made to the end of the batch, whatever the user does meanwhile.
      const bool last =
          i + 1 == count || (!raises && finished[static_cast<std::size_t>(i) + 1] == 0);
      StoreRun(slot, last);
      if (raises && i + 1 < count) {
        std::fill(finished.begin() + i + 1, finished.end(), 0);
        const std::atomic<bool> never{false};
        RunBatch(i + 1, count, finished, never);
      }
    }
    return count;
  }

  // last: the batch's last run, whose paths the result sets keep (the earlier ones would be
  // overwritten by the next).
  void StoreRun(RunSlot& slot, bool last) {
    const int run = slot.run;
    SetPrintForMcRun(run, debugFlags.iDbgRunY);
    progress_.SetPosition(run);
    WriteDebugText(debugPrint.hDebugFile, slot.drawText);
    for (const CollectedBox& box : slot.drawBoxes) ShowBoxOncePerCommand(box.text, box.caption);
    WriteDebugText(debugPrint.hDebugFile, slot.runText);
    for (const CollectedBox& box : slot.runBoxes) ShowBoxOncePerCommand(box.text, box.caption);
    if (slot.flags.bForwardLoopFailed == 1) model.bForwardLoopFailed = 1;
    if (slot.flags.bUkpercentWarning == 1) model.bUkpercentWarning = 1;
    ClosedLoopArrays& a = a_;
    std::array<double, kMcMethods> row{};
    for (std::size_t k = 0; k < kCompareMethods.size(); ++k) {
      if (!selected_[k]) continue;
      const CompareMethod& method = kCompareMethods[k];
      MethodRun& out = slot.methods[k];
      solveState.iMethodSel = method.plotId;
      solveState.iCurrentMethod = method.code;
      double& criterion = solverResults.*method.criterion;
      criterion = out.criterion;
      std::swap(a.xs, out.xs);
      std::swap(a.us, out.us);
      std::swap(a.thetas, out.thetas);
      std::swap(a.thetatrue, out.thetatrue);
      row[k] = criterion;
      totals_.sums[k] += criterion;
      if (last) {
        DisplayStoreResults(hwnd_, run, nmc_, method.code, criterion, a, totals_.stats[k], prefs_);
      } else {
        StoreMcRunMoments(run, a.n, a.m, a.T, nmc_, prefs_.iMcStartState, prefs_.iMcStartControl,
                          a.xs, a.us, a.xtws, a.utws, totals_.stats[k]);
      }
      solveState.iCurrentMethod = iMethodNone;
    }
    totals_.mcResults.Add(row);
    std::array<double, kMcMethods> criteria{};
    for (std::size_t k = 0; k < kCompareMethods.size(); ++k) {
      criteria[k] = solverResults.*kCompareMethods[k].criterion;
    }
    UpdateLowestCriterionCount(totals_.counts, criteria);
  }

  HWND hwnd_;
  int nmc_;
  const std::array<bool, kMcMethods>& selected_;
  ClosedLoopArrays& a_;
  CompareTotals& totals_;
  const McPreferences& prefs_;
  ProgressBar& progress_;
  RunPool pool_;
  std::vector<WorkerSpace> spaces_;
  RandomWork random_;
  std::vector<RunSlot> slots_;
  std::atomic<bool> cancel_{false};
  std::atomic<int> done_{0};
};

std::array<double, kMcMethods> RunCriteria() {
  std::array<double, kMcMethods> criteria{};
  for (std::size_t k = 0; k < kCompareMethods.size(); ++k) {
    criteria[k] = solverResults.*kCompareMethods[k].criterion;
  }
  return criteria;
}

// The runs on the command's own arrays, one after the other; returns the number made.
int SerialRuns(HWND hwnd, int nmc, const std::array<bool, kMcMethods>& selected,
               ClosedLoopArrays& a, CompareTotals& totals, const McPreferences& prefs,
               ProgressBar& progress) {
  ClosedLoopWork work(a);
  RandomWork random(std::max({a.n, a.ny, a.np, 1}));
  for (int run = 1; run <= nmc; ++run) {
    SetPrintForMcRun(run, debugFlags.iDbgRunY);
    progress.Step();
    if (model.iRandomSource == 455) DrawRandomTerms(a, random, totals);
    RunMethods(hwnd, run, nmc, selected, a, work, totals, prefs);
    if (nmc < 2 && solveHooks.showResults) solveHooks.showResults(iMethodNone);
    UpdateLowestCriterionCount(totals.counts, RunCriteria());
    if (run < nmc && progress.Poll()) return run;
  }
  return nmc;
}

void StatisticsOverRuns(const ClosedLoopArrays& a, int nmc,
                        const std::array<bool, kMcMethods>& selected, const McPreferences& prefs,
                        CompareTotals& totals) {
  const int n = a.n, m = a.m, T = a.T;
  CriterionSummary(nmc, totals.counts, totals.sums, totals.averages, totals.mcResults);
  McMomentsAcrossTime(n, m, nmc, totals.stats,
                      {T, std::max(prefs.iMcStartState, 0), std::max(prefs.iMcStartControl, 0)});
  PrintMonteCarloArrays(n, m, T, nmc, totals.stats, selected);
  McAveragesSet averages;
  for (McAverages& avg : averages) avg = McAverages(n, m, T);
  McMomentsOverRuns(n, m, T, nmc, totals.stats, averages);
  McVarOfAverages(n, m, T, averages);
}

}  // namespace

int maincompare(HWND hwnd, const McPreferences& prefs) {
  solveState.bSolveQlp = 0;
  solveState.bSolveOlfWo = 0;
  if (Refused()) return 0;
  if (!AcceptSolveSizes()) return 0;
  ResetCommandBoxes();
  const WaitCursor wait;

  const int n = model.n, m = model.m, l = model.l;
  // With additive noise the parameter blocks are absent: nothing is learned or mapped,
  // whatever np holds.
  const int np = model.iStochasticTerms == 1722 ? 0 : model.np;
  // A negative count (typed in the Size dialog) makes no runs rather than arrays of negative
  // size.
  const int nmc = std::max(model.nmc, 0);
  const int T = ModelHorizon();
  const int ny = n;
  if (ObservationsRefused(n)) return 0;
  if (RunArraysRefused(n, m, T, nmc)) return 0;
  if (debugFlags.bDbgSystemEquations == 1) WriteCompareHeader(n, m, l, ny, np, T, nmc);

  ClosedLoopArrays a(n, m, l, T, np);
  a.tracking = ModelTracking();
  a.forward = ModelForward();
  ReadCompareInputs(a);
  if (SmallQRefused(a, prefs)) return 0;
  ReadRunInputs(a);
  for (int i = 1; i <= np; ++i) a.nmap[i][1] = 1;
  if (mapithn(n, m, l, np, a.nmap, a.ithn, a.napar, a.nbpar, a.ncpar) == 0) return 0;
  ATheta(n, m, l, np, a.ithn, a.ath, a.bth, a.cth);
  InitialEstimates(a);

  CompareTotals totals(a, nmc);
  if (SeedLinesWanted()) WriteSeedLines();
  ProgressBar progress(hwnd, nmc);
  if (nmc == 0) {
    MessageBox(HWND{}, "Number of Monte Carlo runs set to zero so no solution.", "Warning!", MB_OK);
  }

  const std::int16_t ranVarsMeans = debugFlags.bDbgRanVarsMeans;
  model.bForwardLoopFailed = 0;
  model.bUkpercentWarning = 0;
  const std::array<bool, kMcMethods> selected = SelectedMcMethods();
  // A single run opens the results window, the scenario question is asked per run and per-run
  // debug output comes in run order: each on one thread.
  const int threads = McThreadCount();
  const bool threaded = threads > 1 && nmc > 1 && prefs.bAskScenario != 1 && QuietMcRuns();
  const int done =
      threaded ? ThreadedRuns(hwnd, nmc, selected, a, totals, prefs, progress, threads).Run()
               : SerialRuns(hwnd, nmc, selected, a, totals, prefs, progress);
  const bool cancelled = done < nmc;
  if (!cancelled) ShowRunWarnings();
  debugFlags.bDbgRanVarsMeans = ranVarsMeans;
  progress.Destroy();
  if (cancelled) {
    // Nothing is made of the runs of a cancelled command but the result sets they left.
    model.bUkpercentWarning = 0;
    MessageBox(HWND{}, McCancelledText(done, nmc), "Compare", MB_OK);
    return 0;
  }

  if (nmc > 1) StatisticsOverRuns(a, nmc, selected, prefs, totals);
  MeanCovRandomTerms(n, T, np, nmc, totals.randomSums);
  return 0;
}
