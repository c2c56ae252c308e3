// Stores built in code for the transformation tests: small models whose every cell and label
// names its own place ("B2,3" is cell (2, 3) of B, "sa2" the second state acronym), so that a
// test can tell where each one went after a reshape. A test checks the boxes it expected and
// nothing else was shown.
#pragma once

#include <string>
#include <vector>

#include "model/store.h"
#include "platform/messagebox.h"
#include "tests/platform/headless_fixture.h"

// The dimensions a model matrix or list can have.
enum class Dim { State, Control, Exog, Obs, Param, Periods, Horizon, One, Three };

struct StoreShape {
  int n = 3, m = 3, l = 3, np = 3, ny = 3;
  int nInitialPeriod = 0, nTerminalPeriod = 3;
  int nMaxLead = 2;
  OptionCode iSystemForm = 402, iForwardVars = 405, iWForm = 413, iLambdaForm = 415,
             iXdesForm = 417, iUdesForm = 420, iZForm = 410, iStochasticTerms = 1728;
};

// One model matrix: its member, its two dimensions, and whether the transformations reshape it
// for a change of a dimension at the store's current option codes.
struct MatrixSpec {
  const char* name;
  CellMatrix ModelStore::*member;
  Dim rows;
  Dim cols;
  bool (*reshaped)(const ModelStore&, Dim);
};
const std::vector<MatrixSpec>& ModelMatrices();

// Fills the store: the sizes with their texts, the option codes, every list and matrix the
// codes call for, each cell and slot holding its own name.
void BuildStore(const StoreShape& shape);
std::string CellName(const char* matrix, int i, int j);  // 1-based

// Where each element of a dimension came from after a change: the old 1-based index, or 0 for
// a new element.
using IndexMap = std::vector<int>;
IndexMap Kept(int oldCount, int newCount);  // 1..min, then new ones
IndexMap Dropped(int oldCount, int k);      // 1..old without k

// Checks a matrix against its snapshot: its dimensions of kind `dim` follow `map`, the others
// are unchanged; "0" in new cells.
void ExpectMatrixMapped(const MatrixSpec& spec, const CellMatrix& before, const CellMatrix& after,
                        Dim dim, const IndexMap& map);

struct ExpectedBox {
  std::string text;
  std::string caption;
  UINT type;
  int answer;
};

class TransformTest : public HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Queues the answers of the boxes, in order; CheckBoxes compares what was shown.
  void QueueBoxes(const std::vector<ExpectedBox>& boxes);
  void CheckBoxes();
  // For tests that run a table of cases: each case starts from a fresh window layer and store
  // and ends with the checks of the fixture's end.
  void StartCase();
  void EndCase();

 private:
  std::vector<ExpectedBox> expected_;
};

// A box of the transformations' usual kind: no owner, OK only, caption "Transformation".
ExpectedBox Done(std::string text);
