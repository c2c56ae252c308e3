/*
 * Fills the solvers' working matrices from the text cells of the global model store, with its
 * option codes choosing which cells are read. Control runs from indat through indatsys, which ends
 * with the constant terms, to indatcrit, which hands tracking problems to trnreg; indatolf reads
 * further inputs after that, and the remaining readers can be called on their own. Conversion goes
 * through cellstom and cellstoim, so a missing cell reads as zero instead of stopping the solve.
 * Matrices that no option selects keep what the caller put in them, which is why outputs have to
 * arrive zero-filled.
 */
#include "solvers/deterministic/inputs.h"

#include <string_view>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/matrix.h"
#include "matrix/numtext.h"
#include "model/store.h"

namespace {

// The text of cell (r, c), 0-based; nothing (reading 0) outside the matrix or when it is absent.
std::string_view CellText(const CellMatrix& cells, int r, int c) {
  if (!cells.Exists() || r < 0 || r >= cells.Rows() || c < 0 || c >= cells.Cols()) return {};
  return cells(r, c).view();
}

bool SystemFlag() {
  return debugFlags.bQlpDbgSystemEquations == 1 || debugFlags.bDbgSystemEquations == 1;
}
bool CriterionFlag() {
  return debugFlags.bQlpDbgCriterion == 1 || debugFlags.bDbgCriterion == 1;
}
bool TarselFlag() {
  return debugFlags.bQlpDbgTarselToRegular == 1 || debugFlags.bDbgTarselToRegular == 1;
}
bool TrackingFlag() {
  return debugFlags.bQlpDbgTrackingToQuadratic == 1 || debugFlags.bDbgTrackingToQuadratic == 1;
}
bool OtherFlag() {
  return debugFlags.bDbgOtherInputs == 1;
}

// The lead whose forward-variable matrices are read: 1, 2 or 3; anything else reads none.
int ReadLead(int forward) {
  const int lead = model.nMaxLead;
  // A lead of 5 gives 0 here, not 3, so an out-of-range setting switches the forward matrices off
  // altogether.
  return forward == 1 && lead >= 1 && lead <= 3 ? lead : 0;
}

void Print(const DoubleMatrix& M, int rlo, int rhi, int clo, int chi, std::string_view label) {
  prmat(debugPrint.hDebugFile, rlo, rhi, clo, chi, M, label);
}
void Print(const DoubleMatrix& M, std::string_view label) {
  Print(M, M.nrl(), M.nrh(), M.ncl(), M.nch(), label);
}

// Copies the vector v (rows 1..rows) into columns clo..chi of the path P.
void SpreadColumn(int rows, int clo, int chi, const DoubleMatrix& v, DoubleMatrix& P) {
  for (int k = clo; k <= chi; ++k) mcoltomatsub(1, rows, k, v, P);
}

// cs column k := C z(k), z(k) being column k of zpath.
void ConstantTerms(int n, int l, int T, const DoubleMatrix& C, const DoubleMatrix& zpath,
                   DoubleMatrix& cs) {
  for (int k = 0; k <= T - 1; ++k) {
    for (int i = 1; i <= n; ++i) {
      double sum = 0.0;
      for (int j = 1; j <= l; ++j) sum += C[i][j] * zpath[j][k];
      cs[i][k] = sum;
    }
  }
}

void ReadForwardMatrices(int n, int lead, const CellMatrix& c1, const CellMatrix& c2,
                         const CellMatrix& c3, DoubleMatrix& D1, DoubleMatrix& D2,
                         DoubleMatrix& D3) {
  // The tests are cumulative: a lead of 2 reads D1 and D2 and leaves D3 as it came.
  if (lead >= 1) cellstom(1, n, 1, n, c1, D1);
  if (lead >= 2) cellstom(1, n, 1, n, c2, D2);
  if (lead >= 3) cellstom(1, n, 1, n, c3, D3);
}

void PrintForwardMatrices(int lead, const DoubleMatrix& D1, const DoubleMatrix& D2,
                          const DoubleMatrix& D3, std::string_view l1, std::string_view l2,
                          std::string_view l3) {
  if (lead >= 1) Print(D1, l1);
  if (lead >= 2) Print(D2, l2);
  if (lead >= 3) Print(D3, l3);
}

// Reads z as the constant Z or the path ZT into zpath (l x 0..T-1), printing it.
void ReadExogenous(int l, int T, DoubleMatrix& zpath) {
  // Code 410 means one column for the whole horizon, copied to each period; with any other code
  // the cells already hold one column per period, period k in cell column k.
  if (model.iZForm == 410) {
    DoubleMatrix z = mat2(1, l, 1, 1);
    cellstom(1, l, 1, 1, model.lpszMatZ, z);
    if (SystemFlag()) Print(z, "z");
    for (int k = 0; k <= T - 1; ++k) mcoltomatsub(1, l, k, z, zpath);
  } else {
    cellstom(1, l, 0, T - 1, model.lpszMatZT, zpath);
    if (SystemFlag()) Print(zpath, "zs");
  }
}

}  // namespace

