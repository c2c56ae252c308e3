// File open and save dialogs as QFileDialog. The layer asks the create and overwrite
// questions and appends the default extension, so the dialog here does neither.
#pragma once

#include "platform/filedialog.h"

namespace qtbackend {

FileDialogAnswer RunFileDialog(const FileDialogRequest& request);

void InstallFileDialogs();
void UninstallFileDialogs();

}  // namespace qtbackend
