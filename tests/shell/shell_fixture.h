// A fixture for the main window driven headless: a fresh window layer, store, settings and
// debug state for every test, a folder of its own for the files it writes, and a check at the
// end that nothing went against the script.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tests/platform/headless_fixture.h"

#include "platform/messagebox.h"
#include "platform/types.h"

class ShellTest : public HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The program's start without its message loop; asserts that it succeeded.
  HWND Start(std::string_view cmdLine = {});
  // A path in this test's own folder.
  std::string PathOf(std::string_view name) const;
  // A copy of the shipped example under `name` in this test's folder.
  std::string CopyOfExample(std::string_view name) const;
  static std::string ReadBytes(const std::string& path);
  static void WriteBytes(const std::string& path, std::string_view bytes);
  // Types into the main window's edit control as the user does.
  static void TypeInEdit(std::string_view text);
  // Chooses a menu item; false when it is grayed or missing.
  static bool Choose(UINT id);
  static bool IsGrayed(UINT id);
  static bool IsChecked(UINT id);
  // A solve of QLP or OLF without update has started since the test began.
  static bool SolveRan();

  std::filesystem::path dir_;
};

// Puts every global of the program back to its first state.
void ResetProgramState();
