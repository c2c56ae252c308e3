// Modal dialogs built from the templates of platform/resource.h, and the calls a dialog
// procedure makes on its controls.
//
// A dialog procedure returns TRUE for a message it handled and FALSE to leave it to the
// dialog manager. The dialog manager: WM_INITDIALOG returning TRUE puts the focus on the first
// control that takes it (FALSE: the procedure has set the focus itself); Escape and the close
// box send WM_COMMAND IDCANCEL; Enter sends the focused push button or the default push button
// (DM_GETDEFID), or IDOK when there is none. Nothing ends a dialog but EndDialog.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/messagebox.h"
#include "platform/resource.h"
#include "platform/types.h"
#include "platform/window.h"

using DLGPROC = std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)>;

// Creates the dialog from the template named `templateName` (ignoring case) or numbered "#n",
// owned by `owner` (disabled while the dialog is up), sends WM_INITDIALOG with `initParam`,
// and runs a nested modal loop until EndDialog. Returns the EndDialog result, or -1 when the
// template does not exist or the owner is stale.
INT_PTR DialogBoxParam(HINSTANCE instance, std::string_view templateName, HWND owner,
                       DLGPROC dialogProc, LPARAM initParam);
INT_PTR DialogBox(HINSTANCE instance, std::string_view templateName, HWND owner,
                  DLGPROC dialogProc);
// Marks the dialog to end with `result`; the modal loop ends when control returns to it.
BOOL EndDialog(HWND hDlg, INT_PTR result);

// A modeless dialog from `tpl`: a child of `parent` when `asChild` (property-sheet pages), else
// a popup owned by `parent`. WM_INITDIALOG runs inside; it is not shown and runs no loop.
HWND CreateDialogParam(HINSTANCE instance, const DialogTemplate& tpl, HWND parent,
                       DLGPROC dialogProc, LPARAM initParam, bool asChild);

HWND GetDlgItem(HWND hDlg, int id);
LRESULT SendDlgItemMessage(HWND hDlg, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemText(HWND hDlg, int id, std::string_view text);
// Copies at most buffer.size() - 1 characters and a NUL; returns the number copied.
int GetDlgItemText(HWND hDlg, int id, std::span<char> buffer);
// The control's text cut to at most `maxChars` characters.
std::string GetDlgItemText(HWND hDlg, int id, int maxChars);
// atoi rules; `translated` (may be null) tells whether the text was a number.
UINT GetDlgItemInt(HWND hDlg, int id, BOOL* translated, BOOL isSigned);
BOOL SetDlgItemInt(HWND hDlg, int id, UINT value, BOOL isSigned);
// Checks `checkId` and clears every other button whose id lies in first..last.
BOOL CheckRadioButton(HWND hDlg, int firstId, int lastId, int checkId);
BOOL CheckDlgButton(HWND hDlg, int id, UINT check);  // BST_CHECKED / BST_UNCHECKED
UINT IsDlgButtonChecked(HWND hDlg, int id);

// The dialog a window belongs to (itself when it is one); 0 when none.
HWND GetDialogOf(HWND hwnd);
// The template name the dialog was made from ("" when it is not a dialog).
std::string GetDialogTemplateName(HWND hDlg);
// TRUE once EndDialog was called and the loop has not yet returned.
BOOL IsDialogEnded(HWND hDlg);
