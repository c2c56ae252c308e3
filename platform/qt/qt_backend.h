// The Qt 6 Widgets back end of the window layer: every window of the layer is shown as a
// QWidget and the user's actions come back to the layer as its messages.
#pragma once

namespace qtbackend {

// Installs the Qt back end into the window layer. A QApplication must exist and outlive the
// back end's use; UninstallQtBackend (or the end of the process) puts the headless one back.
void InstallQtBackend();
void UninstallQtBackend();

}  // namespace qtbackend

// Creates the QApplication, installs the Qt back end, runs `entry` (the program's entry
// routine, which runs the layer's message loop) and returns its exit code.
int RunWithQtBackend(int argc, char** argv, int (*entry)(int argc, char** argv));
