// What an import has read, kept apart from the store until the whole file has been read, so
// that a file that turns out unreadable leaves the model as it was.
#pragma once

#include <utility>
#include <vector>

#include "model/store.h"

class StagedMatrices {
 public:
  void Add(CellMatrix ModelStore::*member, CellMatrix cells) {
    staged_.emplace_back(member, std::move(cells));
  }
  // Replaces each matrix of the store (allocated for the new sizes) by its staged cells.
  void MoveIntoStore();

 private:
  std::vector<std::pair<CellMatrix ModelStore::*, CellMatrix>> staged_;
};

// A size and its text.
void SetImportedSize(int& value, SizeText& text, int v);
// Acronyms and names "1", "2", ... for every slot of the two lists.
void LabelByNumber(AcronymList& acronyms, NameList& names);
// Period labels "0", "1", ... for every slot.
void LabelPeriods(AcronymList& labels);
