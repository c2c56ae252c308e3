/*
 * Grays or enables the menu entries that need an open model, first each item by its command id,
 * then the popup that holds the import items.
 */
#include <array>

#include "platform/menu.h"
#include "platform/messages.h"
#include "shell/editors/data.h"

namespace {

constexpr std::array<UINT, 15> kDataItems = {52, 70,   71,   75,   76,   77,   78,  79,
                                             80, 2800, 2808, 2816, 2824, 2832, 2840};

}  // namespace

void UpdateDataMenuStates(HMENU bar, bool modelOpen) {
  const UINT state = modelOpen ? MF_ENABLED : MF_GRAYED;
  for (const UINT id : kDataItems) EnableMenuItem(bar, id, MF_BYCOMMAND | state);
  // The Import: Matrices popup itself, found through its first item.
  MenuItemPath path;
  // A popup has no command id, so it is set by its position in its parent menu.
  if (FindMenuItemPath(bar, 2800, &path) == TRUE && path.popups.size() >= 2) {
    const HMENU parent = path.popups[path.popups.size() - 2];
    EnableMenuItem(parent, static_cast<UINT>(path.popupPositions.back()), MF_BYPOSITION | state);
  }
}
