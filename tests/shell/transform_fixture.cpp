/*
 * Builds model stores whose cells name their own place, and checks matrices and message boxes
 * after a transformation has run. BuildStore fills the matrices through the table of
 * ModelMatrices; ExpectMatrixMapped takes an entry of that table and compares a matrix with its
 * snapshot, using an index map such as Kept or Dropped makes. QueueBoxes must run before the
 * command, since it hands over the answers, and CheckBoxes or EndCase after it. They share
 * expected_, which StartCase empties between cases.
 */
#include "tests/shell/transform_fixture.h"

#include <algorithm>

namespace {

using S = ModelStore;

// When the transformations reshape a matrix, by the option codes (the dimension does not
// matter for most).
bool Always(const S&, Dim) {
  return true;
}
bool Regular(const S& s, Dim) {
  return s.iSystemForm == 402;
}
// Needs both codes: 402 with 405 gives true, 402 with 404 gives false.
bool RegularForward(const S& s, Dim) {
  return s.iSystemForm == 402 && s.iForwardVars == 405;
}
bool Tarsel(const S& s, Dim) {
  return s.iSystemForm == 403;
}
bool TarselForward(const S& s, Dim) {
  return s.iSystemForm == 403 && s.iForwardVars == 405;
}
bool ZConstant(const S& s, Dim) {
  return s.iZForm == 410;
}
bool ZVarying(const S& s, Dim) {
  return s.iZForm == 411;
}
// True for 413 as well as 412, because the form with a different terminal matrix still uses W;
// WTerminal is the narrower test for WN. In a store built from the default StoreShape, whose code
// is 413, both hold.
bool WConstant(const S& s, Dim) {
  return s.iWForm == 412 || s.iWForm == 413;
}
bool WTerminal(const S& s, Dim) {
  return s.iWForm == 413;
}
bool WVarying(const S& s, Dim) {
  return s.iWForm == 414;
}
bool LambdaConstant(const S& s, Dim) {
  return s.iLambdaForm == 415;
}
bool LambdaVarying(const S& s, Dim) {
  return s.iLambdaForm == 416;
}
bool XdesConstant(const S& s, Dim) {
  return s.iXdesForm == 417;
}
bool XdesVarying(const S& s, Dim) {
  return s.iXdesForm == 418;
}
bool UdesConstant(const S& s, Dim) {
  return s.iUdesForm == 420;
}
bool UdesVarying(const S& s, Dim) {
  return s.iUdesForm == 421;
}
// Wider than Params: 1722 satisfies only this one, 1724 and 1728 satisfy both, and 1720 neither.
bool Noise(const S& s, Dim) {
  return s.iStochasticTerms == 1722 || s.iStochasticTerms == 1724 || s.iStochasticTerms == 1728;
}
bool Params(const S& s, Dim) {
  return s.iStochasticTerms == 1724 || s.iStochasticTerms == 1728;
}

}  // namespace

