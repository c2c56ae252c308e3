// The Size dialog from Data: Size and File New, the DeleteElem dialog, and the Transformations
// menu, driven headless on stores built in code whose every cell names its own place.
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "matrix/numtext.h"
#include "model/store.h"
#include "platform/dialog.h"
#include "platform/headless.h"
#include "shell/commands/ids.h"
#include "shell/dialogs/size.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"
#include "tests/shell/shell_fixture.h"
#include "tests/shell/transform_fixture.h"

namespace {

using Edits = std::vector<std::pair<int, std::string>>;

// A box the test expects: its text and caption, and the button that answers it.
struct Box {
  std::string text;
  std::string caption;
  // Most boxes only report, so OK is the default; questions carry their own answer in the helpers
  // below.
  int answer = IDOK;
};

const std::string kDataLost = "Data will be lost in the deletion. Proceed?";

// The report that ends a completed transformation.
Box Done(std::string text) {
  return {std::move(text), "Transformation"};
}
// Answered Yes, so that the deletion is carried out.
Box DataLost() {
  return {kDataLost, "Warning!", IDYES};
}
// The question that comes with a changed state count at measurement error. It is answered No, so
// the observations keep their size and just the state dimension has to be mapped; a test that
// wants Yes writes out its own Box.
Box ObservationAlso(bool add) {
  return {add ? "Add an observation variable also?" : "Delete an observation variable also?",
          "Observation Vector", IDNO};
}

// Records each listed matrix under its name before a command runs. ExpectMatricesMapped walks the
// same list afterwards, so its lookups by name find an entry for every matrix.
std::map<std::string, CellMatrix> Snapshot() {
  std::map<std::string, CellMatrix> all;
  for (const MatrixSpec& spec : ModelMatrices()) all[spec.name] = model.*spec.member;
  return all;
}

// The store keeps the text of a size beside its number. Comparing these texts shows whether the
// dialog stored anything at all, even where a number would read the same.
std::vector<SizeText> SizeTexts() {
  const ModelStore& s = model;
  return {s.szN,
          s.szM,
          s.szL,
          s.szNp,
          s.szNy,
          s.szNmc,
          s.szMaxLead,
          s.szIterLimit,
          s.szTolerance,
          s.szInitialPeriod,
          s.szTerminalPeriod,
          s.szPeriods,
          s.szNt};
}

template <class List>
std::vector<std::string> Texts(const List& list) {
  // Turns a list of acronyms, names or labels into plain strings, so that lists of different slot
  // types can be compared with Mapped and with literals.
  std::vector<std::string> texts;
  for (const auto& slot : list) texts.push_back(slot.str());
  return texts;
}

// Builds the list expected after a change. An entry of the map is the old place of an element,
// counted from 1, and 0 stands for a new element, whose text is a single blank. With the map {2,
// 0} the result is before[1] followed by " ".
template <class List>
std::vector<std::string> Mapped(const List& before, const IndexMap& map) {
  std::vector<std::string> texts;
  for (int k : map) texts.push_back(k == 0 ? " " : before[static_cast<std::size_t>(k) - 1].str());
  return texts;
}

// Holds what differs between the five kinds of element. The pointers to members let one test body
// read the count, its text and both lists of whichever kind it is given.
struct Kind {
  const char* what;
  Dim dim;
  int editId;
  int ModelStore::*count;
  SizeText ModelStore::*text;
  AcronymList ModelStore::*acronyms;
  NameList ModelStore::*names;
  const char* added;
  const char* deleted;
  const char* sequence;  // how the box before a sequence of deletions starts
};

const std::vector<Kind>& Kinds() {
  using S = ModelStore;
  // The wording differs from kind to kind, for example "a Control Variable" beside "Exogenous
  // Variables", and reports are compared whole, so each entry spells out its own texts. The ids
  // are the edits of the Size dialog.
  static const std::vector<Kind> kinds = {
      {"states", Dim::State, 303, &S::n, &S::szN, &S::lpszStateAcronyms, &S::lpszStateNames,
       "Completed Addition of State Variables", "Completed Deletion of a State Variable",
       "One state variable at a time will be deleted"},
      {"controls", Dim::Control, 302, &S::m, &S::szM, &S::lpszControlAcronyms, &S::lpszControlNames,
       "Completed Addition of Control Variables", "Completed Deletion of a Control Variable",
       "One control variable at a time will be deleted"},
      {"exogenous", Dim::Exog, 305, &S::l, &S::szL, &S::lpszExogAcronyms, &S::lpszExogNames,
       "Completed Addition of Exogenous Variables", "Completed Deletion of Exogenous Variables",
       "One exogenous variable at a time will be deleted"},
      {"parameters", Dim::Param, 306, &S::np, &S::szNp, &S::lpszParamAcronyms, &S::lpszParamNames,
       "Added uncertain parameters.", "Deleted uncertain parameters.",
       "One uncertain parameter at a time will be deleted"},
      {"observations", Dim::Obs, 308, &S::nSizeObservations, &S::szNy, &S::lpszObsAcronyms,
       &S::lpszObsNames, "Completed Addition of Observation Variables",
       "Completed Deletion of an Observation Variable",
       "One observation at a time will be deleted"},
  };
  return kinds;
}

// Every matrix that a change of the kind reshapes follows the map along the kind's dimension;
// every other matrix is as it was.
void ExpectMatricesMapped(const std::map<std::string, CellMatrix>& before, Dim dim,
                          const IndexMap& map) {
  for (const MatrixSpec& spec : ModelMatrices()) {
    const CellMatrix& now = model.*spec.member;
    // The question is put to the model as it stands after the change, so a matrix that the current
    // forms and level do not tie to this dimension has to be untouched.
    if (spec.reshaped(model, dim))
      ExpectMatrixMapped(spec, before.at(spec.name), now, dim, map);
    else
      EXPECT_EQ(now, before.at(spec.name)) << spec.name << " should not change";
  }
}

// The result paths and tables have the store's counts and periods.
void ExpectPathsFitTheStore() {
  const ModelStore& s = model;
  const int T = s.nt;
  for (int method = 1; method <= 7; ++method) {
    SCOPED_TRACE("method " + std::to_string(method));
    const MethodResultSet r = ResultSetOf(method);
    // Elements count from 1 and periods from 0. States run through period T, while controls stop
    // at T - 1.
    EXPECT_TRUE(r.xs->HasRanges(1, s.n, 0, T));
    EXPECT_TRUE(r.xtws->HasRanges(1, s.n, 0, T));
    EXPECT_TRUE(r.us->HasRanges(1, s.m, 0, T - 1));
    EXPECT_TRUE(r.utws->HasRanges(1, s.m, 0, T - 1));
    // Parameter paths are checked from method 3 on, and they reach one period past the states, to
    // T + 1.
    if (method >= 3) {
      EXPECT_TRUE(r.thetas->HasRanges(1, s.np, 0, T + 1));
    }
  }
  // Each table is one column longer than the path of its kind: T + 1 for the states, T for the
  // controls.
  EXPECT_TRUE(s.xResultsTable.HasRanges(1, s.n, 0, T + 1));
  EXPECT_TRUE(s.uResultsTable.HasRanges(1, s.m, 0, T));
  // Six labels for each state and control; 3 of each make 36.
  EXPECT_EQ(s.lpszResultsLabels.size(), static_cast<std::size_t>(6 * (s.n + s.m)));
}

// Runs the dialogs through the menu of a started main window. A test calls StartWith, queues its
// boxes and dialogs in the order they will come, chooses the command and then compares. Tests that
// loop over cases end each round with ResetAll and ResetProgramState, because they start the
// window again.
class SizeDialogTest : public ShellTest {
 protected:
  // The other dialogs of File New around its Size dialog, each closed with OK as they are.
  static void ExpectNewModelDialogsBefore() { ExpectClosedWithOk({"Name", "Stochastic_Terms"}); }
  static void ExpectNewModelDialogsAfter() {
    ExpectClosedWithOk({"Functional_Forms", "Source_Random"});
  }
  static void ExpectClosedWithOk(std::initializer_list<const char*> names) {
    for (const char* name : names)
      headless::ExpectDialog(name, [](HWND hDlg) { headless::Click(hDlg, IDOK); });
  }
  // The main window with a store built in code, its model commands offered.
  void StartWith(const StoreShape& shape = {}) {
    // The window comes first and the store replaces its model afterwards. As no command opened
    // that store, bModelOpen is set by hand and the menu updated; otherwise the model commands
    // would still be grayed.
    Start();
    // The DeleteElem dialog remembers the number typed last, so this state has to be fresh for
    // every round.
    sizeDialog = SizeDialogState{};
    BuildStore(shape);
    mainWindow.bModelOpen = 1;
    UpdateMenuStates(mainWindow.hwndMain);
    // A test may call StartWith repeatedly, and CheckBoxes must see the boxes of the current round
    // alone.
    expected_.clear();
  }

