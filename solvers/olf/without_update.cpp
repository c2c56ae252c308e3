/*
 * Computes the open-loop-feedback rule and its paths when the parameter covariance is not updated.
 * olf runs backward from period T - 1 to 0: comphiolf and comphilcolf form the quadratic and
 * linear step terms from the Riccati terms K and p of the following period, theta is inverted, and
 * an update routine replaces K and p and stores the rule of the period. A forward pass then
 * applies the stored rules from x0, and the criterion of the resulting paths goes to
 * solverResults. ReferenceKernels chooses between plain and shared-product forms of the terms, and
 * OlfWork carries storage and element maps between steps.
 */
#include "solvers/olf/without_update.h"

#include <string>
#include <string_view>
#include <utility>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/kernels.h"
#include "matrix/matrix.h"
#include "platform/messagebox.h"
#include "solvers/debug_matrix_print.h"
#include "solvers/deterministic/criterion_sum.h"
#include "solvers/deterministic/riccati_steps.h"
#include "solvers/deterministic/simulation_steps.h"
#include "solvers/solution_check.h"
#include "solvers/solve_state.h"
#include "solvers/solver_results.h"

namespace {

// y (cols x 1) = X' v for X (rows x cols) and v (rows x 1).
void TransposeTimes(int rows, int cols, const DoubleMatrix& X, const DoubleMatrix& v,
                    DoubleMatrix& y) {
  // Addresses of first elements are taken below, so empty shapes go to the plain loop, which
  // writes zeros when rows is 0.
  if (!ReferenceKernels() && rows > 0 && cols > 0) {
    // As the row v' X, formed across the columns of X; each element keeps its sum over k.
    ProductArgs args;
    args.rows = 1, args.depth = rows, args.cols = cols;
    args.a = &v[1][1], args.aRow = 0, args.aSum = v.Cols();
    args.b = &X[1][1], args.ldb = X.Cols();
    args.c = &y[1][1], args.ldc = 0;
    kernel_detail::Run(args, ProductFinish::Store, nullptr);
    return;
  }
  for (int i = 1; i <= cols; ++i) {
    double sum = 0.0;
    for (int k = 1; k <= rows; ++k) sum += X[k][i] * v[k][1];
    y[i][1] = sum;
  }
}

// The caution experiment of backward step k: replaces SITT0(row, col) and remembers the value
// it held. Returns true when it changed sitt0.
bool StartCautionExperiment(int np, int k, DoubleMatrix& sitt0, double& kept) {
  const SolveState& c = solveState;
  // The caution period counts from 1 and k from 0: iCautionPeriod 3 acts at k = 2. kept is set
  // only when the result is true, so the caller may restore only then.
  if (c.bCautionOn != 1 || k != c.iCautionPeriod - 1) return false;
  const bool inside =
      c.iCautionRow >= 1 && c.iCautionRow <= np && c.iCautionCol >= 1 && c.iCautionCol <= np;
  if (!inside) {
    MessageBox(HWND{},
               "Caution Experiment skipped: the row and column of the element of SITT0 must lie "
               "between 1 and the number of uncertain parameters.",
               "Caution Experiment", MB_OK);
    return false;
  }
  MessageBox(HWND{}, "Caution Experiment Turned On", "Caution Experiment", MB_OK);
  kept = sitt0[c.iCautionRow][c.iCautionCol];
  sitt0[c.iCautionRow][c.iCautionCol] = c.dCautionValue;
  return true;
}

// Whether the first rows x cols elements of two maps agree (and the copy has that shape).
bool SameMap(int rows, int cols, const IntMatrix& map, const IntMatrix& copy) {
  // The shape is compared first, because the copy may have been made for other sizes or not made
  // yet.
  if (!copy.HasRanges(1, rows, 1, cols)) return false;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      if (map[r][c] != copy[r][c]) return false;
    }
  }
  return true;
}

void CopyMap(int rows, int cols, const IntMatrix& map, IntMatrix& copy) {
  copy.Shape(1, rows, 1, cols);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) copy[r][c] = map[r][c];
  }
}

// K, p and the rule of backward step k from the step terms, through the step routines.
void PlainUpdateAndRule(int n, int m, int k, QlpWork& q) {
  compkp(n, m, q.Knew, q.pnew, q.phi, q.philc, q.psi, q.thetainv, q.thetalc, q.step);
  if (debugFlags.bDbgKp == 1) {
    Print(1, n, 1, n, q.Knew, "kj");
    Print(1, n, 1, 1, q.pnew, "pj");
  }
  compg(n, m, q.thetainv, q.psi, q.thetalc, q.G, q.g, q.step);
  if (debugFlags.bDbgGg == 1) {
    Print(1, m, 1, n, q.G, "g");
    Print(1, m, 1, 1, q.g, "glc");
  }
  mmovto3d(m, n, k, q.G, q.gs);
  mcoltomat(m, k, q.g, q.glcs);
  mmov(n, n, q.Knew, q.K);
  mmov(n, 1, q.pnew, q.p);
}

