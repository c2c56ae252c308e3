/*
 * Carries the filter's means and covariances from (k|k) to (k+1|k). KStep predicts the means;
 * Sigk1k has Fxtk build the derivative matrix and passes it to Sk1k, which predicts the three
 * covariances. Intermediate results live in the caller's KalmanWork and are overwritten by the
 * next call. The debug flags decide what is printed and leave the predicted values alone.
 */
#include "solvers/kalman/predict.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/elementwise.h"
#include "matrix/moves.h"
#include "matrix/numtext.h"
#include "matrix/products.h"
#include "matrix/traces.h"
#include "solvers/debug_matrix_print.h"

namespace {

void Print3d(bool on, int rows, int cols, int slices, const DoubleArray3& T,
             std::string_view label) {
  if (on) prmat3d(debugPrint.hDebugFile, 1, rows, 1, cols, 1, slices, T, label);
}

// The nonzero elements of every slice A_i of ath, by row i: in byColumn ordered by (a, p), in
// byParameter by (p, a). Built from ath at each call; it holds about one entry per parameter of
// A, so the trace terms cost nothing like the dense fourfold sums.
void CollectAth(int n, int np, const DoubleArray3& ath, KalmanWork& work) {
  // clear keeps the vectors' capacity, so later calls of similar size need no new allocation.
  work.byColumn.clear();
  work.byParameter.clear();
  // Indices 1..n+1 are used and 0 stays idle, hence n + 2 elements. With three nonzeros in row 1
  // and one in row 2, rowStart[1], [2] and [3] are 0, 3 and 4.
  work.rowStart.assign(static_cast<std::size_t>(n + 2), 0);
  for (int i = 1; i <= n; ++i) {
    work.rowStart[static_cast<std::size_t>(i)] = static_cast<int>(work.byColumn.size());
    for (int a = 1; a <= n; ++a)
      for (int p = 1; p <= np; ++p)
        if (const double v = ath[a][p][i]; v != 0.0) work.byColumn.push_back({a, p, v});
    // The same elements in the other order, so each row has as many entries here as in byColumn
    // and one rowStart serves both lists.
    for (int p = 1; p <= np; ++p)
      for (int a = 1; a <= n; ++a)
        if (const double v = ath[a][p][i]; v != 0.0) work.byParameter.push_back({a, p, v});
  }
  // Closing mark: without it Row could not find the end of row n.
  work.rowStart[static_cast<std::size_t>(n + 1)] = static_cast<int>(work.byColumn.size());
}

// A half-open run of entries. It points into a vector of KalmanWork, so the next CollectAth makes
// it stale.
struct Span {
  const KalmanAthEntry* first;
  const KalmanAthEntry* last;  // one past the end
};

// A row of A without uncertain elements gives first == last, and the trace loops then add nothing.
Span Row(const std::vector<KalmanAthEntry>& list, const KalmanWork& work, int i) {
  const KalmanAthEntry* base = list.data();
  return {base + work.rowStart[static_cast<std::size_t>(i)],
          base + work.rowStart[static_cast<std::size_t>(i + 1)]};
}

// The end of the run of entries from e on that share key(e).
template <class Key>
const KalmanAthEntry* GroupEnd(const KalmanAthEntry* e, const KalmanAthEntry* last, Key key) {
  // Reads *e before testing the end, so e must not be last; the callers' loop conditions see to
  // that. The result therefore lies at least one entry further on, and the outer loops advance.
  const int k = key(*e);
  while (e != last && key(*e) == k) ++e;
  return e;
}

// tr(A_i Stx A_j Stx) over the nonzero elements only, the terms added in the order of the dense
// sum (a, b, p, q) and multiplied in its order, so the value is the dense one.
double Trace4a(Span ai, Span aj, const DoubleMatrix& Stx) {
  // Each term is A_i[a][p] Stx[p][b] A_j[b][q] Stx[q][a]. If A_i holds a single 1.0 at a = 1, p =
  // 2 and A_j one at a = 2, p = 3, the sum is Stx[2][2] * Stx[3][1].
  const auto byA = [](const KalmanAthEntry& e) { return e.a; };
  double sum = 0.0;
  for (const KalmanAthEntry* ga = ai.first; ga != ai.last;) {
    const KalmanAthEntry* gaEnd = GroupEnd(ga, ai.last, byA);
    for (const KalmanAthEntry* gb = aj.first; gb != aj.last;) {
      const KalmanAthEntry* gbEnd = GroupEnd(gb, aj.last, byA);
      // Both groups are walked in full here, p outside q. Looping over single entries instead of
      // groups would change the order of the additions, and with it possibly the last digits.
      for (const KalmanAthEntry* x = ga; x != gaEnd; ++x)
        for (const KalmanAthEntry* z = gb; z != gbEnd; ++z)
          sum += x->v * Stx[x->p][z->a] * z->v * Stx[z->p][x->a];
      gb = gbEnd;
    }
    ga = gaEnd;
  }
  return sum;
}

// tr(A_i Stt A_j' Sxx) likewise, in the order (a, q, p, b) of the dense sum; aj is ordered by
// parameter.
double Trace4b(Span ai, Span aj, const DoubleMatrix& Stt, const DoubleMatrix& Sxx) {
  // Each term is A_i[a][p] Stt[p][q] A_j[b][q] Sxx[b][a]. The two single entries of the example in
  // Trace4a give Stt[2][3] * Sxx[2][1] here.
  const auto byA = [](const KalmanAthEntry& e) { return e.a; };
  const auto byP = [](const KalmanAthEntry& e) { return e.p; };
  double sum = 0.0;
  for (const KalmanAthEntry* ga = ai.first; ga != ai.last;) {
    const KalmanAthEntry* gaEnd = GroupEnd(ga, ai.last, byA);
    // Grouped by parameter, so q is fixed before b varies. A list in column order would still
    // yield every term, but in another sequence.
    for (const KalmanAthEntry* gq = aj.first; gq != aj.last;) {
      const KalmanAthEntry* gqEnd = GroupEnd(gq, aj.last, byP);
      for (const KalmanAthEntry* x = ga; x != gaEnd; ++x)
        for (const KalmanAthEntry* z = gq; z != gqEnd; ++z)
          sum += x->v * Stt[x->p][z->p] * z->v * Sxx[z->a][x->a];
      gq = gqEnd;
    }
    ga = gaEnd;
  }
  return sum;
}

// The entries of one (i, j) pair: A_i, A_j' and the tr4b line. The line's write may fail; the
// computation goes on as without printing.
void PrintTracePair(int n, int np, int i, int j, const DoubleArray3& ath, double tr4b,
                    KalmanWork& work) {
  // Copies the two slices into plain matrices for printing, the second one transposed; the traces
  // themselves do not read them.
  for (int a = 1; a <= n; ++a)
    for (int p = 1; p <= np; ++p) {
      work.athi[a][p] = ath[a][p][i];
      work.athjt[p][a] = ath[a][p][j];
    }
  // Printed unconditionally, since Sk1k calls this just when its flag is on.
  Print(true, n, np, work.athi, "athi in Sk1k");
  Print(true, np, n, work.athjt, "athjt in Sk1k");
  WriteDebugText(debugPrint.hDebugFile, "\r\n tr4b = " + FormatDouble("%10.4f", tr4b));
}

}  // namespace

