/*
 * Checks the `_l*` file calls and `DeleteFile` against real files on disk. The fixture gives a
 * test a directory named after the process id and removes it with its contents afterwards, so
 * nothing left behind reaches the next test. `Put` writes content without going through the calls
 * under test, and the tests then compare handles, byte counts and the bytes on disk.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("pelki_files_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    path_ = (dir_ / "f.bin").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the test opens it.
  void Put(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }

  fs::path dir_;
  std::string path_;
};

TEST_F(FilesTest, OpenNeitherCreatesNorTruncates) {
  EXPECT_EQ(_lopen(path_.c_str(), OF_WRITE | OF_SHARE_EXCLUSIVE), HFILE_ERROR);
  EXPECT_FALSE(fs::exists(path_));

  Put("abcdef");
  const HFILE h = _lopen(path_.c_str(), OF_WRITE | OF_SHARE_EXCLUSIVE);
  ASSERT_GT(h, 0);
  // Two bytes written over abcdef leave the last four alone, giving XYcdef; an open that truncated
  // would leave just XY.
  EXPECT_EQ(_lwrite(h, "XY", 2), 2);
  EXPECT_EQ(_lclose(h), 0);
  std::ifstream in(path_, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "XYcdef");
}

TEST_F(FilesTest, CreateTruncatesAndReadsBack) {
  Put("old old old");
  const HFILE h = _lcreat(path_.c_str(), 0);
  ASSERT_GT(h, 0);
  EXPECT_EQ(_lwrite(h, "hello", 5), 5);
  EXPECT_EQ(_llseek(h, 0, FILE_END), 5);
  EXPECT_EQ(_llseek(h, 1, FILE_BEGIN), 1);
  std::array<char, 16> buffer{};
  // From offset 1 of five bytes four remain, so asking for 16 returns 4. The next read returns 0,
  // which means end of file and not an error.
  EXPECT_EQ(_lread(h, buffer.data(), buffer.size()), 4);
  EXPECT_EQ(std::string(buffer.data(), 4), "ello");
  EXPECT_EQ(_lread(h, buffer.data(), buffer.size()), 0);
  EXPECT_EQ(_lclose(h), 0);
  EXPECT_EQ(_lclose(h), HFILE_ERROR);

  const HFILE r = _lopen(path_.c_str(), OF_READ | OF_SHARE_DENY_WRITE);
  ASSERT_GT(r, 0);
  EXPECT_EQ(_lwrite(r, "x", 1), HFILE_ERROR);  // opened for reading only
  EXPECT_EQ(_lread(r, buffer.data(), 2), 2);
  _lclose(r);
}

TEST_F(FilesTest, FailuresAndDeletion) {
  EXPECT_EQ(_lcreat((dir_ / "no" / "such").string().c_str(), 0), HFILE_ERROR);
  EXPECT_EQ(_lcreat(dir_.string().c_str(), 0), HFILE_ERROR);
  EXPECT_EQ(_lwrite(0, "x", 1), HFILE_ERROR);
  EXPECT_EQ(_lread(0, nullptr, 0), HFILE_ERROR);
  EXPECT_EQ(_llseek(0, 0, FILE_BEGIN), HFILE_ERROR);
  EXPECT_EQ(_lclose(0), HFILE_ERROR);

  Put("x");
  EXPECT_TRUE(DeleteFile(path_.c_str()));
  EXPECT_FALSE(fs::exists(path_));
  EXPECT_FALSE(DeleteFile(path_.c_str()));
}

TEST_F(FilesTest, AFullDeviceReportsAShortWrite) {
  const HFILE h = _lopen("/dev/full", OF_WRITE);
  ASSERT_GT(h, 0);
  // On Linux, writes to /dev/full fail for lack of space. The check accepts a short count as well
  // as HFILE_ERROR.
  EXPECT_NE(_lwrite(h, "abc", 3), 3);
  _lclose(h);
}

TEST_F(FilesTest, HandleZeroIsNeverGiven) {
  // With descriptor 0 free, an open would get it; 0 means "no file" to every caller.
  const int saved = ::dup(0);
  ASSERT_GE(saved, 0);
  ::close(0);
  // `Put` closes its stream before it returns, so descriptor 0 is free again when `_lopen` runs.
  Put("x");
  const HFILE h = _lopen(path_.c_str(), OF_READ);
  ::dup2(saved, 0);
  ::close(saved);
  // Checked after standard input is back in place, so that a failure does not leave later tests
  // without it.
  EXPECT_GT(h, 0);
  if (h > 0) _lclose(h);
}

}  // namespace
