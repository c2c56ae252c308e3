// The model options dialogs: radios and boxes written at the click, OK turning each changed
// code into its transformation or refusal in group order, Cancel putting the codes back.
#include <functional>
#include <string>
#include <vector>

#include "model/store.h"
#include "platform/dialog.h"
#include "platform/filedialog_headless.h"
#include "platform/headless.h"
#include "platform/propsheet.h"
#include "shell/commands/ids.h"
#include "shell/dialogs/options.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"
#include "solvers/montecarlo/stochastic_wo.h"
#include "tests/shell/shell_fixture.h"
#include "tests/shell/transform_fixture.h"

namespace {

// Most tests here build a small store directly, queue a script for one dialog and open that dialog
// without a main window; the later ones start the program and go through its menu commands. Boxes
// and dialogs have to be queued before the call that opens them, because the scripts run inside
// that call.
class ModelOptionsTest : public ShellTest {
 protected:
  // modelOptions and stochWoMethods are globals, so both are put back to their defaults on either
  // side of a test; otherwise a flag or hook set in one test would show up in the next.
  void SetUp() override {
    ShellTest::SetUp();
    modelOptions = ModelOptionsState{};
    stochWoMethods = StochWoMethods{};
  }
  void TearDown() override {
    // One test stores a sizeDialog hook in modelOptions that captures a local by reference.
    // Replacing the state here drops the hook before it can be called with that local gone.
    modelOptions = ModelOptionsState{};
    stochWoMethods = StochWoMethods{};
    ShellTest::TearDown();
  }
  // A model of 3 states over 4 periods at the codes given.
  static void Build(OptionCode w, OptionCode level) {
    StoreShape shape;
    shape.iWForm = w;
    shape.iStochasticTerms = level;
    shape.iForwardVars = 404;
    BuildStore(shape);
    // The criterion and policy codes are written to the model after BuildStore rather than passed
    // through the shape. They pin those groups to Tracking and No, so that a click on 401 or 407
    // is a real change of code.
    model.iCriterionForm = 400;
    model.iPolicyToParam = 406;
  }
  // Queues the script, then opens the dialog without an owner. The script is finished when Run
  // returns, so a test can check the model and the boxes straight after it.
  static void Run(const std::string& name, const std::function<void(HWND)>& script) {
    headless::ExpectDialog(name, script);
    ModelOptionsDialog(HWND{}, name);
  }
  // Gathers the texts in the order the boxes were shown, so one comparison with a vector checks
  // their number, order and wording together.
  static std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const ShownBox& b : headless::ShownBoxes()) texts.push_back(b.text);
    return texts;
  }
};

TEST_F(ModelOptionsTest, OpeningShowsTheCodesAndFlagsOfTheTemplatesControls) {
  Build(413, 1724);
  // The random source is a code with its own radio, 455, while the three members below are flags
  // behind check boxes: bNoiseMeasEq shows at 1832, bMethodOlf at 1624 and bMethodWoCe at 1650.
  model.iRandomSource = 455;
  model.bNoiseMeasEq = 1;
  model.bMethodOlf = 1;
  stochWoMethods.bMethodWoCe = 1;
  Run("Functional_Forms", [](HWND hDlg) {
    // A form code is also the id of its radio, so the list of checked ids is the list of codes in
    // the model, 413 being the W form given to Build. The second list holds the other radios of
    // the same groups, so a group with two radios set would fail.
    for (const int id : {400, 402, 404, 406, 410, 413, 415, 417, 420})
      EXPECT_TRUE(headless::IsChecked(hDlg, id)) << id;
    for (const int id : {401, 403, 405, 407, 411, 412, 414, 416, 418, 421})
      EXPECT_FALSE(headless::IsChecked(hDlg, id)) << id;
    headless::Click(hDlg, IDCANCEL);
  });
  Run("Stochastic_Terms", [](HWND hDlg) {
    EXPECT_TRUE(headless::IsChecked(hDlg, 1724));
    EXPECT_FALSE(headless::IsChecked(hDlg, 1720));
    headless::Click(hDlg, IDCANCEL);
  });
  Run("Source_Random", [](HWND hDlg) {
    EXPECT_TRUE(headless::IsChecked(hDlg, 455));
    EXPECT_TRUE(headless::IsChecked(hDlg, 1832));
    EXPECT_FALSE(headless::IsChecked(hDlg, 1828));
    headless::Click(hDlg, IDCANCEL);
  });
  Run("METHOD", [](HWND hDlg) {
    EXPECT_TRUE(headless::IsChecked(hDlg, 1624));
    EXPECT_FALSE(headless::IsChecked(hDlg, 1620));
    headless::Click(hDlg, IDCANCEL);
  });
  Run("METHOD_WO", [](HWND hDlg) {
    EXPECT_TRUE(headless::IsChecked(hDlg, 1650));
    EXPECT_FALSE(headless::IsChecked(hDlg, 1648));
    headless::Click(hDlg, IDCANCEL);
  });
}