// Overwrites ax, bu and buc in work. KStep passes work.c and work.axbuc as c and out, which are
// none of these.
void CompAxBuc(int n, int m, const DoubleMatrix& A, const DoubleMatrix& B, const DoubleMatrix& c,
               const DoubleMatrix& x, const DoubleMatrix& u, DoubleMatrix& out, KalmanWork& work) {
  mmul(n, n, 1, A, x, work.ax);
  mmul(n, m, 1, B, u, work.bu);
  madd(n, 1, work.bu, c, work.buc);
  madd(n, 1, work.ax, work.buc, out);
  Print(debugFlags.bDbgXuInterm == 1, n, 1, out, "axbuc in CompAxBuc");
}

// The means need just sitxkk of the three covariances; sixxkk, sittkk, bth and cth are taken for
// the debug print.
void KStep(int n, int m, int l, int np, int k, const DoubleMatrix& A, const DoubleMatrix& B,
           const DoubleMatrix& cs, const DoubleMatrix& D, const DoubleMatrix& xhkk,
           const DoubleMatrix& thkk, const DoubleMatrix& u, const DoubleArray3& ath,
           const DoubleArray3& bth, const DoubleArray3& cth, const DoubleMatrix& sixxkk,
           const DoubleMatrix& sitxkk, const DoubleMatrix& sittkk, DoubleMatrix& xhk1k,
           DoubleMatrix& thk1k, KalmanWork& work) {
  const bool interm = debugFlags.bDbgProjMeansInterm == 1;
  const bool finalOn = debugFlags.bDbgProjMeansFinal == 1;
  // The constant term of the period being predicted (a time-varying z moves it).
  mmattocol(n, k, cs, work.c);
  Print(interm, n, 1, work.c, "c in KStep");
  Print(interm, np, np, D, "d in KStep");
  Print(interm, n, 1, xhkk, "xhkk in KStep");
  Print(interm, m, 1, u, "uk in KStep");
  Print(interm, n, n, sixxkk, "sixxkk in KStep");
  Print(interm, np, n, sitxkk, "sitxkk in KStep");
  Print(interm, np, np, sittkk, "sittkk in KStep");
  CompAxBuc(n, m, A, B, work.c, xhkk, u, work.axbuc, work);
  Print(interm, n, 1, work.axbuc, "axbuc in KStep");
  Print3d(finalOn, n, np, n, ath, "ath in KStep");
  Print3d(finalOn, m, np, n, bth, "bth in KStep");
  Print3d(finalOn, l, np, n, cth, "cth in KStep");
  // The mean of A x is not A times the mean of x when A's parameters and the state are correlated;
  // eaistx is that correction. If parameter p is A[1][2], eaistx[1] gains sitxkk[p][2]. B u and c
  // need no such term, as u is known and the parameters enter them linearly.
  mtrace3dcol(n, n, np, ath, sitxkk, work.eaistx);
  madd(n, 1, work.axbuc, work.eaistx, xhk1k);
  Print(interm, n, 1, work.eaistx, "eaistx in KStep");
  Print(interm, n, 1, xhk1k, "xhk1k in KStep");
  mmul(np, np, 1, D, thkk, thk1k);
  Print(finalOn, np, 1, thk1k, "thk1k in KStep");
}

