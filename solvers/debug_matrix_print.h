// The solvers' matrix prints into the debug file (prmat on the open debug file, which a failed
// write closes), and the "stem in routine" labels they carry.
#pragma once

#include <string>
#include <string_view>

#include "matrix/arrays.h"

void Print(int rlo, int rhi, int clo, int chi, const DoubleMatrix& M, std::string_view label);
// Only when on.
void Print(bool on, int rlo, int rhi, int clo, int chi, const DoubleMatrix& M,
           std::string_view label);
// Only when on, over rows 1..rows and columns 1..cols.
void Print(bool on, int rows, int cols, const DoubleMatrix& M, std::string_view label);

std::string In(std::string_view stem, std::string_view routine);