TEST_F(ModelOptionsTest, OkRunsTheTransformationOfAChangedFormAndCancelRunsNothing) {
  // The same click is closed once with OK and once with Cancel, so the difference between the two
  // rounds comes from the button alone.
  for (const int end : {IDOK, IDCANCEL}) {
    SCOPED_TRACE(end);
    Build(412, 1720);
    mainWindow.bNeedSave = 0;
    // With the matrix released, its row count tells whether the transformation ran: 3 rows after
    // OK, 0 after Cancel.
    model.lpszMatWT.Release();
    if (end == IDOK) headless::ExpectBox(IDOK);  // "Changed W from constant to time varying"
    Run("Functional_Forms", [end](HWND hDlg) {
      headless::Click(hDlg, 414);
      EXPECT_EQ(model.iWForm, 414);  // written at the click
      EXPECT_TRUE(headless::IsChecked(hDlg, 414));
      EXPECT_FALSE(headless::IsChecked(hDlg, 412));
      headless::Click(hDlg, end);
    });
    if (end == IDOK) {
      EXPECT_EQ(model.iWForm, 414);
      EXPECT_EQ(model.lpszMatWT.Rows(), 3);
      // The time-varying W has one column per period, here 4, and one row per state.
      EXPECT_EQ(model.lpszMatWT.Cols(), model.nPeriods);
      EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Changed W from constant to time varying"});
      EXPECT_EQ(mainWindow.bNeedSave, 1);
    } else {
      // The click had already moved the code from 412 to 414; Cancel restores the value from
      // before the dialog opened.
      EXPECT_EQ(model.iWForm, 412);
      EXPECT_EQ(model.lpszMatWT.Rows(), 0);
      EXPECT_TRUE(headless::ShownBoxes().empty());
      EXPECT_EQ(mainWindow.bNeedSave, 0);
    }
    // SetUp does not run between rounds, so the headless records are cleared by hand. Without this
    // the box of the OK round would still be listed when the Cancel round expects none.
    ResetAll();
  }
}

