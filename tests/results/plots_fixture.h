// The results fixture with the plot and scenario state fresh, the plot classes registered and
// a hidden main window to own the dialogs.
#pragma once

#include <string>
#include <vector>

#include "results_fixture.h"

class PlotsTest : public ResultsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The entries of a dialog's list box.
  static std::vector<std::string> ListEntries(HWND hDlg, int id);
  static int ListSelection(HWND hDlg, int id);
  // Names "X1" .. and "U1" .. beside the acronyms MakeModel gives, and the parameter names.
  static void NameVariables();

  HWND main_{};
};
