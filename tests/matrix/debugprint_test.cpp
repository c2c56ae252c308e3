/*
 * Checks the debug writers byte by byte, and the opening and closing of the file they write to.
 * Most tests pass a writer to Written, which opens a new file in a directory of the test's own,
 * runs the writer on the global handle, closes the file and returns its bytes. The handle and the
 * number format live in the global debugPrint, so the fixture resets both around each test. Other
 * tests cover failed writes, the process locale and the integer vector routines, which work on C
 * streams and not on the debug file.
 */
#include "matrix/debugprint.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Binary mode, so that line ends are compared exactly as they were written.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Listing the directory itself holds a descriptor, which is counted too. The number is therefore
// only good for comparing two calls.
int OpenDescriptorCount() {
  return static_cast<int>(
      std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// fcntl gives -1 for a descriptor that is not open, which shows that a handle was really closed
// and not just forgotten.
bool IsOpen(HFILE h) {
  return ::fcntl(h, F_GETFD) != -1;
}

class DebugPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The file is closed before the state is reset, because the reset would lose its handle.
    CloseDebugFile();
    debugPrint = DebugPrintState{};
    // Process id and test name keep test processes that run at the same time out of each other's
    // files.
    dir_ = fs::temp_directory_path() /
           ("pelki_debugprint_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    path_ = dir_ / "out.dbg";
  }
  void TearDown() override {
    CloseDebugFile();
    debugPrint = DebugPrintState{};
    fs::remove_all(dir_);
  }

  // Runs write against a fresh debug file and returns the bytes it left there.
  std::string Written(const std::function<void(HFILE)>& write) {
    // Opening empties the file, so a second call in the same test returns only its own bytes.
    // Closing comes before reading, and the format chosen in debugPrint carries over from call to
    // call.
    EXPECT_EQ(OpenDebugFile(path_.string()), 1);
    write(debugPrint.hDebugFile);
    CloseDebugFile();
    return ReadAll(path_);
  }

  fs::path dir_;
  fs::path path_;
};

// An element tells its own place: row 2, column 3 holds 23, so a swapped or shifted index shows in
// the output.
DoubleMatrix Counting(int rows, int cols) {
  DoubleMatrix m = mat2(1, rows, 1, cols);
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= cols; ++j) m[i][j] = 10 * i + j;
  return m;
}

// Fixes the exact bytes of each writer: leading line breaks, label, column widths and the blank
// after each number. The ranges include rows from 0, a single row out of two and third indices
// from 3, so the writers must use the bounds they are given.
TEST_F(DebugPrintTest, WritersProduceTheirByteLayouts) {
  DoubleMatrix m = mat2(1, 2, 1, 2);
  m[1][1] = 1, m[1][2] = 2, m[2][1] = 3, m[2][2] = 4;
  IntMatrix im = imat2(0, 1, 1, 2);
  im[0][1] = 7, im[0][2] = -8, im[1][1] = 0, im[1][2] = 12;
  DoubleArray3 t = mat3(1, 1, 1, 1, 0, 0);
  t[1][1][0] = 1.5;
  DoubleArray3 t2 = mat3(1, 2, 1, 1, 3, 4);
  // The third index selects the slice. Slice 3 holds 1 and 2, slice 4 holds -3 and 4.25, and the
  // slices print one after the other with their index beside the label.
  t2[1][1][3] = 1, t2[2][1][3] = 2, t2[1][1][4] = -3, t2[2][1][4] = 4.25;

  struct Case {
    const char* name;
    std::function<int(HFILE)> write;
    std::string expected;
  } cases[] = {
      {"prmat", [&](HFILE h) { return prmat(h, 1, 2, 1, 2, m, "a"); },
       "\n a \n          1.00        2.00 \n          3.00        4.00 "},
      {"prmatrows", [&](HFILE h) { return prmatrows(h, 2, 2, 1, 2, m); },
       "\n          3.00        4.00 "},
      {"prmat without columns", [&](HFILE h) { return prmat(h, 1, 2, 1, 0, m, "a"); },
       "\n a \n   \n   "},
      {"primat", [&](HFILE h) { return primat(h, 0, 1, 1, 2, im, "ki in f"); },
       "\n ki in f \n   7 -8 \n   0 12 "},
      {"primatrows", [&](HFILE h) { return primatrows(h, 1, 1, 2, 2, im); }, "\n   12 "},
      {"prmat3d", [&](HFILE h) { return prmat3d(h, 1, 1, 1, 1, 0, 0, t, "T"); },
       "\n   \n T    0\n       1.5000 "},
      {"prmat3d slices", [&](HFILE h) { return prmat3d(h, 1, 2, 1, 1, 3, 4, t2, "x"); },
       "\n   \n x    3\n       1.0000 \n       2.0000 "
       "\n   \n x    4\n      -3.0000 \n       4.2500 "},
      {"prmat3drows", [&](HFILE h) { return prmat3drows(h, 2, 2, 1, 1, 4, t2); },
       "\n       4.2500 "},
      {"prdbl", [](HFILE h) { return prdbl(h, 12.5, "crit"); }, "\n crit        12.50 "},
      {"prinum", [](HFILE h) { return prinum(h, 3, "n"); }, "\n\n n  3 "},
      {"WriteDebugText", [](HFILE h) { return WriteDebugText(h, "Debug File\r\n"); },
       "Debug File\r\n"},
  };
  for (const Case& c : cases) {
    // Starts at -1, a value no writer is expected to return, so a call that never happened cannot
    // pass as success.
    int result = -1;
    EXPECT_EQ(Written([&](HFILE h) { result = c.write(h); }), c.expected) << c.name;
    EXPECT_EQ(result, 1) << c.name;
  }
}

