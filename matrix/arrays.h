// Index-ranged arrays. Every numeric array of the program addresses its elements over inclusive
// ranges chosen by the caller (matrices from 1, time paths with period 0 as a column), so the
// numerical code reads like its mathematics. Arrays own their storage; an empty extent
// (high = low - 1) is valid. An array that cannot be had (exhausted memory or a negative
// extent) throws OutOfMemoryError, which ends the command that asked for it, never the process.
#pragma once

#include <cassert>
#include <cstddef>
#include <new>
#include <vector>

namespace pelki {

// An array that could not be allocated; `what` names the constructor ("mat2", "mat3" ...).
class OutOfMemoryError : public std::bad_alloc {
 public:
  explicit OutOfMemoryError(const char* what) : what_(what) {}
  const char* what() const noexcept override { return what_; }

 private:
  const char* what_;
};

// Asked before every array block is allocated, with its size in bytes; false fails that
// allocation as exhausted memory would. Lets tests inject a failing allocator; nullptr (the
// default) admits everything.
using AllocationGate = bool (*)(std::size_t bytes);
void SetAllocationGate(AllocationGate gate);

}  // namespace pelki

namespace pelki::detail {

// Reports exhausted memory (or an impossible size) for `what` and throws OutOfMemoryError.
[[noreturn]] void OutOfMemory(const char* what);

// Checks a requested extent: returns high - low + 1, throwing when it is negative.
int Extent(int low, int high, const char* what);

// Asks the allocation gate about a block of `count` elements of `size` bytes; throws when it
// refuses.
void AdmitBlock(std::size_t count, std::size_t size, const char* what);

}  // namespace pelki::detail

// One row of a ranged matrix: r[j] for ncl <= j <= nch.
template <class T>
class RangedRow {
 public:
  RangedRow(T* data, int lo, int hi) : data_(data), lo_(lo), hi_(hi) {}
  T& operator[](int j) const {
    assert(j >= lo_ && j <= hi_ && "column index out of range");
    return data_[j - lo_];
  }

 private:
  T* data_;
  int lo_;
  int hi_;
};

// A two-index array M[i][j], nrl <= i <= nrh, ncl <= j <= nch, zero-filled when made.
template <class T>
class RangedMatrix {
 public:
  RangedMatrix() = default;
  RangedMatrix(int nrl, int nrh, int ncl, int nch, const char* what = "mat2") {
    Reshape(nrl, nrh, ncl, nch, what);
  }

  RangedRow<T> operator[](int i) {
    assert(i >= nrl_ && i <= nrh_ && "row index out of range");
    return RangedRow<T>(RowData(i), ncl_, nch_);
  }
  RangedRow<const T> operator[](int i) const {
    assert(i >= nrl_ && i <= nrh_ && "row index out of range");
    return RangedRow<const T>(RowData(i), ncl_, nch_);
  }

  int nrl() const { return nrl_; }
  int nrh() const { return nrh_; }
  int ncl() const { return ncl_; }
  int nch() const { return nch_; }
  int Rows() const { return nrh_ - nrl_ + 1; }
  int Cols() const { return nch_ - ncl_ + 1; }
  bool HasRanges(int nrl, int nrh, int ncl, int nch) const {
    return nrl == nrl_ && nrh == nrh_ && ncl == ncl_ && nch == nch_;
  }
  // Leaves an empty 1..0 x 1..0 array.
  void Release() { *this = RangedMatrix(); }
  // Gives the array new ranges, every element zero, reusing its storage when it is large enough
  // (scratch matrices of hot routines keep their blocks between calls).
  void Reshape(int nrl, int nrh, int ncl, int nch, const char* what = "mat2") {
    const int rows = pelki::detail::Extent(nrl, nrh, what);
    const int cols = pelki::detail::Extent(ncl, nch, what);
    const std::size_t count = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    pelki::detail::AdmitBlock(count, sizeof(T), what);
    try {
      data_.assign(count, T{});
    } catch (...) {
      pelki::detail::OutOfMemory(what);
    }
    nrl_ = nrl, nrh_ = nrh, ncl_ = ncl, nch_ = nch;
  }

