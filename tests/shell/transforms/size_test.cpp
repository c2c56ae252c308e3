/*
 * Checks additions and deletions of the model's five counted kinds: states, controls, exogenous
 * variables, observations and uncertain parameters. A table of member pointers and functions lets
 * one test body cover the kinds, and an IndexMap says which old element each new position comes
 * from. A case builds the store, marks the result paths, copies the matrices and lists, queues the
 * expected boxes, runs the command, and then compares matrices, lists and paths with the map. The
 * remaining tests cover deletions that stop, refusals, the linked observation change, deletions in
 * a row, and absent matrices.
 */
#include <map>
#include <string>
#include <vector>

#include "shell/transforms/size.h"
#include "shell/transforms/size_menu.h"
#include "tests/shell/transform_fixture.h"

namespace {

const std::string kDataLost = "Data will be lost in the deletion. Proceed?";

// What differs between the kinds. The member pointers give the count and its text, which must stay
// in step; the function pointers give the menu commands and the routine the Size dialog path uses;
// the strings are the boxes to expect, compared as written, tabs and line breaks included.
struct Kind {
  const char* what;
  Dim dim;
  int ModelStore::*count;
  SizeText ModelStore::*text;
  bool (*menuAdd)(HWND);
  bool (*menuDelete)(HWND, const DeleteElemRunner&);
  bool (*add)(int);
  const char* added;
  const char* deleted;
  const char* tooLarge;
};

const std::vector<Kind>& Kinds() {
  using S = ModelStore;
  // Built on the first call and shared afterwards, which is why a reference can be returned.
  static const std::vector<Kind> kinds = {
      {"states", Dim::State, &S::n, &S::szN, CmdAddStateVariable, CmdDeleteStateVariable,
       AddStateVariables, "Completed Addition of State Variables",
       "Completed Deletion of a State Variable",
       "Index exceeds the number of  \t\t\t\r state variables"},
      {"controls", Dim::Control, &S::m, &S::szM, CmdAddControlVariable, CmdDeleteControlVariable,
       AddControlVariables, "Completed Addition of Control Variables",
       "Completed Deletion of a Control Variable",
       "Index exceeds number of control variables remaining."},
      {"exogenous", Dim::Exog, &S::l, &S::szL, CmdAddExogenousVariable, CmdDeleteExogenousVariable,
       AddExogenousVariables, "Completed Addition of Exogenous Variables",
       "Completed Deletion of Exogenous Variables",
       "Index exceeds the number of  \t\t\t\r exogenous variables"},
      {"observations", Dim::Obs, &S::nSizeObservations, &S::szNy, CmdAddObservationVariable,
       CmdDeleteObservationVariable, AddObservationVariables,
       "Completed Addition of Observation Variables",
       "Completed Deletion of an Observation Variable",
       "Index exceeds the number of \t\t\t\r observation variables"},
      {"parameters", Dim::Param, &S::np, &S::szNp, CmdAddUncertainParameter,
       CmdDeleteUncertainParameter, AddUncertainParameters, "Added uncertain parameters.",
       "Deleted uncertain parameters.",
       "Index exceeds the number of  \t\t\t\r uncertain parameters"},
  };
  return kinds;
}

// Three models that between them hold every matrix: regular form with forward variables and
// constant forms at measurement error, Tarsel form with time-varying forms at parameter
// uncertainty, and the plain regular form at additive noise.
std::vector<StoreShape> Shapes() {
  StoreShape a;  // the defaults: 402, 405, 413, 415, 417, 420, 410, 1728
  StoreShape b;
  b.iSystemForm = 403;
  b.nMaxLead = 3;
  b.iWForm = 414;
  b.iLambdaForm = 416;
  b.iXdesForm = 418;
  b.iUdesForm = 421;
  b.iZForm = 411;
  b.iStochasticTerms = 1724;
  StoreShape c;
  c.iForwardVars = 404;
  c.iWForm = 412;
  c.iStochasticTerms = 1722;
  return {a, b, c};
}

// Copies the matrices in the ModelMatrices() table under their names. The default argument is read
// at each call, so Snapshot() gives the model as it stands now, while a saved store can be passed
// in for comparison.
std::map<std::string, CellMatrix> Snapshot(const ModelStore& s = model) {
  std::map<std::string, CellMatrix> all;
  for (const MatrixSpec& spec : ModelMatrices()) all[spec.name] = s.*spec.member;
  return all;
}

template <class List>
std::vector<std::string> Texts(const List& list) {
  std::vector<std::string> texts;
  for (const auto& slot : list) texts.push_back(slot.str());
  return texts;
}

// Gives the texts a list should have after the change. Entries of the map are 1-based old
// positions and 0 marks a new slot: from a, b, c the map 1, 3 gives a, c, and the map 1, 2, 3, 0
// gives a, b, c and a blank.
template <class List>
std::vector<std::string> Mapped(const List& before, const IndexMap& map) {
  std::vector<std::string> texts;
  for (int k : map) texts.push_back(k == 0 ? " " : before[static_cast<std::size_t>(k) - 1].str());
  return texts;
}

// The lists of a kind: acronyms and names.
std::pair<AcronymList*, NameList*> ListsOf(Dim dim) {
  // The pointers lead into the global model, so they show the lists as they are at the time of
  // reading. A caller that needs the old contents must copy them before the change.
  ModelStore& s = model;
  switch (dim) {
    case Dim::State:
      return {&s.lpszStateAcronyms, &s.lpszStateNames};
    case Dim::Control:
      return {&s.lpszControlAcronyms, &s.lpszControlNames};
    case Dim::Exog:
      return {&s.lpszExogAcronyms, &s.lpszExogNames};
    case Dim::Obs:
      return {&s.lpszObsAcronyms, &s.lpszObsNames};
    // Parameters are the remaining kind, so a Dim that is no kind at all would also end up here.
    default:
      return {&s.lpszParamAcronyms, &s.lpszParamNames};
  }
}

// Every matrix of the table follows the map along the kind's dimension when the option codes
// call for it, and is unchanged otherwise; the lists follow the map.
void ExpectStoreMapped(const std::map<std::string, CellMatrix>& before, const AcronymList& acr,
                       const NameList& names, Dim dim, const IndexMap& map) {
  for (const MatrixSpec& spec : ModelMatrices()) {
    const CellMatrix& old = before.at(spec.name);
    const CellMatrix& now = model.*spec.member;
    // Asked of the model after the change. This is sound because adding or deleting elements
    // leaves the option codes as they were.
    if (spec.reshaped(model, dim))
      ExpectMatrixMapped(spec, old, now, dim, map);
    else
      EXPECT_EQ(now, old) << spec.name << " should not change";
  }
  const auto [acrNow, namesNow] = ListsOf(dim);
  EXPECT_EQ(Texts(*acrNow), Mapped(acr, map));
  EXPECT_EQ(Texts(*namesNow), Mapped(names, map));
}

// The result paths a change of the kind makes anew have the new counts and hold zeros; the
// others keep their values.
void ExpectPaths(Dim dim) {
  // Relies on MarkPaths having put 7.0 at [1][0] of the paths before the change. A 0.0 there now
  // means the path was made anew, and a 7.0 means it was left alone.
  const ModelStore& s = model;
  const int T = s.nt;
  const bool states = dim == Dim::State, controls = dim == Dim::Control;
  const bool params = dim == Dim::Param;
  for (int method = 1; method <= 7; ++method) {
    SCOPED_TRACE("method " + std::to_string(method));
    const MethodResultSet r = ResultSetOf(method);
    EXPECT_TRUE(r.xs->HasRanges(1, s.n, 0, T));
    EXPECT_TRUE(r.xtws->HasRanges(1, s.n, 0, T));
    EXPECT_TRUE(r.us->HasRanges(1, s.m, 0, T - 1));
    EXPECT_TRUE(r.utws->HasRanges(1, s.m, 0, T - 1));
    // Only a state change renews the xs paths. Adding a control, for instance, must leave the 7.0
    // here while clearing the one in us.
    EXPECT_EQ((*r.xs)[1][0], states ? 0.0 : 7.0);
    EXPECT_EQ((*r.us)[1][0], controls ? 0.0 : 7.0);
    // The first two methods have no parameter paths to look at.
    if (method >= 3) {
      EXPECT_TRUE(r.thetas->HasRanges(1, s.np, 0, T + 1));
      EXPECT_TRUE(r.thetatrue->HasRanges(1, s.np, 0, T + 1));
      EXPECT_EQ((*r.thetas)[1][0], params ? 0.0 : 7.0);
    }
  }
  // These follow both counts whatever kind was changed. With 4 states and 3 controls there are 42
  // result labels and 14 labels for the optimal and desired ones.
  EXPECT_TRUE(s.xResultsTable.HasRanges(1, s.n, 0, T + 1));
  EXPECT_TRUE(s.uResultsTable.HasRanges(1, s.m, 0, T));
  EXPECT_EQ(s.lpszResultsLabels.size(), static_cast<std::size_t>(6 * (s.n + s.m)));
  EXPECT_EQ(s.lpszResultsOptDesLabels.size(), static_cast<std::size_t>(2 * (s.n + s.m)));
}

// Must run after BuildStore and before the change that ExpectPaths is to judge. The theta paths
// are touched only from method 3 on, as the earlier methods have none.
void MarkPaths() {
  for (int method = 1; method <= 7; ++method) {
    const MethodResultSet r = ResultSetOf(method);
    (*r.xs)[1][0] = 7.0;
    (*r.us)[1][0] = 7.0;
    if (method >= 3) (*r.thetas)[1][0] = 7.0;
  }
}

class SizeTransformTest : public TransformTest {};

// Add one (the menu), add two at once (the Size dialog), delete the first, a middle and the
// last element, for every kind on each of the three models.
TEST_F(SizeTransformTest, EveryKindFollowsItsCountAndKeepsTheRest) {
  struct Change {
    const char* what;
    int added;  // 0: a deletion
    int k;
  };
  // added and k exclude each other: a nonzero added is an addition and k is ignored, otherwise k
  // is the 1-based element to delete out of three.
  const Change changes[] = {{"add one", 1, 0},
                            {"add two", 2, 0},
                            {"delete first", 0, 1},
                            {"delete middle", 0, 2},
                            {"delete last", 0, 3}};
  for (const StoreShape& shape : Shapes()) {
    for (const Kind& kind : Kinds()) {
      for (const Change& change : changes) {
        SCOPED_TRACE(std::string(kind.what) + ", " + change.what + ", level " +
                     std::to_string(shape.iStochasticTerms));
        StartCase();
        BuildStore(shape);
        MarkPaths();
        const auto before = Snapshot();
        const auto [acr, names] = ListsOf(kind.dim);
        // Real copies, because acr and names point at the lists that are about to change.
        const AcronymList acrBefore = *acr;
        const NameList namesBefore = *names;
        const int old = model.*kind.count;
        // Only a state change at the measurement error level brings up the question about an
        // observation variable. An unexpected or missing box would fail the case.
        const bool meas = shape.iStochasticTerms == 1728 && kind.dim == Dim::State;

        bool changed = false;
        IndexMap map;
        if (change.added != 0) {
          if (meas)
            QueueBoxes({{"Add an observation variable also?", "Observation Vector", 36, IDNO}});
          // The question, where there is one, comes before the completion message, so it is queued
          // first.
          QueueBoxes({Done(kind.added)});
          if (change.added == 1) {
            // The menu command raises the count itself, so the model is left at the old count
            // here.
            changed = kind.menuAdd(HWND{});
          } else {
            // The Size dialog path works the other way round: the new count and text are already
            // in the model and the routine is given the old count. From 3 this stores 5 and passes
            // 3.
            model.*kind.count = old + 2;
            model.*kind.text = std::to_string(old + 2);
            changed = kind.add(old);
          }
          map = Kept(old, old + change.added);
        } else {
          // The warning about lost data comes first, then the question about the observation, then
          // the completion message.
          QueueBoxes({{kDataLost, "Warning!", 308, IDYES}});
          if (meas)
            QueueBoxes({{"Delete an observation variable also?", "Observation Vector", 36, IDNO}});
          QueueBoxes({Done(kind.deleted)});
          // The lambda plays the dialog that asks for the element. The 1 is the confirmation; with
          // 0 the deletion counts as cancelled.
          changed = kind.menuDelete(HWND{}, [&](HWND) { return DeleteElemChoice{change.k, 1}; });
          map = Dropped(old, change.k);
        }
        EXPECT_TRUE(changed);
        // The map has one entry for each element after the change, so its size is the count to
        // expect: 5 after adding two to 3, 2 after a deletion.
        const int now = static_cast<int>(map.size());
        EXPECT_EQ(model.*kind.count, now);
        EXPECT_EQ(model.*kind.text, std::to_string(now));
        ExpectStoreMapped(before, acrBefore, namesBefore, kind.dim, map);
        ExpectPaths(kind.dim);
        EndCase();
        // A fatal failure inside a helper ends only that helper, so the loops have to be left by
        // hand.
        if (HasFatalFailure()) return;
      }
    }
  }
}

// A deletion that stops (dialog cancelled, index out of range, the answer No) changes nothing
// and puts the count back; a refused parameter change at the deterministic level too.
TEST_F(SizeTransformTest, DeletionsThatStopLeaveTheStoreAsItWas) {
  struct Case {
    const char* what;
    DeleteElemChoice choice;
    std::vector<ExpectedBox> boxes;
  };
  const std::string tooSmall = "Index too small.  \t\t\t\r It must be greater than zero.";
  for (const Kind& kind : Kinds()) {
    // The choices are the index and the confirmation. A bad index shows its own box and never
    // reaches the warning about lost data, so each case has at most one box. Index 4 is just past
    // the three elements that BuildStore makes.
    const std::vector<Case> cases = {
        {"cancelled", {2, 0}, {}},
        {"index 0", {0, 1}, {{tooSmall, "Warning!", 48, IDOK}}},
        {"index -1", {-1, 1}, {{tooSmall, "Warning!", 48, IDOK}}},
        {"index past the end", {4, 1}, {{kind.tooLarge, "Warning!", 48, IDOK}}},
        {"answer No", {2, 1}, {{kDataLost, "Warning!", 308, IDNO}}},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind.what) + ", " + c.what);
      StartCase();
      BuildStore(StoreShape{});
      MarkPaths();
      // A copy of the whole store, against which matrices, count and text are compared afterwards.
      const ModelStore before = model;
      QueueBoxes(c.boxes);
      DeleteElemChoice choice = c.choice;
      EXPECT_FALSE(kind.menuDelete(HWND{}, [&](HWND) { return choice; }));
      EXPECT_TRUE(Snapshot() == Snapshot(before));
      EXPECT_EQ(model.*kind.count, before.*kind.count);
      EXPECT_EQ(model.*kind.text, before.*kind.text);
      const auto [acr, names] = ListsOf(kind.dim);
      EXPECT_EQ(acr->size(), 3u);
      EXPECT_EQ(names->size(), 3u);
      // The marker proves that a stopped deletion does not renew the paths either.
      EXPECT_EQ(model.xsQlp[1][0], 7.0);
      EndCase();
    }
  }
}

