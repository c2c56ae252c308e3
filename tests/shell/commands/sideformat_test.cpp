// The File menu's side formats: Import QLP and PELK with the save question, the debug-file
// prompt, the caption and a Save that then asks for a name; Export QLP and PELK with their
// dialogs and failures.
#include <filesystem>
#include <string>
#include <vector>

#include "matrix/debugprint.h"
#include "model/store.h"
#include "platform/filedialog_headless.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "shell/commands/ids.h"
#include "shell/commands/sideformat.h"
#include "shell/mainwindow.h"
#include "tests/shell/shell_fixture.h"

namespace {

// The example model holds A(1,2) = -0.1; both side-format fixtures hold 0.1 there.
constexpr std::string_view kExampleA12 = "-0.1";
constexpr std::string_view kImportedA12 = "0.1";

struct ImportCase {
  UINT id;
  const char* fixture;
  OptionCode stochasticTerms;
  bool completedBox;  // the PELK import says when it is done
};

const std::vector<ImportCase> kImports = {
    {cmd::kImportQlp, "small.qlp", 1720, false},
    {cmd::kImportPelk, "small.pka", 1728, true},
};

class SideFormatCommandsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    exportFiles = ExportFileState{};
  }
  void TearDown() override {
    ShellTest::TearDown();
    exportFiles = ExportFileState{};
  }
  // Between the cases of a table: a fresh program and an empty folder.
  void Restart() {
    ResetAll();
    ResetProgramState();
    exportFiles = ExportFileState{};
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }

  // The shipped example opened from the command line.
  HWND StartWithExample() {
    path_ = CopyOfExample("model.plk");
    return Start(path_);
  }
  std::string CopyOfFixture(const char* name) const {
    const std::string path = PathOf(name);
    WriteBytes(path, ReadBytes(std::string(PELKI_SIDEFORMATS) + "/" + name));
    return path;
  }
  static void ExpectSaveQuestion(int answer) {
    headless::ExpectBox([answer](const ShownBox& box) {
      EXPECT_EQ(box.text, "Save current changes in model.plk?");
      return answer;
    });
  }
  // The debug-file prompt answered with `debugPath`.
  static void ExpectDebugPrompt(const std::string& debugPath) {
    headless::ExpectBox([](const ShownBox& box) {
      EXPECT_EQ(box.text, "Please provide debug file name in the following dialog box.");
      EXPECT_EQ(box.caption, "Pelki");
      EXPECT_EQ(box.owner, mainWindow.hwndMain);
      return IDOK;
    });
    headless::ExpectFileDialog(debugPath);
  }
  static void ExpectBoxText(std::string text, std::string caption) {
    headless::ExpectBox([text, caption](const ShownBox& box) {
      EXPECT_EQ(box.text, text);
      EXPECT_EQ(box.caption, caption);
      return IDOK;
    });
  }
  // The whole import: file, prompt, debug file, and the import's own box.
  void ExpectImport(const ImportCase& c, const std::string& file, const std::string& debugPath) {
    headless::ExpectFileDialog(file);
    ExpectDebugPrompt(debugPath);
    if (c.completedBox) ExpectBoxText("Importation Completed", "Import PELK");
  }
  // The full path, and on a second line why the system could not write it.
  static void ExpectCouldNotWrite(const std::string& path, const std::string& reason) {
    headless::ExpectBox([path, reason](const ShownBox& box) {
      EXPECT_EQ(box.text, "Could not write file " + path + "\n" + reason);
      EXPECT_EQ(box.caption, "Pelki");
      EXPECT_EQ(box.type, MB_ICONEXCLAMATION);
      return IDOK;
    });
  }

  std::string path_;
};

