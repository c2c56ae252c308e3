// The grid editor on matrices of the store: its layout in pages of four columns, scrolling,
// OK and Cancel, the cut to a cell's 15 characters, the refusal of "~" and the Edit menu.
#include <string>
#include <vector>

#include "model/store.h"
#include "platform/dialog.h"
#include "platform/headless.h"
#include "platform/messages.h"
#include "platform/user.h"
#include "platform/window.h"
#include "shell/editors/grid.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"
#include "tests/shell/editors_fixture.h"

namespace {

class GridEditorTest : public EditorsTest {
 protected:
  // The store of EditorsTest with a number in every cell, as the grid's OK takes only
  // numbers: cell (i, j), 1-based, reads 100 i + j ("203" for row 2, column 3).
  void OpenWithNumbers() {
    Open();
    for (const MatrixSpec& spec : ModelMatrices()) {
      CellMatrix& c = model.*spec.member;
      for (int i = 0; i < c.Rows(); ++i)
        for (int j = 0; j < c.Cols(); ++j) c(i, j) = std::to_string(100 * (i + 1) + j + 1);
    }
  }
};

int LineHeight() {
  return settings.cyChar + settings.cyRowPad;
}

std::string FirstChildText(HWND parent) {
  const std::vector<HWND> children = GetChildWindows(parent);
  return children.empty() ? std::string() : GetWindowText(children.front());
}

TEST_F(GridEditorTest, ANineColumnMatrixIsLaidOutInThreePagesAndScrollsUnderTheButtons) {
  StoreShape shape;
  shape.nTerminalPeriod = 9;  // XSIS: 3 x 9
  Open(shape);
  ASSERT_TRUE(model.lpszMatXSIS.HasShape(3, 9));
  const int h = LineHeight();
  EditThroughGrid(76, "DATAINSTOCHADD", 668, [&](HWND grid) {
    EXPECT_EQ(GetWindowText(grid), "XSIS Matrix");
    EXPECT_EQ(gridEdit.nEditPages, 3);
    int lo = 0, hi = 0;
    GetScrollRange(grid, SB_VERT, &lo, &hi);
    EXPECT_EQ(hi, 13);
    const int bandRows[] = {3, 8, 13};
    for (int p = 0; p < 3; ++p) {
      SCOPED_TRACE(p);
      EXPECT_EQ(RectInParent(GridColumnBand(p)).left, 75);
      EXPECT_EQ(RectInParent(GridColumnBand(p)).top, bandRows[p] * h - 2);
      for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(RectInParent(GridRowBand(r, p)).left, 20);
        EXPECT_EQ(RectInParent(GridRowBand(r, p)).top, (bandRows[p] + 1 + r) * h);
        EXPECT_EQ(FirstChildText(GridRowBand(r, p)), "sa" + std::to_string(r + 1));
      }
    }
    // Page 2 holds column 8 only, at the first place of its band.
    EXPECT_EQ(GetChildWindows(GridColumnBand(2)).size(), 1U);
    EXPECT_EQ(GetParent(GridCell(1, 8)), GridRowBand(1, 2));
    EXPECT_EQ(RectInParent(GridCell(1, 8)).left, 100);
    EXPECT_EQ(RectInParent(GridCell(1, 5)).left, 200);
    EXPECT_EQ(RectInParent(GridColumnLabel(8)).left, 60);
    EXPECT_EQ(GetWindowText(GridColumnLabel(8)), "t9");
    EXPECT_EQ(GetWindowText(GridCell(2, 7)), "XSIS3,8");

    headless::Scroll(grid, SB_VERT, SB_LINEDOWN);
    EXPECT_EQ(GetScrollPos(grid, SB_VERT), 1);
    EXPECT_EQ(RectInParent(GridColumnBand(0)).left, 80);
    EXPECT_EQ(RectInParent(GridColumnBand(0)).top, 2 * h - 2);
    EXPECT_EQ(RectInParent(GridRowBand(0, 0)).top, 3 * h);
    EXPECT_EQ(RectInParent(GridColumnBand(1)).top, 7 * h - 2);
    EXPECT_EQ(RectInParent(gridEdit.hwndTransOK).top, 0);
    EXPECT_EQ(RectInParent(GetDlgItem(gridEdit.hwndTransOK, 200)).left, 60);

    headless::Scroll(grid, SB_VERT, SB_THUMBPOSITION, 100);
    EXPECT_EQ(GetScrollPos(grid, SB_VERT), 13);
    headless::Scroll(grid, SB_VERT, SB_THUMBPOSITION, 0);
    headless::Scroll(grid, SB_VERT, SB_LINEUP);
    EXPECT_EQ(GetScrollPos(grid, SB_VERT), 0);
    EXPECT_EQ(RectInParent(GridColumnBand(0)).top, 3 * h - 2);
    RECT client;
    GetClientRect(grid, &client);
    headless::Scroll(grid, SB_VERT, SB_PAGEDOWN);
    EXPECT_EQ(GetScrollPos(grid, SB_VERT), std::min(13, static_cast<int>(client.bottom) / h));
  });
  EXPECT_EQ(gridEdit.hwndTrans, HWND{});
  EXPECT_FALSE(gridEdit.bStagingInUse);
}

