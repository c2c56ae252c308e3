// The data-entry commands and dialogs, and EditMatrix: the staging of one matrix for the grid
// editor and the copy back once the user confirms "Finished Editing".
#include "shell/editors/data.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/matrixfile.h"
#include "model/store.h"
#include "platform/cursor.h"
#include "platform/dialog.h"
#include "platform/messagebox.h"
#include "platform/window.h"
#include "shell/editors/acronyms.h"
#include "shell/editors/data_table.h"
#include "shell/editors/description.h"
#include "shell/editors/grid.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"

namespace {

constexpr int kDataOk = 1;
constexpr int kDataCancel = 200;
constexpr int kColumnsPerPage = 4;

std::size_t Index(int i) {
  return static_cast<std::size_t>(i);
}

void Box(std::string_view text, std::string_view caption) {
  MessageBox(HWND{}, text, caption, MB_OK);
}

// The system-equation template for the form, the forward variables and the maximum lead;
// empty (after the box) for a lead the templates do not cover.
std::string_view SystemTemplate() {
  const ModelStore& s = model;
  const bool tarsel = s.iSystemForm == 403;
  if (s.iForwardVars != 405) return tarsel ? "DATAINSEPI" : "DATAINSEC4";
  switch (s.nMaxLead) {
    case 1:
      return tarsel ? "DATAINSESWONE" : "DATAINSEMFONE";
    case 2:
      return tarsel ? "DATAINSESW" : "DATAINSEMF";
    case 3:
      return tarsel ? "DATAINSESWTHREE" : "DATAINSEMFTHREE";
    default:
      Box("Maximum Lead must be 1, 2 or 3.", "Error");
      return {};
  }
}

std::string_view CriterionTemplate() {
  return model.iWForm == 413 ? "DATAINCRWN" : "DATAINCRW";
}

constexpr std::string_view kTab8 = "\t\t\t\t\t\t\t\t\r";

// The Data menu's template of a group, empty when the option codes refuse it (after the box).
std::string_view EditTemplate(UINT id) {
  const int level = model.iStochasticTerms;
  const std::string deterministic =
      "Stochastic terms specification is 'deterministic'" + std::string(kTab8);
  const std::string additive = " or 'stochastic with additive noise'" + std::string(kTab8);
  switch (id) {
    case 71:
      return SystemTemplate();
    case 75:
      return CriterionTemplate();
    case 76:
      if (level == 1720) {
        Box(deterministic + " so the additive noise terms are not defined.",
            "Additive Noise Terms Not Defined!");
        return {};
      }
      return "DATAINSTOCHADD";
    case 77:
      if (level == 1720 || level == 1722) {
        Box(deterministic + additive + " so the uncertain parameter terms are not defined.",
            "Uncertain Parameter Terms Not Defined!");
        return {};
      }
      return "DATAINSTOCH";
    case 78:
      if (level == 1720 || level == 1722 || level == 1724) {
        Box(deterministic + additive + " or 'stochastic with parameter uncertainty'" +
                std::string(kTab8) + " so the measurement error terms are not defined.",
            "Measurement Error Terms Not Defined!");
        return {};
      }
      return "DATAINSTOCHDU";
    case 79:
      return "DATAINGG";
    case 80:
      if (model.iPolicyToParam == 406) {
        Box("The 'Policy to Parameter' option is set to 'No'" + std::string(kTab8) +
                " therefore the N matrix is not allocated.",
            "N Matrix Not Allocated !");
        return {};
      }
      return "DATAINN";
    default:
      return {};
  }
}

// File: Import: Matrices offers every group whatever the stochastic level, after a warning
// for two of them.
std::string_view ImportTemplate(UINT id) {
  const int level = model.iStochasticTerms;
  switch (id) {
    case 2800:
      return SystemTemplate();
    case 2808:
      return CriterionTemplate();
    case 2816:
      return "DATAINSTOCHADD";
    case 2824:
      return "DATAINSTOCH";
    case 2832:
      if (level == 1720 || level == 1724) {
        Box("If Pelk Stoch Elem are to be nonzero then change complexity to include measurement "
            "error.",
            "Warning!");
      }
      return "DATAINSTOCHDU";
    case 2840:
      if (level == 1720 || level == 1724) Box("Hello from Import HCRF.", "Warning!");
      return "DATAINGG";
    default:
      return {};
  }
}

bool IsDataCommand(UINT id) {
  return id == 71 || (id >= 75 && id <= 80);
}
bool IsImportCommand(UINT id) {
  return id >= 2800 && id <= 2840 && (id - 2800) % 8 == 0;
}

// The matrix of a button, or null after a box when the model holds no such matrix (so nothing
// reads cells that are not there).
CellMatrix* ExistingMatrix(const DataMatrix& d) {
  if (d.cells == nullptr) return nullptr;
  if (!d.cells->Exists()) {
    const std::string text =
        "The " + std::string(d.name) + " matrix is not allocated in this model.";
    MessageBox(HWND{}, text, szAppName, MB_OK | MB_ICONEXCLAMATION);
    return nullptr;
  }
  return d.cells;
}

bool IsButtonClick(WPARAM wParam) {
  return HIWORD(wParam) == BN_CLICKED;
}

void CloseDataDialog(HWND hDlg, int id) {
  InvalidateRect(mainWindow.hwndMain, nullptr, TRUE);
  EndDialog(hDlg, id);
}

void StageLabels(std::vector<AcronymText>& staged, int count, std::span<const AcronymText> labels) {
  staged.assign(Index(count), AcronymText(szBlankAcr));
  const int known = std::min(count, static_cast<int>(labels.size()));
  std::copy_n(labels.begin(), known, staged.begin());
}

void FillStaging(int rows, int cols, std::string_view title, std::span<const AcronymText> rowLabels,
                 std::span<const AcronymText> colLabels, const CellMatrix& cells) {
  GridEditState& g = gridEdit;
  g.bStagingInUse = true;
  g.bCellsStored = false;
  // The parameter map holds the kind, row and column of each parameter's element.
  g.bWholeNumbers = &cells == &model.lpszMatITHN;
  g.nEditRows = g.nEditCellRows = rows;
  g.nEditCols = g.nEditCellCols = cols;
  g.szMatrixTitle = std::string(title);
  g.nEditPages = (cols + kColumnsPerPage - 1) / kColumnsPerPage;
  StageLabels(g.lpszEditColAcr, cols, colLabels);
  StageLabels(g.lpszEditRowAcr, rows, rowLabels);
  g.lpszEditCells.assign(Index(rows * cols), TextCell());
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) g.lpszEditCells[Index(r * cols + c)] = cells(r, c);
  }
  g.phEditColHdr.assign(Index(cols), HWND{});
  g.phEditCell.assign(Index(rows * cols), HWND{});
  g.phEditPageHolder.assign(Index(g.nEditPages), HWND{});
  g.phEditRowHdr.assign(Index(rows * g.nEditPages), HWND{});
  g.phEditRowHolder.assign(Index(rows * g.nEditPages), HWND{});
}

