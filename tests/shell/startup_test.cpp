// Start-up: the main window, the start-up values, a model named on the command line, and a
// start that cannot go on.
#include <string>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "model/modelfile.h"
#include "model/store.h"
#include "platform/headless.h"
#include "platform/metrics.h"
#include "platform/window.h"
#include "results/plot_state.h"
#include "results/scenario_store.h"
#include "shell/commands/ids.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/window_classes.h"
#include "solvers/random/state.h"
#include "solvers/solve_state.h"
#include "tests/shell/shell_fixture.h"

namespace {

using ::testing::ElementsAre;

using StartupTest = ShellTest;

// Every value of the start-up tables, as InitSettings leaves it.
void ExpectStartupValues() {
  const Settings& s = settings;
  EXPECT_EQ(s.cyChar, CurrentMetrics().cyChar);
  EXPECT_EQ(s.cyRowPad, 8);
  EXPECT_EQ(s.cyRowSpacing, s.cyChar + 6);
  // These flags are 0 even after Start has read a model, as the command-line test also calls this
  // function; they do not tell whether the store holds one.
  EXPECT_EQ(model.bVarNamesAllocated, 0);
  EXPECT_EQ(model.bMatricesAllocated, 0);
  EXPECT_EQ(s.iDefStochasticTerms, 1720);
  EXPECT_EQ(s.iDefCriterionForm, 400);
  EXPECT_EQ(s.iDefSystemForm, 402);
  EXPECT_EQ(s.iDefForwardVars, 404);
  EXPECT_EQ(s.iDefPolicyToParam, 406);
  EXPECT_EQ(s.iDefZForm, 410);
  EXPECT_EQ(s.iDefWForm, 414);
  EXPECT_EQ(s.iDefLambdaForm, 416);
  EXPECT_EQ(s.iDefXdesForm, 418);
  EXPECT_EQ(s.iDefUdesForm, 421);
  EXPECT_EQ(s.iDefOption450, 450);
  EXPECT_EQ(s.iDefOption452, 452);
  EXPECT_EQ(s.iDefRandomSource, 454);
  // One sum stands for a whole group of flags that must be zero. It relies on none of them being
  // negative, since 1 and -1 would cancel out.
  EXPECT_EQ(s.bDefDeterministic + s.bDefAdditiveNoise + s.bDefParamUncertainty + s.bDefMeasError +
                s.bDefRandomTheta0 + s.bDefRandomX0 + s.bDefNoiseSystemEq + s.bDefNoiseMeasEq +
                s.bDefNoiseParamEq + s.wDefOption313,
            0);
  EXPECT_EQ(debugFlags.bQlpDbgAll + debugFlags.bQlpDbgSystemEquations + debugFlags.bQlpDbgKp +
                debugFlags.bQlpDbgJ + debugFlags.bDefQlpDbgAll + debugFlags.bDefQlpDbgJ,
            0);
  EXPECT_EQ(s.bInNewModel, 0);
  EXPECT_EQ(s.dZeroThreshold, 1e-6);
  // 2 to the power -53, about 1.11e-16, is half of DBL_EPSILON; the hex form states the value
  // exactly.
  EXPECT_EQ(s.dMachineEps, 0x1p-53);
  EXPECT_EQ(randomState.iSeedJx, 27);
  EXPECT_EQ(randomState.fSeedBrens, 0.5F);
  EXPECT_EQ(s.iDefNumberFormat, 770);
  EXPECT_EQ(s.bAskScenario, 0);
  EXPECT_EQ(s.bWarningMessages, 1);
  EXPECT_EQ(s.bDebugImportedMatrices, 1);
  const PlotState& p = plotState;
  EXPECT_EQ(p.iPlotVarKind, 2150);
  EXPECT_EQ(p.bPlotExit, 0);
  EXPECT_EQ(solveState.iMethodSel, 2160);
  EXPECT_EQ(p.iPlotPathKind, 2101);
  EXPECT_EQ(p.iScenVarKind, 2550);
  EXPECT_EQ(p.bScenExit, 0);
  EXPECT_EQ(p.iScenPathKind, 2500);
  EXPECT_EQ(p.bScenDeselect, 0);
  EXPECT_THAT((std::vector{p.iScenSel1, p.iScenSel2, p.iScenSel3, p.iScenSel4, p.iScenSel5}),
              ElementsAre(0, 1, 2, 3, 4));
  EXPECT_EQ(s.iMcStartState, 0);
  EXPECT_EQ(s.iMcStartControl, 0);
  EXPECT_EQ(s.nImportCols, 5);
  EXPECT_EQ(solveState.bCautionOn, 0);
  EXPECT_EQ(solveState.iCautionRow + solveState.iCautionCol + solveState.iCautionPeriod, 0);
  EXPECT_EQ(solveState.dCautionValue, 0.0);
  EXPECT_EQ(scenarioStore.nScenarios, 0);
}

// The order here is the order in which the command-line test lists its expected values; a flag
// added or moved must be changed in both places.
std::vector<int> LayoutFlags() {
  return {model.bResultsOut,      model.bResultsDebugPrint, model.bPeriodsAsColumns,
          model.bPeriodsAsRows,   model.bResultsShowOpt,    model.bResultsOptDes,
          model.bResultsFullTable};
}

TEST_F(StartupTest, WithoutACommandLineTheMainWindowIsUntitledAndEveryValueIsAtItsStart) {
  // Values a previous run could have left must not survive the start.
  settings.nImportCols = 9;
  // Both values differ from what ExpectStartupValues asks for, 5 columns and warnings on, so a
  // start that left the settings alone would fail there.
  settings.bWarningMessages = 0;
  const HWND hwnd = Start();
  EXPECT_EQ(GetWindowText(hwnd), "Pelki - (untitled)");
  EXPECT_EQ(GetClassName(hwnd), "MainWClass");
  RECT r;
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 70);
  EXPECT_EQ(r.right - r.left, 700);
  EXPECT_EQ(r.bottom - r.top, 450);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  // The edit control fills the client area and takes 32000 characters.
  RECT client, edit;
  // A client rectangle starts at 0,0, so its right and bottom are already the width and height;
  // the edit control's window rectangle is in screen coordinates and has to be subtracted.
  GetClientRect(hwnd, &client);
  GetWindowRect(mainWindow.hwndEdit, &edit);
  EXPECT_EQ(GetParent(mainWindow.hwndEdit), hwnd);
  // Without this check two empty rectangles would pass the comparisons below.
  EXPECT_GT(client.right, 0);
  EXPECT_EQ(edit.right - edit.left, client.right);
  EXPECT_EQ(edit.bottom - edit.top, client.bottom);
  EXPECT_EQ(SendMessage(mainWindow.hwndEdit, EM_GETLIMITTEXT, 0, 0), 32000);
  EXPECT_TRUE(mainWindow.szFileName.empty());
  EXPECT_EQ(mainWindow.bNeedSave, 0);
  ExpectStartupValues();
  EXPECT_TRUE(headless::ShownBoxes().empty());
  // No model yet: what needs one is grayed, New and Open are not.
  for (const UINT id : {cmd::kSave, cmd::kSaveAs, cmd::kSolveQlp, cmd::kSolveOlfPrint,
                        cmd::kDisplay, cmd::kResultsPrint})
    EXPECT_TRUE(IsGrayed(id)) << id;
  EXPECT_FALSE(IsGrayed(cmd::kNew));
  EXPECT_FALSE(IsGrayed(cmd::kOpen));
  EXPECT_TRUE(IsChecked(cmd::kWarningMessages));
  EXPECT_TRUE(IsChecked(cmd::kDebugImportedMatrices));
  EXPECT_FALSE(IsChecked(cmd::kAskScenario));
}

