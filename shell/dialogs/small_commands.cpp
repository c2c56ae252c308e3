/*
 * Turns a command id into one of the six modal dialogs and tells the caller whether the id was one
 * of them. DialogBox returns only when the dialog has ended, so its work is done by the time true
 * is returned.
 */
#include <string>

#include "model/store.h"
#include "platform/dialog.h"
#include "shell/commands/ids.h"
#include "shell/dialogs/small.h"
#include "shell/mainwindow.h"

namespace {

// Copies of both texts are taken before the dialog can overwrite them; Cancel, or OK with the same
// texts, then leaves the model unmarked.
void CmdName(HWND hwnd) {
  const std::string acronym = model.szModelAcronym.str();
  const std::string name = model.szModelName.str();
  DialogBox(HINSTANCE{}, "Name", hwnd, NameDlgProc);
  // The name and acronym are saved with the model.
  if (model.szModelAcronym.view() != acronym || model.szModelName.view() != name) {
    MarkModelChanged();
  }
}

}  // namespace

bool RunSmallDialogCommand(HWND hwnd, UINT id) {
  switch (id) {
    case cmd::kName:
      CmdName(hwnd);
      return true;
    case cmd::kOptionsMc:
      DialogBox(HINSTANCE{}, "OptionsMC", hwnd, OptionsMcDlgProc);
      return true;
    case cmd::kCautionExperiment:
      DialogBox(HINSTANCE{}, "Caution_Exp", hwnd, CautionExpDlgProc);
      return true;
    case cmd::kImportCols:
      DialogBox(HINSTANCE{}, "Import_Cols", hwnd, ImportColsDlgProc);
      return true;
    case cmd::kSeed:
      DialogBox(HINSTANCE{}, "PrefSeed", hwnd, PrefSeedDlgProc);
      return true;
    case cmd::kAbout:
      DialogBox(HINSTANCE{}, "AboutBox", hwnd, AboutDlgProc);
      return true;
    default:
      return false;
  }
}
