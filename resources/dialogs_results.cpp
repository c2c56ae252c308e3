// The results dialogs: the display selection and the results preferences.
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/resource.h"

namespace {

using K = ControlKind;

// Registers two popup templates by name, one choosing which results to display and one setting how
// they are laid out and formatted. In DISPLAYS the methods are automatic radio buttons, so Windows
// clears the others of the set on a click; that works across singles and combinations because
// WS_GROUP is given on 3300 and next on OK. Ids rise by 4 in the same method order as the plot
// dialog's 2160 to 2176, so "CE-OLF", at index 9, is 3300 + 36 = 3336. Boxes 3400 and 3404 are
// plain and need the dialog procedure to toggle them.
const ResourceRegistration registration{[] {
  RegisterDialogTemplate(
      {.name = "DISPLAYS",
       .rect = {0, 0, 274, 233},
       .style = WS_POPUP | DS_MODALFRAME,
       .controls = {
           {K::LText, -1, "Display Options", {119, 7, 50, 8}},
           {K::LText, -1, "Display Optimal States and Controls", {79, 33, 112, 8}},
           {K::LText, -1, "and also", {114, 46, 28, 8}},
           {K::CheckBox, 3400, "Desired States and Controls", {28, 62, 103, 10}, WS_TABSTOP},
           {K::CheckBox, 3404, "Parameters", {171, 65, 69, 10}, WS_TABSTOP},
           {K::LText, -1, "Singles", {105, 86, 24, 8}},
           {K::AutoRadioButton, 3300, "QLP", {57, 98, 30, 10}, WS_GROUP | WS_TABSTOP},
           {K::AutoRadioButton, 3304, "OLF w/o updated coef", {57, 109, 88, 10}},
           {K::AutoRadioButton, 3308, "HCFR", {57, 120, 35, 10}},
           {K::AutoRadioButton, 3312, "CE", {57, 131, 25, 10}},
           {K::AutoRadioButton, 3316, "CEWO (CE w/o update)", {154, 100, 92, 10}},
           {K::AutoRadioButton, 3320, "OLF", {154, 112, 29, 10}},
           {K::AutoRadioButton, 3324, "OLIN (OLF with insight)", {154, 124, 89, 10}},
           {K::LText, -1, "Combinations", {105, 145, 43, 8}},
           {K::AutoRadioButton, 3328, "HCFR-CE", {21, 158, 47, 10}},
           {K::AutoRadioButton, 3332, "CE-CEWO", {21, 169, 49, 10}},
           {K::AutoRadioButton, 3336, "CE-OLF", {21, 180, 41, 10}},
           {K::AutoRadioButton, 3340, "CE-OLIN", {21, 191, 44, 10}},
           {K::AutoRadioButton, 3344, "CEWO-OLF", {96, 158, 53, 10}},
           {K::AutoRadioButton, 3348, "CEWO-OLIN", {96, 169, 57, 10}},
           {K::AutoRadioButton, 3352, "OLF-OLIN", {96, 180, 48, 10}},
           {K::AutoRadioButton, 3356, "HCFR-CE-OLF", {175, 160, 62, 10}},
           {K::AutoRadioButton, 3360, "CE-OLF-OLIN", {175, 172, 59, 10}},
           {K::AutoRadioButton, 3364, "CEWO-OLF-OLIN", {175, 184, 72, 10}},
           {K::PushButton, IDOK, "OK", {74, 209, 50, 14}, WS_GROUP | WS_TABSTOP},
           {K::PushButton, IDCANCEL, "Cancel", {140, 209, 50, 14}, WS_TABSTOP},
       }});
  // All buttons and boxes here are plain, so the dialog procedure sets every check. There are two
  // radio sets: 3450 with 3454, ended by WS_GROUP on 3460, and the nine number formats from 770 to
  // 795. Format ids are neither evenly spaced nor in screen order, as 786 stands above 785, so
  // code must map each id to its format and not compute one from the other. OK and Cancel are
  // listed before the format set, so Tab reaches them first.
  RegisterDialogTemplate(
      {.name = "PREFRESULTS",
       .caption = "Preferences for Results",
       .rect = {0, 0, 257, 214},
       .style = WS_POPUP | DS_MODALFRAME | WS_CAPTION | WS_SYSMENU,
       .controls = {
           {K::GroupBox, -1, "Time periods as ...", {11, 14, 84, 54}},
           {K::RadioButton, 3450, "Rows", {21, 31, 34, 10}, WS_GROUP | WS_TABSTOP},
           {K::RadioButton, 3454, "Columns", {21, 46, 43, 10}},
           {K::LText, -1, "Show optimum and ...", {13, 80, 102, 8}},
           {K::CheckBox, 3460, "Desired Paths", {19, 98, 108, 10}, WS_GROUP | WS_TABSTOP},
           {K::CheckBox, 3464, "Parameters", {19, 116, 51, 10}, WS_TABSTOP},
           {K::DefPushButton, IDOK, "OK", {39, 144, 50, 14}, WS_GROUP | WS_TABSTOP},
           {K::PushButton, IDCANCEL, "Cancel", {40, 172, 50, 14}, WS_TABSTOP},
           {K::GroupBox, -1, "Format", {139, 18, 105, 180}},
           {K::RadioButton, 770, "00.", {152, 30, 35, 10}, WS_GROUP | WS_TABSTOP},
           {K::RadioButton, 774, "00.0", {152, 48, 35, 10}},
           {K::RadioButton, 778, "00.00", {152, 66, 35, 10}},
           {K::RadioButton, 782, "00.000", {152, 84, 35, 10}},
           {K::RadioButton, 784, "00.0000", {152, 102, 42, 10}},
           {K::RadioButton, 786, "0.00E+000", {152, 120, 58, 11}},
           {K::RadioButton, 785, "0.0000E+000", {152, 139, 59, 10}},
           {K::RadioButton, 790, "0.000000E+000", {152, 157, 69, 10}},
           {K::RadioButton, 795, "Floating or Exponential", {152, 175, 89, 10}},
       }});
}};

}  // namespace
