/*
 * Allocates the filter's matrices for one set of dimensions and tells whether an existing set
 * still matches. mat2 takes first and last row, then first and last column, so the matrices are
 * indexed from 1. ClosedLoopWork::Fits relies on the answer: a mismatch makes the closed-loop run
 * build new work.
 */
#include "solvers/kalman/work.h"

// The initialisers read the parameters, not the members n to ny, which are declared last and still
// unset here. rowStart has n_ + 2 entries so that rowStart[i + 1] exists for the last row: with n_
// = 4 the indices are 0..5.
KalmanWork::KalmanWork(int n_, int m_, int l_, int np_, int ny_)
    : c(mat2(1, n_, 1, 1)),
      axbuc(mat2(1, n_, 1, 1)),
      ax(mat2(1, n_, 1, 1)),
      bu(mat2(1, n_, 1, 1)),
      buc(mat2(1, n_, 1, 1)),
      eaistx(mat2(1, n_, 1, 1)),
      fxt(mat2(1, n_, 1, np_)),
      xa(mat2(1, 1, 1, np_)),
      ub(mat2(1, 1, 1, np_)),
      ubc(mat2(1, 1, 1, np_)),
      fxti(mat2(1, 1, 1, np_)),
      tr4as(mat2(1, n_, 1, n_)),
      tr4bs(mat2(1, n_, 1, n_)),
      eiej4(mat2(1, n_, 1, n_)),
      at(mat2(1, n_, 1, n_)),
      asxxa(mat2(1, n_, 1, n_)),
      asf(mat2(1, n_, 1, n_)),
      asft(mat2(1, n_, 1, n_)),
      fsf(mat2(1, n_, 1, n_)),
      a4(mat2(1, n_, 1, n_)),
      qe(mat2(1, n_, 1, n_)),
      fxtt(mat2(1, np_, 1, n_)),
      sixtkk(mat2(1, n_, 1, np_)),
      dsa(mat2(1, np_, 1, n_)),
      dsf(mat2(1, np_, 1, n_)),
      dt(mat2(1, np_, 1, np_)),
      dsd(mat2(1, np_, 1, np_)),
      athi(mat2(1, n_, 1, np_)),
      athjt(mat2(1, np_, 1, n_)),
      rowStart(static_cast<std::size_t>(n_ > 0 ? n_ + 2 : 2), 0),
      ht(mat2(1, n_, 1, ny_)),
      hsh(mat2(1, ny_, 1, ny_)),
      s(mat2(1, ny_, 1, ny_)),
      scopy(mat2(1, ny_, 1, ny_)),
      sinverse(mat2(1, ny_, 1, ny_)),
      check(mat2(1, ny_, 1, ny_)),
      hsih(mat2(1, n_, 1, n_)),
      sxxhsihsxx(mat2(1, n_, 1, n_)),
      stxhsihsxx(mat2(1, np_, 1, n_)),
      sixtk1k(mat2(1, n_, 1, np_)),
      stxhsihsxt(mat2(1, np_, 1, np_)),
      hx(mat2(1, ny_, 1, 1)),
      yhx(mat2(1, ny_, 1, 1)),
      sxxhs(mat2(1, n_, 1, ny_)),
      stxhs(mat2(1, np_, 1, ny_)),
      sxxhsyhx(mat2(1, n_, 1, 1)),
      stxhsyhx(mat2(1, np_, 1, 1)),
      n(n_),
      m(m_),
      l(l_),
      np(np_),
      ny(ny_) {
  // Each parameter is one element, so np entries cover a map built from a parameter table.
  byColumn.reserve(static_cast<std::size_t>(np_ > 0 ? np_ : 0));
  // reserve changes only the capacity, so both lists begin empty.
  byParameter.reserve(static_cast<std::size_t>(np_ > 0 ? np_ : 0));
}

// A default-constructed object holds five zeros and so fits no real model.
bool KalmanWork::Fits(int n_, int m_, int l_, int np_, int ny_) const {
  return n == n_ && m == m_ && l == l_ && np == np_ && ny == ny_;
}
