// Makers of the widgets for each kind of layer window.
#pragma once

#include "platform/qt/qt_windows.h"

namespace qtbackend {

// A control of a built-in class (edit, button, static, list box, scroll bar, progress bar);
// nullptr for any other class.
LayerWidget* CreateControlWidget(HWND hwnd, QWidget* parent);
// A window of a program's class: a top-level frame (parent null) with its menu bar and scroll
// bars, or a child window (a row holder, a results pane) inside `parent`.
LayerWidget* CreateFrameWidget(HWND hwnd, QWidget* parent);
// A dialog from a template, shown as a QDialog owned by `owner` (may be null).
LayerWidget* CreateDialogWidget(HWND hwnd, QWidget* owner);
// A property sheet and one of its pages (a child dialog of the sheet).
LayerWidget* CreateSheetWidget(HWND hwnd, QWidget* owner);
LayerWidget* CreatePageWidget(HWND hwnd, LayerWidget& sheet);

}  // namespace qtbackend
