#include "solvers/solution_check.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "matrix/numtext.h"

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

namespace {

std::string_view g_thetaCause;

// The numeric matrices of the store, by the names the data menus show.
std::vector<std::pair<const char*, const CellMatrix*>> InputMatrices() {
  const ModelStore& s = model;
  return {{"A", &s.lpszMatA},         {"B", &s.lpszMatB},         {"C", &s.lpszMatC},
          {"D1", &s.lpszMatD1},       {"D2", &s.lpszMatD2},       {"D3", &s.lpszMatD3},
          {"A0", &s.lpszMatA0},       {"A1", &s.lpszMatA1},       {"B1", &s.lpszMatB1},
          {"C1", &s.lpszMatC1},       {"DHAT1", &s.lpszMatDHAT1}, {"DHAT2", &s.lpszMatDHAT2},
          {"DHAT3", &s.lpszMatDHAT3}, {"Z", &s.lpszMatZ},         {"ZT", &s.lpszMatZT},
          {"X0", &s.lpszMatX0},       {"W", &s.lpszMatW},         {"WN", &s.lpszMatWN},
          {"WT", &s.lpszMatWT},       {"LAMBDA", &s.lpszMatLAMBDA}, {"LAMBDAT", &s.lpszMatLAMBDAT},
          {"XDES", &s.lpszMatXDES},   {"XDEST", &s.lpszMatXDEST}, {"UDES", &s.lpszMatUDES},
          {"UDEST", &s.lpszMatUDEST}, {"Q", &s.lpszMatQ},         {"XSIS", &s.lpszMatXSIS},
          {"TH0", &s.lpszMatTH0},     {"TH0DIFF", &s.lpszMatTH0DIFF}, {"SITT0", &s.lpszMatSITT0},
          {"D", &s.lpszMatD},         {"GAM", &s.lpszMatGAM},     {"H", &s.lpszMatH},
          {"SIXX0", &s.lpszMatSIXX0}, {"SITX0", &s.lpszMatSITX0}, {"R", &s.lpszMatR},
          {"ZETAS", &s.lpszMatZETAS}, {"ETAS", &s.lpszMatETAS},   {"TH0DEV", &s.lpszMatTH0DEV},
          {"X0DEV", &s.lpszMatX0DEV}, {"G", &s.lpszMatG},         {"g", &s.lpszMatg},
          {"N", &s.lpszMatN}};
}

}  // namespace

void ResetThetaFindings() {
  g_thetaCause = {};
}

void NoteThetaInverse(int m, const DoubleMatrix& theta, const DoubleMatrix& thetainv) {
  if (!g_thetaCause.empty() || IsFiniteOver(1, m, 1, m, thetainv)) return;
  g_thetaCause = IsFiniteOver(1, m, 1, m, theta) ? kCauseThetaSingular : kCauseOverflow;
}

std::string_view ThetaCause() {
  return g_thetaCause;
}

std::string NonFiniteInputCell() {
  for (const auto& [name, cells] : InputMatrices()) {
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
  if (!systemFinite && model.iSystemForm == 403) return std::string(kCauseTarselSingular);
  const bool criterionFinite = IsFiniteOver(1, n, 0, T, s.ws) && IsFiniteOver(1, n, 0, T, s.wlin) &&
                               IsFiniteOver(1, m, 0, T - 1, s.lams) &&
                               IsFiniteOver(1, m, 0, T - 1, s.lamlin) &&
                               IsFiniteOver(1, n, 1, 1, s.x0);
  // Finite cells whose products are not (a tracking form of huge desired paths, say).
  if (!systemFinite || !criterionFinite) return std::string(kCauseOverflow);
  if (!ThetaCause().empty()) return std::string(ThetaCause());
  if (firstSolutionFinite) return std::string(kCauseForwardDiverged);
  return std::string(kCauseOverflow);
}
