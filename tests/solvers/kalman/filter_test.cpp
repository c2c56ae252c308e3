#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "matrix/arrays.h"
#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/elementwise.h"
#include "matrix/traces.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "solvers/kalman/filter.h"
#include "tests/solvers/debug_file_testing.h"

namespace {

DoubleMatrix Matrix(int rows, int cols, std::initializer_list<double> values) {
  DoubleMatrix M = mat2(1, rows, 1, cols);
  auto v = values.begin();
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= cols; ++j) M[i][j] = *v++;
  return M;
}

IntMatrix Ithn(std::initializer_list<std::initializer_list<int>> rows) {
  IntMatrix M = imat2(1, static_cast<int>(rows.size()), 1, 3);
  int i = 1;
  for (const auto& row : rows) {
    int j = 1;
    for (int v : row) M[i][j++] = v;
    ++i;
  }
  return M;
}

// One filter problem: the model's sizes and inputs, the (k|k) state and every output.
struct Filter {
  Filter(int n_, int m_, int l_, int np_, int T_, const IntMatrix& ithn)
      : n(n_),
        m(m_),
        l(l_),
        np(np_),
        ny(n_),
        T(T_),
        A(mat2(1, n, 1, n)),
        B(mat2(1, n, 1, m)),
        cs(mat2(1, n, 0, T - 1)),
        D(mat2(1, np, 1, np)),
        Q(mat2(1, n, 1, n)),
        GAM(mat2(1, np, 1, np)),
        H(mat2(1, ny, 1, n)),
        R(mat2(1, ny, 1, ny)),
        ath(mat3(1, n, 1, np, 1, n)),
        bth(mat3(1, m, 1, np, 1, n)),
        cth(mat3(1, l, 1, np, 1, n)),
        xhkk(mat2(1, n, 1, 1)),
        thkk(mat2(1, np, 1, 1)),
        u(mat2(1, m, 1, 1)),
        y(mat2(1, ny, 1, 1)),
        sixxkk(mat2(1, n, 1, n)),
        sitxkk(mat2(1, np, 1, n)),
        sittkk(mat2(1, np, 1, np)),
        xhk1k(mat2(1, n, 1, 1)),
        thk1k(mat2(1, np, 1, 1)),
        sixxk1k(mat2(1, n, 1, n)),
        sitxk1k(mat2(1, np, 1, n)),
        sittk1k(mat2(1, np, 1, np)),
        xhk1k1(mat2(1, n, 1, 1)),
        thk1k1(mat2(1, np, 1, 1)),
        sixxk1k1(mat2(1, n, 1, n)),
        sitxk1k1(mat2(1, np, 1, n)),
        sittk1k1(mat2(1, np, 1, np)),
        work(n, m, l, np, n) {
    ATheta(n, m, l, np, ithn, ath, bth, cth);
    for (int i = 1; i <= np; ++i) D[i][i] = 1.0;
    for (int i = 1; i <= n; ++i) H[i][i] = 1.0;
  }

  // One period from the (k|k) state: prediction of the mean and covariance, then the update.
  int Period(int k) {
    KStep(n, m, l, np, k, A, B, cs, D, xhkk, thkk, u, ath, bth, cth, sixxkk, sitxkk, sittkk, xhk1k,
          thk1k, work);
    Sigk1k(n, m, l, np, k, A, B, cs, D, xhkk, u, ath, bth, cth, sixxkk, sitxkk, sittkk, Q, GAM,
           sixxk1k, sitxk1k, sittk1k, work);
    return Sigk1k1(n, m, np, ny, y, xhk1k, thk1k, sixxk1k, sitxk1k, sittk1k, H, R, xhk1k1, thk1k1,
                   sixxk1k1, sitxk1k1, sittk1k1, work);
  }

