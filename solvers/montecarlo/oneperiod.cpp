/*
 * Moves the model forward by a single period: a rule gives the control, and state and control give
 * the next state and, where wanted, its observation. Beside these steps stand the helpers that
 * write a parameter vector into A, B and c, that save and restore those matrices, and that move
 * the true parameters on by a period. Random terms are read from columns drawn beforehand, so runs
 * given the same columns meet the same disturbances. The step functions leave their partial sums
 * in the caller's OnePeriodWork, which the next call overwrites, so a work object can serve one
 * run at a time.
 */
#include "solvers/montecarlo/oneperiod.h"

#include <string>
#include <string_view>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/matrix.h"
#include "model/store.h"
#include "solvers/debug_matrix_print.h"
#include "solvers/montecarlo/closedloop_boxes.h"
#include "solvers/montecarlo/policyeffect.h"

// Each thread has its own copy, so the HCFR mark set by one thread does not show up in another
// thread's labels; a thread that needs the mark has to set it itself.
thread_local ClosedLoopState closedLoopState;

namespace {

constexpr std::string_view kCMatrixText =
    "Olf portion of code is presently \t\t\t\t\t\r able to accomodate only a 'c' vector and not a "
    "\t\t\t\t\t\r 'C' matrix.";

// "stem in routine", with "/HCFR" after the routine while the HCFR run is in progress.
std::string Label(std::string_view stem, std::string_view routine) {
  std::string label = In(stem, routine);
  if (closedLoopState.bRunningHcfr == 1) label += "/HCFR";
  return label;
}

bool XuInterm() {
  return debugFlags.bDbgXuInterm == 1;
}

// out := D times column col of xe.
void LeadTerm(int n, const DoubleMatrix& D, const DoubleMatrix& xe, int col, DoubleMatrix& column,
              DoubleMatrix& out) {
  // The column argument is scratch space. ForwardTerms passes the same vector for all three leads,
  // which works because the product is finished before the next column is fetched.
  mmattocol(n, col, xe, column);
  mmul(n, n, 1, D, column, out);
}

// d1, d2, d3 and their sum for period k; a lead above nMaxLead is zero and reads nothing.
void ForwardTerms(int n, int k, int lead, const DoubleMatrix& D1, const DoubleMatrix& D2,
                  const DoubleMatrix& D3, const DoubleMatrix& xe, OnePeriodWork& w) {
  // The work object still holds the terms of the previous call and madd3 adds all three, so unused
  // ones must be zero. With k = 4 and lead 2, columns 5 and 6 of xe are used and d3 stays zero.
  // The columns up to k + lead must exist in xe.
  mzero(n, 1, w.d1);
  mzero(n, 1, w.d2);
  mzero(n, 1, w.d3);
  if (lead >= 1) LeadTerm(n, D1, xe, k + 1, w.xe, w.d1);
  if (lead >= 2) LeadTerm(n, D2, xe, k + 2, w.xe, w.d2);
  if (lead >= 3) LeadTerm(n, D3, xe, k + 3, w.xe, w.d3);
  madd3(n, 1, w.d1, w.d2, w.d3, w.dxesum);
}

// The lead the forward terms use: nMaxLead when it is one the arrays are made for.
int ForwardLead() {
  // A value outside 1 to 3 switches the forward terms off altogether; it is not cut back to 3.
  const int lead = model.nMaxLead;
  return lead >= 1 && lead <= 3 ? lead : 0;
}

// y = H xk1 + zetas(k+1).
void Observe(int n, int ny, int k, const DoubleMatrix& H, const DoubleMatrix& zetas,
             const DoubleMatrix& xk1, DoubleMatrix& y, OnePeriodWork& w) {
  // The measurement error is that of the period just reached, hence column k + 1. With k running
  // from 0 to T - 1 this reads columns 1 to T.
  mmattocol(ny, k + 1, zetas, w.zeta);
  mmul(ny, n, 1, H, xk1, w.xhk1);
  madd(ny, 1, w.xhk1, w.zeta, y);
}

}  // namespace

