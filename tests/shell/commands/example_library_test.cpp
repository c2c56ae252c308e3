// Every example of the library, loaded through its menu item from the installed examples
// folder: its stochastic level, forms and sizes are those its groups and subject call for, its
// labels and description are there, and it solves with every command its level allows without
// a box other than the expected ones and without a non-finite result.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "model/export_pelk.h"
#include "model/modelfile.h"
#include "model/store.h"
#include "platform/headless.h"
#include "platform/menu.h"
#include "platform/messages.h"
#include "shell/commands/examples.h"
#include "shell/commands/ids.h"
#include "shell/mainwindow.h"
#include "tests/shell/shell_fixture.h"

// Parameterised tests name the example by its file.
void PrintTo(const ExampleEntry& e, std::ostream* os) {
  *os << e.fileName;
}

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What the subject of an example fixes: the number of controls, of uncertain parameters and
// of control periods (T); -1 where the subject says nothing.
struct SubjectSizes {
  // The table fills just the fields its subject fixes: {.T = 10} leaves m and np at -1, and the
  // size test skips both.
  int m = -1, np = -1, T = -1;
};
const std::map<UINT, SubjectSizes> kSubjectSizes = {
    {3600, {.m = 2}},  {3604, {.m = 2}},  {3608, {.m = 2}},  {3664, {.m = 3}},   {3632, {.m = 1}},
    {3636, {.m = 1}},  {3644, {.m = 1}},  {3656, {.m = 1}},  {3716, {.m = 1}},   {3624, {.T = 10}},
    {3628, {.T = 3}},  {3684, {.T = 3}},  {3688, {.T = 10}}, {3704, {.np = 32}}, {3768, {.np = 18}},
    {3772, {.np = 6}}, {3792, {.np = 1}}, {3796, {.np = 5}},
};

// The level an example's "By Stochastic Terms" groups call for: the highest one named.
int LevelOf(const ExampleEntry& e) {
  // The tests run from the lowest level up and later ones overwrite earlier ones, so "Param Uncer,
  // Meas Error" ends as 1728. Zero is left when no level is named, and the caller then accepts any
  // of the four.
  int level = 0;
  if (InExampleGroup(e.stochastic, "Deterministic")) level = 1720;
  if (InExampleGroup(e.stochastic, "Additive Noise")) level = 1722;
  if (InExampleGroup(e.stochastic, "Param Uncer")) level = 1724;
  if (InExampleGroup(e.stochastic, "Meas Error")) level = 1728;
  return level;
}

// All four bounds are inclusive, and an empty range passes. NaN fails as well as the infinities.
bool Finite(const DoubleMatrix& M, int rlo, int rhi, int clo, int chi) {
  for (int i = rlo; i <= rhi; ++i) {
    for (int j = clo; j <= chi; ++j) {
      if (!std::isfinite(M[i][j])) return false;
    }
  }
  return true;
}

bool AnyNonzero(const CellMatrix& cells) {
  for (const TextCell& cell : cells.Cells()) {
    // The cells hold text. atof reads a blank or a label as 0, so a cell counts when it starts
    // with a nonzero number; the copy gives atof its terminating null.
    if (std::atof(std::string(cell.view()).c_str()) != 0.0) return true;
  }
  return false;
}

// An empty list passes, so a model without exogenous variables or observations is not failed for
// lacking their names. A lone space counts as blank.
template <typename List>
bool AllFilled(const List& list) {
  for (const auto& slot : list) {
    if (slot.view().empty() || slot.view() == " ") return false;
  }
  return true;
}

