// The monkey: random sequences of every main-menu command, with every dialog, property sheet,
// message box and file dialog answered at random, on the headless back end. Field texts come
// from a table of good and bad values, file names from a scratch folder that holds model,
// side-format and matrix files, a FIFO and a directory. A step that crashes, hangs (the
// watchdog), throws, leaves a command running or a dialog that cannot be closed fails the run,
// which prints the seed and the commands so far.
//
//   pelki_monkey                         the fixed seeds, within the time budget
//   pelki_monkey --seed 7 --steps 250    replays one sequence
//   options: --seconds N (budget of the fixed seeds), --step-seconds N (the watchdog),
//            --print 1 (the sequence of a passing run too)
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "matrix/arrays.h"
#include "platform/backend.h"
#include "platform/canvas_recording.h"
#include "platform/cursor.h"
#include "platform/dialog.h"
#include "platform/filedialog.h"
#include "platform/filedialog_headless.h"
#include "platform/headless.h"
#include "platform/menu.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/metrics.h"
#include "platform/propsheet.h"
#include "platform/user.h"
#include "platform/window.h"
#include "shell/commands/examples.h"
#include "shell/commands/ids.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"
#include "tests/shell/shell_fixture.h"

extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

namespace fs = std::filesystem;

// Texts typed into fields and cells: numbers the program takes, and what a person may type.
constexpr std::string_view kFieldTexts[] = {
    "",
    "0",
    "1",
    "2",
    "3",
    "4",
    "12",
    "-1",
    "0.5",
    "-0.5",
    "1e-3",
    "1e308",
    "nan",
    "inf",
    "abc",
    "1~2",
    "~",
    "99999999",
    "-99999",
    " 7",
    "2,5",
    "1e",
    "123456789012345678901234567890",
    "3.0",
    "1.00E+000",
};

// Texts for the run count and the iteration limit: a count of millions is a run of hours,
// which the monkey does not wait for.
constexpr std::string_view kCountTexts[] = {"",   "0",  "1",   "2",   "3",
                                            "12", "-1", "abc", "1~2", "0.5"};

// The names a file dialog may be answered with, in the scratch folder.
constexpr std::string_view kFileNames[] = {
    "model.plk",  "stochastic.plk", "measure.plk", "saved.plk",         "other.plk", "import.qlp",
    "import.pka", "export.qlp",     "export.pka",  "matrix.pma",        "bad.pma",   "debug.dbg",
    "fifo",       "folder",         "missing.plk", "folder/inside.plk",
};

// The files the scratch folder starts with (and gets back when a command removed them): the
// shipped example, stochastic models and side-format files of the fuzz corpora, matrix files.
struct SeedFile {
  const char* name;
  const char* source;  // below the source tree; null: `text` is the content
  const char* text;
};
constexpr SeedFile kSeedFiles[] = {
    {"model.plk", "examples/simple.plk", nullptr},
    {"stochastic.plk", "fuzz/corpus/model/level1724.plk", nullptr},
    {"measure.plk", "fuzz/corpus/model/level1728.plk", nullptr},
    {"import.qlp", "fuzz/corpus/qlp/small.qlp", nullptr},
    {"import.pka", "fuzz/corpus/pelk/small.pka", nullptr},
    {"matrix.pma", nullptr, "1 2 3\n4 5 6\n7 8 9\n"},
    {"bad.pma", nullptr, "1 2 1~2\nabc 5 6\n"},
};

// What the failure report prints: the seed and every step so far. Kept as one text, so a
// crash handler can write it without allocating.
std::string g_log;
std::uint32_t g_seed = 0;
std::atomic<long> g_step{0};
std::atomic<long> g_stepStarted{0};  // steady-clock seconds when the current step began
int g_stepSeconds = 60;
bool g_print = false;  // the sequence of a passing run too

void WriteAll(const char* text, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(2, text, size);
    if (n <= 0) return;
    text += n;
    size -= static_cast<std::size_t>(n);
  }
}

void PrintSequence(const char* why) {
  char head[160];
  const int n = std::snprintf(head, sizeof head,
                              "\nmonkey: %s at step %ld of seed %u; replay with "
                              "--seed %u --steps %ld\nmonkey: sequence:\n",
                              why, g_step.load(), g_seed, g_seed, g_step.load());
  WriteAll(head, static_cast<std::size_t>(n));
  WriteAll(g_log.data(), g_log.size());
}

