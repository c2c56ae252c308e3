/*
 * Runs the file name routines against scripted dialogs and checks what each asked for and what it
 * did to the caller's path and title. A test first queues an answer with ExpectFileDialog or
 * ExpectFileDialogCancel, then calls a routine, then reads the recorded request. The routines keep
 * state between calls, namely the last filter chosen and the process's current folder, so the
 * fixture sets up the dialogs afresh and puts the folder back around each test.
 */
#include "model/filedialogs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/modelfile.h"
#include "model/store.h"
#include "platform/filedialog_headless.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "tests/model/model_testing.h"

namespace fs = std::filesystem;
using modeltest::ModelTest;

namespace {

// Choosing a file moves the current folder of the whole process, so it is saved before a test and
// restored after it; otherwise later tests would start in a folder of this one's.
class FileDialogsTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    headless::ResetFileDialogs();
    cwd_ = fs::current_path();
    InitFileDialogs(HWND{1});
  }
  void TearDown() override {
    // Asked before the reset, while the count still belongs to this test: a dialog that opened
    // with no answer queued fails it.
    EXPECT_EQ(headless::UnexpectedFileDialogCount(), 0);
    headless::ResetFileDialogs();
    fs::current_path(cwd_);
    ModelTest::TearDown();
  }

 private:
  fs::path cwd_;
};

TEST_F(FileDialogsTest, EachRoutineShowsItsKindOfFile) {
  using Chooser = bool (*)(HWND, std::string&, std::string&);
  const struct Case {
    const char* kind;
    Chooser choose;
    bool save;
    FileFilter own;
  } cases[] = {
      {"model open", &GetModelOpenFileName, false, {"PELKI Files (*.plk)", " *.plk"}},
      {"matrix open", &GetMatrixOpenFileName, false, {"Matrix Files (*.pma)", " *.pma"}},
      {"model save", &GetModelSaveFileName, true, {"PELKI Files (*.plk)", " *.plk "}},
      {"PELK save", &GetPelkSaveFileName, true, {"PELK Files (*.pka)", " *.pka "}},
      {"QLP save", &GetQlpSaveFileName, true, {"QLP Files (*.qlp)", " *.qlp "}},
      {"debug save",
       [](HWND h, std::string& p, std::string& t) {
         // The routine's own answer is dropped and true returned, which is why the check of
         // `chosen` further down leaves this case out.
         GetDebugSaveFileName(h, p, t);
         return true;
       },
       true,
       {"Debug Files (*.dbg)", " *.dbg "}},
  };
  // Filter texts are compared blank for blank: the open patterns have a blank in front, the save
  // patterns one at each end.
  const FileFilter all{" All Files (*.*;*)", " *.*;* "};
  for (const Case& c : cases) {
    // Empties the request list, so that the one request expected below is this case's own.
    headless::ResetFileDialogs();
    headless::ExpectFileDialogCancel();
    std::string path = (Dir() / "previous.name").string();
    std::string title = "previous.name";
    // Window 9 differs from the window 1 given to InitFileDialogs, so the owner check tells which
    // of the two the dialog got.
    const bool chosen = c.choose(HWND{9}, path, title);
    ASSERT_EQ(headless::FileDialogRequests().size(), 1u) << c.kind;
    const FileDialogRequest& r = headless::FileDialogRequests()[0];
    EXPECT_EQ(r.save, c.save) << c.kind;
    EXPECT_EQ(r.owner, HWND{9}) << c.kind;
    EXPECT_EQ(r.filters, (std::vector<FileFilter>{c.own, all})) << c.kind;
    EXPECT_EQ(r.flags, c.save ? OFN_OVERWRITEPROMPT : OFN_CREATEPROMPT) << c.kind;
    EXPECT_EQ(r.defaultExtension, "txt") << c.kind;
    // The dialog opens with the name the path holds; a cancel leaves both strings.
    EXPECT_EQ(r.fileName, "previous.name") << c.kind;
    EXPECT_EQ(r.directory, Dir().string()) << c.kind;
    if (std::string_view(c.kind) != "debug save") {
      EXPECT_FALSE(chosen) << c.kind;
    }
    EXPECT_EQ(path, (Dir() / "previous.name").string()) << c.kind;
    EXPECT_EQ(title, "previous.name") << c.kind;
  }
  EXPECT_EQ(ofn.lpstrFile, nullptr);
}

