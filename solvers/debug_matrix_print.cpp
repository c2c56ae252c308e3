/*
 * Sends matrix prints to prmat on the shared debug file handle, testing the flag here so that
 * solvers need no branch around a print.
 */
#include "solvers/debug_matrix_print.h"

#include "matrix/debugprint.h"

void Print(int rlo, int rhi, int clo, int chi, const DoubleMatrix& M, std::string_view label) {
  prmat(debugPrint.hDebugFile, rlo, rhi, clo, chi, M, label);
}

void Print(bool on, int rlo, int rhi, int clo, int chi, const DoubleMatrix& M,
           std::string_view label) {
  if (on) prmat(debugPrint.hDebugFile, rlo, rhi, clo, chi, M, label);
}

void Print(bool on, int rows, int cols, const DoubleMatrix& M, std::string_view label) {
  if (on) prmat(debugPrint.hDebugFile, 1, rows, 1, cols, M, label);
}

// In("theta", "CompKpg") gives "theta in CompKpg".
std::string In(std::string_view stem, std::string_view routine) {
  std::string label(stem);
  label += " in ";
  label += routine;
  return label;
}
