// Label lists: one acronym (8 characters) or name (47 characters) per variable, period,
// parameter, observation or scenario. A list owns its slots; slot k is list[k], 0-based.
#pragma once

#include <vector>

#include "model/fixedtext.h"

using AcronymList = std::vector<AcronymText>;
using NameList = std::vector<NameText>;

// Slots 0..count-1 := " " (one blank), the list grown to count slots when shorter. Return 1.
int BlankAcronyms(int count, AcronymList& list);
int BlankNames(int count, NameList& list);
// The same for a list of any room (the room is the list's own, so no width is passed).
template <std::size_t Limit>
int BlankStringList(int count, std::vector<FixedText<Limit>>& list) {
  if (count <= 0) return 1;
  if (list.size() < static_cast<std::size_t>(count)) list.resize(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) list[static_cast<std::size_t>(k)] = " ";
  return 1;
}
