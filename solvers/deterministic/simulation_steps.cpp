/*
 * Carries a simulation from period k to k+1: a control routine forms u from x and the feedback
 * rule, then compx forms the next state from x and that u. compu takes its rule from the stored
 * gain paths, compuhcfr takes one passed in directly. SimulationStep does the work of compu and
 * compx in one pass and prints nothing, so a caller first asks SimulationEntriesWanted. Sums are
 * grouped alike in both ways, which keeps their results equal.
 */
#include "solvers/deterministic/simulation_steps.h"

#include <string>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/matrix.h"

namespace {

// The period line that opens the entries of one control step. A line that cannot be written
// closes the debug print file; the step still forms its control, so a full disk never changes
// the solution.
int WritePeriodLine(int k) {
  return WriteDebugText(debugPrint.hDebugFile, "\r\n   k = " + std::to_string(k));
}

}  // namespace

int compu(int n, int m, int T, int k, const DoubleArray3& gs, const DoubleMatrix& glcs,
          const DoubleMatrix& x, DoubleMatrix& u, StepWork& work) {
  (void)T;  // only period k of the rules is read
  const bool print = debugFlags.bQlpDbgXuInterm == 1 || debugFlags.bDbgXuInterm == 1;
  // Without printing there is nothing that can fail, so the result is 1.
  const int result = print ? WritePeriodLine(k) : 1;
  // The rule is controls by states, hence m before n in these calls. With n = 2, m = 1, G(k) =
  // (0.5, -1), g(k) = 5 and x = (2, 4): G x = 1 - 4 = -3 and u = 2.
  mmovfrom3d(m, n, k, gs, work.gk);
  mmattocol(m, k, glcs, work.glck);
  if (print) {
    prmat(debugPrint.hDebugFile, 1, n, 1, 1, x, "xk in compu");
    prmat(debugPrint.hDebugFile, 1, m, 1, n, work.gk, "gk in compu");
    prmat(debugPrint.hDebugFile, 1, m, 1, 1, work.glck, "glck in compu");
  }
  mmul(m, n, 1, work.gk, x, work.gx);
  madd(m, 1, work.gx, work.glck, u);
  if (print) prmat(debugPrint.hDebugFile, 1, m, 1, 1, u, "uk in compu");
  return result;
}

int compu(int n, int m, int T, int k, const DoubleArray3& gs, const DoubleMatrix& glcs,
          const DoubleMatrix& x, DoubleMatrix& u) {
  StepWork work(n, m);
  return compu(n, m, T, k, gs, glcs, x, u, work);
}

int compuhcfr(int n, int m, int k, const DoubleMatrix& G, const DoubleMatrix& g,
              const DoubleMatrix& x, DoubleMatrix& u, StepWork& work) {
  // Unlike compu, this ignores bQlpDbgXuInterm. k is used for nothing but the period line, as the
  // rule is the same in every period.
  const bool print = debugFlags.bDbgXuInterm == 1;
  const int result = print ? WritePeriodLine(k) : 1;
  if (print) {
    prmat(debugPrint.hDebugFile, 1, n, 1, 1, x, "xk in compuhcfr");
    prmat(debugPrint.hDebugFile, 1, m, 1, n, G, "g in compuhcfr");
    prmat(debugPrint.hDebugFile, 1, m, 1, 1, g, "glc in compuhcfr");
  }
  mmul(m, n, 1, G, x, work.gx);
  madd(m, 1, work.gx, g, u);
  if (print) prmat(debugPrint.hDebugFile, 1, m, 1, 1, u, "uk in compuhcfr");
  return result;
}

int compuhcfr(int n, int m, int k, const DoubleMatrix& G, const DoubleMatrix& g,
              const DoubleMatrix& x, DoubleMatrix& u) {
  StepWork work(n, m);
  return compuhcfr(n, m, k, G, g, x, u, work);
}

void compx(int n, int m, int T, int k, const DoubleMatrix& A, const DoubleMatrix& B,
           const DoubleMatrix& cs, const DoubleMatrix& x, const DoubleMatrix& u, DoubleMatrix& xk1,
           StepWork& work) {
  const bool print = debugFlags.bQlpDbgXuInterm == 1 || debugFlags.bDbgXuInterm == 1;
  if (print) {
    prmat(debugPrint.hDebugFile, 1, n, 1, n, A, "a in compx");
    prmat(debugPrint.hDebugFile, 1, n, 1, m, B, "b in compx");
    prmat(debugPrint.hDebugFile, 1, n, 0, T - 1, cs, "cs in compx");
    prmat(debugPrint.hDebugFile, 1, n, 1, 1, x, "xk in compx");
    prmat(debugPrint.hDebugFile, 1, m, 1, 1, u, "uk in compx");
  }
  mmul(n, n, 1, A, x, work.ax);
  mmul(n, m, 1, B, u, work.bu);
  mmattocol(n, k, cs, work.ck);
  // The grouping matters because floating-point addition is not associative. With A x = 1e16, B u
  // = 1 and c = 1 this order gives 1e16 + 2, while adding 1 twice to 1e16 leaves it at 1e16.
  // SimulationStep has to keep the same order.
  madd(n, 1, work.bu, work.ck, work.buc);
  madd(n, 1, work.ax, work.buc, xk1);
  if (print) {
    prmat(debugPrint.hDebugFile, 1, n, 1, 1, work.ax, "ax");
    prmat(debugPrint.hDebugFile, 1, n, 1, 1, work.bu, "bu");
    prmat(debugPrint.hDebugFile, 1, n, 1, 1, work.ck, "ck");
    prmat(debugPrint.hDebugFile, 1, n, 1, 1, work.buc, "buc");
    prmat(debugPrint.hDebugFile, 1, n, 1, 1, xk1, "xk1");
  }
}

