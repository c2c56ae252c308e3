#include "platform/headless.h"

#include <cstdio>
#include <deque>

#include "platform/dialog.h"
#include "platform/messagebox.h"
#include "platform/propsheet.h"
#include "platform/user.h"
#include "platform/window.h"
#include "platform/window_table.h"

namespace {

// The name is a template name for a dialog and a caption for a sheet; the flag keeps one from
// matching the other.
struct NamedScript {
  std::string name;
  DialogScript script;
  bool sheet = false;
};

struct HeadlessState {
  std::deque<BoxAnswer> answers;
  std::vector<ShownBox> shown;
  int unexpected = 0;
  std::deque<NamedScript> dialogs;
  std::deque<std::function<void()>> idle;
  std::deque<std::function<void()>> busy;
  std::vector<std::string> shownDialogs;
  std::vector<std::string> failures;
};

HeadlessState& State() {
  static HeadlessState state;
  return state;
}

void Fail(std::string what) {
  std::fprintf(stderr, "headless: %s\n", what.c_str());
  State().failures.push_back(std::move(what));
}

// Runs the script queued for a dialog or sheet named `name`; FALSE when there is none.
bool RunScript(HWND window, const std::string& name, bool sheet) {
  auto& s = State();
  s.shownDialogs.push_back(name);
  const char* kind = sheet ? "property sheet" : "dialog";
  // Only the front entry is compared. On a mismatch it stays queued, so with "A" expected, showing
  // "B" fails and a later "A" still finds its script.
  if (s.dialogs.empty() || s.dialogs.front().sheet != sheet ||
      !winlayer::SameName(s.dialogs.front().name, name)) {
    Fail(std::string("unexpected ") + kind + " \"" + name + "\"" +
         (s.dialogs.empty() ? "" : " (the script expects \"" + s.dialogs.front().name + "\")"));
    return false;
  }
  // Taken off the queue before it runs, so a dialog opened from inside the script meets the next
  // entry and not this one again.
  DialogScript script = std::move(s.dialogs.front().script);
  s.dialogs.pop_front();
  if (script) script(window);
  // Delivers what the script posted before the caller checks whether the dialog has ended.
  PumpMessages();
  return true;
}

class Headless final : public Backend {
 public:
  int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption,
                     UINT type) override {
    auto& s = State();
    s.shown.push_back({owner, std::string(text), std::string(caption), type});
    if (s.answers.empty()) {
      // Counted here and also listed as a failure; IDOK lets the calling code continue.
      ++s.unexpected;
      Fail("unexpected message box: [" + std::string(caption) + "] " + std::string(text));
      return IDOK;
    }
    BoxAnswer answer = std::move(s.answers.front());
    s.answers.pop_front();
    // A copy, because the answer may cause another box, and growing the list could move its
    // elements while the answer still reads this one.
    const ShownBox box = s.shown.back();
    const int result = answer(box);
    PumpMessages();
    return result;
  }

  void WaitCursorChanged(bool) override {}

  void RunDialog(HWND hDlg) override {
    // Read before the script runs, since the window may be gone by the time a failure has to name
    // it.
    const std::string name = GetDialogTemplateName(hDlg);
    if (RunScript(hDlg, name, false) && IsWindow(hDlg) && !IsDialogEnded(hDlg))
      Fail("dialog \"" + name + "\" still open when its script ended");
  }

  void RunPropertySheet(HWND hSheet) override {
    const std::string caption = GetWindowText(hSheet);
    if (!RunScript(hSheet, caption, true)) {
      // Without a script nobody would close the sheet, so it is cancelled.
      user::PressSheetButton(hSheet, IDCANCEL);
      return;
    }
    if (IsWindow(hSheet) && !SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)) return;
  }

  void TakeInputWhileBusy() override {
    auto& s = State();
    if (s.busy.empty()) return;
    auto action = std::move(s.busy.front());
    s.busy.pop_front();
    action();
  }

  bool WaitForUser() override {
    auto& s = State();
    // Each wait uses up one action; false reports that none is left.
    if (s.idle.empty()) {
      Fail("the message loop waits for the user and the script has no action left");
      return false;
    }
    auto action = std::move(s.idle.front());
    s.idle.pop_front();
    action();
    return true;
  }
};

// Passes the result through, so callers can both record and return it in one expression.
BOOL Check(BOOL ok, const std::string& what) {
  if (!ok) Fail(what);
  return ok;
}

std::string Describe(HWND parent, int id) {
  return "control " + std::to_string(id) + " of \"" + GetWindowText(parent) + "\"";
}

// Records a missing control itself. Callers test the handle before acting, so one missing control
// gives one failure and not two.
HWND Control(HWND parent, int id) {
  const HWND h = GetDlgItem(parent, id);
  if (h == HWND{}) Fail("no " + Describe(parent, id));
  return h;
}

}  // namespace

Backend& HeadlessBackend() {
  static Headless backend;
  return backend;
}