// Blocks are counted from the first column: 0 to 6 gives 0 to 4 and 5 to 6. An empty range still
// gives one empty block, in line with a matrix without columns still printing its label and rows.
TEST_F(DebugPrintTest, ColumnBlocksOfFive) {
  struct Case {
    int clo, chi;
    std::vector<std::pair<int, int>> blocks;
  } cases[] = {
      {1, 3, {{1, 3}}},
      {1, 5, {{1, 5}}},
      {1, 7, {{1, 5}, {6, 7}}},
      {1, 10, {{1, 5}, {6, 10}}},
      {1, 12, {{1, 5}, {6, 10}, {11, 12}}},
      {1, 0, {{1, 0}}},
      {0, 6, {{0, 4}, {5, 6}}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<int, int>> got;
    for (const ColumnBlock& b : ColumnBlocks(c.clo, c.chi)) got.emplace_back(b.first, b.last);
    EXPECT_EQ(got, c.blocks) << c.clo << ".." << c.chi;
  }
}

TEST_F(DebugPrintTest, WideMatricesRepeatTheHeaderPerBlock) {
  const DoubleMatrix m = Counting(2, 7);
  // Whole numbers here for prmat. The three-index array further down keeps its four decimals even
  // so, as its layout does not follow this choice.
  debugPrint.iNumberFormat = 770;
  const std::string expected =
      "\n w "
      "\n          11        12        13        14        15 "
      "\n          21        22        23        24        25 "
      "\n w "
      "\n          16        17 "
      "\n          26        27 ";
  EXPECT_EQ(Written([&](HFILE h) { prmat(h, 1, 2, 1, 7, m, "w"); }), expected);

  IntMatrix im = imat2(1, 1, 1, 12);
  for (int j = 1; j <= 12; ++j) im[1][j] = j;
  EXPECT_EQ(Written([&](HFILE h) { primat(h, 1, 1, 1, 12, im, "v"); }),
            "\n v \n   1 2 3 4 5 \n v \n   6 7 8 9 10 \n v \n   11 12 ");

  DoubleArray3 t = mat3(1, 1, 1, 6, 0, 0);
  for (int j = 1; j <= 6; ++j) t[1][j][0] = j;
  // The label with the slice index comes back for the second block, but the blank line before it
  // is printed only once per slice.
  EXPECT_EQ(Written([&](HFILE h) { prmat3d(h, 1, 1, 1, 6, 0, 0, t, "s"); }),
            "\n   \n s    0\n       1.0000     2.0000     3.0000     4.0000     5.0000 "
            "\n s    0\n       6.0000 ");
}

// Ties each preference id to its printed form, including rounding (1234.5678 becomes 1235 under
// 770) and exponents of three digits, as in 1.2346E+003.
TEST_F(DebugPrintTest, NumberFormatsByPreferenceId) {
  struct Case {
    int id;
    double value;
    const char* printed;
    int width;
  } cases[] = {
      {770, 1234.5678, "     1235 ", 10},     {774, 1234.5678, "    1234.6 ", 11},
      {778, 1234.5678, "    1234.57 ", 12},   {782, 1234.5678, "    1234.568 ", 13},
      {784, 1234.5678, "    1234.5678 ", 14}, {785, 1234.5678, " 1.2346E+003 ", 13},
      {786, 123.45, "  1.23E+002 ", 13},      {790, -0.000125, " -1.250000E-004 ", 17},
      {795, 1.5e-7, "     1.5e-007 ", 15},
  };
  // The table and the cases must have the same length, so a newly added format needs a case here.
  ASSERT_EQ(NumberFormats().size(), std::size(cases));
  for (const Case& c : cases) {
    debugPrint.iNumberFormat = c.id;
    EXPECT_EQ(Written([&](HFILE h) { prdbl(h, c.value, "x"); }), std::string("\n x  ") + c.printed)
        << c.id;
    EXPECT_EQ(debugPrint.nNumberWidth, c.width) << c.id;
    const NumberFormat* f = FindNumberFormat(c.id);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->format, debugPrint.lpszNumberFormat);
  }
}