// Copies the staged cells back when the grid's OK stored them and the matrix still has room
// for them; true when a cell changed.
bool CopyBack(CellMatrix& cells) {
  const GridEditState& g = gridEdit;
  if (!g.bCellsStored || !cells.Exists() || cells.Rows() < g.nEditRows ||
      cells.Cols() < g.nEditCols) {
    return false;
  }
  bool changed = false;
  for (int r = 0; r < g.nEditRows; ++r) {
    for (int c = 0; c < g.nEditCols; ++c) {
      const TextCell& staged = g.lpszEditCells[Index(r * g.nEditCellCols + c)];
      if (cells(r, c) != staged) changed = true;
      cells(r, c) = staged;
    }
  }
  return changed;
}

void ReleaseStaging() {
  const HWND grid = gridEdit.hwndTrans;
  gridEdit = GridEditState{};
  if (grid != HWND{}) DestroyWindow(grid);
}

void RunDataDialog(HWND hwnd, std::string_view name, bool import) {
  if (name.empty()) return;
  DialogBox(mainWindow.hInstMain, name, mainWindow.hwndMain,
            import ? DLGPROC(ImportMatrixDlgProc) : DLGPROC(EditMatrixDlgProc));
  InvalidateRect(hwnd, nullptr, TRUE);
}

}  // namespace

