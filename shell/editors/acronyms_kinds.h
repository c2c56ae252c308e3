// The six kinds of the acronyms window: their counts, store lists, holder classes and texts.
#pragma once

#include <string_view>

#include "model/lists.h"

struct AcrKindInfo {
  std::string_view title;
  std::string_view holderClass;
  std::string_view element;  // names the element in a refusal box
  int count;
  AcronymList* acronyms;
  NameList* names;  // null for the time periods
};

AcrKindInfo AcrKindOf(int kind);