  // Gives the array the ranges without clearing it when it has them already, for scratch that
  // every caller overwrites before it reads.
  void Shape(int nrl, int nrh, int ncl, int nch, const char* what = "mat2") {
    if (!HasRanges(nrl, nrh, ncl, nch)) Reshape(nrl, nrh, ncl, nch, what);
  }

  // Row-major storage, for whole-array copies and fills.
  T* Data() { return data_.data(); }
  const T* Data() const { return data_.data(); }
  std::size_t Size() const { return data_.size(); }

 private:
  T* RowData(int i) { return data_.data() + static_cast<std::size_t>(i - nrl_) * Cols(); }
  const T* RowData(int i) const {
    return data_.data() + static_cast<std::size_t>(i - nrl_) * Cols();
  }

  int nrl_ = 1, nrh_ = 0, ncl_ = 1, nch_ = 0;
  std::vector<T> data_;
};

using DoubleMatrix = RangedMatrix<double>;
using IntMatrix = RangedMatrix<int>;

// A three-index array T[i][j][k]: for each first index a DoubleMatrix over the other two.
class DoubleArray3 {
 public:
  DoubleArray3() = default;
  DoubleArray3(int nrl, int nrh, int ncl, int nch, int ndl, int ndh, const char* what = "mat3");

  DoubleMatrix& operator[](int i) {
    assert(i >= nrl_ && i <= nrh_ && "first index out of range");
    return slices_[static_cast<std::size_t>(i - nrl_)];
  }
  const DoubleMatrix& operator[](int i) const {
    assert(i >= nrl_ && i <= nrh_ && "first index out of range");
    return slices_[static_cast<std::size_t>(i - nrl_)];
  }

  int nrl() const { return nrl_; }
  int nrh() const { return nrh_; }
  int ncl() const { return ncl_; }
  int nch() const { return nch_; }
  int ndl() const { return ndl_; }
  int ndh() const { return ndh_; }
  bool HasRanges(int nrl, int nrh, int ncl, int nch, int ndl, int ndh) const {
    return nrl == nrl_ && nrh == nrh_ && ncl == ncl_ && nch == nch_ && ndl == ndl_ && ndh == ndh_;
  }
  void Release() { *this = DoubleArray3(); }

 private:
  int nrl_ = 1, nrh_ = 0, ncl_ = 1, nch_ = 0, ndl_ = 1, ndh_ = 0;
  std::vector<DoubleMatrix> slices_;
};

// Doubles indexed from 0 to nh (whatever nl is); elements nl..nh read 0.0 (so do the others).
class DoubleVector {
 public:
  DoubleVector() = default;
  DoubleVector(int nl, int nh);
  double& operator[](int i) {
    assert(i >= 0 && i <= nh_ && "vector index out of range");
    return data_[static_cast<std::size_t>(i)];
  }
  double operator[](int i) const {
    assert(i >= 0 && i <= nh_ && "vector index out of range");
    return data_[static_cast<std::size_t>(i)];
  }
  int nh() const { return nh_; }
  void Release() { *this = DoubleVector(); }

 private:
  int nh_ = -1;
  std::vector<double> data_;
};

// Constructors and releases under the program's names. A release checks, in debug builds, that
// it names the ranges the array was made with.
DoubleMatrix mat2(int nrl, int nrh, int ncl, int nch);
IntMatrix imat2(int nrl, int nrh, int ncl, int nch);
DoubleArray3 mat3(int nrl, int nrh, int ncl, int nch, int ndl, int ndh);
DoubleArray3 mat3frommat2(int nrl, int nrh, int ncl, int nch, int ndl, int ndh);
DoubleVector vec1(int nl, int nh);
void freemat2(int nrl, int nrh, int ncl, int nch, DoubleMatrix& m);
void freeimat2(int nrl, int nrh, int ncl, int nch, IntMatrix& m);
void freemat3(int nrl, int nrh, int ncl, int nch, int ndl, int ndh, DoubleArray3& t);
