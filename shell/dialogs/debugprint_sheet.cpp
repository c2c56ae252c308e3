// "Debug Print Options for OLF": five pages of debug-print flags. A page shows its flags when
// it is shown, stores its boxes when it is left, applies its group rules on OK and puts back
// the flags it had when it was created on Cancel. A page never shown keeps its flags.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "matrix/debugflags.h"
#include "matrix/numtext.h"
#include "platform/dialog.h"
#include "platform/messages.h"
#include "platform/propsheet.h"
#include "platform/window.h"
#include "shell/dialogs/debugprint.h"
#include "shell/typed_numbers.h"

namespace {

using Page = DebugFlagPage;

constexpr int idRunY = 1062;
constexpr int kRunYLimit = 8;

// Each page's own copy of its flags, taken when the page is created.
std::array<std::vector<std::int16_t>, 6> pageBackups;

std::vector<std::int16_t>& BackupOf(Page page) {
  return pageBackups.at(static_cast<std::size_t>(page));
}

template <typename Fn>
void ForEachBox(Page page, Fn fn) {
  for (const DebugFlagControl& c : DebugFlagControls()) {
    if (c.page == page) fn(c);
  }
}

bool Checked(HWND hPage, int id) {
  return SendDlgItemMessage(hPage, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// The flag of box id := its state; true when it is checked.
bool StoreBox(HWND hPage, int id) {
  const bool checked = Checked(hPage, id);
  *DebugFlagByControl(id) = checked ? 1 : 0;
  return checked;
}

void StoreBoxes(HWND hPage, std::initializer_list<int> ids) {
  for (const int id : ids) StoreBox(hPage, id);
}

void TakeBackup(Page page) {
  std::vector<std::int16_t>& backup = BackupOf(page);
  backup.clear();
  ForEachBox(page, [&backup](const DebugFlagControl& c) { backup.push_back(debugFlags.*c.flag); });
}

void RestoreBackup(Page page) {
  const std::vector<std::int16_t>& backup = BackupOf(page);
  std::size_t i = 0;
  ForEachBox(page, [&backup, &i](const DebugFlagControl& c) {
    if (i < backup.size()) debugFlags.*c.flag = backup[i];
    ++i;
  });
}

void ShowFlags(HWND hPage, Page page) {
  ForEachBox(page, [hPage](const DebugFlagControl& c) {
    SendDlgItemMessage(hPage, c.id, BM_SETCHECK,
                       debugFlags.*c.flag == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
  });
}

// Leaving a page stores its boxes as they are, with no group rule.
void StoreFlags(HWND hPage, Page page) {
  ForEachBox(page, [hPage](const DebugFlagControl& c) { StoreBox(hPage, c.id); });
}

void ApplySummary(HWND hPage) {
  if (StoreBox(hPage, 900)) SetAllDebugPrint(1);
  if (StoreBox(hPage, 901)) SetDebugInputsAndResultsSummary(1);
  if (StoreBox(hPage, 902)) SetDebugResultsSummary(1);
  StoreBoxes(hPage, {903, 904});
  const std::string runY = GetDlgItemText(hPage, idRunY, kRunYLimit);
  debugFlags.szDbgRunY.fill('\0');
  runY.copy(debugFlags.szDbgRunY.data(), kRunYLimit);
  debugFlags.iDbgRunY = AtoiC(runY);
}

void ApplyInputs(HWND hPage) {
  if (StoreBox(hPage, 905)) {
    SetDebugInputs(1);
    return;
  }
  if (StoreBox(hPage, 906)) {
    SetDebugModelInputs(1);
  } else {
    StoreBoxes(hPage, {907, 908, 910});
  }
  if (StoreBox(hPage, 912)) {
    SetDebugConversions(1);
  } else {
    StoreBoxes(hPage, {916, 918, 920, 921});
  }
  if (StoreBox(hPage, 923)) {
    SetDebugStochElements(1);
  } else {
    StoreBoxes(hPage, {927, 926, 928});
  }
}

void ApplyIntermediates(HWND hPage) {
  StoreBoxes(hPage, {929, 931, 930, 932, 933});
  if (StoreBox(hPage, 934)) {
    SetDebugMeansCovariances(1);
  } else {
    StoreBoxes(hPage, {938, 936, 944, 940, 947, 946, 949, 948});
  }
}

void ApplyResults(HWND hPage) {
  if (StoreBox(hPage, 970)) {
    SetDebugResults(1);
  } else {
    StoreBoxes(hPage, {971, 972, 974, 978, 982, 980, 988, 984, 992});
  }
}

void ApplyAverages(HWND hPage) {
  StoreFlags(hPage, Page::Averages);
}

// A run number never typed shows the one in use, so OK without typing keeps it.
void InitPage(HWND hPage, Page page) {
  TakeBackup(page);
  if (page != Page::Summary) return;
  const std::string runY = debugFlags.szDbgRunY.data();
  SetDlgItemText(hPage, idRunY, runY.empty() ? std::to_string(debugFlags.iDbgRunY) : runY);
}

// The Summary page keeps the user while its run number is not a whole number (leaving the
// page and OK both ask), so OK never reads one.
bool RefuseRunNumber(HWND hPage) {
  const std::string runY = GetDlgItemText(hPage, idRunY, kRunYLimit);
  if (!RefuseNonNumber(GetParent(hPage), "Warning!", runY, FieldWhere("Only run number y"),
                       NumberKind::Whole))
    return false;
  SetWindowLongPtr(hPage, DWLP_MSGRESULT, TRUE);
  return true;
}

void NotifyPage(HWND hPage, Page page, void (*apply)(HWND), UINT code) {
  switch (code) {
    case PSN_SETACTIVE:
      ShowFlags(hPage, page);
      break;
    case PSN_KILLACTIVE:
      if (page == Page::Summary && RefuseRunNumber(hPage)) break;
      StoreFlags(hPage, page);
      break;
    case PSN_APPLY:
      apply(hPage);
      break;
    case PSN_RESET:
      RestoreBackup(page);
      break;
    default:
      break;
  }
}

INT_PTR PageProc(Page page, void (*apply)(HWND), HWND hPage, UINT message, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitPage(hPage, page);
      return TRUE;
    case WM_NOTIFY:
      SetWindowLongPtr(hPage, DWLP_MSGRESULT, FALSE);  // the page may be left
      NotifyPage(hPage, page, apply, reinterpret_cast<const NMHDR*>(lParam)->code);
      return TRUE;
    default:
      return FALSE;
  }
}

PROPSHEETPAGE PageRecord(int number, const char* title, DLGPROC proc) {
  PROPSHEETPAGE page;
  page.dwFlags = PSP_USETITLE;
  page.pszTemplate = "#" + std::to_string(number);
  page.pszTitle = title;
  page.pfnDlgProc = std::move(proc);
  return page;
}

}  // namespace

INT_PTR DebugPageSummaryDlgProc(HWND hDlg, UINT message, WPARAM /*wParam*/, LPARAM lParam) {
  return PageProc(Page::Summary, ApplySummary, hDlg, message, lParam);
}

INT_PTR DebugPageInputsDlgProc(HWND hDlg, UINT message, WPARAM /*wParam*/, LPARAM lParam) {
  return PageProc(Page::Inputs, ApplyInputs, hDlg, message, lParam);
}

INT_PTR DebugPageIntermediatesDlgProc(HWND hDlg, UINT message, WPARAM /*wParam*/, LPARAM lParam) {
  return PageProc(Page::Intermediates, ApplyIntermediates, hDlg, message, lParam);
}

INT_PTR DebugPageResultsDlgProc(HWND hDlg, UINT message, WPARAM /*wParam*/, LPARAM lParam) {
  return PageProc(Page::Results, ApplyResults, hDlg, message, lParam);
}

INT_PTR DebugPageAveragesDlgProc(HWND hDlg, UINT message, WPARAM /*wParam*/, LPARAM lParam) {
  return PageProc(Page::Averages, ApplyAverages, hDlg, message, lParam);
}

void OlfDebugPropertySheet(HWND hwndParent) {
  PROPSHEETHEADER header;
  header.dwFlags = PSH_PROPSHEETPAGE;
  header.hwndParent = hwndParent;
  header.pszCaption = "Debug Print Options for OLF";
  header.nStartPage = 0;
  header.pages = {
      PageRecord(2030, "Summary", DebugPageSummaryDlgProc),
      PageRecord(2000, "Inputs", DebugPageInputsDlgProc),
      PageRecord(2010, "Intermediates", DebugPageIntermediatesDlgProc),
      PageRecord(2020, "Results", DebugPageResultsDlgProc),
      PageRecord(2040, "Averages", DebugPageAveragesDlgProc),
  };
  PropertySheet(header);
}