// The working folder and the installed-folder list outlive a test, so TearDown puts both back.
// With no examples in the working folder, a load has to find its file through the installed list.
class ExampleLibraryTest : public ShellTest, public ::testing::WithParamInterface<ExampleEntry> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);  // a folder without example files
    SetInstalledExampleFolders(std::vector<std::string>{PELKI_EXAMPLES});
  }
  void TearDown() override {
    SetInstalledExampleFolders(std::nullopt);
    std::filesystem::current_path(previous_);
    ShellTest::TearDown();
  }

  // Chooses the example and answers its "Model Loaded" box.
  static void Load(const ExampleEntry& e) {
    // The answer is queued first because the box comes up inside Choose. The lambda holds e by
    // reference, which is enough while Load is still running.
    headless::ExpectBox([&e](const ShownBox& box) {
      EXPECT_EQ(box.caption, "Model Loaded");
      EXPECT_EQ(box.text, ExampleCaption(e));
      return IDOK;
    });
    ASSERT_TRUE(Choose(e.id));
    ASSERT_EQ(mainWindow.bModelOpen, 1);
  }
  // The shown boxes accumulate over a test, so the count marks where a step began: with 1 box so
  // far, anything at index 1 or later is reported. A caller that expects boxes adds their number.
  static void ExpectNoBoxSince(std::size_t count) {
    for (std::size_t k = count; k < headless::ShownBoxes().size(); ++k) {
      ADD_FAILURE() << "box \"" << headless::ShownBoxes()[k].caption
                    << "\": " << headless::ShownBoxes()[k].text;
    }
  }
  // A click toggles, so a box that comes up checked is left alone; clicking all five blindly could
  // switch a method off.
  static void CheckEveryMethod(HWND hDlg) {
    for (const int box : {1618, 1620, 1622, 1624, 1626}) {
      if (!headless::IsChecked(hDlg, box)) headless::Click(hDlg, box);
    }
    headless::Click(hDlg, IDOK);
  }

  std::filesystem::path previous_;
};

TEST_P(ExampleLibraryTest, LoadsWithTheFormsAndSizesItsGroupsCallFor) {
  const ExampleEntry& e = GetParam();
  Start();
  Load(e);
  const ModelStore& s = model;
  EXPECT_EQ(s.nFileVersion, 321);
  const int level = LevelOf(e);
  if (level != 0) {
    EXPECT_EQ(s.iStochasticTerms, level);
  } else {
    EXPECT_THAT(s.iStochasticTerms, ::testing::AnyOf(1720, 1722, 1724, 1728));
  }
  // Checked both ways: a listed form must be switched on and have a nonzero entry in one of the
  // three D matrices, and an unlisted form must be off.
  if (InExampleGroup(e.form, "Forward Variables")) {
    EXPECT_EQ(s.iForwardVars, 405);
    EXPECT_THAT(s.nMaxLead, ::testing::AllOf(::testing::Ge(1), ::testing::Le(3)));
    EXPECT_TRUE(AnyNonzero(s.lpszMatD1) || AnyNonzero(s.lpszMatD2) || AnyNonzero(s.lpszMatD3));
  } else {
    EXPECT_EQ(s.iForwardVars, 404);
  }
  if (InExampleGroup(e.form, "Policy-to-Parameter")) {
    EXPECT_EQ(s.iPolicyToParam, 407);
    EXPECT_GE(s.np, 1);
    EXPECT_TRUE(AnyNonzero(s.lpszMatN));
  } else {
    EXPECT_EQ(s.iPolicyToParam, 406);
  }
  // The codes rise with the level, so this takes in both 1724 and 1728: parameter uncertainty and
  // measurement error alike need an uncertain parameter.
  if (s.iStochasticTerms >= 1724) {
    EXPECT_GE(s.np, 1);
  }
  if (s.iStochasticTerms == 1728) {
    EXPECT_EQ(s.nSizeObservations, s.n);
  }
  if (const auto it = kSubjectSizes.find(e.id); it != kSubjectSizes.end()) {
    const SubjectSizes& want = it->second;
    if (want.m >= 0) {
      EXPECT_EQ(s.m, want.m);
    }
    if (want.np >= 0) {
      EXPECT_EQ(s.np, want.np);
    }
    if (want.T >= 0) {
      EXPECT_EQ(s.nt, want.T);
    }
  }
  // Small enough to read in the grid editor.
  EXPECT_LE(s.n, 6);
  EXPECT_LE(s.nt, 12);
  // Every variable, parameter and period is named, and the model explains itself.
  EXPECT_TRUE(AllFilled(s.lpszStateAcronyms) && AllFilled(s.lpszStateNames));
  EXPECT_TRUE(AllFilled(s.lpszControlAcronyms) && AllFilled(s.lpszControlNames));
  EXPECT_TRUE(AllFilled(s.lpszExogAcronyms) && AllFilled(s.lpszExogNames));
  EXPECT_TRUE(AllFilled(s.lpszParamAcronyms) && AllFilled(s.lpszParamNames));
  EXPECT_TRUE(AllFilled(s.lpszObsAcronyms) && AllFilled(s.lpszObsNames));
  EXPECT_TRUE(AllFilled(s.lpszPeriodLabels));
  EXPECT_FALSE(s.szModelName.view().empty());
  EXPECT_GE(s.lpszDescription.size(), 600u);
  EXPECT_NE(s.lpszDescription.find("\r\n\r\n"), std::string::npos);
}

