// The grid editor: a popup window of class "Trans" that shows one staged matrix in pages of
// four columns, every cell an edit control, with OK (the typed texts go into the staged cells)
// and Cancel. The data-entry dialogs stage the matrix and copy it back (shell/editors/data.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/fixedtext.h"
#include "platform/types.h"

// The staging area and the grid window's globals.
struct GridEditState {
  // Staging area, filled by EditMatrix for the time one matrix is edited.
  bool bStagingInUse = false;
  bool bCellsStored = false;  // the grid's OK wrote the staged cells
  bool bWholeNumbers = false;  // the cells are integers (ITHN)
  std::int32_t nEditRows = 0;
  std::int32_t nEditCols = 0;
  std::int32_t nEditCellRows = 0;
  std::int32_t nEditCellCols = 0;
  std::int32_t nEditPages = 0;
  std::string szMatrixTitle;
  std::vector<AcronymText> lpszEditRowAcr;
  std::vector<AcronymText> lpszEditColAcr;
  std::vector<TextCell> lpszEditCells;  // rows x cols, stride nEditCellCols
  // Handle tables: column labels (cols), cells (r x cols + c), column bands (pages), row
  // labels and row bands (r x pages + p).
  std::vector<HWND> phEditColHdr;
  std::vector<HWND> phEditCell;
  std::vector<HWND> phEditPageHolder;
  std::vector<HWND> phEditRowHdr;
  std::vector<HWND> phEditRowHolder;

  // The grid window.
  HWND hwndTrans{};
  HWND hwndTransOK{};
  HWND hwndTransFocus{};
  std::int16_t iTransVPos = 0;
  int nTransVMax = 0;
  int cyTransLine = 0;
  int cyTransClient = 0;
  int cxTransClient = 0;
};

extern GridEditState gridEdit;

// Edit menu of the grid window.
inline constexpr UINT kGridCut = 1200;
inline constexpr UINT kGridCopy = 1202;
inline constexpr UINT kGridPaste = 1204;
// Button bar.
inline constexpr int kGridOk = 1;
inline constexpr int kGridCancel = 200;

// Creates the grid window into hwndTrans (its WM_CREATE runs inside).
void CreateGridWin();
// The button bar and every page of the staged matrix.
void CreateGridContents();
void CreateGridBands(int row0);
// Moves the bands for scroll position `pos`.
void RelayoutGrid(int pos);
void RelayoutGridBlock(int p, int q);

// The grid's pixel line height: the character height and the row pad.
int GridLineHeight();

LRESULT GridWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT GridButtonBarWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT GridRowBandWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT GridColumnBandWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
