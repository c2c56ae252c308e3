#include "matrix/machineeps.h"

double meps() {
  double e = 1.0;
  // volatile keeps the sum in double precision whatever the compiler does with registers.
  volatile double sum = 1.0 + e;
  while (sum != 1.0) {
    e = 0.5 * e;
    sum = 1.0 + e;
  }
  return e;
}
