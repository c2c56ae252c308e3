/*
 * Fills the global model store with a complete test model, compares two stores field by field, and
 * gives each test a reset store, an empty box script and a folder of its own. One list of matrix
 * names and member pointers drives both the filling and the comparison, so a matrix added to the
 * name table is covered by both. Building runs in a fixed order: sizes and option codes, then
 * allocation, then labels and cells.
 */
#include "tests/model/model_testing.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "matrix/numtext.h"
#include "model/matrix_names.h"

namespace modeltest {

// The list is built on the first call and shared afterwards. Its entries are pointers to members,
// not to matrices, so the same list works on any store through s.*member.
const std::vector<std::pair<const char*, CellMatrix ModelStore::*>>& ModelMatrices() {
  static const std::vector<std::pair<const char*, CellMatrix ModelStore::*>> all = [] {
    std::vector<std::pair<const char*, CellMatrix ModelStore::*>> named;
    // The pointer refers to the name table's own characters. The names there must end in a null
    // and live as long as this list.
    for (const ModelMatrixName& m : kModelMatrixNames) named.emplace_back(m.name.data(), m.member);
    return named;
  }();
  return all;
}

// The store holds a size both as a number and as text. Setting them together keeps them in step,
// and ExpectSameModel compares both.
void SetSize(int& value, SizeText& text, int v) {
  value = v;
  text = FormatInt("%d", v);
}

void Fill(CellMatrix& cells, std::vector<const char*> texts) {
  // A wrong number of texts fails the test and leaves the cells alone. The assertion returns from
  // this function only, so the calling test goes on.
  ASSERT_EQ(cells.Cells().size(), texts.size());
  for (std::size_t k = 0; k < texts.size(); ++k) cells.Cells()[k] = texts[k];
}

namespace {

// Numbers the entries from 1, so the stem "st" gives st1, st2 and so on. The list keeps its
// length; an empty one stays empty.
template <class List>
void Label(List& list, const std::string& stem) {
  for (std::size_t k = 0; k < list.size(); ++k) list[k] = stem + std::to_string(k + 1);
}

// Whether the model file holds the matrix for these options (the always-present matrices of
// the measurement-error level and N are stored only when their options ask for them).
bool CarriedByFile(const Options& o, std::string_view name) {
  // These ten names are carried or left out together, depending on the level alone.
  static const std::vector<std::string_view> measurement = {
      "D", "H", "SIXX0", "SITX0", "R", "GAM", "ZETAS", "ETAS", "TH0DEV", "X0DEV"};
  if (std::find(measurement.begin(), measurement.end(), name) != measurement.end())
    return o.level == 1728;
  if (name == "N") return o.policy == 407;
  // With forward 405 and lead 2, D1, D2, DHAT1 and DHAT2 are carried while D3 and DHAT3 are not.
  // With any other forward code none of the six is.
  for (int k = 1; k <= 3; ++k) {
    if (name == "D" + std::to_string(k) || name == "DHAT" + std::to_string(k))
      return o.forward == 405 && k <= o.lead;
  }
  return true;
}

}  // namespace

// Works on the global store without resetting it, so a field that is not set here keeps its
// earlier value. Call it on a fresh store when the result has to be predictable.
void BuildModel(const Options& o) {
  ModelStore& s = model;
  SetSize(s.n, s.szN, 2);
  SetSize(s.m, s.szM, 2);
  SetSize(s.l, s.szL, 1);
  SetSize(s.np, s.szNp, 2);
  SetSize(s.nSizeObservations, s.szNy, 2);
  SetSize(s.nmc, s.szNmc, 5);
  SetSize(s.nInitialPeriod, s.szInitialPeriod, 1);
  SetSize(s.nTerminalPeriod, s.szTerminalPeriod, 4);
  // Must agree with the two sizes above: periods 1 to 4 make 4.
  SetSize(s.nPeriods, s.szPeriods, 4);
  SetSize(s.nt, s.szNt, 3);
  SetSize(s.nMaxLead, s.szMaxLead, o.lead);
  SetSize(s.nIterLimit, s.szIterLimit, 25);
  // SetSize handles whole numbers only, so the tolerance's text and number are written separately
  // and have to mean the same value.
  s.szTolerance = "1e-05";
  s.dTolerance = 1e-5;
  s.szModelName = "Two-state test model";
  s.szModelAcronym = "TWOSTATE";
  // The caller's options are plain integers and are cast without a check, so a test can ask for
  // any code.
  s.iSystemForm = static_cast<OptionCode>(o.system);
  s.iForwardVars = static_cast<OptionCode>(o.forward);
  s.iZForm = static_cast<OptionCode>(o.z);
  s.iWForm = static_cast<OptionCode>(o.w);
  s.iLambdaForm = static_cast<OptionCode>(o.lambda);
  s.iXdesForm = static_cast<OptionCode>(o.xdes);
  s.iUdesForm = static_cast<OptionCode>(o.udes);
  s.iStochasticTerms = static_cast<OptionCode>(o.level);
  s.iPolicyToParam = static_cast<OptionCode>(o.policy);
  s.iCriterionForm = static_cast<OptionCode>(o.criterion);
  s.iOption450 = 451;
  s.iOption452 = 452;
  s.iRandomSource = 455;
  s.wOption313 = 9;
  s.bRandomTheta0 = 1;
  s.bTheta0Different = 1;
  s.bNoiseMeasEq = 1;
  s.bResultsOut = 1;
  s.bPeriodsAsColumns = 1;
  s.bResultsFullTable = 1;
  // Allocation has to follow the sizes and codes and come before the labels, because Label only
  // fills entries that a list already has.
  AllocVarNamesAndResults();
  AllocModelMatrices();
  Label(s.lpszStateAcronyms, "st");
  // The leading and trailing blanks are deliberate content: a reader or writer that trims names
  // fails the comparison.
  Label(s.lpszStateNames, " state name ");
  Label(s.lpszControlAcronyms, "co");
  Label(s.lpszControlNames, "control name ");
  Label(s.lpszExogAcronyms, "ex");
  Label(s.lpszExogNames, "exogenous ");
  Label(s.lpszPeriodLabels, "1999q");
  Label(s.lpszParamAcronyms, "pa");
  Label(s.lpszParamNames, "parameter ");
  Label(s.lpszObsAcronyms, "ob");
  Label(s.lpszObsNames, "observed ");
  for (const auto& [name, member] : ModelMatrices()) {
    // A matrix that the file leaves out keeps what allocation gave it. A text put there would be
    // missing after a save and a read, and the comparison would fail.
    if (!CarriedByFile(o, name)) continue;
    CellMatrix& c = s.*member;
    // The text is the name, row and column, counted from 0 here: A.0.1 is the second cell of A's
    // first row. The dots keep row 1, column 11 apart from row 11, column 1.
    for (int i = 0; i < c.Rows(); ++i)
      for (int j = 0; j < c.Cols(); ++j)
        c(i, j) = std::string(name) + "." + std::to_string(i) + "." + std::to_string(j);
  }
  // The blanks at both ends and the carriage return are there to expose any trimming or line-end
  // translation.
  s.lpszDescription = "  First line\r\nsecond line, with trailing blanks  ";
}

// Differing values are all reported in one run, but the first matrix that differs in presence or
// shape ends the comparison.
void ExpectSameModel(const ModelStore& e, const ModelStore& a) {
  // This array and the next are matched by position, so a new size must go into both at the same
  // place. A failure prints only that position: "size 9" is nIterLimit.
  const int es[] = {e.n,
                    e.m,
                    e.l,
                    e.np,
                    e.nSizeObservations,
                    e.nmc,
                    e.nInitialPeriod,
                    e.nTerminalPeriod,
                    e.nMaxLead,
                    e.nIterLimit,
                    e.nPeriods,
                    e.nt};
  const int as[] = {a.n,
                    a.m,
                    a.l,
                    a.np,
                    a.nSizeObservations,
                    a.nmc,
                    a.nInitialPeriod,
                    a.nTerminalPeriod,
                    a.nMaxLead,
                    a.nIterLimit,
                    a.nPeriods,
                    a.nt};
  for (std::size_t k = 0; k < std::size(es); ++k) EXPECT_EQ(es[k], as[k]) << "size " << k;
  // Compared exactly, without a margin, so the value read back must be the very same double.
  EXPECT_EQ(e.dTolerance, a.dTolerance);
  // Pointers to members let one list serve both stores, so the two sides cannot get out of order.
  const SizeText ModelStore::*texts[] = {&ModelStore::szN,
                                         &ModelStore::szM,
                                         &ModelStore::szL,
                                         &ModelStore::szNp,
                                         &ModelStore::szNy,
                                         &ModelStore::szNmc,
                                         &ModelStore::szInitialPeriod,
                                         &ModelStore::szTerminalPeriod,
                                         &ModelStore::szMaxLead,
                                         &ModelStore::szIterLimit,
                                         &ModelStore::szTolerance,
                                         &ModelStore::szPeriods,
                                         &ModelStore::szNt};
  for (auto t : texts) EXPECT_EQ(e.*t, a.*t);
  EXPECT_EQ(e.szModelName, a.szModelName);
  EXPECT_EQ(e.szModelAcronym, a.szModelAcronym);
  EXPECT_EQ(e.lpszDescription, a.lpszDescription);
  // Flags share the type of the option codes and are checked in the same loop. A failure names the
  // position counted from 0, so "code or flag 11" is iOption450.
  const OptionCode ModelStore::*codes[] = {&ModelStore::iCriterionForm,
                                           &ModelStore::iSystemForm,
                                           &ModelStore::iForwardVars,
                                           &ModelStore::iPolicyToParam,
                                           &ModelStore::iZForm,
                                           &ModelStore::iWForm,
                                           &ModelStore::iLambdaForm,
                                           &ModelStore::iXdesForm,
                                           &ModelStore::iUdesForm,
                                           &ModelStore::iStochasticTerms,
                                           &ModelStore::iRandomSource,
                                           &ModelStore::iOption450,
                                           &ModelStore::iOption452,
                                           &ModelStore::bDeterministic,
                                           &ModelStore::bAdditiveNoise,
                                           &ModelStore::bParamUncertainty,
                                           &ModelStore::bMeasError,
                                           &ModelStore::bRandomTheta0,
                                           &ModelStore::bTheta0Different,
                                           &ModelStore::bRandomX0,
                                           &ModelStore::bNoiseSystemEq,
                                           &ModelStore::bNoiseMeasEq,
                                           &ModelStore::bNoiseParamEq,
                                           &ModelStore::bResultsOut,
                                           &ModelStore::bResultsDebugPrint,
                                           &ModelStore::bPeriodsAsColumns,
                                           &ModelStore::bPeriodsAsRows,
                                           &ModelStore::bResultsShowOpt,
                                           &ModelStore::bResultsOptDes,
                                           &ModelStore::bResultsFullTable};
  for (std::size_t k = 0; k < std::size(codes); ++k)
    EXPECT_EQ(e.*codes[k], a.*codes[k]) << "code or flag " << k;
  EXPECT_EQ(e.wOption313, a.wOption313);
  EXPECT_EQ(e.lpszStateAcronyms, a.lpszStateAcronyms);
  EXPECT_EQ(e.lpszStateNames, a.lpszStateNames);
  EXPECT_EQ(e.lpszControlAcronyms, a.lpszControlAcronyms);
  EXPECT_EQ(e.lpszControlNames, a.lpszControlNames);
  EXPECT_EQ(e.lpszExogAcronyms, a.lpszExogAcronyms);
  EXPECT_EQ(e.lpszExogNames, a.lpszExogNames);
  EXPECT_EQ(e.lpszPeriodLabels, a.lpszPeriodLabels);
  EXPECT_EQ(e.lpszParamAcronyms, a.lpszParamAcronyms);
  EXPECT_EQ(e.lpszParamNames, a.lpszParamNames);
  EXPECT_EQ(e.lpszObsAcronyms, a.lpszObsAcronyms);
  EXPECT_EQ(e.lpszObsNames, a.lpszObsNames);
  for (const auto& [name, member] : ModelMatrices()) {
    const CellMatrix& x = e.*member;
    const CellMatrix& y = a.*member;
    // Presence and shape are asserted before the cells are touched: the loops run over x's rows
    // and columns and would index outside a smaller y.
    ASSERT_EQ(x.Exists(), y.Exists()) << name;
    ASSERT_EQ(x.Rows(), y.Rows()) << name;
    ASSERT_EQ(x.Cols(), y.Cols()) << name;
    for (int i = 0; i < x.Rows(); ++i)
      for (int j = 0; j < x.Cols(); ++j) EXPECT_EQ(x(i, j), y(i, j)) << name << " " << i << j;
  }
}

// Binary mode keeps carriage returns as they are in the file. A file that is missing or cannot be
// opened gives an empty string, the same as an empty file, so a test for existence needs content
// to compare.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Replaces any earlier content. The length comes from the view, so null bytes are written too. The
// folder must exist already, as a failed open is not reported here.
void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ModelTest::SetUp() {
  ResetModelStore();
  headless::Reset();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The name is made of the suite and the test, as in
  // pelki-model-BadInputTest-MissingFileIsNotRead, so different tests can run side by side.
  dir_ = std::filesystem::temp_directory_path() /
         (std::string("pelki-model-") + info->test_suite_name() + "-" + info->name());
  // An interrupted run may have left the folder behind with files in it.
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
}

void ModelTest::TearDown() {
  // Has to come before the reset of the box script. A box that no test step queued fails the test
  // here, so tests need not check for stray boxes themselves.
  EXPECT_EQ(headless::UnexpectedBoxCount(), 0);
  std::error_code ignored;
  // A test may have taken away write permission and ended early, and then the folder's files could
  // not be removed. Errors go into a code that is ignored, since a throw here would hide the
  // test's own result.
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(dir_, ignored);
  headless::Reset();
  ResetModelStore();
}

}  // namespace modeltest