TEST_F(SideFormatCommandsTest, ImportReplacesTheModelNamesItAfterTheFileAndEchoesIntoTheDebugFile) {
  for (const ImportCase& c : kImports) {
    SCOPED_TRACE(c.fixture);
    const HWND hwnd = StartWithExample();
    const std::string file = CopyOfFixture(c.fixture);
    const std::string original = ReadBytes(file);
    const std::string debugPath = PathOf("import.dbg");
    ExpectImport(c, file, debugPath);
    EXPECT_TRUE(Choose(c.id));

    const auto& dialogs = headless::FileDialogRequests();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_FALSE(dialogs[0].save);
    EXPECT_EQ(dialogs[0].filters[0].description, "PELKI Files (*.plk)");
    EXPECT_EQ(dialogs[1].filters[0].description, "Debug Files (*.dbg)");
    EXPECT_EQ(model.lpszMatA(0, 1).view(), kImportedA12);
    EXPECT_EQ(model.iStochasticTerms, c.stochasticTerms);
    EXPECT_EQ(GetWindowText(hwnd), std::string("Pelki - ") + c.fixture);
    EXPECT_EQ(mainWindow.szFileName, file);
    EXPECT_EQ(mainWindow.szFileTitle, c.fixture);
    EXPECT_EQ(mainWindow.bNeedSave, 0);
    // The echo goes to the file just chosen, which stays open for the solves.
    EXPECT_NE(debugPrint.hDebugFile, 0);
    CloseDebugFile();
    const std::string echo = ReadBytes(debugPath);
    EXPECT_NE(echo.find("A\r\n"), std::string::npos) << echo;
    EXPECT_NE(echo.find("0.9"), std::string::npos);

    // Save asks for a name, proposing the imported file's as a model file, and the imported
    // file is never written in the model format.
    const std::string saved = PathOf("saved.plk");
    headless::ExpectFileDialog(saved);
    EXPECT_EQ(SendMessage(hwnd, WM_COMMAND, cmd::kSave, 0), 1);
    const std::string stem = std::filesystem::path(c.fixture).stem().string();
    EXPECT_EQ(headless::FileDialogRequests()[2].fileName, stem + ".plk");
    EXPECT_EQ(headless::FileDialogRequests()[2].directory, dir_.string());
    EXPECT_EQ(ReadBytes(file), original);
    EXPECT_EQ(ReadBytes(saved).substr(0, 4), "321~");
    EXPECT_EQ(GetWindowText(hwnd), "Pelki - saved.plk");
    // Once named, Save writes there without asking.
    WriteBytes(saved, "marker");
    EXPECT_EQ(SendMessage(hwnd, WM_COMMAND, cmd::kSave, 0), 1);
    EXPECT_EQ(ReadBytes(saved).substr(0, 4), "321~");
    EXPECT_EQ(headless::FileDialogRequests().size(), 3u);
    Restart();
  }
}

// Yes saves the changed model first, No drops the changes, Cancel ends the command.
TEST_F(SideFormatCommandsTest, ImportAsksTheSaveQuestionFirst) {
  struct Case {
    int answer;
    bool saved;
    bool imports;
  };
  const std::vector<Case> cases = {
      {IDYES, true, true}, {IDNO, false, true}, {IDCANCEL, false, false}};
  for (const ImportCase& imp : kImports) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << imp.fixture << " answer " << c.answer);
      const HWND hwnd = StartWithExample();
      TypeInEdit("notes");
      WriteBytes(path_, "marker");
      const std::string file = CopyOfFixture(imp.fixture);
      ExpectSaveQuestion(c.answer);
      if (c.imports) ExpectImport(imp, file, PathOf("import.dbg"));
      EXPECT_TRUE(Choose(imp.id));
      EXPECT_EQ(ReadBytes(path_) != "marker", c.saved);
      EXPECT_EQ(model.lpszMatA(0, 1).view(), c.imports ? kImportedA12 : kExampleA12);
      EXPECT_EQ(mainWindow.bNeedSave, c.imports ? 0 : 1);
      EXPECT_EQ(GetWindowText(hwnd),
                std::string("Pelki - ") + (c.imports ? imp.fixture : "model.plk"));
      if (!c.imports) {
        EXPECT_TRUE(headless::FileDialogRequests().empty());
      }
      Restart();
    }
  }
}