void cellstom(int rlo, int rhi, int clo, int chi, const CellMatrix& cells, DoubleMatrix& M) {
  for (int i = rlo; i <= rhi; ++i) {
    // Subtracting rlo and clo lines the first matrix element up with cell (0, 0) whatever the
    // lower bounds are. For clo = 0 period 3 comes from cell column 3, for clo = 1 from cell
    // column 2.
    for (int j = clo; j <= chi; ++j) M[i][j] = AtofC(CellText(cells, i - rlo, j - clo));
  }
}

void cellstoim(int rlo, int rhi, int clo, int chi, const CellMatrix& cells, IntMatrix& IM) {
  for (int i = rlo; i <= rhi; ++i) {
    for (int j = clo; j <= chi; ++j) IM[i][j] = AtoiC(CellText(cells, i - rlo, j - clo));
  }
}

int indat(int n, int m, int l, int T, int tracking, int forward, DoubleMatrix& A, DoubleMatrix& B,
          DoubleMatrix& cs, DoubleMatrix& D1, DoubleMatrix& D2, DoubleMatrix& D3, DoubleMatrix& F,
          DoubleMatrix& lamlin, DoubleMatrix& lams, DoubleMatrix& utws, DoubleMatrix& wlin,
          DoubleMatrix& ws, DoubleMatrix& x0, DoubleMatrix& xtws) {
  indatsys(n, m, l, T, forward, A, B, cs, D1, D2, D3);
  return indatcrit(n, m, T, tracking, F, lamlin, lams, utws, wlin, ws, x0, xtws);
}