void OnDeath() {
  PrintSequence("the sanitizers stopped the run");
}

void OnSignal(int signal) {
  PrintSequence(signal == SIGSEGV ? "SIGSEGV" : signal == SIGFPE ? "SIGFPE" : "SIGABRT");
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

long Now() {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::steady_clock::now().time_since_epoch())
                               .count());
}

[[noreturn]] void Fail(const std::string& why) {
  PrintSequence(why.c_str());
  std::fflush(stdout);
  std::_Exit(1);
}

// Monte Carlo runs allocate on worker threads too.
std::atomic<int> g_failAt{0};  // the array allocation of the step that fails; 0: none
std::atomic<int> g_arrays{0};

bool FailingGate(std::size_t) {
  return ++g_arrays != g_failAt;
}

class Monkey final : public Backend, public FileDialogBackend {
 public:
  Monkey(std::uint32_t seed, fs::path dir) : random_(seed), dir_(std::move(dir)) {}

  // --- the answers -----------------------------------------------------------------------

  int ShowMessageBox(HWND, std::string_view text, std::string_view caption, UINT type) override {
    int answer = IDOK;
    switch (type & 0x0f) {
      case MB_OKCANCEL:
        answer = Pick({IDOK, IDCANCEL});
        break;
      case MB_YESNOCANCEL:
        answer = Pick({IDYES, IDNO, IDCANCEL});
        break;
      case MB_YESNO:
        answer = Pick({IDYES, IDNO});
        break;
      default:
        break;
    }
    // The QLP import ends the program on No here, as it is meant to.
    if (text.starts_with("Number of state variables > 2000.")) answer = IDYES;
    Log("  box [" + std::string(caption) + "] " + Shorten(text) + " -> " + std::to_string(answer));
    PumpMessages();
    return answer;
  }

  void WaitCursorChanged(bool) override {}

  void RunDialog(HWND hDlg) override {
    const std::string name = GetDialogTemplateName(hDlg);
    Log("  dialog " + name);
    const std::string outer = dialog_;
    dialog_ = name;
    ++depth_;
    if (depth_ < kMaxDepth) ActOn(hDlg, Below(6));
    EndDialogSomehow(hDlg, name);
    --depth_;
    dialog_ = outer;
  }

  void RunPropertySheet(HWND hSheet) override {
    Log("  sheet " + GetWindowText(hSheet));
    ++depth_;
    for (int k = Below(4); k > 0 && IsWindow(hSheet); --k) {
      const int page = Below(6);
      user::ShowSheetPage(hSheet, page);
      const HWND current = HwndOf(SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
      if (current != HWND{} && depth_ < kMaxDepth) ActOn(current, Below(4));
    }
    if (IsWindow(hSheet)) user::PressSheetButton(hSheet, Below(2) == 0 ? IDOK : IDCANCEL);
    if (IsWindow(hSheet) && SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0))
      user::PressSheetButton(hSheet, IDCANCEL);
    --depth_;
  }

  bool WaitForUser() override { return false; }

  FileDialogAnswer Run(const FileDialogRequest& request) override {
    FileDialogAnswer answer;
    answer.ok = Below(8) != 0;
    if (answer.ok) {
      answer.path = (dir_ / std::string(kFileNames[Below(std::size(kFileNames))])).string();
      if (!request.filters.empty()) answer.filterIndex = 1 + Below(request.filters.size());
    }
    Log(std::string("  ") + (request.save ? "save" : "open") + " dialog \"" + request.title +
        "\" -> " + (answer.ok ? answer.path : "Cancel"));
    return answer;
  }

  // --- the steps -------------------------------------------------------------------------

  void Step() {
    // Now and then memory runs out: the n-th array of the step cannot be had.
    g_failAt = Below(8) == 0 ? 1 + Below(40) : 0;
    g_arrays = 0;
    if (g_failAt != 0) Log("  (array " + std::to_string(g_failAt.load()) + " of this step fails)");
    pelki::SetAllocationGate(g_failAt != 0 ? FailingGate : nullptr);
    StepActions();
    pelki::SetAllocationGate(nullptr);
  }

  void StepActions() {
    const int kind = Below(10);
    if (kind < 7) {
      ChooseMainMenuCommand();
    } else if (kind < 9) {
      ActOnPopup();
    } else if (Below(20) == 0) {
      Log("end of session");
      user::EndSession();
    } else {
      ChooseMainMenuCommand();
    }
  }

