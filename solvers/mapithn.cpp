/*
 * Validates the element list ITHN and then turns it round: for each named element of A, B or c,
 * the index matrices receive the number of the parameter that sits there. Both passes walk ITHN
 * with one running row j across all parameters, so its rows must be grouped in parameter order.
 */
#include <string_view>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "platform/messagebox.h"
#include "solvers/olf.h"

namespace {

constexpr std::string_view kCaption = "Error in input.";

void InputError(std::string_view text) {
  MessageBox(HWND{}, text, kCaption, MB_OK);
}

// The rows and columns of the matrix that an ITHN kind names.
bool InsideNamedMatrix(int n, int m, int l, int kind, int row, int col) {
  // A, B and c all have n rows, so only the column limit depends on the kind.
  if (row > n) return false;
  switch (kind) {
    case 0:
      return col <= n;
    case 1:
      return col <= m;
    default:
      return col == 1 && l >= 1;
  }
}

}  // namespace

// A bad row is reported and the scan goes on, so one call shows every bad row; only running out of
// rows ends it at once, because ithn[j] would not exist. With nmap = 2, 1, rows 1 and 2 belong to
// parameter 1 and row 3 to parameter 2.
int CheckIthn(int n, int m, int l, int np, const IntMatrix& nmap, const IntMatrix& ithn) {
  int usable = 1;
  int j = 0;
  for (int i = 1; i <= np; ++i) {
    for (int e = 1; e <= nmap[i][1]; ++e) {
      ++j;
      if (j > ithn.nrh()) {
        InputError("ITHN has fewer rows than the parameters have elements.");
        return 0;
      }
      const int kind = ithn[j][1], row = ithn[j][2], col = ithn[j][3];
      if (row <= 0 || col <= 0) {
        InputError("Elements in columns 2 and 3 of ITHN must be > 0");
        usable = 0;
      } else if (kind != 0 && kind != 1 && kind != 2) {
        InputError("Elements in column 1 of ITHN must be 0, 1 or 2.");
        usable = 0;
      } else if (!InsideNamedMatrix(n, m, l, kind, row, col)) {
        InputError(
            "Elements in columns 2 and 3 of ITHN must name an element inside A (n x n), "
            "B (n x m) or c (n x 1, column 1).");
        usable = 0;
      }
    }
  }
  return usable;
}

int mapithn(int n, int m, int l, int np, const IntMatrix& nmap, const IntMatrix& ithn,
            IntMatrix& napar, IntMatrix& nbpar, IntMatrix& ncpar) {
  // Nothing is written unless the whole list passes, so the indices below stay in range.
  if (CheckIthn(n, m, l, np, nmap, ithn) == 0) return 0;
  int j = 0;
  for (int i = 1; i <= np; ++i) {
    for (int e = 1; e <= nmap[i][1]; ++e) {
      ++j;
      const int kind = ithn[j][1], row = ithn[j][2], col = ithn[j][3];
      // Elements that no row names keep the caller's value; if two rows name one element, the
      // later parameter number stays.
      if (kind == 0) {
        napar[row][col] = i;
      } else if (kind == 1) {
        nbpar[row][col] = i;
      } else {
        ncpar[row][col] = i;
      }
    }
  }
  if (debugFlags.bDbgMapTheta == 1) {
    primat(debugPrint.hDebugFile, 1, np, 1, 1, nmap, "nmap");
    primat(debugPrint.hDebugFile, 1, n, 1, n, napar, "napar");
    primat(debugPrint.hDebugFile, 1, n, 1, m, nbpar, "nbpar");
    if (ncpar.nch() >= 1) primat(debugPrint.hDebugFile, 1, n, 1, 1, ncpar, "ncpar");
  }
  return 1;
}
