/*
 * Decides whether a solve may start, before it allocates its arrays. AcceptSolve runs the refusing
 * checks in turn and stops at the first that shows its box. The size check takes the sizes from
 * the model, turns them into groups of equally shaped matrices, scales these for worker threads
 * and compares the sum of their bytes with the memory limit. The limit is one program-wide value
 * that overrides the machine's memory while it is not 0.
 */
#include "solvers/solve_check.h"

#include <unistd.h>

#include <sys/resource.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "matrix/numtext.h"
#include "model/store.h"
#include "platform/messagebox.h"
#include "solvers/montecarlo/run_pool.h"

namespace {

std::size_t g_limit = 0;  // 0: the machine's memory

// Sizes are long double because their products outgrow an int quickly: 50000 x 50000 is already
// 2.5e9 elements.
struct Group {
  const char* name;  // "m x m"
  long double rows, cols;
  long double count;  // how many such matrices the solve makes
};

std::string Describe(const Group& g) {
  char text[96];
  std::snprintf(text, sizeof text, "%s (%.0Lf x %.0Lf)", g.name, g.rows, g.cols);
  return text;
}

// The working arrays of one solve, grouped by shape; counted from the solvers' work spaces with
// room for the inversion and product temporaries.
std::vector<Group> Groups(SolveKind kind, const SolveSizes& z) {
  // Path arrays are counted with four columns to spare: T = 20 gives P = 24.
  const long double n = z.n, m = z.m, l = z.l, np = z.np, ny = z.ny, P = z.T + 4.0L;
  std::vector<Group> g = {
      {"n x n", n, n, 16},
      {"m x m", m, m, 8},
      {"n x m", n, m, 10},
      {"paths", n + m + l, P, 24},
      {"gains m x n x T", m, n * P, 2},
  };
  // The list is cumulative: each kind takes the groups above its return, so a group added higher
  // up also counts for the kinds that leave later.
  if (kind == SolveKind::Qlp) return g;
  g.push_back({"np x np", np, np, 12});
  g.push_back({"np x (n + m)", np, n + m, 8});
  g.push_back({"parameter paths", np, P, 12});
  if (kind == SolveKind::OlfWithoutUpdate) return g;
  if (kind == SolveKind::StochWithoutUpdating) {
    g.push_back({"noise paths", n, P, 8});
    return g;
  }
  g.push_back({"(n + np) x (n + np)", n + np, n + np, 24});
  g.push_back({"ny x ny", ny, ny, 12});
  g.push_back({"ny x (n + np)", ny, n + np, 8});
  g.push_back({"np x n x (n + m + l)", np, n * (n + m + l), 3});
  g.push_back({"method paths", n + m, P, 5 * 12});
  return g;
}

// The Monte Carlo commands run on worker threads, each with a copy of the arrays and its own
// workspace, and hand out the runs in batches whose random terms and paths are kept until the
// batch is stored; the run count itself makes nothing grow.
void AddRunThreads(SolveKind kind, const SolveSizes& z, std::vector<Group>& g) {
  if (kind != SolveKind::Compare && kind != SolveKind::StochWithoutUpdating) return;
  const int threads = McThreadCount();
  if (threads <= 1) return;
  // One set for each worker and one more: with 8 threads the 16 n x n matrices count as 144. This
  // must precede the batch group below, which exists once and must not be multiplied.
  for (Group& group : g) group.count *= threads + 1;
  const long double n = z.n, m = z.m, np = z.np, ny = z.ny, P = z.T + 4.0L;
  if (kind == SolveKind::Compare) {
    // The batch grows with the threads between fixed bounds: 2 threads give 256 runs, 8 give 1024,
    // and from 32 on it stays at 4096.
    const long double batch = std::clamp(128 * threads, 256, 4096);
    g.push_back({"runs of a batch", batch, (n + ny + np + 2 + 5 * 2 * (n + m)) * P, 1});
  } else {
    const long double batch = std::clamp(64 * threads, 256, 4096);
    g.push_back({"runs of a batch", batch, 3 * (n + m) * P, 1});
  }
}

// When the system does not tell its memory, 1e18 bytes stand in, so that practically no solve is
// refused for that reason. A limit on the address space of the process lowers the figure, because
// allocations fail there first.
long double MachineMemory() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  long double bytes = (pages > 0 && pageSize > 0)
                          ? static_cast<long double>(pages) * static_cast<long double>(pageSize)
                          : 1.0e18L;
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
    bytes = std::min(bytes, static_cast<long double>(limit.rlim_cur));
  return bytes;
}

