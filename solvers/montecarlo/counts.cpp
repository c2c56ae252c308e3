/*
 * Scores the compared methods against each other and reports the result. During the runs
 * UpdateLowestCriterionCount adds to the caller's counts, and McRunCriteria spools one row of
 * criteria per run to a temporary file. After the runs both CriterionSummary forms go through
 * Summary, which shows the two boxes, fills the averages and, if asked for, prints the table; the
 * forms differ in where the table's rows come from. Counts, sums and rows all use the same method
 * index, so the order of the constants below must match that of the arrays.
 */
#include "solvers/montecarlo/counts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/numtext.h"
#include "model/store.h"
#include "platform/messagebox.h"

namespace {

constexpr std::size_t kHcfr = 0, kCe = 1, kCeWo = 2, kOlf = 3, kOlfIn = 4;

// Compares the whole selection, so a larger set does not match a smaller one: with HCFR, CE and
// OLF selected, the pair HCFR and CE is no match.
bool SelectionIs(const std::array<bool, kMcMethods>& selected,
                 std::initializer_list<std::size_t> set) {
  std::array<bool, kMcMethods> wanted{};
  for (const std::size_t k : set) wanted[k] = true;
  return selected == wanted;
}

// A criterion that is not finite (a diverged run) has no meaning: it never counts and never
// beats one that is finite.
void CountPair(std::array<int, kMcMethods>& counts, const std::array<double, kMcMethods>& c,
               std::size_t first, std::size_t later) {
  const bool firstFinite = std::isfinite(c[first]);
  const bool laterFinite = std::isfinite(c[later]);
  // A tie goes to the first method: criteria 5 and 5 count for first, 5 and 4 for later. If first
  // is infinite and later is 7, later counts; if neither is finite, both branches are passed over.
  if (laterFinite && (!firstFinite || c[later] < c[first])) {
    ++counts[later];
  } else if (firstFinite) {
    ++counts[first];
  }
}

// Ties count for all methods that share the lowest value: criteria 3, 3 and 5 raise the first two
// counts. The counts of a triple can therefore add up to more than the number of runs.
void CountTriple(std::array<int, kMcMethods>& counts, const std::array<double, kMcMethods>& c,
                 std::size_t a, std::size_t b, std::size_t d) {
  const std::array<std::size_t, 3> set = {a, b, d};
  for (const std::size_t k : set) {
    if (!std::isfinite(c[k])) continue;
    bool beaten = false;
    for (const std::size_t o : set) {
      if (o != k && std::isfinite(c[o]) && c[k] > c[o]) beaten = true;
    }
    if (!beaten) ++counts[k];
  }
}

std::string Formatted(const char* format, auto... values) {
  // The first call only measures the text. The second is given one character more than the
  // string's size, because snprintf also writes a terminating zero, which lands on the string's
  // own terminator.
  const int size = std::snprintf(nullptr, 0, format, values...);
  std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  std::snprintf(text.data(), text.size() + 1, format, values...);
  return text;
}

// "%g" in the C locale whatever the process locale is.
// An average over runs of which one overflowed is no number to show.
std::string G(double value) {
  return std::isfinite(value) ? FormatDouble("%g", value) : std::string("not finite");
}

}  // namespace

std::array<bool, kMcMethods> SelectedMcMethods() {
  return {model.bMethodHcfr == 1, model.bMethodCe == 1, model.bMethodCeWo == 1,
          model.bMethodOlf == 1, model.bMethodOlfIn == 1};
}

int UpdateLowestCriterionCount(std::array<int, kMcMethods>& counts,
                               const std::array<double, kMcMethods>& criteria) {
  const std::array<bool, kMcMethods> s = SelectedMcMethods();
  struct Pair {
    std::size_t first, later;
  };
  // The order inside a pair matters, since a tie counts for its first member. The order of the
  // pairs does not: the sets all differ, so at most one can equal the selection.
  for (const Pair p : {Pair{kHcfr, kCe}, Pair{kCe, kCeWo}, Pair{kCe, kOlf}, Pair{kCe, kOlfIn},
                       Pair{kCeWo, kOlf}, Pair{kOlf, kOlfIn}, Pair{kHcfr, kOlf}}) {
    if (SelectionIs(s, {p.first, p.later})) {
      CountPair(counts, criteria, p.first, p.later);
      return 0;
    }
  }
  struct Triple {
    std::size_t a, b, c;
  };
  for (const Triple t :
       {Triple{kHcfr, kCe, kOlf}, Triple{kCe, kOlf, kOlfIn}, Triple{kCeWo, kOlf, kOlfIn}}) {
    if (SelectionIs(s, {t.a, t.b, t.c})) {
      CountTriple(counts, criteria, t.a, t.b, t.c);
      return 0;
    }
  }
  return 0;
}

