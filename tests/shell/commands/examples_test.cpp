// The example library: its table against the Examples popups of the menu, and the load of an
// example from the current folder or, failing that, from the folders beside the program, with
// the save question, the caption, the confirmation box, Save asking for a name, and the
// explanation when the file is in neither.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/store.h"
#include "platform/filedialog_headless.h"
#include "platform/headless.h"
#include "platform/menu.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "shell/commands/examples.h"
#include "shell/commands/ids.h"
#include "shell/editors/description.h"
#include "shell/mainwindow.h"
#include "tests/shell/shell_fixture.h"

namespace {

// The groups that list each example, one column per grouping popup ("-": none).
struct Membership {
  // Stated apart from the library's own table, so the menu is checked against something other than
  // itself. A cell can name several groups, separated by a comma and a space.
  UINT id;
  std::string_view country, form, stochastic, subject;
};
// clang-format off
const std::vector<Membership> kMemberships = {
    {3600, "USA", "-", "Meas Error", "-"},
    {3604, "USA", "-", "Additive Noise", "-"},
    {3608, "USA", "-", "Deterministic", "-"},
    {3612, "-", "Forward Variables", "Deterministic", "-"},
    {3616, "-", "Forward Variables", "Param Uncer", "-"},
    {3620, "-", "-", "Param Uncer", "Environment"},
    {3624, "-", "-", "Param Uncer", "-"},
    {3628, "-", "-", "Param Uncer", "-"},
    {3632, "USA", "-", "Deterministic", "-"},
    {3636, "USA", "-", "Additive Noise", "-"},
    {3644, "USA", "-", "Param Uncer", "-"},
    {3648, "-", "-", "Param Uncer", "-"},
    {3652, "-", "-", "Param Uncer, Meas Error", "-"},
    {3656, "-", "-", "Meas Error", "-"},
    {3660, "-", "-", "Additive Noise", "Finance"},
    {3664, "USA", "-", "Deterministic", "-"},
    {3668, "USA", "-", "Deterministic", "-"},
    {3672, "USA", "-", "Param Uncer", "-"},
    {3676, "USA", "-", "Param Uncer", "-"},
    {3684, "-", "Forward Variables, Policy-to-Parameter", "Meas Error", "Policy Effects on Parameters"},
    {3688, "-", "Forward Variables, Policy-to-Parameter", "Meas Error", "Policy Effects on Parameters"},
    {3692, "-", "Forward Variables", "Param Uncer", "-"},
    {3696, "USA", "-", "-", "-"},
    {3704, "Korea", "-", "Meas Error", "-"},
    {3708, "Korea", "Forward Variables", "Param Uncer", "-"},
    {3712, "India", "-", "Meas Error", "-"},
    {3716, "USA", "-", "Deterministic", "-"},
    {3720, "USA", "-", "Deterministic", "-"},
    {3724, "Japan, USA", "-", "Deterministic", "Multicountry"},
    {3728, "USA", "-", "Deterministic", "-"},
    {3732, "USA", "-", "Deterministic", "-"},
    {3736, "Ecuador", "Forward Variables", "Param Uncer", "Income Distribution"},
    {3740, "India", "-", "Deterministic", "Growth"},
    {3744, "Australia", "-", "Deterministic", "-"},
    {3756, "Argentina", "-", "Param Uncer", "-"},
    {3760, "USA", "Forward Variables", "Deterministic", "-"},
    {3764, "Taiwan", "-", "-", "Income Distribution"},
    {3768, "-", "-", "Meas Error", "Intellect Prop Rights"},
    {3772, "-", "-", "Meas Error", "Intellect Prop Rights"},
    {3776, "India", "-", "Meas Error", "-"},
    {3780, "USA", "-", "Deterministic", "-"},
    {3784, "USA", "Forward Variables", "Deterministic", "-"},
    {3788, "-", "-", "-", "Finance"},
    {3792, "-", "-", "Param Uncer", "-"},
    {3796, "-", "-", "Param Uncer", "-"},
    {3800, "Mexico", "-", "Param Uncer", "Multicountry"},
    {3812, "USA", "-", "Param Uncer", "-"},
    {3824, "USA", "-", "Deterministic", "-"},
    {3828, "USA", "-", "Meas Error", "-"},
    {3836, "USA", "-", "Param Uncer", "-"},
};
// clang-format on

struct Grouping {
  std::string_view text;
  std::vector<std::string> groups;
  // Points at the Membership column this popup is built from, which lets one loop check all four:
  // for 3724, m.*column gives "Japan, USA" under country and "Multicountry" under subject.
  std::string_view Membership::*column;
};
// Order counts here. Entry g is compared with the popup at position g + 1, since By Author holds
// position 0, and the groups inside an entry are compared by position too.
const std::vector<Grouping> kGroupings = {
    {"By Country",
     {"Argentina", "Australia", "Ecuador", "India", "Japan", "Korea", "Mexico", "Taiwan", "USA"},
     &Membership::country},
    {"By Functional Form", {"Forward Variables", "Policy-to-Parameter"}, &Membership::form},
    {"By Stochastic Terms",
     {"Deterministic", "Additive Noise", "Param Uncer", "Meas Error"},
     &Membership::stochastic},
    {"By Subject",
     {"Environment", "Finance", "Growth", "Income Distribution", "Intellect Prop Rights",
      "Policy Effects on Parameters", "Multicountry"},
     &Membership::subject},
};

// The groups named in one cell of the membership table.
std::vector<std::string> GroupsOf(std::string_view cell) {
  std::vector<std::string> groups;
  if (cell == "-") return groups;
  std::string text(cell);
  std::size_t start = 0;
  // "Japan, USA" finds its comma at 5, adds "Japan" and moves to 7. The next search finds nothing,
  // and substr cuts the oversized count down to the rest of the text, so "USA" is added before the
  // loop ends.
  while (start <= text.size()) {
    const std::size_t comma = text.find(", ", start);
    groups.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 2;
  }
  return groups;
}

// GetMenuState returns a set of flags, so the gray bit is masked out; MF_BYPOSITION makes it work
// for popups, which have no command id to look up.
bool GrayedAt(HMENU menu, int position) {
  return (GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION) & MF_GRAYED) != 0;
}

