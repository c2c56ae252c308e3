// Small templates and a menu for the window-layer tests.
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/resource.h"

namespace {

using K = ControlKind;

// The constructor receives the registering lambda during static initialisation, so no test has to
// call anything. No other source can refer to this object, so its object file must be linked in
// directly; from a static library the linker could leave it out.
const ResourceRegistration registration{[] {
  // Rectangles are x, y, width and height: Nested starts at 130 and is 50 wide, ending at 180
  // within the 200 of the dialog. WS_GROUP starts a new group and so ends the one before it. Radio
  // buttons 201 to 203 form one group, closed by 301, while 501 and 502 are kept apart from 511
  // and 512, so a choice in one pair leaves the other alone.
  RegisterDialogTemplate({.name = "TestDialog",
                          .caption = "Test Dialog",
                          .rect = {0, 0, 200, 160},
                          .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                          .controls = {
                              {K::Edit, 101, "", {10, 10, 60, 12}},
                              {K::DefPushButton, IDOK, "OK", {10, 140, 50, 14}},
                              {K::PushButton, IDCANCEL, "Cancel", {70, 140, 50, 14}},
                              {K::PushButton, 7, "Nested", {130, 140, 50, 14}},
                              {K::RadioButton, 201, "One", {10, 30, 50, 10}, WS_GROUP},
                              {K::RadioButton, 202, "Two", {10, 42, 50, 10}},
                              {K::RadioButton, 203, "Three", {10, 54, 50, 10}},
                              {K::AutoCheckBox, 301, "Auto", {80, 30, 50, 10}, WS_GROUP},
                              {K::CheckBox, 302, "Plain", {80, 42, 50, 10}},
                              {K::ListBox, 401, "", {80, 60, 60, 40}},
                              {K::LText, -1, "Label", {10, 70, 60, 8}},
                              {K::AutoRadioButton, 501, "A1", {10, 80, 30, 10}, WS_GROUP},
                              {K::AutoRadioButton, 502, "A2", {10, 92, 30, 10}},
                              {K::AutoRadioButton, 511, "B1", {10, 104, 30, 10}, WS_GROUP},
                              {K::AutoRadioButton, 512, "B2", {10, 116, 30, 10}},
                          }});
  // Has no default button and neither IDOK nor IDCANCEL, only an edit field and a plain button
  // with id 5.
  RegisterDialogTemplate({.name = "NoDefault",
                          .caption = "No Default",
                          .rect = {0, 0, 100, 60},
                          .controls = {
                              {K::Edit, 101, "", {10, 10, 60, 12}},
                              {K::PushButton, 5, "Do", {10, 30, 40, 14}},
                          }});
  // Reuses IDOK and IDCANCEL from TestDialog, so with both open a control id is unique only within
  // its own dialog.
  RegisterDialogTemplate({.name = "Inner",
                          .caption = "Inner",
                          .rect = {0, 0, 100, 60},
                          .controls = {
                              {K::PushButton, 8, "Ask", {10, 10, 40, 14}},
                              {K::DefPushButton, IDOK, "OK", {10, 30, 40, 14}},
                              {K::PushButton, IDCANCEL, "Cancel", {55, 30, 40, 14}},
                          }});
  // Registered by number, which the property sheet tests write as #2030. Those tests also click
  // check box 900 here.
  RegisterDialogTemplate({.number = 2030,
                          .caption = "Summary",
                          .rect = {0, 0, 120, 80},
                          .controls = {{K::AutoCheckBox, 900, "All", {10, 10, 40, 10}},
                                       {K::Edit, 1062, "", {10, 30, 40, 12}}}});
  // Of the three pages Summary is the widest at 120 and this one the tallest at 90, so no single
  // page has the largest size both ways.
  RegisterDialogTemplate({.number = 2000,
                          .caption = "Inputs",
                          .rect = {0, 0, 110, 90},
                          .controls = {{K::AutoCheckBox, 905, "All Inputs", {10, 10, 60, 10}}}});
  RegisterDialogTemplate({.number = 2010,
                          .caption = "Intermediates",
                          .rect = {0, 0, 100, 70},
                          .controls = {{K::AutoCheckBox, 929, "K and p", {10, 10, 60, 10}}}});
  // An entry with children becomes a popup even without MF_POPUP: Help sets only MF_HELP here, and
  // the menu tests still find both flags. Those tests also rely on the ids and on the order, with
  // Edit at position 1 of the bar and Recent at position 2 of File.
  RegisterMenuTemplate({.name = "TestMenu",
                        .items = {
                            {"&File",
                             0,
                             0,
                             {{"&New", 10},
                              {"", 0, MF_SEPARATOR},
                              {"Recent", 0, MF_POPUP, {{"One", 11}, {"Two", 12}}},
                              {"E&xit", 13}}},
                            {"&Edit", 0, 0, {{"&Undo\tCtrl+Z", 20}, {"&Paste\tCtrl+V", 21}}},
                            {"&Help", 0, MF_HELP, {{"&About", 30}}},
                        }});
}};

}  // namespace