TEST_F(GridEditorTest, OkStoresTheTypedTextsCutToFifteenCharactersAndMarksTheChange) {
  OpenWithNumbers();
  const CellMatrix before = model.lpszMatA;
  const CellMatrix otherBefore = model.lpszMatB;
  EditThroughGrid(71, "DATAINSEMF", 600, [](HWND /*grid*/) {
    EXPECT_TRUE(user::ReplaceText(GridCell(1, 2), "1234567890123456789"));
    EXPECT_TRUE(user::ReplaceText(GridCell(0, 0), "-2.5E-003"));
    ClickGridButton(1);
    EXPECT_EQ(gridEdit.hwndTrans, HWND{}) << "OK closes the grid";
  });
  EXPECT_EQ(model.lpszMatA(1, 2), "123456789012345");
  EXPECT_EQ(model.lpszMatA(0, 0), "-2.5E-003");
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if ((i == 1 && j == 2) || (i == 0 && j == 0)) continue;
      EXPECT_EQ(model.lpszMatA(i, j), before(i, j));
    }
  }
  EXPECT_EQ(mainWindow.bNeedSave, 1);
  EXPECT_EQ(model.lpszMatB, otherBefore) << "other matrices untouched";
}

// Every way of ending the grid other than an OK that changed a cell leaves the matrix and the
// changes flag as they were.
TEST_F(GridEditorTest, CancelCloseBoxAnUnchangedOkAndAnOpenGridLeaveTheMatrix) {
  struct Case {
    const char* name;
    void (*end)(HWND grid);
  };
  const Case cases[] = {
      {"Cancel", [](HWND) { ClickGridButton(200); }},
      {"close box", [](HWND grid) { headless::Close(grid); }},
      {"OK without a change",
       [](HWND) {
         user::ReplaceText(GridCell(0, 1), "102");
         ClickGridButton(1);
       }},
      {"grid still open", [](HWND) {}},
  };
  OpenWithNumbers();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CellMatrix before = model.lpszMatA;
    EditThroughGrid(71, "DATAINSEMF", 600, [&](HWND grid) {
      user::ReplaceText(GridCell(0, 0), "99");
      if (std::string(c.name) == "OK without a change") user::ReplaceText(GridCell(0, 0), "101");
      c.end(grid);
    });
    EXPECT_EQ(model.lpszMatA, before);
    EXPECT_EQ(mainWindow.bNeedSave, 0);
    EXPECT_EQ(gridEdit.hwndTrans, HWND{});
  }
  EXPECT_EQ(GetTopLevelWindows().size(), 1U) << "only the main window is left";
}

TEST_F(GridEditorTest, ATildeInACellIsRefusedAndTheGridStaysOpenUntilItIsRemoved) {
  OpenWithNumbers();
  EditThroughGrid(71, "DATAINSEMF", 601, [](HWND grid) {
    user::ReplaceText(GridCell(2, 1), "1~5");
    headless::ExpectBox(IDOK);
    ClickGridButton(1);
    ASSERT_EQ(headless::ShownBoxes().size(), 2U);
    const ShownBox& refusal = headless::ShownBoxes().back();
    EXPECT_NE(refusal.text.find("\"~\""), std::string::npos);
    EXPECT_NE(refusal.text.find("row 3, column 2"), std::string::npos);
    EXPECT_EQ(refusal.owner, HWND{});
    EXPECT_TRUE(IsWindow(grid));
    EXPECT_FALSE(gridEdit.bCellsStored);
    user::ReplaceText(GridCell(2, 1), "15");
    ClickGridButton(1);
  });
  EXPECT_EQ(model.lpszMatB(2, 1), "15");
  EXPECT_EQ(mainWindow.bNeedSave, 1);
}

