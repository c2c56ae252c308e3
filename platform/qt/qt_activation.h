// The active window, mirrored one way at a time between the layer and the desktop.
//
// Activation on a desktop is asynchronous: a window asked for comes active only after the
// window manager has answered, and the events of the activations before it arrive meanwhile.
// The layer's activations are asked of the desktop only when the desktop does not show them
// already; the desktop's activations reach the layer only when the layer is not waiting for
// one it asked for itself, so no stale event is ever sent back as a new request.
#pragma once

#include "platform/types.h"

class QWidget;

namespace qtbackend {

// The layer made the window that `window` shows its active window.
void LayerActivated(QWidget& window);
// Asks the desktop to activate `window` (a dialog or box being shown, or the layer's active
// window); until the answer comes the desktop's other activations are not followed.
void AskActivation(QWidget& window);
// The desktop made `window` (showing the top-level `hwnd`) the active window.
void DesktopActivated(HWND hwnd, QWidget& window);
// Whether a keyboard focus move into `window` comes from the user, not from an activation the
// layer is still waiting for.
bool DesktopFocusCounts(const QWidget& window);
// Forgets a pending request (the back end is being uninstalled).
void ForgetActivation();

}  // namespace qtbackend
