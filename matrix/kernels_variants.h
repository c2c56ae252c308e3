// The tables of the vector variants, each defined in the file compiled for its instructions.
// Only the dispatcher (kernels.cpp) calls these, and only for a variant the processor supports.
#pragma once

#include "matrix/kernel_args.h"

const KernelTable& Sse2KernelTable();
const KernelTable& Avx2KernelTable();
const KernelTable& Avx512KernelTable();
