// The data-entry dialogs: one button per matrix of a group. From the Data menu a button opens
// the grid editor on the matrix (EditMatrix); from File: Import: Matrices it reads the matrix
// from a matrix file.
#pragma once

#include <span>
#include <string_view>

#include "model/cellmatrix.h"
#include "model/fixedtext.h"
#include "platform/types.h"

// The label of a vector's column and of ITHN's columns: two blanks.
inline constexpr std::string_view szBlankAcr = "  ";

// The Data menu's matrix groups (71 .. 80), File: Import: Matrices (2800 .. 2840), Data:
// Acronyms (70) and Specification: Description (52); false for any other id.
bool RunDataCommand(HWND hwnd, UINT id);

INT_PTR EditMatrixDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR ImportMatrixDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
void EditMatrixCommand(HWND hDlg, int id);
void ImportMatrixCommand(HWND hDlg, int id);

// Edits `cells` in place through the grid editor: stages them with their labels, opens the
// grid, waits in the "Finished Editing" box and copies the staged cells back. At most `rows`
// x `cols` cells of the matrix (its real shape bounds them); a label list shorter than the
// matrix shows blanks. Returns 0.
int EditMatrix(int rows, int cols, std::string_view title, std::span<const AcronymText> rowLabels,
               std::span<const AcronymText> colLabels, CellMatrix& cells);
// Creates, fills and shows the grid window from the staging area.
void OpenMatrixGrid();

// Offers the data-entry items, the acronyms and description windows and File: Import:
// Matrices while a model is open, grays them
// without one.
void UpdateDataMenuStates(HMENU bar, bool modelOpen);
