/*
 * Blanks the model's acronym, label and name lists, each over the element count the store holds at
 * the call, so the counts must be set first. Periods have labels but no names.
 */
#include "model/store.h"
#include "shell/mainwindow.h"

namespace {

// Empties the first count slots of one list (growing it to count slots when shorter).
template <class List>
void ZeroCharTable(int count, List& table) {
  if (count <= 0) return;
  // Lists only grow: with a count of 3, a list of 5 keeps slots 3 and 4.
  if (table.size() < static_cast<std::size_t>(count)) table.resize(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) table[static_cast<std::size_t>(k)] = "";
}

}  // namespace

void ClearAcronymTables() {
  ModelStore& s = model;
  ZeroCharTable(s.n, s.lpszStateAcronyms);
  ZeroCharTable(s.m, s.lpszControlAcronyms);
  ZeroCharTable(s.l, s.lpszExogAcronyms);
  ZeroCharTable(s.nPeriods, s.lpszPeriodLabels);
  ZeroCharTable(s.nSizeObservations, s.lpszObsAcronyms);
  ZeroCharTable(s.np, s.lpszParamAcronyms);
  ZeroCharTable(s.n, s.lpszStateNames);
  ZeroCharTable(s.m, s.lpszControlNames);
  ZeroCharTable(s.l, s.lpszExogNames);
  ZeroCharTable(s.nSizeObservations, s.lpszObsNames);
  ZeroCharTable(s.np, s.lpszParamNames);
}