  std::uint32_t Next() { return static_cast<std::uint32_t>(random_()); }
  int Below(std::size_t n) { return n == 0 ? 0 : static_cast<int>(Next() % n); }
  void Log(const std::string& line) {
    g_log += line;
    g_log += '\n';
  }

 private:
  static constexpr int kMaxDepth = 6;

  int Pick(std::initializer_list<int> choices) {
    return *(choices.begin() + Below(choices.size()));
  }

  static HWND HwndOf(LRESULT value) { return HwndFromLParam(static_cast<LPARAM>(value)); }

  static std::string Shorten(std::string_view text) {
    std::string s(text.substr(0, 70));
    for (char& ch : s)
      if (ch == '\n' || ch == '\r' || ch == '\t') ch = ' ';
    return s;
  }

  std::string_view FieldText(HWND edit) {
    const int id = GetDlgCtrlID(edit);
    const bool count = (dialog_ == "SIZE" || dialog_ == "Size") && (id == 307 || id == 312);
    if (count) return kCountTexts[Below(std::size(kCountTexts))];
    return kFieldTexts[Below(std::size(kFieldTexts))];
  }

  // The controls of a window and of its children, in creation order.
  static void Collect(HWND parent, std::vector<HWND>& out) {
    for (const HWND child : GetChildWindows(parent)) {
      out.push_back(child);
      Collect(child, out);
    }
  }

  static DWORD ButtonType(HWND button) {
    return static_cast<DWORD>(GetWindowLongPtr(button, GWL_STYLE)) & BS_TYPEMASK;
  }

  static bool IsPushButton(HWND button) {
    const DWORD type = ButtonType(button);
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
  }

  // `count` random acts on the controls: typing, clicking, choosing list entries.
  void ActOn(HWND window, int count) {
    for (int k = 0; k < count && IsWindow(window); ++k) {
      std::vector<HWND> controls;
      Collect(window, controls);
      if (controls.empty()) return;
      const HWND c = controls[static_cast<std::size_t>(Below(controls.size()))];
      const std::string cls = GetClassName(c);
      if (cls == EDIT_CLASS) {
        const std::string_view text = FieldText(c);
        Log("    type \"" + std::string(text) + "\" into " + std::to_string(GetDlgCtrlID(c)));
        user::ReplaceText(c, text);
      } else if (cls == BUTTON_CLASS && ButtonType(c) != BS_GROUPBOX) {
        // Push buttons other than OK and Cancel open what they open; OK and Cancel end it.
        Log("    click " + std::to_string(GetDlgCtrlID(c)) + " \"" + GetWindowText(c) + "\"");
        user::Click(c);
      } else if (cls == LISTBOX_CLASS) {
        const auto items = static_cast<int>(SendMessage(c, LB_GETCOUNT, 0, 0));
        if (items > 0) {
          Log("    list entry of " + std::to_string(GetDlgCtrlID(c)));
          user::SelectListItem(c, Below(static_cast<std::size_t>(items)));
        }
      }
    }
  }

  // OK, Cancel, Escape, Enter or the close box; then whatever still ends it.
  void EndDialogSomehow(HWND hDlg, const std::string& name) {
    const auto open = [hDlg] { return IsWindow(hDlg) && !IsDialogEnded(hDlg); };
    if (!open()) return;
    switch (Below(5)) {
      case 0:
        if (const HWND ok = GetDlgItem(hDlg, IDOK); ok != HWND{}) user::Click(ok);
        break;
      case 1:
        if (const HWND cancel = GetDlgItem(hDlg, IDCANCEL); cancel != HWND{}) user::Click(cancel);
        break;
      case 2:
        user::PressKey(hDlg, VK_RETURN);
        break;
      case 3:
        user::Close(hDlg);
        break;
      default:
        user::PressKey(hDlg, VK_ESCAPE);
        break;
    }
    // As a user would: Cancel, Escape, the close box, OK, then a button that says it ends.
    for (int attempt = 0; attempt < 3 && open(); ++attempt) {
      if (const HWND cancel = GetDlgItem(hDlg, IDCANCEL); cancel != HWND{}) user::Click(cancel);
      if (open()) user::PressKey(hDlg, VK_ESCAPE);
      if (open()) user::Close(hDlg);
      if (const HWND ok = GetDlgItem(hDlg, IDOK); open() && ok != HWND{}) user::Click(ok);
      std::vector<HWND> controls;
      if (open()) Collect(hDlg, controls);
      for (const HWND c : controls) {
        const std::string text = GetWindowText(c);
        if (open() && GetClassName(c) == BUTTON_CLASS && IsPushButton(c) &&
            (text.find("Exit") != std::string::npos || text.find("Close") != std::string::npos ||
             text.find("Done") != std::string::npos))
          user::Click(c);
      }
    }
    if (open()) Fail("dialog \"" + name + "\" cannot be closed");
  }