// Row j holds how x_j(k+1) reacts to each parameter. With xhkk = (2, 3) and parameter 1 standing
// for A[1][2], fxt[1][1] is 3 and fxt[2][1] is 0; a parameter standing for B[2][1] with u[1] = 5
// gives 5 in row 2.
void Fxtk(int n, int m, int l, int np, const DoubleArray3& ath, const DoubleArray3& bth,
          const DoubleArray3& cth, const DoubleMatrix& xhkk, const DoubleMatrix& u,
          DoubleMatrix& fxt, KalmanWork& work) {
  const bool on = debugFlags.bDbgProjCovInterm == 1;
  Print3d(on, n, np, n, ath, "ath in Fxtk");
  Print3d(on, m, np, n, bth, "bth in Fxtk");
  Print3d(on, l, np, n, cth, "cth in Fxtk");
  Print(on, n, 1, xhkk, "xhkk in Fxtk");
  Print(on, m, 1, u, "uk in Fxtk");
  for (int j = 1; j <= n; ++j) {
    for (int p = 1; p <= np; ++p) {
      double xa = 0.0;
      // The first index of ath is the column of A and the last its row, so the sum runs over the
      // states that row j multiplies.
      for (int a = 1; a <= n; ++a) xa += xhkk[a][1] * ath[a][p][j];
      double ub = 0.0;
      for (int b = 1; b <= m; ++b) ub += u[b][1] * bth[b][p][j];
      // Only the c vector (the first column of C) has parameters the filter follows.
      const double ubc = l >= 1 ? ub + cth[1][p][j] : ub;
      // These one-row buffers are refilled for each j, which is why they are printed inside the
      // loop over j.
      work.xa[1][p] = xa;
      work.ub[1][p] = ub;
      work.ubc[1][p] = ubc;
      work.fxti[1][p] = xa + ubc;
      fxt[j][p] = xa + ubc;
    }
    Print(on, 1, np, work.xa, "xa in Fxtk");
    Print(on, 1, np, work.ub, "ub in Fxtk");
    Print(on, 1, np, work.ubc, "ubc in Fxtk");
    Print(on, 1, np, work.fxti, "fxti in Fxtk");
  }
  Print(on, n, np, fxt, "fxt in Fxtk");
}

