// Menus: a table of menus whose items carry their own state; a menu bar belongs to a window.
#include "platform/menu.h"

#include <map>
#include <memory>

#include "platform/backend.h"
#include "platform/messages.h"
#include "platform/resource.h"
#include "platform/window_table.h"

namespace {

// A popup item fills the popup handle and leaves the id at 0; other items do the reverse. Check
// and gray states live in the flags beside the kind bits.
struct MenuItem {
  UINT flags = 0;
  UINT id = 0;
  std::string text;
  HMENU popup{};
};

struct Menu {
  bool isPopup = false;
  std::vector<MenuItem> items;
};

// Numbering starts at 1 because handle 0 means no menu. A map keeps pointers to the other menus
// valid while menus are added or erased.
struct MenuTable {
  std::map<std::uint32_t, Menu> menus;
  std::uint32_t next = 1;
};

MenuTable& T() {
  static MenuTable table;
  return table;
}

Menu* FindMenu(HMENU h) {
  auto it = T().menus.find(static_cast<std::uint32_t>(h));
  return it == T().menus.end() ? nullptr : &it->second;
}

HMENU NewMenu(bool popup) {
  const HMENU h = static_cast<HMENU>(T().next++);
  T().menus[static_cast<std::uint32_t>(h)].isPopup = popup;
  return h;
}

// Separators are left out so that a search for id 0 cannot stop at one.
bool IsCommand(const MenuItem& item) {
  return !(item.flags & (MF_POPUP | MF_SEPARATOR));
}

// Finds an item by command (searching popups too) or by position; `holder` gets its menu.
MenuItem* FindItem(HMENU menu, UINT item, UINT flags, HMENU* holder) {
  Menu* m = FindMenu(menu);
  if (!m) return nullptr;
  // A position counts within this menu alone; popups are not searched.
  if (flags & MF_BYPOSITION) {
    if (item >= m->items.size()) return nullptr;
    if (holder) *holder = menu;
    return &m->items[item];
  }
  // Goes depth first in item order, so among items with the same id the first one met wins. The
  // returned pointer lasts only until that menu's item list grows or goes away.
  for (MenuItem& it : m->items) {
    if (IsCommand(it) && it.id == item) {
      if (holder) *holder = menu;
      return &it;
    }
    if (it.flags & MF_POPUP)
      if (MenuItem* found = FindItem(it.popup, item, flags, holder)) return found;
  }
  return nullptr;
}

void Build(HMENU menu, const std::vector<MenuItemTemplate>& items) {
  for (const MenuItemTemplate& t : items) {
    if (!t.children.empty() || (t.flags & MF_POPUP)) {
      const HMENU sub = NewMenu(true);
      // The popup must exist before it is appended, since AppendMenu refuses an unknown handle.
      Build(sub, t.children);
      // The popup handle travels in the id argument. Dropping the separator bit keeps the item a
      // plain popup: 0x0800 becomes 0x0810, then 0x0010.
      AppendMenu(menu, (t.flags | MF_POPUP) & ~MF_SEPARATOR, static_cast<UINT>(sub), t.text);
    } else {
      AppendMenu(menu, t.flags, t.id, t.text);
    }
  }
}

bool PathTo(HMENU menu, UINT id, MenuItemPath* path) {
  Menu* m = FindMenu(menu);
  if (!m) return false;
  for (int i = 0; i < static_cast<int>(m->items.size()); ++i) {
    const MenuItem& it = m->items[i];
    if (IsCommand(it) && it.id == id) {
      path->holder = menu;
      path->index = i;
      return true;
    }
    if (it.flags & MF_POPUP) {
      // Enters the popup before searching it and removes it again if the id is not there, so only
      // the real chain remains. With id 65 at index 2 of the bar's second popup, position 0 is
      // pushed and popped, then 1 is pushed, giving positions {1} and index 2.
      path->popups.push_back(it.popup);
      path->popupPositions.push_back(i);
      if (PathTo(it.popup, id, path)) return true;
      path->popups.pop_back();
      path->popupPositions.pop_back();
    }
  }
  return false;
}

}  // namespace

namespace winlayer {
void ResetMenus() {
  // Numbering restarts too, so a handle kept from before may name a different menu later.
  T() = MenuTable{};
}
}  // namespace winlayer

HMENU LoadMenu(HINSTANCE, std::string_view name) {
  const MenuTemplate* tpl = FindMenuTemplate(name);
  if (!tpl) return HMENU{};
  const HMENU bar = NewMenu(false);
  Build(bar, tpl->items);
  return bar;
}

