/*
 * Turns a button's id into a descriptor of the model matrix behind it. FindDataMatrix picks one of
 * three lookups by id range, and the lookup reads the sizes and option codes from the global model
 * at the moment of the call. The descriptor points into the model and copies neither cells nor
 * labels, so it must be asked for again once the model's sizes, forms or labels change. A null
 * cells pointer answers an id or an option code that has no matrix.
 */
#include "shell/editors/data_table.h"

#include <algorithm>

#include "model/store.h"

namespace {

// LaterPeriods is the period list without its first entry, for a matrix whose first column belongs
// to the second period.
enum class Labels { States, Controls, Exogenous, Parameters, Observations, Periods, LaterPeriods };

// The span views the store's own label list, so it holds only until that list is resized or
// replaced.
std::span<const AcronymText> LabelsOf(Labels kind) {
  const ModelStore& s = model;
  switch (kind) {
    case Labels::States:
      return s.lpszStateAcronyms;
    case Labels::Controls:
      return s.lpszControlAcronyms;
    case Labels::Exogenous:
      return s.lpszExogAcronyms;
    case Labels::Parameters:
      return s.lpszParamAcronyms;
    case Labels::Observations:
      return s.lpszObsAcronyms;
    case Labels::Periods:
      return s.lpszPeriodLabels;
    case Labels::LaterPeriods: {
      const std::span<const AcronymText> all = s.lpszPeriodLabels;
      // subspan(1) on an empty span is undefined, hence the test. Of five period labels, the last
      // four are returned.
      return all.empty() ? all : all.subspan(1);
    }
  }
  return {};
}

// Negative sizes become 0: with nPeriods at 0 the lookups pass nt = -1, and the descriptor has no
// columns. Its cells pointer is still set, so a non-null pointer does not mean that there are
// cells to edit.
DataMatrix Matrix(CellMatrix& cells, int rows, int cols, std::string_view title,
                  std::string_view name, Labels rowLabels, Labels colLabels) {
  return {&cells, std::max(rows, 0),   std::max(cols, 0),   title,
          name,   LabelsOf(rowLabels), LabelsOf(colLabels), false};
}

// A matrix whose columns carry the blank label (vectors and ITHN).
DataMatrix Vector(CellMatrix& cells, int rows, int cols, std::string_view title,
                  std::string_view name, Labels rowLabels) {
  // States is just a filler here, as Matrix needs some column kind; the empty list replaces it,
  // and blankColumns tells the reader that the lack of labels is meant.
  DataMatrix d = Matrix(cells, rows, cols, title, name, rowLabels, Labels::States);
  d.colLabels = {};
  d.blankColumns = true;
  return d;
}

DataMatrix SystemMatrix(int id) {
  ModelStore& s = model;
  const int n = s.n, m = s.m, l = s.l, nt = s.nPeriods - 1;
  using L = Labels;
  switch (id) {
    case 600:
      return Matrix(s.lpszMatA, n, n, "A Matrix", "A", L::States, L::States);
    case 601:
      return Matrix(s.lpszMatB, n, m, "B Matrix", "B", L::States, L::Controls);
    case 602:
      return Matrix(s.lpszMatC, n, l, "C Matrix", "C", L::States, L::Exogenous);
    case 603:
      return Matrix(s.lpszMatD1, n, n, "D1 Matrix", "D1", L::States, L::States);
    case 604:
      return Matrix(s.lpszMatD2, n, n, "D2 Matrix", "D2", L::States, L::States);
    case 605:
      return Matrix(s.lpszMatD3, n, n, "D3 Matrix", "D3", L::States, L::States);
    case 606:
      // One button serves two storages: iZForm 410 selects a single column of l values, 411 a
      // matrix with nt columns. Any other code gives no matrix.
      if (s.iZForm == 410) return Vector(s.lpszMatZ, l, 1, "Z Elements", "Z", L::Exogenous);
      if (s.iZForm == 411) {
        return Matrix(s.lpszMatZT, l, nt, "ZT Elements", "ZT", L::Exogenous, L::Periods);
      }
      return {};
    case 607:
      return Matrix(s.lpszMatA0, n, n, "A0 Matrix", "A0", L::States, L::States);
    case 608:
      return Matrix(s.lpszMatA1, n, n, "A1 Matrix", "A1", L::States, L::States);
    case 609:
      return Matrix(s.lpszMatB1, n, m, "B1 Matrix", "B1", L::States, L::Controls);
    case 610:
      return Matrix(s.lpszMatC1, n, l, "C1 Matrix", "C1", L::States, L::Exogenous);
    case 611:
      return Matrix(s.lpszMatDHAT1, n, n, "DHAT1 Matrix", "DHAT1", L::States, L::States);
    case 612:
      return Matrix(s.lpszMatDHAT2, n, n, "DHAT2 Matrix", "DHAT2", L::States, L::States);
    case 613:
      return Matrix(s.lpszMatDHAT3, n, n, "DHAT3 Matrix", "DHAT3", L::States, L::States);
    case 615:
      return Vector(s.lpszMatX0, n, 1, "X0 Vector", "X0", L::States);
    // 614 lies in the range that FindDataMatrix sends here but has no matrix, so it ends up here.
    default:
      return {};
  }
}

DataMatrix CriterionMatrix(int id) {
  ModelStore& s = model;
  // P columns cover each period, while nt leaves out the last one: WT and XDEST have P columns,
  // LAMBDAT and UDEST have nt. With 8 periods that is 8 against 7.
  const int n = s.n, m = s.m, P = s.nPeriods, nt = s.nPeriods - 1;
  using L = Labels;
  switch (id) {
    case 653:
      if (s.iWForm == 412 || s.iWForm == 413) {
        return Vector(s.lpszMatW, n, 1, "W  - Enter Diagonal Elements Only", "W", L::States);
      }
      if (s.iWForm == 414) {
        return Matrix(s.lpszMatWT, n, P, "W  - Enter Diagonal Elements Only", "WT", L::States,
                      L::Periods);
      }
      return {};
    case 654:
      return Vector(s.lpszMatWN, n, 1, "WN  - Enter Diagonal Elements Only", "WN", L::States);
    case 655:
      if (s.iLambdaForm == 415) {
        return Vector(s.lpszMatLAMBDA, m, 1, "LAMBDA  - Enter Diagonal Elements Only", "LAMBDA",
                      L::Controls);
      }
      if (s.iLambdaForm == 416) {
        return Matrix(s.lpszMatLAMBDAT, m, nt, "LAMBDAT - Enter Diag Elem Only", "LAMBDAT",
                      L::Controls, L::Periods);
      }
      return {};
    case 657:
      if (s.iXdesForm == 417) {
        return Vector(s.lpszMatXDES, n, 1, "XDES Matrix - Constant", "XDES", L::States);
      }
      if (s.iXdesForm == 418) {
        return Matrix(s.lpszMatXDEST, n, P, "XDES Matrix - Time Varying", "XDEST", L::States,
                      L::Periods);
      }
      return {};
    case 658:
      if (s.iUdesForm == 420) {
        return Vector(s.lpszMatUDES, m, 1, "UDES Matrix - Constant", "UDES", L::Controls);
      }
      if (s.iUdesForm == 421) {
        return Matrix(s.lpszMatUDEST, m, nt, "UDES Matrix - Time Varying", "UDEST", L::Controls,
                      L::Periods);
      }
      return {};
    default:
      return {};
  }
}

DataMatrix StochasticMatrix(int id) {
  ModelStore& s = model;
  const int n = s.n, m = s.m, np = s.np, ny = s.nSizeObservations, nt = s.nPeriods - 1;
  using L = Labels;
  switch (id) {
    case 662:
      return Vector(s.lpszMatTH0, np, 1, "TH0 Vector", "TH0", L::Parameters);
    case 663:
      return Vector(s.lpszMatTH0DIFF, np, 1, "TH0DIFF Vector", "TH0DIFF", L::Parameters);
    case 664:
      return Matrix(s.lpszMatSITT0, np, np, "SITTO Matrix", "SITT0", L::Parameters, L::Parameters);
    case 665:
      return Matrix(s.lpszMatQ, n, n, "Q Matrix", "Q", L::States, L::States);
    case 667:
      // ITHN goes through Vector despite its three columns, since Vector is what sets the blank
      // column labels.
      return Vector(s.lpszMatITHN, np, 3, "ITHN Matrix", "ITHN", L::Parameters);
    case 668:
      return Matrix(s.lpszMatXSIS, n, nt, "XSIS Matrix", "XSIS", L::States, L::Periods);
    case 670:
      return Matrix(s.lpszMatD, np, np, "D Matrix", "D", L::Parameters, L::Parameters);
    case 671:
      return Matrix(s.lpszMatH, ny, n, "H Matrix", "H", L::Observations, L::States);
    case 672:
      return Matrix(s.lpszMatSIXX0, n, n, "SIXX0 Matrix", "SIXX0", L::States, L::States);
    case 673:
      return Matrix(s.lpszMatSITX0, np, n, "SITX0 Matrix", "SITX0", L::Parameters, L::States);
    case 674:
      return Matrix(s.lpszMatR, ny, ny, "R Matrix", "R", L::Observations, L::Observations);
    case 675:
      return Matrix(s.lpszMatGAM, np, np, "GAM Matrix", "GAM", L::Parameters, L::Parameters);
    case 676:
      // ZETAS starts one period later than ETAS: with 5 periods both have 4 columns, but ZETAS
      // takes the labels of periods 2 to 5 and ETAS those of 1 to 4.
      return Matrix(s.lpszMatZETAS, ny, nt, "ZETAS Matrix", "ZETAS", L::Observations,
                    L::LaterPeriods);
    case 677:
      return Matrix(s.lpszMatETAS, np, nt, "ETAS Matrix", "ETAS", L::Parameters, L::Periods);
    case 678:
      return Vector(s.lpszMatTH0DEV, np, 1, "TH0DEV Matrix", "TH0DEV", L::Parameters);
    case 679:
      return Vector(s.lpszMatX0DEV, n, 1, "X0DEV Matrix", "X0DEV", L::States);
    case 685:
      return Matrix(s.lpszMatG, m, n, "G Handcrafted Fb Rule Matrix", "G", L::Controls, L::States);
    case 686:
      return Vector(s.lpszMatg, m, 1, "g Handcrafted Fb Rule Vector", "g", L::Controls);
    case 688:
      return Matrix(s.lpszMatN, np, m, "N - Policy to Parameter Effect", "N", L::Parameters,
                    L::Controls);
    default:
      return {};
  }
}

}  // namespace

// The ranges do not overlap, and an id between them, such as 640, gets the empty descriptor. A new
// id outside these bounds needs a range here as well as a case in a lookup.
DataMatrix FindDataMatrix(int id) {
  if (id >= 600 && id <= 615) return SystemMatrix(id);
  if (id >= 653 && id <= 658) return CriterionMatrix(id);
  if (id >= 662 && id <= 688) return StochasticMatrix(id);
  return {};
}
