/*
 * Solves the control problem backward from the horizon to period k and turns the last step, or all
 * steps, into feedback rules. The four public routines differ only in the GainKind and the
 * Uncertainty they hand to BackwardGains, which does the work. It starts K and p from the terminal
 * weights, and at each period builds phi, psi and theta, inverts theta, updates K and p and
 * derives G and g. Intermediate matrices live in the caller's OlfWork, so calls that run at the
 * same time need separate work objects.
 */
#include "solvers/montecarlo/gains.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "matrix/kernels.h"
#include "matrix/matrix.h"
#include "solvers/debug_matrix_print.h"
#include "solvers/deterministic/riccati_steps.h"
#include "solvers/deterministic/small_step.h"

namespace {

// What distinguishes the four routines: expectations or not, one rule or all, and the names
// their debug entries carry.
struct GainKind {
  // True when the step terms are built from the parameter covariance in Uncertainty; the CE
  // routines leave it false and pass an empty Uncertainty, whose pointers must then not be
  // followed.
  bool olf;
  // True when the rule of each period in the loop is stored in gs and glcs; both pointers may be
  // null only when this is false.
  bool allPeriods;
  std::string_view routine;  // "CompKpgCe" or "CompKpg"
  std::string_view gsLabel;  // the rules of all periods after the loop (Forw forms)
  std::string_view glcsLabel;
};

// The parameter side of the OLF pair; unused by the CE pair.
struct Uncertainty {
  int np;
  const IntMatrix* IA;
  const IntMatrix* IB;
  const IntMatrix* IC;
  const DoubleMatrix* Stt;
};

// The backward recursion from T to k shared by the four routines. A debug line that cannot be
// written only loses the print: every step is computed, so the rule never depends on the disk.
void BackwardGains(const GainKind& kind, const Uncertainty& unc, int k, int n, int m, int T,
                   const DoubleMatrix& A, const DoubleMatrix& B, const DoubleMatrix& cs,
                   const DoubleMatrix& ws, const DoubleMatrix& F, const DoubleMatrix& lams,
                   const DoubleMatrix& wlin, const DoubleMatrix& lamlin, DoubleMatrix& G,
                   DoubleMatrix& g, DoubleArray3* gs, DoubleMatrix* glcs, OlfWork& work) {
  // Work of the right size is reused, so repeated calls with the same dimensions allocate nothing
  // here. The Forw routines pass work.qlp.G and work.qlp.g as G and g; those references survive
  // the assignment, because it replaces the contents of the members and not the members
  // themselves.
  if (!work.Fits(n, m, T)) work = OlfWork(n, m, T);
  QlpWork& q = work.qlp;
  const bool printKp = debugFlags.bDbgKp == 1;
  const bool printGg = debugFlags.bDbgGg == 1;
  // The plain forms stay the reference the fast steps are held to.
  const bool fast = !ReferenceKernels();
  // The small step replaces the whole body of the loop and prints no step entries of its own, so
  // it is ruled out when those are wanted, for the OLF pair and in reference mode.
  const bool small = fast && !kind.olf && !StepEntriesWanted() && SmallStepFits(n, m);

  // The element maps are the same over the whole recursion (and the whole Compare).
  std::optional<HeldMaps> held;
  if (kind.olf && fast) {
    work.maps.Prepare(n, m, *unc.IA, *unc.IB, *unc.IC);
    held.emplace(work.maps);
  }

  // K still holds the result of the previous call, so it is cleared before the diagonal is set.
  // With n = 2 and terminal weights 3 and 5, K starts as the matrix with rows 3 0 and 0 5; p
  // starts as column T of wlin.
  mzero(n, n, q.K);
  for (int i = 1; i <= n; ++i) q.K[i][i] = ws[i][T];
  mmattocol(n, T, wlin, q.p);
  if (printKp) {
    Print(1, n, 1, n, q.K, std::string("kj1 at top of ").append(kind.routine));
    Print(1, n, 1, 1, q.p, std::string("pj1 at top of ").append(kind.routine));
  }

  // With T = 10 and k = 7 the steps are 9, 8 and 7. If k is T or more, no step runs and G and g
  // keep what the caller had in them.
  for (int j = T - 1; j >= k; --j) {
    if (printKp || printGg) {
      std::string line = "\r\n\r\nk = " + std::to_string(j) + "  in ";
      line += kind.routine;
      line += " - backward loop  ";
      WriteDebugText(debugPrint.hDebugFile, line);
    }
    // The plain forms return the rule of period k alone, so the steps before it skip that work; K
    // and p do not depend on G or g.
    const bool rule = kind.allPeriods || j == k;
    if (small) {
      SmallBackwardStep(n, m, j, A, B, cs, F, lamlin, lams, wlin, ws, q, nullptr, nullptr);
      if (printKp) {
        Print(1, m, 1, m, q.thetainv, In("thetainv", kind.routine));
        Print(1, n, 1, n, q.K, In("kj", kind.routine));
        Print(1, n, 1, 1, q.p, In("pj", kind.routine));
      }
      if (rule) {
        // In the Forw forms G and g are these same work matrices, and the copy changes nothing; in
        // the plain forms they are the caller's.
        mmov(m, n, q.G, G);
        mmov(m, 1, q.g, g);
      }
    } else {
      // At this point K and p still belong to period j + 1. All terms of step j must be built from
      // them before the update below replaces them.
      if (kind.olf) {
        comphiolf(n, m, T, unc.np, j, A, B, F, q.K, lams, *unc.IA, *unc.IB, *unc.IC, *unc.Stt,
                  q.phi, q.psi, q.theta, ws, work);
        comphilcolf(n, m, T, unc.np, j, A, B, cs, q.K, lamlin, *unc.IA, *unc.IB, *unc.IC, *unc.Stt,
                    q.philc, q.p, q.thetalc, wlin, work);
      } else if (fast && !StepEntriesWanted()) {
        StepTerms(n, m, j, A, B, F, q.K, lams, ws, q.phi, q.psi, q.theta, q.step);
        comphilc(n, m, T, j, A, B, cs, q.K, lamlin, q.philc, q.p, q.thetalc, wlin, q.step);
      } else {
        comphi(n, m, T, j, A, B, F, q.K, lams, q.phi, q.psi, q.theta, ws);
        comphilc(n, m, T, j, A, B, cs, q.K, lamlin, q.philc, q.p, q.thetalc, wlin, q.step);
      }
      // A copy is inverted so that theta itself remains available for the debug print that
      // follows.
      mmov(m, m, q.theta, q.thetacopy);
      minv(m, q.thetacopy, q.thetainv);
      if (printKp) {
        if (kind.olf && !kind.allPeriods) Print(1, m, 1, m, q.theta, In("theta", kind.routine));
        Print(1, m, 1, m, q.thetainv, In("thetainv", kind.routine));
      }
      if (fast) {
        StepUpdate(n, m, q.Knew, q.pnew, q.phi, q.philc, q.psi, q.thetainv, q.thetalc, q.step);
        // Swapping makes the new K and p current without copying elements; the old storage becomes
        // the target of the next step.
        std::swap(q.K, q.Knew);
        std::swap(q.p, q.pnew);
      } else {
        compkp(n, m, q.Knew, q.pnew, q.phi, q.philc, q.psi, q.thetainv, q.thetalc, q.step);
        mmov(n, n, q.Knew, q.K);
        mmov(n, 1, q.pnew, q.p);
      }
      if (printKp) {
        Print(1, n, 1, n, q.K, In("kj", kind.routine));
        Print(1, n, 1, 1, q.p, In("pj", kind.routine));
      }
      // Unlike compg, StepRule is not handed psi and can get what depends on it only through
      // q.step, so it has to follow the calls of the same period that were given both.
      if (rule && fast) StepRule(n, m, q.thetainv, q.thetalc, G, g, q.step);
      if (rule && !fast) compg(n, m, q.thetainv, q.psi, q.thetalc, G, g, q.step);
    }
    if (kind.allPeriods) {
      if (printGg) {
        Print(1, m, 1, n, G, "g");
        Print(1, m, 1, 1, g, "glc");
      }
      // G and g are overwritten in the next step, so the rule is saved in slice and column j now.
      mmovto3d(m, n, j, G, *gs);
      mcoltomat(m, j, g, *glcs);
    }
  }
  if (kind.allPeriods) {
    if (printGg) {
      // The print covers periods 0 to T - 1, although this call wrote only k to T - 1; what
      // appears for earlier periods is what the caller's arrays already held.
      prmat3d(debugPrint.hDebugFile, 1, m, 1, n, 0, T - 1, *gs, kind.gsLabel);
      Print(1, m, 0, T - 1, *glcs, kind.glcsLabel);
    }
  } else if (printGg) {
    Print(1, m, 1, n, G, "g");
    Print(1, m, 1, 1, g, "glc");
  }
}

}  // namespace

