// The description window: the model's free text in one multi-line edit, with OK (the text
// replaces the stored description) and Cancel. It is modeless and has no owner; one is open at
// a time.
#pragma once

#include <cstdint>

#include "platform/types.h"

struct DescriptionWindowState {
  HWND hwndDesc{};
  HWND hwndDescOk{};
  HWND hwndDescTextHolder{};
  HWND hwndDescEdit{};
  int nDescRows = 90;
  std::int16_t iDescScrollPos = 0;  // kept from one window to the next
  int nDescScrollMax = 20;
  int cyDescRow = 0;
  int cyDescClientPlus = 0;  // the client height plus 45
};

extern DescriptionWindowState descriptionWindow;

inline constexpr int kDescOk = 7;
inline constexpr int kDescCancel = 8;
inline constexpr UINT kDescCut = 1200;
inline constexpr UINT kDescCopy = 1202;
inline constexpr UINT kDescPaste = 1204;

// Opens a description window on the stored description; one already open is closed first, so
// its text (perhaps of another model) cannot be stored over this one.
void OpenDescWin();
// Specification: Description: the open window to the front, or a new one.
void ShowDescriptionWindow();
void CreateDescWin();
void BuildDescWin();
void LayoutDescWin(int pos);

LRESULT DescWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DescOKHolderWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void DescWinCommand(HWND hwnd, UINT message, int id, LPARAM lParam);
