// The example library: fifty model files reached through the File menu's Examples popups,
// each loaded by its bare file name from the current directory.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/types.h"

// One example: its menu command id, its file and its subject (the text of its menu items).
struct ExampleEntry {
  UINT id;
  std::string_view fileName;
  std::string_view subject;
};

// Every example, in the order of their ids.
std::span<const ExampleEntry> ExampleTable();
// The example of command `id`; null for an id that names none.
const ExampleEntry* FindExample(UINT id);
// The text of the "Model Loaded" box: the file name without its extension, " - ", the subject.
std::string ExampleCaption(const ExampleEntry& example);

// Loads the example file `fileName` (one of the table's names, looked up in the current
// directory) after the save question; on success the caption shows the file name, a box shows
// `caption` and the description window opens on the model's description; on failure a box
// explains where the example files must be. A name that is not one of the table's is never
// opened. hwndEdit is kept for the callers' shape.
void LoadExample(HWND hwnd, HWND hwndEdit, std::string_view fileName, std::string_view caption);

// Runs the example command `id`; false for an id that is not an example.
bool RunExampleCommand(HWND hwnd, UINT id);
