#include "matrix/modmatsize.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "matrix/moves3d.h"
#include "platform/messagebox.h"

DoubleArray3 ModMatSize(int ilo, int ihi, int jlo, int jhi, int klo, int kold, int knew,
                        DoubleArray3& T) {
  assert(T.HasRanges(ilo, ihi, jlo, jhi, klo, kold) && "ModMatSize with other ranges than T's");
  if (kold > knew) {
    // The matrix layer has no main window to own the box, so it has none.
    MessageBox(HWND{}, "l3old greater than l3new in ModMatSize", "Warning!", MB_OK);
  }
  // Taking T's storage stands in for copying it to a temporary and freeing it.
  const DoubleArray3 old = std::move(T);
  T.Release();
  DoubleArray3 grown = mat3(ilo, ihi, jlo, jhi, klo, knew);
  // The warning above is the only one; the move is limited to the slices both arrays have.
  const int kcopy = std::min(kold, knew);
  mmov3dsub(ilo, ihi, jlo, jhi, klo, kcopy, knew, old, grown);
  return grown;
}
