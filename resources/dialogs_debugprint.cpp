// The debug-print options: the QLP dialog "DebugPrintOptions" with its plain check boxes, and
// the five pages of the property sheet of the other solvers (templates by number).
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/resource.h"

namespace {

using K = ControlKind;

// Describes the debug-print options as six dialog templates, each built by its own function and
// registered by the static object at the end. The QLP dialog is a popup found by name, with its
// own OK and Cancel; the five sheet pages are child windows found by number and have neither
// button. The templates hold only layout, captions and ids, so what an "All" box does to the
// others is up to the code that handles the clicks. No check box id occurs twice among the six, so
// an id alone identifies an option.
constexpr DWORD kPageStyle = WS_CHILD;

// These are plain CheckBox controls, unlike the AutoCheckBox ones of the pages. A click only
// notifies the dialog, and the check mark changes only when the dialog procedure sets it.
DialogTemplate QlpDialog() {
  // Group boxes only draw a frame and own nothing; a check box belongs to one by its coordinates.
  // "Inputs" covers x 20 to 115 and y 31 to 83, which takes in 802 and 804, so moving a frame
  // means moving its boxes too. The list is not in screen order: 814 precedes 812, which stands
  // above it, and 800 at the top comes near the end. Reordering the entries changes the creation
  // order of the controls, not the picture.
  return {.name = "DebugPrintOptions",
          .caption = "Debug Print Options",
          .rect = {0, 0, 266, 245},
          .style = WS_POPUP | DS_MODALFRAME | WS_CAPTION | WS_SYSMENU,
          .controls = {
              {K::DefPushButton, IDOK, "OK", {47, 212, 50, 14}, WS_TABSTOP},
              {K::PushButton, IDCANCEL, "Cancel", {157, 212, 50, 14}, WS_TABSTOP},
              {K::GroupBox, -1, "Inputs", {20, 31, 95, 52}},
              {K::GroupBox, -1, "Riccati Equations", {20, 94, 95, 52}},
              {K::GroupBox, -1, "Feedback Rule", {138, 95, 100, 67}},
              {K::GroupBox, -1, "Criterion Value", {99, 170, 54, 30}},
              {K::GroupBox, -1, "Input Transformations", {138, 32, 100, 52}},
              {K::CheckBox, 802, "A, B, c. d, x0  in indat", {30, 44, 83, 9}, WS_TABSTOP},
              {K::CheckBox, 804, "W's, LAM's, xdes, udes", {30, 63, 82, 9}, WS_TABSTOP},
              {K::CheckBox, 806, "tracking to quadratic form", {144, 44, 92, 9}, WS_TABSTOP},
              {K::CheckBox, 808, "Tarsel to regular form", {144, 56, 86, 9}, WS_TABSTOP},
              {K::CheckBox, 814, "K and p", {30, 123, 60, 9}, WS_TABSTOP},
              {K::CheckBox, 812, "phi, theta, and psi", {30, 109, 79, 9}, WS_TABSTOP},
              {K::CheckBox, 816, "G and g", {145, 111, 80, 9}, WS_TABSTOP},
              {K::CheckBox, 818, "x and u", {145, 144, 78, 9}, WS_TABSTOP},
              {K::CheckBox, 820, "J", {117, 183, 16, 9}, WS_TABSTOP},
              {K::CheckBox, 810, "forward-looking variables", {144, 68, 89, 9}, WS_TABSTOP},
              {K::CheckBox, 800, "All", {116, 11, 19, 11}, WS_TABSTOP},
              {K::CheckBox, 819, "x and u : intermediate", {145, 127, 83, 10}, WS_TABSTOP},
          }};
}

// The "Only ..." options are independent automatic check boxes, not radio buttons, so the user can
// tick several at once, for example 901 together with 902. Code that reads the page has to settle
// which one wins.
DialogTemplate SummaryPage() {
  // Edit 1062 belongs to "Only run number y": the check box ends at x = 133 and the edit starts at
  // 145 in the same row. ES_AUTOHSCROLL lets the text grow past the visible 40 units, and no style
  // limits it to digits, so the reader of the field must cope with empty or non-numeric text.
  return {
      .number = 2030,
      .caption = "Summary",
      .rect = {0, 0, 332, 183},
      .style = kPageStyle,
      .controls = {
          {K::AutoCheckBox, 900, "All", {68, 22, 23, 10}, WS_TABSTOP},
          {K::AutoCheckBox, 901, "Only inputs and results summary", {68, 40, 116, 10}, WS_TABSTOP},
          {K::AutoCheckBox, 902, "Only results summary", {68, 58, 81, 10}, WS_TABSTOP},
          {K::GroupBox, -1, "Monte Carlo", {44, 77, 176, 69}},
          {K::AutoCheckBox, 903, "Only the first run", {60, 108, 67, 10}, WS_TABSTOP},
          {K::AutoCheckBox, 904, "Only run number y", {60, 125, 73, 10}, WS_TABSTOP},
          {K::LText, -1, "Turn on selected print only in the following runs", {61, 92, 148, 8}},
          {K::Edit, 1062, "", {145, 122, 40, 14}, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
      }};
}

// Has one switch for the page (905) and one for each frame: 906 for Model, 912 for Conversions and
// 923 for Stochastic Elements. These three stand just above their frames, not inside them.
DialogTemplate InputsPage() {
  // Don't derive a group from an id range. Model holds 907, 908 and 910, while 912 is already the
  // switch over Conversions, whose own boxes are 916, 918, 920 and 921.
  return {.number = 2000,
          .caption = "Inputs",
          .rect = {0, 0, 298, 182},
          .style = kPageStyle,
          .controls = {
              {K::AutoCheckBox, 907, "System Equations", {31, 47, 109, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 908, "Criterion", {31, 65, 41, 10}, WS_TABSTOP},
              {K::GroupBox, -1, "Model", {24, 34, 120, 70}},
              {K::GroupBox, -1, "Conversions", {161, 34, 113, 71}},
              {K::GroupBox, -1, "Stochastic Elements", {21, 121, 252, 54}},
              {K::AutoCheckBox, 910, "Other Inputs", {31, 83, 99, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 905, "All Inputs", {127, 7, 54, 8}, WS_TABSTOP},
              {K::AutoCheckBox, 923, "All Stochastic Elements", {103, 108, 117, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 916, "Tracking to Quadratic Form", {170, 46, 102, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 918, "Tarsel to Regular Form", {170, 60, 93, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 920, "Forward-Looking Variables", {170, 74, 99, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 921, "Map A, B, c to Theta", {170, 88, 82, 10}, WS_TABSTOP},
              {K::AutoCheckBox,
               926,
               "Random Variables - Intermediates - Each Run",
               {38, 131, 159, 10},
               WS_TABSTOP},
              {K::AutoCheckBox,
               927,
               "Random Variables - Final - Each Run",
               {38, 145, 132, 10},
               WS_TABSTOP},
              {K::AutoCheckBox,
               928,
               "Means of Ran Vars Across Monte Carlo Runs",
               {38, 159, 159, 10},
               WS_TABSTOP},
              {K::AutoCheckBox, 906, "All Model", {59, 20, 45, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 912, "All Conversion", {197, 20, 61, 10}, WS_TABSTOP},
          }};
}

// The lower half is a table made of separate controls. The "Intermediate" and "Final" texts head
// the columns, and the captions of the Intermediate boxes double as row labels, which is why they
// carry leading spaces.
DialogTemplate IntermediatesPage() {
  // The four boxes with an empty caption are the Final column, so only the id tells them apart.
  // The one at (113, 145) stands under "Final" and beside "Covariances" in Projections: 940 is the
  // final projected covariance, and 944 its intermediate partner. In this table the Final id is
  // the lower of each pair: 936 and 938, 940 and 944, 946 and 947, 948 and 949.
  return {.number = 2010,
          .caption = "Intermediates",
          .rect = {0, 0, 308, 175},
          .style = kPageStyle,
          .controls = {
              {K::AutoCheckBox, 934, "All Means and Covariances", {109, 76, 118, 10}, WS_TABSTOP},
              {K::GroupBox, -1, "Riccati", {25, 13, 123, 58}},
              {K::GroupBox, -1, "Forward Variable Iterations", {170, 13, 111, 58}},
              {K::GroupBox, -1, "Mean Vectors and Covariance Matrices", {24, 89, 259, 79}},
              {K::AutoCheckBox, 929, "K and p - Intermediates", {37, 27, 89, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 930, "K and p", {37, 41, 41, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 931, "G and g", {37, 55, 41, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 932, "Each Iteration", {178, 28, 60, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 933, "Last Two Iterations Only", {178, 48, 92, 10}, WS_TABSTOP},
              {K::GroupBox, -1, "Projections (k+1/k)", {45, 102, 100, 59}},
              {K::GroupBox, -1, "Kalman Filter (k+1/k+1)", {174, 102, 93, 59}},
              {K::LText, -1, "Intermediate", {50, 117, 40, 8}},
              {K::LText, -1, "Final", {109, 117, 16, 8}},
              {K::LText, -1, "Intermediate", {177, 117, 40, 8}},
              {K::LText, -1, "Final", {243, 117, 16, 8}},
              {K::AutoCheckBox, 938, "    Means", {49, 131, 45, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 936, "", {113, 131, 20, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 944, "  Covariances", {49, 145, 59, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 940, "", {113, 145, 16, 8}, WS_TABSTOP},
              {K::AutoCheckBox, 947, "      Means", {181, 131, 49, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 949, "  Covariances", {181, 145, 59, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 946, "", {247, 131, 16, 8}, WS_TABSTOP},
              {K::AutoCheckBox, 948, "", {247, 145, 16, 8}, WS_TABSTOP},
          }};
}

// Captions repeat here, so identify a box by id: "Intermediate" is 971, 982 and 988, and "Final"
// is 972, 980 and 984.
DialogTemplate ResultsPage() {
  // The id order within a pair varies. True Values has Intermediate before Final (971, 972), while
  // States and Controls (982, 980) and Criterion Value (988, 984) have it the other way round.
  return {.number = 2020,
          .caption = "Results",
          .rect = {0, 0, 338, 206},
          .style = kPageStyle,
          .controls = {
              {K::GroupBox, -1, "Uncertain Parameters", {30, 42, 137, 99}},
              {K::GroupBox, -1, "States and Controls", {29, 148, 138, 48}},
              {K::GroupBox, -1, "Criterion Value", {207, 42, 104, 100}},
              {K::AutoCheckBox, 970, "All Results", {132, 17, 79, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 974, "Theta - Means", {65, 108, 62, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 982, "Intermediate", {65, 161, 55, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 980, "Final", {65, 176, 31, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 988, "Intermediate", {222, 68, 55, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 984, "Final", {222, 91, 31, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 992, "Monte Carlo Summary", {222, 114, 85, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 978, "Theta - Covariance", {65, 122, 99, 10}, WS_TABSTOP},
              {K::LText, -1, "Estimated Values", {47, 96, 55, 8}},
              {K::LText, -1, "True Values", {47, 56, 39, 8}},
              {K::AutoCheckBox, 971, "Intermediate", {65, 68, 55, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 972, "Final", {65, 82, 31, 10}, WS_TABSTOP},
          }};
}

// This is the widest and tallest of the five pages, 394 by 246, so it sets the least room a sheet
// needs to show them all uncut.
DialogTemplate AveragesPage() {
  // In both moment tables the transposed box has the id of the regular one plus 4: state averages
  // over time are 3000 (n x nmc) and 3004 (nmc x n). State rows use n and control rows m. Average
  // and variance rows repeat the same captions, so 3000 and 3016 both read "n x nmc". Box 3032
  // depends on one of the variance boxes 3116, 3120, 3124 or 3128, but the template states that
  // only as text and ticks nothing itself. Box 3036, "All", stands inside Sum of Squared
  // Differences and is not a switch for the page.
  return {.number = 2040,
          .caption = "Monte Carlo",
          .rect = {0, 0, 394, 246},
          .style = kPageStyle,
          .controls = {
              {K::LText, -1, "Monte Carlo Results", {151, 6, 76, 8}},
              {K::GroupBox, -1, "Moments Over Time", {211, 41, 176, 103}},
              {K::GroupBox, -1, "Moments Over Monte Carlo Runs", {13, 17, 179, 141}},
              {K::GroupBox, -1, "Sum of Squared Differences", {217, 177, 154, 44}},
              {K::LText, -1, "Average", {218, 62, 28, 8}},
              {K::LText, -1, "Variance", {218, 98, 29, 8}},
              {K::LText, -1, "Avgerage Variance over Monte Carlo Runs", {30, 204, 136, 8}},
              {K::LText, -1, "Average Average over Monte Carlo Runs", {30, 178, 131, 8}},
              {K::LText, -1, "Regular", {266, 61, 26, 8}},
              {K::LText, -1, "Transpose", {316, 61, 34, 8}},
              {K::AutoCheckBox, 3000, "n x nmc", {270, 74, 41, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 3004, "nmc x n", {320, 74, 41, 10}, WS_TABSTOP},
              {K::LText, -1, "State", {238, 75, 18, 8}},
              {K::LText, -1, "Control", {236, 90, 23, 8}},
              {K::AutoCheckBox, 3008, "m x nmc", {270, 89, 42, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 3012, "nmc x m", {320, 89, 42, 10}, WS_TABSTOP},
              {K::LText, -1, "State", {238, 106, 18, 8}},
              {K::LText, -1, "Control", {236, 122, 23, 8}},
              {K::AutoCheckBox, 3016, "n x nmc", {270, 105, 41, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 3024, "m x nmc", {270, 121, 42, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 3020, "nmc x n", {320, 105, 41, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 3028, "nmc xm", {320, 121, 40, 10}, WS_TABSTOP},
              {K::LText, -1, "Regular", {83, 28, 26, 8}},
              {K::LText, -1, "Transpose", {122, 28, 34, 8}},
              {K::LText, -1, "Average", {25, 35, 28, 8}},
              {K::LText, -1, "State", {51, 46, 18, 8}},
              {K::LText, -1, "Control", {49, 62, 23, 8}},
              {K::AutoCheckBox, 3100, "n x nt", {86, 45, 33, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 3108, "m x nt", {86, 61, 35, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 3104, "nt x n", {133, 45, 33, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 3112, "nt x m", {133, 61, 35, 10}, WS_TABSTOP},
              {K::LText, -1, "Arrays of Monte Carlo Results for x and u", {23, 109, 157, 8}},
              {K::AutoCheckBox,
               3032,
               "For debugging - May produce a large print file.",
               {23, 142, 161, 10},
               WS_TABSTOP},
              {K::AutoCheckBox, 3036, "All", {229, 196, 135, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 3040, "Avg Avg over MC Runs", {65, 190, 91, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 3044, "Avg Var over MC Runs", {65, 216, 89, 10}, WS_TABSTOP},
              {K::LText, -1, "Variance - may require substantial RAM", {25, 71, 124, 8}},
              {K::LText, -1, "State", {51, 83, 18, 8}},
              {K::LText, -1, "Control", {49, 97, 23, 8}},
              {K::AutoCheckBox, 3116, "n x nt", {86, 82, 33, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 3120, "nt x n", {133, 82, 33, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 3124, "m x nt", {86, 96, 35, 10}, WS_TABSTOP},
              {K::AutoCheckBox, 3128, "nt x m", {133, 96, 35, 10}, WS_TABSTOP},
              {K::LText, -1, "For this to work you must also select", {23, 120, 114, 8}},
              {K::LText, -1, "one of the 4 variance boxes above", {23, 131, 111, 8}},
              {K::GroupBox, -1, "Moments Across Time of Moments Over Mc Runs", {17, 165, 174, 70}},
          }};
}

// Unlike a table of string constants, the functions called here need no other static of this file
// to be initialised first; kPageStyle is a compile-time constant. A new page needs its own
// function, an unused number and a call in this list.
const ResourceRegistration registration{[] {
  // The only template here registered with a name and no number; the pages below set a number and
  // no name.
  RegisterDialogTemplate(QlpDialog());
  // The calls don't follow the numbers: Summary is 2030 but comes before Inputs, 2000. Look a page
  // up by its number, not by its place in this list.
  RegisterDialogTemplate(SummaryPage());
  RegisterDialogTemplate(InputsPage());
  RegisterDialogTemplate(IntermediatesPage());
  RegisterDialogTemplate(ResultsPage());
  RegisterDialogTemplate(AveragesPage());
}};

}  // namespace
