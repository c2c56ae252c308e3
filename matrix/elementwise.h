// Element-wise arithmetic on matrices. Each is a double loop, rows outer and columns inner, that
// reads an element of every input before it writes the same element of the output, so the
// output may be one of the inputs. Names without `sub` run every index from 1 to its count;
// those with `sub` take inclusive ranges and so reach the period-0 column of a path.
#pragma once

#include "matrix/arrays.h"

// A = identity (n x m): 1.0 where i = j, else 0.0.
void mident(int n, int m, DoubleMatrix& A);
void mzero(int n, int m, DoubleMatrix& A);
void mzerosub(int ilo, int ihi, int jlo, int jhi, DoubleMatrix& A);
// C = A + B.
void madd(int n, int m, const DoubleMatrix& A, const DoubleMatrix& B, DoubleMatrix& C);
// D = A + B + C, added left to right.
void madd3(int n, int m, const DoubleMatrix& A, const DoubleMatrix& B, const DoubleMatrix& C,
           DoubleMatrix& D);
// E = A + B + C + D, added left to right.
void madd4(int n, int m, const DoubleMatrix& A, const DoubleMatrix& B, const DoubleMatrix& C,
           const DoubleMatrix& D, DoubleMatrix& E);
// C = A - B.
void msub(int n, int m, const DoubleMatrix& A, const DoubleMatrix& B, DoubleMatrix& C);
void msubsub(int ilo, int ihi, int jlo, int jhi, const DoubleMatrix& A, const DoubleMatrix& B,
             DoubleMatrix& C);
// B = -A.
void mneg(int n, int m, const DoubleMatrix& A, DoubleMatrix& B);
// B = A.
void mmov(int n, int m, const DoubleMatrix& A, DoubleMatrix& B);
void mmovsub(int ilo, int ihi, int jlo, int jhi, const DoubleMatrix& A, DoubleMatrix& B);
// B = A (n x m) with V[i][k] added to each diagonal element: column k of a path of diagonals.
void maddiagcol(int n, int m, int k, const DoubleMatrix& A, const DoubleMatrix& V, DoubleMatrix& B);
// c[i][1] = a[i][1] + B[i][k], i = 1..n: a vector plus period k of a path.
void vaddcol(int n, int k, const DoubleMatrix& a, const DoubleMatrix& B, DoubleMatrix& c);
