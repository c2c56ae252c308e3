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
    if (mainWindow.hwndMain == HWND{}) Start(CopyOfExample("model.plk"));
    headless::ExpectDialog(name, [script](HWND hDlg) {
      EXPECT_EQ(GetParent(hDlg), mainWindow.hwndMain);
      script(hDlg);
    });
    EXPECT_TRUE(Choose(id));
  }
};

TEST_F(SmallDialogsTest, NameKeepsAtMostItsRoomAndCancelKeepsTheOldTexts) {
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
  settings.iMcStartState = 4;
  settings.iMcStartControl = 4;
  ChooseWith(cmd::kOptionsMc, "OPTIONSMC", [](HWND hDlg) {
    for (const int id : {2400, 2402}) {
      ASSERT_EQ(SendDlgItemMessage(hDlg, id, LB_GETCOUNT, 0, 0), 7);
      EXPECT_EQ(SendDlgItemMessage(hDlg, id, LB_GETCURSEL, 0, 0), 0);  // not the stored 4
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
  model.lpszPeriodLabels.clear();
  settings.iMcStartState = 2;
  ChooseWith(cmd::kOptionsMc, "OPTIONSMC", [](HWND hDlg) { headless::Click(hDlg, IDOK); });
  EXPECT_EQ(settings.iMcStartState, 0);
  EXPECT_EQ(settings.iMcStartControl, 0);
}

TEST_F(SmallDialogsTest, SeedsAreReadWithAtoiAndAtofIntoTheGeneratorsState) {
  struct Case {
    const char* integer;
    const char* floating;
    int end;
    std::int32_t seedJx;
    float seedBrens;
  };
  // Each field keeps 8 characters; an empty field, as at the first opening, gives 0.
  const std::vector<Case> cases = {
      {"31", "0.25", IDOK, 31, 0.25F},   {"", "", IDOK, 0, 0.0F},
      {"12x", "1e-1z", IDOK, 12, 0.1F},  {"123456789", "0.1234567", IDOK, 12345678, 0.123456F},
      {"5", "0.75", IDCANCEL, 27, 0.5F},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.integer) + " " + c.floating);
    randomState = RandomState{};
    smallDialogs = SmallDialogTexts{};
    ChooseWith(cmd::kSeed, "PREFSEED", [&c](HWND hDlg) {
      EXPECT_EQ(headless::Text(hDlg, 2254), "");
      EXPECT_EQ(GetFocus(), GetDlgItem(hDlg, 2258));
      headless::SetText(hDlg, 2254, c.integer);
      headless::SetText(hDlg, 2258, c.floating);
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

TEST_F(SmallDialogsTest, CautionIndicesAboveTheirBoundsAreResetWithABoxEach) {
  Start(CopyOfExample("model.plk"));
  model.np = 3;
  model.nPeriods = 10;
  for (const char* text : {"Row index too large!\t\t\t\t   \r  Has been reset to max row.",
                           "Time period index too large!\t\t\t\t   \r  Has been reset to max "
                           "time period."}) {
    headless::ExpectBox([text](const ShownBox& box) {
      EXPECT_EQ(box.text, text);
      EXPECT_EQ(box.caption, "Warning!");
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
    headless::SetText(hDlg, 2315, "9");
    headless::Click(hDlg, IDCANCEL);
  });
  EXPECT_EQ(solveState.iCautionCol, 2);
  EXPECT_EQ(smallDialogs.szCautionCol, "2");
}

TEST_F(SmallDialogsTest, CautionColumnBoxComesBetweenRowAndPeriod) {
  Start(CopyOfExample("model.plk"));
  model.np = 1;
  model.nPeriods = 4;
  std::vector<std::string> starts;
  for (int i = 0; i < 3; ++i) {
    headless::ExpectBox([&starts](const ShownBox& box) {
      starts.push_back(box.text.substr(0, box.text.find(' ')));
      return IDOK;
    });
  }
  ChooseWith(cmd::kCautionExperiment, "CAUTION_EXP", [](HWND hDlg) {
    headless::SetText(hDlg, 2310, "2");
    headless::SetText(hDlg, 2315, "2");
    headless::SetText(hDlg, 2318, "5");
    headless::Click(hDlg, IDOK);
  });
  EXPECT_EQ(starts, (std::vector<std::string>{"Row", "Column", "Time"}));
  EXPECT_EQ(solveState.iCautionCol, 1);
  EXPECT_EQ(solveState.iCautionPeriod, 4);
}

TEST_F(SmallDialogsTest, ImportColsStartsEmptyAndOkReadsTheNumber) {
  ChooseWith(cmd::kImportCols, "IMPORT_COLS", [](HWND hDlg) {
    EXPECT_EQ(headless::Text(hDlg, 2250), "");  // although the count is 5
    EXPECT_EQ(GetFocus(), GetDlgItem(hDlg, 2250));
    headless::SetText(hDlg, 2250, "3");
    headless::Click(hDlg, IDCANCEL);
  });
  EXPECT_EQ(settings.nImportCols, 5);
  ChooseWith(cmd::kImportCols, "IMPORT_COLS", [](HWND hDlg) {
    headless::SetText(hDlg, 2250, " 7 columns");
    headless::Click(hDlg, IDOK);
  });
  EXPECT_EQ(settings.nImportCols, 7);
  EXPECT_EQ(smallDialogs.szImportCols, " 7 colum");
}

TEST_F(SmallDialogsTest, AboutCloseOnlyWithOk) {
  ChooseWith(cmd::kAbout, "ABOUTBOX", [](HWND hDlg) {
    EXPECT_EQ(GetWindowText(hDlg), "");
    headless::PressEscape(hDlg);
    EXPECT_FALSE(IsDialogEnded(hDlg));
    headless::Click(hDlg, IDOK);
  });
}

TEST_F(SmallDialogsTest, PreferencesAndHelpDialogsNeedNoModelButNameAndOptionsMcDo) {
  Start();
  for (const UINT id : {cmd::kCautionExperiment, cmd::kImportCols, cmd::kSeed, cmd::kAbout})
    EXPECT_FALSE(IsGrayed(id)) << id;
  for (const UINT id : {cmd::kName, cmd::kOptionsMc}) EXPECT_TRUE(IsGrayed(id)) << id;
  headless::ExpectDialog("Import_Cols", [](HWND hDlg) { headless::Click(hDlg, IDCANCEL); });
  EXPECT_TRUE(Choose(cmd::kImportCols));
}

}  // namespace