  // Every command of the main menu, popups included.
  static void Commands(HMENU menu, std::vector<UINT>& out) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      if (const HMENU sub = GetSubMenu(menu, i); sub != HMENU{}) {
        Commands(sub, out);
      } else if (const UINT id = GetMenuItemID(menu, i); id != MENU_ITEM_MISSING && id != 0) {
        out.push_back(id);
      }
    }
  }

  // Any command of the menu bar; the fifty examples count as two, so that they do not crowd
  // out the other menus.
  void ChooseMainMenuCommand() {
    const HMENU menu = GetMenu(mainWindow.hwndMain);
    std::vector<UINT> all;
    Commands(menu, all);
    std::vector<UINT> ids;
    std::vector<UINT> examples;
    for (const UINT id : all)
      (id >= cmd::kFirstExample && id <= cmd::kLastExample ? examples : ids).push_back(id);
    for (int k = 0; k < 2 && !examples.empty(); ++k)
      ids.push_back(examples[static_cast<std::size_t>(Below(examples.size()))]);
    if (ids.empty()) return;
    const UINT id = ids[static_cast<std::size_t>(Below(ids.size()))];
    Log("menu " + std::to_string(id) + " \"" + GetMenuString(menu, id, MF_BYCOMMAND) + "\"");
    user::ChooseMenuItem(mainWindow.hwndMain, id);
  }

  // The popups the commands left open: grid, acronyms and description windows, results and
  // plot windows. Closed, scrolled, their menus chosen, their controls used.
  void ActOnPopup() {
    std::vector<HWND> popups;
    for (const HWND w : GetTopLevelWindows())
      if (w != mainWindow.hwndMain && IsWindowVisible(w) && user::CanReach(w)) popups.push_back(w);
    if (popups.empty()) return ChooseMainMenuCommand();
    const HWND w = popups[static_cast<std::size_t>(Below(popups.size()))];
    const std::string title = GetWindowText(w);
    switch (Below(5)) {
      case 0:
        Log("close \"" + title + "\"");
        user::Close(w);
        break;
      case 1: {
        const WORD codes[] = {SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, SB_THUMBPOSITION};
        const WORD code = codes[Below(std::size(codes))];
        Log("scroll \"" + title + "\" " + std::to_string(code));
        user::Scroll(w, Below(2) == 0 ? SB_VERT : SB_HORZ, code, Below(200));
        break;
      }
      case 2: {
        const HMENU menu = GetMenu(w);
        std::vector<UINT> ids;
        if (menu != HMENU{}) Commands(menu, ids);
        if (ids.empty()) break;
        const UINT id = ids[static_cast<std::size_t>(Below(ids.size()))];
        Log("menu " + std::to_string(id) + " of \"" + title + "\"");
        user::ChooseMenuItem(w, id);
        break;
      }
      default:
        Log("controls of \"" + title + "\"");
        ActOn(w, 1 + Below(3));
        break;
    }
  }

  std::mt19937 random_;
  fs::path dir_;
  int depth_ = 0;
  std::string dialog_;  // the template of the dialog being answered
};

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The scratch folder's files, put back before every step: a command may have replaced the FIFO
// or the directory by a saved file.
void PrepareScratch(const fs::path& dir, const std::vector<std::string>& files) {
  std::error_code ec;
  for (const char* name : {"fifo", "folder"}) {
    const fs::path path = dir / name;
    const bool wanted =
        name == std::string_view("fifo") ? fs::is_fifo(path, ec) : fs::is_directory(path, ec);
    if (wanted) continue;
    fs::remove_all(path, ec);
    if (name == std::string_view("fifo"))
      ::mkfifo(path.c_str(), 0600);
    else
      fs::create_directory(path, ec);
  }
  for (std::size_t k = 0; k < std::size(kSeedFiles); ++k)
    if (!fs::exists(dir / kSeedFiles[k].name, ec)) WriteFile(dir / kSeedFiles[k].name, files[k]);
}