namespace {

// The boxes and the summary print, the table printed by printTable (rows 1..nmc after the
// entry's header line).
int Summary(int nmc, const std::array<int, kMcMethods>& counts,
            const std::array<double, kMcMethods>& sums, std::array<double, kMcMethods>& averages,
            const std::function<void(HFILE)>& printTable) {
  MessageBox(HWND{},
             Formatted("HCFR = %d, CE = %d, CEWO = %d, OLF = %d, OLIN = %d", counts[kHcfr],
                       counts[kCe], counts[kCeWo], counts[kOlf], counts[kOlfIn]),
             "Method Count", MB_OK);
  // The averages are an output for the caller too, so they are filled before the test of the
  // summary flag below. The division needs nmc to be above zero.
  for (std::size_t k = 0; k < averages.size(); ++k) {
    averages[k] = sums[k] / static_cast<double>(nmc);
  }
  MessageBox(HWND{},
             "HCFR = " + G(averages[kHcfr]) + ", CE = " + G(averages[kCe]) +
                 ", CEWO = " + G(averages[kCeWo]) + ", OLF = " + G(averages[kOlf]) +
                 ",  OLIN = " + G(averages[kOlfIn]),
             "Average Criterion Values", MB_OK);
  if (debugFlags.bDbgMcSummary != 1) return 0;
  const HFILE h = debugPrint.hDebugFile;
  if (WriteDebugText(h, "\r\n         HCFR        CE        CEWO         OLF          OLIN") == 0) {
    return 0;
  }
  printTable(h);
  static constexpr std::array<const char*, kMcMethods> kNames = {"HCFR", "CE", "CEWO", "OLF",
                                                                 "OLIN"};
  for (std::size_t k = 0; k < averages.size(); ++k) {
    prdbl(h, averages[k], std::string("Average Criterion Value for ") + kNames[k]);
  }
  for (std::size_t k = 0; k < counts.size(); ++k) {
    prinum(h, counts[k], std::string("Runs with Lowest Criterion in ") + kNames[k]);
  }
  return 0;
}

// Rows read back per piece of the print.
constexpr int kRowsPerRead = 4096;

}  // namespace

// When tmpfile fails it returns null, which is the same state as a table that is not kept: Add
// does nothing and Rows stays 0.
McRunCriteria::McRunCriteria(bool keep) : file_(keep ? std::tmpfile() : nullptr) {}

McRunCriteria::~McRunCriteria() {
  if (file_ != nullptr) std::fclose(file_);
}

void McRunCriteria::Add(const std::array<double, kMcMethods>& row) {
  if (file_ == nullptr) return;
  if (std::fwrite(row.data(), sizeof(double), row.size(), file_) != row.size()) {
    // A full disk loses the table's print, never the comparison.
    std::fclose(file_);
    file_ = nullptr;
    return;
  }
  // Counts complete rows only. If the write of run 500 fails, the count stays at 499 and later
  // calls return early, so a summary over 1000 runs sees too few rows and leaves the table out.
  ++rows_;
}

DoubleMatrix McRunCriteria::Read(int first, int last) const {
  DoubleMatrix rows = mat2(first, last, 1, kMcMethods);
  if (file_ == nullptr) return rows;
  std::fflush(file_);
  // Rows have a fixed size, so a row is found by its number alone: with five methods and 8-byte
  // doubles, row 4097 starts at byte 4096 * 5 * 8 = 163840.
  const long offset = static_cast<long>(first - 1) * kMcMethods * static_cast<long>(sizeof(double));
  if (std::fseek(file_, offset, SEEK_SET) != 0) return rows;
  std::array<double, kMcMethods> row{};
  for (int r = first; r <= last; ++r) {
    if (std::fread(row.data(), sizeof(double), row.size(), file_) != row.size()) break;
    for (int k = 1; k <= kMcMethods; ++k) rows[r][k] = row[static_cast<std::size_t>(k) - 1];
  }
  // Back to the end, so that a later Add appends instead of overwriting; C also requires a
  // reposition between reading and writing the same stream.
  std::fseek(file_, 0, SEEK_END);
  return rows;
}

int CriterionSummary(int nmc, const std::array<int, kMcMethods>& counts,
                     const std::array<double, kMcMethods>& sums,
                     std::array<double, kMcMethods>& averages, const DoubleMatrix& mcResults) {
  return Summary(nmc, counts, sums, averages,
                 [&](HFILE h) { prmat(h, 1, nmc, 1, kMcMethods, mcResults, "mcResults"); });
}

int CriterionSummary(int nmc, const std::array<int, kMcMethods>& counts,
                     const std::array<double, kMcMethods>& sums,
                     std::array<double, kMcMethods>& averages, const McRunCriteria& mcResults) {
  return Summary(nmc, counts, sums, averages, [&](HFILE h) {
    if (mcResults.Rows() < nmc) return;  // not kept (no debug file when the runs began)
    // As prmat prints it: five columns make one block, one header, then the rows.
    if (WriteDebugText(h, "\n mcResults ") == 0) return;
    // Reads the table in pieces so that the print needs memory for one piece, not for all runs:
    // 10000 runs are read as 1..4096, 4097..8192 and 8193..10000.
    for (int first = 1; first <= nmc; first += kRowsPerRead) {
      const int last = std::min(nmc, first + kRowsPerRead - 1);
      if (prmatrows(h, first, last, 1, kMcMethods, mcResults.Read(first, last)) == 0) return;
    }
  });
}
