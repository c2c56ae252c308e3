// The plot dialogs and the scenario dialog.
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/resource.h"

namespace {

using K = ControlKind;

// Registers three popup templates by name: the plot choices, the plot choices across scenarios and
// the entry of a scenario's acronym and description. The lambda given to the static object builds
// each template in place and passes it straight to the registry. Radio sets are delimited by
// WS_GROUP on their first button, and the plain buttons rely on the dialog procedure to clear the
// rest of a set. In PLOTS, 2100 to 2105 are one set although they stand in two columns, and 2160
// to 2176 are one set across single methods and combinations.
const ResourceRegistration registration{[] {
  RegisterDialogTemplate(
      {.name = "PLOTS",
       .rect = {0, 0, 315, 268},
       .style = WS_POPUP | DS_MODALFRAME,
       .controls = {
           {K::LText, -1, "Plot Options", {125, 13, 39, 8}},
           {K::GroupBox, -1, "Variables and Parameters", {13, 28, 143, 27}},
           {K::RadioButton, 2150, "States", {20, 40, 36, 10}, WS_GROUP | WS_TABSTOP},
           {K::RadioButton, 2151, "Controls", {60, 40, 41, 10}},
           {K::RadioButton, 2152, "Parameters", {102, 40, 51, 10}},
           {K::LText, -1, "Variable Selection", {59, 62, 58, 8}},
           {K::ListBox, 2140, "", {13, 73, 145, 81}, WS_GROUP},
           {K::GroupBox, -1, "Show Path(s) For", {16, 162, 142, 73}},
           {K::LText, -1, "Variables", {33, 176, 30, 8}},
           {K::LText, -1, "Parameters", {106, 176, 36, 8}},
           {K::RadioButton, 2100, "Optimum", {20, 186, 43, 10}, WS_GROUP | WS_TABSTOP},
           {K::RadioButton, 2101, "Opt and Des", {20, 197, 56, 10}},
           {K::RadioButton, 2102, "Difference", {20, 208, 49, 10}},
           {K::RadioButton, 2103, "Estimated", {98, 186, 47, 10}},
           {K::RadioButton, 2104, "True", {98, 197, 31, 10}},
           {K::RadioButton, 2105, "Est and True", {98, 208, 57, 10}},
           {K::GroupBox, -1, "Solution Method", {169, 29, 121, 206}},
           {K::RadioButton, 2160, "QLP", {181, 46, 30, 10}, WS_GROUP | WS_TABSTOP},
           {K::RadioButton, 2161, "OLF w/o updated coef", {181, 57, 88, 10}},
           {K::RadioButton, 2162, "HCFR", {181, 68, 35, 10}},
           {K::RadioButton, 2163, "CE", {181, 79, 25, 10}},
           {K::RadioButton, 2164, "CEWO  (CE w/o update)", {181, 90, 94, 10}},
           {K::RadioButton, 2165, "OLF", {181, 101, 29, 10}},
           {K::RadioButton, 2166, "OLIN  (OLF with Insight)", {181, 112, 103, 10}},
           {K::LText, -1, "Combinations", {175, 129, 99, 8}},
           {K::RadioButton, 2167, "HCFR-CE", {181, 141, 47, 10}},
           {K::RadioButton, 2168, "CE-CEWO", {181, 152, 49, 10}},
           {K::RadioButton, 2169, "CE-OLF", {181, 163, 41, 10}},
           {K::RadioButton, 2170, "CE-OLIN", {181, 174, 44, 10}},
           {K::RadioButton, 2171, "CEWO-OLF", {231, 141, 53, 10}},
           {K::RadioButton, 2172, "CEWO-OLIN", {231, 153, 57, 10}},
           {K::RadioButton, 2173, "OLF-OLIN", {231, 165, 48, 10}},
           {K::RadioButton, 2174, "HCFR-CE-OLF", {179, 188, 62, 10}},
           {K::RadioButton, 2175, "CE-OLF-OLIN", {179, 199, 62, 10}},
           {K::RadioButton, 2176, "CEWO-OLF-OLIN", {179, 210, 72, 10}},
           {K::PushButton, IDOK, "OK", {108, 241, 50, 12}, WS_GROUP | WS_TABSTOP},
           {K::PushButton, 2200, "Exit", {170, 242, 47, 13}, WS_TABSTOP},
       }});
  // The ids do not follow those of PLOTS by a fixed offset: "States" goes from 2150 to 2550, but
  // "Parameters" from 2152 to 2553. The five scenario lists do have a regular step, 2568 + 4 * i,
  // so the third list (i = 2) is 2576; keep it if code walks them in a loop. A template cannot
  // carry list entries, so the lists must be filled at run time. With no caption or system menu,
  // the dialog is left through its own buttons or Esc, and "Exit" sends 2588 while Esc sends
  // IDCANCEL.
  RegisterDialogTemplate(
      {.name = "PLOTS-SCENARIOS",
       .rect = {0, 0, 394, 251},
       .style = WS_POPUP | DS_MODALFRAME,
       .controls = {
           {K::LText, -1, "Scenario Plots", {177, 14, 46, 8}},
           {K::GroupBox, -1, "Variables", {24, 34, 74, 72}},
           {K::RadioButton, 2550, "States", {35, 49, 36, 10}, WS_GROUP | WS_TABSTOP},
           {K::RadioButton, 2551, "Controls", {35, 64, 41, 10}},
           {K::RadioButton, 2553, "Parameters", {35, 79, 51, 10}},
           {K::LText, -1, "Variable Selection", {125, 34, 58, 8}},
           {K::ListBox, 2592, "", {105, 45, 95, 60}, WS_GROUP},
           {K::GroupBox, -1, "Show Paths For", {247, 34, 109, 72}},
           {K::RadioButton, 2500, "Optimum", {261, 46, 43, 10}, WS_GROUP | WS_TABSTOP},
           {K::RadioButton, 2510, "Opt and Desired", {261, 60, 67, 10}},
           {K::RadioButton, 2530, "Difference", {261, 74, 49, 10}},
           {K::RadioButton, 2533, "MultI Desired", {261, 88, 57, 10}},
           {K::LText, -1, "Scenario Selection", {161, 112, 60, 8}},
           {K::LText, -1, "First", {17, 124, 40, 8}},
           {K::LText, -1, "Second", {87, 124, 40, 8}},
           {K::LText, -1, "Third", {162, 124, 40, 8}},
           {K::LText, -1, "Fourth", {234, 124, 40, 8}},
           {K::LText, -1, "Fifth", {309, 124, 40, 8}},
           {K::ListBox, 2568, "", {17, 135, 58, 67}, WS_GROUP},
           {K::ListBox, 2572, "", {87, 135, 61, 67}},
           {K::ListBox, 2576, "", {162, 135, 58, 68}},
           {K::ListBox, 2580, "", {234, 135, 61, 68}},
           {K::ListBox, 2584, "", {309, 135, 57, 69}},
           {K::CheckBox, 2586, "Deselect Scenarios After Each Plot", {18, 207, 131, 10}, WS_GROUP},
           {K::PushButton, IDOK, "OK", {223, 217, 50, 14}, WS_GROUP | WS_TABSTOP},
           {K::PushButton, 2588, "Exit", {294, 217, 50, 14}, WS_TABSTOP},
       }});
  // Unlike the two plot dialogs, this one has a title bar and uses IDCANCEL for its second button,
  // so Cancel, Esc and the close box can share one path in the dialog procedure. The edits 3200
  // and 3204 do not ask for ES_AUTOHSCROLL; under Win32 an edit without it takes only as much text
  // as fits its width, here 69 units for the acronym and 210 for the description. Narrowing a
  // field would therefore shorten what can be typed.
  RegisterDialogTemplate({.name = "SCENARIO",
                          .caption = "Scenario Acryonm and Description",
                          .rect = {0, 0, 296, 114},
                          .style = WS_POPUP | DS_MODALFRAME | WS_CAPTION | WS_SYSMENU,
                          .controls = {
                              {K::LText, -1, "Acronym", {26, 28, 28, 8}},
                              {K::Edit, 3200, "", {80, 28, 69, 14}},
                              {K::LText, -1, "Description", {28, 52, 36, 8}},
                              {K::Edit, 3204, "", {79, 50, 210, 14}},
                              {K::PushButton, IDOK, "OK", {82, 78, 50, 14}, WS_GROUP | WS_TABSTOP},
                              {K::PushButton, IDCANCEL, "Cancel", {167, 78, 50, 14}, WS_TABSTOP},
                          }});
}};

}  // namespace
