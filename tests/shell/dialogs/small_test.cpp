// The small dialogs: OK reads each edit with its limit into its text and number, Cancel only
// closes, and each text is shown again at the next opening.
#include <functional>
#include <string>
#include <vector>

#include "model/store.h"
#include "platform/dialog.h"
#include "platform/headless.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "shell/commands/ids.h"
#include "shell/dialogs/small.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"
#include "solvers/random/state.h"
#include "solvers/solve_state.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Drives the small dialogs of the shell through the headless platform: a test queues a script for
// a named dialog, chooses the menu command that opens it, and lets the script type, select and
// click. After the dialog has closed, the test checks the globals that OK writes, such as model,
// settings, randomState, solveState and the remembered texts in smallDialogs. Boxes that a click
// will raise are queued before the command is chosen, since they appear while the script is still
// running. The remembered texts and the seeds outlive a dialog, so the fixture resets both around
// each test.
class SmallDialogsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    smallDialogs = SmallDialogTexts{};
    randomState = RandomState{};
  }
  void TearDown() override {
    smallDialogs = SmallDialogTexts{};
    randomState = RandomState{};
    ShellTest::TearDown();
  }
  // Starts on the shipped model (7 periods, no uncertain parameters) and chooses id with the
  // script for its dialog.
  void ChooseWith(UINT id, const std::string& name, const std::function<void(HWND)>& script) {
    // A test that needs a changed model calls Start itself first. The window then exists, so the
    // model is not loaded again over changes such as np = 3, and a second call in one test keeps
    // what the first one stored.
    if (mainWindow.hwndMain == HWND{}) Start(CopyOfExample("model.plk"));
    // The script is queued before Choose because it runs inside that call. Scripts may therefore
    // capture the caller's locals by reference, and the results can be checked as soon as
    // ChooseWith returns.
    headless::ExpectDialog(name, [script](HWND hDlg) {
      EXPECT_EQ(GetParent(hDlg), mainWindow.hwndMain);
      script(hDlg);
    });
    EXPECT_TRUE(Choose(id));
  }
};

TEST_F(SmallDialogsTest, NameKeepsAtMostItsRoomAndCancelKeepsTheOldTexts) {
  // Both texts are longer than their room: of the 60 letters 47 are kept, and of the ten in
  // "ABCDEFGHIJ" the first eight.
  const std::string sixty(60, 'n');
  ChooseWith(cmd::kName, "NAME", [&sixty](HWND hDlg) {
    EXPECT_EQ(headless::Text(hDlg, 301), "Simple two-state tracking model");
    EXPECT_EQ(headless::Text(hDlg, 300), "SIMPLE");
    EXPECT_EQ(GetFocus(), GetDlgItem(hDlg, 301));
    headless::SetText(hDlg, 301, sixty);
    headless::SetText(hDlg, 300, "ABCDEFGHIJ");
    headless::Click(hDlg, IDOK);
  });
  EXPECT_EQ(model.szModelName, sixty.substr(0, 47));
  EXPECT_EQ(model.szModelAcronym, "ABCDEFGH");
  EXPECT_EQ(mainWindow.bNeedSave, 1);
  // Cleared by hand, so that the 0 expected after Cancel shows that the second dialog did not mark
  // the model as changed.
  mainWindow.bNeedSave = 0;
  ChooseWith(cmd::kName, "NAME", [](HWND hDlg) {
    EXPECT_EQ(headless::Text(hDlg, 300), "ABCDEFGH");
    headless::SetText(hDlg, 300, "OTHER");
    headless::Click(hDlg, IDCANCEL);
  });
  EXPECT_EQ(model.szModelAcronym, "ABCDEFGH");
  EXPECT_EQ(mainWindow.bNeedSave, 0);
}