TEST_F(SizeTransformTest, DeletionResetsTheConfirmationItActedOn) {
  BuildStore(StoreShape{});
  // The count is lowered beforehand, as the Size dialog would do it, and the old count 3 goes in
  // as an argument. That argument is what a stopped deletion restores.
  model.n = 2;
  model.szN = "2";
  DeleteElemChoice choice{1, 1};
  QueueBoxes({{kDataLost, "Warning!", 308, IDNO}});
  EXPECT_FALSE(DeleteStateVariable(HWND{}, 3, choice));
  // The choice is passed by reference and its confirmation is used up, even though the answer was
  // No. Otherwise a caller reusing the same object would delete without a new confirmation.
  EXPECT_EQ(choice.bDeleteConfirmed, 0);
  // A second call with the same answer acts as a cancelled dialog: no box.
  model.n = 2;
  EXPECT_FALSE(DeleteStateVariable(HWND{}, 3, choice));
  EXPECT_EQ(model.n, 3);
  CheckBoxes();
}

TEST_F(SizeTransformTest, ParametersAreRefusedAtTheDeterministicLevel) {
  StoreShape shape;
  shape.iStochasticTerms = 1720;
  BuildStore(shape);
  const ModelStore before = model;
  // Both commands are refused with a box of their own, and the element dialog's answer has no
  // effect on the count.
  QueueBoxes({{"Complexity is not stochastic - parameter not added.", "Warning!", 0, IDOK},
              {"Complexity is not stochastic - parameter not deleted.", "Warning!", 0, IDOK}});
  EXPECT_FALSE(CmdAddUncertainParameter(HWND{}));
  EXPECT_EQ(model.np, 3);
  EXPECT_EQ(model.szNp, "3");
  EXPECT_FALSE(CmdDeleteUncertainParameter(HWND{}, [](HWND) { return DeleteElemChoice{1, 1}; }));
  EXPECT_EQ(model.np, 3);
  EXPECT_EQ(model.szNp, "3");
  EXPECT_EQ(model.lpszParamAcronyms, before.lpszParamAcronyms);
  EXPECT_EQ(model.lpszMatN, before.lpszMatN);
  CheckBoxes();
}