OnePeriodWork::OnePeriodWork(int n, int m, int ny)
    : ax(mat2(1, n, 1, 1)),
      bu(mat2(1, n, 1, 1)),
      ctrue(mat2(1, n, 1, 1)),
      xsi(mat2(1, n, 1, 1)),
      cxsi(mat2(1, n, 1, 1)),
      bucxsi(mat2(1, n, 1, 1)),
      xe(mat2(1, n, 1, 1)),
      d1(mat2(1, n, 1, 1)),
      d2(mat2(1, n, 1, 1)),
      d3(mat2(1, n, 1, 1)),
      dxesum(mat2(1, n, 1, 1)),
      xhk1(mat2(1, ny, 1, 1)),
      zeta(mat2(1, ny, 1, 1)),
      gx(mat2(1, m, 1, 1)) {}

// One matrix is checked for each of the three dimensions. That is enough because the constructor
// gives all vectors of the same kind the same range; a vector with another range would need its
// own test.
bool OnePeriodWork::Fits(int n, int m, int ny) const {
  return ax.HasRanges(1, n, 1, 1) && gx.HasRanges(1, m, 1, 1) && zeta.HasRanges(1, ny, 1, 1);
}

// Each row of ITHN names the target of one parameter: kind (0 for A, 1 for B, 2 for c), row and
// column. A row 1, 2, 1 with the value 0.4 sets B[2][1] to 0.4. Elements that no row names are
// left alone, so A, B and cs must hold their fixed values before the call.
void MapThetaToAbc(int n, int m, int T, int np, const IntMatrix& ITHN, const DoubleMatrix& theta,
                   DoubleMatrix& A, DoubleMatrix& B, DoubleMatrix& cs) {
  for (int i = 1; i <= np; ++i) {
    const int kind = ITHN[i][1];
    const int r = ITHN[i][2];
    const int c = ITHN[i][3];
    const double value = theta[i][1];
    // Entries that point outside the matrices are passed over without a message; the upper column
    // limit depends on the kind and is tested in the branches below.
    if (r < 1 || r > n || c < 1) continue;
    if (kind == 0 && c <= n) {
      A[r][c] = value;
    } else if (kind == 1 && c <= m) {
      B[r][c] = value;
    } else if (kind == 2) {
      // A column above 1 is reported but not skipped: the value still goes into row r of the c
      // path.
      if (c > 1) {
        WriteDebugText(debugPrint.hDebugFile,
                       "\r\n\r\nWarning!!!!\r\n" + std::string(kCMatrixText));
        ShowBoxOncePerCommand(kCMatrixText, "Warning!!!!");
      }
      // The parameter is a single constant, while the c path has a column per period, so the value
      // is written to all of them; the step functions later read column k.
      for (int t = 0; t <= T - 1; ++t) cs[r][t] = value;
    }
  }
  if (debugFlags.bDbgMapTheta == 1) {
    Print(1, n, 1, n, A, "a in MapThetaToAbc");
    Print(1, n, 1, m, B, "b in MapThetaToAbc");
    Print(1, n, 0, T - 1, cs, "cs in MapThetaToAbc");
  }
}

// Takes a copy of the three matrices so that A, B and cs can afterwards hold estimates. RestoreA
// is the exact reverse, and calling it without a copy made earlier would fill them with whatever
// the true matrices contain.
void StoreATrue(int n, int m, int T, const DoubleMatrix& A, const DoubleMatrix& B,
                const DoubleMatrix& cs, DoubleMatrix& atrue, DoubleMatrix& btrue,
                DoubleMatrix& ctruetv) {
  mmov(n, n, A, atrue);
  mmov(n, m, B, btrue);
  // The columns of the c path start at 0, not 1, so it is copied with explicit ranges.
  mmovsub(1, n, 0, T - 1, cs, ctruetv);
  if (debugFlags.bDbgMapTheta == 1) {
    Print(1, n, 1, n, atrue, "atrue in StoreATrue");
    Print(1, n, 1, m, btrue, "btrue in StoreATrue");
    Print(1, n, 0, T - 1, ctruetv, "ctruetv in StoreATrue");
  }
}

// Overwrites A, B and the whole c path, so any estimate a method has mapped into them is lost.
void RestoreA(int n, int m, int T, const DoubleMatrix& atrue, const DoubleMatrix& btrue,
              const DoubleMatrix& ctruetv, DoubleMatrix& A, DoubleMatrix& B, DoubleMatrix& cs) {
  mmov(n, n, atrue, A);
  mmov(n, m, btrue, B);
  mmovsub(1, n, 0, T - 1, ctruetv, cs);
  if (debugFlags.bDbgMapTheta == 1) {
    Print(1, n, 1, n, A, "a in RestoreA");
    Print(1, n, 1, m, B, "b in RestoreA");
    Print(1, n, 0, T - 1, cs, "cs in RestoreA");
  }
}

