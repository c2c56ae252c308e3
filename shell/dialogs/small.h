// Six small modal dialogs that edit single values: the model's name and acronym ("Name"), the
// first periods of the Monte Carlo variance statistics ("OptionsMC"), the two seeds
// ("PrefSeed"), the caution experiment ("Caution_Exp"), the columns per block of imported
// matrix files ("Import_Cols") and the about box ("AboutBox"). OK reads the controls into the
// globals; Cancel only closes. Each edited value is kept as the text typed, shown again at the
// next opening, beside its number.
#pragma once

#include <cstdint>

#include "model/fixedtext.h"
#include "platform/types.h"

// Room of the texts the dialogs read, and of the model's name.
inline constexpr int kSmallEditChars = 8;
inline constexpr int kNameEditChars = 47;

using SmallEditText = FixedText<kSmallEditChars>;

// The texts as last typed; they live for the whole process (File Clear keeps them).
struct SmallDialogTexts {
  SmallEditText szSeedInt;
  SmallEditText szSeedFloat;
  std::int32_t iSeedEntered = 0;
  float fSeedEntered = 0.0F;
  SmallEditText szCautionOn;
  SmallEditText szCautionRow;
  SmallEditText szCautionCol;
  SmallEditText szCautionPeriod;
  SmallEditText szCautionValue;
  SmallEditText szImportCols;
};

extern SmallDialogTexts smallDialogs;

INT_PTR NameDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL NameCommand(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR OptionsMcDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL OptionsMcCommand(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR PrefSeedDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PrefSeedCommand(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CautionExpDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CautionExpCommand(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR ImportColsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL ImportColsCommand(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR AboutDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// The commands that show them, owned by hwnd: 51 Name (a changed name or acronym marks the
// model as changed), 57 Options: Monte Carlo, 169 Caution Experiment, 2900 Import Matrix
// Columns, 2912 Seed and 190 About. False for any other id.
bool RunSmallDialogCommand(HWND hwnd, UINT id);