int CompKpgCe(int k, int n, int m, int T, const DoubleMatrix& A, const DoubleMatrix& B,
              const DoubleMatrix& cs, const DoubleMatrix& ws, const DoubleMatrix& F,
              const DoubleMatrix& lams, const DoubleMatrix& wlin, const DoubleMatrix& lamlin,
              DoubleMatrix& G, DoubleMatrix& g, OlfWork& work) {
  // The two empty labels are not used, since they are read only when the rules of all periods are
  // kept.
  const GainKind kind{false, false, "CompKpgCe", "", ""};
  BackwardGains(kind, Uncertainty{}, k, n, m, T, A, B, cs, ws, F, lams, wlin, lamlin, G, g, nullptr,
                nullptr, work);
  return 0;
}

int CompKpg(int k, int n, int m, int T, const DoubleMatrix& A, const DoubleMatrix& B,
            const DoubleMatrix& cs, const DoubleMatrix& ws, const DoubleMatrix& F,
            const DoubleMatrix& lams, const DoubleMatrix& wlin, const DoubleMatrix& lamlin, int np,
            const IntMatrix& IA, const IntMatrix& IB, const IntMatrix& IC, const DoubleMatrix& Stt,
            DoubleMatrix& G, DoubleMatrix& g, OlfWork& work) {
  const GainKind kind{true, false, "CompKpg", "", ""};
  BackwardGains(kind, Uncertainty{np, &IA, &IB, &IC, &Stt}, k, n, m, T, A, B, cs, ws, F, lams, wlin,
                lamlin, G, g, nullptr, nullptr, work);
  return 0;
}