// Units are decimal: 1.5e9 bytes read "1.5 GB" and 2.5e8 read "250.0 MB".
std::string Gigabytes(long double bytes) {
  char text[48];
  if (bytes >= 1.0e9L)
    std::snprintf(text, sizeof text, "%.1Lf GB", bytes / 1.0e9L);
  else
    std::snprintf(text, sizeof text, "%.1Lf MB", bytes / 1.0e6L);
  return text;
}

void Refuse(const std::string& text) {
  MessageBox(HWND{}, text, "Error", MB_OK);
}

struct Cell {
  const char* matrix;
  int row, col;  // 1-based, as the grid shows them
  double value;
};

std::string Name(const Cell& c) {
  return std::string(c.matrix) + "(" + std::to_string(c.row) + "," + std::to_string(c.col) + ")";
}

// The first diagonal cell of a covariance that reads as a negative number.
std::optional<Cell> NegativeDiagonal(const char* name, const CellMatrix& cells) {
  if (!cells.Exists()) return std::nullopt;
  // The shorter side bounds the walk, so a matrix that is not square is never read outside its
  // cells.
  const int size = std::min(cells.Rows(), cells.Cols());
  for (int i = 0; i < size; ++i) {
    const double v = AtofC(cells(i, i).view());
    // A NaN compares false and passes, as does -0; only values truly below zero are reported.
    if (v < 0.0) return Cell{name, i + 1, i + 1, v};
  }
  return std::nullopt;
}

// The first cell of a diagonal-weight matrix (one column per period, or one) that is negative.
std::optional<Cell> NegativeCell(const char* name, const CellMatrix& cells) {
  if (!cells.Exists()) return std::nullopt;
  for (int i = 0; i < cells.Rows(); ++i)
    for (int j = 0; j < cells.Cols(); ++j) {
      const double v = AtofC(cells(i, j).view());
      if (v < 0.0) return Cell{name, i + 1, j + 1, v};
    }
  return std::nullopt;
}

bool RefusedEmpty() {
  if (model.n < 1) {
    Refuse(
        "The model has no state variables (n = 0), so there is nothing to solve. Add states "
        "in the Size dialog first.");
    return true;
  }
  if (model.m < 1) {
    Refuse(
        "The model has no control variables (m = 0), so there is nothing to solve. Add "
        "controls in the Size dialog first.");
    return true;
  }
  return false;
}

// The covariances that each solve reads.
bool RefusedVariance(SolveKind kind) {
  const ModelStore& s = model;
  // The list holds pointers into the model's matrices, not copies. For Qlp it stays empty, so that
  // kind is never refused here.
  std::vector<std::pair<const char*, const CellMatrix*>> used;
  if (kind == SolveKind::OlfWithoutUpdate) used = {{"SITT0", &s.lpszMatSITT0}, {"Q", &s.lpszMatQ}};
  if (kind == SolveKind::StochWithoutUpdating) used = {{"Q", &s.lpszMatQ}};
  if (kind == SolveKind::Compare)
    used = {{"SITT0", &s.lpszMatSITT0},
            {"Q", &s.lpszMatQ},
            {"R", &s.lpszMatR},
            {"GAM", &s.lpszMatGAM},
            {"SIXX0", &s.lpszMatSIXX0}};
  for (const auto& [name, cells] : used) {
    if (const std::optional<Cell> c = NegativeDiagonal(name, *cells)) {
      Refuse("The variance " + Name(*c) + " = " + FormatDouble("%g", c->value) +
             " is negative, which no variance can be. Correct it before solving.");
      return true;
    }
  }
  return false;
}

