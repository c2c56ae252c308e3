#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "qlp_model.h"

namespace {

// Over random convex models: the paths of the solve are those that the system gives under its
// controls, priced at the solve's J; and no perturbed control path does better.
TEST(QlpInvariant, OptimumIsNotBeatenByPerturbedControls) {
  struct Size {
    int n, m, T;
  } sizes[] = {{1, 1, 1}, {2, 1, 3}, {3, 2, 5}, {4, 3, 8}, {5, 1, 12}};
  std::mt19937 rng(2024);
  std::uniform_real_distribution<double> step(-1.0, 1.0);
  for (const Size& size : sizes) {
    for (int tracking = 0; tracking <= 1; ++tracking) {
      SCOPED_TRACE(::testing::Message() << "n " << size.n << " m " << size.m << " T " << size.T
                                        << " tracking " << tracking);
      const QlpModel model = RandomModel(rng, size.n, size.m, size.T, tracking);
      const auto best = model.Solve();
      const auto replay = model.Simulate(best.us);
      for (int k = 0; k <= size.T; ++k) {
        for (int i = 1; i <= size.n; ++i) EXPECT_NEAR(replay.xs[i][k], best.xs[i][k], 1e-12);
      }
      EXPECT_NEAR(replay.J, best.J, 1e-12 * (1.0 + std::abs(best.J)));

      for (double scale : {1e-3, 0.1, 1.0}) {
        for (int trial = 0; trial < 5; ++trial) {
          DoubleMatrix us = best.us;
          for (int k = 0; k < size.T; ++k) {
            for (int j = 1; j <= size.m; ++j) us[j][k] += scale * step(rng);
          }
          const double J = model.Simulate(us).J;
          EXPECT_GE(J, best.J - 1e-12 * (1.0 + std::abs(best.J))) << "scale " << scale;
        }
      }
      // A change of one control in one period only is not better either.
      for (int k = 0; k < size.T; ++k) {
        DoubleMatrix us = best.us;
        us[1][k] += 1e-4;
        EXPECT_GE(model.Simulate(us).J, best.J - 1e-12 * (1.0 + std::abs(best.J))) << k;
      }
    }
  }
}

}  // namespace