TEST_F(SmallDialogsTest, OptionsMcListsThePeriodLabelsAndOkReadsTheSelections) {
  // Both stored values are nonzero, so the zeros expected after OK can only come from the
  // selections shown in the lists.
  settings.iMcStartState = 4;
  settings.iMcStartControl = 4;
  ChooseWith(cmd::kOptionsMc, "OPTIONSMC", [](HWND hDlg) {
    for (const int id : {2400, 2402}) {
      // ASSERT_EQ leaves only this lambda when it fails. It guards the read of item 6 below, which
      // needs seven items.
      ASSERT_EQ(SendDlgItemMessage(hDlg, id, LB_GETCOUNT, 0, 0), 7);
      EXPECT_EQ(SendDlgItemMessage(hDlg, id, LB_GETCURSEL, 0, 0), 0);  // not the stored 4
      // LB_GETTEXT copies the label with its terminator into this buffer, and c_str() ends the
      // comparison there, as label itself stays 8 characters long. The last item, index 6, is
      // "P6", so the labels count from P0.
      std::string label(8, '\0');
      SendDlgItemMessage(hDlg, id, LB_GETTEXT, 6, reinterpret_cast<LPARAM>(label.data()));
      EXPECT_EQ(std::string(label.c_str()), "P6");
    }
    headless::Click(hDlg, IDOK);
  });
  EXPECT_EQ(settings.iMcStartState, 0);
  EXPECT_EQ(settings.iMcStartControl, 0);
  ChooseWith(cmd::kOptionsMc, "OPTIONSMC", [](HWND hDlg) {
    headless::Select(hDlg, 2400, 3);
    headless::Select(hDlg, 2402, 5);
    headless::Click(hDlg, IDOK);
  });
  EXPECT_EQ(settings.iMcStartState, 3);
  EXPECT_EQ(settings.iMcStartControl, 5);
  ChooseWith(cmd::kOptionsMc, "OPTIONSMC", [](HWND hDlg) {
    headless::Select(hDlg, 2400, 1);
    headless::Click(hDlg, IDCANCEL);
  });
  EXPECT_EQ(settings.iMcStartState, 3);
}

TEST_F(SmallDialogsTest, OptionsMcWithoutPeriodsGivesTheFirstPeriod) {
  Start(CopyOfExample("model.plk"));
  // Cleared after Start, which loads the labels with the model. An empty list box reports its
  // selection as LB_ERR, which is -1, yet the stored index has to be 0.
  model.lpszPeriodLabels.clear();
  settings.iMcStartState = 2;
  ChooseWith(cmd::kOptionsMc, "OPTIONSMC", [](HWND hDlg) { headless::Click(hDlg, IDOK); });
  EXPECT_EQ(settings.iMcStartState, 0);
  EXPECT_EQ(settings.iMcStartControl, 0);
}

// Fields never typed into show the seeds in use, so OK without typing keeps them; what was
// typed is shown again at the next opening.
TEST_F(SmallDialogsTest, SeedsOpenWithTheSeedsInUseAndOkStoresWhatWasTyped) {
  // Null texts mean that nothing is typed, and the two are null together. The button that ends the
  // dialog is in end, and the seeds are those expected afterwards.
  struct Case {
    const char* integer;
    const char* floating;
    int end;
    std::int32_t seedJx;
    float seedBrens;
  };
  // Each field keeps 8 characters.
  const std::vector<Case> cases = {
      {nullptr, nullptr, IDOK, 27, 0.5F},
      {"31", "0.25", IDOK, 31, 0.25F},
      {"123456789", "0.1234567", IDOK, 12345678, 0.123456F},
      {"5", "0.75", IDCANCEL, 27, 0.5F},
  };
  // In the third case "123456789" is cut to 12345678 and "0.1234567" to "0.123456" before they are
  // read as numbers. The Cancel case keeps the defaults although both texts are valid.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.integer != nullptr ? std::string(c.integer) + " " + c.floating : "untyped");
    // Seeds and texts go back to their defaults on each pass, because the script expects 27 and
    // 0.5 on opening and an earlier OK has replaced them.
    randomState = RandomState{};
    smallDialogs = SmallDialogTexts{};
    ChooseWith(cmd::kSeed, "PREFSEED", [&c](HWND hDlg) {
      EXPECT_EQ(headless::Text(hDlg, 2254), "27");
      EXPECT_EQ(headless::Text(hDlg, 2258), "0.5");
      EXPECT_EQ(GetFocus(), GetDlgItem(hDlg, 2258));
      if (c.integer != nullptr) {
        headless::SetText(hDlg, 2254, c.integer);
        headless::SetText(hDlg, 2258, c.floating);
      }
      headless::Click(hDlg, c.end);
    });
    EXPECT_EQ(randomState.iSeedJx, c.seedJx);
    EXPECT_FLOAT_EQ(randomState.fSeedBrens, c.seedBrens);
  }
  ChooseWith(cmd::kSeed, "PREFSEED", [](HWND hDlg) {
    headless::SetText(hDlg, 2254, "31");
    headless::Click(hDlg, IDOK);
  });
  ChooseWith(cmd::kSeed, "PREFSEED", [](HWND hDlg) {
    EXPECT_EQ(headless::Text(hDlg, 2254), "31");  // shown again
    headless::Click(hDlg, IDCANCEL);
  });
}

