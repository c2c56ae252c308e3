#include "solvers/random/deviates.h"

#include <cmath>
#include <cstdint>

#include "solvers/random/state.h"

namespace {

constexpr std::int32_t kMultiplier = 3612;
constexpr std::int32_t kIncrement = 5701;
constexpr std::int32_t kModulus = 566927;

// The low 32 bits of trunc(product) as a signed integer; 0 when the product is beyond the
// 64-bit range or not a number.
std::int32_t LowBits(double product) {
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (!(product > -kLimit && product < kLimit)) return 0;
  const auto whole = static_cast<std::int64_t>(product);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole)));
}

// One uniform draw that also moves the seed on.
double NextUniform() {
  const double u = RanUniform(randomState.fSeedBrens);
  randomState.fSeedBrens = static_cast<float>(u);
  return u;
}

}  // namespace

double RanUniform(float seed) {
  const std::int32_t k = LowBits(static_cast<double>(seed) * static_cast<double>(kModulus));
  // The recurrence wraps in 32-bit two's complement, as the generator always has.
  const auto d = static_cast<std::int32_t>(static_cast<std::uint32_t>(kMultiplier) *
                                               static_cast<std::uint32_t>(k) +
                                           static_cast<std::uint32_t>(kIncrement));
  const std::int32_t r = d % kModulus;
  return (static_cast<double>(r) + 0.5) / static_cast<double>(kModulus);
}

double NormalDeviate() {
  if (randomState.bNormalCached == 1) {
    randomState.bNormalCached = 0;
    return randomState.dNormalCached;
  }
  double w1 = 0.0;
  double w2 = 0.0;
  double rsq = 0.0;
  do {
    w1 = 2.0 * NextUniform() - 1.0;
    w2 = 2.0 * NextUniform() - 1.0;
    rsq = w1 * w1 + w2 * w2;
  } while (rsq >= 1.0);
  const double fac = std::sqrt(-2.0 * std::log(rsq) / rsq);
  randomState.dNormalCached = w1 * fac;
  randomState.bNormalCached = 1;
  return w2 * fac;
}

void NormalZeroOneVec(int k, int /*seed*/, DoubleMatrix& e) {
  for (int i = 1; i <= k; ++i) e[i][1] = NormalDeviate();
}
