/*
 * Builds and releases the ranged arrays. A request passes through Extent, which turns bounds into
 * a count, then AdmitBlock, which asks the gate, and only then reaches the vector's allocation.
 * Failure at any of these steps ends in OutOfMemory, which throws, so callers never get a
 * half-built array. The gate is shared by the whole process and read without a lock.
 */
#include "matrix/arrays.h"

#include <cstdio>

namespace pelki {

namespace {
AllocationGate g_gate = nullptr;
}  // namespace

void SetAllocationGate(AllocationGate gate) {
  g_gate = gate;
}

}  // namespace pelki

namespace pelki::detail {

void OutOfMemory(const char* what) {
  // The command that asked for the array ends with its own box; the unsaved model lives on.
  std::fprintf(stderr, "%s: Insufficient memory.\n", what);
  // The exception keeps the pointer, not a copy, so the text must outlive it; string literals do.
  throw OutOfMemoryError(what);
}

void AdmitBlock(std::size_t count, std::size_t size, const char* what) {
  if (g_gate && !g_gate(count * size)) OutOfMemory(what);
}

int Extent(int low, int high, const char* what) {
  // Widened first because int could overflow: 0..2147483647 gives 2147483648 and is refused, while
  // 1..0 gives 0 and passes.
  const long long extent = static_cast<long long>(high) - low + 1;
  if (extent < 0 || extent > 0x7fffffffLL) OutOfMemory(what);
  return static_cast<int>(extent);
}

}  // namespace pelki::detail

DoubleArray3::DoubleArray3(int nrl, int nrh, int ncl, int nch, int ndl, int ndh,
                           const char* what)
    : nrl_(nrl), nrh_(nrh), ncl_(ncl), nch_(nch), ndl_(ndl), ndh_(ndh) {
  const int n = pelki::detail::Extent(nrl, nrh, what);
  // Checked here because with no slices nothing else would look at these ranges.
  pelki::detail::Extent(ncl, nch, what);
  pelki::detail::Extent(ndl, ndh, what);
  // Covers the slice headers only; each slice asks the gate for its own elements.
  pelki::detail::AdmitBlock(static_cast<std::size_t>(n), sizeof(DoubleMatrix), what);
  try {
    slices_.reserve(static_cast<std::size_t>(n));
  } catch (...) {
    pelki::detail::OutOfMemory(what);
  }
  for (int i = 0; i < n; ++i) slices_.emplace_back(ncl, nch, ndl, ndh, what);
}

DoubleVector::DoubleVector(int nl, int nh) : nh_(nh) {
  (void)nl;  // every element is cleared, so the lower bound has nothing left to decide
  // Counts from 0 whatever nl is: vec1(1, 5) holds 6 elements, and nh = -1 none.
  const int n = pelki::detail::Extent(0, nh, "vec1");
  pelki::detail::AdmitBlock(static_cast<std::size_t>(n), sizeof(double), "vec1");
  try {
    data_.assign(static_cast<std::size_t>(n), 0.0);
  } catch (...) {
    pelki::detail::OutOfMemory("vec1");
  }
}

DoubleMatrix mat2(int nrl, int nrh, int ncl, int nch) { return DoubleMatrix(nrl, nrh, ncl, nch); }

IntMatrix imat2(int nrl, int nrh, int ncl, int nch) {
  return IntMatrix(nrl, nrh, ncl, nch, "imat2");
}

DoubleArray3 mat3(int nrl, int nrh, int ncl, int nch, int ndl, int ndh) {
  return DoubleArray3(nrl, nrh, ncl, nch, ndl, ndh, "mat3");
}

// Differs from mat3 only in the name an allocation failure reports.
DoubleArray3 mat3frommat2(int nrl, int nrh, int ncl, int nch, int ndl, int ndh) {
  return DoubleArray3(nrl, nrh, ncl, nch, ndl, ndh, "mat3frommat2");
}

DoubleVector vec1(int nl, int nh) { return DoubleVector(nl, nh); }

void freemat2(int nrl, int nrh, int ncl, int nch, DoubleMatrix& m) {
  // A second release with the old ranges fails here, since Release leaves 1..0.
  assert(m.HasRanges(nrl, nrh, ncl, nch) && "freemat2 with other ranges than mat2");
  (void)nrl, (void)nrh, (void)ncl, (void)nch;
  m.Release();
}

void freeimat2(int nrl, int nrh, int ncl, int nch, IntMatrix& m) {
  assert(m.HasRanges(nrl, nrh, ncl, nch) && "freeimat2 with other ranges than imat2");
  (void)nrl, (void)nrh, (void)ncl, (void)nch;
  m.Release();
}

void freemat3(int nrl, int nrh, int ncl, int nch, int ndl, int ndh, DoubleArray3& t) {
  assert(t.HasRanges(nrl, nrh, ncl, nch, ndl, ndh) && "freemat3 with other ranges than mat3");
  (void)nrl, (void)nrh, (void)ncl, (void)nch, (void)ndl, (void)ndh;
  t.Release();
}