namespace headless {

void ExpectBox(BoxAnswer answer) {
  State().answers.push_back(std::move(answer));
}
void ExpectBox(int id) {
  ExpectBox([id](const ShownBox&) { return id; });
}
const std::vector<ShownBox>& ShownBoxes() {
  return State().shown;
}
int UnexpectedBoxCount() {
  return State().unexpected;
}

void ExpectDialog(std::string templateName, DialogScript script) {
  State().dialogs.push_back({std::move(templateName), std::move(script), false});
}
void ExpectPropertySheet(std::string caption, DialogScript script) {
  State().dialogs.push_back({std::move(caption), std::move(script), true});
}
void ExpectIdle(std::function<void()> action) {
  State().idle.push_back(std::move(action));
}
void ExpectWhileBusy(std::function<void()> action) {
  State().busy.push_back(std::move(action));
}
const std::vector<std::string>& ShownDialogs() {
  return State().shownDialogs;
}
const std::vector<std::string>& Failures() {
  return State().failures;
}
int PendingScripts() {
  const auto& s = State();
  return static_cast<int>(s.answers.size() + s.dialogs.size() + s.idle.size());
}
void RecordFailure(std::string what) {
  Fail(std::move(what));
}

void Reset() {
  // Assigns over the same object, so the lists returned by ShownBoxes() or Failures() stay usable
  // but become empty; references to their elements do not survive.
  State() = HeadlessState{};
  winlayer::ResetWindows();
  winlayer::ResetMenus();
  winlayer::ResetClipboard();
  winlayer::ResetWaitCursor();
}

BOOL Click(HWND parent, int id) {
  const HWND h = Control(parent, id);
  return h != HWND{} && Check(user::Click(h), "cannot click " + Describe(parent, id));
}

BOOL SetText(HWND parent, int id, std::string_view text) {
  const HWND h = Control(parent, id);
  return h != HWND{} &&
         Check(user::ReplaceText(h, text), "cannot type into " + Describe(parent, id));
}

BOOL Type(HWND parent, int id, std::string_view text) {
  const HWND h = Control(parent, id);
  return h != HWND{} && Check(user::Type(h, text), "cannot type into " + Describe(parent, id));
}

BOOL Focus(HWND parent, int id) {
  const HWND h = Control(parent, id);
  return h != HWND{} && Check(user::SetFocus(h), "cannot focus " + Describe(parent, id));
}

std::string Text(HWND parent, int id) {
  // A missing control is recorded by the lookup, and the call then goes on with a null handle.
  return GetWindowText(Control(parent, id));
}

BOOL IsChecked(HWND parent, int id) {
  return SendMessage(Control(parent, id), BM_GETCHECK, 0, 0) == BST_CHECKED ? TRUE : FALSE;
}

BOOL Select(HWND parent, int id, int index) {
  const HWND h = Control(parent, id);
  return h != HWND{} &&
         Check(user::SelectListItem(h, index),
               "cannot select entry " + std::to_string(index) + " of " + Describe(parent, id));
}

BOOL PressEscape(HWND hwnd) {
  return Check(user::PressKey(hwnd, VK_ESCAPE),
               "cannot press Escape in \"" + GetWindowText(hwnd) + "\"");
}
BOOL PressEnter(HWND hwnd) {
  return Check(user::PressKey(hwnd, VK_RETURN),
               "cannot press Enter in \"" + GetWindowText(hwnd) + "\"");
}
BOOL Close(HWND hwnd) {
  return Check(user::Close(hwnd), "cannot close \"" + GetWindowText(hwnd) + "\"");
}

BOOL ChooseMenuItem(HWND hwnd, UINT id) {
  // Only an unreachable window is recorded here; the outcome of the choice itself is just
  // returned.
  if (!Check(user::CanReach(hwnd), "cannot reach the menu of \"" + GetWindowText(hwnd) + "\""))
    return FALSE;
  return user::ChooseMenuItem(hwnd, id);
}

BOOL Scroll(HWND hwnd, int bar, WORD code, int pos) {
  return Check(user::Scroll(hwnd, bar, code, pos), "cannot scroll \"" + GetWindowText(hwnd) + "\"");
}

BOOL ShowSheetPage(HWND hSheet, int index) {
  if (!Check(user::CanReach(hSheet), "cannot reach the property sheet")) return FALSE;
  return user::ShowSheetPage(hSheet, index);
}
BOOL PressSheetOk(HWND hSheet) {
  return Check(user::PressSheetButton(hSheet, IDOK), "cannot press OK on the property sheet");
}
BOOL PressSheetCancel(HWND hSheet) {
  return Check(user::PressSheetButton(hSheet, IDCANCEL),
               "cannot press Cancel on the property sheet");
}
BOOL EndSession() {
  // The result is returned without recording a failure here, so a test that cares must check it.
  return user::EndSession();
}

}  // namespace headless
