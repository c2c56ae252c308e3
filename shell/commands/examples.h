// The example library: fifty model files reached through the File menu's Examples popups,
// each looked up by its bare file name in the current directory, then in the examples folder
// installed beside the program.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"
#include "resources/example_library.h"

// Every example, in the order of their ids.
std::span<const ExampleEntry> ExampleTable();
// The example of command `id`; null for an id that names none.
const ExampleEntry* FindExample(UINT id);
// The text of the "Model Loaded" box: the file name without its extension, " - ", the subject.
std::string ExampleCaption(const ExampleEntry& example);

// The folders beside the program where the examples are installed, in the order they are
// tried: <program folder>/examples, the build tree's <program folder>/../examples and an
// installed tree's <program folder>/../share/pelki/examples.
std::vector<std::string> InstalledExampleFolders();
// Replaces those folders (an empty list: only the current directory is looked at; nullopt
// puts the program's own back); for tests.
void SetInstalledExampleFolders(std::optional<std::vector<std::string>> folders);
// The path the example file `fileName` is read from: the bare name when the current directory
// holds it, else the first installed folder that holds it; empty when none does.
std::string FindExampleFile(std::string_view fileName);

// Loads the example file `fileName` (one of the table's names, found by FindExampleFile)
// after the save question; on success the caption shows the file name, a box shows
// `caption` and the description window opens on the model's description; on failure a box
// explains where the example files must be. A name that is not one of the table's is never
// opened. hwndEdit is kept for the callers' shape.
void LoadExample(HWND hwnd, HWND hwndEdit, std::string_view fileName, std::string_view caption);

// Runs the example command `id`; false for an id that is not an example.
bool RunExampleCommand(HWND hwnd, UINT id);