// With measurement error, a state change may take the observation of the same number along.
TEST_F(SizeTransformTest, StateChangeTakesAnObservationAlongWhenAsked) {
  BuildStore(StoreShape{});
  // The observation is added within the state change, so its completion message comes before that
  // of the state. Its wording also differs from the one shown when an observation is added by
  // itself.
  QueueBoxes({{"Add an observation variable also?", "Observation Vector", 36, IDYES},
              Done("Completed Addition of an Observation Variable"),
              Done("Completed Addition of State Variables")});
  EXPECT_TRUE(CmdAddStateVariable(HWND{}));
  EXPECT_EQ(model.nSizeObservations, 4);
  EXPECT_EQ(model.szNy, "4");
  EXPECT_TRUE(model.lpszMatH.HasShape(4, 4));
  // H has a row for each observation and a column for each state, so it grows both ways. The new
  // corner is "0" and the old corner keeps its text.
  EXPECT_EQ(model.lpszMatH(3, 3), "0");
  EXPECT_EQ(model.lpszMatH(2, 2), "H3,3");
  EXPECT_TRUE(model.lpszMatR.HasShape(4, 4));
  EXPECT_TRUE(model.lpszMatZETAS.HasShape(4, 3));
  EXPECT_EQ(model.lpszObsAcronyms.size(), 4u);
  EXPECT_EQ(model.lpszObsAcronyms[3], " ");
  CheckBoxes();

  BuildStore(StoreShape{});
  QueueBoxes({{kDataLost, "Warning!", 308, IDYES},
              {"Delete an observation variable also?", "Observation Vector", 36, IDYES},
              Done("Completed Deletion of an Observation Variable"),
              Done("Completed Deletion of a State Variable")});
  EXPECT_TRUE(CmdDeleteStateVariable(HWND{}, [](HWND) { return DeleteElemChoice{2, 1}; }));
  EXPECT_EQ(model.n, 2);
  EXPECT_EQ(model.nSizeObservations, 2);
  EXPECT_EQ(model.szNy, "2");
  ASSERT_TRUE(model.lpszMatH.HasShape(2, 2));
  // Row 2 and column 2 are both gone, so the old cell 3,3 has moved to the second row and second
  // column.
  EXPECT_EQ(model.lpszMatH(1, 1), "H3,3");
  ASSERT_TRUE(model.lpszMatR.HasShape(2, 2));
  // In column 1 only the row has moved: old row 3 is now the second.
  EXPECT_EQ(model.lpszMatR(1, 0), "R3,1");
  EXPECT_EQ(model.lpszMatZETAS(1, 0), "ZETAS3,1");
  EXPECT_EQ(model.lpszObsNames[1], "on3");
  CheckBoxes();
}