// A failed import changes nothing: the model, its name, the caption and the changes flag stay
// as they were, so Save still writes the model where it came from.
TEST_F(SideFormatCommandsTest, AnUnreadableFileIsNamedAndLeavesTheModelAsItWas) {
  for (const ImportCase& c : kImports) {
    SCOPED_TRACE(c.fixture);
    const HWND hwnd = StartWithExample();
    TypeInEdit("notes");
    ExpectSaveQuestion(IDNO);
    const std::string junk = PathOf("junk.txt");
    WriteBytes(junk, "a title line\n 2 1 x\n");
    headless::ExpectFileDialog(junk);
    ExpectDebugPrompt(PathOf("import.dbg"));
    headless::ExpectBox([](const ShownBox& box) {
      EXPECT_EQ(box.text, "Could not read file junk.txt!");
      EXPECT_EQ(box.caption, "Pelki");
      EXPECT_EQ(box.type, MB_ICONEXCLAMATION);
      EXPECT_EQ(box.owner, mainWindow.hwndMain);
      return IDOK;
    });
    EXPECT_TRUE(Choose(c.id));
    EXPECT_EQ(GetWindowText(hwnd), "Pelki - model.plk");
    EXPECT_EQ(mainWindow.szFileName, path_);
    EXPECT_EQ(mainWindow.szFileTitle, "model.plk");
    EXPECT_EQ(mainWindow.bNeedSave, 1) << "the changes are still unsaved";
    EXPECT_EQ(model.lpszMatA(0, 1).view(), kExampleA12);  // the store keeps its model
    Restart();
  }
  // A name that does not exist, accepted at the open dialog's create question, fails alike.
  const HWND hwnd = Start();
  headless::ExpectFileDialog(PathOf("missing.qlp"));
  headless::ExpectBox(IDYES);  // create it?
  ExpectDebugPrompt(PathOf("import.dbg"));
  ExpectBoxText("Could not read file missing.qlp!", "Pelki");
  EXPECT_TRUE(Choose(cmd::kImportQlp));
  EXPECT_EQ(GetWindowText(hwnd), "Pelki - (untitled)");
  EXPECT_TRUE(mainWindow.szFileName.empty());
  EXPECT_EQ(mainWindow.bModelOpen, 0);
  EXPECT_TRUE(IsGrayed(cmd::kExportQlp));
}

// A command ended at the open dialog or at the debug-file prompt changes nothing: not the
// model, not its name (so Save still writes the model file, never the chosen side file), not
// the changes flag.
TEST_F(SideFormatCommandsTest, ImportEndedBeforeItRunsChangesNothing) {
  enum class End { OpenDialog, DebugDialog };
  for (const ImportCase& c : kImports) {
    for (const End end : {End::OpenDialog, End::DebugDialog}) {
      SCOPED_TRACE(testing::Message() << c.fixture << " " << static_cast<int>(end));
      const HWND hwnd = StartWithExample();
      TypeInEdit("notes");
      const std::string file = CopyOfFixture(c.fixture);
      const std::string original = ReadBytes(file);
      ExpectSaveQuestion(IDNO);
      if (end == End::OpenDialog) {
        headless::ExpectFileDialogCancel();
      } else {
        headless::ExpectFileDialog(file);
        headless::ExpectBox(IDOK);  // the prompt
        headless::ExpectFileDialogCancel();
      }
      EXPECT_TRUE(Choose(c.id));
      EXPECT_EQ(model.lpszMatA(0, 1).view(), kExampleA12);
      EXPECT_EQ(mainWindow.szFileName, path_);
      EXPECT_EQ(GetWindowText(hwnd), "Pelki - model.plk");
      EXPECT_EQ(mainWindow.bNeedSave, 1);
      EXPECT_EQ(debugPrint.hDebugFile, 0);
      EXPECT_EQ(SendMessage(hwnd, WM_COMMAND, cmd::kSave, 0), 1);
      EXPECT_EQ(ReadBytes(path_).substr(0, 4), "321~");
      EXPECT_EQ(ReadBytes(file), original);
      Restart();
    }
  }
}

