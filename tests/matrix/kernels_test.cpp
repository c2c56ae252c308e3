// Every vector variant of the product kernels, forced in turn, gives byte for byte what the
// reference (plain) routines give, over a table of shapes around every block width, including
// the aliasing the routines allow, and never writes outside its output.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "matrix/debugflags.h"
#include "matrix/inverse.h"
#include "matrix/kernels.h"
#include "matrix/products.h"
#include "tests/matrix/kernel_testing.h"

namespace {

constexpr double kSentinel = 12345.678;

using kerneltest::FastVariants;
using kerneltest::ScopedKernels;

// rows x cols values of both signs and many magnitudes, some exact zeros and negative zeros (a
// sum that starts from 0.0 keeps a negative zero product positive: a kernel that skipped the
// start would show here), with one row and column of sentinels beyond the used range.
DoubleMatrix Values(int rows, int cols, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-30, 30), kind(0, 19);
  DoubleMatrix a = mat2(1, rows + 1, 1, cols + 1);
  for (int i = 1; i <= rows + 1; ++i) {
    for (int j = 1; j <= cols + 1; ++j) {
      if (i > rows || j > cols) {
        a[i][j] = kSentinel;
        continue;
      }
      const int k = kind(rng);
      a[i][j] = k == 0 ? 0.0 : k == 1 ? -0.0 : std::ldexp(mantissa(rng), exponent(rng));
    }
  }
  return a;
}

DoubleMatrix Output(int rows, int cols) {
  DoubleMatrix c = mat2(1, rows + 1, 1, cols + 1);
  for (int i = 1; i <= rows + 1; ++i) {
    for (int j = 1; j <= cols + 1; ++j) c[i][j] = kSentinel;
  }
  return c;
}

// Whole matrices, sentinels included, compared as bytes.
::testing::AssertionResult SameBytes(const DoubleMatrix& expected, const DoubleMatrix& actual) {
  if (!expected.HasRanges(actual.nrl(), actual.nrh(), actual.ncl(), actual.nch())) {
    return ::testing::AssertionFailure() << "different ranges";
  }
  for (int i = expected.nrl(); i <= expected.nrh(); ++i) {
    for (int j = expected.ncl(); j <= expected.nch(); ++j) {
      if (std::memcmp(&expected[i][j], &actual[i][j], sizeof(double)) != 0) {
        return ::testing::AssertionFailure() << "element [" << i << "][" << j
                                             << "]: " << expected[i][j] << " vs " << actual[i][j];
      }
    }
  }
  return ::testing::AssertionSuccess();
}

struct Shape {
  int n, m, p;
};

// 1 x 1, odd sizes, and sizes on both sides of each vector width (2, 4, 8), of two vectors
// (4, 8, 16), of the row blocks (4, 6) and of the small-size limit, up to 64.
std::vector<Shape> Shapes() {
  std::vector<Shape> shapes;
  for (int s :
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 16, 17, 23, 24, 25, 31, 32, 33, 63, 64}) {
    shapes.push_back({s, s, s});
  }
  for (const Shape& s : std::vector<Shape>{{1, 64, 1},
                                           {64, 1, 64},
                                           {3, 17, 9},
                                           {5, 7, 33},
                                           {17, 3, 2},
                                           {6, 64, 10},
                                           {13, 11, 7},
                                           {64, 63, 62},
                                           {2, 5, 18},
                                           {7, 0, 9},
                                           {10, 20, 6},
                                           {48, 48, 24},
                                           {24, 48, 48},
                                           {9, 2, 19},
                                           {4, 4, 3},
                                           {1, 1, 40}}) {
    shapes.push_back(s);
  }
  return shapes;
}

std::string Describe(KernelVariant v, const Shape& s) {
  return std::string(KernelName(v)) + " " + std::to_string(s.n) + "x" + std::to_string(s.m) + "x" +
         std::to_string(s.p);
}

// Runs `compute` once under the reference kernels and once under each fast variant; it returns
// the matrices to compare.
template <class Compute>
void ExpectSameUnderEveryVariant(const Shape& s, Compute compute) {
  std::vector<DoubleMatrix> reference;
  {
    const ScopedKernels plain(KernelVariant::Reference);
    reference = compute();
  }
  for (KernelVariant v : FastVariants()) {
    SCOPED_TRACE(Describe(v, s));
    std::vector<DoubleMatrix> fast;
    {
      const ScopedKernels scoped(v);
      fast = compute();
    }
    ASSERT_EQ(fast.size(), reference.size());
    for (std::size_t r = 0; r < fast.size(); ++r)
      EXPECT_TRUE(SameBytes(reference[r], fast[r])) << r;
  }
}

class KernelVariantsTest : public ::testing::Test {
 protected:
  void SetUp() override { debugFlags = DebugPrintFlags{}; }
};

