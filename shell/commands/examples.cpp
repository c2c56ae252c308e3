#include "shell/commands/examples.h"

#include <algorithm>
#include <array>

#include "model/modelfile.h"
#include "platform/messagebox.h"
#include "platform/window.h"
#include "shell/editors/description.h"
#include "shell/editors/editing_windows.h"
#include "shell/mainwindow.h"

namespace {

constexpr std::array<ExampleEntry, 50> kExamples = {{
    {3600, "ex3600.plk", "Two Controls: Meas Error"},
    {3604, "ex3604.plk", "Two Controls: Additive Noise"},
    {3608, "ex3608.plk", "Two Controls: Deterministic"},
    {3612, "ex3612.plk", "Forw Vars: Deter"},
    {3616, "ex3616.plk", "Forw Vars: Stoch"},
    {3620, "ex3620.plk", "Global Warming OLF"},
    {3624, "ex3624.plk", "Caution 10 Period"},
    {3628, "ex3628.plk", "Caution 3 Period"},
    {3632, "ex3632.plk", "One Control: Deterministic"},
    {3636, "ex3636.plk", "One Control: Additive Noise"},
    {3644, "ex3644.plk", "One Control: Parameter Uncertainty"},
    {3648, "ex3648.plk", "Ch 7 OLF"},
    {3652, "ex3652.plk", "Ch 11 Meas Er"},
    {3656, "ex3656.plk", "One Control: Meas Error"},
    {3660, "ex3660.plk", "Save for College: Add Noise"},
    {3664, "ex3664.plk", "3 Controls"},
    {3668, "ex3668.plk", "QLP"},
    {3672, "ex3672.plk", "OLF"},
    {3676, "ex3676.plk", "Monte Carlo"},
    {3684, "ex3684.plk", "IS-LM Policy-to-Param 3 Per"},
    {3688, "ex3688.plk", "IS-LM Policy-to-Param 10 Per"},
    {3692, "ex3692.plk", "IS-LM Forward Variable"},
    {3696, "ex3696.plk", "Model One"},
    {3704, "ex3704.plk", "Korea: 32 Uncer Params"},
    {3708, "ex3708.plk", "Korea: Liquidity Effect"},
    {3712, "ex3712.plk", "Macro: India"},
    {3716, "ex3716.plk", "One Control"},
    {3720, "ex3720.plk", "U.S. Model"},
    {3724, "ex3724.plk", "U.S.-Japan"},
    {3728, "ex3728.plk", "Constant Penalties"},
    {3732, "ex3732.plk", "Time Var Penalties"},
    {3736, "ex3736.plk", "Ecuador"},
    {3740, "ex3740.plk", "Growth: India"},
    {3744, "ex3744.plk", "IS-LM"},
    {3756, "ex3756.plk", "OLF: Argentina"},
    {3760, "ex3760.plk", "Forward Variables: Deterministic"},
    {3764, "ex3764.plk", "Taiwan"},
    {3768, "ex3768.plk", "Intellect Prop 18 Coef"},
    {3772, "ex3772.plk", "Intellect Prop 6 Coef"},
    {3776, "ex3776.plk", "India"},
    {3780, "ex3780.plk", "Simulation"},
    {3784, "ex3784.plk", "Deter: RE"},
    {3788, "ex3788.plk", "Student Fin: Deter"},
    {3792, "ex3792.plk", "Stu Fin: OLF 1 Coef"},
    {3796, "ex3796.plk", "Stu Fin: OLF 5 Coef"},
    {3800, "ex3800.plk", "Mexico-US"},
    {3812, "ex3812.plk", "Export to PELKPC"},
    {3824, "ex3824.plk", "Deterministic"},
    {3828, "ex3828.plk", "Meas Error"},
    {3836, "ex3836.plk", "OLF w/o Update"},
}};

constexpr std::string_view kCannotReadExample =
    "Could not read file %s! See User's Guide \t\t\t\r chapter on The Example Library.  "
    "Alternatively, \t\t\t\r the following workaround will sometimes help: \t\t\t\r Select "
    "'File: Open' and navigate to the directory \t\t\t\r which contains the *.plk example "
    "files, but do not \t\t\t\r open a file.  Then close the Open dialog box by \t\t\t\r "
    "clicking on the x in the upper right hand corner. \t\t\t\r Then try the 'File: Examples "
    "...' command again.";

// Only the library's own names are opened: a bare name, looked up in the current directory.
bool IsExampleFile(std::string_view fileName) {
  return std::ranges::any_of(kExamples,
                             [fileName](const ExampleEntry& e) { return e.fileName == fileName; });
}

}  // namespace

std::span<const ExampleEntry> ExampleTable() {
  return kExamples;
}

const ExampleEntry* FindExample(UINT id) {
  const auto* it =
      std::ranges::find_if(kExamples, [id](const ExampleEntry& e) { return e.id == id; });
  return it == kExamples.end() ? nullptr : &*it;
}

std::string ExampleCaption(const ExampleEntry& example) {
  std::string caption(example.fileName.substr(0, example.fileName.rfind('.')));
  caption += " - ";
  caption += example.subject;
  return caption;
}

void LoadExample(HWND hwnd, HWND /*hwndEdit*/, std::string_view fileName,
                 std::string_view caption) {
  if (!IsExampleFile(fileName)) return;
  MainWindowState& w = mainWindow;
  // The example replaces the model, so its changes are offered for saving first.
  if (!AskSaveQuestion(hwnd)) return;
  if (ReadModelFile(fileName) == 1) {
    CloseEditingWindows();
    // The remembered file stays the last one opened or saved; Save asks for a name, so the
    // example is never written over that file unasked.
    MarkModelFromForeignFile();
    // The changes were saved or given up at the question; the example is as its file has it.
    w.bNeedSave = 0;
    SetTitle(w.hwndMain, fileName);
    MessageBox(HWND{}, caption, "Model Loaded", MB_OK);
    OpenDescWin();
  } else {
    ShowFileMessage(hwnd, kCannotReadExample, fileName);
  }
  InvalidateRect(w.hwndMain, nullptr, TRUE);
}

bool RunExampleCommand(HWND hwnd, UINT id) {
  const ExampleEntry* example = FindExample(id);
  if (example == nullptr) return false;
  LoadExample(hwnd, mainWindow.hwndEdit, example->fileName, ExampleCaption(*example));
  return true;
}