// An id that is not in the table leaves the format and width last set in force.
TEST_F(DebugPrintTest, UnknownIdsKeepTheFormatLastSet) {
  // Start-up pair, before any id is chosen.
  EXPECT_EQ(Written([](HFILE h) { prdbl(h, 1.0, "x"); }), "\n x         1.00 ");
  EXPECT_EQ(debugPrint.nNumberWidth, 12);

  debugPrint.iNumberFormat = 786;
  // The id takes effect when a writer runs, so this print is what makes 786 the current format for
  // the loop below.
  Written([](HFILE h) { prdbl(h, 1.0, "x"); });
  for (const int id : {0, 771, -1, 800}) {
    debugPrint.iNumberFormat = id;
    const DoubleMatrix m = Counting(1, 1);
    // The single element is 11, and 1.10E+001 shows that the format of 786 is still used.
    EXPECT_EQ(Written([&](HFILE h) { prmatrows(h, 1, 1, 1, 1, m); }), "\n     1.10E+001 ") << id;
    EXPECT_EQ(debugPrint.lpszNumberFormat, " %10.2E ") << id;
    EXPECT_EQ(debugPrint.nNumberWidth, 13) << id;
  }
  SetNumberFormat(0);
  EXPECT_EQ(debugPrint.lpszNumberFormat, " %10.2E ");
  SetNumberFormat(770);
  EXPECT_EQ(debugPrint.lpszNumberFormat, " %8.0f ");
}

// Every writer once, on small arrays of its own.
struct EveryWriter {
  EveryWriter() = default;
  // Each lambda holds the this pointer of the object it was made in. A copied object would carry
  // lambdas that still read the arrays of the first one.
  EveryWriter(const EveryWriter&) = delete;  // the writers refer to the arrays here
  EveryWriter& operator=(const EveryWriter&) = delete;

  const DoubleMatrix m = Counting(2, 2);
  const IntMatrix im = imat2(1, 2, 1, 2);
  const DoubleArray3 t = mat3(1, 2, 1, 2, 0, 1);
  const std::vector<std::function<int(HFILE)>> writers = {
      [this](HFILE h) { return prmat(h, 1, 2, 1, 2, m, "a"); },
      [this](HFILE h) { return prmatrows(h, 1, 2, 1, 2, m); },
      [this](HFILE h) { return primat(h, 1, 2, 1, 2, im, "a"); },
      [this](HFILE h) { return primatrows(h, 1, 2, 1, 2, im); },
      [this](HFILE h) { return prmat3d(h, 1, 2, 1, 2, 0, 1, t, "a"); },
      [this](HFILE h) { return prmat3drows(h, 1, 2, 1, 2, 0, t); },
      [](HFILE h) { return prdbl(h, 1.0, "a"); },
      [](HFILE h) { return prinum(h, 1, "a"); },
      [](HFILE h) { return WriteDebugText(h, "text"); },
  };
};

