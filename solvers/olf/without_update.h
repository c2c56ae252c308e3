// OLF without update: an open-loop-feedback solution whose uncertain parameters keep their
// initial distribution. Some elements of A, B and the constant vector c are parameters with
// covariance SITT0; the backward Riccati recursion takes expectations of its quadratic terms
// over that covariance, and the paths are then simulated with the mean matrices.
#pragma once

#include "matrix/arrays.h"
#include "platform/types.h"
#include "solvers/deterministic/qlp_work.h"
#include "solvers/olf/expectation.h"

// Solve: OLF (w/o update). Returns 0 when refused (stochastic terms below parameter
// uncertainty, an unusable lead or ITHN), 1 after a solve. hwnd is the main window, handed on
// to the scenario question.
int SolveOlf(HWND hwnd);

// Checks every ITHN row that the parameters use (nmap[i][1] rows for parameter i): a kind 0
// (A), 1 (B) or 2 (c), a row and column above 0 and inside the matrix named (column 1 for c).
// Each bad row gets an "Error in input." box. Returns 1 when every row is usable.
int CheckIthn(int n, int m, int l, int np, const IntMatrix& nmap, const IntMatrix& ithn);

// Fills the element maps napar (n x n), nbpar (n x m) and ncpar (n x l, column 1 used) from
// ITHN; the caller passes them zero-filled. A later parameter naming the same element replaces
// the earlier one. Returns 0, mapping nothing, when CheckIthn refuses the table, else 1.
int mapithn(int n, int m, int l, int np, const IntMatrix& nmap, const IntMatrix& ithn,
            IntMatrix& napar, IntMatrix& nbpar, IntMatrix& ncpar);

// The mapped elements of the three element maps, made again only when the maps change: once per
// solve, and once per Compare in a run's workspace.
class OlfMaps {
 public:
  void Prepare(int n, int m, const IntMatrix& napar, const IntMatrix& nbpar,
               const IntMatrix& ncpar);

  MappedElements a;  // of napar (n x n)
  MappedElements b;  // of nbpar (n x m)
  MappedElements c;  // of column 1 of ncpar (none when ncpar has no column)

  // While held, the lists stand for the maps without being checked again: a solver holds them
  // over a recursion in which the maps cannot change.
  void Hold(bool held) { held_ = held; }
  bool Held() const { return held_; }

 private:
  bool made_ = false;
  bool held_ = false;
  IntMatrix napar_, nbpar_, ckMap_;  // the maps the lists were made from
};

// Holds the lists for the lifetime of the guard.
class HeldMaps {
 public:
  explicit HeldMaps(OlfMaps& maps) : maps_(maps) { maps_.Hold(true); }
  ~HeldMaps() { maps_.Hold(false); }
  HeldMaps(const HeldMaps&) = delete;
  HeldMaps& operator=(const HeldMaps&) = delete;

 private:
  OlfMaps& maps_;
};

// Everything one olf solve works in, made once for the sizes and reused by the iteration.
struct OlfWork {
  OlfWork() = default;
  OlfWork(int n, int m, int T);
  bool Fits(int n, int m, int T) const;

  QlpWork qlp;                           // K, p, the step terms, the rules and the simulation
  DoubleMatrix eaka, ebkb, eakb;         // E[A'KA], E[B'KB], E[A'KB]
  DoubleMatrix ck;                       // n x 1: c(k)
  IntMatrix ckMap;                       // n x 1: the parameters of c(k)
  DoubleMatrix atkc, atp, atkcp, wlc;    // n x 1
  DoubleMatrix btkc, btp, btkcp, lamlc;  // m x 1
  ExpectationWorkspace expectation;
  DoubleMatrix kA, kB, kc;  // K A, K B and K c(k); the last two each serve two expectations
  OlfMaps maps;
};

// Fills xs (columns 0..T) and us (0..T-1) and sets dCriterionOlfWo. Returns 1 (0 when its
// period line could not be written; the solution is complete either way).
int olf(int n, int m, int T, int np, int tracking, const DoubleMatrix& A, const DoubleMatrix& B,
        const DoubleMatrix& cs, const DoubleMatrix& F, const DoubleMatrix& lamlin,
        const DoubleMatrix& lams, const DoubleMatrix& utws, const DoubleMatrix& wlin,
        const DoubleMatrix& ws, const DoubleMatrix& x0, const DoubleMatrix& xtws,
        const IntMatrix& napar, const IntMatrix& nbpar, const IntMatrix& ncpar, DoubleMatrix& sitt0,
        DoubleMatrix& xs, DoubleMatrix& us, OlfWork& work);
int olf(int n, int m, int T, int np, int tracking, const DoubleMatrix& A, const DoubleMatrix& B,
        const DoubleMatrix& cs, const DoubleMatrix& F, const DoubleMatrix& lamlin,
        const DoubleMatrix& lams, const DoubleMatrix& utws, const DoubleMatrix& wlin,
        const DoubleMatrix& ws, const DoubleMatrix& x0, const DoubleMatrix& xtws,
        const IntMatrix& napar, const IntMatrix& nbpar, const IntMatrix& ncpar, DoubleMatrix& sitt0,
        DoubleMatrix& xs, DoubleMatrix& us);

// phi = E[A'KA] + diag(ws column k), theta = E[B'KB] + diag(lams column k),
// psi = E[A'KB] + F, the expectations over the parameters mapped by napar and nbpar.
void comphiolf(int n, int m, int T, int np, int k, const DoubleMatrix& A, const DoubleMatrix& B,
               const DoubleMatrix& F, const DoubleMatrix& K, const DoubleMatrix& lams,
               const IntMatrix& napar, const IntMatrix& nbpar, const IntMatrix& ncpar,
               const DoubleMatrix& sitt0, DoubleMatrix& phi, DoubleMatrix& psi, DoubleMatrix& theta,
               const DoubleMatrix& ws, OlfWork& work);

// With ck = c(k), whose parameters are column 1 of ncpar (none when ncpar has no column):
// philc = E[A'K ck] + A'p + wlin column k; thetalc = E[B'K ck] + B'p + lamlin column k.
void comphilcolf(int n, int m, int T, int np, int k, const DoubleMatrix& A, const DoubleMatrix& B,
                 const DoubleMatrix& cs, const DoubleMatrix& K, const DoubleMatrix& lamlin,
                 const IntMatrix& napar, const IntMatrix& nbpar, const IntMatrix& ncpar,
                 const DoubleMatrix& sitt0, DoubleMatrix& philc, const DoubleMatrix& p,
                 DoubleMatrix& thetalc, const DoubleMatrix& wlin, OlfWork& work);
