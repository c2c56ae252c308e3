/*
 * Checks a typed text against the kind of number expected and, when it does not read as one, tells
 * the user where and what to enter.
 */
#include "shell/typed_numbers.h"

#include <string>

#include "matrix/numtext.h"
#include "platform/messagebox.h"

namespace {

bool IsBlankText(std::string_view text) {
  return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

}  // namespace

bool RefuseNonNumber(HWND owner, std::string_view caption, std::string_view text,
                     std::string_view where, NumberKind kind) {
  const bool whole = kind == NumberKind::Whole;
  if (whole ? ReadsAsWholeNumber(text) : ReadsAsNumber(text)) return false;
  const std::string number = whole ? "a whole number" : "a number";
  std::string message;
  // Blank text gets its own wording, since quoting it would show the user only a pair of quotes
  // with nothing visible between them.
  if (IsBlankText(text)) {
    message = "Nothing is entered in " + std::string(where) + ".";
  } else {
    message = "\"" + std::string(text) + "\" in " + std::string(where) + " is not " + number + ".";
  }
  message += "\r Please enter " + number + ".";
  MessageBox(owner, message, caption, MB_OK | MB_ICONEXCLAMATION);
  return true;
}

std::string FieldWhere(std::string_view label) {
  return "the field \"" + std::string(label) + "\"";
}