// Both 0 and HFILE_ERROR count as having no file: the writer returns 0 and leaves the global
// handle at 0.
TEST_F(DebugPrintTest, EveryWriterFailsWithoutAFile) {
  const EveryWriter every;
  const auto& writers = every.writers;
  for (std::size_t i = 0; i < std::size(writers); ++i) {
    EXPECT_EQ(writers[i](0), 0) << i;
    EXPECT_EQ(writers[i](HFILE_ERROR), 0) << i;
  }
  EXPECT_EQ(debugPrint.hDebugFile, 0);
}

// After a failed write the writer itself closes the file and sets the handle to 0, so later prints
// fail quietly until another file is opened.
TEST_F(DebugPrintTest, AShortWriteClosesTheFileForTheRestOfTheRun) {
  const EveryWriter every;
  const auto& writers = every.writers;
  for (std::size_t i = 0; i < std::size(writers); ++i) {
    // A full device takes no byte.
    const HFILE full = _lopen("/dev/full", OF_WRITE);
    ASSERT_GT(full, 0);
    // Set directly, without OpenDebugFile, so that the device is the current debug file the writer
    // has to close.
    debugPrint.hDebugFile = full;
    EXPECT_EQ(writers[i](debugPrint.hDebugFile), 0) << i;
    EXPECT_EQ(debugPrint.hDebugFile, 0) << i;
    // The descriptor is checked as well, since a zeroed handle alone would not show a leak.
    EXPECT_FALSE(IsOpen(full)) << i;
    // The rest of the run goes on writing nothing.
    EXPECT_EQ(prdbl(debugPrint.hDebugFile, 2.0, "later"), 0) << i;
  }
  // Until a new file is opened.
  EXPECT_EQ(Written([](HFILE h) { EXPECT_EQ(prinum(h, 4, "k"), 1); }), "\n\n k  4 ");
}

// A label of 2000 characters would show any fixed buffer that cuts text short.
TEST_F(DebugPrintTest, LongLabelsAreWrittenWhole) {
  const std::string label(2000, 'q');
  EXPECT_EQ(Written([&](HFILE h) { prdbl(h, 0.5, label); }), "\n " + label + "         0.50 ");
  const DoubleMatrix m = Counting(1, 1);
  EXPECT_EQ(Written([&](HFILE h) { prmat(h, 1, 1, 1, 1, m, label); }),
            "\n " + label + " \n         11.00 ");
}

// The German locale writes a decimal comma; the debug file must hold the same bytes with a point.
TEST_F(DebugPrintTest, FormatsIgnoreTheProcessLocale) {
  const DoubleMatrix m = Counting(1, 2);
  const auto write = [&](HFILE h) {
    // Set anew at the start, because the lambda runs twice and ends with 795 chosen.
    debugPrint.iNumberFormat = 784;
    prmat(h, 1, 1, 1, 2, m, "m");
    prdbl(h, -1234.5, "d");
    debugPrint.iNumberFormat = 795;
    prdbl(h, 6.02e23, "g");
    DoubleArray3 t = mat3(1, 1, 1, 1, 0, 0);
    t[1][1][0] = 0.25;
    prmat3d(h, 1, 1, 1, 1, 0, 0, t, "t");
  };
  const std::string inC = Written(write);
  EXPECT_EQ(inC,
            "\n m \n         11.0000       12.0000 "
            "\n d     -1234.5000 "
            "\n g      6.02e+023 "
            "\n   \n t    0\n       0.2500 ");

  // Copied into a string, since a later setlocale call may overwrite the text behind the returned
  // pointer.
  const std::string old = std::setlocale(LC_ALL, nullptr);
  // Without that locale installed the test is skipped, but the expected text has been checked by
  // then.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE.UTF-8 locale";
  const std::string inGerman = Written(write);
  // Put back before the comparison, so that no other test runs under the German locale.
  std::setlocale(LC_ALL, old.c_str());
  EXPECT_EQ(inGerman, inC);
}