// The Size dialog lowering a count by two runs two deletions, each with the count as the one
// before left it; a deletion that stops keeps the count for the next.
TEST_F(SizeTransformTest, DeletionsInARowEachGetTheCountAsItStands) {
  BuildStore(StoreShape{});
  // The dialog has already stored its final count, 1. The first deletion must nevertheless leave
  // 2, one less than the 3 it is given, and not the stored target.
  model.m = 1;
  model.szM = "1";
  QueueBoxes({{kDataLost, "Warning!", 308, IDYES},
              Done("Completed Deletion of a Control Variable"),
              {kDataLost, "Warning!", 308, IDYES},
              Done("Completed Deletion of a Control Variable")});
  DeleteElemChoice first{3, 1};
  EXPECT_TRUE(DeleteControlVariable(HWND{}, 3, first));
  EXPECT_EQ(model.m, 2);
  DeleteElemChoice second{1, 1};
  // Passes the count the first deletion left. With 3 here the second call would start from a size
  // the matrices no longer have.
  EXPECT_TRUE(DeleteControlVariable(HWND{}, model.m, second));
  EXPECT_EQ(model.m, 1);
  ASSERT_TRUE(model.lpszMatB.HasShape(3, 1));
  // Control 3 went first and then control 1, so the old second control remains in both the matrix
  // and the lists.
  EXPECT_EQ(model.lpszMatB(0, 0), "B1,2");
  EXPECT_EQ(model.lpszControlAcronyms.size(), 1u);
  EXPECT_EQ(model.lpszControlAcronyms[0], "ca2");
  CheckBoxes();
}