bool RunDataCommand(HWND hwnd, UINT id) {
  if (id == 70) {
    OpenAcronymsWindow();
    return true;
  }
  if (id == 52) {
    ShowDescriptionWindow();
    return true;
  }
  if (IsDataCommand(id)) {
    RunDataDialog(hwnd, EditTemplate(id), false);
    return true;
  }
  if (IsImportCommand(id)) {
    RunDataDialog(hwnd, ImportTemplate(id), true);
    return true;
  }
  return false;
}

INT_PTR EditMatrixDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      if (IsButtonClick(wParam)) EditMatrixCommand(hDlg, LOWORD(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR ImportMatrixDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      if (IsButtonClick(wParam)) ImportMatrixCommand(hDlg, LOWORD(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}

void EditMatrixCommand(HWND hDlg, int id) {
  if (id == kDataOk || id == kDataCancel || id == IDCANCEL) {
    CloseDataDialog(hDlg, id);
    return;
  }
  const DataMatrix d = FindDataMatrix(id);
  CellMatrix* cells = ExistingMatrix(d);
  if (cells == nullptr) return;
  const std::vector<AcronymText> blanks(Index(cells->Cols()), AcronymText(szBlankAcr));
  const std::span<const AcronymText> colLabels = d.blankColumns ? blanks : d.colLabels;
  // The box that waits for the user has no owner: the dialog is held back meanwhile, so a
  // second matrix cannot be staged over the first.
  EnableWindow(hDlg, FALSE);
  EditMatrix(cells->Rows(), cells->Cols(), d.title, d.rowLabels, colLabels, *cells);
  EnableWindow(hDlg, TRUE);
}

void ImportMatrixCommand(HWND hDlg, int id) {
  if (id == kDataOk || id == kDataCancel || id == IDCANCEL) {
    CloseDataDialog(hDlg, id);
    return;
  }
  if (id == 688) return;
  const DataMatrix d = FindDataMatrix(id);
  CellMatrix* cells = ExistingMatrix(d);
  if (cells == nullptr || cells->Rows() == 0 || cells->Cols() == 0) return;
  const CellMatrix before = *cells;
  ImportMatrix(mainWindow.hwndMain, 1, cells->Rows(), 1, cells->Cols(), *cells,
               settings.nImportCols, settings.bDebugImportedMatrices);
  if (*cells != before) MarkModelChanged();
}

int EditMatrix(int rows, int cols, std::string_view title, std::span<const AcronymText> rowLabels,
               std::span<const AcronymText> colLabels, CellMatrix& cells) {
  if (gridEdit.bStagingInUse || !cells.Exists()) return 0;
  rows = std::clamp(rows, 0, cells.Rows());
  cols = std::clamp(cols, 0, cells.Cols());
  {
    const WaitCursor wait;
    FillStaging(rows, cols, title, rowLabels, colLabels, cells);
    OpenMatrixGrid();
  }
  MessageBox(HWND{}, " ", "Finished Editing", MB_OK);
  // A grid left open is closed unsaved, as its Cancel would, so nothing writes into the
  // staging area once it is handed back.
  if (gridEdit.hwndTrans != HWND{}) DestroyWindow(gridEdit.hwndTrans);
  if (CopyBack(cells)) MarkModelChanged();
  ReleaseStaging();
  return 0;
}

void OpenMatrixGrid() {
  CreateGridWin();
  if (gridEdit.hwndTrans == HWND{}) return;
  CreateGridContents();
  ShowWindow(gridEdit.hwndTrans, SW_SHOW);
  UpdateWindow(gridEdit.hwndTrans);
  InvalidateRect(mainWindow.hwndMain, nullptr, TRUE);
}
