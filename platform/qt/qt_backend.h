// The Qt 6 Widgets back end of the window layer: every window of the layer is shown as a
// QWidget and the user's actions come back to the layer as its messages.
#pragma once

namespace qtbackend {

// Installs the Qt back end into the window layer (windows, boxes, dialogs, canvases, file
// dialogs, metrics, clipboard). A QApplication must exist while it is installed;
// UninstallQtBackend deletes the widgets and puts the headless back end back.
void InstallQtBackend();
void UninstallQtBackend();

}  // namespace qtbackend

// The program's start on Qt: creates the QApplication (which takes its own options such as
// -platform out of argc/argv), keeps LC_NUMERIC at "C", sets the program's name and icon,
// installs the back end, runs `entry` with the remaining arguments (the program's entry
// routine, which runs the layer's message loop) and returns its exit code.
int RunWithQtBackend(int argc, char** argv, int (*entry)(int argc, char** argv));