// The same with psi transposed once, the rule written straight into gs and glcs, and the
// Riccati terms of the two periods exchanged, not copied.
void FastUpdateAndRule(int n, int m, int k, QlpWork& q) {
  // StepRule and StepRuleInto take no psi, so what they need of it must come through q.step;
  // StepUpdate therefore has to run before them.
  StepUpdate(n, m, q.Knew, q.pnew, q.phi, q.philc, q.psi, q.thetainv, q.thetalc, q.step);
  if (debugFlags.bDbgKp == 1) {
    Print(1, n, 1, n, q.Knew, "kj");
    Print(1, n, 1, 1, q.pnew, "pj");
  }
  if (debugFlags.bDbgGg == 1) {
    StepRule(n, m, q.thetainv, q.thetalc, q.G, q.g, q.step);
    Print(1, m, 1, n, q.G, "g");
    Print(1, m, 1, 1, q.g, "glc");
    mmovto3d(m, n, k, q.G, q.gs);
    mcoltomat(m, k, q.g, q.glcs);
  } else {
    StepRuleInto(n, m, k, q.thetainv, q.thetalc, q.gs, q.glcs, q.step);
  }
  // After the exchange K and p hold this period's terms for the next backward step, and Knew and
  // pnew hold the old ones as storage to be written over.
  std::swap(q.K, q.Knew);
  std::swap(q.p, q.pnew);
}

}  // namespace

void OlfMaps::Prepare(int n, int m, const IntMatrix& napar, const IntMatrix& nbpar,
                      const IntMatrix& ncpar) {
  // Without exogenous variables there is no c map: c is certain.
  const bool hasMap = ncpar.nch() >= 1;
  // made_ is tested first so that the first call builds the lists; later calls rebuild them only
  // if the shape or an element of a map has changed.
  bool same = made_ && SameMap(n, n, napar, napar_) && SameMap(n, m, nbpar, nbpar_) &&
              ckMap_.HasRanges(1, n, 1, 1);
  for (int i = 1; same && i <= n; ++i) same = ckMap_[i][1] == (hasMap ? ncpar[i][1] : 0);
  if (same) return;
  CopyMap(n, n, napar, napar_);
  CopyMap(n, m, nbpar, nbpar_);
  ckMap_.Shape(1, n, 1, 1);
  // With no c map the zeros leave the list c empty, so no covariance term with c arises and its
  // mean alone is used.
  for (int i = 1; i <= n; ++i) ckMap_[i][1] = hasMap ? ncpar[i][1] : 0;
  CollectMapped(n, n, napar_, a);
  CollectMapped(n, m, nbpar_, b);
  CollectMapped(n, 1, ckMap_, c);
  made_ = true;
}

OlfWork::OlfWork(int n, int m, int T)
    : qlp(n, m, T),
      eaka(mat2(1, n, 1, n)),
      ebkb(mat2(1, m, 1, m)),
      eakb(mat2(1, n, 1, m)),
      ck(mat2(1, n, 1, 1)),
      ckMap(imat2(1, n, 1, 1)),
      atkc(mat2(1, n, 1, 1)),
      atp(mat2(1, n, 1, 1)),
      atkcp(mat2(1, n, 1, 1)),
      wlc(mat2(1, n, 1, 1)),
      btkc(mat2(1, m, 1, 1)),
      btp(mat2(1, m, 1, 1)),
      btkcp(mat2(1, m, 1, 1)),
      lamlc(mat2(1, m, 1, 1)),
      kA(mat2(1, n, 1, n)),
      kB(mat2(1, n, 1, m)),
      kc(mat2(1, n, 1, 1)) {}

bool OlfWork::Fits(int n, int m, int T) const {
  // The constructor makes the arrays from the same sizes, so checking qlp and one n x m array
  // stands for the rest.
  return qlp.Fits(n, m, T) && eakb.HasRanges(1, n, 1, m);
}