void TrueParameterEvolution(int run, int k, int n, int m, int T, int np, const IntMatrix& ITHN,
                            const DoubleMatrix& u, const DoubleMatrix& us, const DoubleMatrix& N,
                            const DoubleMatrix& etas, DoubleMatrix& thetatrue, DoubleMatrix& atrue,
                            DoubleMatrix& btrue, DoubleMatrix& ctruetv, DoubleMatrix& theta,
                            PolicyWork& policy) {
  // Fills column k + 1 of thetatrue, which the next line reads.
  CompThetaTrueOnePeriod(run, np, m, T, k, u, us, N, etas, thetatrue, policy);
  mmattocol(np, k + 1, thetatrue, theta);
  // The true matrices now belong to period k + 1, and the new constant replaces the whole c path,
  // earlier periods included. A state step for period k made after this call would use the
  // parameters of k + 1.
  MapThetaToAbc(n, m, T, np, ITHN, theta, atrue, btrue, ctruetv);
  if (debugFlags.bDbgThetaTrueInterm == 1) {
    Print(1, n, 1, n, atrue, "atrue in TrueParameterEvolution");
    Print(1, n, 1, m, btrue, "btrue in TrueParameterEvolution");
    Print(1, n, 0, T - 1, ctruetv, "ctruetv in TrueParameterEvolution");
  }
}

void CompUOnePeriod(int n, int m, const DoubleMatrix& G, const DoubleMatrix& g,
                    const DoubleMatrix& x, DoubleMatrix& u, OnePeriodWork& work) {
  const bool print = XuInterm();
  if (print) {
    Print(1, n, 1, 1, x, "xk in CompUOnePeriod");
    Print(1, m, 1, n, G, "g in CompUOnePeriod");
    Print(1, m, 1, 1, g, "glc in CompUOnePeriod");
  }
  // With G = (0.5, -1), x = (2, 3) and g = 4, the product is 1 - 3 = -2 and the control is 2.
  mmul(m, n, 1, G, x, work.gx);
  madd(m, 1, work.gx, g, u);
  if (print) {
    Print(1, m, 1, 1, work.gx, Label("gx", "CompUOnePeriod"));
    Print(1, m, 1, 1, u, Label("uk", "CompUOnePeriod"));
  }
}

// The next state is A x + B u + c + xsi, with c and xsi from column k, and y observes that new
// state. In a scalar case with A = 0.9, x = 10, B = 2, u = 1, c = 0.5 and xsi = -0.1, the new
// state is 9 + 2 + 0.4 = 11.4, and y is H times 11.4 plus the measurement error.
void CompXOnePeriod(int n, int m, int T, int ny, int k, const DoubleMatrix& atrue,
                    const DoubleMatrix& btrue, const DoubleMatrix& ctruetv, const DoubleMatrix& H,
                    const DoubleMatrix& xsis, const DoubleMatrix& zetas, const DoubleMatrix& x,
                    const DoubleMatrix& u, DoubleMatrix& xk1, DoubleMatrix& y,
                    OnePeriodWork& work) {
  mmul(n, n, 1, atrue, x, work.ax);
  mmul(n, m, 1, btrue, u, work.bu);
  mmattocol(n, k, ctruetv, work.ctrue);
  mmattocol(n, k, xsis, work.xsi);
  // The terms are summed from the inside out, as ax + (bu + (c + xsi)). Another grouping can
  // change the last digits of the state, and these carry over into later periods.
  madd(n, 1, work.ctrue, work.xsi, work.cxsi);
  madd(n, 1, work.bu, work.cxsi, work.bucxsi);
  madd(n, 1, work.ax, work.bucxsi, xk1);
  const bool print = XuInterm();
  if (print) {
    const std::string_view routine = "CompXOnePeriod";
    Print(1, n, 1, 1, work.ax, Label("ax", routine));
    Print(1, n, 1, 1, work.bu, Label("bu", routine));
    Print(1, n, 1, 1, work.ctrue, Label("ctrue", routine));
    Print(1, n, 1, 1, work.xsi, Label("xsi", routine));
    Print(1, n, 1, 1, xk1, Label("xk1", routine));
  }
  // Must come after the new state is complete, since y is computed from xk1 and not from x.
  Observe(n, ny, k, H, zetas, xk1, y, work);
  if (print) {
    const std::string_view routine = "CompXOnePeriod";
    Print(1, ny, 1, n, H, Label("h", routine));
    Print(1, ny, 1, T, zetas, Label("zetas", routine));
    Print(1, ny, 1, 1, work.zeta, Label("zeta", routine));
    Print(1, ny, 1, 1, work.xhk1, Label("xhk1", routine));
    Print(1, ny, 1, 1, y, Label("y", routine));
  }
}

