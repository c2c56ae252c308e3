// The File menu: New, Open, Save, Save As, Clear and Exit, the save question before what
// would lose changes, and the close box and the end of the session.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "model/modelfile.h"
#include "model/store.h"
#include "platform/filedialog_headless.h"
#include "platform/headless.h"
#include "platform/menu.h"
#include "platform/user.h"
#include "platform/window.h"
#include "shell/commands/ids.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"
#include "solvers/random/state.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Runs `body` in a child process in a mount namespace of its own, with a small tmpfs mounted
// at `folder` (read-only, or full once `body` fills it), and returns what `body` returned;
// nullopt when this machine lets no test mount one.
std::optional<std::string> WithOwnMount(const std::string& folder, bool readOnly,
                                        const std::function<std::string()>& body) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  const pid_t pid = fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    close(fds[0]);
    std::string out = "\x01";  // no mount to be had
    if (unshare(CLONE_NEWNS) == 0 &&
        mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        mount("tmpfs", folder.c_str(), "tmpfs", readOnly ? MS_RDONLY : 0, "size=16k") == 0)
      out = body();
    [[maybe_unused]] const ssize_t written = write(fds[1], out.data(), out.size());
    _exit(0);
  }
  close(fds[1]);
  std::string out;
  char buffer[512];
  for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;)
    out.append(buffer, static_cast<std::size_t>(got));
  close(fds[0]);
  waitpid(pid, nullptr, 0);
  if (out == "\x01") return std::nullopt;
  return out;
}

