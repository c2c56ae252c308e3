/*
 * Tests how the model file reader and writer behave on malformed input and on saves that cannot be
 * finished. Fields in the file are separated by tildes, and many read tests take a good fixture
 * file, change a field or two in its bytes and check that the later fields still arrive in their
 * places. A refused read must leave the global model alone, and a refused save must leave the old
 * file alone. Expected message boxes are queued before the call; the base fixture fails the test
 * if another one appears.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <clocale>
#include <csignal>

#include "matrix/numtext.h"
#include "model/modelfile.h"
#include "model/store.h"
#include "platform/cursor.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "tests/model/model_testing.h"

using modeltest::BuildModel;
using modeltest::ModelTest;
using modeltest::ReadBytes;
using modeltest::WriteBytes;

namespace {

using BadInputTest = ModelTest;

// The folder comes from the macro PELKI_TEST_DATA, which the build has to define as a string.
std::string Fixture(const char* name) {
  return std::string(PELKI_TEST_DATA) + "/" + name;
}

// Only a file whose first field is a version number is a model file: a text file, an empty
// file or a binary one is refused without a box (the caller shows its read failure) and the
// store is left as it was; a numeric version below 317 is still read after the upgrade box.
TEST_F(BadInputTest, AFileWhoseVersionIsNotANumberIsRefused) {
  const struct {
    const char* what;
    // The binary case gives its length because a plain C string would stop at the first null byte.
    // Its literal is split after \x7f because the E that follows is a hex digit and would be taken
    // into the escape.
    std::string bytes;
  } cases[] = {
      {"text", "Quarterly figures 2019\n1200~1350~"},
      {"empty", ""},
      {"blanks", "   \n"},
      {"binary", std::string("\x7f"
                             "ELF\x02\x01\x01\0\0\0~3~",
                             14)},
      {"version with letters", "321a~Name~"},
      {"decimal version", "321.5~Name~"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetModelStore();
    // Marker values: they are set after the reset and must still be there once the read has been
    // refused.
    model.n = 3;
    model.szFileVersion = "321";
    const auto path = Dir() / "notamodel.plk";
    WriteBytes(path, c.bytes);
    EXPECT_EQ(ReadModelFile(path.string()), 0);
    EXPECT_TRUE(headless::ShownBoxes().empty());
    EXPECT_EQ(model.n, 3);
    EXPECT_EQ(model.szFileVersion, "321");
    EXPECT_FALSE(IsWaitCursorShown());
  }
}

TEST_F(BadInputTest, AnOldNumericVersionGetsTheUpgradeBoxAndIsRead) {
  for (const char* version : {"0", " 316 "}) {
    SCOPED_TRACE(version);
    const auto path = Dir() / "old.plk";
    WriteBytes(path, std::string(version) + "~");
    // Boxes add up over the passes of this loop, which does not reset them, so the count is taken
    // relative to this one.
    const std::size_t boxesBefore = headless::ShownBoxes().size();
    headless::ExpectBox(IDOK);
    ASSERT_EQ(ReadModelFile(path.string()), 1);
    ASSERT_EQ(headless::ShownBoxes().size(), boxesBefore + 1);
    EXPECT_EQ(headless::ShownBoxes().back().caption, "Warning: Input File Version Out of Date");
    // Blanks around the number are accepted: " 316 " gives version 316.
    EXPECT_EQ(model.nFileVersion, AtoiC(version));
    EXPECT_EQ(model.n, 0);
    // With only the version in the file both period limits read as 0, and 0 - 0 + 1 makes one
    // period. The state count of 0 likewise gives a matrix with no rows.
    EXPECT_EQ(model.nPeriods, 1);
    EXPECT_TRUE(model.lpszMatX0.HasShape(0, 1));
    EXPECT_FALSE(IsWaitCursorShown());
  }
}

// No box is queued, so the base TearDown also checks that a missing file is refused silently.
TEST_F(BadInputTest, MissingFileIsNotRead) {
  model.n = 3;
  EXPECT_EQ(ReadModelFile((Dir() / "absent.plk").string()), 0);
  EXPECT_EQ(ReadModelFile(Dir().string()), 0);  // a folder
  EXPECT_EQ(model.n, 3);
}

TEST_F(BadInputTest, AFileThatEndsEarlyLeavesTheRestEmpty) {
  std::string bytes = ReadBytes(Fixture("v321.plk"));
  // Cut inside matrix A's field: the cell keeps the part that is there, every later text is
  // empty and every later cell reads as empty (0 to the solvers).
  bytes = bytes.substr(0, bytes.find("a11") + 2);
  ASSERT_EQ(ReadModelText(bytes), 1);
  EXPECT_EQ(model.lpszObsNames[0], "o name");
  EXPECT_EQ(model.lpszMatA(0, 0), "a1");
  EXPECT_EQ(model.lpszMatB(0, 0), "");
  EXPECT_EQ(model.lpszMatN(0, 0), "");
  EXPECT_TRUE(model.lpszDescription.empty());
  // The read position stops at the end of the text, however many fields were still asked for.
  EXPECT_EQ(model.iFieldPos, static_cast<int>(bytes.size()));
}

TEST_F(BadInputTest, NonNumericSizesReadAsZero) {
  std::string bytes = ReadBytes(Fixture("v321.plk"));
  // The five fields are n, m, l and the first and last period. The first three become a word, a
  // letter and a blank, while the periods stay valid so that allocation can go ahead.
  bytes.replace(bytes.find("~1~1~1~1~2~"), 11, "~two~x~ ~1~2~");
  ASSERT_EQ(ReadModelText(bytes), 1);
  EXPECT_EQ(model.n, 0);
  // The text is kept as it stood in the file although its number became 0.
  EXPECT_EQ(model.szN, "two");
  EXPECT_EQ(model.m, 0);
  EXPECT_EQ(model.l, 0);
  EXPECT_TRUE(model.lpszMatA.HasShape(0, 0));
  EXPECT_TRUE(model.lpszStateAcronyms.empty());
}

TEST_F(BadInputTest, AFieldLongerThanItsSlotIsCut) {
  std::string bytes = ReadBytes(Fixture("v321.plk"));
  const std::string longName(80, 'N');
  // If the fixture no longer held the searched text, find would return npos and replace would
  // throw, so the test cannot pass without its change.
  bytes.replace(bytes.find("Model v321"), 10, longName);
  // The tildes are part of the search so that the letters are not found inside another field.
  bytes.replace(bytes.find("~sa~"), 4, "~ACRONYM-TOO-LONG~");
  bytes.replace(bytes.find("~a11~"), 5, "~0.12345678901234567890~");
  bytes.replace(bytes.find("~s name~"), 8, "~" + std::string(100, 's') + "~");
  bytes.replace(bytes.find("~451~"), 5, "~" + std::string(30, '4') + "~");
  ASSERT_EQ(ReadModelText(bytes), 1);
  // The limits seen here are 47 characters for names, 8 for acronyms, 15 for cells and 19 for
  // option texts. The cell 0.12345678901234567890 therefore keeps 13 decimals after "0.".
  EXPECT_EQ(model.szModelName, std::string(47, 'N'));
  EXPECT_EQ(model.lpszStateAcronyms[0], "ACRONYM-");
  EXPECT_EQ(model.lpszStateNames[0], std::string(47, 's'));
  EXPECT_EQ(model.lpszMatA(0, 0), "0.1234567890123");
  EXPECT_EQ(model.szOption450, std::string(19, '4'));
  // The fields after each long one are still in step.
  EXPECT_EQ(model.lpszControlAcronyms[0], "ca");
  EXPECT_EQ(model.lpszMatB(0, 0), "b11");
  EXPECT_EQ(model.lpszMatN(0, 0), "n11");
}

TEST_F(BadInputTest, SizesThatCannotBeAllocatedLeaveTheModel) {
  // After the version, name and acronym come n, m, l, the first and the last period. In the last
  // case 2147483647 + 2147483647 + 1 periods are more than a 32-bit int can hold.
  const char* cases[] = {
      "321~m~a~-1~1~1~1~2~1~20~0~1~3~1~",                    // negative n
      "321~m~a~1~1~1~5~2~1~20~0~1~3~1~",                     // terminal before initial
      "321~m~a~1~1~1~1~2~1~20~0~1~3~-4~",                    // negative ny
      "321~m~a~99999~1~1~1~2~1~20~0~1~3~1~",                 // far too large
      "321~m~a~1~1~1~-2147483647~2147483647~1~20~0~1~3~1~",  // periods overflow
  };
  for (const char* bytes : cases) {
    ResetModelStore();
    headless::Reset();
    model.n = 5;
    // The name stands before the sizes in the file, so finding this value afterwards shows that
    // the refused read did not store even the fields ahead of the bad one.
    model.szModelName = "kept";
    headless::ExpectBox(IDOK);
    EXPECT_EQ(ReadModelText(bytes), 0) << bytes;
    ASSERT_EQ(headless::ShownBoxes().size(), 1u) << bytes;
    EXPECT_EQ(headless::ShownBoxes()[0].caption, "Error");
    EXPECT_EQ(model.n, 5);
    EXPECT_EQ(model.szModelName, "kept");
    EXPECT_FALSE(IsWaitCursorShown());
  }
}

TEST_F(BadInputTest, ForwardVariablesWithLeadFourReadNoForwardMatrix) {
  std::string bytes = ReadBytes(Fixture("v321.plk"));
  // Forward variables on, lead 4: the box, then everything reads in step without D1.
  bytes.replace(bytes.find("~1~20~0.001~"), 12, "~4~20~0.001~");
  bytes.replace(bytes.find("~402~404~"), 9, "~402~405~");
  headless::ExpectBox(IDOK);
  ASSERT_EQ(ReadModelText(bytes), 1);
  ASSERT_EQ(headless::ShownBoxes().size(), 1u);
  EXPECT_EQ(headless::ShownBoxes()[0].text, "Maximum Lead must be 1, 2 or 3.");
  EXPECT_EQ(headless::ShownBoxes()[0].caption, "Error");
  // D1 keeps "0" instead of a text from the file. Had it used up a field, ZT would hold the one
  // after zt0.
  EXPECT_EQ(model.lpszMatD1(0, 0), "0");
  EXPECT_EQ(model.lpszMatZT(0, 0), "zt0");
  EXPECT_EQ(model.lpszMatN(0, 0), "n11");
}

TEST_F(BadInputTest, VeryLargeFileIsWarnedAboutAndReadWhole) {
  std::string bytes = ReadBytes(Fixture("v321.plk"));
  // A long description makes the file 128000 bytes or more (the reader keeps its room).
  bytes.insert(bytes.size() - 1, std::string(130000, 'd'));
  const auto path = Dir() / "large.plk";
  WriteBytes(path, bytes);
  headless::ExpectBox(IDOK);
  ASSERT_EQ(ReadModelFile(path.string()), 1);
  ASSERT_EQ(headless::ShownBoxes().size(), 1u);
  EXPECT_EQ(headless::ShownBoxes()[0].text, "Warning! Input File Very Large.");
  EXPECT_EQ(headless::ShownBoxes()[0].caption, "Input File Longer Than 128000 Bytes");
  EXPECT_EQ(model.lpszMatN(0, 0), "n11");
  // The warning does not stop the read, but the description is cut to its limit.
  EXPECT_EQ(model.lpszDescription.size(), kDescriptionLimit);

  // Just under the limit, and well over 64 KB, there is no box.
  headless::Reset();
  // Whatever the size was, this leaves 127998 bytes, and the tilde added next closes the
  // description again at 127999.
  bytes.resize(bytes.size() - (bytes.size() - 127999) - 1);
  bytes.push_back('~');
  ASSERT_EQ(bytes.size(), 127999u);
  WriteBytes(path, bytes);
  ASSERT_EQ(ReadModelFile(path.string()), 1);
  EXPECT_TRUE(headless::ShownBoxes().empty());
}

TEST_F(BadInputTest, ATildeInAnyTextRefusesTheSave) {
  struct Case {
    const char* what;
    // Puts a tilde into one text of the global model. It runs after BuildModel, which would
    // otherwise write over it.
    void (*poison)();
    // The part of the message that names the culprit. Positions count from 1 there, so entry 1 of
    // the control acronyms is acronym 2 and cell (1, 0) is row 2, column 1.
    const char* named;
  } cases[] = {
      {"model name", [] { model.szModelName = "GDP~model"; }, "\"GDP~model\" (the model name)"},
      {"acronym", [] { model.lpszControlAcronyms[1] = "r~"; }, "\"r~\" (control acronym 2)"},
      {"cell", [] { model.lpszMatB(1, 0) = "0.5~"; }, "\"0.5~\" (matrix B, row 2, column 1)"},
      {"description", [] { model.lpszDescription = "cost ~ 5"; }, "\"cost ~ 5\" (the description)"},
      {"size text", [] { model.szNmc = "5~"; }, "\"5~\""},
  };
  for (const Case& c : cases) {
    ResetModelStore();
    // Each case starts with no boxes shown, so that entry 0 below is its own.
    headless::Reset();
    BuildModel({});
    const auto path = Dir() / "tilde.plk";
    WriteBytes(path, "old content");
    c.poison();
    headless::ExpectBox(IDOK);
    EXPECT_EQ(WriteModelFile(path.string()), 0) << c.what;
    ASSERT_EQ(headless::ShownBoxes().size(), 1u) << c.what;
    EXPECT_NE(headless::ShownBoxes()[0].text.find(c.named), std::string::npos)
        << headless::ShownBoxes()[0].text;
    EXPECT_NE(headless::ShownBoxes()[0].text.find("\"~\""), std::string::npos);
    // The check for tildes has to come before the old file is replaced: one tilde too many would
    // shift all the fields after it when the file is read.
    EXPECT_EQ(ReadBytes(path), "old content") << c.what;
  }
}

TEST_F(BadInputTest, AMissingMatrixRefusesTheSaveInsteadOfAborting) {
  BuildModel({.w = 413});
  // With this w code the writer looks for W, and after the release there is none to write.
  model.lpszMatW.Release();
  const auto path = Dir() / "w.plk";
  WriteBytes(path, "old content");
  headless::ExpectBox(IDOK);
  EXPECT_EQ(WriteModelFile(path.string()), 0);
  ASSERT_EQ(headless::ShownBoxes().size(), 1u);
  EXPECT_EQ(headless::ShownBoxes()[0].text, "lpszMatW is NULL");
  EXPECT_EQ(headless::ShownBoxes()[0].caption, "Error!");
  EXPECT_EQ(ReadBytes(path), "old content");
}

TEST_F(BadInputTest, AFailedSaveLeavesTheOldFile) {
  // None of the failures in this test queues a box, so each must be reported by the return value
  // alone.
  BuildModel({});
  // No such folder.
  EXPECT_EQ(WriteModelFile((Dir() / "no" / "such" / "m.plk").string()), 0);
  EXPECT_EQ(WriteModelFile(""), 0);
  // A folder where the file should be.
  std::filesystem::create_directory(Dir() / "folder.plk");
  EXPECT_EQ(WriteModelFile((Dir() / "folder.plk").string()), 0);
  EXPECT_TRUE(std::filesystem::is_directory(Dir() / "folder.plk"));

  // A write that fails part-way (the file size limit stops it even for root).
  const auto path = Dir() / "model.plk";
  WriteBytes(path, "old content");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write fail with an error that the save can report.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, to 64 bytes, because a process may raise that again without
  // special rights.
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int result = WriteModelFile(path.string());
  // Limit and signal handler are put back before anything is checked, since the test's own output
  // could otherwise run into the limit.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadBytes(path), "old content");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Dir())) ++files;
  EXPECT_EQ(files, 2);  // the old file and the folder, no temporary left behind
}

TEST_F(BadInputTest, AReadOnlyFolderLeavesTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  BuildModel({});
  const auto path = Dir() / "model.plk";
  WriteBytes(path, "old content");
  // Without write permission the folder's files can still be opened but no new one can be created.
  // The old file itself stays writable, so its unchanged content shows that the save does not fall
  // back to writing over it.
  std::filesystem::permissions(
      Dir(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_EQ(WriteModelFile(path.string()), 0);
  std::filesystem::permissions(Dir(), std::filesystem::perms::owner_all);
  EXPECT_EQ(ReadBytes(path), "old content");
}

TEST_F(BadInputTest, ASavedFileKeepsTheModeAndFollowsALink) {
  BuildModel({});
  const auto real = Dir() / "real.plk";
  WriteBytes(real, "old");
  // Read and write for the owner and read for the group is neither the usual private mode nor the
  // usual default for new files, so a mode that was not carried over shows up.
  std::filesystem::permissions(real, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read);
  const auto link = Dir() / "link.plk";
  std::filesystem::create_symlink(real, link);
  ASSERT_EQ(WriteModelFile(link.string()), 1);
  // Replacing the path it was given would turn the link into a plain file and leave the real one
  // old; the save has to resolve the link first.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(real).substr(0, 4), "321~");
  EXPECT_EQ(std::filesystem::status(real).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
}

TEST_F(BadInputTest, ACommaDecimalLocaleReadsTheSameNumbers) {
  // Copied into a string because a later setlocale call may overwrite the text that the returned
  // pointer refers to.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  // Systems spell the locale's name differently. A failed call changes nothing, so the skip needs
  // no restoring.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8"))
    GTEST_SKIP() << "no German locale installed";
  std::string bytes = ReadBytes(Fixture("v321.plk"));
  // Where the comma is the decimal sign, a locale-dependent conversion would stop at the point and
  // give 2 instead of 0.0025.
  bytes.replace(bytes.find("~0.001~"), 7, "~2.5e-3~");
  const int result = ReadModelText(bytes);
  // Restored before the first assertion, as a failed one would leave the test and hand the German
  // locale on to the tests after it.
  std::setlocale(LC_ALL, saved.c_str());
  ASSERT_EQ(result, 1);
  EXPECT_EQ(model.dTolerance, 0.0025);
  EXPECT_EQ(model.n, 1);
  EXPECT_EQ(model.nPeriods, 2);
}

}  // namespace
