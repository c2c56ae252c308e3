// The data-entry dialogs and the grid editor driven headless: the program started without a
// model, then a store built in code whose every cell names its place ("A2,3").
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/types.h"
#include "tests/shell/shell_fixture.h"
#include "tests/shell/transform_fixture.h"

class EditorsTest : public ShellTest {
 protected:
  // Starts the program and puts a model of `shape` in the store.
  void Open(const StoreShape& shape = {});

  // Chooses Data-menu item `menuId`, expects `templateName`, clicks matrix button `button`
  // and, while "Finished Editing" waits, runs `inGrid` on the open grid window; then the box
  // is confirmed and the dialog closed with OK.
  void EditThroughGrid(UINT menuId, std::string_view templateName, int button,
                       const std::function<void(HWND grid)>& inGrid);
};

// The edit of cell (r, c) of the open grid (0-based), its row label and column label.
HWND GridCell(int r, int c);
HWND GridColumnLabel(int c);
HWND GridColumnBand(int p);
HWND GridRowBand(int r, int p);
// A child window's rectangle in its parent's client coordinates.
RECT RectInParent(HWND hwnd);
// Clicks a push button of the grid's button bar (OK 1, Cancel 200).
void ClickGridButton(int id);