TEST_P(ExampleLibraryTest, SolvesWithEveryCommandItsLevelAllows) {
  const ExampleEntry& e = GetParam();
  Start();
  Load(e);
  ModelStore& s = model;
  const int T = s.nt;
  std::size_t boxes = headless::ShownBoxes().size();

  ASSERT_TRUE(Choose(cmd::kSolveQlp));
  ExpectNoBoxSince(boxes);
  EXPECT_TRUE(std::isfinite(s.dCriterionQlp));
  // States run from period 0 to T but controls stop at T - 1: with T = 3 that is four state
  // columns and three control columns.
  EXPECT_TRUE(Finite(s.xsQlp, 1, s.n, 0, T) && Finite(s.usQlp, 1, s.m, 0, T - 1));

  if (s.iStochasticTerms >= 1724) {
    boxes = headless::ShownBoxes().size();
    ASSERT_TRUE(Choose(cmd::kSolveOlf));
    ExpectNoBoxSince(boxes);
    EXPECT_TRUE(std::isfinite(s.dCriterionOlfWo));
    EXPECT_TRUE(Finite(s.xsOlfWo, 1, s.n, 0, T) && Finite(s.usOlfWo, 1, s.m, 0, T - 1));
  }
  if (s.iStochasticTerms == 1720) return;

  // A few Monte Carlo runs of all five methods: the two summary boxes and nothing else.
  s.nmc = 3;
  headless::ExpectDialog("METHOD", CheckEveryMethod);
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.caption, "Method Count");
    return IDOK;
  });
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.caption, "Average Criterion Values");
    return IDOK;
  });
  // The two summary boxes are queued but not yet shown, so the mark is moved past them. With just
  // Model Loaded shown before, it is 3, and a third box from Compare would be reported.
  boxes = headless::ShownBoxes().size() + 2;
  ASSERT_TRUE(Choose(cmd::kCompare));
  ExpectNoBoxSince(boxes);
  for (const double J :
       {s.dCriterionHcfr, s.dCriterionCe, s.dCriterionCeWo, s.dCriterionOlf, s.dCriterionOlfIn}) {
    EXPECT_TRUE(std::isfinite(J)) << J;
  }
  EXPECT_TRUE(Finite(s.xsCe, 1, s.n, 0, T) && Finite(s.usOlfIn, 1, s.m, 0, T - 1));

  headless::ExpectDialog("METHOD_WO", [](HWND hDlg) {
    if (!headless::IsChecked(hDlg, 1648)) headless::Click(hDlg, 1648);
    headless::Click(hDlg, IDOK);
  });
  // nmc is still 3, and this command shows no closing box after several runs, so nothing is added
  // to the mark. A single run would bring up a box of its own.
  boxes = headless::ShownBoxes().size();
  ASSERT_TRUE(Choose(cmd::kUpdStochWoUp));
  ExpectNoBoxSince(boxes);
  EXPECT_TRUE(Finite(s.xsHcfr, 1, s.n, 0, T) && Finite(s.usHcfr, 1, s.m, 0, T - 1));
}

// The menu items of `id` under each popup of the Examples menu, by the popup's name.
void ItemsOf(HMENU menu, UINT id, const std::string& path, std::vector<std::string>& found) {
  // Walks the popups depth first. The path grows by one name a level, so a hit reads like "/By
  // Country/USA: " followed by the item's text, which later serves as a trace label.
  for (int k = 0; k < GetMenuItemCount(menu); ++k) {
    const std::string text = GetMenuString(menu, static_cast<UINT>(k), MF_BYPOSITION);
    if (const HMENU sub = GetSubMenu(menu, k); sub != HMENU{}) {
      ItemsOf(sub, id, path + "/" + text, found);
    } else if (GetMenuItemID(menu, k) == id) {
      found.push_back(path + ": " + text);
    }
  }
}

// Names are separated by commas, so "Param Uncer, Meas Error" has one comma and counts as 2. The
// empty case needs its own return because zero commas would otherwise give 1.
int GroupCount(std::string_view groups) {
  if (groups.empty()) return 0;
  return 1 + static_cast<int>(std::ranges::count(groups, ','));
}