// The weights the criterion reads, by the forms of W and Lambda.
void WarnNegativeWeight() {
  const ModelStore& s = model;
  std::vector<std::pair<const char*, const CellMatrix*>> used;
  if (s.iWForm == 412 || s.iWForm == 413) used.push_back({"W", &s.lpszMatW});
  if (s.iWForm == 413) used.push_back({"WN", &s.lpszMatWN});
  if (s.iWForm == 414) used.push_back({"WT", &s.lpszMatWT});
  if (s.iLambdaForm == 415) used.push_back({"LAMBDA", &s.lpszMatLAMBDA});
  if (s.iLambdaForm == 416) used.push_back({"LAMBDAT", &s.lpszMatLAMBDAT});
  for (const auto& [name, cells] : used) {
    if (const std::optional<Cell> c = NegativeCell(name, *cells)) {
      MessageBox(HWND{},
                 "The weight " + Name(*c) + " = " + FormatDouble("%g", c->value) +
                     " is negative: the criterion then rewards deviations from the desired "
                     "path. The solve goes on.",
                 "Warning!", MB_OK);
      // One box is enough: the first negative weight found ends the search, even if other matrices
      // hold more.
      return;
    }
  }
}

bool RefusedSize(SolveKind kind) {
  const SolveMemory need = SolveMemoryNeeded(kind, ModelSolveSizes(kind));
  const long double limit = SolveMemoryLimit();
  // A need exactly equal to the limit is still accepted.
  if (need.bytes <= limit) return false;
  Refuse("This model is too large to solve: the " + need.largest + " matrices alone need " +
         Gigabytes(need.largestBytes) + ", and the solve about " + Gigabytes(need.bytes) +
         " in all, more than the " + Gigabytes(limit) + " of memory that can be had.");
  return true;
}

}  // namespace

SolveSizes ModelSolveSizes(SolveKind kind) {
  const ModelStore& s = model;
  // Negative sizes are raised to 0, as a negative factor would lower the byte total and let a
  // solve slip under the limit. T is the last period counted from 0: 21 periods give T = 20.
  SolveSizes z{.n = std::max(s.n, 0),
               .m = std::max(s.m, 0),
               .l = std::max(s.l, 0),
               .np = std::max(s.np, 0),
               .ny = std::max(s.nSizeObservations, 0),
               .T = std::max(s.nPeriods - 1, 0)};
  if (kind == SolveKind::Compare) z.ny = z.n;
  return z;
}

SolveMemory SolveMemoryNeeded(SolveKind kind, const SolveSizes& sizes) {
  SolveMemory need;
  std::vector<Group> groups = Groups(kind, sizes);
  AddRunThreads(kind, sizes, groups);
  for (const Group& g : groups) {
    // For n = 1000 the n x n group comes to 1000 * 1000 * 16 * 8 = 128 MB.
    const long double bytes = g.rows * g.cols * g.count * sizeof(double);
    need.bytes += bytes;
    // On a tie the earlier group keeps its place. If all groups are empty, the name stays empty.
    if (bytes > need.largestBytes) {
      need.largestBytes = bytes;
      need.largest = Describe(g);
    }
  }
  return need;
}

long double SolveMemoryLimit() {
  return g_limit != 0 ? static_cast<long double>(g_limit) : MachineMemory();
}

void SetSolveMemoryLimit(std::size_t bytes) {
  g_limit = bytes;
}

bool AcceptSolve(SolveKind kind, bool warnings) {
  // The order matters: an empty model is turned away before its cells or sizes are looked at, and
  // the weight warning comes last, so that nobody is told the solve goes on when it is then
  // refused.
  if (RefusedEmpty() || RefusedVariance(kind) || RefusedSize(kind)) return false;
  if (warnings) WarnNegativeWeight();
  return true;
}
