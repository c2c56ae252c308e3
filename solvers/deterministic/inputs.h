// Solver inputs: the model store's text cells turned into working matrices. Every solve starts
// here. The readers take the cells that the model's option codes call for, bring the system
// equations into the regular form, spread constant weights and desired paths over the periods
// and turn the tracking criterion into the quadratic form, printing what they read to the debug
// print file under the input flags. The caller allocates every output zero-filled with the
// shapes below (T = nPeriods - 1; paths have their periods as columns) and frees it afterwards.
// A failed debug write never changes what is read.
#pragma once

#include "matrix/arrays.h"
#include "model/cellmatrix.h"

// M[i][j] = atof of cell (i - rlo, j - clo) for i = rlo..rhi, j = clo..chi. A cell outside the
// store matrix (an absent matrix has none) reads 0.
void cellstom(int rlo, int rhi, int clo, int chi, const CellMatrix& cells, DoubleMatrix& M);
// The same with atoi into an integer matrix.
void cellstoim(int rlo, int rhi, int clo, int chi, const CellMatrix& cells, IntMatrix& IM);

// indatsys, then indatcrit; returns the result of indatcrit.
// A, D1..D3 n x n; B, F n x m; cs n x 0..T-1; lamlin, lams, utws m x 0..T-1;
// wlin, ws, xtws n x 0..T; x0 n x 1.
int indat(int n, int m, int l, int T, int tracking, int forward, DoubleMatrix& A, DoubleMatrix& B,
          DoubleMatrix& cs, DoubleMatrix& D1, DoubleMatrix& D2, DoubleMatrix& D3, DoubleMatrix& F,
          DoubleMatrix& lamlin, DoubleMatrix& lams, DoubleMatrix& utws, DoubleMatrix& wlin,
          DoubleMatrix& ws, DoubleMatrix& x0, DoubleMatrix& xtws);

// The system equations in regular form and the constant terms cs(k) = C z(k). With forward = 1
// the forward-variable matrices up to nMaxLead are read. Returns 1, or 0 when its header line
// could not be written (the inputs are read all the same).
int indatsys(int n, int m, int l, int T, int forward, DoubleMatrix& A, DoubleMatrix& B,
             DoubleMatrix& cs, DoubleMatrix& D1, DoubleMatrix& D2, DoubleMatrix& D3);

// The Tarsel form x(k+1) = A0 x(k+1) + A1 x(k) + B1 u(k) + C1 z(k) + DHAT terms, solved for
// x(k+1): A = (I - A0)^-1 A1 and so on. I - A0 is not tested for singularity.
void iatoi(int n, int m, int l, int T, const DoubleMatrix& a0, const DoubleMatrix& a1,
           const DoubleMatrix& b1, const DoubleMatrix& c1, const DoubleMatrix& ddag1,
           const DoubleMatrix& ddag2, const DoubleMatrix& ddag3, DoubleMatrix& A, DoubleMatrix& B,
           DoubleMatrix& C, DoubleMatrix& D1, DoubleMatrix& D2, DoubleMatrix& D3);

// The criterion inputs, x0 and the desired paths, converted by trnreg when tracking = 1.
// Returns 1, or 0 when its header line could not be written (the inputs are read all the same).
int indatcrit(int n, int m, int T, int tracking, DoubleMatrix& F, DoubleMatrix& lamlin,
              DoubleMatrix& lams, DoubleMatrix& utws, DoubleMatrix& wlin, DoubleMatrix& ws,
              DoubleMatrix& x0, DoubleMatrix& xtws);

// Tracking to quadratic form: F = 0, wlin = -W xdes, lamlin = -Lambda udes, period by period.
void trnreg(int n, int m, int T, DoubleMatrix& F, DoubleMatrix& lamlin, const DoubleMatrix& lams,
            const DoubleMatrix& utws, DoubleMatrix& wlin, const DoubleMatrix& ws,
            const DoubleMatrix& xtws);

// indat, then theta0, theta0diff (np x 1), sitt0 (np x np), q (n x n), ithn (np x 3) and xsis
// (n x 0..T-1). Without parameter uncertainty the parameter matrices do not exist and read 0.
void indatolf(int n, int m, int l, int T, int np, int tracking, int forward, DoubleMatrix& A,
              DoubleMatrix& B, DoubleMatrix& cs, DoubleMatrix& D1, DoubleMatrix& D2,
              DoubleMatrix& D3, DoubleMatrix& F, DoubleMatrix& lamlin, DoubleMatrix& lams,
              DoubleMatrix& utws, DoubleMatrix& wlin, DoubleMatrix& ws, DoubleMatrix& x0,
              DoubleMatrix& xtws, DoubleMatrix& theta0, DoubleMatrix& theta0diff,
              DoubleMatrix& sitt0, DoubleMatrix& q, IntMatrix& ithn, DoubleMatrix& xsis);

// The measurement-error inputs: d, gam (np x np), h (ny x n), sixx0 (n x n), sitx0 (np x n),
// r (ny x ny), zetas (ny x 1..T, period k in cell column k-1), etas (np x 0..T-1), th0dev
// (np x 1), x0dev (n x 1). m, l, tracking and forward are not used.
void indatmc(int n, int m, int l, int T, int np, int ny, int tracking, int forward, DoubleMatrix& d,
             DoubleMatrix& h, DoubleMatrix& sixx0, DoubleMatrix& sitx0, DoubleMatrix& r,
             DoubleMatrix& gam, DoubleMatrix& zetas, DoubleMatrix& etas, DoubleMatrix& th0dev,
             DoubleMatrix& x0dev);

// The effect of the policies on the parameters, N (np x m).
void indatnpp(int np, int m, DoubleMatrix& npolicyparm);
// TH0 (np x 1), SITT0 (np x np), ITHN (np x 3).
void indatpar(int np, DoubleMatrix& theta0, DoubleMatrix& sitt0, IntMatrix& ithn);
// The handcrafted rule u = G x + g: G (m x n), g (m x 1).
void indathcfr(int n, int m, DoubleMatrix& G, DoubleMatrix& g);
// Q (n x n) and XSIS (n x 0..T-1).
void indatxsis(int n, int T, DoubleMatrix& q, DoubleMatrix& xsis);