TEST_F(ModelOptionsTest, ChangesWithoutATransformationAreRefusedInGroupOrderWithTheirCodesBack) {
  Build(414, 1720);
  // Starting at the time-varying form makes the click on 420 a change to constant, which is one of
  // the refused ones.
  model.iUdesForm = 421;
  // Seven radios are clicked but six boxes are queued: 421 is already the model's code, so that
  // click changes nothing, and the click on 420 after it makes the one change of that group.
  for (int i = 0; i < 6; ++i) headless::ExpectBox(IDOK);
  Run("Functional_Forms", [](HWND hDlg) {
    // The clicks go from the last group to the first, while the boxes are expected from the
    // criterion to the desired controls. The order therefore has to come from OK working through
    // the groups, not from the order of clicking.
    for (const int id : {421, 420, 413, 407, 405, 403, 401}) headless::Click(hDlg, id);
    headless::Click(hDlg, IDOK);
  });
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                            "Not yet implemented! - Criterion from Tracking to Quadratic Form",
                            "Not yet implemented! - System equations from Regular to Tarsel Form",
                            "Not yet implemented! - Forward variables from No to Yes",
                            "Not yet implemented! - Policy Parameter from No to Yes",
                            "Not yet implemented! - W time-varying to W terminal different",
                            "Not yet implemented! - U desired from time-varying to constant.",
                        }));
  for (const ShownBox& b : headless::ShownBoxes()) {
    EXPECT_EQ(b.caption, "Transformation");
    EXPECT_EQ(b.owner, HWND{});
  }
  // A refusal restores the code of its own group and lets the next group have its turn, so after
  // the six boxes the model stands where it did before the dialog.
  EXPECT_EQ(model.iCriterionForm, 400);
  EXPECT_EQ(model.iSystemForm, 402);
  EXPECT_EQ(model.iForwardVars, 404);
  EXPECT_EQ(model.iPolicyToParam, 406);
  EXPECT_EQ(model.iWForm, 414);
  EXPECT_EQ(model.iUdesForm, 421);
}

TEST_F(ModelOptionsTest, DuringFileNewOkKeepsTheChosenCodesWithoutTransforming) {
  Build(412, 1720);
  // This flag makes OK store the codes instead of transforming. The changes to 401 and 403 are
  // refused with boxes on an existing model, as the test before this one shows, and here they stay
  // without a box.
  settings.bInNewModel = 1;
  mainWindow.bNeedSave = 0;
  Run("Functional_Forms", [](HWND hDlg) {
    for (const int id : {401, 403, 414}) headless::Click(hDlg, id);
    headless::Click(hDlg, IDOK);
  });
  Run("Stochastic_Terms", [](HWND hDlg) {
    // The step from 1720 to 1728 is also one that an existing model refuses.
    headless::Click(hDlg, 1728);
    headless::Click(hDlg, IDOK);
  });
  EXPECT_EQ(model.iCriterionForm, 401);
  EXPECT_EQ(model.iSystemForm, 403);
  EXPECT_EQ(model.iWForm, 414);
  EXPECT_EQ(model.iStochasticTerms, 1728);
  // The W form is now 414, yet no matrix was made for it: in File New the allocation follows after
  // the dialogs.
  EXPECT_EQ(model.lpszMatWT.Rows(), 0);
  EXPECT_TRUE(headless::ShownBoxes().empty());
  EXPECT_EQ(mainWindow.bNeedSave, 0);  // a new model starts unchanged
}