  // Queues the answers of the boxes the test expects, in order; CheckBoxes compares.
  void ExpectBoxes(const std::vector<Box>& boxes) {
    // Every box goes into both lists, the one to compare and the one that answers. A box queued
    // directly with headless::ExpectBox is missing from expected_, so a test that does so cannot
    // use CheckBoxes.
    for (const Box& box : boxes) {
      expected_.push_back(box);
      headless::ExpectBox(box.answer);
    }
  }
  void CheckBoxes() const {
    const std::vector<ShownBox>& shown = headless::ShownBoxes();
    // An ASSERT, since the loop indexes both lists by the same number.
    ASSERT_EQ(shown.size(), expected_.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      SCOPED_TRACE("box " + std::to_string(i + 1));
      // The box before a sequence of deletions is compared by its beginning only, as the tests
      // give just its first words. This applies when the expected text is the shorter one; the box
      // about the initial period has the same caption but is given in full, so it is compared
      // whole.
      if (expected_[i].text.size() < shown[i].text.size() &&
          expected_[i].caption == "Deletion procedure.")
        EXPECT_EQ(shown[i].text.substr(0, expected_[i].text.size()), expected_[i].text);
      else
        EXPECT_EQ(shown[i].text, expected_[i].text);
      EXPECT_EQ(shown[i].caption, expected_[i].caption);
    }
  }

  // The Size dialog: the edits typed, then the button.
  static void ExpectSize(const Edits& edits, int button = IDOK) {
    // The edits and the button are captured by value, because the script runs later, when the
    // command is chosen and this function has long returned.
    headless::ExpectDialog("Size", [edits, button](HWND hDlg) {
      for (const auto& [id, text] : edits) headless::SetText(hDlg, id, text);
      headless::Click(hDlg, button);
    });
  }
  // The DeleteElem dialog: the number typed, then the button.
  static void ExpectDeleteElem(const std::string& number, int button = IDOK) {
    // Captured by value for the same reason as in ExpectSize. 1072 is the edit that takes the
    // number.
    headless::ExpectDialog("DeleteElem", [number, button](HWND hDlg) {
      headless::SetText(hDlg, 1072, number);
      headless::Click(hDlg, button);
    });
  }