// A cell takes only a text that reads completely as a number (blanks around it allowed);
// any other text is refused with a box naming the cell, the grid stays open and nothing is
// stored.
TEST_F(GridEditorTest, ACellThatIsNotANumberIsRefusedAndTheGridStaysOpen) {
  const struct {
    const char* text;
    bool number;
  } cases[] = {{"1.5", true},  {" 2 ", true}, {"1e3", true},  {"abc", false},
               {"six", false}, {"", false},   {"1,5", false}, {"1.5x", false}};
  OpenWithNumbers();
  for (const auto& c : cases) {
    SCOPED_TRACE('"' + std::string(c.text) + '"');
    const CellMatrix before = model.lpszMatA;
    mainWindow.bNeedSave = 0;
    const std::size_t boxesBefore = headless::ShownBoxes().size();
    EditThroughGrid(71, "DATAINSEMF", 600, [&c, boxesBefore](HWND grid) {
      user::ReplaceText(GridCell(1, 2), c.text);
      if (!c.number) headless::ExpectBox(IDOK);
      ClickGridButton(1);
      if (c.number) {
        EXPECT_FALSE(IsWindow(grid));
        return;
      }
      // "Finished Editing" and the refusal.
      ASSERT_EQ(headless::ShownBoxes().size(), boxesBefore + 2);
      const ShownBox& refusal = headless::ShownBoxes().back();
      EXPECT_NE(refusal.text.find("row 2, column 3"), std::string::npos) << refusal.text;
      EXPECT_NE(refusal.text.find("number"), std::string::npos) << refusal.text;
      EXPECT_EQ(refusal.owner, HWND{});
      EXPECT_TRUE(IsWindow(grid));
      EXPECT_FALSE(gridEdit.bCellsStored);
      ClickGridButton(200);
    });
    if (c.number) {
      EXPECT_EQ(model.lpszMatA(1, 2), c.text);
      EXPECT_EQ(mainWindow.bNeedSave, 1);
      model.lpszMatA = before;
    } else {
      EXPECT_EQ(model.lpszMatA, before);
      EXPECT_EQ(mainWindow.bNeedSave, 0);
    }
  }
}

// The parameter map's cells are the kind, row and column of an element: whole numbers only.
TEST_F(GridEditorTest, TheParameterMapTakesOnlyWholeNumbers) {
  OpenWithNumbers();
  for (const char* text : {"1.5", "1e3"}) {
    SCOPED_TRACE(text);
    const CellMatrix before = model.lpszMatITHN;
    EditThroughGrid(77, "DATAINSTOCH", 667, [text](HWND grid) {
      user::ReplaceText(GridCell(0, 1), text);
      headless::ExpectBox([](const ShownBox& box) {
        EXPECT_NE(box.text.find("is not a whole number"), std::string::npos) << box.text;
        EXPECT_NE(box.text.find("row 1, column 2"), std::string::npos) << box.text;
        return IDOK;
      });
      ClickGridButton(1);
      EXPECT_TRUE(IsWindow(grid));
      ClickGridButton(200);
    });
    EXPECT_EQ(model.lpszMatITHN, before);
  }
  EditThroughGrid(77, "DATAINSTOCH", 667, [](HWND) {
    user::ReplaceText(GridCell(0, 1), " 2 ");
    ClickGridButton(1);
  });
  EXPECT_EQ(model.lpszMatITHN(0, 1), " 2 ");
  // Other matrices take any number.
  EditThroughGrid(77, "DATAINSTOCH", 664, [](HWND) {
    user::ReplaceText(GridCell(0, 1), "1.5");
    ClickGridButton(1);
  });
  EXPECT_EQ(model.lpszMatSITT0(0, 1), "1.5");
}

