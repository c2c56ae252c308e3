// A window's menu bar as a QMenuBar built from the layer's menu. Opening a popup sends
// WM_INITMENU (the bar's first popup) and WM_INITMENUPOPUP, so the program sets its check
// marks and graying before the user sees them; choosing an item posts WM_COMMAND.
#pragma once

#include <QMenuBar>
#include <QObject>
#include <vector>

#include "platform/types.h"

namespace qtbackend {

class MenuMirror : public QObject {
 public:
  // Builds into `bar`; items marked as the help item go to a second bar in the top-right
  // corner of `bar`, where the style can place it.
  MenuMirror(QMenuBar& bar, HWND hwnd);
  // Rebuilds from GetMenu(hwnd).
  void Build();
  // Shows the check marks, graying and texts the layer holds now; rebuilds (when no popup is
  // open) if items were added or removed.
  void Refresh();
  bool Shows(HMENU menu) const;
  HMENU Menu() const { return menu_; }

 private:
  struct Item {
    HMENU holder;
    int position;
    QAction* action;
    bool command;  // an item of a popup that carries a check mark when checked
  };
  void AddItems(QMenu& into, HMENU menu);
  void AddPopup(QMenu& popup, HMENU holder, int position, HMENU sub, bool topLevel);
  bool StructureChanged() const;
  void ScheduleRebuild(int delayMs);

  QMenuBar& bar_;
  QMenuBar* helpBar_ = nullptr;
  HWND hwnd_;
  HMENU menu_{};
  std::vector<Item> items_;
  std::vector<HMENU> menus_;
  std::vector<std::pair<HMENU, int>> counts_;
};

// Refreshes every menu bar that shows `menu` (MenuChanged).
void RefreshMenusShowing(HMENU menu);

}  // namespace qtbackend