int indatsys(int n, int m, int l, int T, int forward, DoubleMatrix& A, DoubleMatrix& B,
             DoubleMatrix& cs, DoubleMatrix& D1, DoubleMatrix& D2, DoubleMatrix& D3) {
  int result = 1;
  if (debugFlags.bQlpDbgSystemEquations == 1 &&
      WriteDebugText(debugPrint.hDebugFile, "Debug File\r\n") == 0) {
    result = 0;
  }
  const int lead = ReadLead(forward);
  // C and zpath are local to this call: only their product leaves it, in cs, so the caller gets
  // nothing else of the exogenous variables.
  DoubleMatrix C = mat2(1, n, 1, l);
  DoubleMatrix zpath = mat2(1, l, 0, T - 1);

  // Code 403 is the form with x(k+1) on both sides. Its matrices go into locals, since the regular
  // A, B, C and forward matrices are known only once iatoi has solved for x(k+1); any other code
  // reads the regular form straight into the outputs.
  if (model.iSystemForm == 403) {
    DoubleMatrix a0 = mat2(1, n, 1, n), a1 = mat2(1, n, 1, n);
    DoubleMatrix b1 = mat2(1, n, 1, m), c1 = mat2(1, n, 1, l);
    DoubleMatrix ddag1 = mat2(1, n, 1, n), ddag2 = mat2(1, n, 1, n), ddag3 = mat2(1, n, 1, n);
    cellstom(1, n, 1, n, model.lpszMatA0, a0);
    cellstom(1, n, 1, n, model.lpszMatA1, a1);
    cellstom(1, n, 1, m, model.lpszMatB1, b1);
    if (SystemFlag()) {
      Print(a0, 1, n, 1, n, "a0");
      Print(a1, 1, n, 1, n, "a1");
      Print(b1, 1, n, 1, m, "b1");
    }
    cellstom(1, n, 1, l, model.lpszMatC1, c1);
    if (SystemFlag()) Print(c1, 1, n, 1, l, "c1");
    ReadExogenous(l, T, zpath);
    ReadForwardMatrices(n, lead, model.lpszMatDHAT1, model.lpszMatDHAT2, model.lpszMatDHAT3, ddag1,
                        ddag2, ddag3);
    if (SystemFlag()) PrintForwardMatrices(lead, ddag1, ddag2, ddag3, "ddag1", "ddag2", "ddag3");
    // Forward matrices beyond the lead were not read; iatoi multiplies them all the same, so this
    // relies on mat2 having zeroed them.
    iatoi(n, m, l, T, a0, a1, b1, c1, ddag1, ddag2, ddag3, A, B, C, D1, D2, D3);
  } else {
    cellstom(1, n, 1, n, model.lpszMatA, A);
    cellstom(1, n, 1, m, model.lpszMatB, B);
    cellstom(1, n, 1, l, model.lpszMatC, C);
    if (SystemFlag()) {
      Print(A, 1, n, 1, n, "a");
      Print(B, 1, n, 1, m, "b");
      Print(C, 1, n, 1, l, "capc");
    }
    ReadExogenous(l, T, zpath);
    ReadForwardMatrices(n, lead, model.lpszMatD1, model.lpszMatD2, model.lpszMatD3, D1, D2, D3);
    if (SystemFlag()) PrintForwardMatrices(lead, D1, D2, D3, "d1", "d2", "d3");
  }

  // Has to wait for both branches, because in the Tarsel form C exists only after iatoi.
  ConstantTerms(n, l, T, C, zpath, cs);
  if (SystemFlag()) Print(cs, 1, n, 0, T - 1, "cs");
  return result;
}

void iatoi(int n, int m, int l, int /*T*/, const DoubleMatrix& a0, const DoubleMatrix& a1,
           const DoubleMatrix& b1, const DoubleMatrix& c1, const DoubleMatrix& ddag1,
           const DoubleMatrix& ddag2, const DoubleMatrix& ddag3, DoubleMatrix& A, DoubleMatrix& B,
           DoubleMatrix& C, DoubleMatrix& D1, DoubleMatrix& D2, DoubleMatrix& D3) {
  const bool print = TarselFlag();
  if (print) {
    Print(a0, 1, n, 1, n, "a0 in iatoi");
    Print(a1, 1, n, 1, n, "a1 in iatoi");
    Print(b1, 1, n, 1, m, "b1 in iatoi");
    Print(c1, 1, n, 1, l, "c1 in iatoi");
    PrintForwardMatrices(model.nMaxLead, ddag1, ddag2, ddag3, "ddag1 in iatoi", "ddag2 in iatoi",
                         "ddag3 in iatoi");
  }
  DoubleMatrix ia0 = mat2(1, n, 1, n);
  DoubleMatrix identity = mat2(1, n, 1, n);
  mident(n, n, identity);
  // The order of the operands matters: this is identity minus a0. With n = 1, m = 1, a0 = 0.5, a1
  // = 0.4 and b1 = 3, ia0 is 0.5, its inverse 2, and the results are A = 0.8 and B = 6.
  msub(n, n, identity, a0, ia0);
  if (print) Print(ia0, 1, n, 1, n, "ia0 in iatoi");
  DoubleMatrix ia0copy = mat2(1, n, 1, n);
  mmov(n, n, ia0, ia0copy);
  DoubleMatrix ia0inv = mat2(1, n, 1, n);
  minv(n, ia0copy, ia0inv);
  if (print) Print(ia0inv, 1, n, 1, n, "ia0inv in iatoi");

  mmul(n, n, n, ia0inv, a1, A);
  mmul(n, n, m, ia0inv, b1, B);
  mmul(n, n, l, ia0inv, c1, C);
  mmul(n, n, n, ia0inv, ddag1, D1);
  mmul(n, n, n, ia0inv, ddag2, D2);
  mmul(n, n, n, ia0inv, ddag3, D3);
  if (print) {
    Print(A, 1, n, 1, n, "a in iatoi");
    Print(B, 1, n, 1, m, "b in iatoi");
    Print(C, 1, n, 1, l, "capc in iatoi");
    Print(D1, 1, n, 1, n, "d1 in iatoi");
    Print(D2, 1, n, 1, n, "d2 in iatoi");
    Print(D3, 1, n, 1, n, "d3 in iatoi");
  }
}

