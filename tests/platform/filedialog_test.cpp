#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/filedialog.h"
#include "platform/filedialog_headless.h"
#include "platform/headless.h"
#include "platform/messagebox.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// The s suffix keeps the zeros inside the string; converted from a plain literal it would end at
// the first one. A blank after a zero belongs to the next piece.
const std::string kModelFilter = "PELKI Files (*.plk)\0 *.plk\0 All Files (*.*;*)\0 *.*;* \0"s;
const std::string kDebugFilter = "Debug Files (*.dbg)\0 *.dbg \0 All Files (*.*;*)\0 *.*;* \0"s;

// A scratch folder that is the current directory during the test, and the record that the
// program shares between all its dialogs.
class FileDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = fs::current_path();
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test name keep runs that happen at the same time out of each other's
    // folders.
    dir_ =
        fs::temp_directory_path() / ("pelki_fd_" + std::to_string(getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "sub");
    // Resolves symbolic links, since the current directory is reported in resolved form and would
    // otherwise not compare equal to paths built from dir_.
    dir_ = fs::canonical(dir_);
    fs::current_path(dir_);
    // Logged requests and counters live outside the fixture, so they are cleared before each test.
    headless::Reset();
    headless::ResetFileDialogs();
    ofn_.hwndOwner = HWND{};
    ofn_.lpstrDefExt = "txt";
  }
  void TearDown() override {
    // Catches a question nobody scripted even when the test's own checks passed.
    EXPECT_EQ(headless::UnexpectedBoxCount(), 0);
    // The scratch folder must stop being the current directory before it is removed.
    fs::current_path(saved_);
    fs::remove_all(dir_);
  }
  // The temporary stream closes at the end of the statement, so the file is complete on return.
  // Its folder has to exist already.
  void Touch(const fs::path& p) { std::ofstream(dir_ / p) << "x"; }
  // The path string is both the name offered and the place for the result. Fields not set here,
  // such as the filter index, the limits and the default extension, keep their values from call to
  // call, and several tests rely on that.
  bool Open(std::string& path, std::string& title, UINT flags = OFN_CREATEPROMPT) {
    ofn_.filters = ParseFilterList(kModelFilter);
    ofn_.lpstrFile = &path;
    ofn_.lpstrFileTitle = &title;
    ofn_.Flags = flags;
    return GetOpenFileName(ofn_);
  }
  // Uses the other filter list, which also has two entries, so index 2 means All Files in both
  // dialogs.
  bool Save(std::string& path, std::string& title, UINT flags = OFN_OVERWRITEPROMPT) {
    ofn_.filters = ParseFilterList(kDebugFilter);
    ofn_.lpstrFile = &path;
    ofn_.lpstrFileTitle = &title;
    ofn_.Flags = flags;
    return GetSaveFileName(ofn_);
  }
  std::string In(const fs::path& p) const { return (dir_ / p).string(); }

  fs::path saved_;
  fs::path dir_;
  OPENFILENAME ofn_;
  std::string path_;
  std::string title_;
};

