#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "platform/files.h"
#include "qlp_model.h"
#include "solvers/deterministic/simulation_steps.h"
#include "tests/solvers/debug_file_testing.h"

namespace {

// Each test starts and ends with no debug file and every flag 0.
class QlpDebug : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }

  static void Reset() {
    if (debugPrint.hDebugFile != 0) _lclose(debugPrint.hDebugFile);
    debugPrint = DebugPrintState{};
    debugFlags = DebugPrintFlags{};
  }
};

// Two states, one control, two periods, with constant terms so that p and g are not zero.
QlpModel SmallModel() {
  QlpModel model(2, 1, 2);
  model.A[1][1] = 1.0, model.A[1][2] = 0.5, model.A[2][1] = 0.0, model.A[2][2] = 0.8;
  model.B[1][1] = 1.0, model.B[2][1] = 0.5;
  model.cs[1][0] = 0.25, model.cs[2][0] = -0.5, model.cs[1][1] = 1.0, model.cs[2][1] = 0.75;
  model.SetWeights(1.0, 2.0);
  model.ws[1][2] = 4.0;
  model.x0[1][1] = 2.0, model.x0[2][1] = -1.0;
  return model;
}

TEST_F(QlpDebug, EntriesOfOneSolveMatchGoldenFile) {
  const auto path = OpenTempFile("pelki_qlp_golden.dbg");
  debugFlags.bQlpDbgKp = 1;
  debugFlags.bQlpDbgGg = 1;
  debugFlags.bQlpDbgXu = 1;
  debugFlags.bQlpDbgJ = 1;
  SmallModel().Solve();
  const std::string actual = CloseAndRead(path);
  const std::string golden = ReadBytes(std::filesystem::path(PELKI_TEST_DATA) / "qlp_debug.dbg");
  if (actual != golden) {
    std::ofstream("qlp_debug.actual.dbg", std::ios::binary) << actual;
  }
  EXPECT_EQ(actual, golden) << "actual bytes written to qlp_debug.actual.dbg";
}

