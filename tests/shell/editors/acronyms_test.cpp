// The acronyms window: its row plan, scrolling, OK and Cancel, the refusal of "~", one window
// at a time and the counts it was built for.
#include <string>
#include <vector>

#include "model/store.h"
#include "platform/canvas_recording.h"
#include "platform/headless.h"
#include "platform/messages.h"
#include "platform/user.h"
#include "platform/window.h"
#include "shell/editors/acronyms.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"
#include "tests/shell/editors_fixture.h"

namespace {

using AcronymsTest = EditorsTest;

// Opens the acronyms window with menu item 70 and checks where its rows lie, how they scroll and
// what its edits write to the model. Holder, AcronymEdit and NameEdit reach the controls through
// the shared acronymsWindow, by block kind and zero-based row, so they need an open window. Typed
// text reaches the model through OK, and a test can compare the model with a copy taken earlier.
// Deterministic gives the small shape behind the row numbers of the first test.
StoreShape Deterministic() {
  StoreShape s;
  s.n = 2;
  s.m = 1;
  s.l = 1;
  s.np = 0;
  s.ny = 0;
  s.nTerminalPeriod = 2;  // 3 periods
  s.iStochasticTerms = 1720;
  return s;
}

HWND Holder(int kind, int i) {
  return acronymsWindow.blocks[static_cast<std::size_t>(kind)]
      .phHolder[static_cast<std::size_t>(i)];
}
HWND AcronymEdit(int kind, int i) {
  return acronymsWindow.blocks[static_cast<std::size_t>(kind)]
      .phAcronym[static_cast<std::size_t>(i)];
}
HWND NameEdit(int kind, int i) {
  return acronymsWindow.blocks[static_cast<std::size_t>(kind)].phName[static_cast<std::size_t>(i)];
}

int CountWindowsOfClass(std::string_view cls) {
  int count = 0;
  for (const HWND h : GetTopLevelWindows()) count += GetClassName(h) == cls ? 1 : 0;
  return count;
}

// The y of each drawn text, by text, from the window's last paint.
std::vector<std::pair<std::string, int>> DrawnTexts(HWND hwnd) {
  std::vector<std::pair<std::string, int>> out;
  // Without a canvas the list is empty, which makes the checks that look for a text fail instead
  // of crashing.
  const RecordingCanvas* canvas = headless::WindowCanvas(hwnd);
  if (canvas == nullptr) return out;
  for (const TextRecord& t : canvas->Texts()) out.emplace_back(t.text, t.at.y);
  return out;
}

TEST_F(AcronymsTest, TheRowPlanOfADeterministicModelAndScrollingUnderTheButtons) {
  Open(Deterministic());
  ASSERT_TRUE(Choose(70));
  const HWND w = acronymsWindow.hwndAcr;
  ASSERT_NE(w, HWND{});
  EXPECT_EQ(GetWindowText(w), "Variable Acronyms and Names");
  // The window is top-level and has no owner.
  EXPECT_EQ(GetWindowOwner(w), HWND{});
  int lo = 0, hi = 0;
  GetScrollRange(w, SB_VERT, &lo, &hi);
  EXPECT_EQ(hi, 57);
  const int row = settings.cyRowSpacing;
  using Drawn = std::pair<std::string, int>;
  // What lies inside the client area at position 0, then at position 15.
  std::vector<Drawn> drawn = DrawnTexts(w);
  EXPECT_THAT(drawn, ::testing::Contains(Drawn("State Variables", 3 * row)));
  EXPECT_THAT(drawn, ::testing::Contains(Drawn("Control Variables", 11 * row)));
  EXPECT_THAT(drawn, ::testing::Contains(Drawn("Names", 5 * row)));
  headless::Scroll(w, SB_VERT, SB_THUMBPOSITION, 15);
  // Paints at once; without it DrawnTexts could still return the texts of the earlier position.
  UpdateWindow(w);
  drawn = DrawnTexts(w);
  // A text is drawn at its row less the scroll position: row 18 at position 15 comes out at row 3.
  EXPECT_THAT(drawn, ::testing::Contains(Drawn("Exogenous Variables", (18 - 15) * row)));
  EXPECT_THAT(drawn, ::testing::Contains(Drawn("Time Periods", (25 - 15) * row)));
  EXPECT_THAT(drawn, ::testing::Contains(Drawn("Acronyms", (27 - 15) * row)));
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), Drawn("Names", (27 - 15) * row)), 0)
      << "periods have no names heading";
  // With np and ny at 0 the two blocks are left out, so their headings may not appear at any y.
  EXPECT_THAT(
      drawn,
      ::testing::Not(::testing::Contains(::testing::Pair("Uncertain Parameters", ::testing::_))));
  EXPECT_THAT(
      drawn,
      ::testing::Not(::testing::Contains(::testing::Pair("Observation Variables", ::testing::_))));
  // The holder rows below are counted from position 0.
  headless::Scroll(w, SB_VERT, SB_THUMBPOSITION, 0);
  UpdateWindow(w);

  // A block's first row lies three below its heading, and the next heading four below its last
  // row. Two states under heading 3 fill rows 6 and 7, which puts the controls heading at 11 and
  // its row at 14, the exogenous heading at 18 and its row at 21, and the periods heading at 25
  // with rows 28 to 30.
  const std::vector<std::pair<HWND, int>> rows = {
      {Holder(kAcrStates, 0), 6}, {Holder(kAcrStates, 1), 7},   {Holder(kAcrControls, 0), 14},
      {Holder(kAcrExog, 0), 21},  {Holder(kAcrPeriods, 0), 28}, {Holder(kAcrPeriods, 2), 30}};
  for (const auto& [holder, r] : rows) {
    EXPECT_EQ(RectInParent(holder).top, r * row);
    EXPECT_EQ(RectInParent(holder).left, 20);
  }
  EXPECT_EQ(GetChildWindows(Holder(kAcrPeriods, 1)).size(), 1U) << "no name edit for periods";
  EXPECT_EQ(GetWindowText(AcronymEdit(kAcrStates, 1)), "sa2");
  EXPECT_EQ(GetWindowText(NameEdit(kAcrExog, 0)), "en1");
  EXPECT_EQ(GetWindowText(AcronymEdit(kAcrPeriods, 2)), "t3");

  headless::Scroll(w, SB_VERT, SB_LINEDOWN);
  UpdateWindow(w);
  // One line is one row, so the first state moves from row 6 to 5, while the button bar checked
  // next stays at the top.
  for (const auto& [holder, r] : rows) EXPECT_EQ(RectInParent(holder).top, (r - 1) * row);
  EXPECT_EQ(RectInParent(acronymsWindow.hwndAcrOk).top, 0);
  EXPECT_THAT(DrawnTexts(w), ::testing::Contains(Drawn("State Variables", 2 * row)));

  // The position is kept for the next window.
  headless::Click(acronymsWindow.hwndAcrOk, kAcrCancel);
  EXPECT_EQ(acronymsWindow.hwndAcr, HWND{});
  ASSERT_TRUE(Choose(70));
  EXPECT_EQ(GetScrollPos(acronymsWindow.hwndAcr, SB_VERT), 1);
  // Row 6 less the kept position 1.
  EXPECT_EQ(RectInParent(Holder(kAcrStates, 0)).top, 5 * row);
}

