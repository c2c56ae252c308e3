// How the compared methods fare against each other: after every run, for some method sets, which
// method reached the lowest criterion (a lower criterion is better: it is the cost each method
// minimises), and after the runs the two summary boxes with the counts and the average criterion
// of each method, and the table of every run's criteria in the debug print file. Arrays are in
// the method order HCFR, CE, CEWO, OLF, OLIN.
#pragma once

#include <array>
#include <cstdio>
#include <functional>

#include "matrix/arrays.h"
#include "solvers/montecarlo/statistics.h"

// The methods whose Compare flag is exactly 1.
std::array<bool, kMcMethods> SelectedMcMethods();

// Counts the run just finished when the selection is exactly one of the pairs HCFR+CE, CE+CEWO,
// CE+OLF, CE+OLIN, CEWO+OLF, OLF+OLIN, HCFR+OLF or the triples HCFR+CE+OLF, CE+OLF+OLIN,
// CEWO+OLF+OLIN. In a pair only a strictly lower criterion moves the count to the later method;
// in a triple every method not beaten by another counts. A criterion that is not finite never
// counts and beats nothing; a run without a finite criterion counts for no method. Any other
// selection counts nothing. Returns 0.
int UpdateLowestCriterionCount(std::array<int, kMcMethods>& counts,
                               const std::array<double, kMcMethods>& criteria);

// The table of every run's criterion of each method (mcResults, 1..nmc x 1..5), kept only for
// its print: row by row in a temporary file, so that memory never grows with the run count,
// and not at all without a debug print file to print it to.
class McRunCriteria {
 public:
  McRunCriteria() = default;
  // keep: a debug print file is open (the summary prints the table after the runs).
  explicit McRunCriteria(bool keep);
  ~McRunCriteria();
  McRunCriteria(const McRunCriteria&) = delete;
  McRunCriteria& operator=(const McRunCriteria&) = delete;

  // The next run's row (runs come in order; a method that did not run has 0).
  void Add(const std::array<double, kMcMethods>& row);
  int Rows() const { return rows_; }
  // Rows first..last (1-based, at most Rows()) as a first..last x 1..5 matrix.
  DoubleMatrix Read(int first, int last) const;

 private:
  std::FILE* file_ = nullptr;
  int rows_ = 0;
};

// After more than one run: the "Method Count" and "Average Criterion Values" boxes (averages :=
// sums / nmc), then under bDbgMcSummary the column header, mcResults (1..nmc x 1..5) and the
// averages and counts in the debug print file; a header that cannot be written ends the print.
// Returns 0.
int CriterionSummary(int nmc, const std::array<int, kMcMethods>& counts,
                     const std::array<double, kMcMethods>& sums,
                     std::array<double, kMcMethods>& averages, const DoubleMatrix& mcResults);
// The same with the table as the runs kept it (no table printed when it was not kept).
int CriterionSummary(int nmc, const std::array<int, kMcMethods>& counts,
                     const std::array<double, kMcMethods>& sums,
                     std::array<double, kMcMethods>& averages, const McRunCriteria& mcResults);
