// The matrix library: index-ranged arrays and the operations the solvers are written in.
// Operations take their dimensions first, then their inputs, the output last.
#pragma once

#include "matrix/arrays.h"
#include "matrix/elementwise.h"
#include "matrix/expectation.h"
#include "matrix/inverse.h"
#include "matrix/machineeps.h"
#include "matrix/modmatsize.h"
#include "matrix/moves.h"
#include "matrix/moves3d.h"
#include "matrix/products.h"
#include "matrix/traces.h"
