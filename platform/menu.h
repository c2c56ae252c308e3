// Menus: a menu bar of popups, nested popups, separators and command items with check marks
// and graying. Choosing an item sends WM_COMMAND with its id (notification code 0) to the
// window of the menu bar, after WM_INITMENU and WM_INITMENUPOPUP for each popup on the way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

// Builds a menu from the menu template named `name` (ignoring case); 0 when there is none.
HMENU LoadMenu(HINSTANCE instance, std::string_view name);
HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL AppendMenu(HMENU menu, UINT flags, UINT idOrPopup, std::string_view text);
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);

// The menu bar of a top-level window. SetMenu does not destroy the previous menu.
BOOL SetMenu(HWND hwnd, HMENU menu);
HMENU GetMenu(HWND hwnd);
BOOL DrawMenuBar(HWND hwnd);

// Items. MF_BYCOMMAND finds the item by id in the menu and its popups; MF_BYPOSITION by index.
// The state calls return the previous state, or MENU_ITEM_MISSING.
UINT CheckMenuItem(HMENU menu, UINT item, UINT flags);   // MF_CHECKED / MF_UNCHECKED
UINT EnableMenuItem(HMENU menu, UINT item, UINT flags);  // MF_ENABLED / MF_GRAYED / MF_DISABLED
UINT GetMenuState(HMENU menu, UINT item, UINT flags);    // MF_CHECKED|MF_GRAYED|MF_POPUP|...
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);  // MENU_ITEM_MISSING for a popup or no item
HMENU GetSubMenu(HMENU menu, int position);
std::string GetMenuString(HMENU menu, UINT item, UINT flags);

// Where the item with `id` lies under `menu`: the popup holding it and its index there, with
// the chain of popups from the top (used to send WM_INITMENUPOPUP before the item is chosen).
struct MenuItemPath {
  HMENU holder{};
  int index = -1;
  std::vector<HMENU> popups;        // the popups opened on the way, outermost first
  std::vector<int> popupPositions;  // each popup's index in its parent menu
};
BOOL FindMenuItemPath(HMENU menu, UINT id, MenuItemPath* path);