const std::vector<MatrixSpec>& ModelMatrices() {
  using enum Dim;
  // Built once, so the returned reference stays valid between calls. The entries hold member
  // pointers, not matrices, which lets one table serve the live store and a copy of it alike. WT
  // and XDEST run over Periods, one column more than the Horizon of ZT, LAMBDAT and UDEST.
  static const std::vector<MatrixSpec> specs = {
      {"A", &S::lpszMatA, State, State, Regular},
      {"B", &S::lpszMatB, State, Control, Regular},
      {"C", &S::lpszMatC, State, Exog, Regular},
      {"D1", &S::lpszMatD1, State, State, RegularForward},
      {"D2", &S::lpszMatD2, State, State, RegularForward},
      {"D3", &S::lpszMatD3, State, State, RegularForward},
      {"A0", &S::lpszMatA0, State, State, Tarsel},
      {"A1", &S::lpszMatA1, State, State, Tarsel},
      {"B1", &S::lpszMatB1, State, Control, Tarsel},
      {"C1", &S::lpszMatC1, State, Exog, Tarsel},
      {"DHAT1", &S::lpszMatDHAT1, State, State, TarselForward},
      {"DHAT2", &S::lpszMatDHAT2, State, State, TarselForward},
      {"DHAT3", &S::lpszMatDHAT3, State, State, TarselForward},
      {"Z", &S::lpszMatZ, Exog, One, ZConstant},
      {"ZT", &S::lpszMatZT, Exog, Horizon, ZVarying},
      {"X0", &S::lpszMatX0, State, One, Always},
      {"W", &S::lpszMatW, State, One, WConstant},
      {"WN", &S::lpszMatWN, State, One, WTerminal},
      {"WT", &S::lpszMatWT, State, Periods, WVarying},
      {"LAMBDA", &S::lpszMatLAMBDA, Control, One, LambdaConstant},
      {"LAMBDAT", &S::lpszMatLAMBDAT, Control, Horizon, LambdaVarying},
      {"XDES", &S::lpszMatXDES, State, One, XdesConstant},
      {"XDEST", &S::lpszMatXDEST, State, Periods, XdesVarying},
      {"UDES", &S::lpszMatUDES, Control, One, UdesConstant},
      {"UDEST", &S::lpszMatUDEST, Control, Horizon, UdesVarying},
      {"Q", &S::lpszMatQ, State, State, Noise},
      {"XSIS", &S::lpszMatXSIS, State, Horizon, Noise},
      {"TH0", &S::lpszMatTH0, Param, One, Params},
      {"TH0DIFF", &S::lpszMatTH0DIFF, Param, One, Params},
      {"SITT0", &S::lpszMatSITT0, Param, Param, Params},
      {"ITHN", &S::lpszMatITHN, Param, Three, Params},
      {"D", &S::lpszMatD, Param, Param, Always},
      {"GAM", &S::lpszMatGAM, Param, Param, Always},
      {"H", &S::lpszMatH, Obs, State, Always},
      {"SIXX0", &S::lpszMatSIXX0, State, State, Always},
      {"SITX0", &S::lpszMatSITX0, Param, State, Always},
      {"R", &S::lpszMatR, Obs, Obs, Always},
      {"ZETAS", &S::lpszMatZETAS, Obs, Horizon, Always},
      {"ETAS", &S::lpszMatETAS, Param, Horizon, Always},
      {"TH0DEV", &S::lpszMatTH0DEV, Param, One, Always},
      {"X0DEV", &S::lpszMatX0DEV, State, One, Always},
      {"G", &S::lpszMatG, Control, State, Always},
      {"g", &S::lpszMatg, Control, One, Always},
      {"N", &S::lpszMatN, Param, Control, Always},
  };
  return specs;
}

std::string CellName(const char* matrix, int i, int j) {
  return std::string(matrix) + std::to_string(i) + "," + std::to_string(j);
}

void BuildStore(const StoreShape& shape) {
  ResetModelStore();
  ModelStore& s = model;
  // Keeps a size and its text in step. With the default periods 0 to 3, nPeriods becomes 3 - 0 + 1
  // = 4 and nt 3; nt is computed from the stored nPeriods, so its line has to come after that one.
  auto set = [](int& count, SizeText& text, int value) {
    count = value;
    text = std::to_string(value);
  };
  set(s.n, s.szN, shape.n);
  set(s.m, s.szM, shape.m);
  set(s.l, s.szL, shape.l);
  set(s.np, s.szNp, shape.np);
  set(s.nSizeObservations, s.szNy, shape.ny);
  set(s.nmc, s.szNmc, 5);
  set(s.nInitialPeriod, s.szInitialPeriod, shape.nInitialPeriod);
  set(s.nTerminalPeriod, s.szTerminalPeriod, shape.nTerminalPeriod);
  set(s.nPeriods, s.szPeriods, shape.nTerminalPeriod - shape.nInitialPeriod + 1);
  set(s.nt, s.szNt, s.nPeriods - 1);
  set(s.nMaxLead, s.szMaxLead, shape.nMaxLead);
  set(s.nIterLimit, s.szIterLimit, 20);
  s.szTolerance = "0.0001";
  s.dTolerance = 0.0001;
  s.iCriterionForm = 400;
  s.iSystemForm = shape.iSystemForm;
  s.iForwardVars = shape.iForwardVars;
  s.iPolicyToParam = 407;
  s.iWForm = shape.iWForm;
  s.iLambdaForm = shape.iLambdaForm;
  s.iXdesForm = shape.iXdesForm;
  s.iUdesForm = shape.iUdesForm;
  s.iZForm = shape.iZForm;
  s.iStochasticTerms = shape.iStochasticTerms;
  s.iRandomSource = 455;
  // The allocations take no arguments and go by the store, so the sizes and option codes have to
  // be in place first.
  AllocVarNamesAndResults();
  AllocModelMatrices();
  for (const MatrixSpec& spec : ModelMatrices()) {
    CellMatrix& c = s.*spec.member;
    // The bounds come from the matrix itself, so the names fit whatever shape the allocation gave
    // it. Names are 1-based: c(1, 2) of B holds "B2,3".
    for (int i = 0; i < c.Rows(); ++i)
      for (int j = 0; j < c.Cols(); ++j) c(i, j) = CellName(spec.name, i + 1, j + 1);
  }
  auto fill = [](auto& list, const char* stem) {
    for (std::size_t k = 0; k < list.size(); ++k) list[k] = stem + std::to_string(k + 1);
  };
  fill(s.lpszStateAcronyms, "sa");
  fill(s.lpszStateNames, "sn");
  fill(s.lpszControlAcronyms, "ca");
  fill(s.lpszControlNames, "cn");
  fill(s.lpszExogAcronyms, "ea");
  fill(s.lpszExogNames, "en");
  fill(s.lpszParamAcronyms, "pa");
  fill(s.lpszParamNames, "pn");
  fill(s.lpszObsAcronyms, "oa");
  fill(s.lpszObsNames, "on");
  fill(s.lpszPeriodLabels, "t");
}