TEST_F(SideFormatCommandsTest, ImportsAreOfferedWithoutAModelAndExportsOnlyWithOne) {
  Start();
  EXPECT_FALSE(IsGrayed(cmd::kImportQlp));
  EXPECT_FALSE(IsGrayed(cmd::kImportPelk));
  EXPECT_TRUE(IsGrayed(cmd::kExportQlp));
  EXPECT_TRUE(IsGrayed(cmd::kExportPelk));
  ExpectImport(kImports[0], CopyOfFixture("small.qlp"), PathOf("import.dbg"));
  EXPECT_TRUE(Choose(cmd::kImportQlp));
  EXPECT_EQ(model.lpszMatA(0, 1).view(), kImportedA12);
  for (const UINT id : {cmd::kImportQlp, cmd::kImportPelk, cmd::kExportQlp, cmd::kExportPelk,
                        cmd::kSave, cmd::kSolveQlp})
    EXPECT_FALSE(IsGrayed(id)) << id;
}

TEST_F(SideFormatCommandsTest, ExportQlpWritesTheFileAndTheNextDialogOpensWithItsName) {
  const HWND hwnd = StartWithExample();
  TypeInEdit("notes");
  const std::string out = PathOf("out.qlp");
  headless::ExpectFileDialog(out);
  EXPECT_TRUE(Choose(cmd::kExportQlp));
  ASSERT_EQ(headless::FileDialogRequests().size(), 1u);
  EXPECT_TRUE(headless::FileDialogRequests()[0].save);
  EXPECT_EQ(headless::FileDialogRequests()[0].filters[0].description, "QLP Files (*.qlp)");
  const std::string written = ReadBytes(out);
  EXPECT_EQ(written.substr(0, written.find("\r\n")), "Simple two-state tracking model");
  EXPECT_NE(written.find("\r\nPGC\r\n"), std::string::npos);
  EXPECT_NE(written.find("\r\nA\r\n"), std::string::npos);
  EXPECT_EQ(exportFiles.szQlpExportFile, out);
  EXPECT_EQ(exportFiles.szQlpExportTitle, "out.qlp");
  // An export is not a save: the model keeps its name and its changes flag.
  EXPECT_EQ(GetWindowText(hwnd), "Pelki - model.plk");
  EXPECT_EQ(mainWindow.bNeedSave, 1);
  EXPECT_TRUE(headless::ShownBoxes().empty());

  headless::ExpectFileDialogCancel();
  EXPECT_TRUE(Choose(cmd::kExportQlp));
  EXPECT_EQ(headless::FileDialogRequests()[1].fileName, "out.qlp");
}

TEST_F(SideFormatCommandsTest, ExportPelkWritesAnImportedPelkModel) {
  Start();
  ExpectImport(kImports[1], CopyOfFixture("small.pka"), PathOf("import.dbg"));
  EXPECT_TRUE(Choose(cmd::kImportPelk));
  const std::string out = PathOf("out.pka");
  headless::ExpectFileDialog(out);
  ExpectBoxText(
      "Please check that Lambda, Q and R are nonsingular.  If singular PELKPC may have problems.",
      "Warning!");
  ExpectBoxText("PELKPC input file written.", "PELKI");
  EXPECT_TRUE(Choose(cmd::kExportPelk));
  EXPECT_EQ(headless::FileDialogRequests().back().filters[0].description, "PELK Files (*.pka)");
  const std::string written = ReadBytes(out);
  EXPECT_NE(written.find("\r\n3\r\n 1 1  0.9 \r\n"), std::string::npos) << written;
  EXPECT_EQ(exportFiles.szPelkExportTitle, "out.pka");
  EXPECT_EQ(mainWindow.bNeedSave, 0);
}

