/*
 * Puts the program's globals back to known values around a test and offers helpers that drive the
 * main window as a user would. SetUp resets first and then makes an empty folder in dir_; TearDown
 * resets again and deletes it. The helpers that type or use the menu go through mainWindow, so a
 * test calls Start before them.
 */
#include "tests/shell/shell_fixture.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "model/filedialogs.h"
#include "model/store.h"
#include "platform/menu.h"
#include "platform/messages.h"
#include "platform/user.h"
#include "results/plot_state.h"
#include "results/results_state.h"
#include "results/scenario_store.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "solvers/hooks.h"
#include "solvers/random/state.h"
#include "solvers/solve_state.h"
#include "solvers/solver_results.h"

// The debug file is closed before debugPrint is overwritten, so that closing still sees the state
// the last test left. A global without a line here carries its value into the next test.
void ResetProgramState() {
  CloseDebugFile();
  debugPrint = DebugPrintState{};
  debugFlags = DebugPrintFlags{};
  ResetModelStore();
  mainWindow = MainWindowState{};
  settings = Settings{};
  // The generator as the process starts it: its seeds and no deviate held over.
  randomState.fSeedBrens = 0.5F;
  randomState.iSeedJx = 27;
  randomState.bNormalCached = 0;
  randomState.dNormalCached = 0.0;
  solveState = SolveState{};
  solveHooks = SolveHooks{};
  solverResults = SolverResults{};
  ResetResultsState();
  ResetPlotState();
  ResetScenarioStore();
  ofn = OPENFILENAME{};
}

void ShellTest::SetUp() {
  HeadlessTest::SetUp();
  ResetProgramState();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id and the suite and test names keep test processes that run side by side out of
  // each other's files.
  dir_ = std::filesystem::temp_directory_path() / ("pelki_shell_" + std::to_string(getpid()) + "_" +
                                                   info->test_suite_name() + "_" + info->name());
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
}

void ShellTest::TearDown() {
  HeadlessTest::TearDown();
  ResetProgramState();
  // With an error_code a failed deletion does not throw, so it cannot fail a test that has passed.
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

// EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
// value.
HWND ShellTest::Start(std::string_view cmdLine) {
  EXPECT_EQ(StartUp(HINSTANCE{}, HINSTANCE{}, cmdLine, SW_SHOWNORMAL), 0);
  EXPECT_NE(mainWindow.hwndMain, HWND{});
  return mainWindow.hwndMain;
}

std::string ShellTest::PathOf(std::string_view name) const {
  return (dir_ / name).string();
}

std::string ShellTest::CopyOfExample(std::string_view name) const {
  const std::string path = PathOf(name);
  WriteBytes(path, ReadBytes(std::string(PELKI_EXAMPLES) + "/simple.plk"));
  return path;
}

std::string ShellTest::ReadBytes(const std::string& path) {
  // A file that cannot be opened yields an empty string, not a failure.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ShellTest::WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ShellTest::TypeInEdit(std::string_view text) {
  EXPECT_TRUE(user::Type(mainWindow.hwndEdit, text));
}

bool ShellTest::Choose(UINT id) {
  return user::ChooseMenuItem(mainWindow.hwndMain, id) != FALSE;
}

bool ShellTest::IsGrayed(UINT id) {
  return (GetMenuState(GetMenu(mainWindow.hwndMain), id, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

bool ShellTest::IsChecked(UINT id) {
  return (GetMenuState(GetMenu(mainWindow.hwndMain), id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

bool ShellTest::SolveRan() {
  return solveState.bSolveQlp == 1 || solveState.bSolveOlfWo == 1;
}