HMENU CreateMenu() {
  return NewMenu(false);
}
HMENU CreatePopupMenu() {
  return NewMenu(true);
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT idOrPopup, std::string_view text) {
  Menu* m = FindMenu(menu);
  if (!m) return FALSE;
  MenuItem item;
  item.flags = flags;
  item.text = std::string(text);
  if (flags & MF_POPUP) {
    // Refused before anything is added, so the menu stays unchanged.
    if (!FindMenu(static_cast<HMENU>(idOrPopup))) return FALSE;
    item.popup = static_cast<HMENU>(idOrPopup);
  } else {
    item.id = idOrPopup;
  }
  FindMenu(menu)->items.push_back(std::move(item));
  CurrentBackend().MenuChanged(menu);
  return TRUE;
}

BOOL DestroyMenu(HMENU menu) {
  Menu* m = FindMenu(menu);
  if (!m) return FALSE;
  // The popups are collected first because erasing the menu frees its items. A popup attached in
  // two places goes with the first; the second attempt finds nothing and its FALSE is ignored.
  std::vector<HMENU> subs;
  for (const MenuItem& it : m->items)
    if (it.flags & MF_POPUP) subs.push_back(it.popup);
  T().menus.erase(static_cast<std::uint32_t>(menu));
  for (HMENU s : subs) DestroyMenu(s);
  return TRUE;
}

BOOL IsMenu(HMENU menu) {
  return FindMenu(menu) ? TRUE : FALSE;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
  winlayer::Window* w = winlayer::Find(hwnd);
  // Child windows cannot have a menu bar; a null menu removes the bar.
  if (!w || (w->style & WS_CHILD) || (menu != HMENU{} && !FindMenu(menu))) return FALSE;
  w->menu = menu;
  winlayer::Notify(hwnd, static_cast<int>(WindowChange::MenuBar));
  return TRUE;
}

HMENU GetMenu(HWND hwnd) {
  winlayer::Window* w = winlayer::Find(hwnd);
  // The handle is looked up again because DestroyMenu does not clear it from windows, so a
  // destroyed bar reads as none.
  return w && !(w->style & WS_CHILD) && FindMenu(w->menu) ? w->menu : HMENU{};
}

BOOL DrawMenuBar(HWND hwnd) {
  return winlayer::Find(hwnd) ? TRUE : FALSE;
}

UINT CheckMenuItem(HMENU menu, UINT item, UINT flags) {
  // Receives the menu that really holds the item, perhaps a nested popup, so the back end is told
  // about that one.
  HMENU holder{};
  MenuItem* it = FindItem(menu, item, flags, &holder);
  if (!it) return MENU_ITEM_MISSING;
  const UINT old = it->flags & MF_CHECKED;
  // MF_UNCHECKED is 0, so leaving out MF_CHECKED clears the mark. The same word also chooses the
  // lookup: 0x0408 checks by position.
  it->flags = (it->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
  CurrentBackend().MenuChanged(holder);
  return old;
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  HMENU holder{};
  MenuItem* it = FindItem(menu, item, flags, &holder);
  if (!it) return MENU_ITEM_MISSING;
  const UINT old = it->flags & (MF_GRAYED | MF_DISABLED);
  // Both bits are replaced together: a grayed item given MF_DISABLED goes from 1 to 2, and 1 is
  // returned.
  it->flags = (it->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
  CurrentBackend().MenuChanged(holder);
  return old;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  MenuItem* it = FindItem(menu, item, flags, nullptr);
  return it ? it->flags & (MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_POPUP | MF_SEPARATOR | MF_HELP)
            : MENU_ITEM_MISSING;
}

int GetMenuItemCount(HMENU menu) {
  Menu* m = FindMenu(menu);
  // -1 tells an unknown menu from an empty one, which gives 0.
  return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  Menu* m = FindMenu(menu);
  if (!m || position < 0 || position >= static_cast<int>(m->items.size())) return MENU_ITEM_MISSING;
  const MenuItem& it = m->items[position];
  return (it.flags & MF_POPUP) ? MENU_ITEM_MISSING : it.id;
}

HMENU GetSubMenu(HMENU menu, int position) {
  Menu* m = FindMenu(menu);
  if (!m || position < 0 || position >= static_cast<int>(m->items.size())) return HMENU{};
  // An item that is not a popup still has its default handle, so the result is 0.
  return m->items[position].popup;
}

std::string GetMenuString(HMENU menu, UINT item, UINT flags) {
  MenuItem* it = FindItem(menu, item, flags, nullptr);
  // An empty result means either no such item or an item without text.
  return it ? it->text : std::string();
}

BOOL FindMenuItemPath(HMENU menu, UINT id, MenuItemPath* path) {
  if (!path) return FALSE;
  *path = MenuItemPath{};
  return PathTo(menu, id, path) ? TRUE : FALSE;
}