  // The boxes of the current round in the order they are due. ExpectBoxes appends to it and
  // StartWith empties it.
  std::vector<Box> expected_;
};

TEST_F(SizeDialogTest, OpensWithTheStoredTextsAndCancelOrAnUnchangedOkChangesNothing) {
  struct Case {
    const char* what;
    Edits edits;
    // 0 stands for the Escape key instead of a button.
    int button;
  };
  const std::vector<Case> cases = {
      {"cancel after typing", {{303, "5"}, {310, "9"}, {313, "1"}, {308, "0"}}, IDCANCEL},
      {"escape after typing", {{302, "1"}, {309, "2"}}, 0},
      {"OK without a change", {}, IDOK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartWith();
    // Set as text only, so the dialog must show the stored text and not a number it formats
    // itself.
    model.szTolerance = "0.001";
    const auto before = Snapshot();
    const std::vector<SizeText> texts = SizeTexts();
    headless::ExpectDialog("Size", [&c](HWND hDlg) {
      EXPECT_EQ(headless::Text(hDlg, 303), "3");
      // The store starts at period 0, so its 4 periods end at 3.
      EXPECT_EQ(headless::Text(hDlg, 310), "3");
      EXPECT_EQ(headless::Text(hDlg, 313), "0.001");
      EXPECT_EQ(GetFocus(), GetDlgItem(hDlg, 303));
      for (const auto& [id, text] : c.edits) headless::SetText(hDlg, id, text);
      if (c.button == 0)
        headless::PressEscape(hDlg);
      else
        headless::Click(hDlg, c.button);
    });
    EXPECT_TRUE(Choose(cmd::kSize));
    // An OK without a change must be as quiet as a cancel: no box, the same texts and matrices,
    // and no mark for saving.
    EXPECT_TRUE(headless::ShownBoxes().empty());
    EXPECT_EQ(SizeTexts(), texts);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(model.n, 3);
    EXPECT_EQ(model.nPeriods, 4);
    EXPECT_EQ(mainWindow.bNeedSave, 0);
    ResetAll();
    ResetProgramState();
  }
}

TEST_F(SizeDialogTest, OkStoresTheOtherSizesAsTypedAndCountsThatAsAChange) {
  StartWith();
  const auto before = Snapshot();
  // A text longer than the room of an edit is cut to its first eight characters.
  ExpectSize({{311, "1"}, {312, "123456789"}, {313, "1.0E-8"}, {307, "12"}});
  EXPECT_TRUE(Choose(cmd::kSize));
  EXPECT_TRUE(headless::ShownBoxes().empty());
  EXPECT_EQ(model.nMaxLead, 1);
  // The number is read from the text after the cut: 123456789 becomes "12345678" and so 12345678.
  EXPECT_EQ(model.szIterLimit, "12345678");
  EXPECT_EQ(model.nIterLimit, 12345678);
  EXPECT_EQ(model.dTolerance, 1e-8);
  // The text stays as it was typed and is not rewritten from the number 1e-8.
  EXPECT_EQ(model.szTolerance, "1.0E-8");
  EXPECT_EQ(model.nmc, 12);
  // None of these four sizes shapes a matrix, yet storing them still counts as a change to save.
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(mainWindow.bNeedSave, 1);
}

TEST_F(SizeDialogTest, AGrownCountAddsItsElementsAtTheEndOfEveryBlockOfItsKind) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.what);
    StartWith();  // measurement error, every kind at 3
    const auto before = Snapshot();
    const AcronymList acronyms = model.*kind.acronyms;
    const NameList names = model.*kind.names;
    // Only a new state raises the question about observations, and it comes before the report, so
    // it is queued first.
    if (kind.dim == Dim::State) ExpectBoxes({ObservationAlso(true)});
    ExpectBoxes({Done(kind.added)});
    ExpectSize({{kind.editId, "5"}});
    EXPECT_TRUE(Choose(cmd::kSize));
    CheckBoxes();
    EXPECT_EQ(model.*kind.count, 5);
    EXPECT_EQ(model.*kind.text, "5");
    // The first three elements keep their places and the fourth and fifth are new, in the matrices
    // as well as in the acronyms and names below.
    ExpectMatricesMapped(before, kind.dim, Kept(3, 5));
    EXPECT_EQ(Texts(model.*kind.acronyms), Mapped(acronyms, Kept(3, 5)));
    EXPECT_EQ(Texts(model.*kind.names), Mapped(names, Kept(3, 5)));
    // The result paths are not in the list of model matrices, so their new size is checked
    // separately.
    ExpectPathsFitTheStore();
    EXPECT_EQ(mainWindow.bNeedSave, 1);
    ResetAll();
    ResetProgramState();
  }
}