  // Every output, in a fixed order.
  std::vector<double> Outputs() const {
    std::vector<double> out;
    for (const DoubleMatrix* M : {&xhk1k, &thk1k, &sixxk1k, &sitxk1k, &sittk1k, &xhk1k1, &thk1k1,
                                  &sixxk1k1, &sitxk1k1, &sittk1k1})
      for (int i = M->nrl(); i <= M->nrh(); ++i)
        for (int j = M->ncl(); j <= M->nch(); ++j) out.push_back((*M)[i][j]);
    return out;
  }

  int n, m, l, np, ny, T;
  DoubleMatrix A, B, cs, D, Q, GAM, H, R;
  DoubleArray3 ath, bth, cth;
  DoubleMatrix xhkk, thkk, u, y, sixxkk, sitxkk, sittkk;
  DoubleMatrix xhk1k, thk1k, sixxk1k, sitxk1k, sittk1k;
  DoubleMatrix xhk1k1, thk1k1, sixxk1k1, sitxk1k1, sittk1k1;
  KalmanWork work;
};

// A model with parameters in A, B and c, and a full (k|k) state.
Filter Mixed() {
  // A[1][2], A[1][3], A[2][1], A[1][2] again, B[3][1], c[2].
  const IntMatrix ithn = Ithn({{0, 1, 2}, {0, 1, 3}, {0, 2, 1}, {0, 1, 2}, {1, 3, 1}, {2, 2, 1}});
  Filter f(3, 1, 1, 6, 3, ithn);
  f.A = Matrix(3, 3, {0.9, 0.2, 0.1, 0.3, 0.8, 0.0, 0.0, 0.1, 0.7});
  f.B = Matrix(3, 1, {1.0, 0.5, 0.25});
  for (int t = 0; t < 3; ++t) f.cs[1][t] = 0.1, f.cs[2][t] = 0.2 * t, f.cs[3][t] = -0.1;
  f.xhkk = Matrix(3, 1, {1.0, -2.0, 0.5});
  f.u = Matrix(1, 1, {1.5});
  f.y = Matrix(3, 1, {0.8, -1.0, 0.9});
  f.sixxkk = Matrix(3, 3, {0.5, 0.1, 0.0, 0.1, 0.4, 0.05, 0.0, 0.05, 0.3});
  for (int p = 1; p <= 6; ++p) {
    f.thkk[p][1] = 0.1 * p;
    for (int a = 1; a <= 3; ++a) f.sitxkk[p][a] = 0.01 * (p + 2 * a) - 0.05;
    for (int q = 1; q <= 6; ++q) f.sittkk[p][q] = p == q ? 0.2 + 0.01 * p : 0.02;
  }
  f.Q = Matrix(3, 3, {0.1, 0.0, 0.0, 0.0, 0.1, 0.0, 0.0, 0.0, 0.1});
  f.R = Matrix(3, 3, {0.05, 0.0, 0.0, 0.0, 0.05, 0.0, 0.0, 0.0, 0.05});
  for (int p = 1; p <= 6; ++p) f.GAM[p][p] = 0.01;
  return f;
}

void SetAllFilterFlags(std::int16_t v) {
  DebugPrintFlags& f = debugFlags;
  f.bDbgXuInterm = f.bDbgProjMeansInterm = f.bDbgProjMeansFinal = f.bDbgProjCovInterm =
      f.bDbgProjCovFinal = f.bDbgKalmanMeansInterm = f.bDbgKalmanMeansFinal =
          f.bDbgKalmanCovInterm = f.bDbgKalmanCovFinal = f.bDbgThetaCov = f.bDbgMapTheta = v;
}

class KalmanTest : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override {
    EXPECT_EQ(headless::UnexpectedBoxCount(), 0);
    Clean();
  }
  static void Clean() {
    if (debugPrint.hDebugFile != 0) _lclose(debugPrint.hDebugFile);
    debugPrint = DebugPrintState{};
    debugFlags = DebugPrintFlags{};
    headless::Reset();
  }
};