int indatcrit(int n, int m, int T, int tracking, DoubleMatrix& F, DoubleMatrix& lamlin,
              DoubleMatrix& lams, DoubleMatrix& utws, DoubleMatrix& wlin, DoubleMatrix& ws,
              DoubleMatrix& x0, DoubleMatrix& xtws) {
  int result = 1;
  if (debugFlags.bQlpDbgSystemEquations == 1 &&
      WriteDebugText(debugPrint.hDebugFile, "Debug File for QLP \r\n") == 0) {
    result = 0;
  }
  DoubleMatrix w = mat2(1, n, 1, 1), wn = mat2(1, n, 1, 1), lam = mat2(1, m, 1, 1);
  // Code 412 uses W for the terminal period too, code 413 takes the terminal weight from WN, and
  // code 414 is handled further down from a full path.
  if (model.iWForm == 412) {
    cellstom(1, n, 1, 1, model.lpszMatW, w);
    cellstom(1, n, 1, 1, model.lpszMatW, wn);
  } else if (model.iWForm == 413) {
    cellstom(1, n, 1, 1, model.lpszMatW, w);
    cellstom(1, n, 1, 1, model.lpszMatWN, wn);
  }
  if (model.iLambdaForm == 415) cellstom(1, m, 1, 1, model.lpszMatLAMBDA, lam);
  if (CriterionFlag()) {
    if (model.iWForm == 412 || model.iWForm == 413) {
      Print(w, "w");
      Print(wn, "wn");
    }
    if (model.iLambdaForm == 415) Print(lam, "lam");
  }

  // The constants go in first and the terminal weight into column T afterwards; a path form then
  // overwrites them. With T = 3, W = 2 and WN = 10 a row of ws becomes 2, 2, 2, 10, while under
  // code 414 the cells of WT replace whatever was spread here.
  SpreadColumn(n, 0, T - 1, w, ws);
  SpreadColumn(m, 0, T - 1, lam, lams);
  if (T >= 0) mcoltomatsub(1, n, T, wn, ws);
  if (model.iWForm == 414) cellstom(1, n, 0, T, model.lpszMatWT, ws);
  if (model.iLambdaForm == 416) cellstom(1, m, 0, T - 1, model.lpszMatLAMBDAT, lams);
  if (CriterionFlag()) {
    Print(ws, 1, n, 0, T, "ws");
    Print(lams, 1, m, 0, T - 1, "lams");
  }

  cellstom(1, n, 1, 1, model.lpszMatX0, x0);
  if (SystemFlag()) Print(x0, 1, n, 1, 1, "x0");

  // Codes 417 and 418 are the constant and the per-period desired states; with any other code xtws
  // stays as the caller passed it. The terminal period counts here, hence T as the last column,
  // whereas the desired controls below stop at T - 1.
  if (model.iXdesForm == 417) {
    DoubleMatrix xtw = mat2(1, n, 1, 1);
    cellstom(1, n, 1, 1, model.lpszMatXDES, xtw);
    if (CriterionFlag()) Print(xtw, "xtw");
    SpreadColumn(n, 0, T, xtw, xtws);
  } else if (model.iXdesForm == 418) {
    cellstom(1, n, 0, T, model.lpszMatXDEST, xtws);
  }
  if (model.iUdesForm == 420) {
    DoubleMatrix utw = mat2(1, m, 1, 1);
    cellstom(1, m, 1, 1, model.lpszMatUDES, utw);
    if (CriterionFlag()) Print(utw, "utw");
    SpreadColumn(m, 0, T - 1, utw, utws);
  } else if (model.iUdesForm == 421) {
    cellstom(1, m, 0, T - 1, model.lpszMatUDEST, utws);
  }
  if (CriterionFlag()) {
    Print(xtws, 1, n, 0, T, "xtws");
    Print(utws, 1, m, 0, T - 1, "utws");
  }

  // Must come last, since trnreg multiplies the finished weights by the finished desired paths.
  // For any other tracking value F, wlin and lamlin are not touched here at all.
  if (tracking == 1) trnreg(n, m, T, F, lamlin, lams, utws, wlin, ws, xtws);
  return result;
}

