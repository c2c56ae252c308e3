// Every reader takes regular files only, up to the size limit: a device, a FIFO, a directory
// or an over-long file is refused at once, and the model stays as it was.
#include "model/readfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "model/import_pelk.h"
#include "model/import_qlp.h"
#include "model/matrixfile.h"
#include "model/modelfile.h"
#include "model/store.h"
#include "tests/model/model_testing.h"

using modeltest::BuildModel;
using modeltest::ExpectSameModel;
using modeltest::ModelTest;

namespace {

class ReadFileTest : public ModelTest {
 protected:
  std::string Fifo() const {
    const std::string path = (Dir() / "fifo").string();
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return path;
  }
  // A sparse file one byte over the limit: nothing of it is ever read.
  std::string OverLong() const {
    const std::string path = (Dir() / "big.plk").string();
    modeltest::WriteBytes(path, "");
    std::filesystem::resize_file(path, kMaxInputFileBytes + 1);
    return path;
  }
  std::string Directory() const {
    const std::filesystem::path path = Dir() / "folder.plk";
    std::filesystem::create_directory(path);
    return path.string();
  }
};

TEST_F(ReadFileTest, ReadsARegularFileWhole) {
  const std::string path = (Dir() / "small.txt").string();
  modeltest::WriteBytes(path, std::string("one\0two\r\n", 9));
  std::string bytes = "old";
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  EXPECT_EQ(bytes, std::string("one\0two\r\n", 9));
  EXPECT_TRUE(ReadWholeFile(path, bytes, 9));
  EXPECT_FALSE(ReadWholeFile(path, bytes, 8));
}

TEST_F(ReadFileTest, RefusesWhatIsNotARegularFileOfBoundedSize) {
  const std::pair<const char*, std::string> cases[] = {
      {"/dev/zero", "/dev/zero"}, {"/dev/null", "/dev/null"},
      {"a FIFO", Fifo()},         {"a directory", Directory()},
      {"over-long", OverLong()},  {"missing", (Dir() / "no").string()},
  };
  for (const auto& [what, path] : cases) {
    std::string bytes = "untouched";
    EXPECT_FALSE(ReadWholeFile(path, bytes)) << what;
    EXPECT_EQ(bytes, "untouched") << what;
  }
}

// Each reader on each kind of file: 0 returned, the store as it was.
TEST_F(ReadFileTest, EveryReaderRefusesTheSameFilesAndKeepsTheModel) {
  const std::pair<const char*, std::function<int(const std::string&)>> readers[] = {
      {"model file", [](const std::string& p) { return ReadModelFile(p); }},
      {"QLP", [](const std::string& p) { return ImportQlp(HWND{}, p, ""); }},
      {"PELK", [](const std::string& p) { return ImportPelk(HWND{}, p, ""); }},
      {"matrix file",
       [](const std::string& p) {
         return ReadImportedMatrix(p, 5, 1, 2, 1, 2, model.lpszMatA, false);
       }},
  };
  const std::string files[] = {"/dev/zero", "/dev/urandom", Fifo(), Directory(), OverLong()};
  BuildModel({});
  const ModelStore before = model;
  for (const auto& [reader, read] : readers) {
    for (const std::string& file : files) {
      EXPECT_EQ(read(file), 0) << reader << " " << file;
      ExpectSameModel(before, model);
    }
  }
}

}  // namespace