// Forms phi = E[A'KA] + diag(column k of ws), theta = E[B'KB] + diag(column k of lams) and psi =
// E[A'KB] + F, with K from the following period. With n = m = 1, K = 2, B of mean 3 and variance
// 0.5, and a weight of 1, K B is 6, the certain part 18 and the covariance part 2 * 0.5 = 1, so
// theta is 19 + 1 = 20. Variance in B thus raises theta.
void comphiolf(int n, int m, int T, int np, int k, const DoubleMatrix& A, const DoubleMatrix& B,
               const DoubleMatrix& F, const DoubleMatrix& K, const DoubleMatrix& lams,
               const IntMatrix& napar, const IntMatrix& nbpar, const IntMatrix& ncpar,
               const DoubleMatrix& sitt0, DoubleMatrix& phi, DoubleMatrix& psi, DoubleMatrix& theta,
               const DoubleMatrix& ws, OlfWork& work) {
  if (debugFlags.bDbgKp == 1) {
    Print(1, n, 1, n, K, "kj1 in comphiolf");
    Print(1, n, 0, T, ws, "ws in comphiolf");
    Print(1, n, 1, n, A, "a in comphiolf");
    Print(1, np, 1, np, sitt0, "sitt in comphiolf");
  }
  const bool interm = debugFlags.bDbgKpInterm == 1;
  const bool plainForm = ReferenceKernels();
  ExpectationWorkspace& ex = work.expectation;
  if (plainForm) {
    ExpectedProduct(n, n, n, n, napar, napar, A, K, A, sitt0, work.eaka, ex);
  } else {
    // olf prepares the maps and holds them over its loop, so the comparison is not repeated at
    // each step; a call with maps not held prepares them here.
    if (!work.maps.Held()) work.maps.Prepare(n, m, napar, nbpar, ncpar);
    ExpectationKY(n, n, n, K, A, work.kA);
    // Unless it is printed, E[A'KA] is formed in phi itself.
    DoubleMatrix& eaka = interm ? work.eaka : phi;
    ExpectedProductFromKY(n, n, n, work.maps.a, work.maps.a, A, K, work.kA, sitt0, eaka);
  }
  if (plainForm || interm) {
    maddiagcol(n, n, k, work.eaka, ws, phi);
  } else {
    for (int i = 1; i <= n; ++i) phi[i][i] = phi[i][i] + ws[i][k];
  }
  if (interm) {
    Print(1, n, 1, n, work.eaka, "eaka in comphiolf");
    Print(1, n, 1, n, phi, "phi in comphiolf");
    Print(1, n, 1, m, B, "b in comphiolf");
    Print(1, np, 1, np, sitt0, "sitt in comphiolf");
  }
  // E[B'KB] and E[A'KB] share K B.
  if (plainForm) {
    ExpectedProduct(n, m, n, m, nbpar, nbpar, B, K, B, sitt0, work.ebkb, ex);
  } else {
    // kB must stay unchanged until psi is formed below, where E[A'KB] uses it again.
    ExpectationKY(n, n, m, K, B, work.kB);
    DoubleMatrix& ebkb = interm ? work.ebkb : theta;
    ExpectedProductFromKY(n, m, m, work.maps.b, work.maps.b, B, K, work.kB, sitt0, ebkb);
  }
  if (plainForm || interm) {
    maddiagcol(m, m, k, work.ebkb, lams, theta);
  } else {
    for (int i = 1; i <= m; ++i) theta[i][i] = theta[i][i] + lams[i][k];
  }
  if (interm) {
    Print(1, m, 1, m, work.ebkb, "ebkb in comphiolf");
    Print(1, m, 1, m, theta, "theta in comphiolf");
  }
  if (plainForm) {
    ExpectedProduct(n, n, n, m, napar, nbpar, A, K, B, sitt0, work.eakb, ex);
  } else {
    ExpectedProductFromKY(n, n, m, work.maps.a, work.maps.b, A, K, work.kB, sitt0, work.eakb);
  }
  madd(n, m, work.eakb, F, psi);
  if (interm) {
    Print(1, n, 1, m, work.eakb, "eakb in comphiolf");
    Print(1, n, 1, m, psi, "psi in comphiolf");
  }
}

