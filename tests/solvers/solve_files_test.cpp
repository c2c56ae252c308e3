// Solves of whole models: one read from a model file written for this test, and the debug print
// of a QLP solve with forward variables against its golden file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "matrix/debugflags.h"
#include "model/modelfile.h"
#include "platform/headless.h"
#include "solvers/deterministic/solve_qlp.h"
#include "solvers/hooks.h"
#include "solvers/olf/without_update.h"
#include "store_fixture.h"

namespace {

constexpr HWND kMainWindow = HWND{7};

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using SolveFiles = SolverTest;

// tracking_exact.plk: n = 2, m = 1, l = 1, periods 0..3, A = [0.5 0; 0.1 0.8], B = (1, 0)',
// C = (1, 0.5)', constant z = 2, constant W = (1, 1) and Lambda = 1, x0 = (1, 2), constant
// udes = 0.5 and the desired states the system reaches from x0 under udes:
// xdes = (1, 2), (3, 2.7), (4, 3.46), (4.5, 4.168). The optimum is u = udes, x = xdes, J = 0.
TEST_F(SolveFiles, ModelFileWithReachableDesiredPathsSolvesToThem) {
  ASSERT_EQ(ReadModelFile(PELKI_TEST_DATA "/tracking_exact.plk"), 1);
  ASSERT_EQ(model.n, 2);
  ASSERT_EQ(model.nPeriods, 4);
  int shown = 0;
  solveHooks.showResults = [&](int method) {
    EXPECT_EQ(method, 1);
    ++shown;
  };
  SolveQlp(kMainWindow);
  EXPECT_EQ(shown, 1);
  const double xdes[4][2] = {{1, 2}, {3, 2.7}, {4, 3.46}, {4.5, 4.168}};
  for (int k = 0; k <= 3; ++k) {
    EXPECT_NEAR(model.xsQlp[1][k], xdes[k][0], 1e-12) << k;
    EXPECT_NEAR(model.xsQlp[2][k], xdes[k][1], 1e-12) << k;
    EXPECT_DOUBLE_EQ(model.xtwsQlp[2][k], xdes[k][1]) << k;
    if (k < 3) {
      EXPECT_NEAR(model.usQlp[1][k], 0.5, 1e-12) << k;
      EXPECT_EQ(model.utwsQlp[1][k], 0.5) << k;
    }
  }
  EXPECT_NEAR(model.dCriterionQlp, 0.0, 1e-12);  // a sum of terms that cancel
  EXPECT_TRUE(headless::ShownBoxes().empty());
}

// Solve: QLP: Print with every QLP print flag on, for a scalar model with forward variables
// of lead 1 (three iterations to the tolerance).
TEST_F(SolveFiles, DebugPrintOfAQlpSolveWithForwardVariables) {
  StoreOptions o;
  o.T = 2;
  o.iCriterionForm = 400;
  o.iForwardVars = 405;
  o.nMaxLead = 1;
  o.nIterLimit = 10;
  o.dTolerance = 1e-6;
  MakeStore(o);
  SetCells(model.lpszMatA, {"0.8"});
  SetCells(model.lpszMatB, {"1"});
  SetCells(model.lpszMatC, {"0.5"});
  SetCells(model.lpszMatZ, {"2"});
  SetCells(model.lpszMatD1, {"0.25"});
  SetCells(model.lpszMatWT, {"1", "1", "2"});
  SetCells(model.lpszMatLAMBDAT, {"0.5", "0.5"});
  SetCells(model.lpszMatXDEST, {"1", "1.5", "2"});
  SetCells(model.lpszMatUDEST, {"0", "0.1"});
  SetCells(model.lpszMatX0, {"1"});
  debugFlags.bQlpDbgSystemEquations = 1;
  debugFlags.bQlpDbgCriterion = 1;
  debugFlags.bQlpDbgTrackingToQuadratic = 1;
  debugFlags.bQlpDbgTarselToRegular = 1;
  debugFlags.bQlpDbgForwardLooking = 1;
  debugFlags.bQlpDbgPhiThetaPsi = 1;
  debugFlags.bQlpDbgKp = 1;
  debugFlags.bQlpDbgGg = 1;
  debugFlags.bQlpDbgXu = 1;
  debugFlags.bQlpDbgXuInterm = 1;
  debugFlags.bQlpDbgJ = 1;
  OpenDebugFile("golden_forward");
  SolveQlp(kMainWindow);
  const std::string written = CloseDebugFile();

  const std::string golden = PELKI_TEST_DATA "/qlp_forward.dbg";
  if (std::getenv("PELKI_WRITE_GOLDEN") != nullptr) {
    std::ofstream(golden, std::ios::binary) << written;
  }
  EXPECT_EQ(written, ReadBytes(golden));
}

}  // namespace