// Each ITHN kind sets one element of its derivative array at [column][parameter][row]; other
// kinds and elements outside their matrix set nothing.
TEST_F(KalmanTest, AThetaSetsOneElementPerParameter) {
  struct Case {
    const char* name;
    std::initializer_list<int> row;
    char array;  // 'a', 'b', 'c', or 0 for nothing
    int column, r;
  };
  const Case cases[] = {
      {"an element of A", {0, 2, 1}, 'a', 1, 2}, {"an element of B", {1, 1, 2}, 'b', 2, 1},
      {"the c vector", {2, 3, 1}, 'c', 1, 3},    {"a later column of C", {2, 1, 2}, 'c', 2, 1},
      {"an unknown kind", {3, 1, 1}, 0, 0, 0},   {"a row below the matrix", {0, 4, 1}, 0, 0, 0},
      {"a column beside B", {1, 1, 3}, 0, 0, 0}, {"row zero", {0, 0, 1}, 0, 0, 0},
  };
  const int n = 3, m = 2, l = 2, np = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DoubleArray3 ath = mat3(1, n, 1, np, 1, n), bth = mat3(1, m, 1, np, 1, n),
                 cth = mat3(1, l, 1, np, 1, n);
    ATheta(n, m, l, np, Ithn({c.row}), ath, bth, cth);
    double total = 0.0;
    for (const DoubleArray3* t : {&ath, &bth, &cth})
      for (int a = t->nrl(); a <= t->nrh(); ++a)
        for (int r = 1; r <= n; ++r) total += (*t)[a][1][r];
    EXPECT_EQ(total, c.array == 0 ? 0.0 : 1.0);
    if (c.array == 'a') {
      EXPECT_EQ(ath[c.column][1][c.r], 1.0);
    }
    if (c.array == 'b') {
      EXPECT_EQ(bth[c.column][1][c.r], 1.0);
    }
    if (c.array == 'c') {
      EXPECT_EQ(cth[c.column][1][c.r], 1.0);
    }
  }
}

TEST_F(KalmanTest, DefaultsWithoutMeasurementErrorObserveTheState) {
  const int n = 3, T = 2, ny = 2, np = 2;
  DoubleMatrix D = mat2(1, np, 1, np), H = mat2(1, ny, 1, n), SIXX0 = mat2(1, n, 1, n),
               SITX0 = mat2(1, np, 1, n), R = mat2(1, ny, 1, ny), GAM = mat2(1, np, 1, np),
               zetas = mat2(1, ny, 1, T), etas = mat2(1, np, 0, T - 1), X0DEV = mat2(1, n, 1, 1);
  for (DoubleMatrix* M : {&D, &H, &SIXX0, &SITX0, &R, &GAM, &zetas, &etas, &X0DEV})
    for (int i = M->nrl(); i <= M->nrh(); ++i)
      for (int j = M->ncl(); j <= M->nch(); ++j) (*M)[i][j] = 7.0;
  InPelkDefaultsForOlf(n, T, ny, np, D, H, SIXX0, SITX0, R, GAM, zetas, etas, X0DEV);
  for (int i = 1; i <= np; ++i)
    for (int j = 1; j <= np; ++j) EXPECT_EQ(D[i][j], i == j ? 1.0 : 0.0);
  for (int i = 1; i <= ny; ++i)
    for (int j = 1; j <= n; ++j) EXPECT_EQ(H[i][j], i == j ? 1.0 : 0.0);
  for (const DoubleMatrix* M : {&SIXX0, &SITX0, &R, &GAM, &zetas, &etas, &X0DEV})
    for (int i = M->nrl(); i <= M->nrh(); ++i)
      for (int j = M->ncl(); j <= M->nch(); ++j) EXPECT_EQ((*M)[i][j], 0.0);
}

