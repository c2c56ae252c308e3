// Reshaping of the model's label lists (acronyms, names, period labels), in step with the
// matrices of the same kind: grow or shrink at the end, or cut one slot out of the middle.
// A list knows its own length; that length, not a count passed in, says what it holds.
// A new slot reads " " (one blank), in an acronym list and a name list alike.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "model/fixedtext.h"

template <std::size_t Limit>
using StringList = std::vector<FixedText<Limit>>;

namespace resize_detail {
inline std::size_t Count(int count) {
  return count > 0 ? static_cast<std::size_t>(count) : 0;
}
}  // namespace resize_detail

// Copies the first count slots that both lists hold.
template <std::size_t Limit>
void CopyStringList(int count, const StringList<Limit>& source, StringList<Limit>& destination) {
  const std::size_t c = std::min({resize_detail::Count(count), source.size(), destination.size()});
  std::copy_n(source.begin(), c, destination.begin());
}

// Copies slots 1..k-1 and moves slots k+1..oldCount one slot up (k is 1-based).
template <std::size_t Limit>
void CopyStringListDropItem(int k, int oldCount, const StringList<Limit>& source,
                            StringList<Limit>& destination) {
  const std::size_t old = std::min(resize_detail::Count(oldCount), source.size());
  std::size_t to = 0;
  for (std::size_t from = 0; from < old && to < destination.size(); ++from) {
    if (static_cast<long long>(from) + 1 == k) continue;
    destination[to++] = source[from];
  }
}

// Slot k (1-based) := text, cut to the slot's room; the other slots stay. A k outside the
// list changes nothing.
template <std::size_t Limit>
void SetStringListItem(int k, std::string_view text, StringList<Limit>& list) {
  if (k < 1 || static_cast<std::size_t>(k) > list.size()) return;
  list[static_cast<std::size_t>(k) - 1] = text;
}

// NewCount slots: the first min(old, new) kept, the others " ".
template <std::size_t Limit>
void ResizeStringList(int newCount, StringList<Limit>& list) {
  StringList<Limit> resized(resize_detail::Count(newCount), FixedText<Limit>(" "));
  CopyStringList(newCount, list, resized);
  list = std::move(resized);
}

// Without slot k (1-based); the later slots move one up. A k outside leaves the list as it is.
template <std::size_t Limit>
void DeleteStringListItem(int k, StringList<Limit>& list) {
  if (k < 1 || static_cast<std::size_t>(k) > list.size()) return;
  StringList<Limit> rest(list.size() - 1);
  CopyStringListDropItem(k, static_cast<int>(list.size()), list, rest);
  list = std::move(rest);
}