// Every save dialog completes a name typed without extension by the filter chosen; only All
// Files leaves the default "txt".
TEST_F(FileDialogsTest, ANameWithoutExtensionGetsTheChosenFiltersExtension) {
  using Chooser = bool (*)(HWND, std::string&, std::string&);
  struct Case {
    const char* kind;
    Chooser choose;
    std::string own;
  };
  const std::vector<Case> cases = {
      {"model save", GetModelSaveFileName, "plk"},
      {"debug save", GetDebugSaveFileName, "dbg"},
      {"QLP export", GetQlpSaveFileName, "qlp"},
      {"PELK export", GetPelkSaveFileName, "pka"},
  };
  for (const Case& c : cases) {
    // Filters count from 1: the first is the routine's own, the second All Files. A QLP export of
    // "newfile" thus gives "newfile.qlp" with 1 and "newfile.txt" with 2.
    for (const UINT filter : {1u, 2u}) {
      SCOPED_TRACE(std::string(c.kind) + " filter " + std::to_string(filter));
      // Needed in each round, because the filter chosen in the round before would otherwise be
      // remembered.
      InitFileDialogs(HWND{1});
      std::string path = (Dir() / "old.name").string();
      std::string title;
      headless::ExpectFileDialog("newfile", filter);
      ASSERT_TRUE(c.choose(HWND{1}, path, title));
      const std::string want = "newfile." + (filter == 1 ? c.own : std::string("txt"));
      EXPECT_EQ(path, (Dir() / want).string());
      EXPECT_EQ(title, want);
    }
  }
  modeltest::BuildModel({});
  std::string path = (Dir() / "old.plk").string();
  std::string title;
  InitFileDialogs(HWND{1});
  headless::ExpectFileDialog("newmodel");
  ASSERT_TRUE(GetModelSaveFileName(HWND{1}, path, title));
  ASSERT_EQ(WriteModelFile(path), 1);
  EXPECT_TRUE(fs::exists(Dir() / "newmodel.plk"));
}

TEST_F(FileDialogsTest, TheLastFilterChosenIsShownFirstNextTime) {
  std::string path = (Dir() / "a.plk").string();
  std::string title;
  modeltest::WriteBytes(Dir() / "a.plk", "");
  // Filter 2 is picked in the model dialog and must come up in the matrix dialog, so the memory is
  // shared by the kinds of file and not kept for each.
  headless::ExpectFileDialog((Dir() / "a.plk").string(), 2);
  ASSERT_TRUE(GetModelOpenFileName(HWND{1}, path, title));
  std::string matrixPath, matrixTitle;
  headless::ExpectFileDialogCancel();
  GetMatrixOpenFileName(HWND{1}, matrixPath, matrixTitle);
  ASSERT_EQ(headless::FileDialogRequests().size(), 2u);
  EXPECT_EQ(headless::FileDialogRequests()[0].filterIndex, 1u);
  EXPECT_EQ(headless::FileDialogRequests()[1].filterIndex, 2u);
}

TEST_F(FileDialogsTest, CancellingTheDebugDialogKeepsThePreviousPath) {
  std::string path = (Dir() / "run.dbg").string();
  std::string title = "run.dbg";
  headless::ExpectFileDialogCancel();
  GetDebugSaveFileName(HWND{1}, path, title);
  EXPECT_EQ(path, (Dir() / "run.dbg").string());
  EXPECT_EQ(title, "run.dbg");
}

TEST_F(FileDialogsTest, TheFolderOfTheChosenFileBecomesCurrent) {
  // The example library opens its files by bare name, from the folder last browsed.
  fs::create_directories(Dir() / "models");
  modeltest::BuildModel({});
  ASSERT_EQ(WriteModelFile((Dir() / "models" / "ex1.plk").string()), 1);
  std::string path, title;
  headless::ExpectFileDialog((Dir() / "models" / "ex1.plk").string());
  ASSERT_TRUE(GetModelOpenFileName(HWND{1}, path, title));
  // This compares path texts, so it holds only while Dir() has no symbolic link in it.
  EXPECT_EQ(fs::current_path(), Dir() / "models");
  // Emptied so that the n of 2 can come only from the file, which the bare name finds only through
  // the moved folder.
  ResetModelStore();
  EXPECT_EQ(ReadModelFile("ex1.plk"), 1);
  EXPECT_EQ(model.n, 2);
}

}  // namespace
