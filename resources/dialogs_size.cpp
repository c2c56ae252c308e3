// The model-size dialog and the small dialog that asks which element a deletion removes.
#include <utility>
#include <vector>

#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/resource.h"

namespace {

using K = ControlKind;

// ES_AUTOHSCROLL lets a number longer than the 56-unit box scroll instead of being cut off at its
// edge.
constexpr DWORD kEditStyle = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr int kLabelX = 12;
constexpr int kLabelWidth = 112;
constexpr int kEditX = 130;
constexpr int kEditWidth = 56;

// One size: its label on the left, its edit on the right, on the row starting at y.
void AddSizeRow(std::vector<DialogControl>& controls, int id, const char* label, int y) {
  // The label sits 2 units lower because its text is 8 high and the edit 12, which centers one on
  // the other. It ends at 12 + 112 = 124, leaving 6 units before the edit at 130.
  controls.push_back({K::LText, -1, label, {kLabelX, y + 2, kLabelWidth, 8}});
  controls.push_back({K::Edit, id, "", {kEditX, y, kEditWidth, 12}, kEditStyle});
}

// Rows are 16 units apart, and the ids do not follow the order on screen: 303 stands above 302.
// Look a field up by its id, not by its position. Inserting a row means moving the y of everything
// below it and the dialog's height.
DialogTemplate SizeTemplate() {
  std::vector<DialogControl> c;
  AddSizeRow(c, 303, "State Variables", 12);
  AddSizeRow(c, 302, "Control Variables", 28);
  AddSizeRow(c, 305, "Exogenous Variables", 44);
  AddSizeRow(c, 309, "Initial Period", 60);
  AddSizeRow(c, 310, "Terminal Period", 76);
  c.push_back({K::LText, -1, "Add for Forward Variables - - - - - -", {kLabelX, 94, 174, 8}});
  AddSizeRow(c, 311, "Maximum Lead", 106);
  AddSizeRow(c, 312, "Iteration Limit", 122);
  AddSizeRow(c, 313, "Convergence Tolerance", 138);
  // Both note lines run from 90 to 186, the right edge of the edits, and fit between the tolerance
  // edit, which ends at 150, and the heading at 175.
  c.push_back({K::LText, -1, "If smaller than 6 decimal", {kEditX - 40, 152, 96, 8}});
  c.push_back({K::LText, -1, "digits enter in E format", {kEditX - 40, 161, 96, 8}});
  c.push_back({K::LText, -1, "Add for OLF - - - - - - - - - - - - -", {kLabelX, 175, 174, 8}});
  AddSizeRow(c, 306, "Uncertain Parameters", 187);
  AddSizeRow(c, 307, "Monte Carlo Runs", 203);
  c.push_back(
      {K::LText, -1, "Add this as well for OLF and PELK - - - - -", {kLabelX, 221, 174, 8}});
  AddSizeRow(c, 308, "Observation Variables", 233);
  c.push_back({K::DefPushButton, IDOK, "OK", {44, 256, 50, 14}, WS_GROUP | WS_TABSTOP});
  c.push_back({K::PushButton, IDCANCEL, "Cancel", {106, 256, 50, 14}, WS_TABSTOP});
  return {.name = "SIZE",
          .caption = "Model Size",
          .rect = {0, 0, 200, 280},
          .style = WS_POPUP | DS_MODALFRAME | WS_CAPTION | WS_SYSMENU,
          .controls = std::move(c)};
}

// The anonymous namespace keeps this object local to the file, so other resource files can use the
// same name.
const ResourceRegistration registration{[] {
  RegisterDialogTemplate(SizeTemplate());
  RegisterDialogTemplate(
      {.name = "DELETEELEM",
       .caption = "Element to Delete",
       .rect = {0, 0, 180, 76},
       .style = WS_POPUP | DS_MODALFRAME | WS_CAPTION | WS_SYSMENU,
       .controls = {
           {K::LText, -1, "Enter the Number of the Element to Delete", {10, 10, 160, 8}},
           {K::Edit, 1072, "", {65, 24, 50, 12}, kEditStyle},
           {K::DefPushButton, IDOK, "OK", {30, 50, 50, 14}, WS_GROUP | WS_TABSTOP},
           {K::PushButton, IDCANCEL, "Cancel", {100, 50, 50, 14}, WS_TABSTOP},
       }});
}};

}  // namespace