TEST_F(AcronymsTest, OkStoresEveryEditCancelAndTheCloseBoxStoreNothing) {
  Open();
  const ModelStore before = model;
  struct Case {
    const char* name;
    void (*end)();
    bool stored;
  };
  // The cases share one model and one copy of it, so OK has to come last: after it the model no
  // longer equals the copy and bNeedSave is 1.
  const Case cases[] = {
      {"Cancel", [] { headless::Click(acronymsWindow.hwndAcrOk, kAcrCancel); }, false},
      {"close box", [] { headless::Close(acronymsWindow.hwndAcr); }, false},
      {"OK", [] { headless::Click(acronymsWindow.hwndAcrOk, kAcrOk); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Choose(70));
    user::ReplaceText(AcronymEdit(kAcrStates, 1), "GDPGROWTH");  // one past the limit
    user::ReplaceText(NameEdit(kAcrParams, 2), "Elasticity of demand");
    user::ReplaceText(AcronymEdit(kAcrPeriods, 0), "1999Q1");
    user::ReplaceText(NameEdit(kAcrObs, 0), std::string(60, 'x'));
    c.end();
    EXPECT_EQ(acronymsWindow.hwndAcr, HWND{});
    if (!c.stored) {
      EXPECT_EQ(model.lpszStateAcronyms, before.lpszStateAcronyms);
      EXPECT_EQ(model.lpszParamNames, before.lpszParamNames);
      EXPECT_EQ(mainWindow.bNeedSave, 0);
      continue;
    }
    // Nine letters were typed and eight are kept.
    EXPECT_EQ(model.lpszStateAcronyms[1], "GDPGROWT");
    // An edit nobody touched is stored with the text it was opened with.
    EXPECT_EQ(model.lpszStateAcronyms[0], "sa1");
    EXPECT_EQ(model.lpszParamNames[2], "Elasticity of demand");
    EXPECT_EQ(model.lpszPeriodLabels[0], "1999Q1");
    // A name keeps 47 characters, here out of 60.
    EXPECT_EQ(model.lpszObsNames[0], std::string(47, 'x'));
    EXPECT_EQ(model.lpszControlNames, before.lpszControlNames);
    EXPECT_EQ(mainWindow.bNeedSave, 1);
  }
}

TEST_F(AcronymsTest, ATildeIsRefusedAndTheWindowStaysOpen) {
  Open();
  ASSERT_TRUE(Choose(70));
  user::ReplaceText(NameEdit(kAcrControls, 1), "Tax~rate");
  // The answer is queued before the click, because the box appears while the click is handled.
  headless::ExpectBox(IDOK);
  headless::Click(acronymsWindow.hwndAcrOk, kAcrOk);
  ASSERT_EQ(headless::ShownBoxes().size(), 1U);
  // The message counts from 1, so the edit at index 1 is control 2.
  EXPECT_NE(headless::ShownBoxes()[0].text.find("the name of control 2"), std::string::npos);
  ASSERT_NE(acronymsWindow.hwndAcr, HWND{});
  EXPECT_EQ(model.lpszControlNames[1], "cn2");
  // The refused window is still usable: the same edit is corrected and a second OK stores it
  // without another box.
  user::ReplaceText(NameEdit(kAcrControls, 1), "Tax rate");
  headless::Click(acronymsWindow.hwndAcrOk, kAcrOk);
  EXPECT_EQ(model.lpszControlNames[1], "Tax rate");
}

TEST_F(AcronymsTest, OneWindowAtATimeAndCountsChangedMeanwhileAreNotWrittenOver) {
  Open();
  ASSERT_TRUE(Choose(70));
  const HWND first = acronymsWindow.hwndAcr;
  // Choosing the item again still succeeds but leaves the same handle and a single window of the
  // class.
  ASSERT_TRUE(Choose(70));
  EXPECT_EQ(acronymsWindow.hwndAcr, first);
  EXPECT_EQ(CountWindowsOfClass("AcrWin"), 1);

  // A state added while the window is open.
  user::ReplaceText(AcronymEdit(kAcrStates, 0), "NEW");
  // The count and both lists grow together, while the open window keeps the edits it built for
  // three states.
  model.n = 4;
  model.lpszStateAcronyms.emplace_back("sa4");
  model.lpszStateNames.emplace_back("sn4");
  // Copied after sa4 was added, so equality later shows both that sa4 survived and that the typed
  // NEW was not stored.
  const AcronymList before = model.lpszStateAcronyms;
  headless::ExpectBox(IDOK);
  headless::Click(acronymsWindow.hwndAcrOk, kAcrOk);
  ASSERT_EQ(headless::ShownBoxes().size(), 1U);
  EXPECT_NE(headless::ShownBoxes()[0].text.find("sizes changed"), std::string::npos);
  EXPECT_EQ(model.lpszStateAcronyms, before);
  // Unlike the refusal of "~", this one closes the window and drops what was typed.
  EXPECT_EQ(acronymsWindow.hwndAcr, HWND{});
  EXPECT_EQ(mainWindow.bNeedSave, 0);
}

}  // namespace
