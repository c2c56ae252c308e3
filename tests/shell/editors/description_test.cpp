// The description window: OK and Cancel, scrolling of the text band, the Edit menu, the
// refusal of "~" and one window at a time.
#include <string>

#include "model/store.h"
#include "platform/headless.h"
#include "platform/messages.h"
#include "platform/user.h"
#include "platform/window.h"
#include "shell/editors/description.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"
#include "tests/shell/editors_fixture.h"

namespace {

using DescriptionTest = EditorsTest;

// Opens the description window with menu item 52 and follows the text from model.lpszDescription
// into the edit and, on OK, back again. ClickDesc presses a button of the window's bar by its id.
// The tests set the model's text directly before opening, then type, scroll or use the Edit menu,
// and look at the model and bNeedSave afterwards. The handles come from the shared
// descriptionWindow, which is read again after each reopening.
void ClickDesc(int id) {
  headless::Click(descriptionWindow.hwndDescOk, id);
}

TEST_F(DescriptionTest, OkStoresTheTextCancelAndTheCloseBoxKeepTheStoredOne) {
  Open();
  // Starts from an empty text, so that the OK below stores exactly what was there.
  model.lpszDescription.clear();
  ASSERT_TRUE(Choose(52));
  const HWND w = descriptionWindow.hwndDesc;
  ASSERT_NE(w, HWND{});
  EXPECT_EQ(GetWindowText(w), "Model Description");
  EXPECT_EQ(GetWindowOwner(w), HWND{});
  EXPECT_EQ(GetWindowText(descriptionWindow.hwndDescEdit), "");
  ClickDesc(kDescOk);
  EXPECT_EQ(descriptionWindow.hwndDesc, HWND{});
  EXPECT_EQ(model.lpszDescription, "");
  EXPECT_EQ(mainWindow.bNeedSave, 0) << "an unchanged text is no change";

  model.lpszDescription = "Two states.";
  ASSERT_TRUE(Choose(52));
  EXPECT_EQ(GetWindowText(descriptionWindow.hwndDescEdit), "Two states.");
  user::ReplaceText(descriptionWindow.hwndDescEdit, "Changed");
  ClickDesc(kDescCancel);
  // Opened again because Cancel closed the window; the checks after the close box cover both ways
  // out.
  ASSERT_TRUE(Choose(52));
  user::ReplaceText(descriptionWindow.hwndDescEdit, "Changed");
  headless::Close(descriptionWindow.hwndDesc);
  EXPECT_EQ(model.lpszDescription, "Two states.");
  EXPECT_EQ(mainWindow.bNeedSave, 0);

  ASSERT_TRUE(Choose(52));
  // The line break must come back as the same two characters.
  user::ReplaceText(descriptionWindow.hwndDescEdit, "A model of\r\ntwo states.");
  ClickDesc(kDescOk);
  EXPECT_EQ(model.lpszDescription, "A model of\r\ntwo states.");
  EXPECT_EQ(mainWindow.bNeedSave, 1);
}

TEST_F(DescriptionTest, TheTextBandScrollsOneRowPerLine) {
  Open();
  model.lpszDescription = "A description long enough to scroll.";
  // The position lives in the shared descriptionWindow, so it is set before the window opens; the
  // first row checked below depends on it.
  descriptionWindow.iDescScrollPos = 0;
  ASSERT_TRUE(Choose(52));
  const HWND w = descriptionWindow.hwndDesc;
  const int row = settings.cyRowSpacing;
  EXPECT_EQ(RectInParent(descriptionWindow.hwndDescTextHolder).top, row);
  headless::Scroll(w, SB_VERT, SB_LINEDOWN);
  UpdateWindow(w);
  EXPECT_EQ(RectInParent(descriptionWindow.hwndDescTextHolder).top, 0);
  headless::Scroll(w, SB_VERT, SB_LINEDOWN);
  headless::Scroll(w, SB_VERT, SB_LINEDOWN);
  UpdateWindow(w);
  // The band starts one row down, so three lines in total put it at 1 - 3 = -2 rows. The button
  // bar does not move.
  EXPECT_EQ(RectInParent(descriptionWindow.hwndDescTextHolder).top, -2 * row);
  EXPECT_EQ(RectInParent(descriptionWindow.hwndDescOk).top, 0);
  headless::Scroll(w, SB_VERT, SB_LINEUP);
  headless::Scroll(w, SB_VERT, SB_LINEUP);
  headless::Scroll(w, SB_VERT, SB_LINEUP);
  // Position 3 needs three lines up; the fourth has to stop at 0.
  headless::Scroll(w, SB_VERT, SB_LINEUP);
  UpdateWindow(w);
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 0);
  ClickDesc(kDescCancel);
}

