// Compare and Stochastic w/o Updating chosen from the Solve menu on a small stochastic model read
// from a model file: the method dialogs, the debug-file prompt and options, the results window
// or the summary boxes, and the seeds that start-up and File Clear hand to the generator.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "model/modelfile.h"
#include "model/store.h"
#include "platform/filedialog_headless.h"
#include "platform/headless.h"
#include "platform/propsheet.h"
#include "platform/window.h"
#include "results/results_state.h"
#include "shell/commands/ids.h"
#include "shell/mainwindow.h"
#include "solvers/montecarlo/stochastic_wo.h"
#include "solvers/random/state.h"
#include "solvers/solve_state.h"
#include "tests/shell/shell_fixture.h"
#include "tests/solvers/compare_fixture.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr const char* kSheet = "Debug Print Options for OLF";
constexpr int kAveragesPage = 4;
constexpr int kCeBox = 1620, kOlfBox = 1624;  // METHOD
constexpr int kWoHcfrBox = 1648;              // METHOD_WO
constexpr int kAvgStateByRunBox = 3000;       // Averages page

class CompareCommandsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ResetMonteCarloGlobals();
  }
  void TearDown() override {
    ShellTest::TearDown();
    ResetMonteCarloGlobals();
  }

  // The comparison model of nmc runs and T periods at the given stochastic level, written to a
  // model file that the program then starts on, as from the command line.
  HWND StartOn(int nmc, int T, OptionCode stochastic = 1724, OptionCode source = 455) {
    MakeCompareModel(nmc, T);
    model.iStochasticTerms = stochastic;
    model.iRandomSource = source;
    FillSizeTexts();
    const std::string path = PathOf("mc.plk");
    EXPECT_EQ(WriteModelFile(path), 1);
    ResetModelStore();
    return Start(path);
  }

  // The file keeps the sizes as their texts.
  static void FillSizeTexts() {
    ModelStore& s = model;
    const auto text = [](int value) { return std::to_string(value); };
    s.szN = text(s.n);
    s.szM = text(s.m);
    s.szL = text(s.l);
    s.szNp = text(s.np);
    s.szNy = text(s.nSizeObservations);
    s.szNmc = text(s.nmc);
    s.szInitialPeriod = text(s.nInitialPeriod);
    s.szTerminalPeriod = text(s.nTerminalPeriod);
    s.szMaxLead = text(s.nMaxLead);
    s.szIterLimit = text(s.nIterLimit);
    s.szTolerance = "1e-12";
    s.szPeriods = text(s.nPeriods);
    s.szNt = text(s.nt);
  }

  // METHOD with CE and OLF checked by clicks, closed with OK.
  static void ExpectMethodsCeAndOlf() {
    headless::ExpectDialog("METHOD", [](HWND hDlg) {
      EXPECT_EQ(GetParent(hDlg), mainWindow.hwndMain);
      headless::Click(hDlg, kCeBox);
      headless::Click(hDlg, kOlfBox);
      headless::Click(hDlg, IDOK);
    });
  }
  // METHOD_WO with HCFR checked (a click on a checked box would clear it), closed with OK.
  static void ExpectMethodWoHcfr() {
    headless::ExpectDialog("METHOD_WO", [](HWND hDlg) {
      if (!headless::IsChecked(hDlg, kWoHcfrBox)) headless::Click(hDlg, kWoHcfrBox);
      EXPECT_TRUE(headless::IsChecked(hDlg, kWoHcfrBox));
      headless::Click(hDlg, IDOK);
    });
  }
  // The prompt box, the debug save dialog naming `path`, and the options sheet with the
  // average state by run checked on its Averages page.
  static void ExpectPromptAndSheet(const std::string& path) {
    headless::ExpectBox([](const ShownBox& box) {
      EXPECT_EQ(box.text, "Please provide debug file name in the following dialog box.");
      return IDOK;
    });
    headless::ExpectFileDialog(path);
    headless::ExpectPropertySheet(kSheet, [](HWND hSheet) {
      headless::ShowSheetPage(hSheet, kAveragesPage);
      headless::Click(GetSheetPage(hSheet, kAveragesPage), kAvgStateByRunBox);
      headless::PressSheetOk(hSheet);
    });
  }
  static std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (const ShownBox& box : headless::ShownBoxes()) captions.push_back(box.caption);
    return captions;
  }
  static int ResultsWindows() {
    int count = 0;
    for (const HWND w : GetTopLevelWindows()) count += GetClassName(w) == "ResultsWin" ? 1 : 0;
    return count;
  }
  static int ProgressBars() {
    int count = 0;
    for (const HWND w : GetChildWindows(mainWindow.hwndMain))
      count += GetClassName(w) == PROGRESS_CLASS ? 1 : 0;
    return count;
  }
};