TEST_F(KernelVariantsTest, TheBaselineVariantIsAlwaysThereAndTheNamesAreKnown) {
  EXPECT_TRUE(KernelSupported(KernelVariant::Reference));
  EXPECT_TRUE(KernelSupported(KernelVariant::Sse2));
  EXPECT_NE(KernelTableOf(KernelVariant::Sse2), nullptr);
  EXPECT_EQ(KernelTableOf(KernelVariant::Reference), &ReferenceKernelTable());
  for (KernelVariant v : FastVariants()) EXPECT_NE(KernelTableOf(v), nullptr) << KernelName(v);
  EXPECT_EQ(KernelName(KernelVariant::Avx512), "avx512");
  // A variant the processor lacks is refused and changes nothing.
  const KernelVariant before = ActiveKernels();
  if (!KernelSupported(KernelVariant::Avx512)) {
    EXPECT_FALSE(UseKernels(KernelVariant::Avx512));
    EXPECT_EQ(ActiveKernels(), before);
  }
}

// The raw kernels of every finish, with a d that is the output itself, against the plain loop.
TEST_F(KernelVariantsTest, RawKernelsOfEveryFinishMatchThePlainLoop) {
  for (const Shape& s : Shapes()) {
    for (const bool transposed : {false, true}) {
      const DoubleMatrix A = transposed ? Values(s.m, s.n, 1) : Values(s.n, s.m, 1);
      const DoubleMatrix B = Values(s.m, s.p, 2);
      const DoubleMatrix D = Values(s.n, s.p, 3);
      for (int f = 0; f < 4; ++f) {
        auto run = [&](const KernelTable& table, bool inPlace) {
          DoubleMatrix C = inPlace ? D : Output(s.n, s.p);
          ProductArgs g;
          g.rows = s.n, g.depth = s.m, g.cols = s.p;
          g.a = &A[1][1], g.aRow = transposed ? 1 : A.Cols(), g.aSum = transposed ? A.Cols() : 1;
          g.b = &B[1][1], g.ldb = B.Cols();
          g.d = inPlace ? &C[1][1] : &D[1][1], g.ldd = D.Cols();
          g.c = &C[1][1], g.ldc = C.Cols();
          table.product[f](g);
          return C;
        };
        for (KernelVariant v : FastVariants()) {
          SCOPED_TRACE(Describe(v, s) + (transposed ? " transposed" : "") + " finish " +
                       std::to_string(f));
          for (const bool inPlace : {false, true}) {
            EXPECT_TRUE(
                SameBytes(run(ReferenceKernelTable(), inPlace), run(*KernelTableOf(v), inPlace)));
          }
        }
      }
    }
  }
}

TEST_F(KernelVariantsTest, MmulMatchesTheReference) {
  for (const Shape& s : Shapes()) {
    const DoubleMatrix A = Values(s.n, s.m, 11), B = Values(s.m, s.p, 12);
    ExpectSameUnderEveryVariant(s, [&] {
      DoubleMatrix C = Output(s.n, s.p);
      mmul(s.n, s.m, s.p, A, B, C);
      return std::vector<DoubleMatrix>{C};
    });
  }
}

// D = A (B C), also written over B or over C.
TEST_F(KernelVariantsTest, Mmul3MatchesTheReferenceAlsoOverItsLastFactors) {
  for (const Shape& s : Shapes()) {
    const int na = s.n, nb = s.m, nc = s.p, nd = s.p;
    const DoubleMatrix A = Values(na, nb, 21), C = Values(nc, nd, 23);
    const DoubleMatrix B = Values(nb, nc, 22);
    ExpectSameUnderEveryVariant(s, [&] {
      DoubleMatrix D = Output(na, nd);
      mmul3(na, nb, nc, nd, A, B, C, D);
      std::vector<DoubleMatrix> out{D};
      if (na == nb && nc == nd) {
        DoubleMatrix overB = B;
        mmul3(na, nb, nc, nd, A, overB, C, overB);
        out.push_back(overB);
      }
      if (na == nc) {
        DoubleMatrix overC = C;
        mmul3(na, nb, nc, nd, A, B, overC, overC);
        out.push_back(overC);
      }
      return out;
    });
  }
}

// E = A' (B C) + D for square A and B, also written over B, C or D.
TEST_F(KernelVariantsTest, Mtmul3addMatchesTheReferenceAlsoOverItsInputs) {
  for (const Shape& s : Shapes()) {
    const int n = s.n, p = s.p;
    const DoubleMatrix A = Values(n, n, 31), B = Values(n, n, 32), C = Values(n, p, 33),
                       D = Values(n, p, 34);
    ExpectSameUnderEveryVariant(s, [&] {
      DoubleMatrix E = Output(n, p);
      mtmul3add(n, p, A, B, C, D, E);
      DoubleMatrix overC = C, overD = D;
      mtmul3add(n, p, A, B, overC, D, overC);
      mtmul3add(n, p, A, B, C, overD, overD);
      std::vector<DoubleMatrix> out{E, overC, overD};
      if (n == p) {
        DoubleMatrix overB = B;
        mtmul3add(n, p, A, overB, C, D, overB);
        out.push_back(overB);
      }
      return out;
    });
  }
}

