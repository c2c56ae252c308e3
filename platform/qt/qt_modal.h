// The modal waits of the Qt back end. Each one dispatches Qt events and the layer's posted
// messages until its end condition holds; none of them is application modal, so a window
// blocks only its owner (a box or dialog without owner blocks nothing).
#pragma once

#include <functional>

#include "platform/types.h"

class QWidget;

namespace qtbackend {

// Runs Qt's events and the layer's queue until `done` holds or the layer has a WM_QUIT
// pending. Returns false in the second case.
bool WaitUntil(const std::function<bool()>& done);

// Shows `window` modal to `owner` (or to nothing) and waits until `done` holds.
void RunModal(QWidget& window, QWidget* owner, const std::function<bool()>& done);

// The layer's modal loops of a dialog and of a property sheet.
void RunDialogLoop(HWND hDlg);
void RunSheetLoop(HWND hSheet);

}  // namespace qtbackend