// A model without observation variables leaves the export with one per state, a change that
// Exit then asks about.
TEST_F(SideFormatCommandsTest, ExportPelkThatAddsObservationVariablesMarksAChange) {
  const HWND hwnd = Start();
  const std::string file = PathOf("noobs.pka");
  WriteBytes(file,
             "No observations\n  1 1 1 0 0 2 1\n 0 1 1 1 0 0\n 0 0 0 1 0 0\n"
             "1\n 1 1 0.5\n1\n 1 1 1\n-99\n1\n 1 1 1\n1\n 1 1 1\n1\n 1 1 1\n"
             "-99\n-99\n-99\n-99\n1\n 1 1 1\n-99\n-99\n-99\n");
  ExpectImport(kImports[1], file, PathOf("import.dbg"));
  EXPECT_TRUE(Choose(cmd::kImportPelk));
  ASSERT_EQ(model.nSizeObservations, 0);
  ASSERT_EQ(model.iStochasticTerms, 1724);
  headless::ExpectFileDialog(PathOf("out.pka"));
  ExpectBoxText(
      "Please check that Lambda, Q and R are nonsingular.  If singular PELKPC may have problems.",
      "Warning!");
  ExpectBoxText("Number of observation variables is zero.  Will set to number of states.",
                "Warning!");
  ExpectBoxText("PELKPC input file written.", "PELKI");
  EXPECT_TRUE(Choose(cmd::kExportPelk));
  EXPECT_EQ(model.nSizeObservations, 1);
  EXPECT_EQ(mainWindow.bNeedSave, 1);
  headless::ExpectBox([](const ShownBox& box) {
    EXPECT_EQ(box.text, "Save current changes in noobs.pka?");
    return IDCANCEL;
  });
  EXPECT_TRUE(Choose(cmd::kExit));
  EXPECT_TRUE(IsWindow(hwnd));
}

TEST_F(SideFormatCommandsTest, AFailedExportSaysItCouldNotWriteTheFile) {
  StartWithExample();
  // A folder that does not exist.
  headless::ExpectFileDialog(PathOf("gone") + "/out.qlp");
  ExpectCouldNotWrite(PathOf("gone") + "/out.qlp", "No such file or directory");
  EXPECT_TRUE(Choose(cmd::kExportQlp));
  // A model in forms that PELKPC cannot take: the refusal alone, since nothing failed to be
  // written.
  const std::string refused = PathOf("refused.pka");
  headless::ExpectFileDialog(refused);
  ExpectBoxText("Exogenous Variable Specification Not As Reguired for PELKPC.", "Warning!");
  EXPECT_TRUE(Choose(cmd::kExportPelk));
  EXPECT_EQ(headless::ShownBoxes().size(), 2u) << "the two boxes of the QLP export and this";
  EXPECT_TRUE(ReadBytes(refused).empty());
  EXPECT_EQ(model.lpszMatA(0, 1).view(), kExampleA12);
}

TEST_F(SideFormatCommandsTest, ACancelledExportDialogDoesNothing) {
  for (const UINT id : {cmd::kExportQlp, cmd::kExportPelk}) {
    SCOPED_TRACE(id);
    StartWithExample();
    headless::ExpectFileDialogCancel();
    EXPECT_TRUE(Choose(id));
    EXPECT_TRUE(headless::ShownBoxes().empty());
    EXPECT_EQ(exportFiles.szQlpExportFile + exportFiles.szPelkExportFile, "");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_)) ++files;
    EXPECT_EQ(files, 1u);  // only the model
    Restart();
  }
}

}  // namespace