// Kept(2, 4) gives 1, 2, 0, 0 and Kept(3, 2) gives 1, 2. With equal counts it is the identity,
// which ExpectMatrixMapped uses for a dimension that did not change.
IndexMap Kept(int oldCount, int newCount) {
  IndexMap map(static_cast<std::size_t>(newCount), 0);
  for (int i = 0; i < std::min(oldCount, newCount); ++i) map[static_cast<std::size_t>(i)] = i + 1;
  return map;
}

// Dropped(4, 2) gives 1, 3, 4. A k outside 1..oldCount drops nothing.
IndexMap Dropped(int oldCount, int k) {
  IndexMap map;
  for (int i = 1; i <= oldCount; ++i)
    if (i != k) map.push_back(i);
  return map;
}

void ExpectMatrixMapped(const MatrixSpec& spec, const CellMatrix& before, const CellMatrix& after,
                        Dim dim, const IndexMap& map) {
  SCOPED_TRACE(spec.name);
  ASSERT_EQ(after.Exists(), before.Exists());
  if (!before.Exists()) return;
  // A matrix with the changed kind on both sides, such as A, is mapped in rows and columns at
  // once. If state 2 of 3 is dropped, the map is 1, 3, A becomes 2 by 2, and after(1, 0) must hold
  // "A3,1".
  const IndexMap rows = spec.rows == dim ? map : Kept(before.Rows(), before.Rows());
  const IndexMap cols = spec.cols == dim ? map : Kept(before.Cols(), before.Cols());
  ASSERT_EQ(after.Rows(), static_cast<int>(rows.size()));
  ASSERT_EQ(after.Cols(), static_cast<int>(cols.size()));
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < cols.size(); ++j) {
      const bool kept = rows[i] != 0 && cols[j] != 0;
      const std::string want = kept ? before(rows[i] - 1, cols[j] - 1).str() : "0";
      ASSERT_EQ(after(static_cast<int>(i), static_cast<int>(j)), want)
          << "cell " << i + 1 << "," << j + 1;
    }
}

void TransformTest::SetUp() {
  HeadlessTest::SetUp();
  ResetModelStore();
  expected_.clear();
}

void TransformTest::StartCase() {
  ResetAll();
  ResetModelStore();
  expected_.clear();
}

void TransformTest::EndCase() {
  // A fatal failure in CheckBoxes returns only from CheckBoxes, so the two checks below still run.
  CheckBoxes();
  EXPECT_THAT(headless::Failures(), ::testing::IsEmpty());
  EXPECT_EQ(headless::PendingScripts(), 0);
}

void TransformTest::TearDown() {
  // The boxes are not compared here; a test has to call CheckBoxes or EndCase itself.
  ResetModelStore();
  HeadlessTest::TearDown();
}

// Calls add up: boxes queued later in the same case are expected after the earlier ones.
void TransformTest::QueueBoxes(const std::vector<ExpectedBox>& boxes) {
  for (const ExpectedBox& box : boxes) {
    expected_.push_back(box);
    headless::ExpectBox(box.answer);
  }
}

void TransformTest::CheckBoxes() {
  const std::vector<ShownBox>& shown = headless::ShownBoxes();
  // Fatal, since the loop indexes both lists by the same counter.
  ASSERT_EQ(shown.size(), expected_.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE("box " + std::to_string(i + 1));
    EXPECT_EQ(shown[i].text, expected_[i].text);
    EXPECT_EQ(shown[i].caption, expected_[i].caption);
    EXPECT_EQ(shown[i].type, expected_[i].type);
    EXPECT_EQ(shown[i].owner, HWND{});
  }
}

ExpectedBox Done(std::string text) {
  return {std::move(text), "Transformation", MB_OK, IDOK};
}
