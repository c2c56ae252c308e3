// The grid editor: a popup window of class "Trans" that shows one staged matrix in pages of
// four columns, every cell an edit control, with OK (the typed texts go into the staged cells)
// and Cancel. The data-entry dialogs stage the matrix and copy it back (shell/editors/data.h).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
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
  // labels and row bands (r x pages + p). Only the bands of the grid rows in view are made (a
  // band's edits with it), so opening costs the same at any matrix size; the others are
  // HWND{} until scrolling brings them into view, and are destroyed when it takes them out.
  std::vector<HWND> phEditColHdr;
  std::vector<HWND> phEditCell;
  std::vector<HWND> phEditPageHolder;
  std::vector<HWND> phEditRowHdr;
  std::vector<HWND> phEditRowHolder;
  std::vector<int> madeGridRows;  // the grid rows whose band is made, ascending
  // Texts typed into cells whose band has since been destroyed, by cell index, where they
  // differ from the staged cell.
  std::unordered_map<std::size_t, std::string> keptCellTexts;
  bool bTransMoved = false;  // a scroll has moved the bands to their scrolled geometry

  // The grid window.
  HWND hwndTrans{};
  HWND hwndTransOK{};
  HWND hwndTransFocus{};
  // In rows; 32 bits, since the rows of a large matrix lie beyond a 16-bit position.
  int iTransVPos = 0;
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
// Makes the bands in view at scroll position `pos` (and destroys the others), then moves them.
void RelayoutGrid(int pos);
void RelayoutGridBlock(int p, int q);
// The text of cell (r, c): its edit's while it is made, else what was typed before its band
// left the view, else the staged cell.
std::string GridCellText(int r, int c);

// The grid's pixel line height: the character height and the row pad.
int GridLineHeight();

LRESULT GridWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT GridButtonBarWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT GridRowBandWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT GridColumnBandWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
