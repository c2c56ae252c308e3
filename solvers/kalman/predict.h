// The prediction steps of the augmented-state Kalman filter. The filter assumes
// x(k+1) = A(theta) x(k) + B(theta) u(k) + c(theta) + noise (covariance Q),
// theta(k+1) = D theta(k) + noise (covariance GAM), each parameter an element of A, B or c;
// since A depends on theta, the mean carries a second-order term and the state covariance
// fourth-moment trace terms. Sxx (n x n), Stx (np x n, parameter rows) and Stt (np x np) are
// the covariances of the states, of the parameters with the states and of the parameters.
// A_i is the n x np slice A_i[a][p] = ath[a][p][i]. Outputs are never inputs of the same call.
#pragma once

#include "matrix/arrays.h"
#include "solvers/kalman/work.h"

// out = A x + (B u + c).
void CompAxBuc(int n, int m, const DoubleMatrix& A, const DoubleMatrix& B, const DoubleMatrix& c,
               const DoubleMatrix& x, const DoubleMatrix& u, DoubleMatrix& out, KalmanWork& work);

// Mean prediction of period k: xhk1k = A xhkk + (B u + cs(k)) + eaistx with
// eaistx[i] = tr(A_i sitxkk); thk1k = D thkk.
void KStep(int n, int m, int l, int np, int k, const DoubleMatrix& A, const DoubleMatrix& B,
           const DoubleMatrix& cs, const DoubleMatrix& D, const DoubleMatrix& xhkk,
           const DoubleMatrix& thkk, const DoubleMatrix& u, const DoubleArray3& ath,
           const DoubleArray3& bth, const DoubleArray3& cth, const DoubleMatrix& sixxkk,
           const DoubleMatrix& sitxkk, const DoubleMatrix& sittkk, DoubleMatrix& xhk1k,
           DoubleMatrix& thk1k, KalmanWork& work);

// fxt (n x np): fxt[j][p] = sum_a ath[a][p][j] xhkk[a] + sum_b bth[b][p][j] u[b] + cth[1][p][j],
// the derivative of A x + B u + c with respect to theta (no c term when l is 0).
void Fxtk(int n, int m, int l, int np, const DoubleArray3& ath, const DoubleArray3& bth,
          const DoubleArray3& cth, const DoubleMatrix& xhkk, const DoubleMatrix& u,
          DoubleMatrix& fxt, KalmanWork& work);

// Covariance prediction of period k: Fxtk, then Sk1k.
void Sigk1k(int n, int m, int l, int np, int k, const DoubleMatrix& A, const DoubleMatrix& B,
            const DoubleMatrix& cs, const DoubleMatrix& D, const DoubleMatrix& xhkk,
            const DoubleMatrix& u, const DoubleArray3& ath, const DoubleArray3& bth,
            const DoubleArray3& cth, const DoubleMatrix& sixxkk, const DoubleMatrix& sitxkk,
            const DoubleMatrix& sittkk, const DoubleMatrix& Q, const DoubleMatrix& GAM,
            DoubleMatrix& sixxk1k, DoubleMatrix& sitxk1k, DoubleMatrix& sittk1k, KalmanWork& work);

// With F = fxt and Sxt = Stx':
// sixxk1k = (A Sxx A' + A Sxt F' + (A Sxt F')' + F Stt F') + Q + eiej4,
//   eiej4[i][j] = tr(A_i Stx A_j Stx) + tr(A_i Stt A_j' Sxx);
// sitxk1k = D Stx A' + D Stt F'; sittk1k = D Stt D' + GAM. A debug write that fails leaves the
// results as they would be without printing. Returns 0.
int Sk1k(int n, int m, int l, int np, const DoubleMatrix& A, const DoubleArray3& ath,
         const DoubleMatrix& D, const DoubleMatrix& fxt, const DoubleMatrix& sixxkk,
         const DoubleMatrix& sitxkk, const DoubleMatrix& sittkk, const DoubleMatrix& Q,
         const DoubleMatrix& GAM, DoubleMatrix& sixxk1k, DoubleMatrix& sitxk1k,
         DoubleMatrix& sittk1k, KalmanWork& work);