// R = A' K A + diag(W column k), into a third matrix and, for square A, over A; the printing
// form with its flag off is the same routine.
TEST_F(KernelVariantsTest, TheTransposedProductMatchesTheReferenceAlsoOverA) {
  for (const Shape& s : Shapes()) {
    const int n = s.n, m = s.m;
    const DoubleMatrix A = Values(m, n, 41), K = Values(m, m, 42), W = Values(n, 3, 43);
    ExpectSameUnderEveryVariant(s, [&] {
      DoubleMatrix R = Output(n, n), R2 = Output(n, n);
      mmul31tvq(n, m, 2, A, K, W, R);
      mmul31tv(n, m, 3, A, K, W, R2);
      std::vector<DoubleMatrix> out{R, R2};
      if (n == m) {
        DoubleMatrix overA = A;
        mmul31tvq(n, m, 1, overA, K, W, overA);
        out.push_back(overA);
      }
      return out;
    });
  }
}

// The inverse and the permuted input of every order to 64, of matrices with ties between pivot
// candidates, with an all-zero row, and of a singular matrix, also inverted in place.
TEST_F(KernelVariantsTest, MinvMatchesTheReferenceForEveryOrder) {
  auto cases = [](int n) {
    std::vector<DoubleMatrix> inputs;
    DoubleMatrix general = Values(n, n, static_cast<unsigned>(50 + n));
    for (int i = 1; i <= n; ++i) general[i][i] += 4.0;
    inputs.push_back(general);
    // Rows of equal scaled candidates: +-1 everywhere with a sign pattern.
    DoubleMatrix ties = Output(n, n);
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) ties[i][j] = ((i * j) % 3 == 0) ? -1.0 : 1.0;
    }
    inputs.push_back(ties);
    DoubleMatrix zeroRow = general;
    for (int j = 1; j <= n; ++j) zeroRow[(n + 1) / 2][j] = 0.0;
    inputs.push_back(zeroRow);
    DoubleMatrix singular = general;
    if (n >= 2) {
      for (int j = 1; j <= n; ++j) singular[n][j] = 2.0 * singular[1][j];
    }
    inputs.push_back(singular);
    return inputs;
  };
  for (int n = 1; n <= 64; ++n) {
    const Shape s{n, n, n};
    const std::vector<DoubleMatrix> inputs = cases(n);
    ExpectSameUnderEveryVariant(s, [&] {
      std::vector<DoubleMatrix> out;
      for (const DoubleMatrix& input : inputs) {
        DoubleMatrix a = input, inv = Output(n, n), inPlace = input;
        minv(n, a, inv);
        minv(n, inPlace, inPlace);
        out.push_back(a);
        out.push_back(inv);
        out.push_back(inPlace);
      }
      return out;
    });
  }
}

// The edge cases of the inversion hold with the small path too.
TEST_F(KernelVariantsTest, SmallInversesKeepThePivotRule) {
  for (KernelVariant v : FastVariants()) {
    const ScopedKernels scoped(v);
    DoubleMatrix a = mat2(1, 2, 1, 2), inv = mat2(1, 2, 1, 2);
    a[1][1] = 1.0, a[1][2] = 1.0, a[2][1] = 1.0, a[2][2] = -1.0;
    minv(2, a, inv);
    EXPECT_EQ(a[1][2], -1.0);  // the tie went to row 2: the rows were exchanged
    EXPECT_EQ(inv[1][1], 0.5);
    EXPECT_EQ(inv[2][2], -0.5);
    a[1][1] = 1.0, a[1][2] = 2.0, a[2][1] = 2.0, a[2][2] = 4.0;
    minv(2, a, inv);
    EXPECT_FALSE(std::isfinite(inv[2][2]));
  }
}

#if defined(__x86_64__)
// a b + c in code built for a processor with fused multiply-add: the build must keep the product
// rounded before the add whatever the target offers.
__attribute__((target("fma"))) double ProductPlus(double a, double b, double c) {
  return a * b + c;
}

TEST(FloatingPointContraction, AProductIsRoundedBeforeItsAddEvenWhereFmaExists) {
  if (__builtin_cpu_supports("fma") == 0) GTEST_SKIP() << "no fused multiply-add here";
  // (1 + 2^-30)(1 - 2^-30) = 1 - 2^-60 rounds to 1; fused with -1 it would leave -2^-60.
  volatile double a = 1.0 + std::ldexp(1.0, -30), b = 1.0 - std::ldexp(1.0, -30), c = -1.0;
  EXPECT_EQ(ProductPlus(a, b, c), 0.0);
}
#endif

}  // namespace