// A parameter A[r][c]: fxt[r][p] = xhkk[c], eaistx[r] = sitxkk[p][c], and
// eiej4[r][r] = sitxkk[p][c]^2 + sittkk[p][p] sixxkk[c][c], every other element of eiej4 0.
TEST_F(KalmanTest, AParameterGivesItsDerivativeAndTraceTerms) {
  Filter f(2, 1, 1, 1, 2, Ithn({{0, 1, 2}}));
  f.A = Matrix(2, 2, {0.5, 0.3, 0.1, 0.9});
  f.B = Matrix(2, 1, {1.0, 2.0});
  f.cs[1][0] = 0.25, f.cs[2][0] = -0.5;
  f.xhkk = Matrix(2, 1, {1.5, -0.7});
  f.u = Matrix(1, 1, {2.0});
  f.sixxkk = Matrix(2, 2, {0.4, 0.1, 0.1, 0.6});
  f.sitxkk = Matrix(1, 2, {0.05, 0.2});
  f.sittkk = Matrix(1, 1, {0.3});
  f.y = Matrix(2, 1, {1.0, 1.0});
  f.Period(0);
  EXPECT_EQ(f.work.fxt[1][1], -0.7);
  EXPECT_EQ(f.work.fxt[2][1], 0.0);
  EXPECT_EQ(f.work.eaistx[1][1], 0.2);
  EXPECT_EQ(f.work.eaistx[2][1], 0.0);
  EXPECT_DOUBLE_EQ(f.work.eiej4[1][1], 0.2 * 0.2 + 0.3 * 0.6);
  EXPECT_EQ(f.work.eiej4[1][2], 0.0);
  EXPECT_EQ(f.work.eiej4[2][1], 0.0);
  EXPECT_EQ(f.work.eiej4[2][2], 0.0);
  // The mean prediction carries the second-order term.
  EXPECT_DOUBLE_EQ(f.xhk1k[1][1], 0.5 * 1.5 + 0.3 * -0.7 + 2.0 + 0.25 + 0.2);
  EXPECT_DOUBLE_EQ(f.xhk1k[2][1], 0.1 * 1.5 + 0.9 * -0.7 + 4.0 - 0.5);
}

// The trace terms are formed from the nonzero elements of the derivative slices only; they
// equal the dense fourfold sums exactly, with several parameters in one row of A and two on the
// same element.
TEST_F(KalmanTest, TraceTermsEqualTheDenseSums) {
  Filter f = Mixed();
  f.Period(1);
  const int n = f.n, np = f.np;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      DoubleMatrix Ai = mat2(1, n, 1, np), Aj = mat2(1, n, 1, np), AjT = mat2(1, np, 1, n);
      for (int a = 1; a <= n; ++a)
        for (int p = 1; p <= np; ++p) {
          Ai[a][p] = f.ath[a][p][i];
          Aj[a][p] = f.ath[a][p][j];
          AjT[p][a] = f.ath[a][p][j];
        }
      double tr4a = 0.0, tr4b = 0.0;
      mtrace4a(n, np, Ai, f.sitxkk, Aj, f.sitxkk, tr4a);
      mtrace4b(n, np, Ai, f.sittkk, AjT, f.sixxkk, tr4b);
      EXPECT_EQ(f.work.tr4as[i][j], tr4a) << i << "," << j;
      EXPECT_EQ(f.work.tr4bs[i][j], tr4b) << i << "," << j;
      EXPECT_EQ(f.work.eiej4[i][j], tr4a + tr4b);
    }
  }
  EXPECT_NE(f.work.eiej4[1][1], 0.0);
  EXPECT_NE(f.work.eiej4[1][2], 0.0);
  // The B and c parameters enter the derivative: fxt[3][5] = u, fxt[2][6] = 1.
  EXPECT_EQ(f.work.fxt[3][5], 1.5);
  EXPECT_EQ(f.work.fxt[2][6], 1.0);
}

