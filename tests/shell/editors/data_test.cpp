// The data-entry dialogs: which template each group shows for the option codes, the refusal
// boxes, the grid each button opens (title, shape, labels), the templates themselves, the
// matrix-file import and the menu items.
#include <set>
#include <string>
#include <vector>

#include "model/store.h"
#include "platform/dialog.h"
#include "platform/headless.h"
#include "platform/resource.h"
#include "platform/window.h"
#include "shell/editors/grid.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"
#include "tests/shell/editors_fixture.h"

namespace {

using DataDialogsTest = EditorsTest;

// Chooses the data-entry menu items with scripted answers and checks which box, template or grid
// results. Shape, Level and Forms build the model shapes for two case tables, and each case resets
// the program, opens its model, queues the expected answers and only then chooses the item. The
// grid cases go one step further and press a matrix button inside the dialog. A separate test
// reads the template data without opening a window, and the last two cover a matrix-file import
// and the graying of the items.
struct TemplateCase {
  UINT menu;
  StoreShape shape;
  // Not part of the shape: it is set on the model after opening. It decides the item 80 cases,
  // where 406 is refused and 407 opens the dialog.
  OptionCode iPolicyToParam;
  const char* box;     // caption of a box shown first, or null
  // A case may have both a box and a dialog; then the box is a warning and the dialog still opens
  // after it.
  const char* dialog;  // the template, or null when none opens
};

// For item 71 form and forward pick the template family and lead its size. 402 with 405 gives
// DATAINSEMFONE, DATAINSEMF or DATAINSEMFTHREE for leads 1 to 3, and 403 with 405 the DATAINSESW
// set. With 404 the templates are DATAINSEC4 and DATAINSEPI.
StoreShape Shape(OptionCode form, OptionCode forward, int lead, OptionCode w = 413,
                 OptionCode level = 1728) {
  StoreShape s;
  s.iSystemForm = form;
  s.iForwardVars = forward;
  s.nMaxLead = lead;
  s.iWForm = w;
  s.iStochasticTerms = level;
  return s;
}

StoreShape Level(OptionCode level) {
  // The other codes stay fixed, so cases built with this differ in the stochastic level alone.
  return Shape(402, 405, 2, 413, level);
}

TEST_F(DataDialogsTest, EachGroupShowsTheTemplateItsOptionCodesCallForOrItsRefusal) {
  // The level opens the stochastic items step by step: 1720 refuses item 76, 1722 admits 76 but
  // refuses 77, 1724 admits 77 but refuses 78, and 1728 admits 78. The items from 2800 up are more
  // lenient: 2816 and 2824 open at 1720 without a box, and 2832 at 1724 and 2840 at 1720 warn and
  // then open. A lead outside 1 to 3 is an error in either group, as 4 for item 71 and 0 for item
  // 2800 show.
  const TemplateCase cases[] = {
      {71, Shape(402, 404, 2), 407, nullptr, "DATAINSEC4"},
      {71, Shape(402, 405, 1), 407, nullptr, "DATAINSEMFONE"},
      {71, Shape(402, 405, 2), 407, nullptr, "DATAINSEMF"},
      {71, Shape(402, 405, 3), 407, nullptr, "DATAINSEMFTHREE"},
      {71, Shape(403, 404, 2), 407, nullptr, "DATAINSEPI"},
      {71, Shape(403, 405, 1), 407, nullptr, "DATAINSESWONE"},
      {71, Shape(403, 405, 2), 407, nullptr, "DATAINSESW"},
      {71, Shape(403, 405, 3), 407, nullptr, "DATAINSESWTHREE"},
      {71, Shape(402, 405, 4), 407, "Error", nullptr},
      {2800, Shape(403, 405, 0), 407, "Error", nullptr},
      {2800, Shape(403, 405, 2), 407, nullptr, "DATAINSESW"},
      {75, Shape(402, 405, 2, 413), 407, nullptr, "DATAINCRWN"},
      {75, Shape(402, 405, 2, 414), 407, nullptr, "DATAINCRW"},
      {2808, Shape(402, 405, 2, 412), 407, nullptr, "DATAINCRW"},
      {76, Level(1720), 407, "Additive Noise Terms Not Defined!", nullptr},
      {76, Level(1722), 407, nullptr, "DATAINSTOCHADD"},
      {2816, Level(1720), 407, nullptr, "DATAINSTOCHADD"},
      {77, Level(1722), 407, "Uncertain Parameter Terms Not Defined!", nullptr},
      {77, Level(1724), 407, nullptr, "DATAINSTOCH"},
      {2824, Level(1720), 407, nullptr, "DATAINSTOCH"},
      {78, Level(1724), 407, "Measurement Error Terms Not Defined!", nullptr},
      {78, Level(1728), 407, nullptr, "DATAINSTOCHDU"},
      {2832, Level(1724), 407, "Warning!", "DATAINSTOCHDU"},
      {2832, Level(1722), 407, nullptr, "DATAINSTOCHDU"},
      {79, Level(1720), 407, nullptr, "DATAINGG"},
      {2840, Level(1720), 407, "Warning!", "DATAINGG"},
      {80, Level(1728), 406, "N Matrix Not Allocated !", nullptr},
      {80, Level(1728), 407, nullptr, "DATAINN"},
  };
  for (const TemplateCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.menu) + " " + (c.dialog ? c.dialog : "-"));
    // Boxes and dialogs are counted per case below, so the records of the previous case must be
    // gone.
    ResetAll();
    ResetProgramState();
    Open(c.shape);
    model.iPolicyToParam = c.iPolicyToParam;
    // Queued ahead of the dialog, in the order in which a warning case shows them.
    if (c.box != nullptr) headless::ExpectBox(IDOK);
    if (c.dialog != nullptr) {
      // 200 is Cancel, so the dialog ends without opening a grid.
      headless::ExpectDialog(c.dialog, [](HWND hDlg) { headless::Click(hDlg, 200); });
    }
    // Choosing succeeds even when a box refuses the request, because the item itself is enabled.
    EXPECT_TRUE(Choose(c.menu));
    if (c.box != nullptr) {
      ASSERT_EQ(headless::ShownBoxes().size(), 1U);
      EXPECT_EQ(headless::ShownBoxes()[0].caption, c.box);
      EXPECT_EQ(headless::ShownBoxes()[0].owner, HWND{});
    } else {
      EXPECT_TRUE(headless::ShownBoxes().empty());
    }
    EXPECT_EQ(headless::ShownDialogs().size(), c.dialog != nullptr ? 1U : 0U);
    EXPECT_THAT(headless::Failures(), ::testing::IsEmpty());
    // A queued answer that was never used would remain here, so this catches a box or dialog that
    // failed to appear.
    EXPECT_EQ(headless::PendingScripts(), 0);
  }
  // The texts of the boxes, once each.
  ResetAll();
  ResetProgramState();
  Open(Shape(402, 405, 5));
  headless::ExpectBox(IDOK);
  EXPECT_TRUE(Choose(71));
  EXPECT_EQ(headless::ShownBoxes().at(0).text, "Maximum Lead must be 1, 2 or 3.");
  // Changed in the open model without a reset, so the next box is the second one recorded, at
  // index 1.
  model.iStochasticTerms = 1722;
  headless::ExpectBox(IDOK);
  EXPECT_TRUE(Choose(77));
  // The tabs and carriage returns belong to the message and are compared exactly.
  EXPECT_EQ(headless::ShownBoxes().at(1).text,
            "Stochastic terms specification is 'deterministic'\t\t\t\t\t\t\t\t\r or 'stochastic "
            "with additive noise'\t\t\t\t\t\t\t\t\r so the uncertain parameter terms are not "
            "defined.");
}

