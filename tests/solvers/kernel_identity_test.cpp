// Whole solves give the same bytes with the reference kernels and with every vector variant the
// machine has: the paths, rules and criteria of QLP and OLF without update, Solve: QLP and
// Solve: OLF with forward variables, and Compare with all five methods at every stochastic level,
// with their debug print files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "compare_fixture.h"
#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/kernels.h"
#include "model/store.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "platform/window.h"
#include "qlp_model.h"
#include "solvers/deterministic/qlp.h"
#include "solvers/deterministic/solve_qlp.h"
#include "solvers/hooks.h"
#include "solvers/montecarlo/compare.h"
#include "solvers/olf/without_update.h"
#include "solvers/solver_results.h"
#include "tests/matrix/kernel_testing.h"

namespace {

using kerneltest::FastVariants;
using kerneltest::ScopedKernels;

// Everything a solve produced, as bytes: numbers appended in a fixed order, then the debug file.
struct Outcome {
  std::string numbers;
  std::string debug;
  bool operator==(const Outcome&) const = default;
};

void Append(std::string& out, double v) {
  char bytes[sizeof v];
  std::memcpy(bytes, &v, sizeof v);
  out.append(bytes, sizeof v);
}

void Append(std::string& out, const DoubleMatrix& M) {
  for (int i = M.nrl(); i <= M.nrh(); ++i) {
    for (int j = M.ncl(); j <= M.nch(); ++j) Append(out, M[i][j]);
  }
}

void Append(std::string& out, const DoubleArray3& t) {
  for (int i = t.nrl(); i <= t.nrh(); ++i) Append(out, t[i]);
}

// Runs `solve` under the reference kernels and under each fast variant and expects the same
// outcome every time. The reference outcome must not be empty.
template <class Solve>
void ExpectSameUnderEveryVariant(const std::string& what, Solve solve) {
  Outcome reference;
  {
    const ScopedKernels plain(KernelVariant::Reference);
    reference = solve();
  }
  ASSERT_FALSE(reference.numbers.empty()) << what;
  for (KernelVariant v : FastVariants()) {
    Outcome fast;
    {
      const ScopedKernels scoped(v);
      fast = solve();
    }
    EXPECT_TRUE(fast.numbers == reference.numbers) << what << " numbers, " << KernelName(v);
    EXPECT_TRUE(fast.debug == reference.debug) << what << " debug file, " << KernelName(v);
  }
}

struct Size {
  int n, m;
};

// Sizes of the fixed small step, of the general step around the vector widths, and larger.
const std::vector<Size> kSizes = {{1, 1}, {2, 1}, {2, 2}, {3, 3},  {3, 1},  {4, 2},   {5, 3},
                                  {6, 6}, {8, 4}, {9, 5}, {13, 7}, {17, 8}, {33, 16}, {48, 24}};

// Flag sets of the QLP recursion: none (the fused steps), the rule and path entries (the fused
// steps with printing) and every entry (the step routines).
enum class Printing { None, Rules, Everything };

void SetQlpFlags(Printing p) {
  debugFlags = DebugPrintFlags{};
  if (p == Printing::None) return;
  debugFlags.bQlpDbgGg = 1;
  debugFlags.bQlpDbgXu = 1;
  debugFlags.bQlpDbgJ = 1;
  if (p == Printing::Rules) return;
  debugFlags.bQlpDbgKp = 1;
  debugFlags.bQlpDbgXuInterm = 1;
}

void SetOlfFlags(Printing p) {
  debugFlags = DebugPrintFlags{};
  if (p == Printing::None) return;
  debugFlags.bDbgGg = 1;
  debugFlags.bDbgXuFinal = 1;
  if (p == Printing::Rules) return;
  debugFlags.bDbgKp = 1;
  debugFlags.bDbgKpInterm = 1;
  debugFlags.bDbgXuInterm = 1;
  debugFlags.bQlpDbgJ = 1;
}

class KernelIdentityTest : public CompareTest {
 protected:
  void SetUp() override {
    CompareTest::SetUp();
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "KernelIdentityMain";
    ASSERT_TRUE(RegisterClass(wc));
    main_ = CreateWindow("KernelIdentityMain", "Pelki", WS_OVERLAPPEDWINDOW, 10, 70, 700, 450,
                         HWND{}, HMENU{}, HINSTANCE{}, nullptr);
    ASSERT_TRUE(main_);
  }
  HWND main_{};
};

TEST_F(KernelIdentityTest, QlpPathsRulesAndDebugFilesAgree) {
  for (const Size s : kSizes) {
    for (const int tracking : {0, 1}) {
      for (const Printing p : {Printing::None, Printing::Rules, Printing::Everything}) {
        // The debug files of the larger models add time, not cases.
        if (p != Printing::None && s.n > 9) continue;
        std::mt19937 rng(static_cast<unsigned>(100 * s.n + s.m));
        const QlpModel model = RandomModel(rng, s.n, s.m, 5, tracking);
        const std::string what = "qlp " + std::to_string(s.n) + "x" + std::to_string(s.m) +
                                 " tracking " + std::to_string(tracking) + " printing " +
                                 std::to_string(static_cast<int>(p));
        ExpectSameUnderEveryVariant(what, [&] {
          SetQlpFlags(p);
          OpenDebugFile("kernels_qlp");
          QlpWork work;
          const QlpModel::Solution solution = model.Solve(work);
          Outcome out;
          out.debug = CloseDebugFile();
          Append(out.numbers, solution.xs);
          Append(out.numbers, solution.us);
          Append(out.numbers, solution.J);
          Append(out.numbers, work.gs);
          Append(out.numbers, work.glcs);
          Append(out.numbers, work.K);
          Append(out.numbers, work.p);
          return out;
        });
      }
    }
  }
}

// Uncertain parameters in A, B and c (with a few sharing an element, the later one winning).
struct OlfMaps3 {
  IntMatrix napar, nbpar, ncpar;
  DoubleMatrix sitt0;
};

OlfMaps3 RandomMaps(std::mt19937& rng, int n, int m, int np) {
  OlfMaps3 maps{imat2(1, n, 1, n), imat2(1, n, 1, m), imat2(1, n, 1, 1), mat2(1, np, 1, np)};
  std::uniform_int_distribution<int> row(1, n), colA(1, n), colB(1, m), kind(0, 2);
  for (int p = 1; p <= np; ++p) {
    const int k = kind(rng);
    if (k == 0) maps.napar[row(rng)][colA(rng)] = p;
    if (k == 1) maps.nbpar[row(rng)][colB(rng)] = p;
    if (k == 2) maps.ncpar[row(rng)][1] = p;
    maps.sitt0[p][p] = 0.01 * p;
    if (p > 1) maps.sitt0[p][p - 1] = maps.sitt0[p - 1][p] = 0.002;
  }
  return maps;
}

TEST_F(KernelIdentityTest, OlfPathsRulesAndDebugFilesAgree) {
  for (const Size s : kSizes) {
    for (const int np : {1, 4, 12}) {
      for (const Printing p : {Printing::None, Printing::Rules, Printing::Everything}) {
        if (p != Printing::None && s.n > 9) continue;
        std::mt19937 rng(static_cast<unsigned>(7 * s.n + s.m + np));
        QlpModel model = RandomModel(rng, s.n, s.m, 4, 1);
        OlfMaps3 maps = RandomMaps(rng, s.n, s.m, np);
        const std::string what = "olf " + std::to_string(s.n) + "x" + std::to_string(s.m) + " np " +
                                 std::to_string(np) + " printing " +
                                 std::to_string(static_cast<int>(p));
        ExpectSameUnderEveryVariant(what, [&] {
          SetOlfFlags(p);
          OpenDebugFile("kernels_olf");
          DoubleMatrix xs = mat2(1, s.n, 0, 4), us = mat2(1, s.m, 0, 3);
          OlfWork work;
          // Twice in one workspace: the second solve reuses the mapped-element lists.
          for (int pass = 0; pass < 2; ++pass) {
            olf(s.n, s.m, 4, np, 1, model.A, model.B, model.cs, model.F, model.lamlin, model.lams,
                model.utws, model.wlin, model.ws, model.x0, model.xtws, maps.napar, maps.nbpar,
                maps.ncpar, maps.sitt0, xs, us, work);
            model.cs[1][0] += 0.25;
          }
          model.cs[1][0] -= 0.5;
          Outcome out;
          out.debug = CloseDebugFile();
          Append(out.numbers, xs);
          Append(out.numbers, us);
          Append(out.numbers, solverResults.dCriterionOlfWo);
          Append(out.numbers, work.qlp.gs);
          return out;
        });
      }
    }
  }
}

// A stochastic model in the store: n states, m controls, one exogenous variable, T periods,
// np uncertain parameters alternating between elements of A and B, the tracking criterion, and
// with forward variables a lead-1 term. Every matrix that the codes call for gets a value.
// Entries with full mantissas, so that a sum taken in another order shows in the last bits.
double AValue(int i, int j, int n) {
  return (i == j ? 0.6 : 0.0) + 0.3 * std::sin(1.7 * i + 2.3 * j) / n;
}

double BValue(int i, int j) {
  return 0.4 * std::cos(0.9 * i - 1.3 * j) - 0.1;
}

std::string Text(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", v);
  return text;
}

void SetDiagonal(CellMatrix& cells, std::string_view text) {
  if (!cells) return;
  for (int i = 0; i < cells.Rows() && i < cells.Cols(); ++i) cells(i, i) = text;
}

void FillIfPresent(CellMatrix& cells, std::string_view text) {
  if (cells) FillCells(cells, text);
}

void MakeStochasticModel(int n, int m, int np, int T, int stochastic, bool forward) {
  StoreOptions o;
  o.n = n, o.m = m, o.l = 1, o.np = np, o.T = T;
  o.iCriterionForm = 400;
  o.iForwardVars = forward ? 405 : 404;
  o.nMaxLead = 1;
  o.nIterLimit = 50;
  o.dTolerance = 1e-8;
  o.iStochasticTerms = static_cast<std::int16_t>(stochastic);
  MakeStore(o);
  if (stochastic == 1728) {
    model.nSizeObservations = n;
    AllocModelMatrices();
  }
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) model.lpszMatA(i, j) = Text(AValue(i + 1, j + 1, n));
    for (int j = 0; j < m; ++j) model.lpszMatB(i, j) = Text(BValue(i + 1, j + 1));
    model.lpszMatC(i, 0) = Text(0.1 * (i + 1));
    model.lpszMatX0(i, 0) = Text(0.5 + 0.1 * i);
  }
  for (CellMatrix* c : {&model.lpszMatZ, &model.lpszMatZT, &model.lpszMatW, &model.lpszMatWN,
                        &model.lpszMatWT, &model.lpszMatLAMBDA, &model.lpszMatLAMBDAT}) {
    FillIfPresent(*c, "1");
  }
  FillIfPresent(model.lpszMatXDES, "0.5");
  FillIfPresent(model.lpszMatXDEST, "0.5");
  FillIfPresent(model.lpszMatUDES, "0.1");
  FillIfPresent(model.lpszMatUDEST, "0.1");
  SetDiagonal(model.lpszMatD1, "0.1");
  SetDiagonal(model.lpszMatQ, "0.01");
  SetDiagonal(model.lpszMatSITT0, "0.01");
  SetDiagonal(model.lpszMatSIXX0, "0.01");
  SetDiagonal(model.lpszMatR, "0.01");
  SetDiagonal(model.lpszMatGAM, "0.001");
  SetDiagonal(model.lpszMatD, "1");
  SetDiagonal(model.lpszMatH, "1");
  FillIfPresent(model.lpszMatG, "-0.1");
  FillIfPresent(model.lpszMatg, "0.05");
  for (int p = 0; p < np && model.lpszMatITHN; ++p) {
    const bool inA = p % 2 == 0;
    const int row = 1 + p % n;
    const int col = inA ? 1 + (p + 1) % n : 1 + p % m;
    model.lpszMatITHN(p, 0) = inA ? "0" : "1";
    model.lpszMatITHN(p, 1) = Text(row);
    model.lpszMatITHN(p, 2) = Text(col);
    model.lpszMatTH0(p, 0) = Text(inA ? AValue(row, col, n) : BValue(row, col));
  }
  model.iRandomSource = 455;
  model.bNoiseSystemEq = 1;
  model.bNoiseMeasEq = stochastic == 1728 ? 1 : 0;
  model.bNoiseParamEq = stochastic == 1728 ? 1 : 0;
  model.bMethodHcfr = model.bMethodCe = model.bMethodCeWo = 1;
  model.bMethodOlf = model.bMethodOlfIn = 1;
}