TEST_F(DebugPrintTest, OpeningStartsAnEmptyFileAndClosesThePreviousOne) {
  {
    std::ofstream old(path_, std::ios::binary);
    // Longer than the new entry, so that leftover bytes would show if opening did not empty the
    // file.
    old << "old content that is longer than the new entry\n";
  }
  EXPECT_EQ(Written([](HFILE h) { prinum(h, 3, "n"); }), "\n\n n  3 ");

  // No debug file is open at this point. Three openings may add only one descriptor, which means
  // each one closed the file before it.
  const int before = OpenDescriptorCount();
  for (const char* name : {"a.dbg", "b.dbg", "a.dbg"}) {
    ASSERT_EQ(OpenDebugFile((dir_ / name).string()), 1) << name;
    EXPECT_GT(debugPrint.hDebugFile, 0);
  }
  EXPECT_EQ(OpenDescriptorCount(), before + 1);
  EXPECT_EQ(prdbl(debugPrint.hDebugFile, 1.0, "x"), 1);
  CloseDebugFile();
  // a.dbg was opened last and got the line; b.dbg was created and then closed with nothing in it.
  EXPECT_EQ(ReadAll(dir_ / "a.dbg"), "\n x         1.00 ");
  EXPECT_EQ(ReadAll(dir_ / "b.dbg"), "");

  // A path that can be neither opened nor created leaves no file, and the old one closed.
  ASSERT_EQ(OpenDebugFile((dir_ / "b.dbg").string()), 1);
  const HFILE previous = debugPrint.hDebugFile;
  // The directory does not exist, so the opening fails, yet the earlier file is closed all the
  // same. The next attempt names a directory, which cannot be opened for writing.
  EXPECT_EQ(OpenDebugFile((dir_ / "missing" / "c.dbg").string()), 0);
  EXPECT_EQ(debugPrint.hDebugFile, 0);
  EXPECT_FALSE(IsOpen(previous));
  EXPECT_EQ(OpenDebugFile(dir_.string()), 0);
  EXPECT_EQ(debugPrint.hDebugFile, 0);
}

// Owns a temporary stream that the C library removes on closing. f may be null if none could be
// made, which the tests check before use.
struct TempStream {
  std::FILE* f = std::tmpfile();
  ~TempStream() {
    if (f != nullptr) std::fclose(f);
  }
  // Flushes and rewinds first, as C requires such a step between writing and reading on one
  // stream.
  std::string Text() const {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    for (int ch = std::fgetc(f); ch != EOF; ch = std::fgetc(f)) s += static_cast<char>(ch);
    return s;
  }
};

// The values start at index 1, so the count passed is the vector's size less one. A last line that
// is full is followed by an empty one, as with five values; seven values end on a part line
// without it, and no values give the label and an empty line.
TEST(DebugPrintStreams, WritesIntegerVectorsInLinesOfFive) {
  struct Case {
    std::vector<int> v;  // v[0] unused
    const char* expected;
  } cases[] = {
      {{0, 1, 0, 0, 0, 0}, " PGC \n   1     0     0     0     0  \n\n"},
      {{0, 1, -2, 300}, " PGC \n   1    -2   300  \n"},
      {{0, 1, 2, 3, 4, 5, 6, 7}, " PGC \n   1     2     3     4     5  \n   6     7  \n"},
      {{0}, " PGC \n\n"},
  };
  for (const Case& c : cases) {
    TempStream s;
    ASSERT_NE(s.f, nullptr);
    fprivec(s.f, static_cast<int>(c.v.size()) - 1, c.v, "PGC");
    EXPECT_EQ(s.Text(), c.expected);
  }
}

// The label, even one of 60 characters, is skipped, and then up to n numbers are taken across
// blanks and line breaks. Reading stops at the first text that is not a number: "1 x 2" fills v[1]
// only, while "12x" still yields 12.
TEST(DebugPrintStreams, ReadsIntegerVectorsAfterTheirLabel) {
  struct Case {
    std::string text;
    int n;
    std::vector<int> expected;  // v[0] stays -9
  } cases[] = {
      {"PGC\n1 0 1 0\n", 4, {-9, 1, 0, 1, 0}},
      {"  PC   -3\n\n +7 12x", 3, {-9, -3, 7, 12}},
      {std::string(60, 'L') + " 4 5\n", 2, {-9, 4, 5}},
      {"PC 1 x 2", 3, {-9, 1, -9, -9}},
      {"PC 5", 3, {-9, 5, -9, -9}},
  };
  for (const Case& c : cases) {
    TempStream s;
    ASSERT_NE(s.f, nullptr);
    std::fputs(c.text.c_str(), s.f);
    std::rewind(s.f);
    // Filled with -9, so elements that were not read, including v[0], can be told from those that
    // were.
    std::vector<int> v(c.expected.size(), -9);
    frdivec(s.f, c.n, v);
    EXPECT_EQ(v, c.expected) << c.text;
  }
}

}  // namespace