// Adds to the ordinary step the effect of expected future states, taken from the columns of xe
// after k. The disturbances are included, so this is the step of the economy itself; CompXForw is
// the counterpart without them. When the lead is 0, the sum reduces to that of CompXOnePeriod.
void CompXOnePeriodForw(int n, int m, int T, int ny, int k, const DoubleMatrix& atrue,
                        const DoubleMatrix& btrue, const DoubleMatrix& ctruetv,
                        const DoubleMatrix& D1, const DoubleMatrix& D2, const DoubleMatrix& D3,
                        const DoubleMatrix& xe, const DoubleMatrix& H, const DoubleMatrix& xsis,
                        const DoubleMatrix& zetas, const DoubleMatrix& x, const DoubleMatrix& u,
                        DoubleMatrix& xk1, DoubleMatrix& y, OnePeriodWork& work) {
  mmul(n, n, 1, atrue, x, work.ax);
  mmul(n, m, 1, btrue, u, work.bu);
  mmattocol(n, k, ctruetv, work.ctrue);
  mmattocol(n, k, xsis, work.xsi);
  // The lead comes from the global model and not from an argument, so D1, D2, D3 and xe have to
  // match the model's current setting.
  ForwardTerms(n, k, ForwardLead(), D1, D2, D3, xe, work);
  // cdxsi = ctrue + dxesum + xsi, added left to right; bucdxsi = bu + cdxsi.
  madd3(n, 1, work.ctrue, work.dxesum, work.xsi, work.cxsi);
  madd(n, 1, work.bu, work.cxsi, work.bucxsi);
  madd(n, 1, work.ax, work.bucxsi, xk1);
  Observe(n, ny, k, H, zetas, xk1, y, work);
  if (XuInterm()) {
    // These labels are fixed texts that do not go through Label, so entries written during the
    // HCFR run carry no mark.
    Print(1, n, 1, 1, work.ax, "ax in CompXOnePeriodForw");
    Print(1, n, 1, 1, work.bu, "bu in CompXOnePeriodForw");
    Print(1, n, 0, T - 1, ctruetv, "ctruetv in CompXOnePeriodForw");
    Print(1, n, 1, 1, work.ctrue, "ctrue in CompXOnePeriodForw");
    Print(1, n, 1, 1, work.d1, "d1xek1 in CompXOnePeriodForw");
    Print(1, n, 1, 1, work.d2, "d2xek2 in CompXOnePeriodForw");
    Print(1, n, 1, 1, work.d3, "d3xek3 in CompXOnePeriodForw");
    Print(1, n, 1, 1, work.dxesum, "dxesum in CompXOnePeriodForw");
    Print(1, n, 1, 1, work.xsi, "xsi in CompXOnePeriodForw");
    Print(1, n, 1, 1, work.cxsi, "cdxsi in CompXOnePeriodForw");
    Print(1, n, 1, 1, work.bucxsi, "bucdxsi in CompXOnePeriodForw");
    Print(1, n, 1, 1, xk1, "xk1 in CompXOnePeriodForw");
    Print(1, ny, 1, n, H, "h in CompXOnePeriodForw");
    Print(1, ny, 1, T, zetas, "zetas in CompXOnePeriodForw");
    Print(1, ny, 1, 1, work.zeta, "zeta in CompXOnePeriodForw");
    Print(1, ny, 1, 1, work.xhk1, "xhk1 in CompXOnePeriodForw");
    Print(1, ny, 1, 1, y, "y in CompXOnePeriodForw");
  }
}