void AppendCompareResults(std::string& out) {
  for (const DoubleMatrix* M :
       {&model.xsHcfr, &model.usHcfr, &model.thetasHcfr, &model.xsCe, &model.usCe, &model.thetasCe,
        &model.xsCeWo, &model.usCeWo, &model.thetasCeWo, &model.xsOlf, &model.usOlf,
        &model.thetasOlf, &model.xsOlfIn, &model.usOlfIn, &model.thetasOlfIn}) {
    Append(out, *M);
  }
  for (double J : {model.dCriterionHcfr, model.dCriterionCe, model.dCriterionCeWo,
                   model.dCriterionOlf, model.dCriterionOlfIn}) {
    Append(out, J);
  }
}

TEST_F(KernelIdentityTest, SolveQlpAndSolveOlfWithForwardVariablesAgree) {
  for (const Size s : {Size{3, 2}, Size{5, 3}, Size{9, 4}}) {
    for (const bool forward : {false, true}) {
      const std::string what =
          "solves " + std::to_string(s.n) + " forward " + std::to_string(static_cast<int>(forward));
      ExpectSameUnderEveryVariant(what, [&] {
        MakeStochasticModel(s.n, s.m, 3, 4, 1724, forward);
        solveHooks = SolveHooks{};
        debugFlags = DebugPrintFlags{};
        debugFlags.bQlpDbgGg = debugFlags.bQlpDbgXu = debugFlags.bQlpDbgJ = 1;
        debugFlags.bDbgGg = debugFlags.bDbgXuFinal = 1;
        OpenDebugFile("kernels_solves");
        SolveQlp(main_);
        SolveOlf(main_);
        Outcome out;
        out.debug = CloseDebugFile();
        Append(out.numbers, model.xsQlp);
        Append(out.numbers, model.usQlp);
        Append(out.numbers, model.dCriterionQlp);
        Append(out.numbers, model.xsOlfWo);
        Append(out.numbers, model.usOlfWo);
        Append(out.numbers, model.dCriterionOlfWo);
        return out;
      });
    }
  }
}