// The prediction of period k uses the constant term of period k.
TEST_F(KalmanTest, PredictionUsesTheConstantOfThePeriod) {
  Filter f = Mixed();
  for (int k = 0; k < f.T; ++k) {
    KStep(f.n, f.m, f.l, f.np, k, f.A, f.B, f.cs, f.D, f.xhkk, f.thkk, f.u, f.ath, f.bth, f.cth,
          f.sixxkk, f.sitxkk, f.sittkk, f.xhk1k, f.thk1k, f.work);
    double ax = 0.0;
    for (int a = 1; a <= f.n; ++a) ax += f.A[2][a] * f.xhkk[a][1];
    EXPECT_DOUBLE_EQ(f.work.axbuc[2][1], ax + (f.B[2][1] * f.u[1][1] + f.cs[2][k])) << "k " << k;
  }
}

// With H = I, R = 0 and a positive definite predicted Sxx, the update gives the observed state
// and no state uncertainty.
TEST_F(KalmanTest, ExactObservationGivesTheObservedState) {
  Filter f = Mixed();
  mzero(3, 3, f.R);
  EXPECT_EQ(f.Period(0), 1);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(f.xhk1k1[i][1], f.y[i][1], 1e-12);
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(f.sixxk1k1[i][j], 0.0, 1e-12);
    for (int p = 1; p <= f.np; ++p) EXPECT_NEAR(f.sitxk1k1[p][i], 0.0, 1e-12);
  }
}

// One uncertain control coefficient b, x(1) = b u0 + w, observed exactly: the posterior
// variance of b is var_b0 var_w / (u0^2 var_b0 + var_w).
TEST_F(KalmanTest, ScalarPosteriorVarianceOfAControlCoefficient) {
  struct Case {
    double varB0, varW, u0;
  };
  for (const Case& c : {Case{0.5, 0.1, 2.0}, Case{2.0, 0.01, -0.3}, Case{1e-3, 1.0, 10.0}}) {
    Filter f(1, 1, 1, 1, 1, Ithn({{1, 1, 1}}));
    f.A = Matrix(1, 1, {0.0});
    f.B = Matrix(1, 1, {0.7});
    f.thkk = Matrix(1, 1, {0.7});
    f.u = Matrix(1, 1, {c.u0});
    f.sittkk = Matrix(1, 1, {c.varB0});
    f.Q = Matrix(1, 1, {c.varW});
    f.y = Matrix(1, 1, {1.0});
    EXPECT_EQ(f.Period(0), 1);
    const double expected = c.varB0 * c.varW / (c.u0 * c.u0 * c.varB0 + c.varW);
    EXPECT_NEAR(f.sittk1k1[1][1], expected, 1e-12);
    // The estimate moves by the gain times the innovation.
    const double gain = c.varB0 * c.u0 / (c.u0 * c.u0 * c.varB0 + c.varW);
    EXPECT_NEAR(f.thk1k1[1][1], 0.7 + gain * (1.0 - 0.7 * c.u0), 1e-12);
  }
}

// Zero noise and zero uncertainty: S is singular, the update says so.
TEST_F(KalmanTest, SingularInnovationCovarianceIsReported) {
  Filter f(2, 1, 1, 1, 1, Ithn({{1, 1, 1}}));
  f.A = Matrix(2, 2, {1.0, 0.0, 0.0, 1.0});
  EXPECT_EQ(f.Period(0), 0);
}

// No uncertain parameters and no exogenous variables: the filter is the ordinary Kalman filter
// and reads no parameter element.
TEST_F(KalmanTest, NoParametersIsTheOrdinaryFilter) {
  Filter f(2, 1, 0, 0, 1, imat2(1, 0, 1, 3));
  f.A = Matrix(2, 2, {1.0, 0.5, 0.0, 1.0});
  f.B = Matrix(2, 1, {0.0, 1.0});
  f.sixxkk = Matrix(2, 2, {1.0, 0.0, 0.0, 1.0});
  f.Q = Matrix(2, 2, {0.1, 0.0, 0.0, 0.1});
  f.R = Matrix(2, 2, {1.0, 0.0, 0.0, 1.0});
  f.y = Matrix(2, 1, {1.0, 2.0});
  EXPECT_EQ(f.Period(0), 1);
  // Sxx(1|0) = A A' + Q = (1.35, 0.5; 0.5, 1.1); the gain is Sxx (Sxx + I)^-1.
  EXPECT_NEAR(f.sixxk1k[1][1], 1.35, 1e-15);
  EXPECT_NEAR(f.sixxk1k[1][2], 0.5, 1e-15);
  const double det = 2.35 * 2.1 - 0.25;
  const double k11 = (1.35 * 2.1 - 0.5 * 0.5) / det;
  const double k12 = (-1.35 * 0.5 + 0.5 * 2.35) / det;
  EXPECT_NEAR(f.xhk1k1[1][1], k11 * 1.0 + k12 * 2.0, 1e-12);
}