// Fills the folder's file system until no byte more fits.
void FillUp(const std::string& folder) {
  const int fd = open((folder + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
  const std::string block(4096, 'x');
  while (fd >= 0 && write(fd, block.data(), block.size()) > 0) {
  }
  if (fd >= 0) close(fd);
}

class FileCommandsTest : public ShellTest {
 protected:
  // The shipped model opened from the command line, then changed in the edit control.
  HWND StartEdited() {
    path_ = CopyOfExample("model.plk");
    const HWND hwnd = Start(path_);
    TypeInEdit("notes");
    EXPECT_EQ(mainWindow.bNeedSave, 1);
    return hwnd;
  }
  // Marks the model file, so a save over it shows.
  void MarkFile() { WriteBytes(path_, "marker"); }
  bool FileWasSaved() const { return ReadBytes(path_) != "marker"; }
  void ExpectSaveQuestion(int answer, const std::string& title = "model.plk") {
    headless::ExpectBox([answer, title](const ShownBox& box) {
      EXPECT_EQ(box.text, "Save current changes in " + title + "?");
      EXPECT_EQ(box.caption, "Pelki");
      EXPECT_EQ(box.type, MB_YESNOCANCEL | MB_ICONQUESTION);
      EXPECT_EQ(box.owner, mainWindow.hwndMain);
      return answer;
    });
  }
  // The dialogs of a new model, each cancelled (File New goes on with the sizes it has).
  static void ExpectNewModelDialogs() {
    for (const char* name :
         {"Name", "Stochastic_Terms", "Size", "Functional_Forms", "Source_Random"}) {
      headless::ExpectDialog(name, [](HWND hDlg) { headless::Click(hDlg, IDCANCEL); });
    }
  }
  std::string path_;
};

// Each command that drops the model asks first; Yes saves, No goes on, Cancel changes nothing.
TEST_F(FileCommandsTest, SaveQuestionBeforeNewOpenExitAndTheCloseBox) {
  enum class Command { New, Open, Exit, Close };
  struct Case {
    Command command;
    int answer;
    bool saved;
    bool goesOn;
  };
  const std::vector<Case> cases = {
      {Command::New, IDYES, true, true},       {Command::New, IDNO, false, true},
      {Command::New, IDCANCEL, false, false},  {Command::Open, IDYES, true, true},
      {Command::Open, IDNO, false, true},      {Command::Open, IDCANCEL, false, false},
      {Command::Exit, IDYES, true, true},      {Command::Exit, IDNO, false, true},
      {Command::Exit, IDCANCEL, false, false}, {Command::Close, IDYES, true, true},
      {Command::Close, IDNO, false, true},     {Command::Close, IDCANCEL, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.command) << " answer " << c.answer);
    const HWND hwnd = StartEdited();
    MarkFile();
    ExpectSaveQuestion(c.answer);
    const std::string other = CopyOfExample("other.plk");
    if (c.command == Command::Open && c.goesOn) headless::ExpectFileDialog(other);
    if (c.command == Command::New && c.goesOn) ExpectNewModelDialogs();
    switch (c.command) {
      case Command::New:
        EXPECT_TRUE(Choose(cmd::kNew));
        break;
      case Command::Open:
        EXPECT_TRUE(Choose(cmd::kOpen));
        break;
      case Command::Exit:
        EXPECT_TRUE(Choose(cmd::kExit));
        break;
      case Command::Close:
        EXPECT_TRUE(headless::Close(hwnd));
        break;
    }
    EXPECT_EQ(FileWasSaved(), c.saved);
    const bool closes = c.command == Command::Exit || c.command == Command::Close;
    EXPECT_EQ(IsWindow(hwnd) == FALSE, closes && c.goesOn);
    if (!c.goesOn) {
      EXPECT_EQ(mainWindow.bNeedSave, 1);
      EXPECT_EQ(GetWindowText(hwnd), "Pelki - model.plk");
      EXPECT_EQ(model.n, 2);
    } else if (c.command == Command::New) {
      EXPECT_EQ(GetWindowText(hwnd), "Pelki - (untitled)");
      EXPECT_EQ(GetWindowText(mainWindow.hwndEdit), "");
      EXPECT_EQ(mainWindow.bNeedSave, 0);
    } else if (c.command == Command::Open) {
      EXPECT_EQ(GetWindowText(hwnd), "Pelki - other.plk");
      EXPECT_EQ(mainWindow.szFileName, other);
      EXPECT_EQ(mainWindow.bNeedSave, 0);
    }
    if (c.command == Command::Exit && c.goesOn) {
      // Exit releases the store.
      EXPECT_FALSE(model.lpszMatA.Exists());
    }
    ResetAll();
    ResetProgramState();
  }
}

TEST_F(FileCommandsTest, NothingIsAskedWithoutChanges) {
  const HWND hwnd = Start(CopyOfExample("model.plk"));
  EXPECT_TRUE(Choose(cmd::kExit));
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_TRUE(headless::ShownBoxes().empty());
}

TEST_F(FileCommandsTest, SavingAnUntitledModelAsksForANameAndACancelledNameCountsAsCancel) {
  const HWND hwnd = Start();
  ExpectNewModelDialogs();
  EXPECT_TRUE(Choose(cmd::kNew));
  TypeInEdit("x");
  ExpectSaveQuestion(IDYES, "(untitled)");
  headless::ExpectFileDialogCancel();
  EXPECT_TRUE(Choose(cmd::kExit));
  EXPECT_TRUE(IsWindow(hwnd));
  EXPECT_EQ(mainWindow.bNeedSave, 1);
  ASSERT_EQ(headless::FileDialogRequests().size(), 1u);
  EXPECT_TRUE(headless::FileDialogRequests()[0].save);
  // Sent directly, Save of the untitled model gives 0 after a cancelled name as well.
  headless::ExpectFileDialogCancel();
  EXPECT_EQ(SendMessage(hwnd, WM_COMMAND, cmd::kSave, 0), 0);
  EXPECT_EQ(headless::FileDialogRequests().size(), 2u);
}

TEST_F(FileCommandsTest, SaveAsNamesTheModelAndSaveThenWritesThereWithoutAsking) {
  const HWND hwnd = StartEdited();
  const std::string target = PathOf("renamed.plk");
  headless::ExpectFileDialog(target);
  EXPECT_EQ(SendMessage(hwnd, WM_COMMAND, cmd::kSaveAs, 0), 1);
  EXPECT_EQ(GetWindowText(hwnd), "Pelki - renamed.plk");
  EXPECT_EQ(mainWindow.szFileName, target);
  EXPECT_EQ(mainWindow.bNeedSave, 0);
  const std::string saved = ReadBytes(target);
  EXPECT_EQ(saved.substr(0, 4), "321~");
  WriteBytes(target, "marker");
  EXPECT_EQ(SendMessage(hwnd, WM_COMMAND, cmd::kSave, 0), 1);
  EXPECT_EQ(ReadBytes(target), saved);
  EXPECT_EQ(headless::FileDialogRequests().size(), 1u);
}

TEST_F(FileCommandsTest, AFailedSaveSaysSoAndKeepsTheChangesFlag) {
  const HWND hwnd = StartEdited();
  // The folder of the new name does not exist, so the file cannot be written.
  const std::string target = PathOf("gone") + "/new.plk";
  headless::ExpectFileDialog(target);
  headless::ExpectBox([target](const ShownBox& box) {
    // The full path, and on a second line the system's reason.
    EXPECT_EQ(box.text, "Could not write file " + target + "\nNo such file or directory");
    EXPECT_EQ(box.type, MB_ICONEXCLAMATION);
    return IDOK;
  });
  EXPECT_EQ(SendMessage(hwnd, WM_COMMAND, cmd::kSaveAs, 0), 0);
  EXPECT_EQ(mainWindow.bNeedSave, 1);
  EXPECT_EQ(GetWindowText(hwnd), "Pelki - new.plk");
}

// A save into a read-only folder, onto a full disk or through a file taken for a folder names
// the file with its full path and, on a second line, what the system said.
TEST_F(FileCommandsTest, AFailedSaveGivesTheSystemsReason) {
  enum class Where { ReadOnly, Full, NotAFolder };
  struct Case {
    const char* what;
    Where where;
    int error;
  };
  const bool root = geteuid() == 0;
  const std::vector<Case> cases = {
      {"read-only folder", Where::ReadOnly, root ? EROFS : EACCES},
      {"not a folder", Where::NotAFolder, ENOTDIR},
      {"full disk", Where::Full, ENOSPC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HWND hwnd = StartEdited();
    const std::string folder = PathOf("folder");
    if (c.where == Where::NotAFolder)
      WriteBytes(folder, "a file");
    else
      std::filesystem::create_directories(folder);
    const std::string target = folder + "/new.plk";
    const auto save = [&]() {
      if (c.where == Where::Full) FillUp(folder);
      std::string text = "no box";
      headless::ExpectFileDialog(target);
      headless::ExpectBox([&text](const ShownBox& box) {
        text = box.text;
        return IDOK;
      });
      SendMessage(hwnd, WM_COMMAND, cmd::kSaveAs, 0);
      return text;
    };
    std::optional<std::string> text;
    if (c.where == Where::NotAFolder) {
      text = save();
    } else if (c.where == Where::ReadOnly && !root) {
      // Permissions stop anyone but root.
      std::filesystem::permissions(
          folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
      text = save();
      std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    } else {
      text = WithOwnMount(folder, c.where == Where::ReadOnly, save);
    }
    if (!text) GTEST_SKIP() << "no file system of its own can be mounted here";
    EXPECT_EQ(*text, "Could not write file " + target + "\n" +
                         std::error_code(c.error, std::generic_category()).message());
    EXPECT_FALSE(std::filesystem::exists(target));
    ShellTest::TearDown();
    ShellTest::SetUp();
  }
}

TEST_F(FileCommandsTest, ACancelledOrFailedOpenLeavesTheModelItsNameAndTheCaption) {
  const HWND hwnd = StartEdited();
  headless::ExpectBox(IDNO);
  headless::ExpectFileDialogCancel();
  EXPECT_TRUE(Choose(cmd::kOpen));
  EXPECT_EQ(mainWindow.bNeedSave, 1);
  EXPECT_EQ(GetWindowText(hwnd), "Pelki - model.plk");
  EXPECT_EQ(mainWindow.szFileName, path_);

  // A model whose sizes cannot be allocated is not read.
  const std::string bad = PathOf("bad.plk");
  std::string bytes = ReadBytes(path_);
  bytes.replace(bytes.find("~SIMPLE~2~"), 10, "~SIMPLE~-5~");
  WriteBytes(bad, bytes);
  headless::ExpectBox(IDNO);
  headless::ExpectFileDialog(bad);
  headless::ExpectBox(IDOK);  // the reader's own word on the sizes
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.text, "Could not read file bad.plk!");
    return IDOK;
  });
  EXPECT_TRUE(Choose(cmd::kOpen));
  EXPECT_EQ(GetWindowText(hwnd), "Pelki - model.plk");
  EXPECT_EQ(mainWindow.szFileName, path_);
  EXPECT_EQ(mainWindow.bNeedSave, 1);  // the changes kept are still unsaved
  EXPECT_EQ(model.n, 2);  // the store holds the model it had
}