namespace {

// Whether the labels appear in this order (a failure names the first that does not).
bool InOrder(const std::string& text, std::initializer_list<std::string_view> labels) {
  std::size_t at = 0;
  for (const std::string_view label : labels) {
    at = text.find(label, at);
    if (at == std::string::npos) {
      ADD_FAILURE() << "missing or out of order: " << label;
      return false;
    }
    at += label.size();
  }
  return true;
}

TEST_F(SolveFiles, OlfDebugPrintHasItsHeaderAndEntriesInOrder) {
  StoreOptions o;
  o.np = 1;
  o.iStochasticTerms = 1724;
  MakeStore(o);
  model.szModelName = "Scalar";
  model.szModelAcronym = "SC";
  SetCells(model.lpszMatA, {"1"});
  SetCells(model.lpszMatB, {"1"});
  SetCells(model.lpszMatWT, {"0", "1"});
  SetCells(model.lpszMatLAMBDAT, {"1"});
  SetCells(model.lpszMatX0, {"1"});
  SetCells(model.lpszMatITHN, {"1", "1", "1"});
  SetCells(model.lpszMatSITT0, {"0.5"});
  debugFlags.bDbgSystemEquations = 1;
  debugFlags.bDbgOtherInputs = 1;
  debugFlags.bDbgMapTheta = 1;
  debugFlags.bDbgKp = 1;
  debugFlags.bDbgKpInterm = 1;
  debugFlags.bDbgGg = 1;
  debugFlags.bDbgXuFinal = 1;
  OpenDebugFile("olf_order");
  EXPECT_EQ(SolveOlf(kMainWindow), 1);
  const std::string text = CloseDebugFile();
  EXPECT_EQ(
      text.rfind(" Debug File for OLF \r\n Scalar\n SC\n\r\n State Variables, n \n   1\r\n "
                 "Control Variables, m \n   1\r\n Exogenous Variables, l \n   1\r\n Uncertain "
                 "Parameters, np \n   1\r\n Time Periods, nt \n   1",
                 0),
      0u);
  InOrder(text, {"\n a ",
                 "\n x0 ",
                 "\n theta0 ",
                 "\n sitt0 ",
                 "\n ithn ",
                 "\n xsis ",
                 "\n nmap ",
                 "\n napar ",
                 "\n nbpar ",
                 "\n ncpar ",
                 "\n kj1 ",
                 "\n pj1 ",
                 "\r\n   k = 0",
                 "\n kj1 in comphiolf ",
                 "\n sitt in comphiolf ",
                 "\n eaka in comphiolf ",
                 "\n phi in comphiolf ",
                 "\n ebkb in comphiolf ",
                 "\n theta in comphiolf ",
                 "\n eakb in comphiolf ",
                 "\n psi in comphiolf ",
                 "\n atkc in comphilcolf ",
                 "\n philc in comphilcolf ",
                 "\n thetalc in comphilcolf ",
                 "\n thetainv in olf ",
                 "\n kj ",
                 "\n pj ",
                 "\n g ",
                 "\n glc ",
                 "\n gs    0",
                 "\n glcs ",
                 "\n xs ",
                 "\n us "});
  EXPECT_EQ(text.find("CheckConvergence"), std::string::npos);  // no forward variables
}

}  // namespace