// Every test starts in an empty library_ as the working folder, with an empty installed_ as the
// sole installed folder. No example can be found until the test writes one, and a file from the
// real library cannot slip in.
class ExamplesTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The description window's state is global, so it is reset on both sides of a test; checks
    // that no window opened depend on that.
    descriptionWindow = DescriptionWindowState{};
    previous_ = std::filesystem::current_path();
    library_ = dir_ / "library";
    std::filesystem::create_directories(library_);
    std::filesystem::current_path(library_);
    // No examples beside the program unless a test installs some.
    installed_ = dir_ / "installed";
    std::filesystem::create_directories(installed_);
    SetInstalledExampleFolders(std::vector<std::string>{installed_.string()});
  }
  void TearDown() override {
    SetInstalledExampleFolders(std::nullopt);
    std::filesystem::current_path(previous_);
    descriptionWindow = DescriptionWindowState{};
    ShellTest::TearDown();
  }
  // A model file in the library folder (or another), told apart from the shipped model by its
  // description.
  void WriteExample(std::string_view name, std::string_view text = "A library example") {
    WriteExampleIn(library_, name, text);
  }
  void WriteExampleIn(const std::filesystem::path& folder, std::string_view name,
                      std::string_view text) {
    // simple.plk supplies a complete, loadable model, and just the 27 characters that open its
    // description are swapped for the marker. The marker may have another length, and the rest of
    // the description stays behind it, which is why the tests compare with starts_with. The assert
    // must come first: replace at npos would throw.
    std::string bytes = ReadBytes(std::string(PELKI_EXAMPLES) + "/simple.plk");
    const std::size_t at = bytes.find("A small deterministic model");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 27, text);
    WriteBytes((folder / name).string(), bytes);
  }
  // The shipped model from the command line, changed in the edit control.
  HWND StartEdited() {
    // Works on a copy, so a test may save over it. The typed text marks the model as changed, and
    // that is what brings up the save question on the next load.
    model_ = CopyOfExample("model.plk");
    const HWND hwnd = Start(model_);
    TypeInEdit("notes");
    return hwnd;
  }
  static void ExpectSaveQuestion(int answer) {
    // The answer is captured by value because the box comes up after this function has returned.
    headless::ExpectBox([answer](const ShownBox& box) {
      EXPECT_EQ(box.text, "Save current changes in model.plk?");
      return answer;
    });
  }
  // Recognizes the default text of WriteExample; a file written with another text does not count.
  static bool FromLibrary() { return model.lpszDescription.starts_with("A library example"); }

  std::filesystem::path previous_;
  std::filesystem::path library_;
  std::filesystem::path installed_;
  std::string model_;
};

