/*
 * Builds Qt menus from a window's layer menu and keeps them in step with it. Build walks the menu
 * tree and records, for each item that is not a separator, where it sits in the layer and which
 * QAction shows it. Refresh later copies state along those records, and hands over to
 * ScheduleRebuild when the tree no longer matches them. A shared list of mirrors lets
 * RefreshMenusShowing reach the bars from a menu handle alone.
 */
#include "platform/qt/qt_menus.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "platform/menu.h"
#include "platform/messages.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_windows.h"
#include "platform/window.h"

namespace qtbackend {
namespace {

// The entries are QPointers, so a mirror deleted with its menu bar turns null here by itself;
// RefreshMenusShowing drops such entries.
std::vector<QPointer<MenuMirror>>& Mirrors() {
  static std::vector<QPointer<MenuMirror>> mirrors;
  return mirrors;
}

bool AnyPopupOpen() {
  return QApplication::activePopupWidget() != nullptr;
}

}  // namespace

MenuMirror::MenuMirror(QMenuBar& bar, HWND hwnd) : QObject(&bar), bar_(bar), hwnd_(hwnd) {
  Mirrors().push_back(this);
}

bool MenuMirror::Shows(HMENU menu) const {
  return std::find(menus_.begin(), menus_.end(), menu) != menus_.end();
}

void MenuMirror::Build() {
  bar_.clear();
  // The help bar is created once and reused by later builds, so it has to be emptied along with
  // the main bar.
  if (helpBar_) helpBar_->clear();
  items_.clear();
  menus_.clear();
  counts_.clear();
  menu_ = GetMenu(hwnd_);
  if (!menu_) return;
  menus_.push_back(menu_);
  const int count = GetMenuItemCount(menu_);
  counts_.emplace_back(menu_, count);
  for (int pos = 0; pos < count; ++pos) {
    const UINT state = GetMenuState(menu_, UINT(pos), MF_BYPOSITION);
    const QString text = ToQString(GetMenuString(menu_, UINT(pos), MF_BYPOSITION));
    QMenuBar* target = &bar_;
    if (state & MF_HELP) {
      if (!helpBar_) {
        helpBar_ = new QMenuBar(&bar_);
        bar_.setCornerWidget(helpBar_, Qt::TopRightCorner);
      }
      target = helpBar_;
    }
    if (HMENU sub = GetSubMenu(menu_, pos)) {
      QMenu* popup = target->addMenu(text);
      AddPopup(*popup, menu_, pos, sub, true);
    } else if (!(state & MF_SEPARATOR)) {
      // A command directly on the bar.
      QAction* action = target->addAction(text);
      const UINT id = GetMenuItemID(menu_, pos);
      const HWND hwnd = hwnd_;
      // The handle and id are captured by value, so the handler does not read the item records,
      // which a rebuild replaces.
      connect(action, &QAction::triggered, this,
              [hwnd, id] { PostMessage(hwnd, WM_COMMAND, MAKEWPARAM(id, 0), 0); });
      items_.push_back({menu_, pos, action, false});
    }
  }
  Refresh();
}

// Calls AddItems, which calls back here for each nested popup, so the whole tree is covered. The
// popup's own menuAction is recorded under the holding menu, which lets Refresh gray or rename a
// submenu like any other item.
void MenuMirror::AddPopup(QMenu& popup, HMENU holder, int position, HMENU sub, bool topLevel) {
  items_.push_back({holder, position, popup.menuAction(), false});
  menus_.push_back(sub);
  const HWND hwnd = hwnd_;
  const HMENU bar = menu_;
  connect(&popup, &QMenu::aboutToShow, this, [this, hwnd, bar, sub, position, topLevel] {
    // The scope holds back the deletion of widgets that the messages below cause to be forgotten,
    // and Refresh comes last so that it reads the marks the program has just set.
    const ActionScope scope;
    if (topLevel) SendMessage(hwnd, WM_INITMENU, WPARAM(bar), 0);
    SendMessage(hwnd, WM_INITMENUPOPUP, WPARAM(sub), MAKELPARAM(unsigned(position), 0));
    Refresh();
  });
  AddItems(popup, sub);
}

void MenuMirror::AddItems(QMenu& into, HMENU menu) {
  const int count = GetMenuItemCount(menu);
  counts_.emplace_back(menu, count);
  // Positions count separators, though no record is kept for them: in Open, separator, Exit, the
  // last item is recorded at position 2.
  for (int pos = 0; pos < count; ++pos) {
    const UINT state = GetMenuState(menu, UINT(pos), MF_BYPOSITION);
    if (state & MF_SEPARATOR) {
      into.addSeparator();
      continue;
    }
    const QString text = ToQString(GetMenuString(menu, UINT(pos), MF_BYPOSITION));
    if (HMENU sub = GetSubMenu(menu, pos)) {
      AddPopup(*into.addMenu(text), menu, pos, sub, false);
      continue;
    }
    QAction* action = into.addAction(text);
    const UINT id = GetMenuItemID(menu, pos);
    const HWND hwnd = hwnd_;
    connect(action, &QAction::triggered, this, [this, hwnd, id] {
      // Qt has flipped the check mark itself; the program decides it.
      Refresh();
      PostMessage(hwnd, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    });
    items_.push_back({menu, pos, action, true});
  }
}

// Compares the bar's handle and the item count of each recorded menu; texts and marks are left to
// Refresh. IsMenu is tested first because a recorded submenu may have been destroyed since the
// build.
bool MenuMirror::StructureChanged() const {
  if (GetMenu(hwnd_) != menu_) return true;
  return std::any_of(counts_.begin(), counts_.end(), [](const auto& c) {
    return !IsMenu(c.first) || GetMenuItemCount(c.first) != c.second;
  });
}

void MenuMirror::Refresh() {
  if (StructureChanged()) {
    // Nothing is copied in this case, since a recorded position may now belong to a different
    // item.
    ScheduleRebuild(0);
    return;
  }
  const SyncGuard guard;
  for (const Item& item : items_) {
    const UINT state = GetMenuState(item.holder, UINT(item.position), MF_BYPOSITION);
    if (state == MENU_ITEM_MISSING) continue;
    item.action->setEnabled(!(state & (MF_GRAYED | MF_DISABLED)));
    if (item.command) {
      // Only a checked item shows a mark; an unchecked one looks like any other command.
      const bool checked = (state & MF_CHECKED) != 0;
      item.action->setCheckable(checked);
      item.action->setChecked(checked);
    }
    const QString text = ToQString(GetMenuString(item.holder, UINT(item.position), MF_BYPOSITION));
    if (item.action->text() != text) item.action->setText(text);
  }
}

void MenuMirror::ScheduleRebuild(int delayMs) {
  // Rebuilt from the event loop, never under an open popup (it may be the one showing).
  QPointer<MenuMirror> self(this);
  // Several requests may be waiting at once; after the first has rebuilt, the others find the
  // structure unchanged and do nothing. While a popup is open the check repeats every 100 ms.
  QTimer::singleShot(delayMs, this, [self] {
    if (!self || !self->StructureChanged()) return;
    if (AnyPopupOpen()) {
      self->ScheduleRebuild(100);
    } else {
      self->Build();
    }
  });
}

void RefreshMenusShowing(HMENU menu) {
  auto& mirrors = Mirrors();
  mirrors.erase(std::remove_if(mirrors.begin(), mirrors.end(), [](const auto& m) { return !m; }),
                mirrors.end());
  // Loops over a copy, so a mirror created or destroyed during a Refresh cannot invalidate the
  // iteration. A null menu refreshes every living mirror.
  for (const auto& m : std::vector<QPointer<MenuMirror>>(mirrors)) {
    if (m && (m->Shows(menu) || !menu)) m->Refresh();
  }
}

}  // namespace qtbackend