TEST_P(ExampleLibraryTest, IsListedUnderEveryGroupItNamesAndLoadsTheSameFileFromEach) {
  const ExampleEntry& e = GetParam();
  Start();
  const HMENU examples = GetSubMenu(GetSubMenu(GetMenu(mainWindow.hwndMain), 0), 0);
  std::vector<std::string> items;
  ItemsOf(examples, e.id, "", items);
  const int groups = GroupCount(e.author) + GroupCount(e.country) + GroupCount(e.form) +
                     GroupCount(e.stochastic) + GroupCount(e.topic);
  EXPECT_EQ(static_cast<int>(items.size()), groups) << ::testing::PrintToString(items);
  // Every item carries the same command, so each grouping reads the same file afresh.
  std::string first;
  for (std::size_t k = 0; k < items.size(); ++k) {
    SCOPED_TRACE(items[k]);
    // Nothing is edited between loads, so no save question comes and the one answer queued in Load
    // is enough.
    Load(e);
    const std::string saved = PathOf("saved" + std::to_string(k) + ".plk");
    ASSERT_EQ(WriteModelFile(saved), 1);
    if (k == 0) first = ReadBytes(saved);
    // State left over from the previous load would show up as a difference in the saved bytes.
    // Comparing inside EXPECT_TRUE keeps a failure from printing both files whole.
    EXPECT_TRUE(ReadBytes(saved) == first);
  }
}

INSTANTIATE_TEST_SUITE_P(AllFifty, ExampleLibraryTest, ::testing::ValuesIn(kExampleLibrary),
                         [](const ::testing::TestParamInfo<ExampleEntry>& info) {
                           // Test names may hold only letters, digits and underscores, so the id
                           // is used; the file name has a dot.
                           return "ex" + std::to_string(info.param.id);
                         });

// These tests run once and take no parameter, so they must not call GetParam; they name their
// example through Entry and share Load and the folder setup.
class ExampleSubjectTest : public ExampleLibraryTest {};

ExampleEntry Entry(UINT id) {
  // FindExample gives null for an id outside the table, so callers must pass one that is in it.
  return *FindExample(id);
}

TEST_F(ExampleSubjectTest, TwoCountryModelsHoldABlockForEachCountry) {
  Start();
  for (const auto& [id, other] :
       {std::pair<UINT, std::string_view>{3724, "Japan"}, {3800, "Mexico"}}) {
    SCOPED_TRACE(id);
    Load(Entry(id));
    int us = 0, abroad = 0;
    for (const NameText& name : model.lpszStateNames) {
      us += name.view().starts_with("U.S.") ? 1 : 0;
      abroad += name.view().starts_with(other) ? 1 : 0;
    }
    EXPECT_GE(us, 1);
    EXPECT_GE(abroad, 1);
    EXPECT_EQ(us + abroad, model.n);
  }
}

TEST_F(ExampleSubjectTest, PenaltiesAreConstantOrTimeVaryingAsTheSubjectSays) {
  Start();
  Load(Entry(3728));
  EXPECT_THAT(model.iWForm, ::testing::AnyOf(412, 413));
  EXPECT_EQ(model.iLambdaForm, 415);
  Load(Entry(3732));
  EXPECT_EQ(model.iWForm, 414);
  EXPECT_EQ(model.iLambdaForm, 416);
  // The weights really change over the periods.
  const auto varies = [](const CellMatrix& cells) {
    // Compares each cell with the first one of its row, so one row that changes is enough, and a
    // matrix with a single column never varies.
    for (int i = 0; i < cells.Rows(); ++i) {
      for (int j = 1; j < cells.Cols(); ++j) {
        if (cells(i, j) != cells(i, 0)) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(varies(model.lpszMatWT));
  EXPECT_TRUE(varies(model.lpszMatLAMBDAT));
}

TEST_F(ExampleSubjectTest, TheExportExampleIsWrittenForPelkpcWithoutARefusal) {
  Start();
  Load(Entry(3812));
  // Only the reminder every export shows, none of the refusals or size warnings.
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.text,
              "Please check that Lambda, Q and R are nonsingular.  If singular PELKPC may have "
              "problems.");
    return IDOK;
  });
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.text, "PELKPC input file written.");
    return IDOK;
  });
  const std::size_t boxes = headless::ShownBoxes().size() + 2;
  EXPECT_EQ(ExportPelk(PathOf("ex3812.pka")), 1);
  ExpectNoBoxSince(boxes);
}

}  // namespace