TEST_F(ModelOptionsTest, StochasticLevelsRefusedOrTransformed) {
  // A case whose after equals its from is a refusal; otherwise the level changes to the radio
  // clicked. The texts include their tabs and carriage returns because they are compared character
  // by character.
  struct Case {
    OptionCode from;
    int click;
    OptionCode after;
    std::string firstBox;
    std::string caption;
  };
  const std::vector<Case> cases = {
      {1720, 1728, 1720,
       "The transformation of the stochastic terms specification\t\t\t\t\r from deterministic to "
       "stochastic with measurement error\t\t\t\t\r is not yet implemented.  Rather do this a "
       "step at\t\t\t\t\r a time from deterministic to stoch with uncer parameters\t\t\t\t\r and "
       "then from stoch with uncer para to stoch with\t\t\t\t\r measurment error.",
       "Transformation not yet implemented!"},
      {1722, 1720, 1722,
       "The transformation of the stochastic terms specification\t\t\t\t\r from stochastic with "
       "additive noise to deterministic\t\t\t\t\r is not yet implemented.",
       "Transformation not yet implemented!"},
      {1728, 1724, 1728,
       "The transformation of the stochastic terms specification\t\t\t\t\r from stochastic with "
       "measurement error to stochastic\t\t\t\t\r with uncertain parameters is not yet "
       "implemented.",
       "Transformation not yet implemented!"},
      {1720, 1722, 1722,
       "Changed stochastic terms specification from\t\t\t\r deterministic to stochastic with "
       "additive noise.",
       "Transformation"},
      {1728, 1720, 1720,
       "Changed stochastic terms specification from stochastic\t\t\r with measurement error to "
       "deterministic",
       "Transformation"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.click);
    Build(412, c.from);
    headless::ExpectBox(IDOK);
    // Going from deterministic to additive noise shows a second box after the report of the
    // change, so it needs a second answer. In this table that is the case from 1720 to 1722.
    if (c.after != c.from && c.after == 1722) headless::ExpectBox(IDOK);  // finishing touches
    Run("Stochastic_Terms", [&c](HWND hDlg) {
      headless::Click(hDlg, c.click);
      headless::Click(hDlg, IDOK);
    });
    EXPECT_EQ(model.iStochasticTerms, c.after);
    ASSERT_FALSE(headless::ShownBoxes().empty());
    // The first box tells a refusal from a completed change; the text of a second box is not
    // compared.
    EXPECT_EQ(headless::ShownBoxes()[0].text, c.firstBox);
    EXPECT_EQ(headless::ShownBoxes()[0].caption, c.caption);
    // The level's matrices follow it: Q made for additive noise, released at deterministic.
    const int qRows = c.after == 1720 ? 0 : 3;
    // Q is checked just for completed changes: 3 rows, one per state, after the step to 1722, and
    // 0 after the step to 1720. In a refused case its size depends on the level the store was
    // built with.
    if (c.after != c.from) {
      EXPECT_EQ(model.lpszMatQ.Rows(), qRows);
    }
    ResetAll();
  }
}

TEST_F(ModelOptionsTest, LevelsBringingCountsAskForThemThroughTheSizeDialogFirst) {
  Build(412, 1720);
  // Without any uncertain parameter the level 1724 has nothing to size its matrices by, so the
  // count has to be asked for before the transformation runs.
  model.np = 0;
  std::vector<std::string> order;
  // The hook stands in for the Size dialog. It stores a count of 2, as a user would by typing it,
  // and returns true so that the transformation goes on.
  modelOptions.sizeDialog = [&order](HWND owner) {
    EXPECT_EQ(owner, mainWindow.hwndMain);
    order.push_back("size");
    model.np = 2;
    return true;
  };
  // This callback and the hook write to the same vector, which proves that the prompt comes before
  // the size dialog.
  headless::ExpectBox([&order](const ShownBox& box) {
    order.push_back(box.caption);
    EXPECT_EQ(box.text,
              "In the following dialog enter only the number of uncertain parameters and Monte "
              "Carlo runs.");
    return IDOK;
  });
  // Two more boxes follow once the count is known. Their texts are not compared here, but each
  // needs an answer in the queue.
  headless::ExpectBox(IDOK);
  headless::ExpectBox(IDOK);
  Run("Stochastic_Terms", [](HWND hDlg) {
    headless::Click(hDlg, 1724);
    headless::Click(hDlg, IDOK);
  });
  EXPECT_EQ(order, (std::vector<std::string>{"Set number of uncertain parameters!", "size"}));
  EXPECT_EQ(model.iStochasticTerms, 1724);
  // Both shapes follow the 2 stored by the hook. Had the matrices been made before the question,
  // they would have been sized by the 0 set above.
  EXPECT_EQ(model.lpszMatTH0.Rows(), 2);
  EXPECT_EQ(model.lpszMatSITT0.Cols(), 2);
}

