/*
 * Builds each piece of header text in memory from its arguments and the stored model names, and
 * leaves the writing to the caller.
 */
#include "solvers/debug_header.h"

#include "model/store.h"

std::string DebugFileHeading(std::string_view heading) {
  std::string text(heading);
  text += "\r\n ";
  text += model.szModelName.view();
  text += "\n ";
  text += model.szModelAcronym.view();
  text += "\n";
  return text;
}

std::string SizeLine(std::string_view label, int value) {
  std::string text = "\r\n";
  text += label;
  text += "\n   ";
  text += std::to_string(value);
  return text;
}
