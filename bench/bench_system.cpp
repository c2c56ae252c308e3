#include "bench/bench_system.h"

BenchSystem::BenchSystem(int n, int m, int T)
    : SystemArrays(n, m, T), xs(mat2(1, n, 0, T)), us(mat2(1, m, 0, T - 1)) {
  // Entries scaled by 1/n keep A stable, so the paths stay finite for every size.
  std::uniform_real_distribution<double> value(-1.0 / n, 1.0 / n), unit(-1.0, 1.0);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) A[i][j] = value(rng);
    for (int j = 1; j <= m; ++j) B[i][j] = unit(rng);
    x0[i][1] = unit(rng);
  }
  for (int k = 0; k <= T; ++k) {
    for (int i = 1; i <= n; ++i) {
      ws[i][k] = 1.0;
      xtws[i][k] = unit(rng);
      wlin[i][k] = -xtws[i][k];
      if (k < T) cs[i][k] = unit(rng);
    }
    for (int j = 1; j <= m && k < T; ++j) {
      lams[j][k] = 1.0;
      utws[j][k] = unit(rng);
      lamlin[j][k] = -utws[j][k];
    }
  }
}
