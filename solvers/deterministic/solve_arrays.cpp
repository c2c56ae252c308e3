/*
 * Sizes the matrices of a deterministic solve and has indat fill the model's share of them. State
 * paths run over columns 0..T and controls over 0..T-1, since T control periods join T+1 states.
 */
#include "solvers/deterministic/solve_arrays.h"

#include "solvers/deterministic/inputs.h"

SystemArrays::SystemArrays(int n, int m, int T)
    : A(mat2(1, n, 1, n)),
      B(mat2(1, n, 1, m)),
      cs(mat2(1, n, 0, T - 1)),
      D1(mat2(1, n, 1, n)),
      D2(mat2(1, n, 1, n)),
      D3(mat2(1, n, 1, n)),
      F(mat2(1, n, 1, m)),
      lamlin(mat2(1, m, 0, T - 1)),
      lams(mat2(1, m, 0, T - 1)),
      utws(mat2(1, m, 0, T - 1)),
      wlin(mat2(1, n, 0, T)),
      ws(mat2(1, n, 0, T)),
      xtws(mat2(1, n, 0, T)),
      x0(mat2(1, n, 1, 1)) {}

int ReadSystemArrays(int n, int m, int l, int T, int tracking, int forward, SystemArrays& s) {
  // x0 precedes xtws here, unlike in the declaration; all are DoubleMatrix, so a swap would still
  // compile.
  return indat(n, m, l, T, tracking, forward, s.A, s.B, s.cs, s.D1, s.D2, s.D3, s.F, s.lamlin,
               s.lams, s.utws, s.wlin, s.ws, s.x0, s.xtws);
}

IterationArrays::IterationArrays(int n, int m, int T, int lead)
    : xs(mat2(1, n, 0, T + lead)),
      us(mat2(1, m, 0, T - 1)),
      usiter(mat2(1, m, 0, T - 1)),
      usOld(mat2(1, m, 0, T - 1)),
      csSave(mat2(1, n, 0, T - 1)) {}
