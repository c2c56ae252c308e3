// The one-period steps: the parameter map, the true and the projected step, the forward
// terms by lead, and the "/HCFR" labels of the shared steps.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "closedloop_fixture.h"
#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/matrix.h"
#include "model/store.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "solvers/montecarlo/closedloop_boxes.h"
#include "solvers/montecarlo/oneperiod.h"

namespace {

class OnePeriod : public ::testing::Test {
 protected:
  void SetUp() override { ResetClosedLoopGlobals(); }
  void TearDown() override { ResetClosedLoopGlobals(); }
};

// Every element not named by ITHN keeps its value; a c parameter fills its row in every period.
TEST_F(OnePeriod, ParameterMapWritesOnlyTheNamedElements) {
  struct Case {
    const char* name;
    int kind, row, col;
    int changedA, changedB, changedCsRow;  // 1-based index of the changed element, 0 none
  };
  const Case cases[] = {
      {"element of A", 0, 2, 1, 1, 0, 0},  {"element of B", 1, 1, 2, 0, 1, 0},
      {"row of c", 2, 2, 1, 0, 0, 2},      {"unknown kind", 5, 1, 1, 0, 0, 0},
      {"row outside A", 0, 3, 1, 0, 0, 0}, {"column outside B", 1, 1, 3, 0, 0, 0},
  };
  const int n = 2, m = 2, T = 3;
  for (const Case& c : cases) {
    DoubleMatrix A = mat2(1, n, 1, n), B = mat2(1, n, 1, m), cs = mat2(1, n, 0, T - 1);
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) A[i][j] = 10 * i + j;
      for (int j = 1; j <= m; ++j) B[i][j] = -(10 * i + j);
      for (int t = 0; t <= T - 1; ++t) cs[i][t] = 100 * i + t;  // z varies over time
    }
    const DoubleMatrix A0 = A, B0 = B, cs0 = cs;
    IntMatrix ithn = imat2(1, 1, 1, 3);
    ithn[1][1] = c.kind, ithn[1][2] = c.row, ithn[1][3] = c.col;
    DoubleMatrix theta = mat2(1, 1, 1, 1);
    theta[1][1] = 0.25;
    MapThetaToAbc(n, m, T, 1, ithn, theta, A, B, cs);
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) {
        const bool named = c.changedA == 1 && i == c.row && j == c.col;
        EXPECT_EQ(A[i][j], named ? 0.25 : A0[i][j]) << c.name;
      }
      for (int j = 1; j <= m; ++j) {
        const bool named = c.changedB == 1 && i == c.row && j == c.col;
        EXPECT_EQ(B[i][j], named ? 0.25 : B0[i][j]) << c.name;
      }
      for (int t = 0; t <= T - 1; ++t) {
        EXPECT_EQ(cs[i][t], i == c.changedCsRow ? 0.25 : cs0[i][t]) << c.name;
      }
    }
  }
}

// A c parameter named with a column above 1 warns once per command, however often it is
// mapped, and still fills its row; the record's reset lets the next command warn again.
TEST_F(OnePeriod, CMatrixWarningOncePerCommand) {
  const int n = 1, m = 1, T = 2;
  DoubleMatrix A = mat2(1, n, 1, n), B = mat2(1, n, 1, m), cs = mat2(1, n, 0, T - 1);
  IntMatrix ithn = imat2(1, 1, 1, 3);
  ithn[1][1] = 2, ithn[1][2] = 1, ithn[1][3] = 2;
  DoubleMatrix theta = mat2(1, 1, 1, 1);
  theta[1][1] = 3.0;
  const std::filesystem::path path = TempPath("cmatrix_warning.dbg");
  debugPrint.hDebugFile = _lcreat(path.string().c_str(), 0);
  headless::ExpectBox(IDOK);
  for (int call = 0; call < 4; ++call) MapThetaToAbc(n, m, T, 1, ithn, theta, A, B, cs);
  ASSERT_EQ(headless::ShownBoxes().size(), 1u);
  EXPECT_EQ(headless::ShownBoxes()[0].caption, "Warning!!!!");
  EXPECT_EQ(cs[1][0], 3.0);
  EXPECT_EQ(cs[1][1], 3.0);
  ResetCommandBoxes();
  headless::ExpectBox(IDOK);
  MapThetaToAbc(n, m, T, 1, ithn, theta, A, B, cs);
  EXPECT_EQ(headless::ShownBoxes().size(), 2u);
  EXPECT_EQ(headless::UnexpectedBoxCount(), 0);
  _lclose(debugPrint.hDebugFile);
  debugPrint.hDebugFile = 0;
  const std::string text = ReadFileBytes(path);
  std::filesystem::remove(path);
  std::size_t noted = 0;
  for (std::size_t at = text.find("Warning!!!!"); at != std::string::npos;
       at = text.find("Warning!!!!", at + 1)) {
    ++noted;
  }
  EXPECT_EQ(noted, 5u);  // the condition reaches the debug file every time
}