// Forms philc = E[A'K ck] + A'p + column k of wlin, and thetalc = E[B'K ck] + B'p + column k of
// lamlin. With n = m = 1, K = 2, p = 5, B = 3, ck = 4, a covariance of 0.5 between B and c, and a
// linear weight of 1, K ck is 8, so btkc is 24 + 2 * 0.5 = 25; adding 15 and 1 gives thetalc = 41.
void comphilcolf(int n, int m, int /*T*/, int /*np*/, int k, const DoubleMatrix& A,
                 const DoubleMatrix& B, const DoubleMatrix& cs, const DoubleMatrix& K,
                 const DoubleMatrix& lamlin, const IntMatrix& napar, const IntMatrix& nbpar,
                 const IntMatrix& ncpar, const DoubleMatrix& sitt0, DoubleMatrix& philc,
                 const DoubleMatrix& p, DoubleMatrix& thetalc, const DoubleMatrix& wlin,
                 OlfWork& work) {
  mmattocol(n, k, cs, work.ck);
  const bool plainForm = ReferenceKernels();
  ExpectationWorkspace& ex = work.expectation;
  if (plainForm) {
    // Without exogenous variables there is no c map: c is certain.
    const bool hasMap = ncpar.nch() >= 1;
    for (int i = 1; i <= n; ++i) work.ckMap[i][1] = hasMap ? ncpar[i][1] : 0;
    ExpectedProduct(n, n, n, 1, napar, work.ckMap, A, K, work.ck, sitt0, work.atkc, ex);
  } else {
    // E[A'K ck] and E[B'K ck] share K ck.
    if (!work.maps.Held()) work.maps.Prepare(n, m, napar, nbpar, ncpar);
    ExpectationKY(n, n, 1, K, work.ck, work.kc);
    ExpectedProductFromKY(n, n, 1, work.maps.a, work.maps.c, A, K, work.kc, sitt0, work.atkc);
  }
  // p is certain and A enters alone, so its mean suffices and no covariance term is added; the
  // same holds for B'p below.
  TransposeTimes(n, n, A, p, work.atp);
  madd(n, 1, work.atkc, work.atp, work.atkcp);
  mmattocol(n, k, wlin, work.wlc);
  madd(n, 1, work.atkcp, work.wlc, philc);

  if (plainForm) {
    ExpectedProduct(n, m, n, 1, nbpar, work.ckMap, B, K, work.ck, sitt0, work.btkc, ex);
  } else {
    ExpectedProductFromKY(n, m, 1, work.maps.b, work.maps.c, B, K, work.kc, sitt0, work.btkc);
  }
  TransposeTimes(n, m, B, p, work.btp);
  madd(m, 1, work.btkc, work.btp, work.btkcp);
  mmattocol(m, k, lamlin, work.lamlc);
  madd(m, 1, work.btkcp, work.lamlc, thetalc);

  if (debugFlags.bDbgKpInterm == 1) {
    Print(1, n, 1, 1, work.atkc, "atkc in comphilcolf");
    Print(1, n, 1, 1, work.atp, "atp in comphilcolf");
    Print(1, n, 1, 1, work.atkcp, "atkcp in comphilcolf");
    Print(1, n, 1, 1, work.wlc, "wlc in comphilcolf");
    Print(1, n, 1, 1, philc, "philc in comphilcolf");
    Print(1, m, 1, 1, work.btkc, "btkc in comphilcolf");
    Print(1, m, 1, 1, work.btp, "btp in comphilcolf");
    Print(1, m, 1, 1, work.btkcp, "btkcp in comphilcolf");
    Print(1, m, 1, 1, work.lamlc, "lamlc in comphilcolf");
    Print(1, m, 1, 1, thetalc, "thetalc in comphilcolf");
  }
}