// Three to one: element 3 first, then element 1, each after its own DeleteElem dialog, which
// offers the number typed before.
TEST_F(SizeDialogTest, AShrunkCountDeletesOneElementPerDeleteElemDialog) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.what);
    StartWith();
    const auto before = Snapshot();
    const AcronymList acronyms = model.*kind.acronyms;
    const NameList names = model.*kind.names;
    const bool state = kind.dim == Dim::State;
    ExpectSize({{kind.editId, "1"}});
    // This box comes once for the whole sequence, while the boxes queued after it repeat for each
    // deletion.
    ExpectBoxes({{kind.sequence, "Deletion procedure."}});
    ExpectDeleteElem("3");
    ExpectBoxes({DataLost()});
    if (state) ExpectBoxes({ObservationAlso(false)});
    ExpectBoxes({Done(kind.deleted)});
    // The second dialog has a script of its own because it first checks the number offered, then
    // replaces it.
    headless::ExpectDialog("DeleteElem", [](HWND hDlg) {
      EXPECT_EQ(headless::Text(hDlg, 1072), "3");
      headless::SetText(hDlg, 1072, "1");
      headless::Click(hDlg, IDOK);
    });
    ExpectBoxes({DataLost()});
    if (state) ExpectBoxes({ObservationAlso(false)});
    ExpectBoxes({Done(kind.deleted)});
    EXPECT_TRUE(Choose(cmd::kSize));
    CheckBoxes();
    EXPECT_EQ(model.*kind.count, 1);
    EXPECT_EQ(model.*kind.text, "1");
    // Deleting element 3 leaves 1 and 2, and deleting element 1 then leaves the old element 2. The
    // map is therefore {2}.
    const IndexMap left = {2};
    ExpectMatricesMapped(before, kind.dim, left);
    EXPECT_EQ(Texts(model.*kind.acronyms), Mapped(acronyms, left));
    EXPECT_EQ(Texts(model.*kind.names), Mapped(names, left));
    ExpectPathsFitTheStore();
    EXPECT_EQ(mainWindow.bNeedSave, 1);
    ResetAll();
    ResetProgramState();
  }
}

// A deletion that removes nothing leaves the count where it was, so the next one is given that
// count: element 3 of 3 can still be deleted after a cancelled first dialog.
TEST_F(SizeDialogTest, ADeletionNotCarriedOutLeavesTheCountForTheNextOne) {
  StartWith();
  const auto before = Snapshot();
  // From 3 to 1, so two deletions are asked for.
  ExpectSize({{302, "1"}});
  ExpectBoxes({{"One control variable at a time", "Deletion procedure."}});
  // A cancelled dialog asks nothing further, so no box is queued for it.
  ExpectDeleteElem("1", IDCANCEL);
  ExpectDeleteElem("3");
  ExpectBoxes({DataLost(), Done("Completed Deletion of a Control Variable")});
  EXPECT_TRUE(Choose(cmd::kSize));
  CheckBoxes();
  // One of the two deletions was carried out, so the count ends at 2 and not at the 1 that was
  // typed. The text has to follow the real count.
  EXPECT_EQ(model.m, 2);
  EXPECT_EQ(model.szM, "2");
  ExpectMatricesMapped(before, Dim::Control, Dropped(3, 3));
  EXPECT_EQ(mainWindow.bNeedSave, 1);
}

// At measurement error a deleted state may take its observation along; that deletion counts
// toward the observations typed in the same OK, so none is deleted twice.
TEST_F(SizeDialogTest, AnObservationDeletedWithItsStateCountsTowardTheTypedObservations) {
  StartWith();
  // Both counts go from 3 to 2, but the one observation to delete goes along with state 2. No
  // sequence box for the observations is expected, so a second deletion would fail the comparison
  // of the boxes.
  ExpectSize({{303, "2"}, {308, "2"}});
  ExpectBoxes({{"One state variable at a time", "Deletion procedure."}});
  ExpectDeleteElem("2");
  ExpectBoxes({DataLost(),
               {"Delete an observation variable also?", "Observation Vector", IDYES},
               Done("Completed Deletion of an Observation Variable"),
               Done("Completed Deletion of a State Variable")});
  EXPECT_TRUE(Choose(cmd::kSize));
  CheckBoxes();
  const ModelStore& s = model;
  EXPECT_EQ(s.n, 2);
  EXPECT_EQ(s.nSizeObservations, 2);
  EXPECT_EQ(s.szNy, "2");
  // The observation taken along is the one with the number of the deleted state, so 1 and 3
  // remain.
  EXPECT_EQ(Texts(s.lpszObsAcronyms), (std::vector<std::string>{"oa1", "oa3"}));
  ASSERT_TRUE(s.lpszMatH.HasShape(2, 2));
  // Indices count from 0 and cell names from 1: the second row and column now hold what stood in
  // the third, so the cell that was H 3,3 is found at (1, 1).
  EXPECT_EQ(s.lpszMatH(1, 1), CellName("H", 3, 3));
  ASSERT_TRUE(s.lpszMatR.HasShape(2, 2));
  EXPECT_EQ(s.lpszMatR(1, 0), CellName("R", 3, 1));
}

