// The debug-file prompt of the Print commands: the box, the debug save dialog, then the file
// opened anew, or the command ended when the dialog is cancelled or the file cannot be written.
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "model/store.h"
#include "platform/filedialog_headless.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "shell/commands/ids.h"
#include "shell/mainwindow.h"
#include "tests/shell/shell_fixture.h"

namespace {

class DebugPromptTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Start(CopyOfExample("model.plk"));
    // What the QLP debug-print options would ask for: the criterion.
    debugFlags.bQlpDbgJ = 1;
  }
  static void ExpectPromptBox() {
    headless::ExpectBox([](const ShownBox& box) {
      EXPECT_EQ(box.text, "Please provide debug file name in the following dialog box.");
      EXPECT_EQ(box.caption, "Pelki");
      EXPECT_EQ(box.type, MB_OK);
      EXPECT_EQ(box.owner, mainWindow.hwndMain);
      return IDOK;
    });
  }
  // The QLP debug-print options that QLP: Print shows after the prompt, closed with OK.
  static void ExpectQlpOptions() {
    headless::ExpectDialog("DebugPrintOptions", [](HWND hDlg) { headless::Click(hDlg, IDOK); });
  }
  static int OpenDescriptors() {
    int count = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd"))
      ++count;
    return count;
  }
};

TEST_F(DebugPromptTest, PrintCommandsWriteTheSolveIntoANewDebugFile) {
  for (const UINT id : {cmd::kSolveQlpPrint, cmd::kDbgDeterministic}) {
    SCOPED_TRACE(id);
    const std::string path = PathOf("run" + std::to_string(id) + ".dbg");
    WriteBytes(path, "old contents that must go");
    ExpectPromptBox();
    headless::ExpectFileDialog(path);
    headless::ExpectBox(IDYES);  // replace the file that is there
    ExpectQlpOptions();
    EXPECT_TRUE(Choose(id));
    EXPECT_THAT(headless::Failures(), ::testing::IsEmpty());
    ASSERT_EQ(headless::FileDialogRequests().size(), 1u);
    EXPECT_TRUE(headless::FileDialogRequests()[0].save);
    EXPECT_EQ(headless::FileDialogRequests()[0].filters[0].description, "Debug Files (*.dbg)");
    EXPECT_EQ(mainWindow.szDebugFile, path);
    EXPECT_EQ(mainWindow.szDebugFileTitle, "run" + std::to_string(id) + ".dbg");
    EXPECT_NE(debugPrint.hDebugFile, 0);  // stays open for later solves
    CloseDebugFile();
    const std::string written = ReadBytes(path);
    EXPECT_EQ(written.find("old contents"), std::string::npos);
    EXPECT_NE(written.find("criterion"), std::string::npos);
    EXPECT_EQ(model.xsQlp[1][0], 1.0);  // x0 reached the QLP result set
    ResetAll();
    headless::ResetFileDialogs();
    SetUp();
  }
}

TEST_F(DebugPromptTest, ACancelledDialogEndsTheCommandWithNothingDeletedAndNoSolve) {
  for (const UINT id : {cmd::kSolveQlpPrint, cmd::kSolveOlfPrint, cmd::kDbgDeterministic}) {
    SCOPED_TRACE(id);
    const std::string previous = PathOf("previous.dbg");
    WriteBytes(previous, "kept");
    mainWindow.szDebugFile = previous;
    ExpectPromptBox();
    headless::ExpectFileDialogCancel();
    EXPECT_TRUE(Choose(id));
    EXPECT_EQ(ReadBytes(previous), "kept");
    EXPECT_EQ(debugPrint.hDebugFile, 0);
    EXPECT_FALSE(SolveRan());
    EXPECT_EQ(headless::ShownBoxes().size(), 1u);  // no solver box either
    ResetAll();
    headless::ResetFileDialogs();
    SetUp();
  }
}

TEST_F(DebugPromptTest, AFileThatCannotBeWrittenIsNamedAndNoSolveRuns) {
  ExpectPromptBox();
  headless::ExpectFileDialog(PathOf("missing") + "/out.dbg");
  headless::ExpectBox([this](const ShownBox& box) {
    EXPECT_EQ(box.text, "Could not write file " + PathOf("missing") + "/out.dbg\n" +
                            std::error_code(ENOENT, std::generic_category()).message());
    EXPECT_EQ(box.caption, "Pelki");
    EXPECT_EQ(box.type, MB_ICONEXCLAMATION);
    return IDOK;
  });
  EXPECT_TRUE(Choose(cmd::kSolveQlpPrint));
  EXPECT_EQ(debugPrint.hDebugFile, 0);
  EXPECT_FALSE(SolveRan());
}

TEST_F(DebugPromptTest, AFileStillOpenIsClosedBeforeTheNextAndLaterSolvesWriteToTheNewOne) {
  const std::string first = PathOf("first.dbg");
  const std::string second = PathOf("second.dbg");
  ExpectPromptBox();
  headless::ExpectFileDialog(first);
  ExpectQlpOptions();
  EXPECT_TRUE(Choose(cmd::kSolveQlpPrint));
  const int openAfterFirst = OpenDescriptors();
  ExpectPromptBox();
  headless::ExpectFileDialog(second);
  ExpectQlpOptions();
  EXPECT_TRUE(Choose(cmd::kSolveQlpPrint));
  EXPECT_EQ(OpenDescriptors(), openAfterFirst);  // the first file's handle is not leaked
  const std::string firstBytes = ReadBytes(first);
  // A solve without Print writes on into the file the last prompt opened.
  EXPECT_TRUE(Choose(cmd::kSolveQlp));
  CloseDebugFile();
  EXPECT_EQ(ReadBytes(first), firstBytes);
  const std::string secondBytes = ReadBytes(second);
  const auto at = secondBytes.find("criterion");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(secondBytes.find("criterion", at + 1), std::string::npos);
}

}  // namespace
