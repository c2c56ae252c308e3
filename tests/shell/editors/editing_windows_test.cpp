// The acronyms and description windows against the commands that replace the store or change
// its sizes: each such command closes them, so their OK never writes what was typed into
// another model or onto other elements of the same one.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/store.h"
#include "platform/filedialog_headless.h"
#include "platform/headless.h"
#include "platform/user.h"
#include "platform/window.h"
#include "shell/commands/ids.h"
#include "shell/editors/acronyms.h"
#include "shell/editors/description.h"
#include "shell/mainwindow.h"
#include "tests/shell/shell_fixture.h"

namespace {

constexpr const char* kTyped = "TYPED";

class EditingWindowsTest : public ShellTest {
 protected:
  void ExpectBoxAnswered(std::string text, int answer = IDOK) {
    headless::ExpectBox([text, answer](const ShownBox& box) {
      EXPECT_EQ(box.text, text);
      return answer;
    });
  }
  void ExpectDebugPrompt() {
    ExpectBoxAnswered("Please provide debug file name in the following dialog box.");
    headless::ExpectFileDialog(PathOf("import.dbg"));
  }
  std::string CopyOfSideFormat(const char* name) const {
    const std::string path = PathOf(name);
    WriteBytes(path, ReadBytes(std::string(PELKI_SIDEFORMATS) + "/" + name));
    return path;
  }
};

// One window: how it is opened, where the user types into it, and how its OK is pressed.
struct EditingWindow {
  const char* name;
  UINT command;
  HWND (*window)();
  HWND (*edit)();  // the edit of the first state's acronym, or the description
  void (*ok)();
};

const std::vector<EditingWindow>& Windows() {
  static const std::vector<EditingWindow> windows = {
      {"acronyms", cmd::kAcronyms, [] { return acronymsWindow.hwndAcr; },
       [] { return acronymsWindow.blocks[kAcrStates].phAcronym.at(0); },
       [] { headless::Click(acronymsWindow.hwndAcrOk, kAcrOk); }},
      {"description", cmd::kDescription, [] { return descriptionWindow.hwndDesc; },
       [] { return descriptionWindow.hwndDescEdit; },
       [] { headless::Click(descriptionWindow.hwndDescOk, kDescOk); }},
  };
  return windows;
}

// Whether a typed text reached the store: as the first state's acronym or as the description.
bool TypedTextStored() {
  const bool acronym = !model.lpszStateAcronyms.empty() && model.lpszStateAcronyms[0] == kTyped;
  return acronym || model.lpszDescription == kTyped;
}

TEST_F(EditingWindowsTest, CommandsThatReplaceTheStoreOrChangeItsSizesCloseTheWindows) {
  struct Event {
    const char* name;
    std::function<void()> run;
  };
  const auto sizeDialog = [](int id, const char* text) {
    headless::ExpectDialog("Size", [id, text](HWND hDlg) {
      headless::SetText(hDlg, id, text);
      headless::Click(hDlg, IDOK);
    });
  };
  const std::vector<Event> events = {
      {"File New",
       [] {
         for (const char* dialog : {"Name", "Stochastic_Terms"})
           headless::ExpectDialog(dialog, [](HWND hDlg) { headless::Click(hDlg, IDOK); });
         headless::ExpectDialog("Size", [](HWND hDlg) {
           for (const int id : {303, 302, 305, 310, 311, 312, 306, 307, 308})
             headless::SetText(hDlg, id, "2");
           headless::SetText(hDlg, 309, "0");
           headless::SetText(hDlg, 313, "0.001");
           headless::Click(hDlg, IDOK);
         });
         for (const char* dialog : {"Functional_Forms", "Source_Random"})
           headless::ExpectDialog(dialog, [](HWND hDlg) { headless::Click(hDlg, IDOK); });
         EXPECT_TRUE(Choose(cmd::kNew));
       }},
      {"File Open",
       [this] {
         headless::ExpectFileDialog(CopyOfExample("other.plk"));
         EXPECT_TRUE(Choose(cmd::kOpen));
       }},
      {"File Clear", [] { EXPECT_TRUE(Choose(cmd::kClear)); }},
      {"Import QLP",
       [this] {
         headless::ExpectFileDialog(CopyOfSideFormat("small.qlp"));
         ExpectDebugPrompt();
         EXPECT_TRUE(Choose(cmd::kImportQlp));
       }},
      {"Import PELK",
       [this] {
         headless::ExpectFileDialog(CopyOfSideFormat("small.pka"));
         ExpectDebugPrompt();
         ExpectBoxAnswered("Importation Completed");
         EXPECT_TRUE(Choose(cmd::kImportPelk));
       }},
      {"an example",
       [this] {
         std::filesystem::current_path(dir_);
         CopyOfExample("ex3608.plk");
         headless::ExpectBox(IDOK);  // "Model Loaded"
         EXPECT_TRUE(Choose(3608));
       }},
      {"Add a State Variable",
       [this] {
         ExpectBoxAnswered("Completed Addition of State Variables");
         EXPECT_TRUE(Choose(108));
       }},
      {"Delete a State Variable",
       [this] {
         headless::ExpectDialog("DeleteElem", [](HWND hDlg) {
           headless::SetText(hDlg, 1072, "1");
           headless::Click(hDlg, IDOK);
         });
         ExpectBoxAnswered("Data will be lost in the deletion. Proceed?", IDYES);
         ExpectBoxAnswered("Completed Deletion of a State Variable");
         EXPECT_TRUE(Choose(121));
       }},
      {"Change Terminal Period",
       [this, &sizeDialog] {
         ExpectBoxAnswered(
             "In the following dialog modify only the number of the terminal period.");
         sizeDialog(310, "8");
         ExpectBoxAnswered("Changed the terminal time period.");
         EXPECT_TRUE(Choose(123));
       }},
      {"Data: Size",
       [this, &sizeDialog] {
         sizeDialog(302, "2");
         ExpectBoxAnswered("Completed Addition of Control Variables");
         EXPECT_TRUE(Choose(cmd::kSize));
       }},
  };
  // A folder that outlives the cases: the example is loaded from the test's own folder, which
  // each case empties.
  const auto start = dir_.parent_path();
  for (const Event& event : events) {
    for (const EditingWindow& window : Windows()) {
      SCOPED_TRACE(std::string(event.name) + ", " + window.name);
      Start(CopyOfExample("model.plk"));
      ASSERT_TRUE(Choose(window.command));
      const HWND opened = window.window();
      ASSERT_NE(opened, HWND{});
      user::ReplaceText(window.edit(), kTyped);
      event.run();
      if (window.window() != HWND{}) {
        // Only the example opens a description window again: on the new model's text.
        EXPECT_STREQ(event.name, "an example");
        EXPECT_EQ(GetWindowText(window.edit()), model.lpszDescription);
        window.ok();
      }
      EXPECT_FALSE(IsWindow(opened) && window.window() == opened);
      EXPECT_FALSE(TypedTextStored());
      ResetAll();
      ResetProgramState();
      // The file dialogs may have made the test's folder the current one.
      std::filesystem::current_path(start);
      std::filesystem::remove_all(dir_);
      std::filesystem::create_directories(dir_);
    }
  }
}

// Opened on one model, the windows never write into a model of the same sizes opened after it.
TEST_F(EditingWindowsTest, AModelOfTheSameSizesOpenedLaterKeepsItsOwnLabelsAndText) {
  Start(CopyOfExample("model.plk"));
  std::string other = ReadBytes(PathOf("model.plk"));
  other.replace(other.find("~GAP~"), 5, "~YGAP~");
  const std::string otherPath = PathOf("other.plk");
  WriteBytes(otherPath, other);
  ASSERT_TRUE(Choose(cmd::kAcronyms));
  ASSERT_TRUE(Choose(cmd::kDescription));
  user::ReplaceText(acronymsWindow.blocks[kAcrStates].phAcronym.at(0), kTyped);
  headless::ExpectFileDialog(otherPath);
  EXPECT_TRUE(Choose(cmd::kOpen));
  EXPECT_EQ(acronymsWindow.hwndAcr, HWND{});
  EXPECT_EQ(descriptionWindow.hwndDesc, HWND{});
  EXPECT_EQ(model.lpszStateAcronyms[0], "YGAP");
  EXPECT_EQ(mainWindow.bNeedSave, 0);
}

}  // namespace