// A count and both period bounds in one OK: the count is changed at the old horizon, the
// initial period is put back before the terminal period moves, so every period-wide block ends
// with the horizon from the old initial period to the new terminal one.
TEST_F(SizeDialogTest, ACountAndBothPeriodsInOneOk) {
  StoreShape shape;  // Tarsel form, every time-varying form, parameter uncertainty
  shape.iSystemForm = 403;
  shape.iWForm = 414;
  shape.iLambdaForm = 416;
  shape.iXdesForm = 418;
  shape.iUdesForm = 421;
  shape.iZForm = 411;
  shape.iStochasticTerms = 1724;
  StartWith(shape);
  const auto before = Snapshot();
  const AcronymList labels = model.lpszPeriodLabels;
  // The states go from 3 to 4, the initial period from 0 to 1 and the terminal one from 3 to 5.
  ExpectSize({{303, "4"}, {309, "1"}, {310, "5"}});
  // No question about observations this time, because the store is at parameter uncertainty and
  // not at measurement error. The refusal of the initial period is shown last.
  ExpectBoxes({Done("Completed Addition of State Variables"),
               Done("Changed the terminal time period."),
               {"Changes in the initial time period are not yet enabled.            \r Use "
                "changes in the acronyms for the time periods instead.",
                "Deletion procedure."}});
  EXPECT_TRUE(Choose(cmd::kSize));
  CheckBoxes();
  const ModelStore& s = model;
  // The typed 1 is dropped. The periods run from 0 to 5, which makes 6 of them, and nt is one
  // less, 5.
  EXPECT_EQ(s.nInitialPeriod, 0);
  EXPECT_EQ(s.szInitialPeriod, "0");
  EXPECT_EQ(s.nTerminalPeriod, 5);
  EXPECT_EQ(s.szTerminalPeriod, "5");
  EXPECT_EQ(s.nPeriods, 6);
  EXPECT_EQ(s.szPeriods, "6");
  EXPECT_EQ(s.nt, 5);
  EXPECT_EQ(s.szNt, "5");
  EXPECT_EQ(s.n, 4);
  EXPECT_EQ(Texts(s.lpszPeriodLabels), Mapped(labels, Kept(4, 6)));
  // Rows follow the states, columns the periods; old cells stay where they were.
  struct Wide {
    // The matrix after the change with the shape it must have. oldCols marks where the old cells
    // end.
    const char* name;
    const CellMatrix& now;
    int rows, oldCols, cols;
  };
  // WT and XDEST have a column for every period and go from 4 to 6; the other four have one fewer
  // and go from 3 to 5. Rows grow to 4 just where they follow the states.
  for (const Wide& w :
       {Wide{"WT", s.lpszMatWT, 4, 4, 6}, Wide{"XDEST", s.lpszMatXDEST, 4, 4, 6},
        Wide{"XSIS", s.lpszMatXSIS, 4, 3, 5}, Wide{"ZT", s.lpszMatZT, 3, 3, 5},
        Wide{"LAMBDAT", s.lpszMatLAMBDAT, 3, 3, 5}, Wide{"UDEST", s.lpszMatUDEST, 3, 3, 5}}) {
    SCOPED_TRACE(w.name);
    ASSERT_EQ(w.now.Rows(), w.rows);
    ASSERT_EQ(w.now.Cols(), w.cols);
    const CellMatrix& old = before.at(w.name);
    for (int i = 0; i < w.rows; ++i)
      for (int j = 0; j < w.cols; ++j) {
        // A cell is old if both its row and its column existed before. In WT the fourth row and
        // the columns from the fifth on are new, and new cells read "0".
        const bool kept = i < old.Rows() && j < w.oldCols;
        EXPECT_EQ(w.now(i, j), kept ? old(i, j).str() : "0") << i + 1 << "," << j + 1;
      }
  }
  ExpectPathsFitTheStore();
  EXPECT_EQ(mainWindow.bNeedSave, 1);
}

// Sizes the store cannot hold are refused with a box over the dialog, which stays up with what
// was typed until the user corrects it or cancels.
// Typed text that does not read completely as a number is refused in every field of the Size
// dialog and in the DeleteElem dialog, with a box naming the field; the dialog stays up and
// nothing is stored. The counts and periods take whole numbers only, the tolerance any number.
TEST_F(SizeDialogTest, TypedTextThatIsNotANumberIsRefusedWithABoxNamingTheField) {
  struct Field {
    int id;
    const char* label;
    // Whether the field refuses fractions. The tolerance alone takes any number.
    bool whole;
  };
  const Field fields[] = {
      {303, "State Variables", true},       {302, "Control Variables", true},
      {305, "Exogenous Variables", true},   {309, "Initial Period", true},
      {310, "Terminal Period", true},       {311, "Maximum Lead", true},
      {312, "Iteration Limit", true},       {313, "Convergence Tolerance", false},
      {306, "Uncertain Parameters", true},  {307, "Monte Carlo Runs", true},
      {308, "Observation Variables", true},
  };
  // Each text is marked twice: does it read as a number, and does it read as a whole one. Blanks
  // around it are allowed, as in " 2 ". "1e3" counts as a number but not as a whole one, although
  // its value is 1000, and a comma never passes for a decimal point.
  const struct {
    const char* text;
    bool number;
    bool whole;
  } typed[] = {{"1.5", true, false},  {" 2 ", true, true},   {"1e3", true, false},
               {"abc", false, false}, {"six", false, false}, {"", false, false},
               {"1,5", false, false}, {"1.5x", false, false}};
  // Takes the handle by reference because the dialog does not exist yet when the box is queued.
  // The script of the dialog fills it in before OK brings up the box.
  const auto expectRefusal = [](HWND& dialog, const char* label) {
    headless::ExpectBox([&dialog, label](const ShownBox& box) {
      EXPECT_EQ(box.owner, dialog);
      EXPECT_EQ(box.caption, "Warning!");
      EXPECT_NE(box.text.find('"' + std::string(label) + '"'), std::string::npos) << box.text;
      return IDOK;
    });
  };
  for (const Field& f : fields) {
    for (const auto& t : typed) {
      // The same text can pass in one field and fail in another: "1.5" is accepted as a tolerance
      // and refused as a count.
      const bool accepted = f.whole ? t.whole : t.number;
      // An accepted count or period changes the model; the transformations' own tests cover it.
      if (accepted && f.id != 313 && f.id != 310) continue;
      SCOPED_TRACE(std::string(f.label) + " \"" + t.text + '"');
      StartWith();
      const auto before = Snapshot();
      const std::vector<SizeText> texts = SizeTexts();
      HWND dialog{};
      if (!accepted) expectRefusal(dialog, f.label);
      // The accepted text for this field is " 2 ", which moves the terminal period from 3 to 2 and
      // so runs a transformation with its report.
      if (accepted && f.id == 310) ExpectBoxes({Done("Changed the terminal time period.")});
      headless::ExpectDialog("Size", [&](HWND hDlg) {
        dialog = hDlg;
        headless::SetText(hDlg, f.id, t.text);
        headless::Click(hDlg, IDOK);
        EXPECT_EQ(IsDialogEnded(hDlg) != 0, accepted);
        if (!accepted) {
          // The focus moves to the refused field, ready for correction. The dialog is still open,
          // so the script has to close it with Cancel.
          EXPECT_EQ(GetFocus(), GetDlgItem(hDlg, f.id));
          headless::Click(hDlg, IDCANCEL);
        }
      });
      EXPECT_TRUE(Choose(cmd::kSize));
      if (accepted) {
        // The text is stored as typed, blanks included.
        EXPECT_EQ(f.id == 313 ? model.szTolerance : model.szTerminalPeriod, t.text);
        if (f.id == 313) {
          EXPECT_DOUBLE_EQ(model.dTolerance, AtofC(t.text));
        } else {
          // Periods 0 to 2.
          EXPECT_EQ(model.nPeriods, 3);
        }
      } else {
        EXPECT_EQ(SizeTexts(), texts);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(mainWindow.bNeedSave, 0);
      }
      ResetAll();
      ResetProgramState();
    }
  }
  for (const auto& t : typed) {
    SCOPED_TRACE(std::string("DeleteElem \"") + t.text + '"');
    StartWith();
    const auto before = Snapshot();
    HWND dialog{};
    if (t.whole) {
      // Answering No ends the command after the number was accepted, so the model can be expected
      // unchanged for every text in the table.
      ExpectBoxes({{"Data will be lost in the deletion. Proceed?", "Warning!", IDNO}});
    } else {
      expectRefusal(dialog, "Number of the Element to Delete");
    }
    headless::ExpectDialog("DeleteElem", [&](HWND hDlg) {
      dialog = hDlg;
      headless::SetText(hDlg, 1072, t.text);
      headless::Click(hDlg, IDOK);
      EXPECT_EQ(IsDialogEnded(hDlg) != 0, t.whole);
      if (!t.whole) headless::Click(hDlg, IDCANCEL);
    });
    EXPECT_TRUE(Choose(121));
    // Only an accepted number is remembered for the next dialog; a refused one leaves the state as
    // StartWith set it.
    EXPECT_EQ(sizeDialog.szDeleteElem, t.whole ? t.text : "");
    EXPECT_EQ(model.n, 3);
    EXPECT_EQ(Snapshot(), before);
    ResetAll();
    ResetProgramState();
  }
}

