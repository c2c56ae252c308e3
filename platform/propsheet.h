// Property sheets: a modal frame with one page per template and OK / Cancel.
//
// Pages are modeless child dialogs created the first time they are shown (WM_INITDIALOG with
// the page record as lParam). A page learns what happens through WM_NOTIFY (lParam an NMHDR
// whose hwndFrom is the sheet):
//   PSN_SETACTIVE  the page is shown;
//   PSN_KILLACTIVE the page is left, or OK is pressed while it is shown; a page that keeps the
//                  user sets DWLP_MSGRESULT to TRUE;
//   PSN_APPLY      OK: after PSN_KILLACTIVE to the shown page, to every page created so far,
//                  in page order;
//   PSN_RESET      Cancel (button, Escape or close box): to every page created so far, in page
//                  order.
// A page never shown gets none of these.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/types.h"

inline constexpr DWORD PSH_PROPSHEETPAGE = 0x0008;
inline constexpr DWORD PSH_NOAPPLYNOW = 0x0080;
inline constexpr DWORD PSP_DEFAULT = 0x0000;
inline constexpr DWORD PSP_USETITLE = 0x0008;

inline constexpr UINT PSN_SETACTIVE = 1;
inline constexpr UINT PSN_KILLACTIVE = 2;
inline constexpr UINT PSN_APPLY = 3;
inline constexpr UINT PSN_RESET = 4;

// Sheet messages.
inline constexpr UINT PSM_SETCURSEL = WM_USER - 0x300 + 1;  // wParam: page index
inline constexpr UINT PSM_GETCURRENTPAGEHWND = WM_USER - 0x300 + 2;
inline constexpr UINT PSM_PRESSBUTTON = WM_USER - 0x300 + 3;  // wParam: IDOK or IDCANCEL

// Header of a WM_NOTIFY.
struct NMHDR {
  HWND hwndFrom{};
  UINT idFrom = 0;
  UINT code = 0;
};

struct PROPSHEETPAGE {
  DWORD dwFlags = PSP_DEFAULT;
  HINSTANCE hInstance{};
  std::string pszTemplate;  // the template's name, or "#n" for template number n
  std::string pszTitle;     // the tab title (with PSP_USETITLE; else the template's caption)
  DLGPROC pfnDlgProc;
  LPARAM lParam = 0;  // the application's value
};

struct PROPSHEETHEADER {
  DWORD dwFlags = PSH_PROPSHEETPAGE;
  HWND hwndParent{};
  HINSTANCE hInstance{};
  HICON hIcon{};
  std::string pszCaption;
  int nStartPage = 0;
  std::vector<PROPSHEETPAGE> pages;
};

// Shows the sheet modally (the parent disabled meanwhile); returns 1 after OK, 0 after Cancel,
// -1 when a page template is missing.
INT_PTR PropertySheet(const PROPSHEETHEADER& header);

// For scripts and back ends: the page window at `index` (0 until it has been shown), the
// index shown, the page count and the tab title.
HWND GetSheetPage(HWND hSheet, int index);
int GetSheetCurrentPage(HWND hSheet);
int GetSheetPageCount(HWND hSheet);
std::string GetSheetPageTitle(HWND hSheet, int index);
// TRUE once OK or Cancel has ended the sheet (its modal wait should return).
BOOL IsSheetEnded(HWND hSheet);
// Where a sheet's pages stand in its client area: room for its largest page.
RECT GetSheetPageRect(HWND hSheet);
