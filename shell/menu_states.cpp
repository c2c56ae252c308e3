/*
 * Brings the menu bar in line with whether a model is open. The import commands are enabled in
 * either case, the data commands are handed to UpdateDataMenuStates, and the ids of the model
 * table are enabled or grayed together. The main window runs this at creation and before a popup
 * opens, so a change of bModelOpen shows the next time a menu drops down.
 */
#include <array>

#include "platform/menu.h"
#include "platform/messages.h"
#include "shell/commands/ids.h"
#include "shell/editors/data.h"
#include "shell/mainwindow.h"

namespace {

// The model commands the program offers now; the others stay grayed in the menu resource
// until they are built.
constexpr std::array kModelCommands = {
    cmd::kSave,
    cmd::kSaveAs,
    cmd::kExportQlp,
    cmd::kExportPelk,
    cmd::kPlotSingle,
    cmd::kPlotScenarios,
    cmd::kSolveQlp,
    cmd::kSolveQlpPrint,
    cmd::kSolveOlf,
    cmd::kSolveOlfPrint,
    cmd::kCompare,
    cmd::kComparePrint,
    cmd::kUpdStochWoUp,
    cmd::kDbgStochWoUp,
    cmd::kStochasticTerms,
    cmd::kFunctionalForms,
    cmd::kSourceRandom,
    cmd::kName,
    cmd::kOptionsMc,
    cmd::kUpdDeterministic,
    cmd::kUpdStochWithUp,
    cmd::kUpdStochMeasError,
    cmd::kDbgDeterministic,
    cmd::kDbgStochWithUp,
    cmd::kDbgStochMeasError,
    cmd::kDisplay,
    cmd::kResultsPrint,
    cmd::kSize,
    // Transformations.
    81u,
    86u,
    88u,
    90u,
    92u,
    94u,
    96u,
    98u,
    100u,
    102u,
    103u,
    104u,
    106u,
    108u,
    112u,
    114u,
    115u,
    116u,
    118u,
    119u,
    120u,
    121u,
    122u,
    123u,
};

// Commands that replace the model, offered with or without one.
constexpr std::array kFileCommands = {cmd::kImportQlp, cmd::kImportPelk};

}  // namespace

void UpdateMenuStates(HWND hwnd) {
  const HMENU bar = GetMenu(hwnd);
  if (bar == HMENU{}) return;
  for (const UINT id : kFileCommands) EnableMenuItem(bar, id, MF_BYCOMMAND | MF_ENABLED);
  const UINT state = mainWindow.bModelOpen == 1 ? MF_ENABLED : MF_GRAYED;
  UpdateDataMenuStates(bar, mainWindow.bModelOpen == 1);
  for (const UINT id : kModelCommands) {
    // Only the gray bit is compared, so a check mark does not count as a difference. A checked,
    // enabled item (8) with a model open gives 0 against 0 and is left alone.
    if ((GetMenuState(bar, id, MF_BYCOMMAND) & MF_GRAYED) != (state & MF_GRAYED)) {
      EnableMenuItem(bar, id, MF_BYCOMMAND | state);
    }
  }
}
