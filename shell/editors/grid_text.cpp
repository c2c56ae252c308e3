/*
 * Checks a typed text for the field terminator and, when it finds one, names the place in a box
 * before returning true.
 */
#include "shell/editors/grid_text.h"

#include <string>

#include "platform/messagebox.h"
#include "shell/mainwindow.h"

bool RefuseTilde(std::string_view text, std::string_view where) {
  if (text.find('~') == std::string_view::npos) return false;
  std::string message = "The character \"~\" cannot be used in ";
  message += where;
  message += ": the model file ends its fields with it. Please remove it.";
  MessageBox(HWND{}, message, szAppName, MB_OK | MB_ICONEXCLAMATION);
  return true;
}
