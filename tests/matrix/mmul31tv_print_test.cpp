// The debug entries of mmul31tv: written only under the "K and p" flag, in the order the
// intermediates are formed, and never changing the product, not even when a write fails.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <unistd.h>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/products.h"
#include "matrix_fixtures.h"
#include "platform/files.h"

namespace {

class Mmul31tvPrint : public testing::Test {
 protected:
  void SetUp() override {
    // ctest runs each test in its own process, in parallel: every test gets its own file.
    path_ = testing::TempDir() + "mmul31tv_print_" + std::to_string(::getpid()) + "_" +
            testing::UnitTest::GetInstance()->current_test_info()->name() + ".dbg";
    std::mt19937 rng(17);
    A_ = RandomMatrix(rng, 1, m_, 1, n_);
    K_ = RandomMatrix(rng, 1, m_, 1, m_);
    W_ = RandomMatrix(rng, 1, n_, 0, 2);
    expected_ = mat2(1, n_, 1, n_);
    mmul31tvq(n_, m_, 1, A_, K_, W_, expected_);
  }
  void TearDown() override {
    CloseDebugFile();
    debugFlags.bQlpDbgKp = 0;
    std::remove(path_.c_str());
  }
  DoubleMatrix Run() {
    DoubleMatrix R = mat2(1, n_, 1, n_);
    mmul31tv(n_, m_, 1, A_, K_, W_, R);
    return R;
  }
  std::string FileText() const {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  const int n_ = 2;
  const int m_ = 3;
  std::string path_;
  DoubleMatrix A_, K_, W_, expected_;
};

TEST_F(Mmul31tvPrint, FlagOnWritesTheIntermediatesInOrder) {
  ASSERT_EQ(OpenDebugFile(path_), 1);
  debugFlags.bQlpDbgKp = 1;
  const DoubleMatrix R = Run();
  EXPECT_TRUE(SameElements(R, expected_, 1, n_, 1, n_));
  CloseDebugFile();
  const std::string text = FileText();
  std::size_t at = 0;
  for (const char* label : {"kuc in mmul31tv", "a in mmul31tv", "kuca in mmul31tv",
                            "at in mmul31tv", "atkuca in mmul31tv"}) {
    SCOPED_TRACE(label);
    const std::size_t found = text.find(label, at);
    ASSERT_NE(found, std::string::npos);
    at = found + 1;
  }
  std::size_t entries = 0;
  for (std::size_t p = text.find(" in mmul31tv"); p != std::string::npos;
       p = text.find(" in mmul31tv", p + 1)) {
    ++entries;
  }
  EXPECT_EQ(entries, 5u);
}

TEST_F(Mmul31tvPrint, FlagOffWritesNothing) {
  ASSERT_EQ(OpenDebugFile(path_), 1);
  debugFlags.bQlpDbgKp = 0;
  const DoubleMatrix R = Run();
  EXPECT_TRUE(SameElements(R, expected_, 1, n_, 1, n_));
  CloseDebugFile();
  EXPECT_EQ(FileText(), "");
}

TEST_F(Mmul31tvPrint, FailedWritesLeaveTheProduct) {
  debugFlags.bQlpDbgKp = 1;
  // no file at all
  debugPrint.hDebugFile = 0;
  EXPECT_TRUE(SameElements(Run(), expected_, 1, n_, 1, n_));
  // a file that cannot be written: the first entry falls short and closes it
  ASSERT_EQ(OpenDebugFile(path_), 1);
  CloseDebugFile();
  const HFILE readOnly = _lopen(path_.c_str(), OF_READ);
  ASSERT_NE(readOnly, HFILE_ERROR);
  debugPrint.hDebugFile = readOnly;
  EXPECT_TRUE(SameElements(Run(), expected_, 1, n_, 1, n_));
  EXPECT_EQ(debugPrint.hDebugFile, 0);
}

}  // namespace
