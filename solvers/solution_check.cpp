/*
 * Turns a solve that ended in NaN or infinity into a readable cause and shows it in a box. While a
 * recursion runs, the first failed inverse of theta is kept in a per-thread note; NotFiniteCause
 * reads it afterwards, so reset, recursion and diagnosis must share a thread. The diagnosis works
 * from the inputs towards the results, so that a bad input is named before the failures that
 * follow from it.
 */
#include "solvers/solution_check.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "matrix/numtext.h"

#include "model/matrix_names.h"
#include "model/store.h"
#include "platform/messagebox.h"
#include "solvers/deterministic/solve_arrays.h"

// Both bounds are inclusive and an empty range counts as finite: with T = 0 the columns 0 to T - 1
// hold nothing to reject.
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

namespace {

// One per thread: a solve on a worker thread notes its own findings.
thread_local std::string_view g_thetaCause;

}  // namespace

void ResetThetaFindings() {
  g_thetaCause = {};
}

void NoteThetaInverse(int m, const DoubleMatrix& theta, const DoubleMatrix& thetainv) {
  // The first failure wins, since later ones may only be its consequences. The note is a view,
  // which stays valid because it points at constant text.
  if (!g_thetaCause.empty() || IsFiniteOver(1, m, 1, m, thetainv)) return;
  g_thetaCause = IsFiniteOver(1, m, 1, m, theta) ? kCauseThetaSingular : kCauseOverflow;
}

std::string_view ThetaCause() {
  return g_thetaCause;
}

std::string NonFiniteInputCell() {
  const ModelStore& s = model;
  for (const ModelMatrixName& named : kModelMatrixNames) {
    const std::string_view name = named.name;
    const CellMatrix* cells = &(s.*named.member);
    if (!cells->Exists()) continue;
    for (int i = 0; i < cells->Rows(); ++i) {
      for (int j = 0; j < cells->Cols(); ++j) {
        const std::string_view text = (*cells)(i, j).view();
        if (std::isfinite(AtofC(text))) continue;
        std::string cause = "an element of the model's matrices is not a finite number: ";
        cause += name;
        cause += "(" + std::to_string(i + 1) + "," + std::to_string(j + 1) + ") = ";
        cause += text;
        cause += ".";
        return cause;
      }
    }
  }
  return {};
}

std::string NotFiniteCause(int n, int m, int T, const SystemArrays& s, bool firstSolutionFinite) {
  const bool systemFinite = IsFiniteOver(1, n, 1, n, s.A) && IsFiniteOver(1, n, 1, m, s.B) &&
                            IsFiniteOver(1, n, 0, T - 1, s.cs) && IsFiniteOver(1, n, 1, n, s.D1) &&
                            IsFiniteOver(1, n, 1, n, s.D2) && IsFiniteOver(1, n, 1, n, s.D3);
  const std::string cell = NonFiniteInputCell();
  if (!cell.empty()) return cell;
  // Blaming I - A0 is justified only now: a NaN in an input cell would spoil the same arrays, and
  // that case has already returned.
  if (!systemFinite && model.iSystemForm == 403) return std::string(kCauseTarselSingular);
  const bool criterionFinite = IsFiniteOver(1, n, 0, T, s.ws) && IsFiniteOver(1, n, 0, T, s.wlin) &&
                               IsFiniteOver(1, m, 0, T - 1, s.lams) &&
                               IsFiniteOver(1, m, 0, T - 1, s.lamlin) &&
                               IsFiniteOver(1, n, 1, 1, s.x0);
  // Finite cells whose products are not (a tracking form of huge desired paths, say).
  if (!systemFinite || !criterionFinite) return std::string(kCauseOverflow);
  if (!ThetaCause().empty()) return std::string(ThetaCause());
  // Inputs and noted inverses are all finite here, so a good first solution leaves the iteration
  // after it as the suspect.
  if (firstSolutionFinite) return std::string(kCauseForwardDiverged);
  return std::string(kCauseOverflow);
}
