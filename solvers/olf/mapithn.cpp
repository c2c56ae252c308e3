/*
 * Turns the rows of ITHN, which name the matrix element each uncertain parameter stands for, into
 * maps over A, B and c whose entries are parameter numbers. mapithn first has CheckIthn walk the
 * rows and report bad ones in message boxes, and it writes to the maps only if the check passes.
 * Both functions walk the rows in the same order, so a row index that passed the check is also in
 * range when the maps are filled.
 */
#include <string_view>

#include "matrix/debugflags.h"
#include "matrix/debugprint.h"
#include "platform/messagebox.h"
#include "solvers/olf/without_update.h"

namespace {

constexpr std::string_view kCaption = "Error in input.";

void InputError(std::string_view text) {
  MessageBox(HWND{}, text, kCaption, MB_OK);
}

// The message for a row or column outside the matrix that the kind names, or none.
std::string_view OutsideNamedMatrix(int n, int m, int l, int kind, int row, int col) {
  switch (kind) {
    case 0:
      if (row > n || col > n) {
        return "Elements in columns 2 and 3 of ITHN must not exceed n for an element of A.";
      }
      break;
    case 1:
      if (row > n || col > m) {
        return "Elements in columns 2 and 3 of ITHN must not exceed n and m for an element of "
               "B.";
      }
      break;
    default:
      if (l < 1) return "Elements in column 1 of ITHN cannot be 2 without exogenous variables.";
      if (row > n || col != 1) {
        return "Elements in columns 2 and 3 of ITHN must be a row up to n and column 1 for an "
               "element of c.";
      }
      break;
  }
  return {};
}

}  // namespace

int CheckIthn(int n, int m, int l, int np, const IntMatrix& nmap, const IntMatrix& ithn) {
  int usable = 1;
  int j = 0;
  // Rows belong to parameters in order, nmap[i][1] rows for parameter i: with counts 2 and 1, rows
  // 1 and 2 are parameter 1 and row 3 is parameter 2.
  for (int i = 1; i <= np; ++i) {
    for (int e = 1; e <= nmap[i][1]; ++e) {
      ++j;
      // Running out of rows ends the check at once, since row j cannot be read; a bad row only
      // clears usable, so later rows still get their own message.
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
      } else if (const auto outside = OutsideNamedMatrix(n, m, l, kind, row, col);
                 !outside.empty()) {
        InputError(outside);
        usable = 0;
      }
    }
  }
  return usable;
}

int mapithn(int n, int m, int l, int np, const IntMatrix& nmap, const IntMatrix& ithn,
            IntMatrix& napar, IntMatrix& nbpar, IntMatrix& ncpar) {
  if (CheckIthn(n, m, l, np, nmap, ithn) == 0) return 0;
  int j = 0;
  // Elements that no row names keep what the caller put in the map, and if two parameters name the
  // same element the higher number stays.
  for (int i = 1; i <= np; ++i) {
    for (int e = 1; e <= nmap[i][1]; ++e) {
      ++j;
      const int kind = ithn[j][1], row = ithn[j][2], col = ithn[j][3];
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