TEST_F(SizeDialogTest, SizesTheStoreCannotHoldAreRefusedAndTheDialogStaysUp) {
  struct Case {
    int id;
    const char* text;
  };
  // Three counts that are too large, each through a different dimension, and a negative one. All
  // of them read as whole numbers, so they pass the check of the text and are stopped by the check
  // of the size.
  for (const Case c :
       {Case{303, "99999999"}, Case{308, "9999999"}, Case{310, "9999999"}, Case{302, "-1"}}) {
    SCOPED_TRACE(c.text);
    StartWith();
    const auto before = Snapshot();
    const std::vector<SizeText> texts = SizeTexts();
    HWND dialog{};
    headless::ExpectBox([&dialog](const ShownBox& box) {
      // The box belongs to the Size dialog and not to the main window, which shows that it comes
      // up while the dialog is still open.
      EXPECT_EQ(box.owner, dialog);
      EXPECT_EQ(box.text,
                "A size is negative or the model would be too large.\r Please enter smaller "
                "sizes.");
      EXPECT_EQ(box.caption, "Warning!");
      return IDOK;
    });
    headless::ExpectDialog("Size", [&c, &dialog](HWND hDlg) {
      dialog = hDlg;
      headless::SetText(hDlg, c.id, c.text);
      headless::Click(hDlg, IDOK);
      // The refused text stays in its field, so the user can correct it instead of typing
      // everything again.
      EXPECT_FALSE(IsDialogEnded(hDlg));
      EXPECT_EQ(headless::Text(hDlg, c.id), c.text);
      headless::Click(hDlg, IDCANCEL);
    });
    EXPECT_TRUE(Choose(cmd::kSize));
    EXPECT_EQ(headless::ShownBoxes().size(), 1u);
    // A refused OK must store nothing, not even the sizes that were fine by themselves.
    EXPECT_EQ(SizeTexts(), texts);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(mainWindow.bNeedSave, 0);
    ResetAll();
    ResetProgramState();
  }
}