// Returns 0 when a period line could not be written, although the rule, the paths and the
// criterion are still computed, and 1 otherwise. sitt0 is writable for the caution experiment
// alone and leaves with the values it came with.
int olf(int n, int m, int T, int np, int tracking, const DoubleMatrix& A, const DoubleMatrix& B,
        const DoubleMatrix& cs, const DoubleMatrix& F, const DoubleMatrix& lamlin,
        const DoubleMatrix& lams, const DoubleMatrix& utws, const DoubleMatrix& wlin,
        const DoubleMatrix& ws, const DoubleMatrix& x0, const DoubleMatrix& xtws,
        const IntMatrix& napar, const IntMatrix& nbpar, const IntMatrix& ncpar, DoubleMatrix& sitt0,
        DoubleMatrix& xs, DoubleMatrix& us, OlfWork& work) {
  // Work of other sizes is replaced in the caller's own object, so the next call with these sizes
  // can reuse it.
  if (!work.Fits(n, m, T)) work = OlfWork(n, m, T);
  QlpWork& q = work.qlp;
  int result = 1;
  work.maps.Prepare(n, m, napar, nbpar, ncpar);
  // The maps stay the same over the whole recursion, so they are compared once above and the step
  // routines skip Prepare while held lives.
  const HeldMaps held(work.maps);

  mzero(n, n, q.K);
  // No control is chosen in period T and none follows it, so K starts as the diagonal of that
  // period's state weights and p as its linear weights.
  for (int i = 1; i <= n; ++i) q.K[i][i] = ws[i][T];
  mmattocol(n, T, wlin, q.p);
  if (debugFlags.bDbgKp == 1) {
    Print(1, n, 1, n, q.K, "kj1");
    Print(1, n, 1, 1, q.p, "pj1");
  }

  for (int k = T - 1; k >= 0; --k) {
    // A period line that cannot be written loses the print, never the step.
    if ((debugFlags.bDbgKp == 1 || debugFlags.bDbgGg == 1) &&
        WriteDebugText(debugPrint.hDebugFile, "\r\n   k = " + std::to_string(k)) == 0) {
      result = 0;
    }
    double kept = 0.0;
    // The replacement comes before both step routines, since each of them reads sitt0.
    const bool caution = StartCautionExperiment(np, k, sitt0, kept);
    comphiolf(n, m, T, np, k, A, B, F, q.K, lams, napar, nbpar, ncpar, sitt0, q.phi, q.psi, q.theta,
              ws, work);
    comphilcolf(n, m, T, np, k, A, B, cs, q.K, lamlin, napar, nbpar, ncpar, sitt0, q.philc, q.p,
                q.thetalc, wlin, work);
    // Put back before the next step, so the experiment changes the covariance of one period only
    // and later solves start from the original value.
    if (caution) sitt0[solveState.iCautionRow][solveState.iCautionCol] = kept;

    // minv works on a copy because NoteThetaInverse still needs theta itself.
    mmov(m, m, q.theta, q.thetacopy);
    minv(m, q.thetacopy, q.thetainv);
    NoteThetaInverse(m, q.theta, q.thetainv);
    if (debugFlags.bDbgKp == 1) Print(1, m, 1, m, q.thetainv, "thetainv in olf");
    if (ReferenceKernels()) {
      PlainUpdateAndRule(n, m, k, q);
    } else {
      FastUpdateAndRule(n, m, k, q);
    }
  }
  if (debugFlags.bDbgGg == 1) {
    prmat3d(debugPrint.hDebugFile, 1, m, 1, n, 0, T - 1, q.gs, "gs");
    Print(1, m, 0, T - 1, q.glcs, "glcs");
  }

  mmov(n, 1, x0, q.x);
  mcoltomat(n, 0, q.x, xs);
  // SimulationStep is used only when no simulation entries are wanted; otherwise compu and compx
  // form the control and the next state separately.
  const bool fastSimulation = !ReferenceKernels() && !SimulationEntriesWanted();
  for (int k = 0; k <= T - 1; ++k) {
    if (fastSimulation) {
      SimulationStep(n, m, k, A, B, cs, q.gs, q.glcs, q.x, q.u, q.xk1);
    } else {
      compu(n, m, T, k, q.gs, q.glcs, q.x, q.u, q.step);
      compx(n, m, T, k, A, B, cs, q.x, q.u, q.xk1, q.step);
    }
    // x moves on only after u and xk1 are formed from it. For T = 3, xs gets columns 0 to 3 and us
    // columns 0 to 2.
    mmov(n, 1, q.xk1, q.x);
    mcoltomat(n, k + 1, q.x, xs);
    mcoltomat(m, k, q.u, us);
  }
  if (debugFlags.bDbgXuFinal == 1) {
    Print(1, n, 0, T, xs, "xs");
    Print(1, m, 0, T - 1, us, "us");
  }
  double J = 0.0;
  sumc(tracking, n, m, T, ws, wlin, F, lams, lamlin, xtws, utws, xs, us, J);
  // The criterion goes to the shared results, not to the return value, so each call writes over
  // the one before.
  solverResults.dCriterionOlfWo = J;
  return result;
}

int olf(int n, int m, int T, int np, int tracking, const DoubleMatrix& A, const DoubleMatrix& B,
        const DoubleMatrix& cs, const DoubleMatrix& F, const DoubleMatrix& lamlin,
        const DoubleMatrix& lams, const DoubleMatrix& utws, const DoubleMatrix& wlin,
        const DoubleMatrix& ws, const DoubleMatrix& x0, const DoubleMatrix& xtws,
        const IntMatrix& napar, const IntMatrix& nbpar, const IntMatrix& ncpar, DoubleMatrix& sitt0,
        DoubleMatrix& xs, DoubleMatrix& us) {
  // This storage lives for one call only; repeated solves avoid the allocation by passing their
  // own OlfWork.
  OlfWork work(n, m, T);
  return olf(n, m, T, np, tracking, A, B, cs, F, lamlin, lams, utws, wlin, ws, x0, xtws, napar,
             nbpar, ncpar, sitt0, xs, us, work);
}