TEST_F(StartupTest, ACommandLineModelKeepsItsDataButItsResultsLayoutReturnsToTheStart) {
  // The shipped model with a layout that differs in every flag.
  ASSERT_EQ(ReadModelFile(std::string(PELKI_EXAMPLES) + "/simple.plk"), 1);
  // Each value is the opposite of what LayoutFlags must give after the start, 1, 0, 0, 1, 1, 0, 0,
  // so a flag carried over from the file shows up at once.
  model.bResultsOut = 0;
  model.bResultsDebugPrint = 1;
  model.bPeriodsAsColumns = 1;
  model.bPeriodsAsRows = 0;
  model.bResultsShowOpt = 0;
  model.bResultsOptDes = 1;
  model.bResultsFullTable = 1;
  const std::string path = PathOf("columns.plk");
  ASSERT_EQ(WriteModelFile(path), 1);
  // With the store emptied, the sizes and cells found after Start can only have come from the
  // written file.
  ResetModelStore();

  const HWND hwnd = Start(path);
  EXPECT_EQ(GetWindowText(hwnd), "Pelki - columns.plk");
  EXPECT_EQ(mainWindow.szFileName, path);
  EXPECT_EQ(mainWindow.szFileTitle, "columns.plk");
  EXPECT_THAT(LayoutFlags(), ElementsAre(1, 0, 0, 1, 1, 0, 0));
  EXPECT_EQ(model.iPeriodsAs, 3454);  // derived by the read, kept
  EXPECT_EQ(model.n, 2);
  EXPECT_EQ(model.nPeriods, 7);
  EXPECT_EQ(model.iCriterionForm, 400);
  EXPECT_EQ(model.iWForm, 414);
  EXPECT_EQ(model.lpszMatA(1, 0).view(), "0.2");
  EXPECT_EQ(model.lpszStateAcronyms[1].view(), "INFL");
  ExpectStartupValues();
  EXPECT_FALSE(IsGrayed(cmd::kSolveQlp));
  EXPECT_FALSE(IsGrayed(cmd::kSave));
}