// A file whose first field is not a version number is no model file: it is refused with the
// read-failure message alone, and the model, its name, the caption and the changes flag stay
// as they were, so Save still writes where it did and never over the file chosen.
TEST_F(FileCommandsTest, AFileThatIsNotAModelFileIsRefusedAndChangesNothing) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"notes.txt", "Budget notes\nQ1: 1200\nQ2: 1350\n"},
      {"empty.plk", ""},
      {"picture.plk", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR~1~2~", 21)},
      {"tilde.txt", "see ~ below~2~"},
  };
  const HWND hwnd = StartEdited();
  const ModelStore before = model;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = PathOf(c.name);
    WriteBytes(path, c.bytes);
    headless::ExpectBox(IDNO);  // the save question
    headless::ExpectFileDialog(path);
    headless::ExpectBox([&c](const ShownBox& box) {
      EXPECT_EQ(box.text, "Could not read file " + std::string(c.name) + "!");
      return IDOK;
    });
    EXPECT_TRUE(Choose(cmd::kOpen));
    EXPECT_EQ(GetWindowText(hwnd), "Pelki - model.plk");
    EXPECT_EQ(mainWindow.szFileName, path_);
    EXPECT_EQ(mainWindow.bNeedSave, 1);
    EXPECT_EQ(model.szFileVersion, before.szFileVersion);
    EXPECT_EQ(model.n, before.n);
    EXPECT_EQ(model.lpszMatA, before.lpszMatA);
    EXPECT_EQ(model.lpszStateAcronyms, before.lpszStateAcronyms);
    EXPECT_EQ(ReadBytes(path), c.bytes) << "the file is left as it was";
  }
}

