// The Edit and Preferences menus, the boxes of the commands the program does not offer, the
// changes flag, and the store-changing commands refused while another command is in progress.
#include <string>

#include "model/store.h"
#include "platform/filedialog_headless.h"
#include "platform/headless.h"
#include "platform/menu.h"
#include "platform/messages.h"
#include "platform/user.h"
#include "platform/window.h"
#include "shell/commands/ids.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"
#include "tests/shell/shell_fixture.h"

namespace {

using MenuCommandsTest = ShellTest;

// The start column holds the values a freshly started program has. Choosing a preference twice
// takes the flag there and back, for kAskScenario 0, 1, 0, and the check mark is tested beside it,
// so a flag that changes without its menu item fails.
TEST_F(MenuCommandsTest, PreferenceTogglesFlipTheirFlagAndCheckMark) {
  struct Case {
    UINT id;
    // Points into the global settings, so each read after a command sees the live value.
    std::int16_t* flag;
    int start;
  };
  Start();
  const std::vector<Case> cases = {
      {cmd::kAskScenario, &settings.bAskScenario, 0},
      {cmd::kDebugImportedMatrices, &settings.bDebugImportedMatrices, 1},
      {cmd::kWarningMessages, &settings.bWarningMessages, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(*c.flag, c.start);
    EXPECT_EQ(IsChecked(c.id), c.start == 1);
    EXPECT_TRUE(Choose(c.id));
    EXPECT_EQ(*c.flag, 1 - c.start);
    EXPECT_EQ(IsChecked(c.id), c.start == 0);
    EXPECT_TRUE(Choose(c.id));
    EXPECT_EQ(*c.flag, c.start);
    EXPECT_EQ(IsChecked(c.id), c.start == 1);
  }
  // A flag that is neither 0 nor 1 counts as off: the toggle checks it.
  settings.bWarningMessages = 2;
  // From 2, a toggle computed as 1 - flag would leave -1 and one written as !flag would leave 0.
  // The result is 1 only when the toggle tests for exactly 1.
  EXPECT_TRUE(Choose(cmd::kWarningMessages));
  EXPECT_EQ(settings.bWarningMessages, 1);
  EXPECT_TRUE(IsChecked(cmd::kWarningMessages));
}

TEST_F(MenuCommandsTest, UndoAndPasteAreGrayedUntilThereIsSomethingToUndoOrPaste) {
  Start();
  const HWND edit = mainWindow.hwndEdit;
  EXPECT_FALSE(Choose(cmd::kUndo));
  // Paste is refused only while the clipboard holds no text, so this must come before the Copy
  // below.
  EXPECT_FALSE(Choose(cmd::kPaste));
  EXPECT_TRUE(IsGrayed(cmd::kUndo));
  TypeInEdit("abc");
  EXPECT_TRUE(Choose(cmd::kSelectAll));
  EXPECT_TRUE(Choose(cmd::kCopy));
  EXPECT_EQ(GetClipboardText(), "abc");
  // Delete leaves the clipboard alone, so the "abc" of the Copy is still there for the Paste that
  // follows the Undo.
  EXPECT_TRUE(Choose(cmd::kDelete));
  EXPECT_EQ(GetWindowText(edit), "");
  EXPECT_TRUE(Choose(cmd::kUndo));
  EXPECT_EQ(GetWindowText(edit), "abc");
  // Sets the caret behind the third character with nothing selected. Paste replaces a selection,
  // so with the whole text still selected the result would be "abc" and not "abcabc".
  SendMessage(edit, EM_SETSEL, 3, 3);
  EXPECT_TRUE(Choose(cmd::kPaste));
  EXPECT_EQ(GetWindowText(edit), "abcabc");
  EXPECT_TRUE(Choose(cmd::kSelectAll));
  EXPECT_TRUE(Choose(cmd::kCut));
  EXPECT_EQ(GetWindowText(edit), "");
}

TEST_F(MenuCommandsTest, TheEditTextIsAChangeAndASolveIsNot) {
  Start(CopyOfExample("model.plk"));
  EXPECT_EQ(mainWindow.bNeedSave, 0);
  EXPECT_TRUE(Choose(cmd::kSolveQlp));
  EXPECT_EQ(mainWindow.bNeedSave, 0);
  TypeInEdit("a");
  EXPECT_EQ(mainWindow.bNeedSave, 1);
  // The changes of dialogs, windows and transformations are reported the same way.
  mainWindow.bNeedSave = 0;
  // The flag was put back to 0 by hand because the typing had already set it; otherwise the call
  // would prove nothing.
  MarkModelChanged();
  EXPECT_EQ(mainWindow.bNeedSave, 1);
}

TEST_F(MenuCommandsTest, TypingPastTheEditLimitSaysTheEditIsOutOfSpace) {
  Start();
  // One character short of the limit: of "bc" the b still fits and makes 32000, and the c brings
  // up the box and is dropped.
  TypeInEdit(std::string(31999, 'a'));
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.text, "Edit control out of space.");
    EXPECT_EQ(box.caption, "Pelki");
    EXPECT_EQ(box.type, MB_ICONHAND);
    return IDOK;
  });
  TypeInEdit("bc");
  EXPECT_EQ(GetWindowTextLength(mainWindow.hwndEdit), 32000);
}