// B is unnamed because the control's effect on the covariances comes through bth in Fxtk; k and cs
// serve the debug print.
void Sigk1k(int n, int m, int l, int np, int k, const DoubleMatrix& A, const DoubleMatrix& /*B*/,
            const DoubleMatrix& cs, const DoubleMatrix& D, const DoubleMatrix& xhkk,
            const DoubleMatrix& u, const DoubleArray3& ath, const DoubleArray3& bth,
            const DoubleArray3& cth, const DoubleMatrix& sixxkk, const DoubleMatrix& sitxkk,
            const DoubleMatrix& sittkk, const DoubleMatrix& Q, const DoubleMatrix& GAM,
            DoubleMatrix& sixxk1k, DoubleMatrix& sitxk1k, DoubleMatrix& sittk1k, KalmanWork& work) {
  const bool on = debugFlags.bDbgProjCovInterm == 1;
  if (on) {
    mmattocol(n, k, cs, work.c);
    Print(on, n, 1, work.c, "c in Sigk1k");
  }
  Print(on, n, 1, xhkk, "xhkk in Sigk1k");
  Print(on, m, 1, u, "uk in Sigk1k");
  Print(on, n, n, sixxkk, "sixxkk in Sigk1k");
  Print(on, np, n, sitxkk, "sitxkk in Sigk1k");
  Print(on, np, np, sittkk, "sittkk in Sigk1k");
  // Must run before Sk1k, which takes work.fxt as its F. Uncertainty in B and c reaches the
  // covariances through this matrix alone.
  Fxtk(n, m, l, np, ath, bth, cth, xhkk, u, work.fxt, work);
  Sk1k(n, m, l, np, A, ath, D, work.fxt, sixxkk, sitxkk, sittkk, Q, GAM, sixxk1k, sitxk1k, sittk1k,
       work);
}