// Three runs of all five methods: the per-run results, the criteria, the Monte Carlo statistics
// and, with every per-run entry on, the whole debug file.
TEST_F(KernelIdentityTest, CompareOfAllMethodsAgreesAtEveryStochasticLevel) {
  for (const int stochastic : {1722, 1724, 1728}) {
    // Three states take the fixed small step (sums of two terms would not show their order).
    for (const Size s : {Size{3, 2}, Size{5, 2}}) {
      for (const bool forward : {false, true}) {
        for (const bool everything : {false, true}) {
          const std::string what = "compare " + std::to_string(stochastic) + " n " +
                                   std::to_string(s.n) + " forward " +
                                   std::to_string(static_cast<int>(forward)) + " all entries " +
                                   std::to_string(static_cast<int>(everything));
          ExpectSameUnderEveryVariant(what, [&] {
            MakeStochasticModel(s.n, s.m, stochastic == 1722 ? 0 : 3, 3, stochastic, forward);
            model.nmc = 3;
            ResetMonteCarloGlobals();
            if (everything) {
              SetAllDebugPrint(1);
            } else {
              SetDebugSummaryOnly();
            }
            headless::ExpectBox(IDOK);
            headless::ExpectBox(IDOK);
            OpenDebugFile("kernels_compare");
            McPreferences prefs;
            prefs.bWarningMessages = 0;
            maincompare(main_, prefs);
            Outcome out;
            out.debug = CloseDebugFile();
            AppendCompareResults(out.numbers);
            return out;
          });
        }
      }
    }
  }
}

}  // namespace
