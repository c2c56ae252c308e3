// The model options dialogs: the stochastic terms, the functional forms, the source of random
// terms and the methods of Compare and of Stochastic w/o Updating. Their radio buttons and
// check boxes are plain: the dialog procedure checks them itself.
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/resource.h"

namespace {

using K = ControlKind;

// Describes five captioned popup dialogs for choosing model options and registers them by name.
// Four small helpers build the repeated controls, so that row height, button size and keyboard
// flags stay the same across the dialogs; the template functions then supply ids, captions and
// positions. The templates hold no selection: the radio buttons and check boxes are of the plain
// kinds, so their initial and later states must be set by the dialog procedure. The static object
// at the end is given the lambda that builds and registers them all.
constexpr DWORD kDialogStyle = WS_POPUP | DS_MODALFRAME | WS_CAPTION | WS_SYSMENU;

// Pass first = true for exactly the first button of a set. WS_GROUP starts a new group there, and
// the following buttons without it belong to the same group, so the arrow keys stay among them.
// Leaving it out would join the set to the one before it. WS_TABSTOP on the first button gives Tab
// one entry point into the set.
DialogControl Radio(int id, const char* text, int x, int y, int w, bool first = false) {
  return {K::RadioButton, id, text, {x, y, w, 10}, first ? WS_GROUP | WS_TABSTOP : DWORD{0}};
}

// Each check box is its own tab stop, unlike the later buttons of a radio set, because check boxes
// are separate choices.
DialogControl Check(int id, const char* text, int x, int y, int w) {
  return {K::CheckBox, id, text, {x, y, w, 10}, WS_TABSTOP};
}

// WS_GROUP ends the group of whatever precedes the button, so arrow keys in the last radio set do
// not run into OK and Cancel. List it directly after the options.
DialogControl Ok(int x, int y) {
  return {K::DefPushButton, IDOK, "OK", {x, y, 50, 14}, WS_GROUP | WS_TABSTOP};
}

// Has no WS_GROUP of its own and relies on following Ok, whose group it joins. IDCANCEL is also
// what Windows sends for Esc.
DialogControl Cancel(int x, int y) {
  return {K::PushButton, IDCANCEL, "Cancel", {x, y, 50, 14}, WS_TABSTOP};
}

// The four choices form one group opened by 1720. Their ids are not consecutive, with 1728
// following 1724, so an id cannot be turned into an index by halving its distance from 1720.
DialogTemplate StochasticTerms() {
  return {.name = "STOCHASTIC_TERMS",
          .caption = "Stochastic Terms",
          .rect = {0, 0, 200, 120},
          .style = kDialogStyle,
          .controls = {
              {K::GroupBox, -1, "Stochastic Terms", {15, 10, 170, 72}},
              Radio(1720, "Deterministic", 25, 24, 150, true),
              Radio(1722, "Stochastic with Additive Noise", 25, 38, 150),
              Radio(1724, "Stochastic with Parameter Uncertainty", 25, 52, 150),
              Radio(1728, "Stochastic with Measurement Error", 25, 66, 150),
              Ok(40, 95),
              Cancel(110, 95),
          }};
}

// Nine independent radio sets, each opened by a Radio call with first = true. A frame is 12 units
// per button plus 14 high: two buttons give 38, and the three of "W State Priority" give 50. Each
// set has one starred caption, the choice required for the PELK or PELKPC code; the star is only
// text, so nothing here selects or enforces it. Ids skip 419, so the last set is 420 and 421.
DialogTemplate FunctionalForms() {
  return {.name = "FUNCTIONAL_FORMS",
          .caption = "Form Specifications",
          .rect = {0, 0, 340, 275},
          .style = kDialogStyle,
          .controls = {
              {K::LText, -1, "Criterion", {10, 6, 60, 8}},
              {K::GroupBox, -1, "Form", {10, 16, 155, 38}},
              Radio(400, "Quadratic Tracking *", 20, 27, 130, true),
              Radio(401, "Quadratic Form", 20, 39, 130),
              {K::LText, -1, "System Equations", {10, 60, 80, 8}},
              {K::GroupBox, -1, "Form", {10, 70, 155, 38}},
              Radio(402, "Regular*", 20, 81, 130, true),
              Radio(403, "Tarsel", 20, 93, 130),
              {K::GroupBox, -1, "Forward Variables", {10, 114, 155, 38}},
              Radio(404, "No *", 20, 125, 130, true),
              Radio(405, "Yes", 20, 137, 130),
              {K::GroupBox, -1, "Policy to Parameter", {10, 158, 155, 38}},
              Radio(406, "No *", 20, 169, 130, true),
              Radio(407, "Yes", 20, 181, 130),
              {K::LText,
               -1,
               "*  Required Options When Using the PELK or PELKPC Code",
               {10, 206, 155, 18}},
              {K::LText, -1, "Time Varying Elements", {180, 6, 100, 8}},
              {K::GroupBox, -1, "z Exog Variables", {180, 16, 150, 38}},
              Radio(410, "Constant", 190, 27, 130, true),
              Radio(411, "Time Varying *", 190, 39, 130),
              {K::GroupBox, -1, "W State Priority", {180, 58, 150, 50}},
              Radio(412, "Constant", 190, 69, 130, true),
              Radio(413, "Terminal Diff *", 190, 81, 130),
              Radio(414, "Time Varying", 190, 93, 130),
              {K::GroupBox, -1, "Lambda Control Priority", {180, 112, 150, 38}},
              Radio(415, "Constant *", 190, 123, 130, true),
              Radio(416, "Time Varying", 190, 135, 130),
              {K::LText, -1, "Time Varying Elements", {180, 154, 100, 8}},
              {K::GroupBox, -1, "xdes Desired States", {180, 164, 150, 38}},
              Radio(417, "Constant", 190, 175, 130, true),
              Radio(418, "Time Varying *", 190, 187, 130),
              {K::GroupBox, -1, "udes Desired Controls", {180, 206, 150, 38}},
              Radio(420, "Constant", 190, 217, 130, true),
              Radio(421, "Time Varying *", 190, 229, 130),
              Ok(30, 252),
              Cancel(100, 252),
          }};
}

// The check boxes apply when 455 is chosen, but that condition and the "or" between 1820 and 1822
// are only labels. Enabling boxes or keeping the pair exclusive is up to the dialog procedure.
DialogTemplate SourceRandom() {
  return {.name = "SOURCE_RANDOM",
          .caption = "Source of Random Terms",
          .rect = {0, 0, 300, 200},
          .style = kDialogStyle,
          .controls = {
              {K::GroupBox, -1, "Source of Random Terms", {10, 8, 280, 38}},
              Radio(454, "Read In", 20, 19, 150, true),
              Radio(455, "Generate internally", 20, 31, 150),
              {K::LText, -1, "If generated internally . . .", {10, 52, 150, 8}},
              {K::GroupBox, -1, "Initial Values", {10, 62, 280, 50}},
              Check(1820, "Uncertain Parameters", 20, 74, 90),
              {K::LText, -1, "or", {115, 75, 10, 8}},
              Check(1822, "Certain But Different From Mean", 130, 74, 150),
              Check(1824, "Uncertain State Variables - if meas error", 20, 90, 200),
              {K::GroupBox, -1, "Noise Terms for All Periods", {10, 118, 280, 50}},
              Check(1828, "System Equations", 20, 130, 120),
              Check(1832, "Measurement Equations", 150, 130, 120),
              Check(1836, "Time-Varying Parameter Eq", 20, 148, 150),
              Ok(70, 178),
              Cancel(170, 178),
          }};
}

// Check boxes let several methods be chosen for one comparison, which a radio set would not allow.
DialogTemplate Method() {
  return {.name = "METHOD",
          .caption = "Method",
          .rect = {0, 0, 210, 125},
          .style = kDialogStyle,
          .controls = {
              Check(1618, "HCFR, Handcrafted Feedback Rule", 20, 12, 170),
              Check(1620, "CE, Certainty Equivalence", 20, 26, 170),
              Check(1622, "CEWO, Certainty Equiv w/o Updating", 20, 40, 170),
              Check(1624, "OLF, Open Loop Feedback", 20, 54, 170),
              Check(1626, "OLIN, Open Loop Feedback with Insight", 20, 68, 170),
              Check(1628, "PELK, Adaptive (not yet implemented)", 20, 82, 170),
              Ok(40, 102),
              Cancel(120, 102),
          }};
}

// Three of the methods in Method() appear again under their own ids, with no fixed offset: 1618
// becomes 1648, but 1624 becomes 1652.
DialogTemplate MethodWo() {
  return {.name = "METHOD_WO",
          .caption = "Methods for Stochastic w/o Updating",
          .rect = {0, 0, 210, 85},
          .style = kDialogStyle,
          .controls = {
              Check(1648, "Handcrafted Feedback Rule, HCFR", 20, 12, 170),
              Check(1650, "Certaintly Equivalence, CE", 20, 26, 170),
              Check(1652, "Open Loop Feedback, OLF", 20, 40, 170),
              Ok(40, 62),
              Cancel(120, 62),
          }};
}

const ResourceRegistration registration{[] {
  RegisterDialogTemplate(StochasticTerms());
  RegisterDialogTemplate(FunctionalForms());
  RegisterDialogTemplate(SourceRandom());
  RegisterDialogTemplate(Method());
  RegisterDialogTemplate(MethodWo());
}};

}  // namespace