TEST_F(CompareCommandsTest, OneRunOfTheCheckedMethodsOpensAResultsWindowForThePair) {
  StartOn(1, 3);
  ExpectMethodsCeAndOlf();
  EXPECT_TRUE(Choose(cmd::kCompare));
  EXPECT_THAT(headless::Failures(), IsEmpty());
  EXPECT_EQ(model.bMethodCe, 1);
  EXPECT_EQ(model.bMethodOlf, 1);
  EXPECT_EQ(model.bMethodHcfr, 0);
  EXPECT_THAT(headless::ShownBoxes(), IsEmpty());
  EXPECT_EQ(solveState.iMethodSel, 3336);  // the CE-OLF display
  EXPECT_EQ(ResultsWindows(), 1);
  EXPECT_TRUE(IsWindowVisible(resultsState.hwndResults));
  EXPECT_EQ(ProgressBars(), 0);  // gone with the command
  // The run reached the result sets of the two methods from the model file's x0.
  EXPECT_DOUBLE_EQ(model.xsCe[1][0], 1.0);
  EXPECT_DOUBLE_EQ(model.xsOlf[1][0], 1.0);
  EXPECT_NE(model.usCe[1][0], 0.0);
  EXPECT_GT(model.dCriterionOlf, 0.0);
  EXPECT_DOUBLE_EQ(model.xsHcfr[1][3], 0.0);  // not checked, not run
}

TEST_F(CompareCommandsTest, TwoRunsShowTheSummaryBoxesAndNoResultsWindow) {
  StartOn(2, 3);
  ExpectMethodsCeAndOlf();
  headless::ExpectBox(IDOK);
  headless::ExpectBox(IDOK);
  EXPECT_TRUE(Choose(cmd::kCompare));
  EXPECT_THAT(headless::Failures(), IsEmpty());
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Method Count", "Average Criterion Values"}));
  EXPECT_THAT(headless::ShownBoxes()[0].text, HasSubstr("HCFR = 0, CE = "));
  EXPECT_EQ(ResultsWindows(), 0);
  EXPECT_EQ(ProgressBars(), 0);
}

// While the runs go on the user's input is answered at once: a command that would change the
// store is refused (nothing is replayed after the comparison), and Cancel ends it.
TEST_F(CompareCommandsTest, InputDuringTheRunsIsRefusedAndCancelEndsThem) {
  StartOn(500000, 3);
  ExpectMethodsCeAndOlf();
  headless::ExpectWhileBusy([] { EXPECT_TRUE(Choose(cmd::kClear)); });
  headless::ExpectBox(IDOK);  // "Please finish the current command first."
  headless::ExpectWhileBusy([] {
    for (const HWND w : GetChildWindows(mainWindow.hwndMain)) {
      if (GetClassName(w) == "PelkiMcCancel") {
        EXPECT_TRUE(headless::Click(w, IDCANCEL));
      }
    }
  });
  headless::ExpectBox(IDOK);  // "Cancelled after ..."
  EXPECT_TRUE(Choose(cmd::kCompare));
  EXPECT_THAT(headless::Failures(), IsEmpty());
  ASSERT_EQ(Captions(), (std::vector<std::string>{std::string(szAppName), "Compare"}));
  EXPECT_EQ(headless::ShownBoxes()[0].text, "Please finish the current command first.");
  EXPECT_THAT(headless::ShownBoxes()[1].text, HasSubstr("Cancelled after "));
  EXPECT_THAT(headless::ShownBoxes()[1].text, HasSubstr(" of 500000 Monte Carlo runs."));
  EXPECT_EQ(mainWindow.bModelOpen, 1);  // the refused Clear never ran
  EXPECT_EQ(ProgressBars(), 0);
}

TEST_F(CompareCommandsTest, PrintAsksForTheMethodsThenTheFileAndOptionsAndWritesTheStatistics) {
  StartOn(2, 3);
  const std::string path = PathOf("compare.dbg");
  WriteBytes(path, "old contents that must go");
  std::vector<std::string> order;
  headless::ExpectDialog("METHOD", [&order](HWND hDlg) {
    order.push_back("METHOD");
    EXPECT_EQ(debugPrint.hDebugFile, 0);  // the file comes after the methods
    headless::Click(hDlg, kCeBox);
    headless::Click(hDlg, kOlfBox);
    headless::Click(hDlg, IDOK);
  });
  ExpectPromptAndSheet(path);
  headless::ExpectBox(IDYES);  // replace the file that is there
  headless::ExpectBox(IDOK);   // Method Count
  headless::ExpectBox(IDOK);   // Average Criterion Values
  EXPECT_TRUE(Choose(cmd::kComparePrint));
  EXPECT_THAT(headless::Failures(), IsEmpty());
  EXPECT_EQ(order, std::vector<std::string>{"METHOD"});
  EXPECT_EQ(debugFlags.bDbgAvgStateByRun, 1);
  EXPECT_NE(debugPrint.hDebugFile, 0);  // stays open for later solves
  CloseDebugFile();
  const std::string dbg = ReadBytes(path);
  EXPECT_EQ(dbg.find("old contents"), std::string::npos);
  EXPECT_THAT(dbg, HasSubstr(" Monte Carlo seed for JX generator = 27"));
  EXPECT_THAT(dbg, HasSubstr(" Monte Carlo seed for Brens' generator = 0.500000"));
  EXPECT_THAT(dbg, HasSubstr("AvgXsTimeCe"));
  EXPECT_THAT(dbg, HasSubstr("AvgXsTimeOlf"));
  EXPECT_THAT(dbg, HasSubstr("Runs with Lowest Criterion in CE"));
}