TEST_F(FileCommandsTest, NewAppliesTheDefaultsAndMakesAnEmptyUntitledModel) {
  const HWND hwnd = Start(CopyOfExample("model.plk"));
  SetWindowText(mainWindow.hwndEdit, "scratch");
  model.iStochasticTerms = 1724;
  model.iCriterionForm = 401;
  model.bNoiseMeasEq = 1;
  model.wOption313 = 5;
  debugFlags.bQlpDbgAll = 1;
  debugFlags.bQlpDbgCriterion = 1;
  debugFlags.bQlpDbgKp = 1;  // not one of the three New puts back
  debugPrint.iNumberFormat = 790;
  ExpectNewModelDialogs();
  EXPECT_TRUE(Choose(cmd::kNew));
  EXPECT_EQ(GetWindowText(hwnd), "Pelki - (untitled)");
  EXPECT_EQ(GetWindowText(mainWindow.hwndEdit), "");
  EXPECT_EQ(mainWindow.bNeedSave, 0);
  EXPECT_EQ(model.iStochasticTerms, 1720);
  EXPECT_EQ(model.iCriterionForm, 400);
  EXPECT_EQ(model.iWForm, 414);
  EXPECT_EQ(model.iXdesForm, 418);
  EXPECT_EQ(model.iUdesForm, 421);
  EXPECT_EQ(model.iRandomSource, 454);
  EXPECT_EQ(model.bNoiseMeasEq, 0);
  EXPECT_EQ(model.wOption313, 0);
  EXPECT_EQ(debugFlags.bQlpDbgAll, 0);
  EXPECT_EQ(debugFlags.bQlpDbgCriterion, 0);
  EXPECT_EQ(debugFlags.bQlpDbgKp, 1);
  EXPECT_EQ(debugPrint.iNumberFormat, 770);
  // The sizes the model had, with every label and matrix cleared.
  EXPECT_EQ(model.n, 2);
  EXPECT_EQ(model.lpszStateAcronyms[0].view(), "");
  EXPECT_EQ(model.lpszStateNames[1].view(), "");
  EXPECT_EQ(model.lpszPeriodLabels[6].view(), "");
  EXPECT_EQ(model.lpszMatA(1, 0).view(), "0");
  EXPECT_TRUE(model.lpszMatWT.HasShape(2, 7));
  EXPECT_TRUE(headless::ShownBoxes().empty());
}