TEST_F(ExamplesTest, TheTableHoldsFiftyExamplesNamedAfterTheirIds) {
  const auto table = ExampleTable();
  ASSERT_EQ(table.size(), 50u);
  std::set<UINT> ids;
  for (const ExampleEntry& e : table) {
    SCOPED_TRACE(e.id);
    EXPECT_EQ(e.id % 4, 0u);
    EXPECT_GE(e.id, cmd::kFirstExample);
    EXPECT_LE(e.id, cmd::kLastExample);
    // The id alone fixes the file name: 3600 goes with ex3600.plk. insert reports false for an id
    // already seen, which catches a repeated row.
    EXPECT_TRUE(ids.insert(e.id).second);
    EXPECT_EQ(e.fileName, "ex" + std::to_string(e.id) + ".plk");
    // Compares addresses: FindExample has to return the row inside the table, not a copy of it.
    EXPECT_EQ(FindExample(e.id), &e);
  }
  EXPECT_EQ(FindExample(3640), nullptr);  // a multiple of 4 that the library does not use
  EXPECT_EQ(ExampleCaption(*FindExample(3600)), "ex3600 - Two Controls: Meas Error");
  EXPECT_EQ(ExampleCaption(*FindExample(3836)), "ex3836 - OLF w/o Update");
}

TEST_F(ExamplesTest, TheExamplesPopupsListEachExampleUnderItsGroups) {
  Start();
  const HMENU file = GetSubMenu(GetMenu(mainWindow.hwndMain), 0);
  ASSERT_EQ(GetMenuString(file, 0, MF_BYPOSITION), "Examples");
  EXPECT_FALSE(GrayedAt(file, 0));
  const HMENU examples = GetSubMenu(file, 0);
  ASSERT_EQ(GetMenuItemCount(examples), 5);
  EXPECT_EQ(GetMenuString(examples, 0, MF_BYPOSITION), "By Author");
  // One author popup: the program's own collection, holding every example but 3660.
  const HMENU authors = GetSubMenu(examples, 0);
  EXPECT_FALSE(GrayedAt(examples, 0));
  ASSERT_EQ(GetMenuItemCount(authors), 1);
  EXPECT_EQ(GetMenuString(authors, 0, MF_BYPOSITION), "Pelki examples");
  std::set<UINT> byAuthor;
  const HMENU collection = GetSubMenu(authors, 0);
  for (int i = 0; i < GetMenuItemCount(collection); ++i)
    byAuthor.insert(GetMenuItemID(collection, i));
  // A set drops repeats, so 49 means that many different ids: the 50 of the library without 3660.
  EXPECT_EQ(byAuthor.size(), 49u);
  EXPECT_EQ(byAuthor.count(3660), 0u);

  std::set<UINT> listed;
  for (std::size_t g = 0; g < kGroupings.size(); ++g) {
    const Grouping& grouping = kGroupings[g];
    SCOPED_TRACE(grouping.text);
    const int position = static_cast<int>(g) + 1;
    EXPECT_EQ(GetMenuString(examples, static_cast<UINT>(position), MF_BYPOSITION), grouping.text);
    const HMENU groupings = GetSubMenu(examples, position);
    // Has to stop the test on a mismatch: the loop indexes grouping.groups by menu position, and a
    // longer menu would run past its end.
    ASSERT_EQ(GetMenuItemCount(groupings), static_cast<int>(grouping.groups.size()));
    for (int k = 0; k < GetMenuItemCount(groupings); ++k) {
      const std::string& group = grouping.groups[static_cast<std::size_t>(k)];
      SCOPED_TRACE(group);
      EXPECT_EQ(GetMenuString(groupings, static_cast<UINT>(k), MF_BYPOSITION), group);
      std::set<UINT> expected;
      for (const Membership& m : kMemberships) {
        const auto in = GroupsOf(m.*grouping.column);
        // Matches whole names after the split, so 3652 with "Param Uncer, Meas Error" is expected
        // in both of those popups.
        if (std::ranges::find(in, group) != in.end()) expected.insert(m.id);
      }
      const HMENU items = GetSubMenu(groupings, k);
      std::set<UINT> shown;
      for (int i = 0; i < GetMenuItemCount(items); ++i) {
        const UINT id = GetMenuItemID(items, i);
        const ExampleEntry* example = FindExample(id);
        ASSERT_NE(example, nullptr) << "menu id " << id << " has no table row";
        EXPECT_EQ(GetMenuString(items, static_cast<UINT>(i), MF_BYPOSITION), example->subject);
        EXPECT_FALSE(GrayedAt(items, i)) << id;
        // The set would hide a repeat in the comparison below, so it is caught at the insert.
        EXPECT_TRUE(shown.insert(id).second) << id << " listed twice";
      }
      // Equal sets mean no example is missing and none is extra; the order within a popup is free.
      EXPECT_EQ(shown, expected);
      // By Author is not counted, so each example must sit in one of the other four popups; 3788
      // does so through Finance alone.
      listed.insert(shown.begin(), shown.end());
    }
  }
  // Every example can be reached, and the membership table covers the library.
  EXPECT_EQ(listed.size(), ExampleTable().size());
  ASSERT_EQ(kMemberships.size(), ExampleTable().size());
  for (const Membership& m : kMemberships) EXPECT_NE(FindExample(m.id), nullptr) << m.id;
}

