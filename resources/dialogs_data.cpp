// The data-entry dialogs: one automatic radio button per matrix of a group, OK and Cancel.
// The same templates serve the Data menu (a button opens the grid editor) and File: Import:
// Matrices (a button reads the matrix from a matrix file).
#include <string>
#include <utility>
#include <vector>

#include "platform/messages.h"
#include "platform/resource.h"

namespace {

using K = ControlKind;
using Controls = std::vector<DialogControl>;

// Builds the templates of the matrix-picking dialogs and hands them to the resource layer under
// their names. RegisterColumn stacks the radio buttons of a plain dialog and derives its size from
// their number, while the two irregular dialogs place their controls by hand. Both ways end in
// AddOkCancel and then Register, which adds the shared popup style. The order of the control list
// matters, because radio grouping follows it and not the positions on screen.
constexpr int kOk = 1;
// Cancel reports 200 here, so a dialog procedure that tests only for IDCANCEL would miss it.
constexpr int kCancel = 200;
constexpr int kRowHeight = 10;
constexpr int kRowStep = 14;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;

struct Button {
  int id;
  std::string text;
};

// One radio button; the first of a template starts its group.
DialogControl Radio(const Button& b, int x, int y, int width, bool first) {
  // WS_GROUP opens a group that runs on to the next control with that style. Exactly one radio
  // button per template may pass `first`, and it must precede the others in the list; the WS_GROUP
  // on OK closes the group.
  const DWORD style = first ? WS_GROUP | WS_TABSTOP : 0;
  return {K::AutoRadioButton, b.id, b.text, {x, y, width, kRowHeight}, style};
}

DialogControl Text(std::string text, int x, int y, int width) {
  return {K::LText, -1, std::move(text), {x, y, width, 8}};
}

// OK and Cancel side by side under everything else, centred in a dialog `width` wide.
void AddOkCancel(Controls& controls, int width, int y) {
  // The 16 is the gap between the buttons. A width of 180 gives x = (180 - 116) / 2 = 32, so OK
  // covers 32 to 82 and Cancel 98 to 148. Below 116 x would turn negative.
  const int x = (width - 2 * kButtonWidth - 16) / 2;
  controls.push_back(
      {K::DefPushButton, kOk, "OK", {x, y, kButtonWidth, kButtonHeight}, WS_GROUP | WS_TABSTOP});
  controls.push_back({K::PushButton,
                      kCancel,
                      "Cancel",
                      {x + kButtonWidth + 16, y, kButtonWidth, kButtonHeight},
                      WS_TABSTOP});
}

void Register(std::string name, std::string caption, int width, int height, Controls controls) {
  RegisterDialogTemplate({.name = std::move(name),
                          .caption = std::move(caption),
                          .rect = {0, 0, width, height},
                          .style = WS_POPUP | DS_MODALFRAME | WS_CAPTION | WS_SYSMENU,
                          .controls = std::move(controls)});
}

// A template whose buttons stand in one column.
void RegisterColumn(std::string name, std::string caption, const std::vector<Button>& buttons,
                    int buttonWidth = 60) {
  // Leaves 60 on both sides of the buttons: the default 60 gives 180. The floor of 160 takes
  // effect only for button widths under 40.
  const int width = buttonWidth + 120 > 160 ? buttonWidth + 120 : 160;
  Controls controls;
  int y = 12;
  for (std::size_t k = 0; k < buttons.size(); ++k) {
    controls.push_back(Radio(buttons[k], 60, y, buttonWidth, k == 0));
    y += kRowStep;
  }
  AddOkCancel(controls, width, y + 8);
  // After the loop y is one row below the last button. Five buttons leave y = 82, so OK stands at
  // 90 and the height is 82 + 8 + 14 + 10 = 114.
  Register(std::move(name), std::move(caption), width, y + 8 + kButtonHeight + 10,
           std::move(controls));
}

// Templates share these constants, so a matrix has the same id in every dialog that offers it: Z
// is 606 in all eight system-equation dialogs. The ids have gaps (no 614), so don't compute them
// from a position.
const Button kA{600, "A"}, kB{601, "B"}, kC{602, "C"}, kD1{603, "D1"}, kD2{604, "D2"},
    kD3{605, "D3"}, kZ{606, "Z"}, kA0{607, "A0"}, kA1{608, "A1"}, kB1{609, "B1"}, kC1{610, "C1"},
    kDhat1{611, "DHAT1"}, kDhat2{612, "DHAT2"}, kDhat3{613, "DHAT3"}, kX0{615, "X0"};
const Button kW{653, "W"}, kWn{654, "WN"}, kLambda{655, "LAMBDA"}, kXdes{657, "XDES"},
    kUdes{658, "UDES"};

// All eight dialogs have the same caption; only the name and the button list tell them apart.
// DATAINSEMF and DATAINSESW, without a number word, are the variants with two D or DHAT matrices.
void RegisterSystemEquations() {
  RegisterColumn("DATAINSEC4", "System Equations", {kA, kB, kC, kZ, kX0});
  RegisterColumn("DATAINSEMFONE", "System Equations", {kA, kB, kC, kD1, kZ, kX0});
  RegisterColumn("DATAINSEMF", "System Equations", {kA, kB, kC, kD1, kD2, kZ, kX0});
  RegisterColumn("DATAINSEMFTHREE", "System Equations", {kA, kB, kC, kD1, kD2, kD3, kZ, kX0});
  RegisterColumn("DATAINSEPI", "System Equations", {kA0, kA1, kB1, kC1, kZ, kX0});
  RegisterColumn("DATAINSESWONE", "System Equations", {kA0, kA1, kB1, kC1, kDhat1, kZ, kX0});
  RegisterColumn("DATAINSESW", "System Equations", {kA0, kA1, kB1, kC1, kDhat1, kDhat2, kZ, kX0});
  RegisterColumn("DATAINSESWTHREE", "System Equations",
                 {kA0, kA1, kB1, kC1, kDhat1, kDhat2, kDhat3, kZ, kX0});
}

void RegisterCriterion() {
  RegisterColumn("DATAINCRW", "Criterion Function", {kW, kLambda, kXdes, kUdes});
  RegisterColumn("DATAINCRWN", "Criterion Function", {kW, kWn, kLambda, kXdes, kUdes});
}

void RegisterUncertainParameters() {
  // The rows are fixed by hand, so a new one means moving the 122 and the 146 below as well (122 +
  // 14 + 10 = 146).
  Controls controls = {
      Radio({662, "TH0, Theta Means"}, 20, 12, 160, true),
      Radio({664, "SITT0, Theta Covariance"}, 20, 26, 160, false),
      Radio({667, "ITHN, Theta to A, B and c Mapping"}, 20, 40, 160, false),
      Text("Advanced Specification", 20, 62, 160),
      Text("If Using Initial Theta Certain but", 20, 74, 160),
      Text("Different From Mean", 20, 84, 160),
      Radio({663, "TH0DIFF, Theta0 Different"}, 20, 98, 160, false),
  };
  AddOkCancel(controls, 200, 122);
  Register("DATAINSTOCH", "Stoch Elem: Uncertain Parameters", 200, 146, std::move(controls));
}

// Four columns, each under a heading of two or three lines.
void RegisterMeasurementError() {
  constexpr int kColumn = 62;
  constexpr int kWidth = 50;
  // Left edges are 10, 72, 134 and 196, which leaves 12 between columns of width 50.
  const auto x = [](int column) { return 10 + column * kColumn; };
  // D opens the radio group because it is listed first, although H stands to its left.
  Controls controls = {
      Text("Observation", x(0), 8, kWidth),
      Text("Equation", x(0), 18, kWidth),
      Text("Time", x(1), 8, kWidth),
      Text("Varying", x(1), 18, kWidth),
      Text("Parameters", x(1), 28, kWidth),
      Text("Initial", x(2), 8, kWidth),
      Text("Deviations", x(2), 18, kWidth),
      Text("Initial", x(3), 8, kWidth),
      Text("Covariances", x(3), 18, kWidth),
      Radio({670, "D"}, x(1), 44, kWidth, true),
      Radio({671, "H"}, x(0), 44, kWidth, false),
      Radio({672, "SIXX0"}, x(3), 44, kWidth, false),
      Radio({673, "SITX0"}, x(3), 58, kWidth, false),
      Radio({674, "R"}, x(0), 58, kWidth, false),
      Radio({675, "GAM"}, x(1), 58, kWidth, false),
      Radio({676, "ZETAS"}, x(0), 72, kWidth, false),
      Radio({677, "ETAS"}, x(1), 72, kWidth, false),
      Radio({678, "TH0DEV"}, x(2), 44, kWidth, false),
      Radio({679, "X0DEV"}, x(2), 58, kWidth, false),
  };
  constexpr int kDialogWidth = 10 + 4 * kColumn;
  AddOkCancel(controls, kDialogWidth, 96);
  Register("DATAINSTOCHDU", "Stoch Elem: Measurement Error etc", kDialogWidth, 120,
           std::move(controls));
}

// Keep this object below the Button constants: statics of one source file are initialised in order
// of definition, and the lambda reads them.
const ResourceRegistration registration{[] {
  RegisterSystemEquations();
  RegisterCriterion();
  RegisterColumn("DATAINSTOCHADD", "Stoch Elem: Additive Noises",
                 {{665, "Q, Additve Noise Covariance"}, {668, "XSIS, Additive Noise Terms"}}, 140);
  RegisterUncertainParameters();
  RegisterMeasurementError();
  RegisterColumn("DATAINGG", "G and g for Handcrafted Feedback Rule",
                 {{685, "G - Handcrafted Feedback Rule"}, {686, "g - Handcrafted Feedback Rule"}},
                 140);
  RegisterColumn("DATAINN", "N for Policy to Parameter Effect",
                 {{688, "N - Effect of Policies on Parameters"}}, 150);
}};

}  // namespace