TEST_F(GridEditorTest, TheEditMenuActsOnTheLastCellOrRowLabelThatHadTheFocus) {
  OpenWithNumbers();
  EditThroughGrid(71, "DATAINSEMF", 600, [](HWND grid) {
    user::SetFocus(GridCell(1, 1));
    EXPECT_EQ(gridEdit.hwndTransFocus, GridCell(1, 1));
    SendMessage(GridCell(1, 1), EM_SETSEL, 0, -1);
    SetClipboardText("7.5");
    EXPECT_TRUE(user::ChooseMenuItem(grid, kGridPaste));
    EXPECT_EQ(GetWindowText(GridCell(1, 1)), "7.5");
    // Column labels do not take the Edit menu's target.
    user::SetFocus(GridColumnLabel(0));
    EXPECT_EQ(gridEdit.hwndTransFocus, GridCell(1, 1));
    SendMessage(GridCell(1, 1), EM_SETSEL, 0, -1);
    EXPECT_TRUE(user::ChooseMenuItem(grid, kGridCut));
    EXPECT_EQ(GetWindowText(GridCell(1, 1)), "");
    EXPECT_EQ(GetClipboardText(), "7.5");
    // Cut and paste move the text to the cell that had the focus last.
    user::SetFocus(GridCell(0, 2));
    SendMessage(GridCell(0, 2), EM_SETSEL, 0, -1);
    EXPECT_TRUE(user::ChooseMenuItem(grid, kGridPaste));
    user::ReplaceText(GridCell(1, 1), "0");
    ClickGridButton(1);
  });
  EXPECT_EQ(model.lpszMatA(1, 1), "0");
  EXPECT_EQ(model.lpszMatA(0, 2), "7.5");
}

TEST_F(GridEditorTest, TheMatrixOwnShapeBoundsTheGridAndAnAbsentMatrixIsRefused) {
  Open();
  model.lpszMatA = CellMatrix(2, 2);  // smaller than n x n
  EditThroughGrid(71, "DATAINSEMF", 600, [](HWND /*grid*/) {
    EXPECT_EQ(gridEdit.nEditRows, 2);
    EXPECT_EQ(gridEdit.nEditCols, 2);
    user::ReplaceText(GridCell(1, 1), "4");
    ClickGridButton(1);
  });
  EXPECT_TRUE(model.lpszMatA.HasShape(2, 2));
  EXPECT_EQ(model.lpszMatA(1, 1), "4");

  model.lpszMatB.Release();
  headless::ExpectDialog("DATAINSEMF", [](HWND hDlg) {
    headless::ExpectBox(IDOK);
    headless::Click(hDlg, 601);
    headless::Click(hDlg, 200);
  });
  EXPECT_TRUE(Choose(71));
  ASSERT_FALSE(headless::ShownBoxes().empty());
  EXPECT_NE(headless::ShownBoxes().back().text.find("B matrix is not allocated"),
            std::string::npos);
  EXPECT_FALSE(model.lpszMatB.Exists());
}

TEST_F(GridEditorTest, ASecondMatrixCannotBeOpenedWhileTheFirstIsEdited) {
  Open();
  headless::ExpectDialog("DATAINSEMF", [](HWND hDlg) {
    headless::ExpectBox([hDlg](const ShownBox&) {
      const HWND firstGrid = gridEdit.hwndTrans;
      EXPECT_FALSE(user::Click(GetDlgItem(hDlg, 601)));
      EXPECT_EQ(gridEdit.hwndTrans, firstGrid);
      EXPECT_EQ(GetWindowText(firstGrid), "A Matrix");
      return IDOK;
    });
    headless::Click(hDlg, 600);
    headless::Click(hDlg, 1);
  });
  EXPECT_TRUE(Choose(71));
  EXPECT_EQ(headless::ShownBoxes().size(), 1U);
}

// A grid of rows x cols staged as EditMatrix stages one, cell (r, c) reading "r.c", opened.
HWND OpenStagedGrid(int rows, int cols) {
  GridEditState& g = gridEdit;
  g.bStagingInUse = true;
  g.bCellsStored = false;
  g.nEditRows = g.nEditCellRows = rows;
  g.nEditCols = g.nEditCellCols = cols;
  g.nEditPages = (cols + 3) / 4;
  g.szMatrixTitle = "R Matrix";
  g.lpszEditRowAcr.assign(static_cast<std::size_t>(rows), AcronymText("r"));
  g.lpszEditColAcr.assign(static_cast<std::size_t>(cols), AcronymText("c"));
  g.lpszEditCells.assign(static_cast<std::size_t>(rows) * cols, TextCell());
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      g.lpszEditCells[static_cast<std::size_t>(r) * cols + c] =
          std::to_string(r) + "." + std::to_string(c);
  g.phEditColHdr.assign(static_cast<std::size_t>(cols), HWND{});
  g.phEditCell.assign(static_cast<std::size_t>(rows) * cols, HWND{});
  g.phEditPageHolder.assign(static_cast<std::size_t>(g.nEditPages), HWND{});
  g.phEditRowHdr.assign(static_cast<std::size_t>(rows) * g.nEditPages, HWND{});
  g.phEditRowHolder.assign(static_cast<std::size_t>(rows) * g.nEditPages, HWND{});
  CreateGridWin();
  CreateGridContents();
  ShowWindow(g.hwndTrans, SW_SHOW);
  return g.hwndTrans;
}