int Sk1k(int n, int /*m*/, int /*l*/, int np, const DoubleMatrix& A, const DoubleArray3& ath,
         const DoubleMatrix& D, const DoubleMatrix& fxt, const DoubleMatrix& sixxkk,
         const DoubleMatrix& sitxkk, const DoubleMatrix& sittkk, const DoubleMatrix& Q,
         const DoubleMatrix& GAM, DoubleMatrix& sixxk1k, DoubleMatrix& sitxk1k,
         DoubleMatrix& sittk1k, KalmanWork& work) {
  const bool interm = debugFlags.bDbgProjCovInterm == 1;
  const bool finalOn = debugFlags.bDbgProjCovFinal == 1;
  const DoubleMatrix& F = fxt;
  const DoubleMatrix& Sxx = sixxkk;
  const DoubleMatrix& Stx = sitxkk;
  const DoubleMatrix& Stt = sittkk;
  Print(interm, n, n, Sxx, "sixxkk in Sk1k");
  Print(interm, np, n, Stx, "sitxkk in Sk1k");
  Print(interm, np, np, Stt, "sittkk in Sk1k");

  // Fourth-moment terms of the uncertain rows of A.
  CollectAth(n, np, ath, work);
  // Runs after CollectAth, whose lists Row cuts up. In the scalar case with A itself the
  // parameter, Stx = 0.5, Stt = 2 and Sxx = 3 give tr4a = 0.25, tr4b = 6 and eiej4 = 6.25.
  for (int i = 1; i <= n; ++i) {
    const Span ai = Row(work.byColumn, work, i);
    for (int j = 1; j <= n; ++j) {
      const double tr4a = Trace4a(ai, Row(work.byColumn, work, j), Stx);
      const double tr4b = Trace4b(ai, Row(work.byParameter, work, j), Stt, Sxx);
      if (interm) PrintTracePair(n, np, i, j, ath, tr4b, work);
      work.tr4as[i][j] = tr4a;
      work.tr4bs[i][j] = tr4b;
      work.eiej4[i][j] = tr4a + tr4b;
    }
  }
  Print(interm, n, n, work.tr4as, "tr4as in Sk1k");
  Print(interm, n, n, work.tr4bs, "tr4bs in Sk1k");
  Print(interm, n, n, work.eiej4, "eiej4 in Sk1k");

  // State covariance.
  mtrans(n, n, A, work.at);
  // work.at, and work.fxtt made next, are read again for the parameter-state covariance below, so
  // neither may be reused in between.
  mmul3(n, n, n, n, A, Sxx, work.at, work.asxxa);
  mtrans(n, np, F, work.fxtt);
  // The state-parameter block is not stored separately; it is the transpose of Stx.
  mtrans(np, n, Stx, work.sixtkk);
  mmul3(n, n, np, n, A, work.sixtkk, work.fxtt, work.asf);
  // A Sxt F' is not symmetric by itself; adding its transpose keeps the covariance symmetric and
  // counts both cross terms.
  mtrans(n, n, work.asf, work.asft);
  mmul3(n, np, np, n, F, Stt, work.fxtt, work.fsf);
  madd4(n, n, work.asxxa, work.asf, work.asft, work.fsf, work.a4);
  Print(interm, n, n, A, "a in Sk1k");
  Print(interm, n, n, work.at, "at in Sk1k");
  Print(interm, n, n, work.asxxa, "asxxa in Sk1k");
  Print(interm, np, n, work.fxtt, "fxtt in Sk1k");
  Print(interm, n, np, work.sixtkk, "sixtkk in Sk1k");
  Print(interm, n, n, work.asf, "asf in Sk1k");
  Print(interm, n, n, work.asft, "asft in Sk1k");
  Print(interm, n, n, work.fsf, "fsf in Sk1k");
  Print(interm, n, n, work.a4, "a4 in Sk1k");
  // Continuing the scalar case with A = 2 and F = xhkk = 4: a4 = 12 + 4 + 4 + 32 = 52, and with Q
  // = 1 the result is 52 + 1 + 6.25 = 59.25.
  madd3(n, n, work.a4, Q, work.eiej4, sixxk1k);
  Print(finalOn, n, n, sixxk1k, "sixxk1k in Sk1k");

  // Covariance of the parameters with the state.
  mmul3(np, np, n, n, D, Stx, work.at, work.dsa);
  // Links the parameters to the next state even where Stx is zero, which lets a later observation
  // correct them. In the scalar case with D = 1, dsa = 1 and dsf = 8 give 9.
  mmul3(np, np, np, n, D, Stt, work.fxtt, work.dsf);
  madd(np, n, work.dsa, work.dsf, sitxk1k);
  Print(interm, np, n, work.dsa, "dsa in Sk1k");
  Print(interm, np, n, work.dsf, "dsf in Sk1k");
  Print(finalOn, np, n, sitxk1k, "sitxk1k in Sk1k");

  // Covariance of the parameters.
  mtrans(np, np, D, work.dt);
  mmul3(np, np, np, np, D, Stt, work.dt, work.dsd);
  madd(np, np, work.dsd, GAM, sittk1k);
  Print(interm, np, np, work.dt, "dt in Sk1k");
  Print(interm, np, np, work.dsd, "dsd in Sk1k");
  Print(interm, np, np, GAM, "gam in Sk1k");
  Print(finalOn, np, np, sittk1k, "sittk1k in Sk1k");
  return 0;
}