// A maximum lead outside 1..3 is reported, and the forward matrices still follow n.
TEST_F(SizeTransformTest, BadMaximumLeadIsReportedAndForwardMatricesStillFollow) {
  StoreShape shape;
  shape.nMaxLead = 5;
  // This level keeps the question about an observation variable out of the box sequence.
  shape.iStochasticTerms = 1722;
  BuildStore(shape);
  QueueBoxes({{"Maximum Lead must be 1, 2 or 3.", "Error", 0, IDOK},
              Done("Completed Addition of State Variables")});
  EXPECT_TRUE(CmdAddStateVariable(HWND{}));
  for (const CellMatrix* d : {&model.lpszMatD1, &model.lpszMatD2, &model.lpszMatD3})
    EXPECT_TRUE(d->HasShape(4, 4));
  // The text is the matrix name D3 followed by the cell position 3,3.
  EXPECT_EQ(model.lpszMatD3(2, 2), "D33,3");
  CheckBoxes();
}

// Matrices released by the step down to deterministic stay absent when counts change later.
TEST_F(SizeTransformTest, AbsentMatricesStayAbsent) {
  StoreShape shape;
  shape.iStochasticTerms = 1720;
  BuildStore(shape);
  // Released by hand to get the state a store is in after the step down. The additions that follow
  // must not bring these matrices back.
  model.lpszMatH.Release();
  model.lpszMatR.Release();
  model.lpszMatZETAS.Release();
  QueueBoxes({Done("Completed Addition of Observation Variables"),
              Done("Completed Addition of State Variables")});
  EXPECT_TRUE(CmdAddObservationVariable(HWND{}));
  EXPECT_TRUE(CmdAddStateVariable(HWND{}));
  EXPECT_FALSE(model.lpszMatH.Exists());
  EXPECT_FALSE(model.lpszMatR.Exists());
  EXPECT_FALSE(model.lpszMatZETAS.Exists());
  // Unlike the matrices, the lists of the kind still follow the count.
  EXPECT_EQ(model.lpszObsAcronyms.size(), 4u);
  CheckBoxes();
}

}  // namespace
