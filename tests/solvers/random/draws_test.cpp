/*
 * Checks the uniform stream, the normal deviates, the Cholesky factor and the Monte Carlo terms
 * built on them, largely by exact comparison with a second generator in integer arithmetic. The
 * program keeps its stream in global state, a float seed and one cached deviate, which the fixture
 * sets to a known start around each test. A test can therefore name an expected value by its
 * position in the stream, and some draw one deviate more to prove how many were consumed. Message
 * boxes are announced with ExpectBox before the call that shows them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "matrix/arrays.h"
#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/machineeps.h"
#include "model/store.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "solvers/montecarlo/closedloop_boxes.h"
#include "solvers/random/stream.h"
#include "tests/solvers/debug_file_testing.h"

namespace {

constexpr std::int64_t kModulus = 566927;

// The generator as plain integer arithmetic: r' = (3612 r + 5701) mod 566927.
struct ReferenceStream {
  // The current residue, from 0 to 566926 after a draw. A start of 566927 is also valid, as it
  // reduces to the same successor as 0, namely 5701.
  std::int64_t r;
  double Uniform() {
    r = (3612 * r + 5701) % kModulus;
    // The half keeps the result strictly between 0 and 1: the smallest value is 0.5 / 566927 and
    // the largest 566926.5 / 566927.
    return (static_cast<double>(r) + 0.5) / static_cast<double>(kModulus);
  }
  // The polar method: the first deviate handed out comes from the second uniform of the pair.
  std::vector<double> Normals(int count) {
    std::vector<double> out;
    while (static_cast<int>(out.size()) < count) {
      double w1 = 0.0, w2 = 0.0, rsq = 0.0;
      // Pairs outside the unit circle are thrown away, so the number of uniforms used per deviate
      // varies. rsq cannot be 0 here: w1 = 0 needs the residue 283463, and the residue after that
      // is 3895, which does not give w2 = 0.
      do {
        w1 = 2.0 * Uniform() - 1.0;
        w2 = 2.0 * Uniform() - 1.0;
        rsq = w1 * w1 + w2 * w2;
      } while (rsq >= 1.0);
      const double fac = std::sqrt(-2.0 * std::log(rsq) / rsq);
      out.push_back(w2 * fac);
      out.push_back(w1 * fac);
    }
    // Deviates are made in pairs, so an odd count leaves one too many: for 5 the loop makes 6 and
    // the last is dropped. r has then already moved past the dropped one.
    out.resize(static_cast<std::size_t>(count));
    return out;
  }
};

// One uniform of the program's stream, moving the seed on as the normal deviates do.
double NextUniform() {
  // RanUniform only reads the seed it is given, so the stream advances through the store below.
  // The seed is narrowed to float, while the caller gets the full double for exact comparison.
  const double u = RanUniform(randomState.fSeedBrens);
  randomState.fSeedBrens = static_cast<float>(u);
  return u;
}

// Clears the cached deviate along with the seed. With the seed alone, the next NormalDeviate could
// still return the second half of a pair drawn earlier.
void StartStream(float seed) {
  randomState.fSeedBrens = seed;
  randomState.bNormalCached = 0;
  randomState.dNormalCached = 0.0;
}

// Overlapping occurrences count too, since the search resumes one character after each hit: "aa"
// is found twice in "aaa".
int Count(const std::string& text, const std::string& what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

// Builds a matrix with indices from 1 out of values listed row by row, so {4, 2, 2, 5} puts 4 and
// 2 in the first row. The list must hold at least rows * cols values, because its length is not
// checked.
DoubleMatrix Matrix(int rows, int cols, std::initializer_list<double> values) {
  DoubleMatrix M = mat2(1, rows, 1, cols);
  auto v = values.begin();
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= cols; ++j) M[i][j] = *v++;
  return M;
}

// Isolates tests that share the program's global stream, model flags, debug state and box records.
// Every test starts from seed 0.5, which is residue 283463, with an empty cache and all noise
// sources off.
class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override {
    // Read before Clean, which resets the headless state this count belongs to.
    EXPECT_EQ(headless::UnexpectedBoxCount(), 0);
    Clean();
  }

  static void Clean() {
    // An open debug file has to be closed while its handle is still known; the assignment below
    // overwrites the handle.
    if (debugPrint.hDebugFile != 0) _lclose(debugPrint.hDebugFile);
    debugPrint = DebugPrintState{};
    debugFlags = DebugPrintFlags{};
    headless::Reset();
    ResetCommandBoxes();
    StartStream(0.5F);
    model.bNoiseSystemEq = model.bNoiseMeasEq = model.bNoiseParamEq = 0;
    model.bRandomTheta0 = model.bRandomX0 = 0;
  }

  // The captions of the boxes shown so far.
  static std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (const ShownBox& box : headless::ShownBoxes()) captions.push_back(box.caption);
    return captions;
  }
};

// The uniform stream of each seed is the integer recurrence from trunc(seed * 566927): the float
// seed carries the state exactly. 0.0 and 1.0 give the same stream, an infinite or undefined
// seed the stream of 0.
TEST_F(RandomTest, UniformStreamIsTheIntegerRecurrenceFromTheSeed) {
  // start is the residue before the first draw, so the first expected value already comes from
  // 3612 * start + 5701. For 0.25 the product 141731.75 truncates to 141731.
  struct Case {
    const char* name;
    float seed;
    std::int64_t start;
  };
  const Case cases[] = {
      {"start-up seed", 0.5F, 283463},
      {"zero", 0.0F, 0},
      {"one, the same residue as zero", 1.0F, kModulus},
      {"a quarter", 0.25F, 141731},
      {"just below one", 0.999F, 566360},
      {"infinite", std::numeric_limits<float>::infinity(), 0},
      {"not a number", std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartStream(c.seed);
    ReferenceStream ref{c.start};
    // Two thousand exact matches also cover the way through the float seed. Rounding a value below
    // 1 to float moves it by at most 2^-25, about 0.017 of a residue, while the half added to each
    // residue leaves a margin of 0.5 before truncation would give a neighbour.
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(NextUniform(), ref.Uniform()) << "draw " << i;
  }
  StartStream(0.0F);
  std::vector<double> fromZero;
  for (int i = 0; i < 50; ++i) fromZero.push_back(NextUniform());
  StartStream(1.0F);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(NextUniform(), fromZero[static_cast<std::size_t>(i)]);
}

// The full period follows from the constants: 566927 = 23 * 157 * 157, the multiplier less one is
// 3611 = 23 * 157, and 5701 shares no factor with the modulus. Changing any of the three can
// shorten the cycle.
TEST_F(RandomTest, UniformStreamHasTheFullPeriod) {
  StartStream(0.5F);
  const float start = randomState.fSeedBrens;
  // From residue 283463 the step gives 3612 * 283463 + 5701 = 1023874057, which leaves 3895 modulo
  // 566927. The draw moves the seed, so it is put back before the cycle is counted.
  EXPECT_EQ(NextUniform(), 3895.5 / 566927.0);
  randomState.fSeedBrens = start;
  const double first = NextUniform();
  bool repeatedEarly = false;
  for (std::int64_t i = 2; i <= kModulus; ++i) {
    const double u = NextUniform();
    ASSERT_GT(u, 0.0);
    ASSERT_LT(u, 1.0);
    // Comparing with the first draw alone is enough. The recurrence can be inverted modulo 566927,
    // so a shorter cycle would have to come back to its starting value before reaching any other
    // one twice.
    if (u == first) repeatedEarly = true;
  }
  EXPECT_FALSE(repeatedEarly);
  EXPECT_EQ(NextUniform(), first);  // draw 566927 + 1 repeats draw 1
}

// The edge cases of the stream, one row each.
TEST_F(RandomTest, StreamEdgeCases) {
  struct Case {
    const char* name;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"first values from the start-up seed with an empty cache",
       [] {
         EXPECT_EQ(RanUniform(0.5F), 3895.5 / 566927.0);
         // Six deviates are three pairs, so the comparison covers both the freshly drawn and the
         // cached half of each.
         const std::vector<double> expected = ReferenceStream{283463}.Normals(6);
         for (double e : expected) EXPECT_EQ(NormalDeviate(), e);
       }},
      {"RanUniform leaves the seed alone",
       [] {
         RanUniform(randomState.fSeedBrens);
         EXPECT_EQ(randomState.fSeedBrens, 0.5F);
       }},
      {"seeds 0.0 and 1.0 give the same normal deviates",
       [] {
         StartStream(0.0F);
         std::vector<double> zero;
         for (int i = 0; i < 20; ++i) zero.push_back(NormalDeviate());
         StartStream(1.0F);
         for (double z : zero) EXPECT_EQ(NormalDeviate(), z);
       }},
      {"a reseed keeps the cached deviate",
       [] {
         NormalDeviate();  // the pair is drawn, its second deviate cached
         // Saved before the reseed, because the next call hands out this value and only the call
         // after that draws from the new seed. A seed change alone therefore takes effect one
         // deviate late.
         const double cached = randomState.dNormalCached;
         ASSERT_EQ(randomState.bNormalCached, 1);
         randomState.fSeedBrens = 0.5F;  // the seed dialog's OK
         EXPECT_EQ(NormalDeviate(), cached);
         EXPECT_EQ(NormalDeviate(), ReferenceStream{283463}.Normals(1)[0]);
       }},
      {"a seed that wraps the recurrence comes back to ordinary deviates",
       [] {
         // Seed 2.0 truncates to 1133854, and 3612 * 1133854 is about 4.1e9, more than a signed
         // 32-bit integer holds. The first uniform is negative, yet the deviates that follow must
         // be finite.
         StartStream(2.0F);
         EXPECT_LT(RanUniform(2.0F), 0.0);
         for (int i = 0; i < 10; ++i) {
           const double d = NormalDeviate();
           EXPECT_TRUE(std::isfinite(d));
         }
       }},
      {"no parameter noise still consumes its deviates: the initial estimates do not move",
       [] {
         const int n = 2, np = 2, ny = 2, T = 3;
         const DoubleMatrix Q = Matrix(2, 2, {1.0, 0.2, 0.2, 0.5});
         const DoubleMatrix cov = Matrix(2, 2, {0.3, 0.1, 0.1, 0.4});
         const DoubleMatrix mean = Matrix(2, 1, {1.0, 2.0});
         RandomWork work(2);
         // Runs the same draw from the same seed with the two noise flags varied and returns only
         // the initial estimates, whose values show whether their place in the stream has moved.
         auto draw = [&](int paramNoise, int systemNoise) {
           StartStream(0.5F);
           model.bNoiseParamEq = static_cast<CheckFlag>(paramNoise);
           model.bNoiseSystemEq = static_cast<CheckFlag>(systemNoise);
           model.bRandomTheta0 = 1;
           model.bRandomX0 = 1;
           DoubleMatrix thetarandom = mat2(1, np, 1, 1), x0random = mat2(1, n, 1, 1);
           DoubleMatrix xsis = mat2(1, n, 0, T - 1), zetas = mat2(1, ny, 1, T);
           DoubleMatrix etas = mat2(1, np, 0, T - 1);
           MonteCarlo(n, T, np, ny, mean, cov, thetarandom, Q, xsis, mean, cov, x0random, cov,
                      zetas, cov, etas, work);
           // The deviates are used up but must not reach the result, so the noise terms themselves
           // stay zero.
           if (paramNoise == 0) {
             for (int t = 0; t < T; ++t) EXPECT_EQ(etas[1][t], 0.0);
           }
           return std::vector<double>{thetarandom[1][1], thetarandom[2][1], x0random[1][1],
                                      x0random[2][1]};
         };
         // Switching parameter noise off leaves the estimates equal, as its deviates are drawn
         // either way. Switching system noise off draws fewer, so the estimates come from other
         // places in the stream.
         EXPECT_EQ(draw(1, 1), draw(0, 1));
         EXPECT_NE(draw(1, 1), draw(1, 0));
       }},
      {"the singular covariance (4, 2; 2, 1) fails at the second pivot",
       [] {
         // The first column of the factor is 2 and 1, which leaves 1 - 1 * 1 = 0 for the second
         // pivot. The nines in lmat show that a failure also clears what was there before.
         const DoubleMatrix a = Matrix(2, 2, {4.0, 2.0, 2.0, 1.0});
         DoubleMatrix lmat = Matrix(2, 2, {9.0, 9.0, 9.0, 9.0});
         headless::ExpectBox(IDOK);
         EXPECT_EQ(Cholesky(2, a, lmat), 0);
         for (int i = 1; i <= 2; ++i)
           for (int j = 1; j <= 2; ++j) EXPECT_EQ(lmat[i][j], 0.0);
         ASSERT_EQ(headless::ShownBoxes().size(), 1u);
         EXPECT_EQ(headless::ShownBoxes()[0].caption, "Cholesky");
         EXPECT_EQ(headless::ShownBoxes()[0].text,
                   "A diagonal element of lmat is less than epsilon, so lmat set to zero.");
         EXPECT_EQ(a[1][1], 4.0);
         EXPECT_EQ(a[2][2], 1.0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows run inside one test, so SetUp does not run between them. Without this call a row
    // would inherit the seed, cache, flags and boxes of the one before.
    Clean();
    c.check();
  }
}

// A factor, its product and the input it came from; the failures at the first pivot and at a
// pivot exactly at epsilon.
TEST_F(RandomTest, CholeskyFactorsAndRefusesSmallPivots) {
  // The factor is exact in small integers: rows (2, 0, 0), (1, 2, 0) and (-1, 1, 2). The last
  // pivot, for instance, is 6 - 1 - 1 = 4, whose root is 2.
  const DoubleMatrix a = Matrix(3, 3, {4.0, 2.0, -2.0, 2.0, 5.0, 1.0, -2.0, 1.0, 6.0});
  DoubleMatrix lmat = mat2(1, 3, 1, 3);
  EXPECT_EQ(Cholesky(3, a, lmat), 1);
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      double sum = 0.0;
      for (int c = 1; c <= 3; ++c) sum += lmat[i][c] * lmat[j][c];
      EXPECT_NEAR(sum, a[i][j], 1e-14);
      if (j > i) {
        EXPECT_EQ(lmat[i][j], 0.0);
      }
    }
  }
  EXPECT_EQ(lmat[1][1], 2.0);

  const DoubleMatrix one = Matrix(1, 1, {2.25});
  DoubleMatrix l1 = mat2(1, 1, 1, 1);
  EXPECT_EQ(Cholesky(1, one, l1), 1);
  EXPECT_EQ(l1[1][1], 1.5);

  // A pivot equal to epsilon passes.
  const double eps = meps();
  const DoubleMatrix atEps = Matrix(1, 1, {eps});
  EXPECT_EQ(Cholesky(1, atEps, l1), 1);
  EXPECT_EQ(l1[1][1], std::sqrt(eps));

  const DoubleMatrix firstSmall = Matrix(2, 2, {0.0, 0.0, 0.0, 1.0});
  // Filled with ones so that the zero expected at [2][2] has to be written by the failing call,
  // even though the factoring stops at the first pivot.
  DoubleMatrix l2 = Matrix(2, 2, {1.0, 1.0, 1.0, 1.0});
  headless::ExpectBox(IDOK);
  EXPECT_EQ(Cholesky(2, firstSmall, l2), 0);
  EXPECT_EQ(l2[2][2], 0.0);
  ASSERT_EQ(headless::ShownBoxes().size(), 1u);
  EXPECT_EQ(headless::ShownBoxes()[0].caption, "Cholesky");
  EXPECT_EQ(headless::ShownBoxes()[0].text.rfind("The [1][1] element in the matrix passed to", 0),
            0u);
}

// ranvec = mu + L e with L the lower factor (not its transpose) and e the next deviates.
TEST_F(RandomTest, NormalMuSigmaIsMeanPlusLowerFactorTimesDeviates) {
  const DoubleMatrix sigma = Matrix(2, 2, {4.0, 2.0, 2.0, 5.0});  // L = (2, 0; 1, 2)
  const DoubleMatrix mu = Matrix(2, 1, {10.0, -1.0});
  RandomWork work(3);
  DoubleMatrix ranvec = mat2(1, 2, 1, 1);
  NormalMuSigma(2, randomState.iSeedJx, mu, sigma, ranvec, work);
  // The reference starts at the seed set by the fixture, so nothing may draw from the stream
  // before NormalMuSigma runs.
  const std::vector<double> e = ReferenceStream{283463}.Normals(2);
  EXPECT_DOUBLE_EQ(ranvec[1][1], 10.0 + 2.0 * e[0]);
  EXPECT_DOUBLE_EQ(ranvec[2][1], -1.0 + (1.0 * e[0] + 2.0 * e[1]));

  // A failing factor still consumes the deviates and gives the mean.
  const DoubleMatrix singular = Matrix(2, 2, {4.0, 2.0, 2.0, 1.0});
  headless::ExpectBox(IDOK);
  NormalMuSigma(2, randomState.iSeedJx, mu, singular, ranvec, work);
  EXPECT_EQ(ranvec[1][1], 10.0);
  EXPECT_EQ(ranvec[2][1], -1.0);
  // Two calls of two deviates each have used four, the failed one included, so the next must be
  // the fifth, at index 4.
  EXPECT_EQ(NormalDeviate(), ReferenceStream{283463}.Normals(5)[4]);
}

// With every source flag clear nothing is drawn but the parameter noise's np T deviates; the
// terms are zero and the initial state is X0, the parameter estimate is left alone.
TEST_F(RandomTest, MonteCarloWithSourcesOffConsumesOnlyTheParameterNoise) {
  const int n = 2, np = 3, ny = 2, T = 4;
  const DoubleMatrix cov2 = Matrix(2, 2, {1.0, 0.0, 0.0, 1.0});
  const DoubleMatrix cov3 = Matrix(3, 3, {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0});
  const DoubleMatrix theta0 = Matrix(3, 1, {1.0, 2.0, 3.0});
  const DoubleMatrix X0 = Matrix(2, 1, {5.0, 6.0});
  // The marker values 7, 8 and 9 reveal any write to thetarandom, while x0random must receive X0.
  DoubleMatrix thetarandom = Matrix(3, 1, {7.0, 8.0, 9.0}), x0random = mat2(1, n, 1, 1);
  DoubleMatrix xsis = mat2(1, n, 0, T - 1), zetas = mat2(1, ny, 1, T), etas = mat2(1, np, 0, T - 1);
  // Nonzero starting values make the zeros below prove that the terms are written, not merely left
  // as they were.
  for (int t = 0; t < T; ++t) xsis[1][t] = zetas[1][t + 1] = etas[1][t] = 1.0;
  RandomWork work(3);
  MonteCarlo(n, T, np, ny, theta0, cov3, thetarandom, cov2, xsis, X0, cov2, x0random, cov2, zetas,
             cov3, etas, work);
  for (int t = 0; t < T; ++t) {
    EXPECT_EQ(xsis[1][t], 0.0);
    EXPECT_EQ(zetas[1][t + 1], 0.0);
    EXPECT_EQ(etas[1][t], 0.0);
  }
  EXPECT_EQ(thetarandom[1][1], 7.0);
  EXPECT_EQ(x0random[1][1], 5.0);
  EXPECT_EQ(x0random[2][1], 6.0);
  // The parameter noise uses 3 * 4 = 12 deviates, so the next is the thirteenth, at index 12. A
  // higher position would mean that a disabled source had drawn as well.
  EXPECT_EQ(NormalDeviate(), ReferenceStream{283463}.Normals(np * T + 1)[np * T]);
}

// Q[1][1] = 0 with system noise on: the "MonteCarlo" and "Cholesky" boxes once per command,
// each occurrence in the debug file, zero noise. A new command shows them again.
TEST_F(RandomTest, SmallCovarianceBoxesOncePerCommandAndEveryTimeInTheDebugFile) {
  const int n = 2, T = 3;
  const DoubleMatrix Q = Matrix(2, 2, {0.0, 0.0, 0.0, 1.0});
  DoubleMatrix xsis = mat2(1, n, 0, T - 1);
  RandomWork work(2);
  model.bNoiseSystemEq = 1;
  const auto path = OpenTempFile("random_small_q.dbg");
  // Two announcements, one for each caption. The second run below gets none, so a box shown there
  // would count as unexpected.
  headless::ExpectBox(IDOK);
  headless::ExpectBox(IDOK);
  MonteCarloSystemNoise(n, T, Q, xsis, work);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"MonteCarlo", "Cholesky"}));
  for (int t = 0; t < T; ++t) EXPECT_EQ(xsis[2][t], 0.0);
  MonteCarloSystemNoise(n, T, Q, xsis, work);  // a later run of the same command
  EXPECT_EQ(headless::ShownBoxes().size(), 2u);
  const std::string bytes = CloseAndRead(path);
  // Each of the two runs writes the "MonteCarlo" warning once, but the factor fails in every
  // period, which gives 2 * 3 = 6 "Cholesky" entries. The leading line breaks tie each match to
  // the start of an entry.
  EXPECT_EQ(Count(bytes, "\r\n\r\nMonteCarlo\r\nWarning the (1,1) element in the system"), 2);
  EXPECT_EQ(Count(bytes, "\r\n\r\nCholesky\r\nThe [1][1] element"), 2 * T);

  // Stands for the start of a new command. The two boxes become due again and bring the total from
  // 2 to 4.
  ResetCommandBoxes();
  headless::ExpectBox(IDOK);
  headless::ExpectBox(IDOK);
  MonteCarloSystemNoise(n, T, Q, xsis, work);
  EXPECT_EQ(headless::ShownBoxes().size(), 4u);
}

// np = 0 and ny = 0 with every flag set: nothing of the empty covariances is read, no box.
TEST_F(RandomTest, EmptyCovariancesAreSkipped) {
  const int n = 1, np = 0, ny = 0, T = 2;
  model.bNoiseSystemEq = model.bNoiseMeasEq = model.bNoiseParamEq = 1;
  model.bRandomTheta0 = model.bRandomX0 = 1;
  // An upper bound below the lower one gives an empty range, so these matrices have no elements
  // that could be read.
  const DoubleMatrix empty = mat2(1, 0, 1, 0);
  DoubleMatrix emptyVec = mat2(1, 0, 1, 1), zetas = mat2(1, 0, 1, T), etas = mat2(1, 0, 0, T - 1);
  // Serves as both the covariance and the initial state. Its factor is 1, so the system noise
  // equals the raw deviates and x0random is 1 plus the third.
  const DoubleMatrix one = Matrix(1, 1, {1.0});
  DoubleMatrix xsis = mat2(1, n, 0, T - 1), x0random = mat2(1, n, 1, 1);
  DoubleMatrix thetaSum = mat2(1, 0, 1, 1), xsisSum = mat2(1, n, 1, 1),
               thetaProd = mat2(1, 0, 1, 0), xsisProd = mat2(1, n, 1, n);
  RandomWork work(1);
  GenerateRandomTerms(n, T, np, ny, emptyVec, empty, emptyVec, one, xsis, one, one, x0random, empty,
                      zetas, empty, etas, thetaSum, xsisSum, thetaProd, xsisProd, work);
  EXPECT_TRUE(headless::ShownBoxes().empty());
  // Deviates: T for xsis and one for x0random.
  const std::vector<double> e = ReferenceStream{283463}.Normals(T + 1);
  EXPECT_EQ(xsis[1][0], e[0]);
  EXPECT_EQ(xsis[1][1], e[1]);
  EXPECT_EQ(x0random[1][1], 1.0 + e[2]);
}

// The running sums over runs: parameters, row sums of the system noise, the parameter products
// and the products of the period-0 noise only.
TEST_F(RandomTest, GenerateRandomTermsAddsTheRunningSums) {
  const int n = 2, np = 2, ny = 2, T = 3;
  model.bNoiseSystemEq = 1;
  model.bRandomTheta0 = 1;
  const DoubleMatrix cov = Matrix(2, 2, {1.0, 0.3, 0.3, 2.0});
  const DoubleMatrix mean = Matrix(2, 1, {0.5, -0.5});
  DoubleMatrix thetarandom = mat2(1, np, 1, 1), x0random = mat2(1, n, 1, 1);
  DoubleMatrix xsis = mat2(1, n, 0, T - 1), zetas = mat2(1, ny, 1, T), etas = mat2(1, np, 0, T - 1);
  // Declared outside the loop and passed to every run, since the calls add to them; clearing them
  // in between would leave only the last run.
  DoubleMatrix thetaSum = mat2(1, np, 1, 1), xsisSum = mat2(1, n, 1, 1),
               thetaProd = mat2(1, np, 1, np), xsisProd = mat2(1, n, 1, n);
  RandomWork work(2);
  // Three elements so that the matrix indices 1 and 2 can be used directly; element 0 stays
  // unused.
  std::vector<double> expTheta(3, 0.0), expXsis(3, 0.0);
  double expThetaProd12 = 0.0, expXsisProd21 = 0.0;
  for (int run = 0; run < 3; ++run) {
    EXPECT_EQ(
        GenerateRandomTerms(n, T, np, ny, mean, cov, thetarandom, cov, xsis, mean, cov, x0random,
                            cov, zetas, cov, etas, thetaSum, xsisSum, thetaProd, xsisProd, work),
        0);
    for (int i = 1; i <= 2; ++i) {
      expTheta[static_cast<std::size_t>(i)] += thetarandom[i][1];
      // The row sums take in all three periods, whereas the product further down uses column 0
      // alone.
      for (int t = 0; t < T; ++t) expXsis[static_cast<std::size_t>(i)] += xsis[i][t];
    }
    expThetaProd12 += thetarandom[1][1] * thetarandom[2][1];
    expXsisProd21 += xsis[2][0] * xsis[1][0];
  }
  for (int i = 1; i <= 2; ++i) {
    EXPECT_DOUBLE_EQ(thetaSum[i][1], expTheta[static_cast<std::size_t>(i)]);
    EXPECT_DOUBLE_EQ(xsisSum[i][1], expXsis[static_cast<std::size_t>(i)]);
  }
  EXPECT_DOUBLE_EQ(thetaProd[1][2], expThetaProd12);
  EXPECT_DOUBLE_EQ(thetaProd[2][1], expThetaProd12);
  EXPECT_DOUBLE_EQ(xsisProd[2][1], expXsisProd21);
}

// The draws print under their flags with the program's labels.
TEST_F(RandomTest, DebugEntriesUnderTheirFlags) {
  const int n = 1, np = 1, ny = 1, T = 1;
  model.bNoiseSystemEq = 1;
  const DoubleMatrix one = Matrix(1, 1, {1.0});
  DoubleMatrix thetarandom = mat2(1, 1, 1, 1), x0random = mat2(1, 1, 1, 1);
  DoubleMatrix xsis = mat2(1, 1, 0, 0), zetas = mat2(1, 1, 1, 1), etas = mat2(1, 1, 0, 0);
  DoubleMatrix s1 = mat2(1, 1, 1, 1), s2 = mat2(1, 1, 1, 1), s3 = mat2(1, 1, 1, 1),
               s4 = mat2(1, 1, 1, 1);
  RandomWork work(1);
  // Both flags are needed, as the labels below cover intermediate values as well as final terms.
  debugFlags.bDbgRanVarsInterm = 1;
  debugFlags.bDbgRanVarsFinal = 1;
  const auto path = OpenTempFile("random_labels.dbg");
  GenerateRandomTerms(n, T, np, ny, one, one, thetarandom, one, xsis, one, one, x0random, one,
                      zetas, one, etas, s1, s2, s3, s4, work);
  const std::string bytes = CloseAndRead(path);
  // These are plain substring searches, and "zetas in MonteCarlo" contains "etas in MonteCarlo".
  // The check for the missing entry after the loop therefore includes the line break and space in
  // front of the label.
  for (const char* label :
       {"q in MonteCarlo", "sixx0 in MonteCarlo", "a in Cholesky", "lmat in Cholesky",
        "mu in NormalMuSigma", "checkmat in NormalMuSigma", "evector in NormalZeroOneVec",
        "ranvec in NormalMuSigma", "xsis in MonteCarlo", "zetas in MonteCarlo",
        "thetarandom in MonteCarlo", "x0random in MonteCarlo", "xsis in GenerateRandomTerms",
        "x0random in GenerateRandomTerms"})
    EXPECT_NE(bytes.find(label), std::string::npos) << label;
  // Without parameter noise its entry is not written.
  EXPECT_EQ(bytes.find("\n etas in MonteCarlo"), std::string::npos);
}

}  // namespace