// Which flags open which entries: the step terms print under either "K and p" flag, the
// product routine's own entries and K, p only under the QLP one; the simulation steps under
// either "x and u intermediate" flag; flags of no QLP entry write nothing.
TEST_F(QlpDebug, EntriesFollowTheirFlags) {
  struct Case {
    const char* name;
    std::int16_t DebugPrintFlags::*flag;
    std::vector<std::string> present, absent;
  } cases[] = {
      {"bQlpDbgKp",
       &DebugPrintFlags::bQlpDbgKp,
       {"\n kj1 \n", "\n a in comphi ", "\n kuc in mmul31tv ", "\n psi in comphi ", "\n pj \n"},
       {"\n g \n", "   k = ", "\n xs \n", "sum in sumc"}},
      {"bDbgKpInterm",
       &DebugPrintFlags::bDbgKpInterm,
       {"\n a in comphi ", "\n kj1 in comphi ", "\n f in comphi ", "\n psi in comphi "},
       {"\n kj1 \n", "mmul31tv", "\n kj \n"}},
      {"bQlpDbgGg", &DebugPrintFlags::bQlpDbgGg, {"\n g \n", "\n glc \n"}, {"comphi", "\n kj \n"}},
      {"bQlpDbgXuInterm",
       &DebugPrintFlags::bQlpDbgXuInterm,
       {"\r\n   k = 0\n xk in compu ", "\r\n   k = 1", "\n gk in compu ", "\n cs in compx ",
        "\n buc \n", "\n xk1 \n"},
       {"\n xs \n", "compuhcfr"}},
      {"bDbgXuInterm",
       &DebugPrintFlags::bDbgXuInterm,
       {"\n uk in compu ", "\n ax \n"},
       {"\n us \n"}},
      {"bQlpDbgJ",
       &DebugPrintFlags::bQlpDbgJ,
       {"\n sum in sumc  ", "\n criterion  "},
       {"\n xs \n"}},
      {"bQlpDbgPhiThetaPsi", &DebugPrintFlags::bQlpDbgPhiThetaPsi, {}, {"\n"}},
      {"bDbgKp", &DebugPrintFlags::bDbgKp, {}, {"\n"}},
      {"bDbgGg", &DebugPrintFlags::bDbgGg, {}, {"\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = OpenTempFile("pelki_qlp_flags.dbg");
    debugFlags.*c.flag = 1;
    SmallModel().Solve();
    debugFlags.*c.flag = 0;
    const std::string bytes = CloseAndRead(path);
    for (const auto& text : c.present) EXPECT_NE(bytes.find(text), std::string::npos) << text;
    for (const auto& text : c.absent) EXPECT_EQ(bytes.find(text), std::string::npos) << text;
  }
}

void SetAllSolverFlags() {
  debugFlags.bQlpDbgKp = debugFlags.bQlpDbgGg = debugFlags.bQlpDbgXu = 1;
  debugFlags.bQlpDbgXuInterm = debugFlags.bQlpDbgJ = 1;
  debugFlags.bDbgKpInterm = debugFlags.bDbgXuInterm = 1;
}

// A debug file that takes no bytes (a full disk) is closed at the first entry; the solve goes
// on and gives exactly the solution of a solve without a file, also when the first write that
// fails is a control step's period line.
TEST_F(QlpDebug, ShortWriteLeavesSolutionUnchanged) {
  struct Case {
    const char* name;
    std::function<void()> setFlags;
  } cases[] = {
      {"every solver flag", SetAllSolverFlags},
      {"period line first", [] { debugFlags.bQlpDbgXuInterm = 1; }},
      {"criterion only", [] { debugFlags.bQlpDbgJ = 1; }},
  };
  std::mt19937 rng(9);
  const QlpModel model = RandomModel(rng, 3, 2, 6, 1);
  const auto reference = model.Solve();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setFlags();
    // With the flags set but no file open nothing is written and the solve completes.
    const auto withoutFile = model.Solve();
    debugPrint.hDebugFile = _lopen("/dev/full", OF_WRITE);
    ASSERT_GT(debugPrint.hDebugFile, 0);
    const auto withFullDisk = model.Solve();
    EXPECT_EQ(debugPrint.hDebugFile, 0);
    debugFlags = DebugPrintFlags{};
    for (const auto* s : {&withoutFile, &withFullDisk}) {
      EXPECT_EQ(s->J, reference.J);
      for (int k = 0; k <= model.T; ++k) {
        for (int i = 1; i <= model.n; ++i) EXPECT_EQ(s->xs[i][k], reference.xs[i][k]);
        for (int j = 1; j <= model.m && k < model.T; ++j) {
          EXPECT_EQ(s->us[j][k], reference.us[j][k]);
        }
      }
    }
  }
}

// A control step whose period line cannot be written reports it, closes the file and still
// forms its control.
TEST_F(QlpDebug, ControlStepFormsControlWhenPeriodLineFails) {
  const int n = 1, m = 1, T = 1;
  DoubleArray3 gs = mat3(1, 1, 1, 1, 0, 0);
  DoubleMatrix glcs = mat2(1, 1, 0, 0), G = mat2(1, 1, 1, 1), g = mat2(1, 1, 1, 1);
  DoubleMatrix x = mat2(1, 1, 1, 1), u = mat2(1, 1, 1, 1);
  gs[1][1][0] = G[1][1] = -0.5;
  glcs[1][0] = g[1][1] = 0.25;
  x[1][1] = 2.0;
  const double nan = std::numeric_limits<double>::quiet_NaN();

  debugFlags.bQlpDbgXuInterm = 1;
  debugPrint.hDebugFile = _lopen("/dev/full", OF_WRITE);
  ASSERT_GT(debugPrint.hDebugFile, 0);
  u[1][1] = nan;
  EXPECT_EQ(compu(n, m, T, 0, gs, glcs, x, u), 0);
  EXPECT_EQ(debugPrint.hDebugFile, 0);
  EXPECT_DOUBLE_EQ(u[1][1], -0.75);

  debugFlags.bQlpDbgXuInterm = 0;
  debugFlags.bDbgXuInterm = 1;
  debugPrint.hDebugFile = _lopen("/dev/full", OF_WRITE);
  ASSERT_GT(debugPrint.hDebugFile, 0);
  u[1][1] = nan;
  EXPECT_EQ(compuhcfr(n, m, 0, G, g, x, u), 0);
  EXPECT_EQ(debugPrint.hDebugFile, 0);
  EXPECT_DOUBLE_EQ(u[1][1], -0.75);
}

// The handcrafted rule's step prints under the property-sheet flag only.
TEST_F(QlpDebug, HandcraftedRuleStepPrintsUnderItsOwnFlag) {
  DoubleMatrix G = mat2(1, 1, 1, 1), g = mat2(1, 1, 1, 1), x = mat2(1, 1, 1, 1);
  DoubleMatrix u = mat2(1, 1, 1, 1);
  G[1][1] = 1.0;
  x[1][1] = 1.5;
  struct Case {
    std::int16_t DebugPrintFlags::*flag;
    bool prints;
  } cases[] = {{&DebugPrintFlags::bQlpDbgXuInterm, false}, {&DebugPrintFlags::bDbgXuInterm, true}};
  for (const Case& c : cases) {
    const auto path = OpenTempFile("pelki_qlp_hcfr.dbg");
    debugFlags.*c.flag = 1;
    EXPECT_EQ(compuhcfr(1, 1, 3, G, g, x, u), 1);
    debugFlags.*c.flag = 0;
    const std::string bytes = CloseAndRead(path);
    EXPECT_DOUBLE_EQ(u[1][1], 1.5);
    if (c.prints) {
      EXPECT_EQ(bytes.rfind("\r\n   k = 3\n xk in compuhcfr ", 0), 0u) << bytes;
      EXPECT_NE(bytes.find("\n uk in compuhcfr "), std::string::npos);
    } else {
      EXPECT_EQ(bytes, "");
    }
  }
}

}  // namespace