TEST_F(DescriptionTest, TheEditMenuActsOnTheDescriptionWhateverHasTheFocus) {
  Open();
  model.lpszDescription = "old";
  ASSERT_TRUE(Choose(52));
  const HWND w = descriptionWindow.hwndDesc;
  const HWND edit = descriptionWindow.hwndDescEdit;
  const std::vector<HWND> bar = GetChildWindows(descriptionWindow.hwndDescOk);
  ASSERT_EQ(bar.size(), 3U);
  user::SetFocus(bar[2]);  // the bar's own edit
  // Selects the whole text, since Copy takes the selection.
  SendMessage(edit, EM_SETSEL, 0, -1);
  EXPECT_TRUE(user::ChooseMenuItem(w, kDescCopy));
  EXPECT_EQ(GetClipboardText(), "old");
  SetClipboardText("new text");
  // Selected again so that Paste replaces "old" instead of inserting beside it.
  SendMessage(edit, EM_SETSEL, 0, -1);
  EXPECT_TRUE(user::ChooseMenuItem(w, kDescPaste));
  EXPECT_EQ(GetWindowText(edit), "new text");
  // The focused edit would hold the pasted text if the menu followed the focus.
  EXPECT_EQ(GetWindowText(bar[2]), "");
  EXPECT_TRUE(user::ChooseMenuItem(w, 1206)) << "Delete does nothing";
  EXPECT_EQ(GetWindowText(edit), "new text");
  ClickDesc(kDescOk);
  EXPECT_EQ(model.lpszDescription, "new text");
}

TEST_F(DescriptionTest, ATildeIsRefusedAndOneWindowIsOpenAtATime) {
  Open();
  model.lpszDescription = "first";
  ASSERT_TRUE(Choose(52));
  const HWND first = descriptionWindow.hwndDesc;
  ASSERT_TRUE(Choose(52));
  EXPECT_EQ(descriptionWindow.hwndDesc, first) << "the open window comes to the front";

  user::ReplaceText(descriptionWindow.hwndDescEdit, "a ~ b");
  headless::ExpectBox(IDOK);
  ClickDesc(kDescOk);
  ASSERT_EQ(headless::ShownBoxes().size(), 1U);
  EXPECT_NE(headless::ShownBoxes()[0].text.find("the description"), std::string::npos);
  EXPECT_TRUE(IsWindow(first));
  // The refused text stays in the edit and the model keeps its own.
  EXPECT_EQ(model.lpszDescription, "first");

  // A new model's window replaces the open one, so the old text cannot be stored over it.
  model.lpszDescription = "second model";
  // Called directly and not through item 52, which would only bring the open window forward; this
  // call destroys it and builds another.
  OpenDescWin();
  EXPECT_FALSE(IsWindow(first));
  EXPECT_EQ(GetWindowText(descriptionWindow.hwndDescEdit), "second model");
  // Stores the new window's text; the "a ~ b" typed earlier went with the old window, so no second
  // box appears.
  ClickDesc(kDescOk);
  EXPECT_EQ(model.lpszDescription, "second model");
}

}  // namespace