TEST_F(ModelOptionsTest, SeveralGroupsChangedInOneOkRunEachInGroupOrder) {
  Build(412, 1720);
  // One box per changed group: the refusal of the criterion, then the reports for W and z. The
  // refusal does not keep the later groups from being transformed.
  for (int i = 0; i < 3; ++i) headless::ExpectBox(IDOK);
  Run("Functional_Forms", [](HWND hDlg) {
    headless::Click(hDlg, 411);  // z, the last form group
    headless::Click(hDlg, 414);  // W
    headless::Click(hDlg, 401);  // the criterion, refused
    headless::Click(hDlg, IDOK);
  });
  const std::vector<std::string> texts = BoxTexts();
  // An ASSERT, because the lines below index into the vector.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "Not yet implemented! - Criterion from Tracking to Quadratic Form");
  EXPECT_EQ(texts[1], "Changed W from constant to time varying");
  EXPECT_EQ(model.iCriterionForm, 400);
  EXPECT_EQ(model.iWForm, 414);
  EXPECT_EQ(model.iZForm, 411);
  // The z matrix has nt columns, which is 3 for the 4 periods of this store, while the
  // time-varying W has one per period.
  EXPECT_EQ(model.lpszMatZT.Cols(), model.nt);
}

TEST_F(ModelOptionsTest, CancelPutsTheFormAndLevelCodesBackButKeepsTheOtherClicks) {
  Build(412, 1724);
  model.iRandomSource = 454;
  mainWindow.bNeedSave = 0;
  Run("Source_Random", [](HWND hDlg) {
    headless::Click(hDlg, 455);
    headless::Click(hDlg, 1820);
    // Two clicks on 1836 set the box and clear it again, so its flag bNoiseParamEq must end at 0,
    // whereas the single click on 1820 leaves bRandomTheta0 at 1.
    headless::Click(hDlg, 1836);
    headless::Click(hDlg, 1836);
    EXPECT_FALSE(headless::IsChecked(hDlg, 1836));
    EXPECT_TRUE(headless::IsChecked(hDlg, 455));
    EXPECT_FALSE(headless::IsChecked(hDlg, 454));
    headless::Click(hDlg, IDCANCEL);
  });
  EXPECT_EQ(model.iRandomSource, 455);
  EXPECT_EQ(model.bRandomTheta0, 1);
  EXPECT_EQ(model.bNoiseParamEq, 0);
  // What the model file stores has changed, whichever button closed the dialog.
  EXPECT_EQ(mainWindow.bNeedSave, 1);
  // The level is treated differently from the random source above: the same Cancel puts its code
  // back, from the clicked 1720 to 1724.
  Run("Stochastic_Terms", [](HWND hDlg) {
    headless::Click(hDlg, 1720);
    headless::Click(hDlg, IDCANCEL);
  });
  EXPECT_EQ(model.iStochasticTerms, 1724);
}

TEST_F(ModelOptionsTest, MethodBoxesToggleTheirFlagsAtEachClick) {
  struct Case {
    const char* tpl;
    int id;
    // Points into the global model or stochWoMethods. Both keep their address while their contents
    // are reset for each case, so the table can be built once before the loop.
    std::int16_t* flag;
    // Each click flips the flag: {1620, 1620} ends at 0 and {1620} at 1. The closing button plays
    // no part, which is why some single-click cases end with Cancel and still expect 1.
    std::vector<int> clicks;
    int end;
    std::int16_t after;
  };
  const std::vector<Case> cases = {
      {"METHOD", 1620, &model.bMethodCe, {1620, 1620}, IDOK, 0},
      {"METHOD", 1620, &model.bMethodCe, {1620}, IDCANCEL, 1},
      {"METHOD", 1618, &model.bMethodHcfr, {1618}, IDOK, 1},
      {"METHOD", 1628, &model.bMethodPelk, {1628}, IDOK, 1},
      {"METHOD_WO", 1652, &stochWoMethods.bMethodWoOlf, {1652}, IDCANCEL, 1},
      {"METHOD_WO", 1648, &stochWoMethods.bMethodWoHcfr, {1648, 1648}, IDOK, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tpl) + " " + std::to_string(c.id));
    Build(412, 1724);
    // These flags are kept outside the model, so Build is not relied on to clear them.
    stochWoMethods = StochWoMethods{};
    Run(c.tpl, [&c](HWND hDlg) {
      for (const int id : c.clicks) headless::Click(hDlg, id);
      EXPECT_EQ(headless::IsChecked(hDlg, c.id), c.after == 1);
      headless::Click(hDlg, c.end);
    });
    EXPECT_EQ(*c.flag, c.after);
  }
}