TEST_F(FileCommandsTest, ClearEmptiesTheStoreAndPutsSettingsAndCheckMarksBack) {
  const HWND hwnd = StartEdited();
  EXPECT_TRUE(Choose(cmd::kWarningMessages));
  EXPECT_TRUE(Choose(cmd::kAskScenario));
  EXPECT_TRUE(Choose(cmd::kDebugImportedMatrices));
  settings.nImportCols = 9;
  randomState.iSeedJx = 3;
  randomState.fSeedBrens = 0.25F;
  EXPECT_TRUE(Choose(cmd::kClear));
  EXPECT_TRUE(headless::ShownBoxes().empty());
  EXPECT_EQ(GetWindowText(hwnd), "Pelki - (untitled)");
  EXPECT_TRUE(mainWindow.szFileName.empty());
  EXPECT_TRUE(mainWindow.szFileTitle.empty());
  EXPECT_EQ(model.n, 0);
  EXPECT_FALSE(model.lpszMatA.Exists());
  EXPECT_EQ(settings.bWarningMessages, 1);
  EXPECT_EQ(settings.bDebugImportedMatrices, 1);
  EXPECT_EQ(settings.bAskScenario, 0);
  EXPECT_EQ(settings.nImportCols, 5);
  EXPECT_EQ(randomState.iSeedJx, 27);
  EXPECT_EQ(randomState.fSeedBrens, 0.5F);
  // The check marks show the flags again.
  EXPECT_TRUE(IsChecked(cmd::kWarningMessages));
  EXPECT_TRUE(IsChecked(cmd::kDebugImportedMatrices));
  EXPECT_FALSE(IsChecked(cmd::kAskScenario));
  // Without a model the model commands are grayed, and refused when sent all the same.
  EXPECT_TRUE(IsGrayed(cmd::kSave));
  EXPECT_FALSE(Choose(cmd::kSolveQlp));
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.text, "A model must be opened or created first (File: Open or File: New).");
    return IDOK;
  });
  EXPECT_EQ(SendMessage(hwnd, WM_COMMAND, cmd::kSave, 0), 0);
  EXPECT_TRUE(headless::FileDialogRequests().empty());
  // Nothing is left to save, so Exit asks nothing.
  EXPECT_TRUE(Choose(cmd::kExit));
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(FileCommandsTest, AfterAModelFromAnotherFileSaveAsksForAName) {
  const HWND hwnd = StartEdited();
  MarkFile();
  // As an example load or an import leaves it.
  MarkModelFromForeignFile();
  headless::ExpectFileDialogCancel();
  EXPECT_EQ(SendMessage(hwnd, WM_COMMAND, cmd::kSave, 0), 0);
  EXPECT_FALSE(FileWasSaved());
  const std::string target = PathOf("mine.plk");
  headless::ExpectFileDialog(target);
  EXPECT_EQ(SendMessage(hwnd, WM_COMMAND, cmd::kSave, 0), 1);
  EXPECT_FALSE(FileWasSaved());
  EXPECT_EQ(ReadBytes(target).substr(0, 4), "321~");
  // Named now: the next Save writes there without asking.
  EXPECT_EQ(SendMessage(hwnd, WM_COMMAND, cmd::kSave, 0), 1);
  EXPECT_EQ(headless::FileDialogRequests().size(), 2u);
}

TEST_F(FileCommandsTest, TheEndOfTheSessionAsksAndCancelRefusesIt) {
  struct Case {
    int answer;
    bool ends;
  };
  for (const Case c : {Case{IDNO, true}, Case{IDCANCEL, false}}) {
    SCOPED_TRACE(c.answer);
    const HWND hwnd = StartEdited();
    ExpectSaveQuestion(c.answer);
    EXPECT_EQ(headless::EndSession() != FALSE, c.ends);
    EXPECT_TRUE(IsWindow(hwnd));
    ResetAll();
    ResetProgramState();
  }
  Start();
  EXPECT_TRUE(headless::EndSession());  // nothing to save: nothing asked
}

TEST_F(FileCommandsTest, PrintSaysPrintingIsNotProvided) {
  Start(CopyOfExample("model.plk"));
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.text, "Could not print file model.plk");
    EXPECT_EQ(box.caption, "Pelki");
    return IDOK;
  });
  EXPECT_TRUE(Choose(cmd::kPrint));
}

}  // namespace