void compx(int n, int m, int T, int k, const DoubleMatrix& A, const DoubleMatrix& B,
           const DoubleMatrix& cs, const DoubleMatrix& x, const DoubleMatrix& u,
           DoubleMatrix& xk1) {
  StepWork work(n, m);
  compx(n, m, T, k, A, B, cs, x, u, xk1, work);
}

namespace {

// The same step with the sizes known to the compiler, for the smallest models.
template <int N, int M>
void SmallSimulationStep(int k, const DoubleMatrix& A, const DoubleMatrix& B,
                         const DoubleMatrix& cs, const DoubleArray3& gs, const DoubleMatrix& glcs,
                         const DoubleMatrix& x, DoubleMatrix& u, DoubleMatrix& xk1) {
  double xv[N], uv[M];
  // x is copied before anything is written. That does not lift the rule that xk1 must not be x,
  // because the general loop of SimulationStep reads x again after writing earlier rows of xk1.
  for (int j = 0; j < N; ++j) xv[j] = x[j + 1][1];
  for (int i = 0; i < M; ++i) {
    const DoubleMatrix& gi = gs[i + 1];
    double sum = 0.0;
    for (int j = 0; j < N; ++j) sum += gi[j + 1][k] * xv[j];
    uv[i] = sum + glcs[i + 1][k];
    // The control is kept in uv for the state sums below as well as handed to the caller.
    u[i + 1][1] = uv[i];
  }
  for (int i = 0; i < N; ++i) {
    const auto a = A[i + 1];
    const auto b = B[i + 1];
    double ax = 0.0;
    for (int j = 0; j < N; ++j) ax += a[j + 1] * xv[j];
    double bu = 0.0;
    for (int j = 0; j < M; ++j) bu += b[j + 1] * uv[j];
    xk1[i + 1][1] = ax + (bu + cs[i + 1][k]);
  }
}

using SimulationRoutine = void (*)(int, const DoubleMatrix&, const DoubleMatrix&,
                                   const DoubleMatrix&, const DoubleArray3&, const DoubleMatrix&,
                                   const DoubleMatrix&, DoubleMatrix&, DoubleMatrix&);

// Row n - 1, column m - 1: two states and three controls pick element [1][2], the routine for <2,
// 3>.
constexpr SimulationRoutine kSmallSimulation[3][3] = {
    {&SmallSimulationStep<1, 1>, &SmallSimulationStep<1, 2>, &SmallSimulationStep<1, 3>},
    {&SmallSimulationStep<2, 1>, &SmallSimulationStep<2, 2>, &SmallSimulationStep<2, 3>},
    {&SmallSimulationStep<3, 1>, &SmallSimulationStep<3, 2>, &SmallSimulationStep<3, 3>},
};

}  // namespace

bool SimulationEntriesWanted() {
  // This has to stay the same condition as in compu and compx; if a flag were added only there,
  // solvers would take the silent pass and its entries would be missing.
  return debugFlags.bQlpDbgXuInterm == 1 || debugFlags.bDbgXuInterm == 1;
}

void SimulationStep(int n, int m, int k, const DoubleMatrix& A, const DoubleMatrix& B,
                    const DoubleMatrix& cs, const DoubleArray3& gs, const DoubleMatrix& glcs,
                    const DoubleMatrix& x, DoubleMatrix& u, DoubleMatrix& xk1) {
  // The lower bounds keep a size of 0 from indexing the table at -1. With m = 0 the loops below
  // form no control and the state becomes A x + c(k).
  if (n >= 1 && m >= 1 && n <= 3 && m <= 3) {
    kSmallSimulation[n - 1][m - 1](k, A, B, cs, gs, glcs, x, u, xk1);
    return;
  }
  // All controls are formed before the state loop starts, since each row of B u reads the whole of
  // u.
  for (int i = 1; i <= m; ++i) {
    const DoubleMatrix& gi = gs[i];
    double sum = 0.0;
    for (int j = 1; j <= n; ++j) sum += gi[j][k] * x[j][1];
    u[i][1] = sum + glcs[i][k];
  }
  for (int i = 1; i <= n; ++i) {
    const auto a = A[i];
    const auto b = B[i];
    double ax = 0.0;
    for (int j = 1; j <= n; ++j) ax += a[j] * x[j][1];
    double bu = 0.0;
    for (int j = 1; j <= m; ++j) bu += b[j] * u[j][1];
    xk1[i][1] = ax + (bu + cs[i][k]);
  }
}