struct GridCase {
  UINT menu;
  const char* dialog;
  int button;
  StoreShape shape;
  const char* title;
  // Sizes of the whole matrix, not of the visible page: eight time columns take two pages, while
  // four fit on one.
  int rows, cols, pages;
  const char* rowLabel0;
  const char* colLabel0;
  // Label of column cols - 1; in a one-column grid it is the same label as colLabel0.
  const char* colLabelLast;
  // The name of the matrix followed by row and column from 1, so "D21,1" is D2 at row 1, column 1.
  const char* cell00;
};

// The last period counts from 0: terminal 3 gives the periods t1 to t4 and 7 gives t1 to t8.
StoreShape Forms(OptionCode w, OptionCode xdes, OptionCode z = 410, int terminal = 3) {
  StoreShape s;
  s.iWForm = w;
  s.iXdesForm = xdes;
  s.iZForm = z;
  s.nTerminalPeriod = terminal;
  return s;
}

TEST_F(DataDialogsTest, EachButtonOpensItsMatrixWithItsTitleShapeAndLabels) {
  const StoreShape four = Forms(413, 417);  // 4 periods
  // The codes change the shape of a grid under the same button. Z is a single column with 410 and
  // a matrix over time with 411; W goes from one column to one per period between 413 and 414, and
  // XDES is time varying with 418. Not every time matrix covers all four periods: ZT and ETAS have
  // columns t1 to t3, ZETAS has t2 to t4.
  const GridCase cases[] = {
      {71, "DATAINSEMF", 604, four, "D2 Matrix", 3, 3, 1, "sa1", "sa1", "sa3", "D21,1"},
      {71, "DATAINSEMF", 602, four, "C Matrix", 3, 3, 1, "sa1", "ea1", "ea3", "C1,1"},
      {71, "DATAINSEMF", 606, four, "Z Elements", 3, 1, 1, "ea1", "  ", "  ", "Z1,1"},
      {71, "DATAINSEMF", 606, Forms(413, 417, 411), "ZT Elements", 3, 3, 1, "ea1", "t1", "t3",
       "ZT1,1"},
      {71, "DATAINSEMF", 615, four, "X0 Vector", 3, 1, 1, "sa1", "  ", "  ", "X01,1"},
      {75, "DATAINCRWN", 653, four, "W  - Enter Diagonal Elements Only", 3, 1, 1, "sa1", "  ", "  ",
       "W1,1"},
      {75, "DATAINCRWN", 654, four, "WN  - Enter Diagonal Elements Only", 3, 1, 1, "sa1", "  ",
       "  ", "WN1,1"},
      {75, "DATAINCRW", 653, Forms(414, 417), "W  - Enter Diagonal Elements Only", 3, 4, 1, "sa1",
       "t1", "t4", "WT1,1"},
      {75, "DATAINCRWN", 657, Forms(413, 418), "XDES Matrix - Time Varying", 3, 4, 1, "sa1", "t1",
       "t4", "XDEST1,1"},
      {75, "DATAINCRWN", 657, Forms(413, 418, 410, 7), "XDES Matrix - Time Varying", 3, 8, 2, "sa1",
       "t1", "t8", "XDEST1,1"},
      {75, "DATAINCRWN", 655, four, "LAMBDA  - Enter Diagonal Elements Only", 3, 1, 1, "ca1", "  ",
       "  ", "LAMBDA1,1"},
      {77, "DATAINSTOCH", 667, four, "ITHN Matrix", 3, 3, 1, "pa1", "  ", "  ", "ITHN1,1"},
      {77, "DATAINSTOCH", 664, four, "SITTO Matrix", 3, 3, 1, "pa1", "pa1", "pa3", "SITT01,1"},
      {78, "DATAINSTOCHDU", 676, four, "ZETAS Matrix", 3, 3, 1, "oa1", "t2", "t4", "ZETAS1,1"},
      {78, "DATAINSTOCHDU", 677, four, "ETAS Matrix", 3, 3, 1, "pa1", "t1", "t3", "ETAS1,1"},
      {78, "DATAINSTOCHDU", 671, four, "H Matrix", 3, 3, 1, "oa1", "sa1", "sa3", "H1,1"},
      {79, "DATAINGG", 685, four, "G Handcrafted Fb Rule Matrix", 3, 3, 1, "ca1", "sa1", "sa3",
       "G1,1"},
      {80, "DATAINN", 688, four, "N - Policy to Parameter Effect", 3, 3, 1, "pa1", "ca1", "ca3",
       "N1,1"},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.title + std::string(" ") + std::to_string(c.button));
    ResetAll();
    ResetProgramState();
    Open(c.shape);
    // These checks run inside the callback, while the grid is open and gridEdit describes it.
    EditThroughGrid(c.menu, c.dialog, c.button, [&](HWND grid) {
      EXPECT_EQ(GetWindowText(grid), c.title);
      EXPECT_EQ(gridEdit.nEditRows, c.rows);
      EXPECT_EQ(gridEdit.nEditCols, c.cols);
      EXPECT_EQ(gridEdit.nEditPages, c.pages);
      const std::vector<HWND> rowBand = GetChildWindows(GridRowBand(0, 0));
      // A failure here leaves only the callback; the checks after the grid still run for this
      // case. It also guards front(), which needs a non-empty list.
      ASSERT_FALSE(rowBand.empty());
      EXPECT_EQ(GetWindowText(rowBand.front()), c.rowLabel0);
      EXPECT_EQ(GetWindowText(GridColumnLabel(0)), c.colLabel0);
      // For the eight-period XDES this label lies on the second page.
      EXPECT_EQ(GetWindowText(GridColumnLabel(c.cols - 1)), c.colLabelLast);
      EXPECT_EQ(GetWindowText(GridCell(0, 0)), c.cell00);
    });
    EXPECT_THAT(headless::Failures(), ::testing::IsEmpty());
    EXPECT_EQ(headless::PendingScripts(), 0);
  }
}

