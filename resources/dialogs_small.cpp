// The small dialogs: the model's name, the Monte Carlo options, the seeds, the caution
// experiment, the columns of imported matrices and the about box.
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/resource.h"

namespace {

using K = ControlKind;

// WS_SYSMENU needs WS_CAPTION beside it, since the close box sits in the title bar; drop or keep
// the two together.
constexpr DWORD kDialogStyle = WS_POPUP | DS_MODALFRAME | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kEditStyle = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kListStyle = WS_BORDER | WS_VSCROLL | WS_TABSTOP;

// The default height of 8 holds one line. A caption that has to wrap needs a larger h, such as the
// 16 that OptionsMc passes for its list headings.
DialogControl Text(const char* text, int x, int y, int w, int h = 8) {
  return {K::LText, -1, text, {x, y, w, h}};
}

// Callers usually pass a y 2 less than the label's, which centers the 12-unit box on 8-unit text:
// in Name the label is at 24 and its edit at 22.
DialogControl Edit(int id, int x, int y, int w) {
  return {K::Edit, id, "", {x, y, w, 12}, kEditStyle};
}

// IDOK on the default button is what the Enter key triggers in a standard dialog. WS_GROUP ends
// the group of the controls before it, so the buttons form their own.
DialogControl Ok(int x, int y) {
  return {K::DefPushButton, IDOK, "OK", {x, y, 50, 14}, WS_GROUP | WS_TABSTOP};
}

// IDCANCEL is also the command that Esc sends in a standard dialog. Place this directly after Ok
// so that it stays in the group Ok opens.
DialogControl Cancel(int x, int y) {
  return {K::PushButton, IDCANCEL, "Cancel", {x, y, 50, 14}, WS_TABSTOP};
}

// The ids run against the screen order: 301 is the long name at the top, 300 the acronym below it.
DialogTemplate Name() {
  return {.name = "NAME",
          .caption = "PELKI",
          .rect = {0, 0, 220, 90},
          .style = kDialogStyle,
          .controls = {
              Text("Model Name", 10, 8, 60),
              Text("Name", 10, 24, 30),
              Edit(301, 45, 22, 165),
              Text("Acronym", 10, 42, 30),
              Edit(300, 45, 40, 50),
              Ok(50, 66),
              Cancel(120, 66),
          }};
}

// Two columns, at x 10 and 135, each with a heading over a list. The headings are 16 high for two
// lines and end at 36, just above the lists at 38. The template gives the lists no entries, so
// they have to be filled when the dialog opens.
DialogTemplate OptionsMc() {
  return {.name = "OPTIONSMC",
          .caption = "Options: Monte Carlo",
          .rect = {0, 0, 260, 150},
          .style = kDialogStyle,
          .controls = {
              Text("Starting Period for Calculation of Variance Over Time", 10, 6, 240),
              Text("Starting Period for State Variables", 10, 20, 115, 16),
              {K::ListBox, 2400, "", {10, 38, 110, 80}, kListStyle},
              Text("Starting Period for Control Variables", 135, 20, 115, 16),
              {K::ListBox, 2402, "", {135, 38, 110, 80}, kListStyle},
              Ok(60, 128),
              Cancel(150, 128),
          }};
}

// Each seed has two lines of text, and its edit is set beside the pair rather than beside one
// line: the first pair covers 10 to 28 and its edit 12 to 24.
DialogTemplate PrefSeed() {
  return {.name = "PREFSEED",
          .caption = "Seed for Monte Carlo Generator",
          .rect = {0, 0, 230, 110},
          .style = kDialogStyle,
          .controls = {
              Text("Integer Seed for JX Method", 10, 10, 110),
              Text("Not Currently in Use", 10, 20, 110),
              Edit(2254, 130, 12, 60),
              Text("Floating Point Seed for Brens' Method", 10, 40, 118),
              Text("Now in Use", 10, 50, 110),
              Edit(2258, 130, 42, 60),
              Ok(45, 84),
              Cancel(125, 84),
          }};
}

// The edits carry no ES_NUMBER style, so they accept any text, and the code that reads them has to
// convert and check it. The time period label is 18 high because it wraps within its 128 units,
// and Row and Column share the line at y 80.
DialogTemplate CautionExp() {
  return {.name = "CAUTION_EXP",
          .caption = "Caution Experiment",
          .rect = {0, 0, 300, 170},
          .style = kDialogStyle,
          .controls = {
              Text("Caution: how one uncertain element of SITT0 changes the policy", 10, 6, 250),
              Text("Indicator to Turn On Experiment", 10, 24, 120),
              Edit(2300, 140, 22, 40),
              Text("One for On and Zero for Off", 185, 24, 110),
              Text("Time Period - (integer rather than acronym)", 10, 39, 128, 18),
              Edit(2318, 140, 42, 40),
              Text("Element in SITT0 to Perturb", 10, 64, 120),
              Text("Row", 20, 80, 20),
              Edit(2310, 45, 78, 40),
              Text("Column", 100, 80, 30),
              Edit(2315, 140, 78, 40),
              Text("Perturbed Value", 10, 100, 120),
              Edit(2320, 140, 98, 60),
              Ok(75, 140),
              Cancel(175, 140),
          }};
}

DialogTemplate ImportCols() {
  return {.name = "IMPORT_COLS",
          .caption = "Columns in Imported Matrix",
          .rect = {0, 0, 220, 80},
          .style = kDialogStyle,
          .controls = {
              Text("Enter the number of columns in the imported matrix.", 10, 10, 200),
              Edit(2250, 80, 26, 50),
              Ok(45, 52),
              Cancel(125, 52),
          }};
}

// No title bar and no close box: only OK closes it.
DialogTemplate AboutBox() {
  // The centered lines span 10 to 190 and the button 75 to 125, so both have their middle at 100,
  // half the dialog's width.
  return {.name = "ABOUTBOX",
          .rect = {0, 0, 200, 125},
          .style = WS_POPUP | DS_MODALFRAME,
          .controls = {
              {K::CText, -1, "Pelki", {10, 8, 180, 8}},
              {K::CText, -1, "Pelk Control Interface Software", {10, 20, 180, 8}},
              {K::CText, -1, "Version 0.321", {10, 32, 180, 8}},
              {K::CText, -1, "by", {10, 48, 180, 8}},
              {K::CText, -1, "the Pelki developers", {10, 60, 180, 8}},
              {K::CText, -1, "for economists working with control models", {10, 72, 180, 8}},
              {K::DefPushButton, IDOK, "OK", {75, 98, 50, 14}, WS_TABSTOP},
          }};
}

// A new dialog needs its builder called in this list; defining the function alone registers
// nothing.
const ResourceRegistration registration{[] {
  RegisterDialogTemplate(Name());
  RegisterDialogTemplate(OptionsMc());
  RegisterDialogTemplate(PrefSeed());
  RegisterDialogTemplate(CautionExp());
  RegisterDialogTemplate(ImportCols());
  RegisterDialogTemplate(AboutBox());
}};

}  // namespace
