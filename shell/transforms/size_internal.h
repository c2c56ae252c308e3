// Pieces shared by the size transformations' files.
#pragma once

#include <string_view>

#include "model/store.h"
#include "shell/transforms/resize.h"
#include "shell/transforms/resize_lists.h"
#include "shell/transforms/size.h"

namespace transform_size {

// count := value and its text the decimal text of value.
void SetCount(int& count, SizeText& text, int value);

// Result paths and tables made anew (zero-filled) for the store's current counts and periods.
void RecreateStatePaths();    // xs and xtws of every method, xResultsTable
void RecreateControlPaths();  // us and utws of every method, uResultsTable
void RecreateParamPaths();    // thetas and thetatrue of the Monte Carlo methods
void RecreateResultLabels();  // the results table's two label tables, for n + m

// A box without owner, caption "Transformation", OK only.
void ShowTransformation(std::string_view text);

// Grow or shrink a square matrix to size x size: columns first, then rows.
void ResizeSquare(int size, CellMatrix& matrix);
// Drop column k, then row k.
void DeleteSquare(int k, CellMatrix& matrix);

// The checks every deletion makes before it reshapes anything: the dialog's answer, the index
// against the old count (with the kind's text for an index too large) and the confirmation;
// a refusal text that is not empty refuses every deletion after the dialog's OK, with a box.
// When one stops the deletion, the count and its text go back to nOldCount and false is
// returned; otherwise the count becomes nOldCount - 1 and true is returned.
bool ConfirmDeletion(DeleteElemChoice& choice, int nOldCount, std::string_view tooLargeText,
                     int& count, SizeText& text, std::string_view refusal = {});

}  // namespace transform_size