TEST(FileFilters, PackedListsKeepTheirBlanksAndPatternsAreTrimmed) {
  const auto model = ParseFilterList(kModelFilter);
  ASSERT_EQ(model.size(), 2u);
  // Parsing leaves the blank before the pattern in place, and trimming is left to FilterPatterns.
  EXPECT_EQ(model[0], (FileFilter{"PELKI Files (*.plk)", " *.plk"}));
  EXPECT_EQ(model[1], (FileFilter{" All Files (*.*;*)", " *.*;* "}));

  struct Case {
    std::string packed;
    std::size_t count;
  };
  const Case cases[] = {
      {"A\0*.a\0B\0*.b\0\0"s, 2},
      {"A\0*.a\0B\0*.b"s, 2},      // no terminator
      {"A\0*.a\0B\0"s, 1},         // a description without a pattern is dropped
      {"A\0*.a\0\0B\0*.b\0"s, 1},  // the empty piece ends the list
      {""s, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseFilterList(c.packed).size(), c.count);

  EXPECT_EQ(FilterPatterns(model[1]), (std::vector<std::string>{"*.*", "*"}));
  EXPECT_EQ(FilterPatterns({"x", " *.dbg "}), (std::vector<std::string>{"*.dbg"}));
  // Pieces that are empty or blank between semicolons are dropped, which leaves one pattern out of
  // five pieces.
  EXPECT_EQ(FilterPatterns({"x", " ; ;*.a;;"}), (std::vector<std::string>{"*.a"}));
}

TEST(FileTitle, IsTheNameWithoutItsFolder) {
  const std::pair<std::string, std::string> cases[] = {
      {"/home/u/models/ex1.plk", "ex1.plk"},
      {"ex1.plk", "ex1.plk"},
      {"models/data", "data"},
      {"/home/u/", ""},
      {"", ""},
  };
  for (const auto& [path, title] : cases) EXPECT_EQ(GetFileTitle(path), title) << path;
}

TEST_F(FileDialogTest, TheRequestCarriesTheRecordAndTheNameGivenOpensInItsFolder) {
  path_ = In("sub/old.plk");
  ofn_.lpstrTitle = "";
  headless::ExpectFileDialogCancel();
  EXPECT_FALSE(Open(path_, title_));
  ASSERT_EQ(headless::FileDialogRequests().size(), 1u);
  const FileDialogRequest& r = headless::FileDialogRequests()[0];
  EXPECT_FALSE(r.save);
  EXPECT_EQ(r.owner, HWND{});
  EXPECT_EQ(r.title, "Open");
  EXPECT_EQ(r.filters, ParseFilterList(kModelFilter));
  EXPECT_EQ(r.filterIndex, 1u);  // 0 in the record shows the first filter
  EXPECT_EQ(r.flags, OFN_CREATEPROMPT);
  EXPECT_EQ(r.defaultExtension, "txt");
  // The full path given is split: its folder becomes the one shown and its last part the name
  // offered.
  EXPECT_EQ(r.directory, In("sub"));
  EXPECT_EQ(r.fileName, "old.plk");

  // A bare name, or none, opens in the current directory.
  path_.clear();
  headless::ExpectFileDialogCancel();
  EXPECT_FALSE(Save(path_, title_));
  const FileDialogRequest& s = headless::FileDialogRequests()[1];
  EXPECT_TRUE(s.save);
  EXPECT_EQ(s.title, "Save As");
  EXPECT_EQ(s.directory, In("sub")) << "the cancelled dialog left the folder it showed";
  EXPECT_EQ(s.fileName, "");
}

TEST_F(FileDialogTest, TheFilterIndexChosenInOneDialogIsShownFirstInTheNext) {
  Touch("a.plk");
  headless::ExpectFileDialog(In("a.plk"), 2);  // the user picked All Files
  ASSERT_TRUE(Open(path_, title_));
  EXPECT_EQ(ofn_.nFilterIndex, 2u);

  std::string debugPath, debugTitle;
  // No index is given, so the 2 taken over from the first dialog has to come through both the
  // request and the record unchanged.
  headless::ExpectFileDialog(In("run.dbg"));  // keeps the filter shown
  ASSERT_TRUE(Save(debugPath, debugTitle));
  EXPECT_EQ(headless::FileDialogRequests()[1].filterIndex, 2u);
  EXPECT_EQ(ofn_.nFilterIndex, 2u);

  // Cancel writes nothing back, even when the user had switched the filter.
  headless::ExpectFileDialog([](const FileDialogRequest&) {
    // The false stands for Cancel and the 1 for a filter switched beforehand. That 1 must not
    // reach the record, which stays at 2.
    return FileDialogAnswer{false, {}, 1, {}};
  });
  EXPECT_FALSE(Open(path_, title_));
  EXPECT_EQ(headless::FileDialogRequests()[2].filterIndex, 2u);
  EXPECT_EQ(ofn_.nFilterIndex, 2u);

  // An index past the list shows the first filter.
  ofn_.nFilterIndex = 9;
  headless::ExpectFileDialogCancel();
  // The result is not checked because only the index in the request matters here.
  Open(path_, title_);
  EXPECT_EQ(headless::FileDialogRequests()[3].filterIndex, 1u);
}

TEST_F(FileDialogTest, ANameTypedWithoutExtensionGetsTheChosenFiltersOne) {
  Touch("README");
  struct Case {
    bool save;
    std::string typed;
    UINT filter;  // as the user leaves it: 0 the one shown (the first), 1 own, 2 All Files
    std::string chosen;
  };
  const Case cases[] = {
      {true, "model", 0, "model.dbg"},  // Save shows the debug filter
      {true, "model", 1, "model.dbg"},
      {true, "model", 2, "model.txt"},  // All Files names no extension: the default one
      {true, "model.plk", 1, "model.plk"},
      {true, "sub/run", 1, "sub/run.dbg"},
      {false, "README", 1, "README"},    // an existing file is taken as it is
      {false, "notes", 0, "notes.plk"},  // Open shows the model filter
      {false, "notes", 2, "notes.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed + " filter " + std::to_string(c.filter));
    fs::current_path(dir_);
    ofn_.nFilterIndex = 1;
    std::string path, title;
    headless::ExpectFileDialog(c.typed, c.filter);
    if (!c.save && !fs::exists(In(c.chosen))) headless::ExpectBox(IDYES);  // create prompt
    ASSERT_TRUE(c.save ? Save(path, title, 0) : Open(path, title));
    EXPECT_EQ(path, In(c.chosen));
    EXPECT_EQ(title, GetFileTitle(In(c.chosen)));
  }
  ofn_.lpstrDefExt.clear();
  headless::ExpectFileDialog("plain", 1);
  ASSERT_TRUE(Save(path_, title_, 0));
  EXPECT_EQ(path_, In("plain"));
}

TEST_F(FileDialogTest, OpenAsksBeforeAMissingFileAndNoKeepsTheDialogOpen) {
  Touch("there.plk");
  // An existing file: no question.
  headless::ExpectFileDialog(In("there.plk"));
  ASSERT_TRUE(Open(path_, title_));
  EXPECT_TRUE(headless::ShownBoxes().empty());

  // Missing, answered No: the dialog comes back; then Cancel leaves the strings as they were.
  headless::ExpectFileDialog(In("missing.plk"));
  headless::ExpectBox(IDNO);
  // Taken by the second showing of the dialog within the same Open call, after the No.
  headless::ExpectFileDialogCancel();
  EXPECT_FALSE(Open(path_, title_));
  EXPECT_EQ(path_, In("there.plk"));
  EXPECT_EQ(title_, "there.plk");
  ASSERT_EQ(headless::ShownBoxes().size(), 1u);
  const ShownBox& box = headless::ShownBoxes()[0];
  EXPECT_NE(box.text.find(In("missing.plk")), std::string::npos);
  EXPECT_EQ(box.caption, "Open");
  EXPECT_EQ(box.owner, HWND{});
  // The low four bits hold the set of buttons; the mask drops the icon and other style bits.
  EXPECT_EQ(box.type & 0xF, MB_YESNO);
  // One request came from the first Open and two from the second. The last one offers the refused
  // name again so the user can correct it.
  ASSERT_EQ(headless::FileDialogRequests().size(), 3u);
  EXPECT_EQ(headless::FileDialogRequests()[2].fileName, "missing.plk");

  // Answered Yes: the name is taken although no file exists.
  headless::ExpectFileDialog(In("missing.plk"));
  headless::ExpectBox(IDYES);
  ASSERT_TRUE(Open(path_, title_));
  EXPECT_EQ(path_, In("missing.plk"));
  // The dialog only settles the name and does not create the file.
  EXPECT_FALSE(fs::exists(path_));

  // Without the flag nothing is asked.
  headless::ExpectFileDialog(In("other.plk"));
  ASSERT_TRUE(Open(path_, title_, 0));
  // Still the two boxes from the No and the Yes above.
  EXPECT_EQ(headless::ShownBoxes().size(), 2u);
}

TEST_F(FileDialogTest, SaveAsksBeforeAnExistingFileOnly) {
  Touch("old.dbg");
  headless::ExpectFileDialog(In("new.dbg"));
  ASSERT_TRUE(Save(path_, title_));
  EXPECT_TRUE(headless::ShownBoxes().empty());

  headless::ExpectFileDialog(In("old.dbg"));
  headless::ExpectBox(IDNO);
  // After the No this is the answer to the reopened dialog, so a single Save call succeeds with
  // the second name and shows one box.
  headless::ExpectFileDialog(In("other.dbg"));
  ASSERT_TRUE(Save(path_, title_));
  EXPECT_EQ(path_, In("other.dbg"));
  ASSERT_EQ(headless::ShownBoxes().size(), 1u);
  EXPECT_NE(headless::ShownBoxes()[0].text.find(In("old.dbg")), std::string::npos);
  EXPECT_EQ(headless::ShownBoxes()[0].caption, "Save As");

  headless::ExpectFileDialog(In("old.dbg"));
  headless::ExpectBox(IDYES);
  ASSERT_TRUE(Save(path_, title_));
  EXPECT_EQ(path_, In("old.dbg"));
  EXPECT_EQ(title_, "old.dbg");

  // The create prompt belongs to Open only, the overwrite prompt to Save only.
  headless::ExpectFileDialog(In("fresh.dbg"));
  // The file is missing here, and exists in the Open below, so each flag would have reason to ask
  // if the other kind of dialog heeded it. The box count stays at 2.
  ASSERT_TRUE(Save(path_, title_, OFN_CREATEPROMPT));
  headless::ExpectFileDialog(In("old.dbg"));
  ASSERT_TRUE(Open(path_, title_, OFN_OVERWRITEPROMPT));
  EXPECT_EQ(headless::ShownBoxes().size(), 2u);
}

TEST_F(FileDialogTest, TheCurrentDirectoryIsTheFolderLastShown) {
  Touch("sub/ex1.plk");
  headless::ExpectFileDialog(In("sub/ex1.plk"));
  ASSERT_TRUE(Open(path_, title_));
  // The current directory follows the chosen file, not only the folder the dialog started in.
  EXPECT_EQ(fs::current_path(), dir_ / "sub");
  // A bare name now opens from there, as the example library does.
  EXPECT_TRUE(fs::exists("ex1.plk"));

  // A name typed relative to the folder shown lands in that folder.
  fs::current_path(dir_);
  path_.clear();
  headless::ExpectFileDialog([](const FileDialogRequest&) {
    // The last field is the folder shown when the name was typed, so "ex1.plk" resolves to
    // sub/ex1.plk. That file exists, so no create prompt comes up.
    return FileDialogAnswer{true, "ex1.plk", 0, "sub"};
  });
  ASSERT_TRUE(Open(path_, title_));
  EXPECT_EQ(path_, In("sub/ex1.plk"));

  // Cancel after browsing elsewhere leaves the directory there, and the strings alone.
  fs::current_path(dir_);
  headless::ExpectFileDialogCancel(In("sub"));
  EXPECT_FALSE(Save(path_, title_));
  EXPECT_EQ(fs::current_path(), dir_ / "sub");
  EXPECT_EQ(path_, In("sub/ex1.plk"));
  EXPECT_EQ(title_, "ex1.plk");
}

TEST_F(FileDialogTest, TheQuestionsOfADialogWhoseOwnerIsGoneAreStillAsked) {
  // The request still carries this handle as given, but the box is shown without an owner, so the
  // question reaches the user all the same.
  ofn_.hwndOwner = HWND(12345);
  headless::ExpectFileDialog(In("new.plk"));
  headless::ExpectBox(IDYES);
  ASSERT_TRUE(Open(path_, title_));
  EXPECT_EQ(path_, In("new.plk"));
  ASSERT_EQ(headless::ShownBoxes().size(), 1u);
  EXPECT_EQ(headless::ShownBoxes()[0].owner, HWND{});
  EXPECT_EQ(headless::FileDialogRequests()[0].owner, HWND(12345));
}

TEST_F(FileDialogTest, AnUnansweredDialogCancelsAndIsCounted) {
  path_ = "kept";
  // No answer is queued, so the call must come back as a cancel with the strings unchanged, and
  // the counter is what reveals it.
  EXPECT_FALSE(Open(path_, title_));
  EXPECT_EQ(headless::UnexpectedFileDialogCount(), 1);
  EXPECT_EQ(path_, "kept");
  EXPECT_EQ(title_, "");
  headless::ResetFileDialogs();
  EXPECT_EQ(headless::UnexpectedFileDialogCount(), 0);
  EXPECT_TRUE(headless::FileDialogRequests().empty());
}

TEST_F(FileDialogTest, ANameBeyondTheLimitsOrInAMissingFolderIsRefusedAndAskedAgain) {
  // The limit includes the terminating zero, hence the + 1. "abc.dbg" is one character longer and
  // is refused, while "ab.dbg" just fits.
  ofn_.nMaxFile = In("ab.dbg").size() + 1;  // room for exactly this path
  headless::ExpectFileDialog(In("abc.dbg"));
  headless::ExpectBox(IDOK);
  headless::ExpectFileDialog(In("ab.dbg"));
  ASSERT_TRUE(Save(path_, title_));
  EXPECT_EQ(path_, In("ab.dbg"));
  ASSERT_EQ(headless::ShownBoxes().size(), 1u);
  EXPECT_NE(headless::ShownBoxes()[0].text.find("too long"), std::string::npos);

  // Makes ample room for the path again, so that only the title limit can refuse "long.dbg", whose
  // eight characters do not fit in 4.
  ofn_.nMaxFile = 260;
  ofn_.nMaxFileTitle = 4;
  headless::ExpectFileDialog(In("long.dbg"));
  headless::ExpectBox(IDOK);
  headless::ExpectFileDialogCancel();
  EXPECT_FALSE(Save(path_, title_));
  EXPECT_EQ(path_, In("ab.dbg"));

  // Open with the create prompt needs the folder to exist; so does the explicit flag.
  ofn_.nMaxFileTitle = 512;
  // The folder is missing, so the name is refused with a notice instead of the usual offer to
  // create the file. The Cancel queued after it ends the reopened dialog.
  headless::ExpectFileDialog(In("nowhere/x.plk"));
  headless::ExpectBox(IDOK);
  headless::ExpectFileDialogCancel();
  EXPECT_FALSE(Open(path_, title_));
  headless::ExpectFileDialog(In("nowhere/x.dbg"));
  headless::ExpectBox(IDOK);
  headless::ExpectFileDialogCancel();
  EXPECT_FALSE(Save(path_, title_, OFN_PATHMUSTEXIST));
  headless::ExpectFileDialog(In("missing.plk"));
  headless::ExpectBox(IDOK);
  headless::ExpectFileDialogCancel();
  // With this flag a missing file is refused outright, where the create prompt would have let the
  // user say Yes.
  EXPECT_FALSE(Open(path_, title_, OFN_FILEMUSTEXIST));
  // Two refusals came from the limits, two from the missing folder and one from the missing file.
  // All are plain notices with an OK button, not questions.
  EXPECT_EQ(headless::ShownBoxes().size(), 5u);
  for (const ShownBox& b : headless::ShownBoxes()) EXPECT_EQ(b.type & 0xF, MB_OK);
}

}  // namespace