TEST_F(CompareCommandsTest, StochasticWoUpdatingRunsTheRuleOnAnAdditiveNoiseModel) {
  // Noise read from the model (zero): x(k+1) = 0.9 x + u, u = -0.3 x + 0.1 from x = 1.
  StartOn(1, 2, 1722, 454);
  ExpectMethodWoHcfr();
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.caption, "HCFR");
    EXPECT_EQ(box.text, "Solved with handcrafted feedback rule.");
    return IDOK;
  });
  EXPECT_TRUE(Choose(cmd::kUpdStochWoUp));
  EXPECT_THAT(headless::Failures(), IsEmpty());
  EXPECT_EQ(stochWoMethods.bMethodWoHcfr, 1);
  EXPECT_DOUBLE_EQ(model.xsHcfr[1][1], 0.7);
  EXPECT_DOUBLE_EQ(model.xsHcfr[1][2], 0.52);
  EXPECT_DOUBLE_EQ(model.usHcfr[1][1], -0.11);
  EXPECT_EQ(ResultsWindows(), 0);
  EXPECT_EQ(ProgressBars(), 0);
}

TEST_F(CompareCommandsTest, StochasticWoUpdatingPrintAsksForTheFileAndOptionsBeforeTheMethods) {
  StartOn(2, 2, 1722, 455);
  const std::string path = PathOf("stochwo.dbg");
  ExpectPromptAndSheet(path);
  headless::ExpectDialog("METHOD_WO", [](HWND hDlg) {
    EXPECT_NE(debugPrint.hDebugFile, 0);  // the file is open by now
    headless::Click(hDlg, kWoHcfrBox);
    headless::Click(hDlg, IDOK);
  });
  EXPECT_TRUE(Choose(cmd::kDbgStochWoUp));
  EXPECT_THAT(headless::Failures(), IsEmpty());
  EXPECT_THAT(headless::ShownBoxes(), SizeIs(1));  // the prompt; several runs end silently
  CloseDebugFile();
  const std::string dbg = ReadBytes(path);
  EXPECT_THAT(dbg, HasSubstr(" Monte Carlo seed for Brens' generator = 0.500000"));
}

// Stochastic w/o Updating of one run with generated noise: two deviates, so the generator holds
// none over and its seed alone decides the next run.
class SeedTest : public CompareCommandsTest {
 protected:
  std::vector<double> Run() {
    ExpectMethodWoHcfr();
    headless::ExpectBox(IDOK);
    EXPECT_TRUE(Choose(cmd::kUpdStochWoUp));
    EXPECT_EQ(randomState.bNormalCached, 0);
    return {model.xsHcfr[1][1], model.xsHcfr[1][2]};
  }
  // File Clear, then File Open of the same model file.
  void Reopen() {
    EXPECT_TRUE(Choose(cmd::kClear));
    headless::ExpectFileDialog(PathOf("mc.plk"));
    EXPECT_TRUE(Choose(cmd::kOpen));
  }
};

TEST_F(SeedTest, FileClearPutsTheStartUpSeedIntoTheGenerator) {
  StartOn(1, 2, 1722, 455);
  EXPECT_EQ(randomState.fSeedBrens, 0.5F);
  EXPECT_EQ(randomState.iSeedJx, 27);
  const std::vector<double> first = Run();
  EXPECT_NE(first[1], 0.52);  // the noise moved the path
  const std::vector<double> continued = Run();
  EXPECT_NE(continued, first);  // the stream goes on from where the first run left it
  Reopen();
  EXPECT_EQ(randomState.fSeedBrens, 0.5F);
  EXPECT_EQ(Run(), first);  // the same seed, the same numbers
  Reopen();
  randomState.fSeedBrens = 0.25F;  // as the seed dialog sets it
  EXPECT_NE(Run(), first);
}

TEST_F(CompareCommandsTest, TheCommandsAreOfferedOnlyWithAModel) {
  const std::vector<UINT> ids = {cmd::kCompare, cmd::kComparePrint, cmd::kUpdStochWoUp,
                                 cmd::kDbgStochWoUp};
  Start();
  for (const UINT id : ids) {
    EXPECT_TRUE(IsGrayed(id)) << id;
    EXPECT_FALSE(Choose(id)) << id;
  }
  ResetAll();
  ResetProgramState();
  StartOn(1, 2);
  for (const UINT id : ids) EXPECT_FALSE(IsGrayed(id)) << id;
  EXPECT_TRUE(Choose(cmd::kClear));
  for (const UINT id : ids) EXPECT_TRUE(IsGrayed(id)) << id;
  EXPECT_THAT(headless::ShownBoxes(), IsEmpty());
}

}  // namespace
