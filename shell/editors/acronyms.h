// The acronyms window: every acronym and name of the model in rows of edits, grouped in six
// blocks (states, controls, exogenous variables, time periods, uncertain parameters,
// observation variables), with OK (the edits go into the store's lists) and Cancel. It is
// modeless and has no owner; one is open at a time.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/types.h"

// The edits of one block and the element count it was built for.
struct AcrBlockHandles {
  int nBuilt = 0;
  std::vector<HWND> phHolder;
  std::vector<HWND> phAcronym;
  std::vector<HWND> phName;  // empty for the time periods
};

enum AcrKind { kAcrStates, kAcrControls, kAcrExog, kAcrPeriods, kAcrParams, kAcrObs, kAcrKinds };

struct AcronymsWindowState {
  HWND hwndAcr{};
  HWND hwndAcrOk{};
  std::int16_t iAcrScrollPos = 0;  // kept from one window to the next
  int nAcrRows = 0;
  int cyAcrRow = 0;
  int cyAcrClient = 0;
  std::array<AcrBlockHandles, kAcrKinds> blocks;
};

extern AcronymsWindowState acronymsWindow;

inline constexpr int kAcrOk = 2;
inline constexpr int kAcrCancel = 3;

// Data: Acronyms: opens the window, or brings the open one to the front.
void OpenAcronymsWindow();
void CreateAcrWin();
void BuildAcrWin();
void LayoutAcrWin(int pos);
// The grid row of the heading of block `kind` and of its element `i`, for the built counts.
int AcrHeadingRow(int kind);

LRESULT AcrWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT AcrOKHolderWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