// The templates: OK 1, Cancel 200 and one automatic radio button per matrix with its text, every
// control inside its dialog and none over another.
struct TemplateSpec {
  const char* name;
  const char* caption;
  // Ids and texts in template order; the test compares whole vectors, so a changed order fails as
  // well.
  std::vector<std::pair<int, std::string>> buttons;
};

bool Overlap(const RECT& a, const RECT& b) {
  // Right and bottom are sizes again, and edges that touch do not count: a button at top 10 with
  // height 12 leaves top 22 free for the next.
  return a.left < b.left + b.right && b.left < a.left + a.right && a.top < b.top + b.bottom &&
         b.top < a.top + a.bottom;
}

TEST(DataTemplates, EveryTemplateHasItsButtonsOkAndCancelAndNoControlOverAnother) {
  const std::vector<std::pair<int, std::string>> regular = {{600, "A"}, {601, "B"}, {602, "C"}};
  const std::pair<int, std::string> z{606, "Z"}, x0{615, "X0"};
  const std::vector<std::pair<int, std::string>> tarsel = {
      {607, "A0"}, {608, "A1"}, {609, "B1"}, {610, "C1"}};
  // Takes the first list by value, so regular and tarsel stay unchanged and can start several
  // specs.
  auto with = [](std::vector<std::pair<int, std::string>> v,
                 std::vector<std::pair<int, std::string>> more) {
    v.insert(v.end(), more.begin(), more.end());
    return v;
  };
  // The D and DHAT buttons grow with the lead and stand before Z and X0, which keeps the order the
  // templates list them in.
  const std::vector<TemplateSpec> specs = {
      {"DATAINSEC4", "System Equations", with(regular, {z, x0})},
      {"DATAINSEMFONE", "System Equations", with(regular, {{603, "D1"}, z, x0})},
      {"DATAINSEMF", "System Equations", with(regular, {{603, "D1"}, {604, "D2"}, z, x0})},
      {"DATAINSEMFTHREE", "System Equations",
       with(regular, {{603, "D1"}, {604, "D2"}, {605, "D3"}, z, x0})},
      {"DATAINSEPI", "System Equations", with(tarsel, {z, x0})},
      {"DATAINSESWONE", "System Equations", with(tarsel, {{611, "DHAT1"}, z, x0})},
      {"DATAINSESW", "System Equations", with(tarsel, {{611, "DHAT1"}, {612, "DHAT2"}, z, x0})},
      {"DATAINSESWTHREE", "System Equations",
       with(tarsel, {{611, "DHAT1"}, {612, "DHAT2"}, {613, "DHAT3"}, z, x0})},
      {"DATAINCRW",
       "Criterion Function",
       {{653, "W"}, {655, "LAMBDA"}, {657, "XDES"}, {658, "UDES"}}},
      {"DATAINCRWN",
       "Criterion Function",
       {{653, "W"}, {654, "WN"}, {655, "LAMBDA"}, {657, "XDES"}, {658, "UDES"}}},
      {"DATAINSTOCHADD",
       "Stoch Elem: Additive Noises",
       {{665, "Q, Additve Noise Covariance"}, {668, "XSIS, Additive Noise Terms"}}},
      {"DATAINSTOCH",
       "Stoch Elem: Uncertain Parameters",
       {{662, "TH0, Theta Means"},
        {664, "SITT0, Theta Covariance"},
        {667, "ITHN, Theta to A, B and c Mapping"},
        {663, "TH0DIFF, Theta0 Different"}}},
      {"DATAINSTOCHDU",
       "Stoch Elem: Measurement Error etc",
       {{670, "D"},
        {671, "H"},
        {672, "SIXX0"},
        {673, "SITX0"},
        {674, "R"},
        {675, "GAM"},
        {676, "ZETAS"},
        {677, "ETAS"},
        {678, "TH0DEV"},
        {679, "X0DEV"}}},
      {"DATAINGG",
       "G and g for Handcrafted Feedback Rule",
       {{685, "G - Handcrafted Feedback Rule"}, {686, "g - Handcrafted Feedback Rule"}}},
      {"DATAINN",
       "N for Policy to Parameter Effect",
       {{688, "N - Effect of Policies on Parameters"}}},
  };
  for (const TemplateSpec& spec : specs) {
    SCOPED_TRACE(spec.name);
    const DialogTemplate* tpl = FindDialogTemplate(spec.name);
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(tpl->caption, spec.caption);
    std::vector<std::pair<int, std::string>> radios;
    std::set<int> ids;
    for (std::size_t i = 0; i < tpl->controls.size(); ++i) {
      const DialogControl& c = tpl->controls[i];
      SCOPED_TRACE(c.text);
      // Other kinds are left out, so OK and Cancel do not disturb the comparison with spec.buttons
      // and are checked by id at the end.
      if (c.kind == ControlKind::AutoRadioButton) radios.emplace_back(c.id, c.text);
      if (c.id != -1) {
        EXPECT_TRUE(ids.insert(c.id).second);
      }
      EXPECT_GE(c.rect.left, 0);
      EXPECT_GE(c.rect.top, 0);
      EXPECT_LE(c.rect.left + c.rect.right, tpl->rect.right);
      EXPECT_LE(c.rect.top + c.rect.bottom, tpl->rect.bottom);
      // No kind is exempt here: a group box drawn round the buttons would fail.
      for (std::size_t j = i + 1; j < tpl->controls.size(); ++j) {
        EXPECT_FALSE(Overlap(c.rect, tpl->controls[j].rect)) << "with " << tpl->controls[j].text;
      }
    }
    EXPECT_EQ(radios, spec.buttons);
    EXPECT_TRUE(ids.contains(1) && ids.contains(200));
  }
}

