#include "solvers/solution_check.h"

#include <cmath>
#include <string>

#include "model/store.h"
#include "platform/messagebox.h"
#include "solvers/deterministic/solve_arrays.h"

bool IsFiniteOver(int rlo, int rhi, int clo, int chi, const DoubleMatrix& M) {
  for (int i = rlo; i <= rhi; ++i) {
    for (int j = clo; j <= chi; ++j) {
      if (!std::isfinite(M[i][j])) return false;
    }
  }
  return true;
}

void ReportNotFinite(std::string_view cause) {
  std::string text = "The solution is not finite. Likely cause: ";
  text += cause;
  MessageBox(HWND{}, text, "Warning!", MB_OK);
}

std::string_view NotFiniteCause(int n, int m, int T, const SystemArrays& s,
                                bool firstSolutionFinite) {
  const bool systemFinite = IsFiniteOver(1, n, 1, n, s.A) && IsFiniteOver(1, n, 1, m, s.B) &&
                            IsFiniteOver(1, n, 0, T - 1, s.cs) && IsFiniteOver(1, n, 1, n, s.D1) &&
                            IsFiniteOver(1, n, 1, n, s.D2) && IsFiniteOver(1, n, 1, n, s.D3);
  if (!systemFinite && model.iSystemForm == 403) return kCauseTarselSingular;
  const bool criterionFinite = IsFiniteOver(1, n, 0, T, s.ws) && IsFiniteOver(1, n, 0, T, s.wlin) &&
                               IsFiniteOver(1, m, 0, T - 1, s.lams) &&
                               IsFiniteOver(1, m, 0, T - 1, s.lamlin) &&
                               IsFiniteOver(1, n, 1, 1, s.x0);
  if (!systemFinite || !criterionFinite) return kCauseInputNotFinite;
  if (firstSolutionFinite) return kCauseForwardDiverged;
  return kCauseThetaSingular;
}