// Hand values of one period: x = (1, 2), u = 3, A = (0.5 0.1; 0 0.8), B = (1; -1),
// c(k) = (0.2, 0.3), xsi(k) = (0.01, -0.02), H = (1 1), zeta(k+1) = 0.05.
TEST_F(OnePeriod, TrueStepAndObservation) {
  const int n = 2, m = 1, ny = 1, T = 2, k = 1;
  DoubleMatrix A = mat2(1, n, 1, n), B = mat2(1, n, 1, m), cs = mat2(1, n, 0, T - 1);
  DoubleMatrix xsis = mat2(1, n, 0, T - 1), zetas = mat2(1, ny, 1, T), H = mat2(1, ny, 1, n);
  DoubleMatrix x = mat2(1, n, 1, 1), u = mat2(1, m, 1, 1);
  A[1][1] = 0.5, A[1][2] = 0.1, A[2][2] = 0.8;
  B[1][1] = 1.0, B[2][1] = -1.0;
  cs[1][k] = 0.2, cs[2][k] = 0.3;
  xsis[1][k] = 0.01, xsis[2][k] = -0.02;
  H[1][1] = H[1][2] = 1.0;
  zetas[1][k + 1] = 0.05;
  x[1][1] = 1.0, x[2][1] = 2.0;
  u[1][1] = 3.0;
  OnePeriodWork work(n, m, ny);
  DoubleMatrix xk1 = mat2(1, n, 1, 1), y = mat2(1, ny, 1, 1);
  CompXOnePeriod(n, m, T, ny, k, A, B, cs, H, xsis, zetas, x, u, xk1, y, work);
  const double x1 = 0.5 * 1.0 + 0.1 * 2.0 + (3.0 + (0.2 + 0.01));
  const double x2 = 0.8 * 2.0 + (-3.0 + (0.3 - 0.02));
  EXPECT_DOUBLE_EQ(xk1[1][1], x1);
  EXPECT_DOUBLE_EQ(xk1[2][1], x2);
  EXPECT_DOUBLE_EQ(y[1][1], x1 + x2 + 0.05);

  // Without noise the true step is the projection step without forward terms.
  mzerosub(1, n, 0, T - 1, xsis);
  mzerosub(1, ny, 1, T, zetas);
  CompXOnePeriod(n, m, T, ny, k, A, B, cs, H, xsis, zetas, x, u, xk1, y, work);
  DoubleMatrix D = mat2(1, n, 1, n), xe = mat2(1, n, 0, T), pk1 = mat2(1, n, 1, 1),
               py = mat2(1, ny, 1, 1);
  CompXForw(n, m, T, ny, k, A, B, cs, D, D, D, xe, H, x, u, pk1, py, work);
  EXPECT_EQ(pk1[1][1], xk1[1][1]);
  EXPECT_EQ(pk1[2][1], xk1[2][1]);
  EXPECT_EQ(py[1][1], y[1][1]);

  DoubleMatrix wk1 = mat2(1, n, 1, 1);
  CompXOnePeriodWoMeas(n, m, k, A, B, cs, xsis, x, u, wk1, work);
  EXPECT_EQ(wk1[1][1], xk1[1][1]);
  EXPECT_EQ(wk1[2][1], xk1[2][1]);
}

