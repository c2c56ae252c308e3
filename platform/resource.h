// Dialog templates and menu resources: plain data, registered by the files of resources/ and
// found by name ignoring case.
//
// A resource file registers its data at start-up:
//   namespace { const ResourceRegistration reg{[] {
//     RegisterDialogTemplate({.name = "SIZE", .caption = "Model Size", ...});
//   }}; }
// Programs and tests that need the program's resources link the object library
// pelki_resources into the executable itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

// What a template control is; each kind is one built-in class with its style.
enum class ControlKind {
  PushButton,
  DefPushButton,
  CheckBox,         // plain: the procedure sets the check itself
  AutoCheckBox,     // toggles on click
  RadioButton,      // plain
  AutoRadioButton,  // checks itself and clears the other automatic radios of its group
  GroupBox,
  LText,  // static text, left aligned
  CText,
  RText,
  Edit,
  ListBox,
  ScrollBar,
};

// One control of a template. `rect` is x, y, width, height in dialog units. `style` adds to
// the kind's own style (WS_GROUP starts a new radio group, WS_TABSTOP, ES_*, LBS_*, ...).
// An id of -1 marks a control without id.
struct DialogControl {
  ControlKind kind = ControlKind::LText;
  int id = -1;
  std::string text;
  RECT rect;  // left = x, top = y, right = width, bottom = height (dialog units)
  DWORD style = 0;
};

struct DialogTemplate {
  std::string name;  // looked up ignoring case
  int number = 0;    // templates addressed by number (property-sheet pages); 0 = none
  std::string caption;
  RECT rect;  // x, y, width, height in dialog units
  DWORD style = 0;
  std::string fontName = "MS Sans Serif";
  int fontSize = 8;
  std::vector<DialogControl> controls;
};

// One menu item; a popup has children and no id. A separator has flags MF_SEPARATOR.
// `flags` may carry MF_CHECKED, MF_GRAYED, MF_HELP (right-aligned on a menu bar).
struct MenuItemTemplate {
  std::string text;  // '&' marks the mnemonic, "\t" starts the shortcut text
  UINT id = 0;
  UINT flags = 0;
  std::vector<MenuItemTemplate> children;
};

struct MenuTemplate {
  std::string name;  // looked up ignoring case
  std::vector<MenuItemTemplate> items;
};

// Registration. A second template of the same name (ignoring case) is refused with FALSE.
BOOL RegisterDialogTemplate(DialogTemplate tpl);
BOOL RegisterMenuTemplate(MenuTemplate menu);
// Look-up; null when there is none.
const DialogTemplate* FindDialogTemplate(std::string_view name);
const DialogTemplate* FindDialogTemplate(int number);
const MenuTemplate* FindMenuTemplate(std::string_view name);
// Every registered dialog template, in the order of registration.
std::vector<const DialogTemplate*> AllDialogTemplates();

// Runs `registerAll` during static initialisation (one per resource file).
struct ResourceRegistration {
  explicit ResourceRegistration(const std::function<void()>& registerAll) { registerAll(); }
};

// Dialog units to pixels: x * cx / 4 and y * cy / 8, with the layer's fixed base units (so
// headless geometry is deterministic); a back end may use its own font's units for what it shows.
struct DialogBaseUnits {
  int cx = 6;   // average character width in pixels
  int cy = 13;  // character height in pixels
};
DialogBaseUnits GetDialogBaseUnits();
RECT DialogUnitsToPixels(const RECT& xywh);  // x, y, width, height in and out
