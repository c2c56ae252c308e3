/*
 * Checks how the text cells of the model store become the numeric arrays the solvers work on. A
 * test picks the input forms in StoreOptions, builds the store with MakeStore, writes the cells
 * and then calls a reader, whose output it compares with values worked out by hand. The order
 * matters, because the options decide which forms the store is built for and the readers take
 * their input from the global model. Several tests put a nonzero number in an output first, to
 * show that a zero was written and not just left there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "matrix/debugflags.h"
#include "solvers/deterministic/inputs.h"
#include "solvers/deterministic/solve_arrays.h"
#include "store_fixture.h"

namespace {

using Inputs = SolverTest;

// Reading stops at the first character that does not fit, and text with no number gives 0. So
// "1.5e2x" is 150 as a double, while as an integer "2.9" stops at the point and gives 2, and "
// -0.25" gives 0.
TEST_F(Inputs, CellTextFollowsTheAtofAndAtoiRules) {
  CellMatrix cells(1, 4);
  SetCells(cells, {"1.5e2x", "abc", "2.9", " -0.25"});
  DoubleMatrix M = mat2(1, 1, 1, 4);
  cellstom(1, 1, 1, 4, cells, M);
  EXPECT_EQ(M[1][1], 150.0);
  EXPECT_EQ(M[1][2], 0.0);
  EXPECT_EQ(M[1][3], 2.9);
  EXPECT_EQ(M[1][4], -0.25);
  IntMatrix IM = imat2(1, 1, 1, 4);
  cellstoim(1, 1, 1, 4, cells, IM);
  EXPECT_EQ(IM[1][3], 2);
  EXPECT_EQ(IM[1][4], 0);
}

TEST_F(Inputs, CellsOutsideTheStoreMatrixReadZero) {
  // An absent matrix (a level without parameters) and one smaller than the range asked for.
  const CellMatrix absent;
  CellMatrix small(1, 1);
  SetCells(small, {"4"});
  DoubleMatrix M = mat2(1, 2, 0, 1);
  // The nines must be overwritten: an absent matrix sets the whole range to 0 and does not leave
  // old values in place.
  M[1][0] = M[1][1] = M[2][0] = M[2][1] = 9.0;
  cellstom(1, 2, 0, 1, absent, M);
  EXPECT_EQ(M[1][0], 0.0);
  EXPECT_EQ(M[2][1], 0.0);
  cellstom(1, 2, 0, 1, small, M);
  // The first cell goes to the start of the range asked for, here column 0, and not to the column
  // with the same number.
  EXPECT_EQ(M[1][0], 4.0);
  EXPECT_EQ(M[1][1], 0.0);
  EXPECT_EQ(M[2][0], 0.0);
}

// One form of an input: the options and cells it is given, and the path it must produce.
struct FormCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  std::string name;
  // Runs before MakeStore, since it chooses the forms; cells runs after it, since it writes into
  // the store that was built.
  std::function<void(StoreOptions&)> options;
  std::function<void()> cells;
  // The lambdas spell out the reference as their return type. Without it they would return a copy,
  // and the reference handed on from here would refer to a destroyed temporary.
  std::function<const DoubleMatrix&(const SystemArrays&)> output;
  int lo;
  std::vector<double> expected;  // row 1 over columns lo..
};

class InputForms : public SolverTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(InputForms, SpreadOverThePeriods) {
  const FormCase& c = GetParam();
  StoreOptions o;
  // Three periods give control paths the columns 0 to 2 and state paths the columns 0 to 3, so the
  // two kinds differ in length.
  o.T = 3;
  c.options(o);
  MakeStore(o);
  SetCells(model.lpszMatA, {"1"});
  SetCells(model.lpszMatB, {"1"});
  c.cells();
  SystemArrays s(1, 1, 3);
  // The fifth argument is 0 for the quadratic criterion (401) and 1 for the tracking form (400),
  // so it has to follow the option the case chose.
  EXPECT_EQ(ReadSystemArrays(1, 1, 1, 3, o.iCriterionForm == 401 ? 0 : 1, 0, s), 1);
  const DoubleMatrix& out = c.output(s);
  ASSERT_EQ(out.ncl(), c.lo);
  // This has to stop the test on a mismatch, because the loop below uses the column count to index
  // expected and could run past its end.
  ASSERT_EQ(out.Cols(), static_cast<int>(c.expected.size()));
  for (int k = 0; k < out.Cols(); ++k) EXPECT_EQ(out[1][c.lo + k], c.expected[k]) << k;
}

// The cases pair the forms an input can take, constant or varying over time, and pick the array in
// which the result must appear. Values that differ from period to period would reveal a shifted
// column; repeated values show that a single cell was spread over the path.
INSTANTIATE_TEST_SUITE_P(
    Forms, InputForms,
    ::testing::Values(FormCase{"ConstantZ",
                               [](StoreOptions&) {},
                               [] {
                                 // The constant term is C times Z, 2 * 1 = 2, repeated for each of
                                 // the three periods.
                                 SetCells(model.lpszMatZ, {"1"});
                                 SetCells(model.lpszMatC, {"2"});
                               },
                               [](const SystemArrays& s) -> const DoubleMatrix& { return s.cs; },
                               0,
                               {2, 2, 2}},
                      FormCase{"TimeVaryingZ",
                               [](StoreOptions& o) { o.iZForm = 411; },
                               [] {
                                 // Z changes by period while C stays 2, which gives 2 * 1, 2 * 2
                                 // and 2 * 3.
                                 SetCells(model.lpszMatZT, {"1", "2", "3"});
                                 SetCells(model.lpszMatC, {"2"});
                               },
                               [](const SystemArrays& s) -> const DoubleMatrix& { return s.cs; },
                               0,
                               {2, 4, 6}},
                      FormCase{"ConstantW",
                               [](StoreOptions& o) { o.iWForm = 412; },
                               [] { SetCells(model.lpszMatW, {"1"}); },
                               [](const SystemArrays& s) -> const DoubleMatrix& { return s.ws; },
                               0,
                               {1, 1, 1, 1}},
                      FormCase{"TerminalDifferentW",
                               [](StoreOptions& o) { o.iWForm = 413; },
                               [] {
                                 // W fills periods 0 to 2, and WN replaces it in the terminal
                                 // period 3 only.
                                 SetCells(model.lpszMatW, {"1"});
                                 SetCells(model.lpszMatWN, {"5"});
                               },
                               [](const SystemArrays& s) -> const DoubleMatrix& { return s.ws; },
                               0,
                               {1, 1, 1, 5}},
                      FormCase{"TimeVaryingW",
                               [](StoreOptions&) {},
                               [] {
                                 // No option is set, as the default form of W already varies over
                                 // time; the first cell is period 0 and the fourth is the terminal
                                 // period.
                                 SetCells(model.lpszMatWT, {"1", "2", "3", "4"});
                               },
                               [](const SystemArrays& s) -> const DoubleMatrix& { return s.ws; },
                               0,
                               {1, 2, 3, 4}},
                      FormCase{"ConstantLambda",
                               [](StoreOptions& o) { o.iLambdaForm = 415; },
                               [] { SetCells(model.lpszMatLAMBDA, {"2"}); },
                               [](const SystemArrays& s) -> const DoubleMatrix& { return s.lams; },
                               0,
                               {2, 2, 2}},
                      FormCase{"TimeVaryingLambda",
                               [](StoreOptions&) {},
                               [] {
                                 // There are three cells and not four, because controls end at
                                 // period T-1 and have no terminal weight.
                                 SetCells(model.lpszMatLAMBDAT, {"1", "2", "3"});
                               },
                               [](const SystemArrays& s) -> const DoubleMatrix& { return s.lams; },
                               0,
                               {1, 2, 3}},
                      FormCase{"ConstantXdes",
                               [](StoreOptions& o) { o.iXdesForm = 417; },
                               [] { SetCells(model.lpszMatXDES, {"7"}); },
                               [](const SystemArrays& s) -> const DoubleMatrix& { return s.xtws; },
                               0,
                               {7, 7, 7, 7}},
                      FormCase{"TimeVaryingXdes",
                               [](StoreOptions&) {},
                               [] {
                                 SetCells(model.lpszMatXDEST, {"1", "2", "3", "4"});
                               },
                               [](const SystemArrays& s) -> const DoubleMatrix& { return s.xtws; },
                               0,
                               {1, 2, 3, 4}},
                      FormCase{"ConstantUdes",
                               [](StoreOptions& o) { o.iUdesForm = 420; },
                               [] { SetCells(model.lpszMatUDES, {"3"}); },
                               [](const SystemArrays& s) -> const DoubleMatrix& { return s.utws; },
                               0,
                               {3, 3, 3}},
                      FormCase{"TimeVaryingUdes",
                               [](StoreOptions&) {},
                               [] {
                                 SetCells(model.lpszMatUDEST, {"1", "2", "3"});
                               },
                               [](const SystemArrays& s) -> const DoubleMatrix& { return s.utws; },
                               0,
                               {1, 2, 3}},
                      FormCase{"TrackingLinearStateWeights",
                               [](StoreOptions& o) { o.iCriterionForm = 400; },
                               [] {
                                 // Expanding the tracking criterion leaves the linear weight -W
                                 // xdes: -1 * 1 = -1, -2 * -1 = 2, -3 * 0.5 = -1.5 and -4 * 2 =
                                 // -8.
                                 SetCells(model.lpszMatWT, {"1", "2", "3", "4"});
                                 SetCells(model.lpszMatXDEST, {"1", "-1", "0.5", "2"});
                               },
                               [](const SystemArrays& s) -> const DoubleMatrix& { return s.wlin; },
                               0,
                               {-1, 2, -1.5, -8}},
                      FormCase{
                          "TrackingLinearControlWeights",
                          [](StoreOptions& o) { o.iCriterionForm = 400; },
                          [] {
                            // The controls follow the same rule with -Lambda udes: -2 * 1 = -2, -3
                            // * -2 = 6 and -4 * 0.25 = -1.
                            SetCells(model.lpszMatLAMBDAT, {"2", "3", "4"});
                            SetCells(model.lpszMatUDEST, {"1", "-2", "0.25"});
                          },
                          [](const SystemArrays& s) -> const DoubleMatrix& { return s.lamlin; },
                          0,
                          {-2, 6, -1}},
                      FormCase{"QuadraticFormHasNoLinearWeights",
                               [](StoreOptions&) {},
                               [] {
                                 // These are the cells of the tracking case above, so the zeros
                                 // come from the criterion form and not from empty input.
                                 SetCells(model.lpszMatWT, {"1", "2", "3", "4"});
                                 SetCells(model.lpszMatXDEST, {"1", "-1", "0.5", "2"});
                               },
                               [](const SystemArrays& s) -> const DoubleMatrix& { return s.wlin; },
                               0,
                               {0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<FormCase>& info) { return info.param.name; });

TEST_F(Inputs, TrackingFormHasNoCrossWeights) {
  StoreOptions o;
  o.iCriterionForm = 400;
  MakeStore(o);
  SystemArrays s(1, 1, 1);
  // A leftover value here would add a cross term to the criterion, so the reader has to clear F
  // and not merely skip it.
  s.F[1][1] = 9.0;
  ReadSystemArrays(1, 1, 1, 1, 1, 0, s);
  EXPECT_EQ(s.F[1][1], 0.0);
}

// The system of a Tarsel-form store after the conversion, against a regular-form store that
// holds the regular form worked out by hand.
TEST_F(Inputs, TarselFormBecomesTheRegularFormWorkedByHand) {
  StoreOptions o;
  o.n = 2;
  o.T = 2;
  o.iSystemForm = 403;
  o.iForwardVars = 405;
  o.nMaxLead = 3;
  MakeStore(o);
  // I - A0 = [1 -0.5; 0 1], whose inverse is [1 0.5; 0 1].
  SetCells(model.lpszMatA0, {"0", "0.5", "0", "0"});
  // Each matrix is multiplied from the left by the inverse [1 0.5; 0 1], which adds half of row 2
  // to row 1. For A1 this gives [1 + 1.5, 2 + 2; 3, 4], the A of the regular store below.
  SetCells(model.lpszMatA1, {"1", "2", "3", "4"});
  SetCells(model.lpszMatB1, {"1", "2"});
  SetCells(model.lpszMatC1, {"1", "0"});
  SetCells(model.lpszMatZ, {"2"});
  SetCells(model.lpszMatDHAT1, {"1", "0", "0", "1"});
  // The leads are converted the same way: row 2 of DHAT2 is (2, 0), so row 1 of D2 becomes (1, 0),
  // and the 4 in DHAT3 puts a 2 above it.
  SetCells(model.lpszMatDHAT2, {"0", "0", "2", "0"});
  SetCells(model.lpszMatDHAT3, {"0", "0", "0", "4"});
  SystemArrays tarsel(2, 1, 2);
  indatsys(2, 1, 1, 2, 1, tarsel.A, tarsel.B, tarsel.cs, tarsel.D1, tarsel.D2, tarsel.D3);

  // The store can be rebuilt now, since the converted system is already held in the tarsel arrays.
  o.iSystemForm = 402;
  MakeStore(o);
  SetCells(model.lpszMatA, {"2.5", "4", "3", "4"});
  SetCells(model.lpszMatB, {"2", "2"});
  SetCells(model.lpszMatC, {"1", "0"});
  SetCells(model.lpszMatZ, {"2"});
  SetCells(model.lpszMatD1, {"1", "0.5", "0", "1"});
  SetCells(model.lpszMatD2, {"1", "0", "2", "0"});
  SetCells(model.lpszMatD3, {"0", "2", "0", "4"});
  SystemArrays regular(2, 1, 2);
  indatsys(2, 1, 1, 2, 1, regular.A, regular.B, regular.cs, regular.D1, regular.D2, regular.D3);

  for (int i = 1; i <= 2; ++i) {
    for (int j = 1; j <= 2; ++j) {
      // The comparison allows a few units in the last place, since one side went through a matrix
      // inversion and the other was typed in.
      EXPECT_DOUBLE_EQ(tarsel.A[i][j], regular.A[i][j]) << i << j;
      EXPECT_DOUBLE_EQ(tarsel.D1[i][j], regular.D1[i][j]) << i << j;
      EXPECT_DOUBLE_EQ(tarsel.D2[i][j], regular.D2[i][j]) << i << j;
      EXPECT_DOUBLE_EQ(tarsel.D3[i][j], regular.D3[i][j]) << i << j;
    }
    EXPECT_DOUBLE_EQ(tarsel.B[i][1], regular.B[i][1]) << i;
    for (int k = 0; k <= 1; ++k) EXPECT_DOUBLE_EQ(tarsel.cs[i][k], regular.cs[i][k]) << i << k;
  }
}

TEST_F(Inputs, TarselFormWithHalfIdentityDoublesA1) {
  StoreOptions o;
  o.n = 2;
  o.iSystemForm = 403;
  MakeStore(o);
  // I - A0 is half the identity and its inverse is twice the identity, so each entry of A1
  // doubles, such as -2 to -4 and 0.25 to 0.5.
  SetCells(model.lpszMatA0, {"0.5", "0", "0", "0.5"});
  SetCells(model.lpszMatA1, {"1", "-2", "3", "0.25"});
  SystemArrays s(2, 1, 1);
  indatsys(2, 1, 1, 1, 0, s.A, s.B, s.cs, s.D1, s.D2, s.D3);
  EXPECT_DOUBLE_EQ(s.A[1][1], 2.0);
  EXPECT_DOUBLE_EQ(s.A[1][2], -4.0);
  EXPECT_DOUBLE_EQ(s.A[2][1], 6.0);
  EXPECT_DOUBLE_EQ(s.A[2][2], 0.5);
}

// Which forward-variable matrices the lead reads (every D cell holds 1).
TEST_F(Inputs, ForwardMatricesAreReadUpToTheLead) {
  // Leads 1 to 3 read that many matrices. Leads 0 and 4 lie outside this range and read none, so 4
  // is not cut down to 3. The last case has a valid lead, but its forward argument is 0, which
  // also reads none.
  const struct {
    int lead;
    int forward;
    double d1, d2, d3;
  } cases[] = {{1, 1, 1, 0, 0}, {2, 1, 1, 1, 0}, {3, 1, 1, 1, 1},
               {0, 1, 0, 0, 0}, {4, 1, 0, 0, 0}, {3, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    StoreOptions o;
    o.iForwardVars = 405;
    o.nMaxLead = c.lead;
    MakeStore(o);
    FillCells(model.lpszMatD1, "1");
    FillCells(model.lpszMatD2, "1");
    FillCells(model.lpszMatD3, "1");
    SystemArrays s(1, 1, 1);
    indatsys(1, 1, 1, 1, c.forward, s.A, s.B, s.cs, s.D1, s.D2, s.D3);
    EXPECT_EQ(s.D1[1][1], c.d1) << c.lead;
    EXPECT_EQ(s.D2[1][1], c.d2) << c.lead;
    EXPECT_EQ(s.D3[1][1], c.d3) << c.lead;
  }
}

TEST_F(Inputs, MeasurementNoiseOfPeriodKIsCellColumnKMinusOne) {
  StoreOptions o;
  o.T = 3;
  o.np = 1;
  MakeStore(o);
  model.nSizeObservations = 1;
  // Allocates the matrices with the observation count just set, and has to come before the cells
  // are written.
  AllocModelMatrices();
  SetCells(model.lpszMatZETAS, {"1", "2", "3"});
  SetCells(model.lpszMatETAS, {"4", "5", "6"});
  // zetas covers periods 1 to 3 and etas periods 0 to 2, yet both take their first cell into their
  // first column: 1 goes to zetas[1][1] and 4 to etas[1][0].
  DoubleMatrix d = mat2(1, 1, 1, 1), h = mat2(1, 1, 1, 1), sixx0 = mat2(1, 1, 1, 1),
               sitx0 = mat2(1, 1, 1, 1), r = mat2(1, 1, 1, 1), gam = mat2(1, 1, 1, 1),
               zetas = mat2(1, 1, 1, 3), etas = mat2(1, 1, 0, 2), th0dev = mat2(1, 1, 1, 1),
               x0dev = mat2(1, 1, 1, 1);
  indatmc(1, 1, 1, 3, 1, 1, 0, 0, d, h, sixx0, sitx0, r, gam, zetas, etas, th0dev, x0dev);
  EXPECT_EQ(zetas[1][1], 1.0);
  EXPECT_EQ(zetas[1][3], 3.0);
  EXPECT_EQ(etas[1][0], 4.0);
  EXPECT_EQ(etas[1][2], 6.0);
}

// At the additive-noise level TH0, TH0DIFF, SITT0 and ITHN do not exist: they read 0.
TEST_F(Inputs, ParameterMatricesOfALevelWithoutThemReadZero) {
  StoreOptions o;
  o.np = 2;
  o.iStochasticTerms = 1722;
  MakeStore(o);
  // Makes sure the matrix is really absent; otherwise the zeros below could come from blank cells.
  ASSERT_FALSE(model.lpszMatSITT0.Exists());
  SetCells(model.lpszMatQ, {"3"});
  SystemArrays s(1, 1, 1);
  DoubleMatrix theta0 = mat2(1, 2, 1, 1), theta0diff = mat2(1, 2, 1, 1), sitt0 = mat2(1, 2, 1, 2),
               q = mat2(1, 1, 1, 1), xsis = mat2(1, 1, 0, 0);
  IntMatrix ithn = imat2(1, 2, 1, 3);
  // Nonzero starting values in a corner of each array show that the reader writes the zeros
  // itself.
  sitt0[1][1] = 9.0;
  ithn[2][3] = 9;
  indatolf(1, 1, 1, 1, 2, 0, 0, s.A, s.B, s.cs, s.D1, s.D2, s.D3, s.F, s.lamlin, s.lams, s.utws,
           s.wlin, s.ws, s.x0, s.xtws, theta0, theta0diff, sitt0, q, ithn, xsis);
  EXPECT_EQ(sitt0[1][1], 0.0);
  EXPECT_EQ(ithn[2][3], 0);
  // Q does exist at this level, so its 3 must arrive even though the parameter matrices are
  // absent.
  EXPECT_EQ(q[1][1], 3.0);
}

// A header line that cannot be written (the flag is on, no file is open) loses the header only.
TEST_F(Inputs, AFailedHeaderStillReadsTheCells) {
  StoreOptions o;
  o.iWForm = 412;
  MakeStore(o);
  SetCells(model.lpszMatA, {"0.5"});
  SetCells(model.lpszMatW, {"2"});
  SetCells(model.lpszMatX0, {"3"});
  debugFlags.bQlpDbgSystemEquations = 1;
  SystemArrays s(1, 1, 1);
  // The result 0 reports the header that failed, where the InputForms test expects 1. The values
  // are checked as well, because the return value alone does not tell whether reading went on.
  EXPECT_EQ(ReadSystemArrays(1, 1, 1, 1, 0, 0, s), 0);
  EXPECT_EQ(s.A[1][1], 0.5);
  EXPECT_EQ(s.ws[1][1], 2.0);
  EXPECT_EQ(s.x0[1][1], 3.0);
}

}  // namespace
