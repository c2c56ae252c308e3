#include "shell/commands/sideformat.h"

#include <string_view>
#include <utility>

#include "model/atomicfile.h"
#include "model/export_pelk.h"
#include "model/export_qlp.h"
#include "model/filedialogs.h"
#include "model/import_pelk.h"
#include "model/import_qlp.h"
#include "model/store.h"
#include "shell/commands/ids.h"
#include "shell/editors/editing_windows.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"

ExportFileState exportFiles;

namespace {

using ImportRoutine = int (*)(HWND, std::string_view, std::string_view);

// The save question, the file, the debug file, then the import into a new model named after
// the imported file. A failed import changes nothing: the model, its name and the caption
// stay as they were.
void ImportSideFormat(HWND hwnd, ImportRoutine import) {
  MainWindowState& w = mainWindow;
  if (!AskSaveQuestion(hwnd)) return;
  // Chosen into copies: the model keeps its name until the import has read the file, so a
  // command that ends early leaves Save writing the model where it did, never over the file.
  std::string path = w.szFileName;
  std::string title = w.szFileTitle;
  if (!GetModelOpenFileName(hwnd, path, title)) return;
  if (DebugFilePrompt(hwnd) == 0) return;
  CloseEditingWindows();
  const int read = import(hwnd, path, w.szDebugFile);
  if (read < 0) return;  // declined at the import's own question: nothing more to say
  if (read == 0) {
    ShowFileMessage(hwnd, "Could not read file %s!", title);
    return;
  }
  w.szFileName = std::move(path);
  w.szFileTitle = std::move(title);
  // Save then asks for a name, so the model format never overwrites the imported file.
  MarkModelFromForeignFile();
  SetTitle(hwnd, w.szFileTitle);
  w.bNeedSave = 0;
}

void ExportQlpCommand(HWND hwnd) {
  ExportFileState& f = exportFiles;
  if (!GetQlpSaveFileName(hwnd, f.szQlpExportFile, f.szQlpExportTitle)) return;
  ClearWriteError();
  if (ExportQlp(f.szQlpExportFile) == 0) ShowWriteFailure(hwnd, f.szQlpExportFile);
}

void ExportPelkCommand(HWND hwnd) {
  ExportFileState& f = exportFiles;
  if (!GetPelkSaveFileName(hwnd, f.szPelkExportFile, f.szPelkExportTitle)) return;
  // A model PELKPC cannot take gets its refusal alone: nothing failed to be written.
  if (!PelkFormsAccepted()) return;
  const int observationsBefore = model.nSizeObservations;
  ClearWriteError();
  if (ExportPelk(f.szPelkExportFile, settings.dZeroThreshold) == 0)
    ShowWriteFailure(hwnd, f.szPelkExportFile);
  // A model without observation variables leaves the export with one per state: a change
  // the save question must protect.
  if (model.nSizeObservations != observationsBefore) MarkModelChanged();
}

}  // namespace

bool RunSideFormatCommand(HWND hwnd, UINT id) {
  switch (id) {
    case cmd::kImportQlp:
      ImportSideFormat(hwnd, ImportQlp);
      return true;
    case cmd::kImportPelk:
      ImportSideFormat(hwnd, ImportPelk);
      return true;
    case cmd::kExportQlp:
      ExportQlpCommand(hwnd);
      return true;
    case cmd::kExportPelk:
      ExportPelkCommand(hwnd);
      return true;
    default:
      return false;
  }
}