// Only the leads up to nMaxLead are formed; the columns of higher leads are never read (they
// hold NaN here, and xe ends at T + nMaxLead).
TEST_F(OnePeriod, ForwardTermsByLead) {
  const int n = 1, m = 1, ny = 1, T = 3;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int lead = 1; lead <= 3; ++lead) {
    model.nMaxLead = lead;
    DoubleMatrix A = mat2(1, n, 1, n), B = mat2(1, n, 1, m), cs = mat2(1, n, 0, T - 1);
    DoubleMatrix D[3] = {mat2(1, n, 1, n), mat2(1, n, 1, n), mat2(1, n, 1, n)};
    DoubleMatrix xe = mat2(1, n, 0, T + lead), H = mat2(1, ny, 1, n);
    DoubleMatrix xsis = mat2(1, n, 0, T - 1), zetas = mat2(1, ny, 1, T);
    DoubleMatrix x = mat2(1, n, 1, 1), u = mat2(1, m, 1, 1);
    DoubleMatrix xk1 = mat2(1, n, 1, 1), y = mat2(1, ny, 1, 1);
    for (int j = 0; j < 3; ++j) D[j][1][1] = j < lead ? 1.0 / (j + 2) : nan;
    for (int t = 0; t <= T + lead; ++t) xe[1][t] = t <= T + lead ? 10.0 * t : nan;
    H[1][1] = 1.0;
    const int k = T - 1;
    OnePeriodWork work(n, m, ny);
    CompXOnePeriodForw(n, m, T, ny, k, A, B, cs, D[0], D[1], D[2], xe, H, xsis, zetas, x, u, xk1, y,
                       work);
    double expected = 0.0;
    for (int j = 1; j <= lead; ++j) expected += 10.0 * (k + j) / (j + 1);
    EXPECT_DOUBLE_EQ(xk1[1][1], expected) << "lead " << lead;
    CompXForw(n, m, T, ny, k, A, B, cs, D[0], D[1], D[2], xe, H, x, u, xk1, y, work);
    EXPECT_DOUBLE_EQ(xk1[1][1], expected) << "lead " << lead;
  }
}

// The shared steps name the HCFR run in their labels while it is in progress.
TEST_F(OnePeriod, HcfrSuffixOfSharedLabels) {
  const int n = 1, m = 1, ny = 1, T = 1;
  DoubleMatrix A = mat2(1, n, 1, n), B = mat2(1, n, 1, m), cs = mat2(1, n, 0, T - 1);
  DoubleMatrix H = mat2(1, ny, 1, n), xsis = mat2(1, n, 0, T - 1), zetas = mat2(1, ny, 1, T);
  DoubleMatrix G = mat2(1, m, 1, n), g = mat2(1, m, 1, 1), x = mat2(1, n, 1, 1);
  DoubleMatrix u = mat2(1, m, 1, 1), xk1 = mat2(1, n, 1, 1), y = mat2(1, ny, 1, 1);
  debugFlags.bDbgXuInterm = 1;
  OnePeriodWork work(n, m, ny);
  for (const int hcfr : {0, 1}) {
    closedLoopState.bRunningHcfr = static_cast<std::int16_t>(hcfr);
    const std::filesystem::path path = TempPath("hcfr_labels.dbg");
    debugPrint.hDebugFile = _lcreat(path.string().c_str(), 0);
    CompUOnePeriod(n, m, G, g, x, u, work);
    CompXOnePeriod(n, m, T, ny, 0, A, B, cs, H, xsis, zetas, x, u, xk1, y, work);
    _lclose(debugPrint.hDebugFile);
    debugPrint.hDebugFile = 0;
    const std::string text = ReadFileBytes(path);
    std::filesystem::remove(path);
    const std::string suffix = hcfr == 1 ? "/HCFR" : "";
    for (const std::string label :
         {"uk in CompUOnePeriod", "gx in CompUOnePeriod", "xk1 in CompXOnePeriod",
          "y in CompXOnePeriod", "zetas in CompXOnePeriod"}) {
      EXPECT_NE(text.find(label + suffix), std::string::npos) << label << suffix;
    }
    EXPECT_NE(text.find("xk in CompUOnePeriod"), std::string::npos);
    EXPECT_EQ(text.find("xk in CompUOnePeriod/HCFR"), std::string::npos);
    EXPECT_EQ(text.find("/HCFR") != std::string::npos, hcfr == 1);
  }
}

}  // namespace
