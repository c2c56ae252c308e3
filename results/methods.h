// Method names and the seventeen display selections: one method, or two or three Compare
// methods side by side. A selection lives in one of two id spaces that list the same rows in
// the same order j = 0..16: plot ids 2160 + j and display ids 3300 + 4j; 0 is no selection.
// The current selection is solveState.iMethodSel (solvers/solve_state.h).
#pragma once

#include <array>
#include <span>
#include <string_view>

// Entry code - 1 names method code 1..7 (QLP, OLFwo, HCFR, CE, CEWO, OLF, OLIN).
inline constexpr std::array<std::string_view, 7> lpszMethodNames = {"QLP",  "OLFwo", "HCFR", "CE",
                                                                    "CEWO", "OLF",   "OLIN"};
// The name of a method code, or "" for a code outside 1..7.
std::string_view MethodName(int code);

inline constexpr int kFirstPlotSelection = 2160;
inline constexpr int kFirstDisplaySelection = 3300;
inline constexpr int kDisplaySelectionStep = 4;
inline constexpr int kLastDisplaySelection = 3364;
inline constexpr int kSelectionCount = 17;

// One row of the selection table.
struct SelectionRow {
  int plotId;
  int displayId;
  int count;                   // methods shown side by side: 1, 2 or 3
  std::array<int, 3> methods;  // method codes in column order; 0 past count
  std::string_view radioText;  // the "DISPLAYS" radio
};

std::span<const SelectionRow> Selections();
// The row of a display id, or nullptr (0, plot ids and any other value).
const SelectionRow* FindDisplaySelection(int id);
// The row of a plot id, or nullptr.
const SelectionRow* FindPlotSelection(int id);

// Picks the selection for the solve that has just filled its result set: QLP, OLF without
// update, or the exact set of checked Compare methods; a set no row covers gives 0 and the
// "Warning!" box.
void SetDisplayCombination();
// nDisplayMethods from a display id in iMethodSel; 0 and plot ids leave it.
void SetDisplayMethodCount();
// lpszDisplayMethod1..3 from a display id in iMethodSel (a single leaves 2 and 3, a pair 3).
void SetDisplayMethodNames();
// Plot id 2160 + j becomes display id 3300 + 4j and the reverse; other values stay.
void PlotMethodToDisplayMethod();
void DisplayMethodToPlotMethod();