void trnreg(int n, int m, int T, DoubleMatrix& F, DoubleMatrix& lamlin, const DoubleMatrix& lams,
            const DoubleMatrix& utws, DoubleMatrix& wlin, const DoubleMatrix& ws,
            const DoubleMatrix& xtws) {
  const bool print = TrackingFlag();
  // A tracking criterion has no product of states and controls, so the cross weights are cleared
  // whatever F held before.
  mzero(n, m, F);
  if (print) Print(F, 1, n, 1, m, "f-trnreg");
  for (int k = 0; k <= T; ++k) {
    // Expanding half w (x - xd)^2 leaves -w xd as the coefficient of x, and a constant that does
    // not affect the optimum. A weight of 2 and a desired value of 5 give -10. The product is
    // taken element by element, as the weights are diagonals stored as columns.
    for (int i = 1; i <= n; ++i) wlin[i][k] = -ws[i][k] * xtws[i][k];
  }
  if (print) Print(wlin, 1, n, 0, T, "wlcs");
  for (int k = 0; k <= T - 1; ++k) {
    for (int j = 1; j <= m; ++j) lamlin[j][k] = -lams[j][k] * utws[j][k];
  }
  if (print) Print(lamlin, 1, m, 0, T - 1, "lamlcs");
}

void indatolf(int n, int m, int l, int T, int np, int tracking, int forward, DoubleMatrix& A,
              DoubleMatrix& B, DoubleMatrix& cs, DoubleMatrix& D1, DoubleMatrix& D2,
              DoubleMatrix& D3, DoubleMatrix& F, DoubleMatrix& lamlin, DoubleMatrix& lams,
              DoubleMatrix& utws, DoubleMatrix& wlin, DoubleMatrix& ws, DoubleMatrix& x0,
              DoubleMatrix& xtws, DoubleMatrix& theta0, DoubleMatrix& theta0diff,
              DoubleMatrix& sitt0, DoubleMatrix& q, IntMatrix& ithn, DoubleMatrix& xsis) {
  indat(n, m, l, T, tracking, forward, A, B, cs, D1, D2, D3, F, lamlin, lams, utws, wlin, ws, x0,
        xtws);
  cellstom(1, np, 1, 1, model.lpszMatTH0, theta0);
  cellstom(1, np, 1, 1, model.lpszMatTH0DIFF, theta0diff);
  cellstom(1, np, 1, np, model.lpszMatSITT0, sitt0);
  cellstom(1, n, 1, n, model.lpszMatQ, q);
  // ithn is an integer matrix, so its cells go through AtoiC instead of AtofC; it has three
  // columns whatever np is.
  cellstoim(1, np, 1, 3, model.lpszMatITHN, ithn);
  cellstom(1, n, 0, T - 1, model.lpszMatXSIS, xsis);
  if (OtherFlag()) {
    Print(theta0, 1, np, 1, 1, "theta0");
    Print(theta0diff, 1, np, 1, 1, "theta0diff");
    Print(sitt0, 1, np, 1, np, "sitt0");
    Print(q, 1, n, 1, n, "q");
    primat(debugPrint.hDebugFile, 1, np, 1, 3, ithn, "ithn");
    Print(xsis, 1, n, 0, T - 1, "xsis");
  }
}

