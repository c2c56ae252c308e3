/*
 * Maps selection ids to the methods they stand for through one constant table, and moves the
 * shared iMethodSel between the two id spaces. After a solve the solver flags pick a display id;
 * the count and name setters then look that id up to fill resultsState. The converters go through
 * the same rows, so plot and display ids stay in step.
 */
#include "results/methods.h"

#include <cstdint>

#include "model/store.h"
#include "platform/messagebox.h"
#include "results/results_state.h"
#include "solvers/solve_state.h"

namespace {

// Both ids come from j alone: Row(7, ...) gives plot id 2160 + 7 = 2167 and display id 3300 + 4 *
// 7 = 3328.
constexpr SelectionRow Row(int j, int count, std::array<int, 3> methods, std::string_view text) {
  return {kFirstPlotSelection + j, kFirstDisplaySelection + kDisplaySelectionStep * j, count,
          methods, text};
}

constexpr std::array<SelectionRow, kSelectionCount> kSelections = {
    Row(0, 1, {iMethodQlp, 0, 0}, "QLP"),
    Row(1, 1, {iMethodOlfWo, 0, 0}, "OLF w/o updated coef"),
    Row(2, 1, {iMethodHcfr, 0, 0}, "HCFR"),
    Row(3, 1, {iMethodCe, 0, 0}, "CE"),
    Row(4, 1, {iMethodCeWo, 0, 0}, "CEWO (CE w/o update)"),
    Row(5, 1, {iMethodOlf, 0, 0}, "OLF"),
    Row(6, 1, {iMethodOlfIn, 0, 0}, "OLIN (OLF with insight)"),
    Row(7, 2, {iMethodHcfr, iMethodCe, 0}, "HCFR-CE"),
    Row(8, 2, {iMethodCe, iMethodCeWo, 0}, "CE-CEWO"),
    Row(9, 2, {iMethodCe, iMethodOlf, 0}, "CE-OLF"),
    Row(10, 2, {iMethodCe, iMethodOlfIn, 0}, "CE-OLIN"),
    Row(11, 2, {iMethodCeWo, iMethodOlf, 0}, "CEWO-OLF"),
    Row(12, 2, {iMethodCeWo, iMethodOlfIn, 0}, "CEWO-OLIN"),
    Row(13, 2, {iMethodOlf, iMethodOlfIn, 0}, "OLF-OLIN"),
    Row(14, 3, {iMethodHcfr, iMethodCe, iMethodOlf}, "HCFR-CE-OLF"),
    Row(15, 3, {iMethodCe, iMethodOlf, iMethodOlfIn}, "CE-OLF-OLIN"),
    Row(16, 3, {iMethodCeWo, iMethodOlf, iMethodOlfIn}, "CEWO-OLF-OLIN"),
};

// Rows 0 and 1 hold QLP and OLFwo, whose codes lie below HCFR; RowMatches would turn them into a
// negative index, so the search starts here.
constexpr int kFirstCompareRow = 2;

// The Compare method flags in the order of their codes, HCFR to OLIN.
std::array<bool, 5> CheckedCompareMethods() {
  return {model.bMethodHcfr == 1, model.bMethodCe == 1, model.bMethodCeWo == 1,
          model.bMethodOlf == 1, model.bMethodOlfIn == 1};
}

// Compares sets, not order: the row's codes become flags counted from HCFR, and all five flags
// must agree. HCFR and CE checked match HCFR-CE, but neither HCFR alone nor HCFR-CE-OLF.
bool RowMatches(const SelectionRow& row, const std::array<bool, 5>& checked) {
  std::array<bool, 5> inRow{};
  for (int k = 0; k < row.count; ++k)
    inRow[static_cast<std::size_t>(row.methods[k] - iMethodHcfr)] = true;
  return inRow == checked;
}

}  // namespace

std::string_view MethodName(int code) {
  if (code < 1 || code > static_cast<int>(lpszMethodNames.size())) return {};
  return lpszMethodNames[static_cast<std::size_t>(code - 1)];
}

std::span<const SelectionRow> Selections() {
  return kSelections;
}

const SelectionRow* FindDisplaySelection(int id) {
  for (const SelectionRow& row : kSelections)
    if (row.displayId == id) return &row;
  return nullptr;
}

const SelectionRow* FindPlotSelection(int id) {
  for (const SelectionRow& row : kSelections)
    if (row.plotId == id) return &row;
  return nullptr;
}

void SetDisplayCombination() {
  int& sel = solveState.iMethodSel;
  // Cleared first, so that a set without a row leaves 0 and not the previous solve's choice.
  sel = 0;
  if (solveState.bSolveQlp == 1) {
    sel = kSelections[0].displayId;
  } else if (solveState.bSolveOlfWo == 1) {
    sel = kSelections[1].displayId;
  } else {
    const std::array<bool, 5> checked = CheckedCompareMethods();
    for (std::size_t j = kFirstCompareRow; j < kSelections.size(); ++j) {
      if (RowMatches(kSelections[j], checked)) {
        sel = kSelections[j].displayId;
        break;
      }
    }
  }
  if (sel == 0) {
    MessageBox(HWND{},
               "Display combination not yet implemented. \t\t\t\r Use Results: Display for "
               "one-by-one display.",
               "Warning!", MB_OK);
  }
}

void SetDisplayMethodCount() {
  if (const SelectionRow* row = FindDisplaySelection(solveState.iMethodSel))
    resultsState.nDisplayMethods = static_cast<std::int16_t>(row->count);
}

void SetDisplayMethodNames() {
  const SelectionRow* row = FindDisplaySelection(solveState.iMethodSel);
  if (!row) return;
  resultsState.lpszDisplayMethod1 = MethodName(row->methods[0]);
  // The count is tested because codes past it are 0, for which MethodName returns an empty name
  // that would overwrite the old one.
  if (row->count >= 2) resultsState.lpszDisplayMethod2 = MethodName(row->methods[1]);
  if (row->count >= 3) resultsState.lpszDisplayMethod3 = MethodName(row->methods[2]);
}

void PlotMethodToDisplayMethod() {
  // Plot ids end at 2176 and display ids start at 3300, so an id already converted finds no row
  // and a second call changes nothing.
  if (const SelectionRow* row = FindPlotSelection(solveState.iMethodSel))
    solveState.iMethodSel = row->displayId;
}

void DisplayMethodToPlotMethod() {
  if (const SelectionRow* row = FindDisplaySelection(solveState.iMethodSel))
    solveState.iMethodSel = row->plotId;
}
