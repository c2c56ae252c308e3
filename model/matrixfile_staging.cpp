/*
 * Moves matrices collected during an import into the store once its own matrices have been
 * allocated, and sets imported sizes and default number labels.
 */
#include "model/matrixfile_staging.h"

#include <cassert>
#include <string>

#include "matrix/numtext.h"

void StagedMatrices::MoveIntoStore() {
  for (auto& [member, cells] : staged_) {
    CellMatrix& target = model.*member;
    // The store was allocated from the same sizes the cells were read with.
    assert(target.HasShape(cells.Rows(), cells.Cols()) && "staged matrix of another shape");
    // Where assertions are compiled out, a matrix of another shape is skipped and its staged cells
    // are dropped by the clear below.
    if (target.HasShape(cells.Rows(), cells.Cols())) target = std::move(cells);
  }
  staged_.clear();
}

void SetImportedSize(int& value, SizeText& text, int v) {
  value = v;
  text = FormatInt("%d", v);
}

void LabelByNumber(AcronymList& acronyms, NameList& names) {
  for (std::size_t k = 0; k < acronyms.size(); ++k) acronyms[k] = std::to_string(k + 1);
  for (std::size_t k = 0; k < names.size(); ++k) names[k] = std::to_string(k + 1);
}

void LabelPeriods(AcronymList& labels) {
  for (std::size_t k = 0; k < labels.size(); ++k) labels[k] = std::to_string(k);
}
