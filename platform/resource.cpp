/*
 * Keeps the program's dialog and menu templates in one registry and hands out pointers into it.
 * Registration rejects a template that a look-up could not find or could not tell from an earlier
 * one, so each search can stop at its first match. Nothing is ever removed, so a pointer handed
 * out stays valid while the program runs.
 */
#include "platform/resource.h"

#include <deque>

#include "platform/window_table.h"

namespace {

struct Registry {
  std::deque<DialogTemplate> dialogs;  // deque: found templates stay put
  std::deque<MenuTemplate> menus;
};

// Reached from static initialisers of the resource files, so it is made on first use.
Registry& R() {
  static Registry registry;
  return registry;
}

}  // namespace

BOOL RegisterDialogTemplate(DialogTemplate tpl) {
  if (tpl.name.empty() && tpl.number == 0) return FALSE;
  if (!tpl.name.empty() && FindDialogTemplate(tpl.name)) return FALSE;
  if (tpl.number != 0 && FindDialogTemplate(tpl.number)) return FALSE;
  R().dialogs.push_back(std::move(tpl));
  return TRUE;
}

BOOL RegisterMenuTemplate(MenuTemplate menu) {
  if (menu.name.empty() || FindMenuTemplate(menu.name)) return FALSE;
  R().menus.push_back(std::move(menu));
  return TRUE;
}

const DialogTemplate* FindDialogTemplate(std::string_view name) {
  // Templates known only by number have an empty name; without this check an empty search would
  // find the first of them.
  if (name.empty()) return nullptr;
  for (const DialogTemplate& t : R().dialogs)
    if (winlayer::SameName(t.name, name)) return &t;
  return nullptr;
}

const DialogTemplate* FindDialogTemplate(int number) {
  if (number == 0) return nullptr;
  for (const DialogTemplate& t : R().dialogs)
    if (t.number == number) return &t;
  return nullptr;
}

std::vector<const DialogTemplate*> AllDialogTemplates() {
  std::vector<const DialogTemplate*> all;
  all.reserve(R().dialogs.size());
  for (const DialogTemplate& t : R().dialogs) all.push_back(&t);
  return all;
}

const MenuTemplate* FindMenuTemplate(std::string_view name) {
  for (const MenuTemplate& m : R().menus)
    if (winlayer::SameName(m.name, name)) return &m;
  return nullptr;
}

DialogBaseUnits GetDialogBaseUnits() {
  return {};
}

RECT DialogUnitsToPixels(const RECT& xywh) {
  const DialogBaseUnits u = GetDialogBaseUnits();
  // The division drops the fraction: a 50 by 14 unit control becomes 50 * 6 / 4 = 75 by 14 * 13 /
  // 8 = 22 pixels.
  return {xywh.left * u.cx / 4, xywh.top * u.cy / 8, xywh.right * u.cx / 4, xywh.bottom * u.cy / 8};
}
