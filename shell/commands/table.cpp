// The command table of the main window: each menu id mapped to its action, after the two
// rules every command passes: no store change while another command is in progress, and no
// model command while the store is empty.
#include "shell/commands/table.h"

#include <new>
#include <optional>

#include "model/store.h"
#include "platform/cursor.h"
#include "platform/menu.h"
#include "platform/messagebox.h"
#include "results/scenario_store.h"
#include "solvers/solver_results.h"
#include "platform/window.h"
#include "shell/commands/ids.h"
#include "shell/editors/data.h"
#include "shell/dialogs/options.h"
#include "shell/dialogs/small.h"
#include "shell/commands/examples.h"
#include "shell/commands/file.h"
#include "shell/mainwindow.h"
#include "shell/commands/other.h"
#include "shell/commands/solve.h"
#include "shell/commands/transform.h"

namespace {

// Counts a menu command for as long as it runs.
class CommandScope {
 public:
  CommandScope() { ++mainWindow.nCommandDepth; }
  ~CommandScope() { --mainWindow.nCommandDepth; }
  CommandScope(const CommandScope&) = delete;
  CommandScope& operator=(const CommandScope&) = delete;
};

// What a command that changes the store may touch, kept while it runs: a command that runs
// out of memory leaves the model, the result sets and the scenarios as they were.
struct CommandSnapshot {
  ModelStore store = model;
  ScenarioStore scenarios = scenarioStore;
  SolverResults results = solverResults;

  void Restore() {
    model = std::move(store);
    scenarioStore = std::move(scenarios);
    solverResults = results;
  }
};

void ReportNoMemory(HWND hwnd) {
  MessageBox(hwnd, "Not enough memory for this command.", szAppName, MB_OK | MB_ICONEXCLAMATION);
}

bool InRange(UINT id, UINT first, UINT last) {
  return id >= first && id <= last;
}

bool RefuseWithoutModel(HWND hwnd, UINT id) {
  if (!NeedsModel(id) || mainWindow.bModelOpen == 1) return false;
  MessageBox(hwnd, "A model must be opened or created first (File: Open or File: New).", szAppName,
             MB_OK | MB_ICONEXCLAMATION);
  return true;
}

// The commands of the table; false for an id that the table does not handle.
bool RunCommand(HWND hwnd, UINT id, LRESULT& result) {
  result = 0;
  if (RunFileCommand(hwnd, id, result)) return true;
  if (RunExampleCommand(hwnd, id)) return true;
  if (RunSolveCommand(hwnd, id)) return true;
  if (RunTransformCommand(hwnd, id)) return true;
  if (RunOptionsCommand(hwnd, id)) return true;
  if (RunSmallDialogCommand(hwnd, id)) return true;
  if (RunDataCommand(hwnd, id)) return true;
  return RunOtherCommand(hwnd, id);
}

}  // namespace

bool ChangesStore(UINT id) {
  using namespace cmd;
  // Export PELK belongs here too: it gives a model without observation variables one per state.
  return id == kNew || id == kOpen || id == kClear || id == kExit || id == kImportQlp ||
         id == kImportPelk || id == kExportPelk || InRange(id, kFirstImportMatrix, kLastImportMatrix) ||
         InRange(id, kFirstExample, kLastExample) ||
         InRange(id, kFirstTransformation, kLastTransformation) || id == kSize ||
         (InRange(id, kSolveQlp, kDbgStochMeasError)) ||
         InRange(id, kStochasticTerms, kSourceRandom) || id == kName;
}

bool NeedsModel(UINT id) {
  using namespace cmd;
  return id == kSave || id == kSaveAs || id == kExportQlp || id == kExportPelk ||
         InRange(id, kFirstImportMatrix, kLastImportMatrix) || InRange(id, kSize, kPolicyToParam) ||
         InRange(id, kFirstTransformation, kLastTransformation) ||
         InRange(id, kSolveQlp, kDbgStochMeasError) ||
         InRange(id, kStochasticTerms, kSourceRandom) || id == kName || id == kOptionsMc ||
         InRange(id, kPlotSingle, kResultsPrint);
}

bool RefuseWhileBusy() {
  if (mainWindow.nCommandDepth == 0) return false;
  MessageBox(HWND{}, "Please finish the current command first.", szAppName, MB_OK);
  return true;
}

LRESULT MainCommand(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (ChangesStore(id) && RefuseWhileBusy()) return 0;
  if (RefuseWithoutModel(hwnd, id)) return 0;
  LRESULT result = 0;
  bool handled = true;
  std::optional<CommandSnapshot> before;
  try {
    if (ChangesStore(id)) before.emplace();
  } catch (const std::bad_alloc&) {
    ReportNoMemory(hwnd);  // not even room to keep the model aside: the command does not start
    return 0;
  }
  bool outOfMemory = false;
  try {
    const CommandScope scope;
    handled = RunCommand(hwnd, id, result);
  } catch (const std::bad_alloc&) {
    outOfMemory = true;
  }
  if (outOfMemory) {
    if (before) before->Restore();
    before.reset();
    if (mainWindow.nCommandDepth == 0) {
      while (IsWaitCursorShown()) EndWaitCursor();
    }
    ReportNoMemory(hwnd);
    result = 0;
  }
  UpdateMenuStates(hwnd);
  if (!handled) return DefWindowProc(hwnd, message, wParam, lParam);
  return result;
}