TEST_F(ExamplesTest, AnExampleLoadsFromTheCurrentFolderAfterTheSaveQuestion) {
  const HWND hwnd = StartEdited();
  WriteExample("ex3600.plk");
  ExpectSaveQuestion(IDNO);
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.text, "ex3600 - Two Controls: Meas Error");
    EXPECT_EQ(box.caption, "Model Loaded");
    // Plain box with no icon and no owner, unlike the failure message, which has both.
    EXPECT_EQ(box.type, static_cast<UINT>(MB_OK));
    EXPECT_EQ(box.owner, HWND{});
    // The caption already names the example while the box is up; the description follows.
    EXPECT_EQ(GetWindowText(mainWindow.hwndMain), "Pelki - ex3600.plk");
    EXPECT_EQ(descriptionWindow.hwndDesc, HWND{});
    return IDOK;
  });
  EXPECT_TRUE(Choose(3600));
  // The description window opens after the box is dismissed: its handle was still null inside the
  // handler above.
  ASSERT_TRUE(IsWindow(descriptionWindow.hwndDesc));
  EXPECT_EQ(GetWindowText(descriptionWindow.hwndDesc), "Model Description");
  EXPECT_TRUE(GetWindowText(descriptionWindow.hwndDescEdit).starts_with("A library example"));
  EXPECT_EQ(headless::ShownBoxes().size(), 2u);
  EXPECT_TRUE(FromLibrary());
  EXPECT_EQ(GetWindowText(hwnd), "Pelki - ex3600.plk");
  // The remembered file is still the one opened last; nothing is left to ask about.
  EXPECT_EQ(mainWindow.szFileName, model_);
  EXPECT_EQ(mainWindow.szFileTitle, "model.plk");
  EXPECT_EQ(mainWindow.bNeedSave, 0);

  // Save asks for a name, so neither the opened file nor the example is written over.
  const std::string before = ReadBytes(model_);
  headless::ExpectFileDialogCancel();
  // Save returns 0 when its dialog is cancelled and 1 once the file is written. It asks although
  // szFileName still names model.plk, because after an example that name belongs to another model.
  EXPECT_EQ(SendMessage(hwnd, WM_COMMAND, cmd::kSave, 0), 0);
  EXPECT_EQ(ReadBytes(model_), before);
  const std::string mine = PathOf("mine.plk");
  headless::ExpectFileDialog(mine);
  EXPECT_EQ(SendMessage(hwnd, WM_COMMAND, cmd::kSave, 0), 1);
  EXPECT_NE(ReadBytes(mine).find("A library example"), std::string::npos);
  EXPECT_EQ(ReadBytes(model_), before);
  EXPECT_EQ(GetWindowText(hwnd), "Pelki - mine.plk");
}

TEST_F(ExamplesTest, WithoutAModelAnExampleOpensOneAndOffersTheModelCommands) {
  Start();
  EXPECT_TRUE(IsGrayed(cmd::kSave));
  WriteExample("ex3836.plk");
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.text, "ex3836 - OLF w/o Update");
    return IDOK;
  });
  EXPECT_TRUE(Choose(3836));  // nothing to save: no question
  EXPECT_TRUE(FromLibrary());
  EXPECT_EQ(mainWindow.bModelOpen, 1);
  EXPECT_FALSE(IsGrayed(cmd::kSave));
  EXPECT_FALSE(IsGrayed(cmd::kSolveQlp));
}