// The entries are written under their flags; a debug file that fails part-way (or at once)
// never changes a result.
TEST_F(KalmanTest, DebugPrintNeverChangesTheResults) {
  Filter plain = Mixed();
  plain.Period(1);
  const std::vector<double> expected = plain.Outputs();

  SetAllFilterFlags(1);
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_kalman_labels.dbg");
  std::filesystem::remove(path);
  debugPrint.hDebugFile = _lcreat(path.string().c_str(), 0);
  ASSERT_GT(debugPrint.hDebugFile, 0);
  Filter printed = Mixed();
  printed.Period(1);
  EXPECT_EQ(printed.Outputs(), expected);
  _lclose(debugPrint.hDebugFile);
  debugPrint.hDebugFile = 0;
  const std::string bytes = ReadBytes(path);
  std::filesystem::remove(path);
  for (const char* label :
       {"c in KStep", "axbuc in CompAxBuc", "eaistx in KStep", "thk1k in KStep", "c in Sigk1k",
        "fxti in Fxtk", "athi in Sk1k", "athjt in Sk1k", "\r\n tr4b = ", "eiej4 in Sk1k",
        "sixxk1k in Sk1k", "sittk1k in Sk1k", "sinverse in Sigk1k1", "sxxhsihsxx in Sigk1k1",
        "sittk1k1 in Sigk1k1", "xhk1k1 in Sigk1k1", "thk1k1 in Sigk1k1"})
    EXPECT_NE(bytes.find(label), std::string::npos) << label;

  // A device that takes no byte: the first write fails and closes the file.
  debugPrint.hDebugFile = _lcreat("/dev/full", 0);
  if (debugPrint.hDebugFile > 0) {
    Filter failing = Mixed();
    failing.Period(1);
    EXPECT_EQ(failing.Outputs(), expected);
    EXPECT_EQ(debugPrint.hDebugFile, 0);
  }
}

// The trace line is the first entry that does not fit: the file is closed, and the covariance
// prediction is finished as without printing.
TEST_F(KalmanTest, AShortWriteOfTheTraceLineLeavesThePredictionWhole) {
  Filter plain = Mixed();
  plain.Period(1);
  const std::vector<double> expected = plain.Outputs();

  debugFlags.bDbgProjCovInterm = 1;
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_kalman_short.dbg");
  std::filesystem::remove(path);
  debugPrint.hDebugFile = _lcreat(path.string().c_str(), 0);
  ASSERT_GT(debugPrint.hDebugFile, 0);
  Filter full = Mixed();
  full.Period(1);
  _lclose(debugPrint.hDebugFile);
  debugPrint.hDebugFile = 0;
  const std::size_t at = ReadBytes(path).find("\r\n tr4b = ");
  ASSERT_NE(at, std::string::npos);

  // The file may grow to just inside the first trace line.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit = old;
  limit.rlim_cur = static_cast<rlim_t>(at + 4);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  debugPrint.hDebugFile = _lcreat(path.string().c_str(), 0);
  Filter cut = Mixed();
  cut.Period(1);
  const HFILE after = debugPrint.hDebugFile;
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  std::filesystem::remove(path);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(cut.Outputs(), expected);
}

}  // namespace
