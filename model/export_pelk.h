// File Export PELK: the model written as an input file of the PELKPC solver (title, sizes, two
// lines of flags, then each matrix as the list of its nonzero elements), every line ended by
// "\r\n". Only models in the one combination of forms that PELKPC takes are written.
#pragma once

#include <string>
#include <string_view>

#include "model/cellmatrix.h"

// A cell is written when its value is larger than this in absolute value.
inline constexpr double kPelkZeroThreshold = 1e-6;

// Refuses a model in other forms (a "Warning!" box saying which), warns about what some
// versions of PELKPC cannot take, and writes the file atomically (on failure the file that
// was there is intact), then shows "PELKPC input file written.". A model without observation
// variables gets as many as it has states, once the file is written. Returns 1 when written;
// 0 when refused, when a matrix the options call for is missing, or when the file cannot be
// written.
int ExportPelk(std::string_view path, double dZeroThreshold = kPelkZeroThreshold);

// True when the model's forms are the ones PELKPC takes; otherwise shows the "Warning!" box
// that names the first form it cannot take and returns false.
bool PelkFormsAccepted();

// The block writers: the count of nonzero cells (or " -99" when none), then one line per
// nonzero cell in row-major order. The vector writer repeats the row as the column; the
// desired-state writer takes periods 1..nt of an n x (nt + 1) matrix. False (nothing
// appended) when the matrix is not of the shape given.
bool WritePelkSparseMatrix(std::string& file, int rows, int cols, const CellMatrix& cells,
                           double threshold);
bool WritePelkSparseVector(std::string& file, int rows, const CellMatrix& cells, double threshold);
bool WritePelkSparseXdest(std::string& file, int rows, int periods, const CellMatrix& cells,
                          double threshold);
// Period 0 of the same matrix as an n x 1 block (the place of the constant desired state).
bool WritePelkSparseXdest0(std::string& file, int rows, int periods, const CellMatrix& cells,
                           double threshold);
// One field row per parameter: kind, row and column.
bool WritePelkIthn(std::string& file, int np, const CellMatrix& cells);