TEST_F(StartupTest, ACommandLineModelThatCannotBeReadIsNamedInABox) {
  struct Case {
    std::string cmdLine;
    std::string box;
    std::string caption;
    // True when the main window keeps the path although the read failed. The missing file still
    // gives its name to the caption; the long path leaves the window untitled and szFileName
    // empty.
    bool keepsPath;
  };
  const std::string missing = PathOf("missing.plk");
  // A path longer than the path buffer is refused whole, never cut to another file's name.
  const std::string longPath = PathOf(std::string(300, 'a') + ".plk");
  const std::vector<Case> cases = {
      {missing, "File missing.plk cannot be read!", "Pelki - missing.plk", true},
      {longPath, "File " + std::string(300, 'a') + ".plk cannot be read!", "Pelki - (untitled)",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cmdLine.substr(0, 40));
    // The long name must not exist as a file either way.
    WriteBytes(PathOf("aaa.plk"), "");
    // The answer is queued before Start because the box comes up while Start is running.
    headless::ExpectBox(IDOK);
    const HWND hwnd = Start(c.cmdLine);
    // Fatal, since the lines below index the first box. It also needs ResetAll at the end of each
    // round to clear the list, or the second round would count two boxes.
    ASSERT_EQ(headless::ShownBoxes().size(), 1u);
    EXPECT_EQ(headless::ShownBoxes()[0].text, c.box);
    EXPECT_EQ(headless::ShownBoxes()[0].caption, "Pelki");
    EXPECT_EQ(headless::ShownBoxes()[0].type, MB_ICONEXCLAMATION);
    EXPECT_EQ(GetWindowText(hwnd), c.caption);
    EXPECT_EQ(mainWindow.szFileName, c.keepsPath ? c.cmdLine : "");
    EXPECT_EQ(mainWindow.bModelOpen, 0);
    EXPECT_TRUE(IsGrayed(cmd::kSolveQlp));
    // The window layer goes first and the globals after it, in the order the fixture's TearDown
    // uses.
    ResetAll();
    ResetProgramState();
  }
}

TEST_F(StartupTest, TheMessageLoopRunsUntilExitAndEndsWithCodeZero) {
  bool sawWindow = false;
  // Queued before WinMain, which does not return until its message loop ends; the callback runs
  // inside that loop, and choosing Exit is what ends it. The lambda captures sawWindow by
  // reference, and sawWindow in turn proves that the callback ran.
  headless::ExpectIdle([&] {
    sawWindow = IsWindow(mainWindow.hwndMain) != FALSE;
    EXPECT_TRUE(Choose(cmd::kExit));
  });
  EXPECT_EQ(WinMain(HINSTANCE{}, HINSTANCE{}, "", SW_SHOWNORMAL), 0);
  EXPECT_TRUE(sawWindow);
  EXPECT_FALSE(IsWindow(mainWindow.hwndMain));
}

// Returning -1 for WM_CREATE makes the creation of the window fail, which is how the test below
// provokes that error.
LRESULT RefusingWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) return -1;
  return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(StartupTest, AStartThatCannotMakeItsWindowsSaysSoAndEndsWithCodeOne) {
  struct Case {
    std::string name;
    HINSTANCE hPrev;  // non-null: classes are taken as registered
    std::string message;
  };
  const std::vector<Case> cases = {
      {"class taken", HINSTANCE{}, "Pelki: the window classes could not be registered.\n"},
      {"creation fails", static_cast<HINSTANCE>(1),
       "Pelki: the main window could not be created.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WNDCLASS wc;
    wc.lpfnWndProc = RefusingWndProc;
    wc.lpszClassName = "MainWClass";
    // The same class name serves both cases. With no previous instance WinMain registers its own
    // classes and collides with this one; with a non-null hPrev it skips registration, so the main
    // window is created from this class and refused by RefusingWndProc.
    ASSERT_TRUE(RegisterClass(wc));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(WinMain(HINSTANCE{}, c.hPrev, "", SW_SHOWNORMAL), 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.message);
    EXPECT_TRUE(GetTopLevelWindows().empty());
    ResetAll();
    ResetProgramState();
  }
}

TEST_F(StartupTest, ClassesAreRegisteredInOrderAndTheFirstFailureStopsTheRest) {
  // A clean run first shows that registration succeeds as such; ResetAll then drops the classes,
  // so the failure below is due to DescWin alone.
  ASSERT_EQ(InitApplication(HINSTANCE{}), 1);
  ResetAll();
  // "DescWin" taken: every class before it is registered, none after it is tried.
  WNDCLASS wc;
  wc.lpfnWndProc = RefusingWndProc;
  wc.lpszClassName = "DescWin";
  ASSERT_TRUE(RegisterClass(wc));
  EXPECT_EQ(InitApplication(HINSTANCE{}), 0);
  // RegisterClass serves as a probe from here on: it fails for a name that is already registered
  // and succeeds for one that is still free.
  wc.lpszClassName = "AcrUncerParaWinHolder";
  EXPECT_FALSE(RegisterClass(wc));  // registered before DescWin
  wc.lpszClassName = "DescOKWinHolder";
  EXPECT_TRUE(RegisterClass(wc));  // never tried
  wc.lpszClassName = "Trans";
  EXPECT_TRUE(RegisterClass(wc));
}

}  // namespace
