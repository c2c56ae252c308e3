// The example library's model files are exactly what their sources make through the model
// file writer, and the source reader says where a source is wrong instead of writing a file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "examples/generator/example_source.h"
#include "model/modelfile.h"
#include "model/store.h"
#include "platform/headless.h"
#include "resources/example_library.h"

namespace {

using ::testing::HasSubstr;

// Binary mode keeps line ends as they are in the file, so comparing two results compares bytes. A
// file that cannot be opened reads as an empty string.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test a reset model store, no boxes on record and an empty directory of its own. A
// test that causes a message box fails in TearDown, since errors here are expected as returned
// text.
class ExampleSourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    ResetModelStore();
    // The test's name is part of the path, so different tests can run at the same time without
    // sharing files. Removing the directory first clears what an interrupted run left behind.
    dir_ = std::filesystem::temp_directory_path() /
           ("pelki_example_sources_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // The boxes have to be looked at before Reset, which clears the record.
    EXPECT_TRUE(headless::ShownBoxes().empty());
    headless::Reset();
    ResetModelStore();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
};

// Holds the library's model files, with their text sources in its src subdirectory.
const std::filesystem::path kExamples = PELKI_EXAMPLES;

TEST_F(ExampleSourcesTest, EveryModelFileIsWhatItsSourceMakes) {
  for (const ExampleEntry& e : kExampleLibrary) {
    SCOPED_TRACE(e.fileName);
    const std::filesystem::path source =
        kExamples / "src" / std::filesystem::path(e.fileName).replace_extension(".txt");
    const std::filesystem::path made = dir_ / e.fileName;
    // An empty string means success. The test stops here otherwise, as there would be no sound
    // file to compare, and the message shows what was wrong.
    ASSERT_EQ(MakeExampleFile(source.string(), made.string()), "");
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the contents of both files.
    EXPECT_TRUE(ReadAll(made) == ReadAll(kExamples / e.fileName))
        << "run the regenerate_examples target and commit the files it writes";
  }
}

// Comparing sets catches both directions: a source with no table entry and an entry with no
// source. A source x.txt is counted under the name x.plk; files with other extensions are ignored.
TEST_F(ExampleSourcesTest, EverySourceBelongsToAnExampleOfTheTable) {
  std::set<std::string> expected;
  for (const ExampleEntry& e : kExampleLibrary) expected.insert(std::string(e.fileName));
  std::set<std::string> sources;
  for (const auto& entry : std::filesystem::directory_iterator(kExamples / "src")) {
    if (entry.path().extension() == ".txt") sources.insert(entry.path().stem().string() + ".plk");
  }
  EXPECT_EQ(sources, expected);
}

// A correct source of one state, one control and two periods, to be spoiled line by line.
constexpr std::string_view kSmall =
    "name Small\n"
    "acronym SMALL\n"
    "n 1 m 1 l 1 np 0 ny 0 nmc 1\n"
    "initial 0 terminal 1 lead 1 iterations 20 tolerance 0.0001\n"
    "criterion 400 system 402 forward 404 policy 406 z 410 w 412 lambda 415 xdes 417 udes 420\n"
    "stochastic 1720 source 455\n"
    "state Y Output\n"
    "control U Instrument\n"
    "exogenous ONE Constant\n"
    "periods 2023 2024\n"
    "matrix A\n"
    "  0.9\n"
    "\n"
    "matrix X0\n"
    "  1.5*1\n"
    "\n"
    "description\n"
    "First line\n"
    "of a paragraph.\n"
    "\n"
    "Second paragraph.\n";

// Follows kSmall into the store. Periods 0 to 1 make two, the cell written 1.5*1 is stored as
// "1.5", and the description's line break becomes a blank while its empty line becomes a paragraph
// break with \r\n line ends.
TEST_F(ExampleSourcesTest, ASourceFillsTheStoreAsItSays) {
  ASSERT_EQ(LoadExampleSource(kSmall), "");
  EXPECT_EQ(model.szModelName, "Small");
  EXPECT_EQ(model.n, 1);
  EXPECT_EQ(model.nPeriods, 2);
  EXPECT_EQ(model.iStochasticTerms, 1720);
  EXPECT_EQ(model.bDeterministic, 1);
  EXPECT_EQ(model.lpszStateNames[0], "Output");
  EXPECT_EQ(model.lpszPeriodLabels[1], "2024");
  EXPECT_EQ(model.lpszMatA(0, 0), "0.9");
  EXPECT_EQ(model.lpszMatX0(0, 0), "1.5");
  EXPECT_EQ(model.lpszMatB(0, 0), "0");  // not named: every cell "0"
  EXPECT_EQ(model.lpszDescription, "First line of a paragraph.\r\n\r\nSecond paragraph.");
}

// Each case makes one replacement in a fresh copy of kSmall, so the reported problem can only come
// from that change. Line numbers in the messages count from 1: the state line is the seventh of
// kSmall.
TEST_F(ExampleSourcesTest, AWrongSourceIsRefusedWithItsLine) {
  struct Case {
    std::string_view from, to, problem;
  };
  const Case cases[] = {
      {"state Y Output", "state Y", "line 7: the name is missing"},
      {"state Y Output", "state TOOLONGACR Output", "longer than 8 characters"},
      {"periods 2023 2024", "periods 2023", "1 period labels for 2 periods"},
      {"  0.9\n", "  0.9 0.1\n", "A row 1 has 2 cells, not 1"},
      {"matrix A\n", "matrix Q\n", "the model's options call for no matrix Q"},
      {"matrix A\n", "matrix AA\n", "no matrix is called AA"},
      {"  1.5*1\n", "  1.5*x\n", "\"1.5*x\" is not a cell"},
      {"nmc 1\n", "nmc 1 sizes 2\n", "unknown keyword \"sizes\""},
      {"description\nFirst line\nof a paragraph.\n\nSecond paragraph.\n", "",
       "the source has no description"},
      {"source 455", "source", "line 6: a keyword of this line has no value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    std::string source(kSmall);
    const std::size_t at = source.find(c.from);
    // Guards the table against edits to kSmall: a text that no longer occurs stops the test here,
    // where replace would throw on npos.
    ASSERT_NE(at, std::string::npos);
    source.replace(at, c.from.size(), c.to);
    // Only a part of the message is compared, so its other wording may change without touching the
    // table.
    EXPECT_THAT(LoadExampleSource(source), HasSubstr(c.problem));
  }
}

}  // namespace