TEST_F(DataDialogsTest, AnImportButtonReadsItsMatrixFromAMatrixFile) {
  Open();
  settings.bDebugImportedMatrices = 0;
  settings.nImportCols = 5;
  const std::string path = PathOf("a.pma");
  WriteBytes(path, "1 2 3\n4 5 6\n7 8 9\n");
  headless::ExpectDialog("DATAINSEMF", [&](HWND hDlg) {
    // Queued within the dialog's own script, before the clicks that lead to it: 600 selects A and
    // 1 is OK.
    headless::ExpectFileDialog(path);
    headless::Click(hDlg, 600);
    headless::Click(hDlg, 1);
  });
  EXPECT_TRUE(Choose(2800));
  EXPECT_EQ(model.lpszMatA(0, 0), "1");
  // Lines of the file become rows: index (1, 2) is the third number of the second line. A
  // transposed read would give 8.
  EXPECT_EQ(model.lpszMatA(1, 2), "6");
  EXPECT_EQ(model.lpszMatA(2, 2), "9");
  EXPECT_EQ(mainWindow.bNeedSave, 1);
  EXPECT_EQ(gridEdit.hwndTrans, HWND{}) << "an import opens no grid";
}

TEST_F(DataDialogsTest, TheDataItemsAndTheMatrixImportsAreOfferedOnlyWithAModel) {
  // Start leaves the program without a model, the state in which each item must be gray; Open
  // further down supplies one.
  Start();
  const UINT items[] = {71, 75, 76, 77, 78, 79, 80, 2800, 2808, 2816, 2824, 2832, 2840};
  for (const UINT id : items) EXPECT_TRUE(IsGrayed(id)) << id;
  ResetAll();
  ResetProgramState();
  Open();
  for (const UINT id : items) EXPECT_FALSE(IsGrayed(id)) << id;
  // Goes beyond the enabled state by really choosing an import item; Escape then ends the dialog.
  headless::ExpectDialog("DATAINSTOCHADD", [](HWND hDlg) { headless::PressEscape(hDlg); });
  EXPECT_TRUE(Choose(2816)) << "the Import: Matrices popup is open to the user";
}

}  // namespace
