/*
 * Puts a model built in code into the started program and drives one matrix from the data dialog
 * through the grid and back. The lookups turn cell, row and page indices into window handles by
 * reading the shared gridEdit, so they need a grid staged there.
 */
#include "tests/shell/editors_fixture.h"

#include "platform/dialog.h"
#include "platform/headless.h"
#include "platform/user.h"
#include "platform/window.h"
#include "shell/editors/grid.h"
#include "shell/mainwindow.h"

void EditorsTest::Open(const StoreShape& shape) {
  Start();
  BuildStore(shape);
  // Set by hand because the store is filled directly; the menus are refreshed after it so that
  // they follow the flag.
  mainWindow.bModelOpen = 1;
  mainWindow.bNeedSave = 0;
  UpdateMenuStates(mainWindow.hwndMain);
}

void EditorsTest::EditThroughGrid(UINT menuId, std::string_view templateName, int button,
                                  const std::function<void(HWND grid)>& inGrid) {
  headless::ExpectDialog(std::string(templateName), [&](HWND hDlg) {
    // Queued before the click, since the box is answered within it: inGrid runs while the dialog
    // is still disabled.
    headless::ExpectBox([&](const ShownBox& box) {
      EXPECT_EQ(box.caption, "Finished Editing");
      EXPECT_EQ(box.owner, HWND{});
      EXPECT_FALSE(IsWindowEnabled(hDlg)) << "the dialog waits while the grid is open";
      if (gridEdit.hwndTrans != HWND{}) inGrid(gridEdit.hwndTrans);
      return IDOK;
    });
    headless::Click(hDlg, button);
    EXPECT_TRUE(IsWindowEnabled(hDlg));
    headless::Click(hDlg, 1);
  });
  EXPECT_TRUE(Choose(menuId));
}

HWND GridCell(int r, int c) {
  return gridEdit.phEditCell[static_cast<std::size_t>(r * gridEdit.nEditCellCols + c)];
}
HWND GridColumnLabel(int c) {
  return gridEdit.phEditColHdr[static_cast<std::size_t>(c)];
}
HWND GridColumnBand(int p) {
  return gridEdit.phEditPageHolder[static_cast<std::size_t>(p)];
}
HWND GridRowBand(int r, int p) {
  // Bands lie row by row, one per page: with 3 pages, row 1 on page 2 is entry 1 * 3 + 2 = 5.
  return gridEdit.phEditRowHolder[static_cast<std::size_t>(r * gridEdit.nEditPages + p)];
}

RECT RectInParent(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  POINT topLeft{r.left, r.top};
  ScreenToClient(GetParent(hwnd), &topLeft);
  return {topLeft.x, topLeft.y, topLeft.x + (r.right - r.left), topLeft.y + (r.bottom - r.top)};
}

void ClickGridButton(int id) {
  headless::Click(gridEdit.hwndTransOK, id);
}