// A generator that has run shows its running seed, cut to what the field holds.
TEST_F(SmallDialogsTest, SeedFieldShowsTheRunningSeedWithinItsRoom) {
  Start(CopyOfExample("model.plk"));
  // Six significant digits turn the first seed into "0.123457", which just fits the 8 characters.
  // The second would be "1.2345e-005", 11 characters long, so it loses digits and not its
  // exponent: a plain cut at 8 would leave "1.2345e-".
  const struct {
    float seed;
    std::string shown;
  } cases[] = {{0.123456789F, "0.123457"}, {0.000012345F, "1.2e-005"}, {0.75F, "0.75"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    smallDialogs = SmallDialogTexts{};
    randomState.fSeedBrens = c.seed;
    ChooseWith(cmd::kSeed, "PREFSEED", [&c](HWND hDlg) {
      EXPECT_EQ(headless::Text(hDlg, 2258), c.shown);
      headless::Click(hDlg, IDCANCEL);
    });
  }
}

TEST_F(SmallDialogsTest, CautionIndicesAboveTheirBoundsAreResetWithABoxEach) {
  Start(CopyOfExample("model.plk"));
  // With these bounds row 5 becomes 3 and period 12 becomes 10, while column 2 is within range and
  // raises no box.
  model.np = 3;
  model.nPeriods = 10;
  // The list holds two texts, since the adjacent literals of the second are joined into one. They
  // stand in the order in which the boxes come, row before period.
  for (const char* text : {"Row index too large!\t\t\t\t   \r  Has been reset to max row.",
                           "Time period index too large!\t\t\t\t   \r  Has been reset to max "
                           "time period."}) {
    headless::ExpectBox([text](const ShownBox& box) {
      EXPECT_EQ(box.text, text);
      EXPECT_EQ(box.caption, "Warning!");
      // These warnings have no owner window, unlike the boxes that refuse a text, which belong to
      // the dialog.
      EXPECT_EQ(box.owner, HWND{});
      return IDOK;
    });
  }
  ChooseWith(cmd::kCautionExperiment, "CAUTION_EXP", [](HWND hDlg) {
    EXPECT_EQ(GetFocus(), GetDlgItem(hDlg, 2300));
    headless::SetText(hDlg, 2300, "1");
    headless::SetText(hDlg, 2310, "5");
    headless::SetText(hDlg, 2315, "2");
    headless::SetText(hDlg, 2318, "12");
    headless::SetText(hDlg, 2320, "0.0625");
    headless::Click(hDlg, IDOK);
  });
  EXPECT_EQ(solveState.bCautionOn, 1);
  EXPECT_EQ(solveState.iCautionRow, 3);
  EXPECT_EQ(solveState.iCautionCol, 2);
  EXPECT_EQ(solveState.iCautionPeriod, 10);
  EXPECT_DOUBLE_EQ(solveState.dCautionValue, 0.0625);
  ChooseWith(cmd::kCautionExperiment, "CAUTION_EXP", [](HWND hDlg) {
    EXPECT_EQ(headless::Text(hDlg, 2310), "3");  // the reset text
    EXPECT_EQ(headless::Text(hDlg, 2318), "10");
    EXPECT_EQ(headless::Text(hDlg, 2315), "2");
    // 9 is above the bound of 3, but no further box is queued: Cancel checks nothing and leaves
    // both the number and the remembered text at 2.
    headless::SetText(hDlg, 2315, "9");
    headless::Click(hDlg, IDCANCEL);
  });
  EXPECT_EQ(solveState.iCautionCol, 2);
  EXPECT_EQ(smallDialogs.szCautionCol, "2");
}

TEST_F(SmallDialogsTest, CautionColumnBoxComesBetweenRowAndPeriod) {
  Start(CopyOfExample("model.plk"));
  // Row 2 and column 2 both exceed np = 1, and period 5 exceeds 4, so one OK raises three boxes.
  model.np = 1;
  model.nPeriods = 4;
  std::vector<std::string> starts;
  for (int i = 0; i < 3; ++i) {
    headless::ExpectBox([&starts](const ShownBox& box) {
      // Only the first word is kept, which is enough to tell the boxes apart: "Row index too
      // large!" gives "Row", and the period's box gives "Time".
      starts.push_back(box.text.substr(0, box.text.find(' ')));
      return IDOK;
    });
  }
  ChooseWith(cmd::kCautionExperiment, "CAUTION_EXP", [](HWND hDlg) {
    headless::SetText(hDlg, 2300, "1");
    headless::SetText(hDlg, 2310, "2");
    headless::SetText(hDlg, 2315, "2");
    headless::SetText(hDlg, 2318, "5");
    headless::SetText(hDlg, 2320, "0.5");
    headless::Click(hDlg, IDOK);
  });
  EXPECT_EQ(starts, (std::vector<std::string>{"Row", "Column", "Time"}));
  EXPECT_EQ(solveState.iCautionCol, 1);
  EXPECT_EQ(solveState.iCautionPeriod, 4);
}

TEST_F(SmallDialogsTest, ImportColsOpensWithTheCountInUseAndOkReadsTheNumber) {
  ChooseWith(cmd::kImportCols, "IMPORT_COLS", [](HWND hDlg) {
    EXPECT_EQ(headless::Text(hDlg, 2250), "5");
    EXPECT_EQ(GetFocus(), GetDlgItem(hDlg, 2250));
    headless::SetText(hDlg, 2250, "3");
    headless::Click(hDlg, IDCANCEL);
  });
  EXPECT_EQ(settings.nImportCols, 5);
  ChooseWith(cmd::kImportCols, "IMPORT_COLS", [](HWND hDlg) {
    // Blanks on both sides do not stop the text from being read as 7, and they stay in the
    // remembered text.
    headless::SetText(hDlg, 2250, " 7 ");
    headless::Click(hDlg, IDOK);
  });
  EXPECT_EQ(settings.nImportCols, 7);
  EXPECT_EQ(smallDialogs.szImportCols, " 7 ");
  ChooseWith(cmd::kImportCols, "IMPORT_COLS", [](HWND hDlg) {
    EXPECT_EQ(headless::Text(hDlg, 2250), " 7 ");  // as typed
    headless::Click(hDlg, IDOK);
  });
  EXPECT_EQ(settings.nImportCols, 7);
}

// The reader divides a matrix file's columns into blocks of this count: below 1 is refused,
// the dialog stays open and the count stays as it was.
TEST_F(SmallDialogsTest, ImportColsBelowOneIsRefused) {
  for (const char* text : {"0", "-3"}) {
    SCOPED_TRACE(text);
    // The script fills this in before it clicks OK, and the box handler reads it through its
    // reference during that click, so it is declared outside both.
    HWND dialog{};
    headless::ExpectBox([&dialog](const ShownBox& box) {
      EXPECT_EQ(box.owner, dialog);
      EXPECT_EQ(box.text, "The number of columns in the imported matrix must be 1 or more.");
      EXPECT_EQ(box.caption, "Warning!");
      return IDOK;
    });
    ChooseWith(cmd::kImportCols, "IMPORT_COLS", [text, &dialog](HWND hDlg) {
      dialog = hDlg;
      headless::SetText(hDlg, 2250, text);
      headless::Click(hDlg, IDOK);
      EXPECT_FALSE(IsDialogEnded(hDlg));
      // A refused OK leaves the dialog running, so the script has to end it with Cancel.
      headless::Click(hDlg, IDCANCEL);
    });
    EXPECT_EQ(settings.nImportCols, 5);
    EXPECT_TRUE(smallDialogs.szImportCols.empty());
  }
}

// Every number field takes only a text that reads completely as its number: a refused one
// gets a box naming the field, the dialog stays open and nothing is stored.
TEST_F(SmallDialogsTest, TypedTextThatIsNotANumberIsRefusedInEveryField) {
  // The label is what the box must quote, and whole marks a field that takes only whole numbers.
  // The member pointer lets one loop check the remembered text of whichever field it is testing.
  struct Field {
    UINT command;
    const char* dialog;
    int id;
    const char* label;
    bool whole;
    SmallEditText SmallDialogTexts::*text;
  };
  const Field fields[] = {
      {cmd::kSeed, "PREFSEED", 2254, "Integer Seed for JX Method", true,
       &SmallDialogTexts::szSeedInt},
      {cmd::kSeed, "PREFSEED", 2258, "Floating Point Seed for Brens' Method", false,
       &SmallDialogTexts::szSeedFloat},
      {cmd::kImportCols, "IMPORT_COLS", 2250, "Columns in Imported Matrix", true,
       &SmallDialogTexts::szImportCols},
      {cmd::kCautionExperiment, "CAUTION_EXP", 2300, "Indicator to Turn On Experiment", true,
       &SmallDialogTexts::szCautionOn},
      {cmd::kCautionExperiment, "CAUTION_EXP", 2318, "Time Period", true,
       &SmallDialogTexts::szCautionPeriod},
      {cmd::kCautionExperiment, "CAUTION_EXP", 2320, "Perturbed Value", false,
       &SmallDialogTexts::szCautionValue},
  };
  // Here number means that the text reads as a number at all, and whole that a whole-number field
  // takes it too. "1e3" has the value 1000 but counts only as the former.
  const struct {
    const char* text;
    bool number;
    bool whole;
  } typed[] = {{"1.5", true, false},  {" 2 ", true, true},   {"1e3", true, false},
               {"abc", false, false}, {"six", false, false}, {"", false, false},
               {"1,5", false, false}, {"1.5x", false, false}};
  Start(CopyOfExample("model.plk"));
  // The row and column typed below must lie within 1..np. With np at 0 the dialog would be refused
  // for the model and not for the text under test.
  model.np = 3;
  for (const Field& f : fields) {
    for (const auto& t : typed) {
      SCOPED_TRACE(std::string(f.label) + " \"" + t.text + '"');
      smallDialogs = SmallDialogTexts{};
      // "1.5" is thus accepted for the floating point seed and refused for the integer seed.
      const bool accepted = f.whole ? t.whole : t.number;
      HWND dialog{};
      if (!accepted) {
        headless::ExpectBox([&dialog, &f](const ShownBox& box) {
          EXPECT_EQ(box.owner, dialog);
          EXPECT_EQ(box.caption, "Warning!");
          EXPECT_NE(box.text.find('"' + std::string(f.label) + '"'), std::string::npos) << box.text;
          return IDOK;
        });
      }
      ChooseWith(f.command, f.dialog, [&](HWND hDlg) {
        dialog = hDlg;
        if (f.command == cmd::kCautionExperiment) {
          // The five fields first get a valid "1", because an empty one would be refused as well.
          // The text under test then replaces one of them, so a refusal can only concern that
          // field.
          for (const int id : {2300, 2310, 2315, 2318, 2320}) headless::SetText(hDlg, id, "1");
        }
        headless::SetText(hDlg, f.id, t.text);
        headless::Click(hDlg, IDOK);
        EXPECT_EQ(IsDialogEnded(hDlg) != 0, accepted);
        if (!accepted) headless::Click(hDlg, IDCANCEL);
      });
      if (accepted) {
        EXPECT_EQ(smallDialogs.*f.text, t.text);
      } else {
        EXPECT_TRUE((smallDialogs.*f.text).empty());
      }
    }
  }
  // The passes over the floating point field open the same dialog with no remembered text, so its
  // integer field shows the 2 in use and OK stores it again.
  EXPECT_EQ(randomState.iSeedJx, 2);  // the last seed taken, " 2 "
  EXPECT_EQ(settings.nImportCols, 2);
}

// Row and column name an element of SITT0 (1..np) and the period one of the model's periods;
// an index below 1 is refused with a box naming the range, and a model without uncertain
// parameters has no element to perturb.
TEST_F(SmallDialogsTest, CautionIndicesBelowOneAndAModelWithoutParametersAreRefused) {
  struct Case {
    int np;
    const char* row;
    const char* col;
    const char* period;
    const char* message;
  };
  // The limit of 7 in the third message is the shipped model's own period count, which this test
  // does not change. In the last case row 1 also exceeds np = 0, but the one box expected is the
  // refusal and not a reset.
  const Case cases[] = {
      {3, "0", "1", "1", "The row must be from 1 to 3."},
      {3, "1", "-3", "1", "The column must be from 1 to 3."},
      {3, "1", "1", "0", "The time period must be from 1 to 7."},
      {0, "1", "1", "1",
       "The model has no uncertain parameters, so there is no element of SITT0 to perturb."},
  };
  Start(CopyOfExample("model.plk"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    model.np = c.np;
    smallDialogs = SmallDialogTexts{};
    // Zeroed on each pass so that a row of "1" stored in spite of the refusal would show. For the
    // row "0" case it is the empty remembered text that tells.
    solveState.iCautionRow = 0;
    HWND dialog{};
    headless::ExpectBox([&dialog, &c](const ShownBox& box) {
      EXPECT_EQ(box.owner, dialog);
      EXPECT_EQ(box.text, c.message);
      EXPECT_EQ(box.caption, "Warning!");
      return IDOK;
    });
    ChooseWith(cmd::kCautionExperiment, "CAUTION_EXP", [&](HWND hDlg) {
      dialog = hDlg;
      headless::SetText(hDlg, 2300, "1");
      headless::SetText(hDlg, 2310, c.row);
      headless::SetText(hDlg, 2315, c.col);
      headless::SetText(hDlg, 2318, c.period);
      headless::SetText(hDlg, 2320, "0.5");
      headless::Click(hDlg, IDOK);
      EXPECT_FALSE(IsDialogEnded(hDlg));
      headless::Click(hDlg, IDCANCEL);
    });
    EXPECT_TRUE(smallDialogs.szCautionRow.empty());
    EXPECT_EQ(solveState.iCautionRow, 0);
  }
}

TEST_F(SmallDialogsTest, AboutCloseOnlyWithOk) {
  ChooseWith(cmd::kAbout, "ABOUTBOX", [](HWND hDlg) {
    EXPECT_EQ(GetWindowText(hDlg), "");
    // Escape normally cancels a Windows dialog, but this one has to stay open until OK.
    headless::PressEscape(hDlg);
    EXPECT_FALSE(IsDialogEnded(hDlg));
    headless::Click(hDlg, IDOK);
  });
}

TEST_F(SmallDialogsTest, PreferencesAndHelpDialogsNeedNoModelButNameAndOptionsMcDo) {
  // Started without a model, which is what grays the name and Monte Carlo options commands below.
  Start();
  for (const UINT id : {cmd::kCautionExperiment, cmd::kImportCols, cmd::kSeed, cmd::kAbout})
    EXPECT_FALSE(IsGrayed(id)) << id;
  for (const UINT id : {cmd::kName, cmd::kOptionsMc}) EXPECT_TRUE(IsGrayed(id)) << id;
  // The name is written in another case than in the tests above, for the same command, so its
  // lookup must not depend on case.
  headless::ExpectDialog("Import_Cols", [](HWND hDlg) { headless::Click(hDlg, IDCANCEL); });
  EXPECT_TRUE(Choose(cmd::kImportCols));
}

}  // namespace