void indatmc(int n, int /*m*/, int /*l*/, int T, int np, int ny, int /*tracking*/, int /*forward*/,
             DoubleMatrix& d, DoubleMatrix& h, DoubleMatrix& sixx0, DoubleMatrix& sitx0,
             DoubleMatrix& r, DoubleMatrix& gam, DoubleMatrix& zetas, DoubleMatrix& etas,
             DoubleMatrix& th0dev, DoubleMatrix& x0dev) {
  cellstom(1, np, 1, np, model.lpszMatD, d);
  cellstom(1, ny, 1, n, model.lpszMatH, h);
  cellstom(1, n, 1, n, model.lpszMatSIXX0, sixx0);
  cellstom(1, np, 1, n, model.lpszMatSITX0, sitx0);
  cellstom(1, ny, 1, ny, model.lpszMatR, r);
  cellstom(1, np, 1, np, model.lpszMatGAM, gam);
  // zetas counts its periods from 1 and etas from 0, yet both start at cell column 0: for T = 4
  // cell column 0 feeds zetas column 1 and etas column 0, and cell column 3 feeds zetas column 4
  // and etas column 3.
  cellstom(1, ny, 1, T, model.lpszMatZETAS, zetas);
  cellstom(1, np, 0, T - 1, model.lpszMatETAS, etas);
  cellstom(1, np, 1, 1, model.lpszMatTH0DEV, th0dev);
  cellstom(1, n, 1, 1, model.lpszMatX0DEV, x0dev);
  if (OtherFlag()) {
    Print(d, 1, np, 1, np, "d");
    Print(h, 1, ny, 1, n, "h");
    Print(sixx0, 1, n, 1, n, "sixx0");
    Print(sitx0, 1, np, 1, n, "sitx0");
    Print(r, 1, ny, 1, ny, "r");
    Print(gam, 1, np, 1, np, "gam");
    Print(zetas, 1, ny, 1, T, "zetas");
    Print(etas, 1, np, 0, T - 1, "etas");
    Print(th0dev, 1, np, 1, 1, "th0dev");
    Print(x0dev, 1, n, 1, 1, "x0dev");
  }
}

void indatnpp(int np, int m, DoubleMatrix& npolicyparm) {
  cellstom(1, np, 1, m, model.lpszMatN, npolicyparm);
  if (OtherFlag()) Print(npolicyparm, 1, np, 1, m, "npolicyparm");
}

// Reads the same store matrices as indatolf for theta0, sitt0 and ithn, without reading the system
// and criterion again; a change to the shapes in one reader belongs in the other as well.
void indatpar(int np, DoubleMatrix& theta0, DoubleMatrix& sitt0, IntMatrix& ithn) {
  cellstom(1, np, 1, 1, model.lpszMatTH0, theta0);
  cellstom(1, np, 1, np, model.lpszMatSITT0, sitt0);
  cellstoim(1, np, 1, 3, model.lpszMatITHN, ithn);
  if (OtherFlag()) {
    Print(theta0, 1, np, 1, 1, "theta0");
    Print(sitt0, 1, np, 1, np, "sitt0");
    primat(debugPrint.hDebugFile, 1, np, 1, 3, ithn, "ithn");
  }
}

// The two store members differ only in the case of their last letter, lpszMatG for the matrix and
// lpszMatg for the vector; exchanging them would fill the rule from the wrong cells without any
// error.
void indathcfr(int n, int m, DoubleMatrix& G, DoubleMatrix& g) {
  cellstom(1, m, 1, n, model.lpszMatG, G);
  cellstom(1, m, 1, 1, model.lpszMatg, g);
  if (OtherFlag()) {
    Print(G, 1, m, 1, n, "guchcfbrule");
    Print(g, 1, m, 1, 1, "glchcfbrule");
  }
}

void indatxsis(int n, int T, DoubleMatrix& q, DoubleMatrix& xsis) {
  cellstom(1, n, 1, n, model.lpszMatQ, q);
  cellstom(1, n, 0, T - 1, model.lpszMatXSIS, xsis);
  if (OtherFlag()) {
    Print(q, 1, n, 1, n, "q");
    Print(xsis, 1, n, 0, T - 1, "xsis");
  }
}