TEST_F(ExamplesTest, CancelAtTheSaveQuestionLoadsNothing) {
  const HWND hwnd = StartEdited();
  WriteExample("ex3600.plk");
  ExpectSaveQuestion(IDCANCEL);
  // Choose tells that the item was available, not that anything was loaded; it is true here and in
  // the test of a missing file as well.
  EXPECT_TRUE(Choose(3600));
  EXPECT_FALSE(FromLibrary());
  EXPECT_EQ(GetWindowText(hwnd), "Pelki - model.plk");
  // Cancel must leave the edits pending and Save still tied to model.plk, so neither flag may
  // change before the question is answered.
  EXPECT_EQ(mainWindow.bNeedSave, 1);
  EXPECT_EQ(mainWindow.bSaveNeedsName, 0);
}

TEST_F(ExamplesTest, AMissingExampleExplainsWhereTheFilesMustBeAndKeepsTheModel) {
  const HWND hwnd = StartEdited();
  // Answering No gives up the edits, yet the load then fails, so the open model has to survive it:
  // the checks below require the store, the caption and the file name to be as they were.
  ExpectSaveQuestion(IDNO);
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.text,
              "Could not read file ex3604.plk! See User's Guide \t\t\t\r chapter on The Example "
              "Library.  Alternatively, \t\t\t\r the following workaround will sometimes help: "
              "\t\t\t\r Select 'File: Open' and navigate to the directory \t\t\t\r which contains "
              "the *.plk example files, but do not \t\t\t\r open a file.  Then close the Open "
              "dialog box by \t\t\t\r clicking on the x in the upper right hand corner. \t\t\t\r "
              "Then try the 'File: Examples ...' command again.");
    EXPECT_EQ(box.caption, "Pelki");
    EXPECT_EQ(box.type, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(box.owner, mainWindow.hwndMain);
    return IDOK;
  });
  EXPECT_TRUE(Choose(3604));
  EXPECT_EQ(headless::ShownBoxes().size(), 2u);
  EXPECT_EQ(descriptionWindow.hwndDesc, HWND{});
  EXPECT_EQ(model.n, 2);
  EXPECT_FALSE(FromLibrary());
  EXPECT_TRUE(model.lpszMatA.Exists());
  EXPECT_EQ(GetWindowText(hwnd), "Pelki - model.plk");
  EXPECT_EQ(mainWindow.szFileName, model_);
  // Save still writes the opened model where it came from.
  EXPECT_EQ(mainWindow.bSaveNeedsName, 0);
  // No file dialog is queued: Save returns 1 by writing model.plk directly, and the empty request
  // list confirms that it asked for nothing.
  EXPECT_EQ(SendMessage(hwnd, WM_COMMAND, cmd::kSave, 0), 1);
  EXPECT_TRUE(headless::FileDialogRequests().empty());
}

TEST_F(ExamplesTest, ExamplesAreLookedForInTheFolderTheOpenDialogLastShowed) {
  const HWND hwnd = Start();
  const std::filesystem::path elsewhere = dir_ / "elsewhere";
  std::filesystem::create_directories(elsewhere);
  WriteExample("ex3600.plk");
  // Written to the working folder and then moved away, so the first attempt finds it nowhere.
  std::filesystem::rename(library_ / "ex3600.plk", elsewhere / "ex3600.plk");
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_TRUE(box.text.starts_with("Could not read file ex3600.plk! See User's Guide"));
    return IDOK;
  });
  EXPECT_TRUE(Choose(3600));
  EXPECT_EQ(mainWindow.bModelOpen, 0);
  // File Open, browsed to the folder of the examples and closed without a file.
  headless::ExpectFileDialogCancel(elsewhere.string());
  // The dialog returns no file, but the working folder is now the one it showed, and examples are
  // looked for there first. TearDown restores the folder.
  EXPECT_TRUE(Choose(cmd::kOpen));
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.caption, "Model Loaded");
    return IDOK;
  });
  EXPECT_TRUE(Choose(3600));
  EXPECT_TRUE(FromLibrary());
  EXPECT_EQ(GetWindowText(hwnd), "Pelki - ex3600.plk");
}

