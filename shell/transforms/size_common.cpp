/*
 * Shared steps of the size transformations: the checks before a deletion, the reshaping of square
 * matrices and the renewal of result paths and labels. The counts in the store must be final
 * before a Recreate routine runs, since it takes its dimensions from there.
 */
#include <string>

#include "platform/messagebox.h"
#include "shell/transforms/size_internal.h"

namespace transform_size {

void SetCount(int& count, SizeText& text, int value) {
  count = value;
  text = std::to_string(value);
}

// The store keeps a period count of at least 1 whenever the transformations run; should it
// not, a path gets an empty range instead of a negative one.
namespace {
int LastColumn(int first, int last) {
  // An end below first - 1 is raised to it: (0, -5) gives -1, the empty range 0..-1, while (0, 4)
  // keeps 4.
  return last < first - 1 ? first - 1 : last;
}
}  // namespace

void RecreateStatePaths() {
  ModelStore& s = model;
  for (int method = 1; method <= 7; ++method) {
    const MethodResultSet r = ResultSetOf(method);
    *r.xs = mat2(1, s.n, 0, LastColumn(0, s.nt));
    *r.xtws = mat2(1, s.n, 0, LastColumn(0, s.nt));
  }
  ForgetSolvedResults();
  s.xResultsTable = mat2(1, s.n, 0, LastColumn(0, s.nt + 1));
}

void RecreateControlPaths() {
  ModelStore& s = model;
  for (int method = 1; method <= 7; ++method) {
    const MethodResultSet r = ResultSetOf(method);
    *r.us = mat2(1, s.m, 0, LastColumn(0, s.nt - 1));
    *r.utws = mat2(1, s.m, 0, LastColumn(0, s.nt - 1));
  }
  ForgetSolvedResults();
  s.uResultsTable = mat2(1, s.m, 0, LastColumn(0, s.nt));
}

void RecreateParamPaths() {
  ModelStore& s = model;
  for (int method = 3; method <= 7; ++method) {
    const MethodResultSet r = ResultSetOf(method);
    *r.thetas = mat2(1, s.np, 0, LastColumn(0, s.nt + 1));
    *r.thetatrue = mat2(1, s.np, 0, LastColumn(0, s.nt + 1));
  }
  // Starts at 3, like the loop above, as methods 1 and 2 get no parameter paths here.
  ForgetSolvedResults(3);
}

void RecreateResultLabels() {
  ModelStore& s = model;
  s.lpszResultsLabels.clear();
  // With n 2 and m 1 this asks for 6 * 3 = 18 labels.
  BlankAcronyms(6 * (s.n + s.m), s.lpszResultsLabels);
  s.lpszResultsOptDesLabels.clear();
  BlankAcronyms(nOptDesRowsPerVar * (s.n + s.m), s.lpszResultsOptDesLabels);
}

void ShowTransformation(std::string_view text) {
  MessageBox(HWND{}, text, "Transformation", MB_OK);
}

void ResizeSquare(int size, CellMatrix& matrix) {
  ResizeCellMatrixCols(size, matrix);
  ResizeCellMatrixRows(size, matrix);
}

void DeleteSquare(int k, CellMatrix& matrix) {
  DeleteCellMatrixColumn(k, matrix);
  DeleteCellMatrixRow(k, matrix);
}

bool ConfirmDeletion(DeleteElemChoice& choice, int nOldCount, std::string_view tooLargeText,
                     int& count, SizeText& text, std::string_view refusal) {
  // The caller has already lowered the count, so it is restored first and each early return leaves
  // it right. From 4 the store goes 3, back to 4, and to 3 again only after Yes.
  SetCount(count, text, nOldCount);
  if (choice.bDeleteConfirmed == 0) return false;
  // Uses up the OK, so the same choice cannot delete twice.
  choice.bDeleteConfirmed = 0;
  if (!refusal.empty()) {
    MessageBox(HWND{}, refusal, "Warning!", MB_OK);
    return false;
  }
  const int k = choice.iDeleteElem;
  if (k < 1) {
    MessageBox(HWND{}, "Index too small.  \t\t\t\r It must be greater than zero.", "Warning!",
               MB_ICONEXCLAMATION);
    return false;
  }
  // k equal to nOldCount is valid and means the last element.
  if (k > nOldCount) {
    MessageBox(HWND{}, tooLargeText, "Warning!", MB_ICONEXCLAMATION);
    return false;
  }
  if (MessageBox(HWND{}, "Data will be lost in the deletion. Proceed?", "Warning!",
                 MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) != IDYES)
    return false;
  SetCount(count, text, nOldCount - 1);
  return true;
}

}  // namespace transform_size