void StartProgram(Monkey& monkey, const fs::path& dir) {
  headless::Reset();
  headless::ResetFileDialogs();
  headless::ResetWindowCanvases();
  ResetMetrics();
  ResetProgramState();
  SetInstalledExampleFolders(std::vector<std::string>{PELKI_EXAMPLES});  // the fifty examples
  SetBackend(&monkey);
  SetFileDialogBackend(&monkey);
  const std::string model = (dir / "model.plk").string();
  const std::string cmdLine = monkey.Below(3) == 0 ? std::string() : model;
  monkey.Log("start " + cmdLine);
  if (StartUp(HINSTANCE{}, HINSTANCE{}, cmdLine, SW_SHOWNORMAL) != 0 ||
      mainWindow.hwndMain == HWND{})
    Fail("the program did not start");
}

// One seed's sequence of `steps` steps.
void RunSeed(std::uint32_t seed, long steps, const fs::path& dir,
             const std::vector<std::string>& files) {
  g_seed = seed;
  g_log.clear();
  g_log.reserve(1 << 20);
  Monkey monkey(seed, dir);
  PrepareScratch(dir, files);
  StartProgram(monkey, dir);
  for (long step = 1; step <= steps; ++step) {
    g_step = step;
    g_stepStarted = Now();
    PrepareScratch(dir, files);
    monkey.Log("step " + std::to_string(step) + ":");
    try {
      monkey.Step();
    } catch (const std::exception& e) {
      Fail(std::string("an exception escaped: ") + e.what());
    }
    const BOOL quit = PumpMessages();
    if (mainWindow.nCommandDepth != 0) Fail("a command is still counted as running");
    if (IsWaitCursorShown()) Fail("the wait cursor stayed after the command");
    if (quit || !IsWindow(mainWindow.hwndMain)) StartProgram(monkey, dir);
  }
  if (g_print) std::fwrite(g_log.data(), 1, g_log.size(), stdout);
  for (const HWND w : GetTopLevelWindows()) DestroyWindow(w);
  SetBackend(nullptr);
  SetFileDialogBackend(nullptr);
  headless::Reset();
  ResetProgramState();
}

void Watchdog() {
  for (;;) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    if (g_step > 0 && Now() - g_stepStarted > g_stepSeconds) {
      PrintSequence("the watchdog found a step running too long (a hang)");
      std::_Exit(3);
    }
  }
}

std::vector<std::string> ReadSeedFiles() {
  std::vector<std::string> contents;
  for (const SeedFile& f : kSeedFiles) {
    if (f.source == nullptr) {
      contents.emplace_back(f.text);
      continue;
    }
    std::ifstream in(std::string(PELKI_SOURCE_DIR) + "/" + f.source, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "monkey: cannot read %s\n", f.source);
      std::exit(2);
    }
    contents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return contents;
}

}  // namespace

int main(int argc, char** argv) {
  long seedArg = -1, steps = 1000, seconds = 40;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    const long value = std::strtol(argv[i + 1], nullptr, 10);
    if (name == "--seed")
      seedArg = value;
    else if (name == "--steps")
      steps = value;
    else if (name == "--seconds")
      seconds = value;
    else if (name == "--step-seconds")
      g_stepSeconds = static_cast<int>(value);
    else if (name == "--print")
      g_print = value != 0;
    else {
      std::fprintf(stderr, "usage: %s [--seed N] [--steps N] [--seconds N] [--step-seconds N]\n",
                   argv[0]);
      return 2;
    }
  }
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(OnDeath);
  for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS}) ::signal(signal, OnSignal);

  const fs::path dir = fs::temp_directory_path() / ("pelki_monkey_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::current_path(dir);  // the Examples menus and the file dialogs look here
  const std::vector<std::string> files = ReadSeedFiles();
  std::thread(Watchdog).detach();

  const auto start = std::chrono::steady_clock::now();
  int seeds = 0;
  if (seedArg >= 0) {
    RunSeed(static_cast<std::uint32_t>(seedArg), steps, dir, files);
    seeds = 1;
  } else {
    // The fixed seeds, as many as the budget allows.
    for (std::uint32_t seed = 1; seed <= 64; ++seed) {
      if (std::chrono::steady_clock::now() - start > std::chrono::seconds(seconds)) break;
      RunSeed(seed, steps, dir, files);
      ++seeds;
    }
  }
  g_step = 0;
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(dir);
  std::printf("monkey: %d seed(s) of %ld steps passed in %.1f s\n", seeds, steps,
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return 0;
}