TEST_F(SizeDialogTest, FileNewOnlyStoresTheSizesOfTheModelItAllocates) {
  Start();
  // File New takes its dialogs in a fixed order, so those before Size are queued first and those
  // after it last.
  ExpectNewModelDialogsBefore();
  headless::ExpectDialog("Size", [](HWND hDlg) {
    EXPECT_EQ(settings.bInNewModel, 1);
    const Edits sizes = {{303, "4"},      {302, "2"}, {305, "1"}, {309, "1"},
                         {310, "9"},      {306, "0"}, {311, "1"}, {312, "20"},
                         {313, "0.0001"}, {307, "5"}, {308, "0"}};
    for (const auto& [id, text] : sizes) headless::SetText(hDlg, id, text);
    headless::Click(hDlg, IDOK);
  });
  ExpectNewModelDialogsAfter();
  EXPECT_TRUE(Choose(cmd::kNew));
  // Sizes that would be additions on an existing model raise no box here, because there is no old
  // model to transform.
  EXPECT_TRUE(headless::ShownBoxes().empty());
  EXPECT_EQ(settings.bInNewModel, 0);
  const ModelStore& s = model;
  EXPECT_EQ(s.n, 4);
  EXPECT_EQ(s.m, 2);
  EXPECT_EQ(s.nInitialPeriod, 1);
  // Periods 1 to 9 make 9, and nt is one less. The paths below run from 0 to that 8.
  EXPECT_EQ(s.nPeriods, 9);
  EXPECT_EQ(s.nt, 8);
  EXPECT_EQ(s.szPeriods, "9");
  EXPECT_EQ(s.lpszStateAcronyms.size(), 4u);
  EXPECT_EQ(s.lpszPeriodLabels.size(), 9u);
  EXPECT_TRUE(s.lpszMatA.HasShape(4, 4));
  EXPECT_TRUE(s.lpszMatB.HasShape(4, 2));
  EXPECT_TRUE(s.xsQlp.HasRanges(1, 4, 0, 8));
  EXPECT_EQ(mainWindow.bModelOpen, 1);
  // A model just made counts as open but not as changed.
  EXPECT_EQ(mainWindow.bNeedSave, 0);
}

TEST_F(SizeDialogTest, FileNewShowsZeroForEverySizeSoOnlyTheWantedOnesNeedTyping) {
  Start();
  ExpectNewModelDialogsBefore();
  headless::ExpectDialog("Size", [](HWND hDlg) {
    for (const int id : {303, 302, 305, 309, 310, 306, 311, 312, 313, 307, 308})
      EXPECT_EQ(headless::Text(hDlg, id), "0") << id;
    // The seven fields left alone keep their 0, which has to be accepted as a size. Periods 1 to 6
    // give the 6 expected below.
    const Edits sizes = {{303, "2"}, {302, "1"}, {309, "1"}, {310, "6"}};
    for (const auto& [id, text] : sizes) headless::SetText(hDlg, id, text);
    headless::Click(hDlg, IDOK);
  });
  ExpectNewModelDialogsAfter();
  EXPECT_TRUE(Choose(cmd::kNew));
  EXPECT_TRUE(headless::ShownBoxes().empty());
  EXPECT_EQ(model.n, 2);
  EXPECT_EQ(model.m, 1);
  EXPECT_EQ(model.nPeriods, 6);
}

TEST_F(SizeDialogTest, FileNewRefusesATerminalPeriodBeforeTheInitialOne) {
  Start();
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.text, "The terminal period must not come before the initial period.");
    return IDOK;
  });
  ExpectNewModelDialogsBefore();
  headless::ExpectDialog("Size", [](HWND hDlg) {
    // Every field of a new model must hold a number.
    for (const int id : {303, 302, 305, 311, 312, 306, 307, 308}) headless::SetText(hDlg, id, "1");
    headless::SetText(hDlg, 313, "0.0001");
    // The first OK has 5 before 4 and is refused. The script then corrects the same open dialog,
    // so both attempts belong to one queued dialog and one box.
    headless::SetText(hDlg, 309, "5");
    headless::SetText(hDlg, 310, "4");
    headless::Click(hDlg, IDOK);
    EXPECT_FALSE(IsDialogEnded(hDlg));
    headless::SetText(hDlg, 310, "5");
    headless::Click(hDlg, IDOK);
  });
  ExpectNewModelDialogsAfter();
  EXPECT_TRUE(Choose(cmd::kNew));
  // Equal bounds are allowed and make a model of a single period: 5 to 5.
  EXPECT_EQ(model.nPeriods, 1);
  EXPECT_EQ(model.lpszPeriodLabels.size(), 1u);
}

TEST_F(SizeDialogTest, DeleteAStateFromTheMenuRemovesTheElementTyped) {
  struct Case {
    const char* number;
    int button;
    int k;  // 0: nothing deleted
  };
  for (const Case c :
       {Case{"1", IDOK, 1}, Case{"2", IDOK, 2}, Case{"3", IDOK, 3}, Case{"2", IDCANCEL, 0}}) {
    SCOPED_TRACE(testing::Message() << c.number << " " << c.button);
    StartWith();
    const auto before = Snapshot();
    const AcronymList acronyms = model.lpszStateAcronyms;
    ExpectDeleteElem(c.number, c.button);
    // Cancelling the dialog skips the question about lost data too, so nothing is queued for that
    // case.
    if (c.k != 0)
      ExpectBoxes(
          {DataLost(), ObservationAlso(false), Done("Completed Deletion of a State Variable")});
    EXPECT_TRUE(Choose(121));
    CheckBoxes();
    // The map also gives the count to expect: three entries when nothing is deleted, two when
    // element k is dropped. For k = 2 the old elements 1 and 3 remain.
    const IndexMap map = c.k == 0 ? Kept(3, 3) : Dropped(3, c.k);
    EXPECT_EQ(model.n, static_cast<int>(map.size()));
    EXPECT_EQ(model.szN, std::to_string(map.size()));
    ExpectMatricesMapped(before, Dim::State, map);
    EXPECT_EQ(Texts(model.lpszStateAcronyms), Mapped(acronyms, map));
    EXPECT_EQ(mainWindow.bNeedSave, c.k == 0 ? 0 : 1);
    ResetAll();
    ResetProgramState();
  }
}