int ControlsUnder(HWND parent) {
  int count = 0;
  for (const HWND child : GetChildWindows(parent)) count += 1 + ControlsUnder(child);
  return count;
}

int EditsUnder(HWND parent) {
  int count = 0;
  for (const HWND child : GetChildWindows(parent))
    count += (GetClassName(child) == "edit" ? 1 : 0) + EditsUnder(child);
  return count;
}

// Only the bands in view are made: a 2000 x 2000 matrix opens with as many controls as a
// matrix that just fills the window.
TEST_F(GridEditorTest, OpeningMakesTheControlsOfTheVisiblePageOnly) {
  Start();
  RECT client{};
  const int h = LineHeight();
  struct Size {
    int rows, cols;
  };
  std::vector<int> counts;
  for (const Size size : {Size{10, 10}, Size{40, 40}, Size{2000, 2000}}) {
    SCOPED_TRACE(size.rows);
    const HWND grid = OpenStagedGrid(size.rows, size.cols);
    GetClientRect(grid, &client);
    counts.push_back(ControlsUnder(grid));
    // Never more than the bands of the rows in view (with one to spare at either end), each
    // with a label and four cells, and the button bar's four controls.
    EXPECT_LE(counts.back(), 4 + (client.bottom / h + 3) * 6);
    DestroyWindow(grid);
  }
  EXPECT_LT(counts[0], counts[1]) << "10 x 10 is three pages of 12 rows, partly in view";
  EXPECT_EQ(counts[1], counts[2]);
  gridEdit = GridEditState{};
}

// Scrolling makes the bands that come into view and keeps what was typed in those that left it;
// OK stores both. (Two pages of 2000 rows: the thumb reaches the end.)
TEST_F(GridEditorTest, ScrollingAwayAndBackKeepsTypedTextsAndOkStoresEveryCell) {
  Start();
  const HWND grid = OpenStagedGrid(2000, 8);
  const int edits = EditsUnder(grid);
  EXPECT_TRUE(user::ReplaceText(GridCell(0, 1), "1.5"));
  headless::Scroll(grid, SB_VERT, SB_THUMBPOSITION, 60000);
  EXPECT_EQ(GetScrollPos(grid, SB_VERT), gridEdit.nTransVMax);
  EXPECT_EQ(GridCell(0, 1), HWND{}) << "out of view, destroyed";
  // The last page's last row is in view at the bottom.
  ASSERT_NE(GridCell(1999, 7), HWND{});
  EXPECT_EQ(GetWindowText(GridCell(1999, 7)), "1999.7");
  EXPECT_TRUE(user::ReplaceText(GridCell(1999, 7), "-7"));
  EXPECT_LE(EditsUnder(grid), edits + 8);
  headless::Scroll(grid, SB_VERT, SB_THUMBPOSITION, 0);
  ASSERT_NE(GridCell(0, 1), HWND{});
  EXPECT_EQ(GetWindowText(GridCell(0, 1)), "1.5") << "the typed text came back with its band";
  EXPECT_EQ(RectInParent(GridRowBand(0, 0)).top, 4 * LineHeight());
  EXPECT_EQ(RectInParent(GridRowBand(0, 0)).left, 20);
  ClickGridButton(1);
  EXPECT_EQ(gridEdit.hwndTrans, HWND{});
  EXPECT_TRUE(gridEdit.bCellsStored);
  EXPECT_EQ(gridEdit.lpszEditCells[1], "1.5");
  EXPECT_EQ(gridEdit.lpszEditCells[1999 * 8 + 7], "-7");
  EXPECT_EQ(gridEdit.lpszEditCells[1999 * 8 + 6], "1999.6");
  gridEdit = GridEditState{};
}

}  // namespace