TEST_F(ExamplesTest, TheCurrentFolderComesFirstThenTheFoldersBesideTheProgram) {
  const HWND hwnd = Start();
  const std::filesystem::path second = dir_ / "share";
  std::filesystem::create_directories(second);
  SetInstalledExampleFolders(std::vector<std::string>{installed_.string(), second.string()});
  // The folders hold files of the same name, so the description is what tells which copy was read.
  const auto loads = [](UINT id, std::string_view description) {
    headless::ExpectBox([](const ShownBox& box) {
      EXPECT_EQ(box.caption, "Model Loaded");
      return IDOK;
    });
    EXPECT_TRUE(Choose(id));
    EXPECT_TRUE(model.lpszDescription.starts_with(description)) << model.lpszDescription;
  };
  // Only the second installed folder has it.
  WriteExampleIn(second, "ex3600.plk", "The second installed one");
  loads(3600, "The second installed one");
  // The first installed folder goes before the second.
  WriteExampleIn(installed_, "ex3600.plk", "The first installed one");
  loads(3600, "The first installed one");
  // A file in the current folder wins over both; the caption names the bare file either way.
  WriteExample("ex3600.plk", "The user's own one");
  loads(3600, "The user's own one");
  EXPECT_EQ(GetWindowText(hwnd), "Pelki - ex3600.plk");
  // A folder of that name is no file: the installed one is read.
  std::filesystem::remove(library_ / "ex3600.plk");
  std::filesystem::create_directory(library_ / "ex3600.plk");
  loads(3600, "The first installed one");
}

TEST_F(ExamplesTest, WithTheFileNowhereTheMessageNamesTheBareFile) {
  Start();
  // Another example is present in the installed folder, so that folder can be searched and the
  // failure is about ex3600 alone.
  WriteExampleIn(installed_, "ex3604.plk", "Another example");
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_TRUE(box.text.starts_with("Could not read file ex3600.plk! See User's Guide"));
    return IDOK;
  });
  EXPECT_TRUE(Choose(3600));
  EXPECT_EQ(mainWindow.bModelOpen, 0);
  EXPECT_EQ(FindExampleFile("ex3600.plk"), "");
  // A hit in an installed folder comes back with its full path, while the message box above names
  // just the bare file.
  EXPECT_EQ(FindExampleFile("ex3604.plk"), (installed_ / "ex3604.plk").string());
}

TEST_F(ExamplesTest, TheFoldersBesideTheProgramAreItsOwnBuildAndInstalledOnes) {
  // Drops the list the fixture set, so the call below returns the folders worked out from the
  // program's own place.
  SetInstalledExampleFolders(std::nullopt);
  // On Linux /proc/self/exe links to the running program, here the test itself. For a program in
  // build/app the three folders are build/app/examples, build/examples and
  // build/share/pelki/examples, in that order.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  const std::filesystem::path folder = program.parent_path();
  EXPECT_THAT(InstalledExampleFolders(),
              ::testing::ElementsAre((folder / "examples").string(),
                                     (folder.parent_path() / "examples").string(),
                                     (folder.parent_path() / "share/pelki/examples").string()));
}

TEST_F(ExamplesTest, TheBuildPutsTheExamplesWhereItsProgramLooksForThem) {
  // build/app/pelki looks in build/app/../examples.
  const std::filesystem::path beside = std::filesystem::path(PELKI_BINARY_DIR) / "examples";
  // The bytes must match too, so a stale copy in the build folder fails here as well as a missing
  // one.
  for (const ExampleEntry& e : ExampleTable()) {
    SCOPED_TRACE(e.fileName);
    ASSERT_TRUE(std::filesystem::is_regular_file(beside / e.fileName));
    EXPECT_TRUE(ReadBytes((beside / e.fileName).string()) ==
                ReadBytes(std::string(PELKI_EXAMPLES) + "/" + std::string(e.fileName)));
  }
}

TEST_F(ExamplesTest, OnlyTheLibrarysOwnNamesAreOpened) {
  const HWND hwnd = Start();
  // Both files exist in the working folder, so a refusal can come from the name and not from a
  // failed read.
  WriteExample("other.plk");
  WriteExample("ex3640.plk");
  // A name outside the table, bare or with a folder, is not read.
  LoadExample(hwnd, mainWindow.hwndEdit, "other.plk", "other");
  LoadExample(hwnd, mainWindow.hwndEdit, (library_ / "ex3640.plk").string(), "ex3640");
  // An id in the examples' range that names no example is no command.
  SendMessage(hwnd, WM_COMMAND, 3640, 0);
  // Not even the "Could not read file" message may come up: these names are passed over in
  // silence, not treated as missing examples.
  EXPECT_TRUE(headless::ShownBoxes().empty());
  EXPECT_EQ(mainWindow.bModelOpen, 0);
  EXPECT_FALSE(FromLibrary());
  EXPECT_EQ(GetWindowText(hwnd), "Pelki - (untitled)");
}

}  // namespace