TEST_F(MenuCommandsTest, AResultsLayoutChangedInThePreferencesIsAChangeToSave) {
  struct Case {
    int radio;
    int button;
    int needSave;
  };
  // Another layout counts as a change only when OK confirms it. The third case shows that OK alone
  // does not set the flag.
  for (const Case c : {Case{3454, IDOK, 1}, Case{3454, IDCANCEL, 0}, Case{3450, IDOK, 0}}) {
    SCOPED_TRACE(testing::Message() << c.radio << " " << c.button);
    Start(CopyOfExample("model.plk"));
    headless::ExpectDialog("PrefResults", [c](HWND hDlg) {
      headless::Click(hDlg, c.radio);
      headless::Click(hDlg, c.button);
    });
    EXPECT_TRUE(Choose(cmd::kPrefResults));
    EXPECT_EQ(mainWindow.bNeedSave, c.needSave);
    // Each case needs a fresh program: the first leaves the flag at 1, and the Cancel case expects
    // 0.
    ResetAll();
    ResetProgramState();
  }
}

TEST_F(MenuCommandsTest, CommandsWithoutAnActionOfTheirOwnShowTheirBoxes) {
  struct Case {
    UINT id;
    std::string text;
    UINT type;
  };
  const std::vector<Case> cases = {
      {cmd::kUpdStochWithUp, "This option not supported yet.", MB_OK},
      {cmd::kUpdStochMeasError, "This option not supported yet.", MB_OK},
      {cmd::kDbgStochWithUp, "This option not supported yet.", MB_OK},
      {cmd::kDbgStochMeasError, "This option not supported yet.", MB_OK},
      {cmd::kResultsPrint,
       "This option not supported yet.\t\t\t\t\t\t\t\r Use 'Solve: Compare Print' instead", MB_OK},
      {cmd::kHelp, "Help not yet implemented!", MB_ICONEXCLAMATION},
  };
  Start(CopyOfExample("model.plk"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Capturing the loop's case by reference works because the box is shown, and the script run,
    // inside the Choose of the same iteration.
    headless::ExpectBox([&c](const ShownBox& box) {
      EXPECT_EQ(box.text, c.text);
      EXPECT_EQ(box.caption, "Pelki");
      EXPECT_EQ(box.type, c.type);
      EXPECT_EQ(box.owner, mainWindow.hwndMain);
      return IDOK;
    });
    EXPECT_TRUE(Choose(c.id));
  }
  // Headings, the font item and commands built later do nothing.
  for (const UINT id : {cmd::kHeadingUpdating, cmd::kHeadingSize, cmd::kFont})
    EXPECT_TRUE(Choose(id));
  // One box for each row of the table and no more, which proves that the three commands just
  // chosen showed none.
  EXPECT_EQ(headless::ShownBoxes().size(), cases.size());
}

TEST_F(MenuCommandsTest, StoreChangingCommandsAreRefusedWhileAnotherCommandWaits) {
  const HWND hwnd = Start(CopyOfExample("model.plk"));
  // A lead the solve refuses: its unowned error box waits while the main window stays usable.
  model.iForwardVars = 405;
  // 5 lies outside the 1 to 3 the solve accepts, so it stops at its error box. Everything in the
  // script below runs while that solve is still in progress.
  model.nMaxLead = 5;
  std::vector<UINT> refused;
  headless::ExpectBox([&](const ShownBox& box) {
    EXPECT_EQ(box.text, "Maximum Lead must be 1, 2 or 3.");
    EXPECT_EQ(box.owner, HWND{});
    // Export PELK belongs here because it can add observation variables to the model, and a second
    // solve because it would write the results of the one still waiting.
    for (const UINT id :
         {cmd::kClear, cmd::kNew, cmd::kOpen, cmd::kExit, cmd::kExportPelk, cmd::kSolveQlp}) {
      headless::ExpectBox([&refused, id](const ShownBox& inner) {
        EXPECT_EQ(inner.text, "Please finish the current command first.");
        refused.push_back(id);
        return IDOK;
      });
      EXPECT_TRUE(Choose(id));
    }
    // Closing the window has no command id, so 0 stands for it in the list.
    headless::ExpectBox([&refused](const ShownBox&) {
      refused.push_back(0);
      return IDOK;
    });
    EXPECT_TRUE(headless::Close(hwnd));
    // Commands that leave the store alone still run.
    EXPECT_TRUE(Choose(cmd::kWarningMessages));
    return IDOK;
  });
  EXPECT_TRUE(Choose(cmd::kSolveQlp));
  // Each id is recorded by its own inner box, so the list proves that every attempt was refused
  // once and in order.
  EXPECT_EQ(refused,
            (std::vector<UINT>{cmd::kClear, cmd::kNew, cmd::kOpen, cmd::kExit, cmd::kExportPelk,
                               cmd::kSolveQlp, 0}));
  EXPECT_TRUE(IsWindow(hwnd));
  EXPECT_EQ(model.n, 2);
  // The flag starts at 1, so 0 shows that the toggle chosen inside the waiting box did run.
  EXPECT_EQ(settings.bWarningMessages, 0);
  // Once the command is over they run again.
  EXPECT_TRUE(Choose(cmd::kClear));
  EXPECT_EQ(model.n, 0);
}

}  // namespace