TEST_F(ModelOptionsTest, SolveCommandsShowTheirDialogsInOrderAndRunWhicheverButtonClosedThem) {
  struct Case {
    UINT id;
    std::vector<std::string> dialogs;
    // True where the debug print options are part of the command. These add a prompt box, a file
    // dialog and a property sheet.
    bool prompt;
  };
  // The order within a case matters: kComparePrint asks for the methods before the print options,
  // kDbgStochWoUp the other way round.
  const std::vector<Case> cases = {
      {cmd::kCompare, {"METHOD"}, false},
      {cmd::kComparePrint, {"METHOD", "Debug Print Options for OLF"}, true},
      {cmd::kUpdStochWoUp, {"METHOD_WO"}, false},
      {cmd::kDbgStochWoUp, {"Debug Print Options for OLF", "METHOD_WO"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Start(CopyOfExample("model.plk"));
    std::vector<std::string> seen;
    const auto dialog = [&seen](HWND hDlg) {
      seen.push_back(GetDialogTemplateName(hDlg));
      headless::Click(hDlg, IDCANCEL);
    };
    // A property sheet has its own cancel call, and it is recorded under the name it is queued by,
    // so that dialogs and sheets can be compared in one list.
    const auto sheet = [&seen](HWND hSheet) {
      seen.push_back("Debug Print Options for OLF");
      headless::PressSheetCancel(hSheet);
    };
    for (const std::string& d : c.dialogs) {
      if (d == "Debug Print Options for OLF") {
        headless::ExpectBox(IDOK);  // the prompt
        // The command id in the file name gives each case a debug file of its own.
        headless::ExpectFileDialog(PathOf("mc" + std::to_string(c.id) + ".dbg"));
        headless::ExpectPropertySheet(d, sheet);
      } else {
        headless::ExpectDialog(d, dialog);
      }
    }
    // The solver refuses the deterministic model with its own box.
    headless::ExpectBox([](const ShownBox& box) {
      EXPECT_EQ(box.caption, "Warning!!");
      return IDOK;
    });
    // Every dialog above is closed with Cancel, so the solver's box shows that the command ran all
    // the same.
    EXPECT_TRUE(Choose(c.id));
    EXPECT_EQ(headless::ShownBoxes().size(), c.prompt ? 2u : 1u);
    std::vector<std::string> expected;
    for (const std::string& d : c.dialogs) expected.push_back(d);
    EXPECT_EQ(seen, expected);
    ResetAll();
    ResetProgramState();
  }
}

TEST_F(ModelOptionsTest, SpecificationCommandsOpenTheirDialogsOnAModelOnly) {
  // Started without a file, so no model is open and the three commands must be grayed.
  Start();
  for (const UINT id : {cmd::kStochasticTerms, cmd::kFunctionalForms, cmd::kSourceRandom})
    EXPECT_TRUE(IsGrayed(id)) << id;
  ResetAll();
  ResetProgramState();
  Start(CopyOfExample("model.plk"));
  const std::vector<std::pair<UINT, std::string>> commands = {
      {cmd::kStochasticTerms, "Stochastic_Terms"},
      {cmd::kFunctionalForms, "Functional_Forms"},
      {cmd::kSourceRandom, "Source_Random"},
  };
  for (const auto& [id, name] : commands) {
    EXPECT_FALSE(IsGrayed(id));
    headless::ExpectDialog(name, [](HWND hDlg) {
      // Opened from the menu, a dialog belongs to the main window, unlike the ownerless ones that
      // Run opens.
      EXPECT_EQ(GetParent(hDlg), mainWindow.hwndMain);
      headless::Click(hDlg, IDOK);
    });
    EXPECT_TRUE(Choose(id));
  }
  EXPECT_EQ(mainWindow.bNeedSave, 0);  // nothing changed
}

}  // namespace

namespace {

TEST_F(ModelOptionsTest, FileNewAsksNameLevelSizesFormsAndSourceThenAllocatesForTheChoices) {
  Start();
  std::vector<std::string> order;
  const auto record = [&order](HWND hDlg) {
    order.push_back(GetDialogTemplateName(hDlg));
    EXPECT_EQ(GetParent(hDlg), mainWindow.hwndMain);
  };
  headless::ExpectDialog("Name", [&](HWND hDlg) {
    record(hDlg);
    // The flag is still 0 while the name is asked and 1 by the time the level dialog opens, so it
    // is switched on between the two.
    EXPECT_EQ(settings.bInNewModel, 0);
    headless::SetText(hDlg, 301, "Fresh model");
    headless::Click(hDlg, IDOK);
  });
  headless::ExpectDialog("Stochastic_Terms", [&](HWND hDlg) {
    record(hDlg);
    EXPECT_EQ(settings.bInNewModel, 1);
    EXPECT_TRUE(headless::IsChecked(hDlg, 1720));  // the new-model default
    headless::Click(hDlg, 1724);
    headless::Click(hDlg, IDOK);
  });
  headless::ExpectDialog("Size", [&](HWND hDlg) {
    record(hDlg);
    const std::vector<std::pair<int, const char*>> sizes = {
        {303, "2"}, {302, "1"},  {305, "1"},      {306, "2"}, {309, "0"}, {310, "4"},
        {311, "1"}, {312, "20"}, {313, "0.0001"}, {307, "5"}, {308, "0"}};
    for (const auto& [id, text] : sizes) headless::SetText(hDlg, id, text);
    headless::Click(hDlg, IDOK);
  });
  headless::ExpectDialog("Functional_Forms", [&](HWND hDlg) {
    record(hDlg);
    headless::Click(hDlg, 401);  // kept during File New
    headless::Click(hDlg, IDOK);
  });
  headless::ExpectDialog("Source_Random", [&](HWND hDlg) {
    record(hDlg);
    headless::Click(hDlg, IDCANCEL);  // does not stop the sequence
  });
  EXPECT_TRUE(Choose(cmd::kNew));
  // The names come back in capitals although the dialogs were queued in mixed case.
  EXPECT_EQ(order, (std::vector<std::string>{"NAME", "STOCHASTIC_TERMS", "SIZE", "FUNCTIONAL_FORMS",
                                             "SOURCE_RANDOM"}));
  EXPECT_TRUE(headless::ShownBoxes().empty());
  EXPECT_EQ(settings.bInNewModel, 0);
  EXPECT_EQ(model.szModelName, "Fresh model");
  EXPECT_EQ(model.iStochasticTerms, 1724);
  EXPECT_EQ(model.iCriterionForm, 401);
  // The matrices follow from two separate dialogs: they exist because the level chosen was 1724,
  // and have 2 rows because 2 was typed in field 306.
  EXPECT_TRUE(model.lpszMatTH0.HasShape(2, 1));
  EXPECT_TRUE(model.lpszMatSITT0.HasShape(2, 2));
  EXPECT_EQ(mainWindow.bNeedSave, 0);
  EXPECT_EQ(mainWindow.bModelOpen, 1);
}

}  // namespace

namespace {

// Both desired-state matrices of an imported model: no change of form leads away from it, so
// the code goes back without a box and both matrices stay.
TEST_F(ModelOptionsTest, AFormWithoutAnyStepFromItKeepsItsCode) {
  Build(412, 1720);
  // 419 belongs to neither radio of its group, so the dialog opens with both clear. The click
  // writes 417, and OK has to bring back 419 rather than leave the clicked code.
  model.iXdesForm = 419;
  Run("Functional_Forms", [](HWND hDlg) {
    EXPECT_FALSE(headless::IsChecked(hDlg, 417));
    EXPECT_FALSE(headless::IsChecked(hDlg, 418));
    headless::Click(hDlg, 417);
    headless::Click(hDlg, IDOK);
  });
  EXPECT_EQ(model.iXdesForm, 419);
  EXPECT_TRUE(headless::ShownBoxes().empty());
}

}  // namespace
