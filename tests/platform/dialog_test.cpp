/*
 * These tests queue a script with headless::ExpectDialog and then call DialogBox, which does not
 * return until the dialog has ended, so the script must be in place first. The script plays the
 * user while the dialog is open, and the dialog procedure turns the resulting messages into an
 * EndDialog value that DialogBox hands back. Checks therefore sit in two places: state of the open
 * dialog is tested inside the script, and results and clean-up are tested after the call. Where
 * dialogs nest, the scripts are queued in the order the dialogs open.
 */
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/messagebox.h"
#include "platform/user.h"
#include "tests/platform/headless_fixture.h"

namespace {

using ::testing::ElementsAre;

class DialogTest : public HeadlessTest {};

// Ends the dialog with the id of every command, so the result tells which command came.
INT_PTR EndOnCommand(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
  // TRUE leaves the first focus to the dialog, which the cases without a focusId below start from.
  if (message == WM_INITDIALOG) return TRUE;
  // BN_CLICKED is 0, so the commands made from Escape, Enter and the close box pass this test as
  // real clicks do. Edit notifications carry a nonzero high word and must not end the dialog.
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    EndDialog(hDlg, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

TEST_F(DialogTest, TemplatesAreFoundByNameInEitherCaseAndByNumber) {
  const DialogTemplate* exact = FindDialogTemplate("TestDialog");
  ASSERT_NE(exact, nullptr);
  // Comparing with the first pointer proves that both spellings reach the same template, not just
  // some template.
  EXPECT_EQ(FindDialogTemplate("testdialog"), exact);
  EXPECT_EQ(FindDialogTemplate("TESTDIALOG"), exact);
  EXPECT_EQ(FindDialogTemplate("TestDialogs"), nullptr);
  ASSERT_NE(FindDialogTemplate(2030), nullptr);
  EXPECT_EQ(FindDialogTemplate(2030)->caption, "Summary");
  // The name differs from a registered one only in case, so registering it has to be refused, or a
  // lookup that ignores case would be ambiguous.
  DialogTemplate duplicate;
  duplicate.name = "TESTdialog";
  EXPECT_FALSE(RegisterDialogTemplate(duplicate));

  // "#2030" is the string form of the number 2030. Each pass queues its own script because each
  // pass opens a new dialog.
  for (const char* name : {"testdialog", "TESTDIALOG", "#2030"}) {
    headless::ExpectDialog(name, [](HWND hDlg) { headless::PressEscape(hDlg); });
    EXPECT_EQ(DialogBox(HINSTANCE{}, name, HWND{}, EndOnCommand), IDCANCEL) << name;
  }
  // No script is queued here, since no dialog should open. The -1 is the failure result and cannot
  // be mistaken for a command id.
  EXPECT_EQ(DialogBox(HINSTANCE{}, "NoSuchTemplate", HWND{}, EndOnCommand), -1);
}

TEST_F(DialogTest, EscapeEnterAndTheCloseBoxMapToCommands) {
  struct Case {
    const char* name;
    const char* tpl;
    int focusId;  // 0: leave the focus where WM_INITDIALOG put it
    // Runs while the dialog is open and after focusId has been applied, so it can rely on the
    // focus.
    std::function<void(HWND)> act;
    INT_PTR command;
  };
  const std::vector<Case> cases = {
      {"escape", "TestDialog", 0, [](HWND d) { headless::PressEscape(d); }, IDCANCEL},
      {"close box", "TestDialog", 0, [](HWND d) { headless::Close(d); }, IDCANCEL},
      {"enter on an edit takes the default button", "TestDialog", 101,
       [](HWND d) { headless::PressEnter(GetDlgItem(d, 101)); }, IDOK},
      {"enter on a push button takes that button", "TestDialog", IDCANCEL,
       [](HWND d) { headless::PressEnter(GetDlgItem(d, IDCANCEL)); }, IDCANCEL},
      {"enter without a default button is IDOK", "NoDefault", 101,
       [](HWND d) { headless::PressEnter(GetDlgItem(d, 101)); }, IDOK},
      {"no close box without a system menu", "NoDefault", 0,
       [](HWND d) {
         // The refused close leaves the dialog open, so the click on 5 is what ends it and 5
         // becomes the expected result.
         EXPECT_FALSE(user::Close(d));
         headless::Click(d, 5);
       },
       5},
      {"escape without a cancel button is still IDCANCEL", "NoDefault", 0,
       [](HWND d) { headless::PressEscape(d); }, IDCANCEL},
  };
  for (const Case& c : cases) {
    // Capturing c by reference works because DialogBox runs the script before the loop moves to
    // the next case.
    headless::ExpectDialog(c.tpl, [&c](HWND hDlg) {
      if (c.focusId) headless::Focus(hDlg, c.focusId);
      c.act(hDlg);
    });
    EXPECT_EQ(DialogBox(HINSTANCE{}, c.tpl, HWND{}, EndOnCommand), c.command) << c.name;
  }
}

TEST_F(DialogTest, InitDialogResultDecidesTheFocus) {
  int focused = 0;
  // Reads the focus once WM_INITDIALOG has been answered, then ends the dialog itself, because the
  // procedures used here ignore WM_COMMAND.
  const auto probe = [&focused](HWND hDlg) {
    focused = GetDlgCtrlID(GetFocus());
    EndDialog(hDlg, 0);
  };
  headless::ExpectDialog("TestDialog", probe);
  DialogBox(HINSTANCE{}, "TestDialog", HWND{}, [](HWND, UINT m, WPARAM, LPARAM) -> INT_PTR {
    return m == WM_INITDIALOG ? TRUE : FALSE;
  });
  EXPECT_EQ(focused, 101) << "TRUE focuses the first control that takes it";

  headless::ExpectDialog("TestDialog", probe);
  DialogBox(HINSTANCE{}, "TestDialog", HWND{}, [](HWND hDlg, UINT m, WPARAM, LPARAM) -> INT_PTR {
    if (m != WM_INITDIALOG) return FALSE;
    // Cancel is not the control focused by default, which is 101, so a dialog that overrode this
    // choice would be noticed.
    SetFocus(GetDlgItem(hDlg, IDCANCEL));
    return FALSE;
  });
  EXPECT_EQ(focused, IDCANCEL) << "FALSE keeps the focus the procedure set";
}

TEST_F(DialogTest, CheckRadioButtonChecksOneIdOfTheRangeAndLeavesOthersAlone) {
  struct Case {
    int first, last, check;
    std::vector<int> checked;  // of 201, 202, 203, 301
  };
  const std::vector<Case> cases = {
      {201, 203, 202, {0, 1, 0, 1}}, {201, 203, 203, {0, 0, 1, 1}},
      {203, 201, 201, {1, 0, 0, 1}},  // a reversed range works the same
      {201, 203, 999, {0, 0, 0, 1}},  // an id outside clears the whole range
      {201, 202, 202, {0, 1, 1, 1}},  // 203 lies outside the range and keeps its state
  };
  headless::ExpectDialog("TestDialog", [&cases](HWND hDlg) {
    // 301 is outside every range below, so its 1 has to survive all the cases.
    CheckDlgButton(hDlg, 301, BST_CHECKED);
    for (const Case& c : cases) {
      // Each case starts with only 203 checked in the group. With 201..202 and 202 to check, 202
      // is set and 203 is never cleared, which gives 0, 1, 1, 1.
      CheckRadioButton(hDlg, 201, 203, 203);
      CheckRadioButton(hDlg, c.first, c.last, c.check);
      std::vector<int> got;
      for (int id : {201, 202, 203, 301})
        got.push_back(static_cast<int>(IsDlgButtonChecked(hDlg, id)));
      EXPECT_EQ(got, c.checked) << c.first << ".." << c.last << " with " << c.check;
    }
    EndDialog(hDlg, 0);
  });
  DialogBox(HINSTANCE{}, "TestDialog", HWND{}, EndOnCommand);
}

TEST_F(DialogTest, ClicksCheckOnlyAutomaticButtonsAndNotifyTheProcedure) {
  std::vector<int> clicks;
  headless::ExpectDialog("TestDialog", [](HWND hDlg) {
    headless::Click(hDlg, 202);  // plain radio: the procedure would check it
    EXPECT_FALSE(headless::IsChecked(hDlg, 202));
    headless::Click(hDlg, 302);  // plain check box
    EXPECT_FALSE(headless::IsChecked(hDlg, 302));
    headless::Click(hDlg, 301);
    EXPECT_TRUE(headless::IsChecked(hDlg, 301));
    headless::Click(hDlg, 301);
    EXPECT_FALSE(headless::IsChecked(hDlg, 301));
    // 511 is checked before the other group is touched, so a click there that cleared too much
    // would show.
    headless::Click(hDlg, 511);
    headless::Click(hDlg, 501);
    headless::Click(hDlg, 502);  // clears 501, not 511 of the next group
    EXPECT_FALSE(headless::IsChecked(hDlg, 501));
    EXPECT_TRUE(headless::IsChecked(hDlg, 502));
    EXPECT_TRUE(headless::IsChecked(hDlg, 511));
    headless::Click(hDlg, IDOK);
  });
  const auto proc = [&clicks](HWND hDlg, UINT m, WPARAM w, LPARAM l) -> INT_PTR {
    if (m == WM_INITDIALOG) return TRUE;
    if (m != WM_COMMAND || HIWORD(w) != BN_CLICKED) return FALSE;
    // A click carries the id in the low word and the button's handle in lParam, and both must name
    // the same control.
    EXPECT_EQ(HwndFromLParam(l), GetDlgItem(hDlg, LOWORD(w)));
    clicks.push_back(LOWORD(w));
    if (LOWORD(w) == IDOK) EndDialog(hDlg, 1);
    return TRUE;
  };
  EXPECT_EQ(DialogBox(HINSTANCE{}, "TestDialog", HWND{}, proc), 1);
  // The unchecked plain buttons 202 and 302 are listed too, and 301 twice: a click is reported
  // whether or not it changes the check mark.
  EXPECT_THAT(clicks, ElementsAre(202, 302, 301, 301, 511, 501, 502, IDOK));
}

TEST_F(DialogTest, ItemTextIsCutToTheLimit) {
  headless::ExpectDialog("TestDialog", [](HWND hDlg) {
    headless::SetText(hDlg, 101, "01234");
    headless::Type(hDlg, 101, "56789");
    // Nine bytes hold eight characters and the terminator, so "0123456789" is cut to "01234567"
    // and 8 is returned.
    char buffer[9];
    EXPECT_EQ(GetDlgItemText(hDlg, 101, buffer), 8);
    EXPECT_STREQ(buffer, "01234567");
    // This form takes a count of characters without a terminator, so 8 yields eight characters
    // here as well.
    EXPECT_EQ(GetDlgItemText(hDlg, 101, 8), "01234567");
    EXPECT_EQ(GetDlgItemText(hDlg, 101, 47), "0123456789");
    // Filled beforehand so that the empty result proves the buffer is written even when the
    // control does not exist.
    char none[4] = "xyz";
    EXPECT_EQ(GetDlgItemText(hDlg, 999, none), 0);
    EXPECT_STREQ(none, "");
    BOOL ok = FALSE;
    SetDlgItemText(hDlg, 101, " -42");
    // The value comes back unsigned, so the cast is needed to see -42. The last argument, TRUE, is
    // what admits the minus sign.
    EXPECT_EQ(static_cast<int>(GetDlgItemInt(hDlg, 101, &ok, TRUE)), -42);
    EXPECT_TRUE(ok);
    SetDlgItemText(hDlg, 101, "12x");
    // ok is still TRUE from the call before, so the FALSE below must come from "12x" being
    // rejected as a whole.
    GetDlgItemInt(hDlg, 101, &ok, TRUE);
    EXPECT_FALSE(ok);
    SetDlgItemInt(hDlg, 101, 7, FALSE);
    EXPECT_EQ(headless::Text(hDlg, 101), "7");
    EndDialog(hDlg, 0);
  });
  DialogBox(HINSTANCE{}, "TestDialog", HWND{}, EndOnCommand);
}

// Outer dialog -> button 7 opens "Inner" -> button 8 asks an owned box.
INT_PTR InnerProc(HWND hDlg, UINT m, WPARAM w, LPARAM) {
  if (m == WM_INITDIALOG) return TRUE;
  if (m != WM_COMMAND || HIWORD(w) != BN_CLICKED) return FALSE;
  // The answer is written on the button itself, where the script can read it after its click
  // returns.
  if (LOWORD(w) == 8)
    SetDlgItemText(hDlg, 8, std::to_string(MessageBox(hDlg, "Sure?", "Inner", MB_YESNO)));
  else
    EndDialog(hDlg, LOWORD(w) == IDOK ? 40 : 41);
  return TRUE;
}

// Button 7 keeps this procedure inside DialogBox until the inner dialog ends, and then stores its
// result in 101. OK in the inner dialog gives 40 there, and OK here gives 30.
INT_PTR OuterProc(HWND hDlg, UINT m, WPARAM w, LPARAM) {
  if (m == WM_INITDIALOG) return TRUE;
  if (m != WM_COMMAND || HIWORD(w) != BN_CLICKED) return FALSE;
  if (LOWORD(w) == 7)
    SetDlgItemInt(hDlg, 101, static_cast<UINT>(DialogBox(HINSTANCE{}, "Inner", hDlg, InnerProc)),
                  TRUE);
  else
    EndDialog(hDlg, LOWORD(w) == IDOK ? 30 : 31);
  return TRUE;
}

TEST_F(DialogTest, NestedModalLoopsUnwindInOrder) {
  const HWND main = CreateWindow(STATIC_CLASS, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300,
                                 200, HWND{}, HMENU{}, HINSTANCE{}, nullptr);
  HWND outer{}, inner{};
  headless::ExpectDialog("TestDialog", [&](HWND hDlg) {
    outer = hDlg;
    EXPECT_EQ(ModalDepth(), 1);
    EXPECT_FALSE(IsWindowEnabled(main));
    // This click runs the whole inner dialog and its box before it returns, so the next line can
    // read the result at once.
    headless::Click(hDlg, 7);
    EXPECT_EQ(headless::Text(hDlg, 101), "40") << "the inner result reaches the outer dialog";
    EXPECT_TRUE(IsWindowEnabled(hDlg));
    EXPECT_EQ(ModalDepth(), 1);
    // Enter on the edit takes the default button, IDOK, and so ends the outer dialog with 30.
    headless::PressEnter(GetDlgItem(hDlg, 101));
  });
  headless::ExpectDialog("Inner", [&](HWND hDlg) {
    inner = hDlg;
    EXPECT_EQ(ModalDepth(), 2);
    EXPECT_FALSE(IsWindowEnabled(outer));
    EXPECT_FALSE(user::CanReach(GetDlgItem(outer, IDOK))) << "the outer dialog is blocked";
    headless::Click(hDlg, 8);
    EXPECT_EQ(headless::Text(hDlg, 8), std::to_string(IDNO));
    headless::Click(hDlg, IDOK);
  });
  // The third level: two dialogs and the box make a depth of 3, and each owner down to the main
  // window stays disabled meanwhile.
  headless::ExpectBox([&](const ShownBox& box) {
    EXPECT_EQ(box.owner, inner);
    EXPECT_EQ(ModalDepth(), 3);
    EXPECT_FALSE(IsWindowEnabled(inner));
    EXPECT_FALSE(IsWindowEnabled(outer));
    EXPECT_FALSE(IsWindowEnabled(main));
    return IDNO;
  });
  EXPECT_EQ(DialogBox(HINSTANCE{}, "TestDialog", main, OuterProc), 30);
  EXPECT_EQ(ModalDepth(), 0);
  EXPECT_TRUE(IsWindowEnabled(main));
  EXPECT_FALSE(IsWindow(outer));
  EXPECT_FALSE(IsWindow(inner));
  EXPECT_THAT(headless::ShownDialogs(), ElementsAre("TestDialog", "Inner"));
}

TEST_F(DialogTest, UnscriptedDialogsAndBoxesFailWithoutBlocking) {
  // With no script queued the dialog must still end, as IDCANCEL, and leave a recorded failure
  // instead of waiting for input.
  EXPECT_EQ(DialogBox(HINSTANCE{}, "TestDialog", HWND{}, EndOnCommand), IDCANCEL);
  ASSERT_EQ(headless::Failures().size(), 1u);
  EXPECT_THAT(headless::Failures()[0], ::testing::HasSubstr("unexpected dialog \"TestDialog\""));

  headless::ExpectDialog("Inner", [](HWND) {});
  EXPECT_EQ(DialogBox(HINSTANCE{}, "TestDialog", HWND{}, EndOnCommand), IDCANCEL);
  EXPECT_EQ(headless::Failures().size(), 2u) << "a dialog the script does not expect";
  // Clears the failures, so the count below starts from zero again.
  headless::Reset();

  headless::ExpectDialog("TestDialog", [](HWND) {});  // forgets to end it
  EXPECT_EQ(DialogBox(HINSTANCE{}, "TestDialog", HWND{}, EndOnCommand), IDCANCEL);
  ASSERT_EQ(headless::Failures().size(), 1u);
  EXPECT_THAT(headless::Failures()[0], ::testing::HasSubstr("still open"));

  // The box adds to its own counter and also to the failures: one for the dialog left open plus
  // one for the box makes 2.
  EXPECT_EQ(MessageBox(HWND{}, "Hello", "Box", MB_OK), IDOK);
  EXPECT_EQ(headless::UnexpectedBoxCount(), 1);
  EXPECT_EQ(headless::Failures().size(), 2u);
  EXPECT_EQ(ModalDepth(), 0);
  headless::Reset();  // the failures above were the point of this test
}

}  // namespace