int CompKpgCeForw(int k, int n, int m, int T, const DoubleMatrix& A, const DoubleMatrix& B,
                  const DoubleMatrix& cs, const DoubleMatrix& ws, const DoubleMatrix& F,
                  const DoubleMatrix& lams, const DoubleMatrix& wlin, const DoubleMatrix& lamlin,
                  DoubleArray3& gs, DoubleMatrix& glcs, OlfWork& work) {
  // Debug entries carry the same routine name as those of CompKpgCe, so the name alone does not
  // tell which of the two wrote them.
  const GainKind kind{false, true, "CompKpgCe", "gs", "glcs"};
  BackwardGains(kind, Uncertainty{}, k, n, m, T, A, B, cs, ws, F, lams, wlin, lamlin, work.qlp.G,
                work.qlp.g, &gs, &glcs, work);
  return 0;
}

int CompKpgOlfForw(int k, int n, int m, int T, const DoubleMatrix& A, const DoubleMatrix& B,
                   const DoubleMatrix& cs, const DoubleMatrix& ws, const DoubleMatrix& F,
                   const DoubleMatrix& lams, const DoubleMatrix& wlin, const DoubleMatrix& lamlin,
                   int np, const IntMatrix& IA, const IntMatrix& IB, const IntMatrix& IC,
                   const DoubleMatrix& Stt, DoubleArray3& gs, DoubleMatrix& glcs, OlfWork& work) {
  const GainKind kind{true, true, "CompKpg", "gs in CompKpgOlfForw", "glcs in CompKpgOlfForw"};
  BackwardGains(kind, Uncertainty{np, &IA, &IB, &IC, &Stt}, k, n, m, T, A, B, cs, ws, F, lams, wlin,
                lamlin, work.qlp.G, work.qlp.g, &gs, &glcs, work);
  return 0;
}
