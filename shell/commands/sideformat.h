// The File menu's side formats: Import QLP, Import PELK, Export QLP and Export PELK.
#pragma once

#include <string>

#include "platform/types.h"

// The export files last chosen: each export dialog opens with the name its path holds.
struct ExportFileState {
  std::string szQlpExportFile;
  std::string szQlpExportTitle;
  std::string szPelkExportFile;
  std::string szPelkExportTitle;
};

extern ExportFileState exportFiles;

// Runs the side-format command `id`; false for an id that is not one of the four.
bool RunSideFormatCommand(HWND hwnd, UINT id);