// Each command of the Transformations menu is offered with a model and marks the model as
// changed exactly when its transformation changed it.
TEST_F(SizeDialogTest, TransformationsFromTheMenuMarkTheModelChangedWhenTheyChangeIt) {
  struct Case {
    UINT id;
    OptionCode level;
    std::vector<int> answers;  // the boxes, in order
    Edits size;                // the Size dialog, when the command shows one
    // 0 means that the command shows no Size dialog, so none is queued.
    int sizeButton;
    int needSave;
  };
  // The ids are those of the menu commands. Refused or cancelled commands still show a box but
  // must leave needSave at 0, which separates having run from having changed something.
  const std::vector<Case> cases = {
      {92, 1728, {IDOK}, {}, 0, 1},          // Lambda constant to time varying
      {88, 1728, {}, {}, 0, 0},              // W is not constant: nothing to do
      {100, 1728, {IDOK}, {}, 0, 0},         // refused: not deterministic
      {106, 1728, {IDOK}, {}, 0, 1},         // measurement error to deterministic
      {108, 1728, {IDNO, IDOK}, {}, 0, 1},   // add a state
      {114, 1728, {IDOK}, {}, 0, 1},         // add an exogenous variable
      {116, 1720, {IDOK}, {}, 0, 0},         // refused: deterministic
      {123, 1728, {IDOK}, {}, IDCANCEL, 0},  // terminal period, dialog cancelled
      {123, 1728, {IDOK, IDOK}, {{310, "5"}}, IDOK, 1},
      {102, 1720, {IDOK, IDOK, IDOK, IDOK}, {{306, "2"}}, IDOK, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    StoreShape shape;
    shape.iStochasticTerms = c.level;
    // A deterministic model is built without uncertain parameters, so that command 102 has to ask
    // for their number.
    if (c.level == 1720) shape.np = 0;
    StartWith(shape);
    EXPECT_FALSE(IsGrayed(c.id));
    for (int answer : c.answers) headless::ExpectBox(answer);
    if (c.sizeButton != 0) ExpectSize(c.size, c.sizeButton);
    EXPECT_TRUE(Choose(c.id));
    // The count must match exactly: a command with nothing to do shows no box at all.
    EXPECT_EQ(headless::ShownBoxes().size(), c.answers.size());
    EXPECT_EQ(mainWindow.bNeedSave, c.needSave);
    // Command 102 leads from deterministic to parameter uncertainty. The 2 typed in field 306
    // becomes the number of rows of the new parameter matrices.
    if (c.id == 102) {
      EXPECT_EQ(model.iStochasticTerms, 1724);
      EXPECT_EQ(model.np, 2);
      EXPECT_TRUE(model.lpszMatTH0.HasShape(2, 1));
      EXPECT_TRUE(model.lpszMatITHN.HasShape(2, 3));
    }
    ResetAll();
    ResetProgramState();
  }
}

TEST_F(SizeDialogTest, TheSizeAndTransformationCommandsAreGrayedWithoutAModel) {
  Start();
  // With a model open, several of these same commands are offered, as the test above checks.
  for (const UINT id : {65u, 81u, 100u, 106u, 108u, 121u, 123u}) EXPECT_TRUE(IsGrayed(id)) << id;
}

TEST(SizeTemplates, ControlsLieInsideTheirDialogApartWithUniqueIds) {
  // In these rectangles right and bottom hold the width and height, not the far edges, so the edge
  // is left + right. The comparisons are strict, so controls that merely touch pass: one at 0 with
  // width 10 and one at 10 do not overlap.
  const auto overlap = [](const RECT& a, const RECT& b) {
    return a.left < b.left + b.right && b.left < a.left + a.right && a.top < b.top + b.bottom &&
           b.top < a.top + a.bottom;
  };
  for (const char* name : {"SIZE", "DELETEELEM"}) {
    const DialogTemplate* tpl = FindDialogTemplate(name);
    ASSERT_NE(tpl, nullptr) << name;
    SCOPED_TRACE(name);
    std::vector<int> ids;
    const auto& controls = tpl->controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const DialogControl& c = controls[i];
      SCOPED_TRACE(c.text + " " + std::to_string(c.id));
      EXPECT_GE(c.rect.left, 0);
      EXPECT_GE(c.rect.top, 0);
      EXPECT_LE(c.rect.left + c.rect.right, tpl->rect.right);
      EXPECT_LE(c.rect.top + c.rect.bottom, tpl->rect.bottom);
      // Controls with the id -1 are not addressed by id and may share it, so they are left out of
      // the list but still checked for their place.
      if (c.id != -1) ids.push_back(c.id);
      // Starting at i + 1 compares each pair once and keeps a control from being compared with
      // itself.
      for (std::size_t j = i + 1; j < controls.size(); ++j)
        EXPECT_FALSE(overlap(c.rect, controls[j].rect)) << "with " << controls[j].text;
    }
    std::vector<int> want = std::string(name) == "SIZE"
                                ? std::vector<int>{303, 302, 305, 309, 310,  311,     312,
                                                   313, 306, 307, 308, IDOK, IDCANCEL}
                                : std::vector<int>{1072, IDOK, IDCANCEL};
    // The exact list fixes the order of the controls as well, and since the wanted ids are all
    // different it rules out duplicates.
    EXPECT_EQ(ids, want);
  }
  // Looked up in mixed case here and in capitals above; both spellings have to find the template.
  EXPECT_EQ(FindDialogTemplate("Size")->caption, "Model Size");
  EXPECT_EQ(FindDialogTemplate("DeleteElem")->caption, "Element to Delete");
}

}  // namespace
