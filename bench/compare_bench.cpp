// Solve: Compare on the 10,000-run case (2 states, 2 controls, 4 uncertain parameters, T = 7,
// all five methods, generated random terms) on one thread and on every hardware thread in the
// same run; the second reports its speed-up over the first as "ratio".
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <thread>

#include "matrix/kernels.h"
#include "model/store.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "platform/window.h"
#include "solvers/montecarlo/compare.h"
#include "solvers/random/state.h"

namespace {

constexpr int kRuns = 10000;

// Fills row by row: text k goes to row k / Cols and column k % Cols, so the matrix must already
// have its final width and at least as many cells as there are texts. In the 2 by 2 matrix A,
// "0.05" has k = 2 and lands in row 1, column 0.
void Cells(CellMatrix& cells, std::initializer_list<std::string_view> texts) {
  int k = 0;
  for (const std::string_view text : texts) {
    cells(k / cells.Cols(), k % cells.Cols()) = text;
    ++k;
  }
}

void Fill(CellMatrix& cells, std::string_view text) {
  for (int i = 0; i < cells.Rows(); ++i) {
    for (int j = 0; j < cells.Cols(); ++j) cells(i, j) = text;
  }
}

// Parameters: A[1][1], A[2][2], B[1][1] and B[2][2].
void MakeBenchModel() {
  ResetModelStore();
  model.n = 2, model.m = 2, model.l = 1, model.np = 4;
  // The period counts must agree with the range: periods 0 to 7 inclusive make nPeriods 8, and nt
  // is one less, 7.
  model.nInitialPeriod = 0, model.nTerminalPeriod = 7, model.nPeriods = 8, model.nt = 7;
  model.nMaxLead = 1, model.nIterLimit = 20, model.dTolerance = 1e-12;
  model.iCriterionForm = 401, model.iSystemForm = 402, model.iForwardVars = 404;
  model.iPolicyToParam = 406, model.iZForm = 410, model.iWForm = 414, model.iLambdaForm = 416;
  model.iXdesForm = 418, model.iUdesForm = 421, model.iStochasticTerms = 1724;
  // Allocation comes after the sizes are set and before the cell texts are written, because Cells
  // and Fill take the dimensions from the matrices themselves.
  AllocVarNamesAndResults();
  AllocModelMatrices();
  model.nmc = kRuns;
  model.iRandomSource = 455;
  model.bNoiseSystemEq = 1;
  model.bRandomTheta0 = 1;
  Cells(model.lpszMatA, {"0.9", "0.1", "0.05", "0.8"});
  Cells(model.lpszMatB, {"1", "0.2", "0", "0.5"});
  Cells(model.lpszMatX0, {"1", "-0.5"});
  Fill(model.lpszMatWT, "1");
  Fill(model.lpszMatLAMBDAT, "0.5");
  Cells(model.lpszMatQ, {"0.01", "0", "0", "0.02"});
  // Repeats, in parameter order, the values given above to A[1][1], A[2][2], B[1][1] and B[2][2],
  // so the two lists must be changed together.
  Cells(model.lpszMatTH0, {"0.9", "0.8", "1", "0.5"});
  Cells(model.lpszMatSITT0, {"0.04", "0", "0", "0", "0", "0.02", "0", "0", "0", "0", "0.03", "0",
                             "0", "0", "0", "0.02"});
  // Three cells per parameter: 0 for A or 1 for B, then the 1-based row and column. The last
  // triple 1, 2, 2 is therefore B[2][2].
  Cells(model.lpszMatITHN, {"0", "1", "1", "0", "2", "2", "1", "1", "1", "1", "2", "2"});
  Cells(model.lpszMatG, {"-0.3", "-0.1", "0", "-0.2"});
  Cells(model.lpszMatg, {"0.1", "0"});
  model.bMethodHcfr = model.bMethodCe = model.bMethodCeWo = model.bMethodOlf = 1;
  model.bMethodOlfIn = 1;
}

// Seconds of one Compare on `threads` threads.
double CompareSeconds(int threads) {
  headless::Reset();
  WNDCLASS wc;
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = "CompareBenchMain";
  RegisterClass(wc);
  const HWND main = CreateWindow("CompareBenchMain", "Pelki", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400,
                                 HWND{}, HMENU{}, HINSTANCE{}, nullptr);
  MakeBenchModel();
  // Each timing starts from the same generator state, so all thread counts and kernel sets get
  // equal work. The epsilon is set afterwards because this assignment overwrites the whole state.
  randomState = RandomState{};
  randomState.dMachineEps = 2.220446049250313e-16;
  setenv("PELKI_THREADS", std::to_string(threads).c_str(), 1);
  // The answers are queued before maincompare runs, one for each box it shows.
  headless::ExpectBox(IDOK);  // "Method Count"
  headless::ExpectBox(IDOK);  // "Average Criterion Values"
  // The clock covers maincompare alone; making the window and the model stays outside the figure.
  const auto start = std::chrono::steady_clock::now();
  maincompare(main, McPreferences{});
  const auto end = std::chrono::steady_clock::now();
  unsetenv("PELKI_THREADS");
  return std::chrono::duration<double>(end - start).count();
}

int AllThreads() {
  // The standard library may report 0 when the count is unknown, which becomes one thread.
  const unsigned hardware = std::thread::hardware_concurrency();
  return hardware == 0 ? 1 : static_cast<int>(hardware);
}

// Seconds of one Compare on one thread with the plain reference kernels: the program's time
// before the vector kernels and the worker threads.
double ReferenceOneThreadSeconds() {
  // The active variant is saved and put back, so the later timings run with the kernels that were
  // in use before.
  const KernelVariant active = ActiveKernels();
  UseKernels(KernelVariant::Reference);
  const double seconds = CompareSeconds(1);
  UseKernels(active);
  return seconds;
}

void BM_Compare10000Runs(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  double reference = 0.0, oneThread = 0.0, seconds = 0.0;
  for (auto _ : state) {
    // Zero marks baselines not yet measured. They run inside the loop but outside the reported
    // time, since SetIterationTime passes on only the last Compare.
    if (oneThread == 0.0) {
      reference = ReferenceOneThreadSeconds();
      oneThread = CompareSeconds(1);
    }
    seconds = CompareSeconds(threads);
    state.SetIterationTime(seconds);
  }
  state.counters["threads"] = threads;
  // Above 1 means faster than one thread: 8 seconds on one thread against 2 here gives 4.
  state.counters["ratio"] = oneThread / seconds;
  state.counters["vs_reference"] = reference / seconds;
}
BENCHMARK(BM_Compare10000Runs)
    ->Arg(1)
    ->Arg(8)
    ->Arg(AllThreads())
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