// Projects the state one period ahead with the matrices the caller passes in and without random
// terms, neither in the state nor in the observation. The state has the same structure as in
// CompXOnePeriodForw, so a change to the forward terms in one belongs in the other.
void CompXForw(int n, int m, int T, int ny, int k, const DoubleMatrix& A, const DoubleMatrix& B,
               const DoubleMatrix& cs, const DoubleMatrix& D1, const DoubleMatrix& D2,
               const DoubleMatrix& D3, const DoubleMatrix& xe, const DoubleMatrix& H,
               const DoubleMatrix& x, const DoubleMatrix& u, DoubleMatrix& xk1, DoubleMatrix& y,
               OnePeriodWork& work) {
  (void)T;  // only period k of the c path is read
  mmul(n, n, 1, A, x, work.ax);
  mmul(n, m, 1, B, u, work.bu);
  mmattocol(n, k, cs, work.ctrue);
  ForwardTerms(n, k, ForwardLead(), D1, D2, D3, xe, work);
  // The vectors cxsi and bucxsi are borrowed here for sums that contain no xsi; the debug labels
  // below name them by what they hold in this routine.
  madd(n, 1, work.ctrue, work.dxesum, work.cxsi);  // cd
  madd(n, 1, work.bu, work.cxsi, work.bucxsi);     // bucd
  madd(n, 1, work.ax, work.bucxsi, xk1);
  // The product goes straight into y. The xhk1 and zeta vectors of the work object are not touched
  // and still hold the values of an earlier observed step.
  mmul(ny, n, 1, H, xk1, y);
  if (XuInterm()) {
    Print(1, n, 1, 1, work.ax, "ax in CompXForw");
    Print(1, n, 1, m, B, "b in CompXForw");
    Print(1, m, 1, 1, u, "uk in CompXForw");
    Print(1, n, 1, 1, work.bu, "bu in CompXForw");
    Print(1, n, 1, 1, work.ctrue, "c in CompXForw");
    Print(1, n, 1, 1, work.d1, "d1xek1 in CompXForw");
    Print(1, n, 1, 1, work.d2, "d2xek2 in CompXForw");
    Print(1, n, 1, 1, work.d3, "d3xek3 in CompXForw");
    Print(1, n, 1, 1, work.dxesum, "dxesum in CompXForw");
    Print(1, n, 1, 1, work.cxsi, "cd in CompXForw");
    Print(1, n, 1, 1, work.bucxsi, "bucd in CompXForw");
    Print(1, n, 1, 1, xk1, "xk1 in CompXForw");
    Print(1, ny, 1, n, H, "h in CompXForw");
    Print(1, ny, 1, 1, y, "y in CompXForw");
  }
}

// The same state sum as CompXOnePeriod, with the disturbance but without an observation, so
// neither H nor the measurement errors are needed. The matrices are whatever the caller passes,
// and c is again read from column k.
void CompXOnePeriodWoMeas(int n, int m, int k, const DoubleMatrix& A, const DoubleMatrix& B,
                          const DoubleMatrix& cs, const DoubleMatrix& xsis, const DoubleMatrix& x,
                          const DoubleMatrix& u, DoubleMatrix& xk1, OnePeriodWork& work) {
  mmul(n, n, 1, A, x, work.ax);
  mmul(n, m, 1, B, u, work.bu);
  mmattocol(n, k, cs, work.ctrue);
  mmattocol(n, k, xsis, work.xsi);
  madd(n, 1, work.ctrue, work.xsi, work.cxsi);
  madd(n, 1, work.bu, work.cxsi, work.bucxsi);
  madd(n, 1, work.ax, work.bucxsi, xk1);
  if (XuInterm()) {
    // The entries carry the name CompXOnePeriod, so in the debug file they look like those of that
    // routine, except that no entries for the observation follow.
    const std::string_view routine = "CompXOnePeriod";
    Print(1, n, 1, 1, work.ax, Label("ax", routine));
    Print(1, n, 1, 1, work.bu, Label("bu", routine));
    Print(1, n, 1, 1, work.ctrue, Label("ctrue", routine));
    Print(1, n, 1, 1, work.xsi, Label("xsi", routine));
    Print(1, n, 1, 1, xk1, Label("xk1", routine));
  }
}
