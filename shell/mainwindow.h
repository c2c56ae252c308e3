// The main window: a frame filled by one multi-line edit control of scratch text, whose menu
// bar carries every command of the program. Its globals are one plain struct with one instance.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/types.h"

inline constexpr std::string_view szAppName = "Pelki";
inline constexpr std::string_view kUntitled = "(untitled)";
// Room of the remembered paths and titles, the terminator included.
inline constexpr std::size_t kPathRoom = 260;
inline constexpr std::size_t kTitleRoom = 512;
inline constexpr int kEditTextLimit = 32000;

struct MainWindowState {
  HWND hwndMain{};
  HWND hwndEdit{};
  HINSTANCE hInst{};       // stored by WinMain for the popups and dialogs outside this window
  HINSTANCE hInstMain{};   // taken at WM_CREATE for the dialogs of the command table
  std::string szFileName;  // full path of the model file; empty: untitled
  std::string szFileTitle;
  std::string szDebugFile;
  std::string szDebugFileTitle;
  std::int32_t bNeedSave = 0;
  // Set once the store holds a model (New, Open, a command-line model, an example, an import)
  // and cleared by File Clear: the commands that work on a model are grayed without one.
  std::int32_t bModelOpen = 0;
  // Set when the model came from an example or an import: Save then asks for a name, so the
  // model format never overwrites the file the model came from.
  std::int32_t bSaveNeedsName = 0;
  // Menu commands now running (a dialog or box inside one may let another command arrive).
  int nCommandDepth = 0;
  // The Preferences items whose check marks the toggles flip.
  UINT idWarningMenu = 168;
  UINT idDbgImportMenu = 2908;
  UINT idAskScenarioMenu = 2916;
};

extern MainWindowState mainWindow;

LRESULT MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The caption "Pelki - <title>", "(untitled)" for an empty title.
void SetTitle(HWND hwnd, std::string_view title);
// A "Pelki" box with the exclamation icon: format with its %s replaced by name.
void ShowFileMessage(HWND hwnd, std::string_view format, std::string_view name);
// The same with "(untitled)" in place of the name.
void ShowFileMessage(HWND hwnd, std::string_view format);
// "Could not write file <path>" with the full path and, on a second line, the system's reason
// for the last failed write, when it gave one (a write started after ClearWriteError).
void ShowWriteFailure(HWND hwnd, std::string_view path);
// "Save current changes in <title>?"; Yes saves first (File Save), and a save that fails or
// is cancelled turns the answer into IDCANCEL. Returns IDYES, IDNO or IDCANCEL.
int AskSaveChanges(HWND hwnd, std::string_view title);
// The save question of the commands that replace or drop the model: asked only when there
// are changes; false when the user cancelled (the command then changes nothing).
bool AskSaveQuestion(HWND hwnd);

// Every acronym and name slot of the current counts emptied.
void ClearAcronymTables();

// A change to the model: set by every dialog, window or transformation that changed it, so
// the save question protects it.
void MarkModelChanged();
// The model was loaded from an example or imported from a side format.
void MarkModelFromForeignFile();

// The debug-file prompt of the Print commands and the imports: a box, the debug save dialog,
// then the file opened anew. Returns 1 when the file is open; 0 when the dialog was cancelled
// or the file could not be written (after a box), and the command is to end.
int DebugFilePrompt(HWND hwnd);

// Grays what cannot run now: the commands that need a model while the store is empty.
void UpdateMenuStates(HWND hwnd);
