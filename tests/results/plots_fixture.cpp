/*
 * Prepares and clears the global state that the plot tests share, and offers helpers to read list
 * boxes in dialogs and to name the model's variables. Setup runs the base fixture first, then
 * resets plots and scenarios, and only then registers classes and creates the main window.
 */
#include "plots_fixture.h"

#include "model/store.h"
#include "platform/dialog.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "results/plot_state.h"
#include "results/plot_window.h"
#include "results/scenario_store.h"

void PlotsTest::SetUp() {
  ResultsTest::SetUp();
  ResetPlotState();
  ResetScenarioStore();
  ASSERT_TRUE(RegisterPlotClasses(HINSTANCE{}));
  WNDCLASS wc;
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = "PlotsTestMain";
  ASSERT_TRUE(RegisterClass(wc));
  main_ = CreateWindow("PlotsTestMain", "Pelki", WS_OVERLAPPEDWINDOW, 10, 70, 700, 450, HWND{},
                       HMENU{}, HINSTANCE{}, nullptr);
  ASSERT_TRUE(main_);
}

void PlotsTest::TearDown() {
  ResultsTest::TearDown();
  ResetPlotState();
  ResetScenarioStore();
}

// The reported length leaves out the terminating null, so the buffer gets one character more,
// which is cut off again after the copy.
std::vector<std::string> PlotsTest::ListEntries(HWND hDlg, int id) {
  std::vector<std::string> out;
  const auto count = static_cast<int>(SendDlgItemMessage(hDlg, id, LB_GETCOUNT, 0, 0));
  for (int k = 0; k < count; ++k) {
    std::string text(
        static_cast<std::size_t>(SendDlgItemMessage(hDlg, id, LB_GETTEXTLEN, k, 0)) + 1, '\0');
    SendDlgItemMessage(hDlg, id, LB_GETTEXT, static_cast<WPARAM>(k),
                       reinterpret_cast<LPARAM>(text.data()));
    text.resize(text.size() - 1);
    out.push_back(text);
  }
  return out;
}

// Gives -1 when no entry is selected.
int PlotsTest::ListSelection(HWND hDlg, int id) {
  return static_cast<int>(SendDlgItemMessage(hDlg, id, LB_GETCURSEL, 0, 0));
}

// Takes its counts from the model, so call it after MakeModel.
void PlotsTest::NameVariables() {
  const auto name = [](NameList& list, int count, const std::string& stem) {
    list.resize(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
      list[static_cast<std::size_t>(k)] = stem + std::to_string(k + 1);
  };
  name(model.lpszStateNames, model.n, "State ");
  name(model.lpszControlNames, model.m, "Control ");
  name(model.lpszParamNames, model.np, "Param ");
}
