#include "shell/commands/file.h"

#include <filesystem>
#include <string>
#include <utility>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "model/atomicfile.h"
#include "model/filedialogs.h"
#include "model/modelfile.h"
#include "model/store.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "shell/commands/ids.h"
#include "shell/commands/sideformat.h"
#include "shell/dialogs/options.h"
#include "shell/dialogs/size.h"
#include "shell/dialogs/small.h"
#include "shell/editors/editing_windows.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"

namespace {

// The defaults of a new model; of the QLP debug-print flags only the first three.
void ApplyNewModelDefaults() {
  ModelStore& s = model;
  const Settings& d = settings;
  s.iCriterionForm = d.iDefCriterionForm;
  s.iSystemForm = d.iDefSystemForm;
  s.iForwardVars = d.iDefForwardVars;
  s.iPolicyToParam = d.iDefPolicyToParam;
  s.iZForm = d.iDefZForm;
  s.iWForm = d.iDefWForm;
  s.iLambdaForm = d.iDefLambdaForm;
  s.iXdesForm = d.iDefXdesForm;
  s.iUdesForm = d.iDefUdesForm;
  s.iStochasticTerms = d.iDefStochasticTerms;
  s.bDeterministic = d.bDefDeterministic;
  s.bAdditiveNoise = d.bDefAdditiveNoise;
  s.bParamUncertainty = d.bDefParamUncertainty;
  s.bMeasError = d.bDefMeasError;
  s.iOption450 = d.iDefOption450;
  s.iOption452 = d.iDefOption452;
  s.iRandomSource = d.iDefRandomSource;
  s.bRandomTheta0 = d.bDefRandomTheta0;
  s.bRandomX0 = d.bDefRandomX0;
  s.bNoiseSystemEq = d.bDefNoiseSystemEq;
  s.bNoiseMeasEq = d.bDefNoiseMeasEq;
  s.bNoiseParamEq = d.bDefNoiseParamEq;
  s.wOption313 = d.wDefOption313;
  debugFlags.bQlpDbgAll = debugFlags.bDefQlpDbgAll;
  debugFlags.bQlpDbgSystemEquations = debugFlags.bDefQlpDbgSystemEquations;
  debugFlags.bQlpDbgCriterion = debugFlags.bDefQlpDbgCriterion;
}

void FileNew(HWND hwnd) {
  MainWindowState& w = mainWindow;
  if (!AskSaveQuestion(hwnd)) return;
  CloseEditingWindows();
  SetWindowText(w.hwndEdit, "");
  w.szFileName.clear();
  w.szFileTitle.clear();
  SetTitle(hwnd, w.szFileTitle);
  w.bNeedSave = 0;
  ApplyNewModelDefaults();
  // The new model's name, options and sizes; a cancelled dialog does not stop the sequence.
  DialogBox(HINSTANCE{}, "Name", hwnd, NameDlgProc);
  settings.bInNewModel = 1;
  ModelOptionsDialog(hwnd, "Stochastic_Terms");
  RunSizeDialog(hwnd);
  ModelOptionsDialog(hwnd, "Functional_Forms");
  ModelOptionsDialog(hwnd, "Source_Random");
  settings.bInNewModel = 0;
  debugPrint.iNumberFormat = settings.iDefNumberFormat;
  AllocVarNamesAndResults();
  AllocModelMatrices();
  ClearAcronymTables();
  w.bModelOpen = 1;
  w.bSaveNeedsName = 0;
}

void FileOpen(HWND hwnd) {
  MainWindowState& w = mainWindow;
  if (!AskSaveQuestion(hwnd)) return;
  // Chosen into copies: a cancelled dialog or a file that cannot be read leaves the model, its
  // name, the caption and the changes flag as they were.
  std::string path = w.szFileName;
  std::string title = w.szFileTitle;
  if (!GetModelOpenFileName(hwnd, path, title)) return;
  if (ReadModelFile(path) == 0) {
    ShowFileMessage(hwnd, "Could not read file %s!", title);
    return;
  }
  CloseEditingWindows();
  w.szFileName = std::move(path);
  w.szFileTitle = std::move(title);
  w.bModelOpen = 1;
  w.bSaveNeedsName = 0;
  SetTitle(hwnd, w.szFileTitle);
  w.bNeedSave = 0;
}

LRESULT WriteCurrentModel(HWND hwnd) {
  MainWindowState& w = mainWindow;
  ClearWriteError();
  if (WriteModelFile(w.szFileName) == 0) {
    ShowWriteFailure(hwnd, w.szFileName);
    return 0;
  }
  w.bNeedSave = 0;
  return 1;
}

// The name Save As proposes: the model's own file, or for a model read from a side format
// or an example the same name as a model file, so that one Return never writes the model over
// the file it came from.
std::string ProposedModelName() {
  const MainWindowState& w = mainWindow;
  if (w.bSaveNeedsName != 1 || w.szFileName.empty()) return w.szFileName;
  return std::filesystem::path(w.szFileName).replace_extension(".plk").string();
}

LRESULT FileSaveAs(HWND hwnd) {
  MainWindowState& w = mainWindow;
  std::string path = ProposedModelName();
  std::string title = w.szFileTitle;
  if (!GetModelSaveFileName(hwnd, path, title)) return 0;
  w.szFileName = std::move(path);
  w.szFileTitle = std::move(title);
  w.bSaveNeedsName = 0;
  SetTitle(hwnd, w.szFileTitle);
  return WriteCurrentModel(hwnd);
}

LRESULT FileSave(HWND hwnd) {
  // A model from an example or an import is saved under a name the user gives.
  if (mainWindow.szFileName.empty() || mainWindow.bSaveNeedsName == 1) return FileSaveAs(hwnd);
  return WriteCurrentModel(hwnd);
}

// The three Preferences check marks shown as their flags now stand.
void SyncPreferenceChecks(HWND hwnd) {
  const HMENU bar = GetMenu(hwnd);
  const auto check = [bar](UINT id, std::int16_t flag) {
    CheckMenuItem(bar, id, flag == 1 ? MF_CHECKED : MF_UNCHECKED);
  };
  check(mainWindow.idAskScenarioMenu, settings.bAskScenario);
  check(mainWindow.idDbgImportMenu, settings.bDebugImportedMatrices);
  check(mainWindow.idWarningMenu, settings.bWarningMessages);
}

void FileClear(HWND hwnd) {
  MainWindowState& w = mainWindow;
  CloseEditingWindows();
  ReleaseModelStore();
  ClearModel(hwnd);
  w.szFileName.clear();
  w.szFileTitle.clear();
  InitSettings();
  SyncPreferenceChecks(hwnd);
  w.bModelOpen = 0;
  w.bSaveNeedsName = 0;
  // Nothing is left to save.
  w.bNeedSave = 0;
}

void FileExit(HWND hwnd) {
  if (!AskSaveQuestion(hwnd)) return;
  ReleaseModelStore();
  DestroyWindow(hwnd);
}

}  // namespace

void ReleaseModelStore() {
  // Released whatever the allocation marks say (a command-line model is not marked), so no
  // block outlives the sizes that describe it.
  FreeVarNamesAndResults();
  FreeModelMatrices();
  model.bVarNamesAllocated = 0;
  model.bMatricesAllocated = 0;
}

bool RunFileCommand(HWND hwnd, UINT id, LRESULT& result) {
  switch (id) {
    case cmd::kNew:
      FileNew(hwnd);
      return true;
    case cmd::kOpen:
      FileOpen(hwnd);
      return true;
    case cmd::kSave:
      result = FileSave(hwnd);
      return true;
    case cmd::kSaveAs:
      result = FileSaveAs(hwnd);
      return true;
    case cmd::kPrint:
      ShowFileMessage(hwnd, "Could not print file %s", mainWindow.szFileTitle);
      return true;
    case cmd::kClear:
      FileClear(hwnd);
      return true;
    case cmd::kExit:
      FileExit(hwnd);
      return true;
    default:
      return RunSideFormatCommand(hwnd, id);
  }
}
