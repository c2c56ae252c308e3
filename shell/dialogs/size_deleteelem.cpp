// "DeleteElem": the number of the element the next deletion removes.
#include <string>

#include "matrix/numtext.h"
#include "platform/dialog.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "shell/dialogs/size.h"
#include "shell/mainwindow.h"
#include "shell/typed_numbers.h"

namespace {

constexpr int idElement = 1072;

void RepaintMain() {
  InvalidateRect(mainWindow.hwndMain, nullptr, TRUE);
}

}  // namespace

BOOL DeleteElemCommand(HWND hDlg, UINT /*message*/, WPARAM wParam, LPARAM /*lParam*/) {
  SizeDialogState& d = sizeDialog;
  switch (LOWORD(wParam)) {
    case IDOK: {
      const std::string typed = GetDlgItemText(hDlg, idElement, kSizeEditChars);
      // Refused text returns before anything is stored, so the dialog stays open and the previous
      // answer is kept.
      if (RefuseNonNumber(hDlg, "Warning!", typed, FieldWhere("Number of the Element to Delete"),
                          NumberKind::Whole))
        return TRUE;
      d.szDeleteElem = typed;
      // The number is not checked against the element count here: typing 99 in a model with 5
      // states still confirms 99.
      d.iDeleteElem = AtoiC(d.szDeleteElem.view());
      d.bDeleteConfirmed = 1;
      RepaintMain();
      EndDialog(hDlg, IDOK);
      return TRUE;
    }
    case IDCANCEL:
      // The text and number of an earlier OK stay as they were, so iDeleteElem means something
      // only while bDeleteConfirmed is 1.
      d.bDeleteConfirmed = 0;
      RepaintMain();
      EndDialog(hDlg, IDCANCEL);
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR DeleteElemDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SetDlgItemText(hDlg, idElement, sizeDialog.szDeleteElem.view());
      SetFocus(GetDlgItem(hDlg, idElement));
      // FALSE keeps the focus just set; TRUE would let the system give it to the default control.
      return FALSE;
    case WM_COMMAND:
      return DeleteElemCommand(hDlg, message, wParam, lParam);
    default:
      return FALSE;
  }
}

DeleteElemChoice RunDeleteElemDialog(HWND owner) {
  // An answer left from an earlier dialog must not confirm this deletion.
  sizeDialog.bDeleteConfirmed = 0;
  // The call is modal, so the command handler has written its answer to sizeDialog before the
  // fields are read below.
  DialogBox(mainWindow.hInstMain, "DeleteElem", owner, DeleteElemDlgProc);
  return {sizeDialog.iDeleteElem, sizeDialog.bDeleteConfirmed};
}
