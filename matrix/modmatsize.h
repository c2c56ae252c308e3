// Growth of a three-index array by slices of its third index.
#pragma once

#include "matrix/arrays.h"

// Returns a new array over ilo..ihi x jlo..jhi x klo..knew holding T's slices klo..kold, the
// new slices reading 0.0, and frees T (ranges ilo..ihi x jlo..jhi x klo..kold). The caller puts
// the result in T's place: `T = ModMatSize(..., T);`. When kold is greater than knew a warning
// box is shown and only slices klo..knew are kept.
DoubleArray3 ModMatSize(int ilo, int ihi, int jlo, int jhi, int klo, int kold, int knew,
                        DoubleArray3& T);
