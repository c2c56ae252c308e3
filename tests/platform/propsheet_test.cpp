/*
 * Tests property sheets: which notifications the pages get, in what order, and what the sheet
 * returns. `Header` builds a sheet of three pages that share `PageProc`, which logs the page title
 * with the notification to `g_log`. `headless::ExpectPropertySheet` queues a script for the next
 * sheet with the given caption, and `PropertySheet` runs it with the sheet's handle before
 * returning. A result of 1 stands for OK, 0 for cancel and -1 for a sheet that could not be built.
 */
#include <string>
#include <vector>

#include "platform/propsheet.h"
#include "platform/user.h"
#include "tests/platform/headless_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::vector<std::string> g_log;
bool g_keepPage = false;  // Summary refuses to be left

// Reads the page record that `PageProc` stored at WM_INITDIALOG; before that the slot is empty and
// the name is a question mark.
std::string PageName(HWND page) {
  const auto* record = reinterpret_cast<const PROPSHEETPAGE*>(GetWindowLongPtr(page, DWLP_USER));
  return record ? record->pszTitle : "?";
}

INT_PTR PageProc(HWND hPage, UINT m, WPARAM, LPARAM l) {
  if (m == WM_INITDIALOG) {
    // For a page, lParam points to its PROPSHEETPAGE. It has to be stored before the log line,
    // which already looks the title up through it.
    SetWindowLongPtr(hPage, DWLP_USER, l);
    g_log.push_back(PageName(hPage) + " init");
    return TRUE;
  }
  if (m != WM_NOTIFY) return FALSE;
  const auto* header = reinterpret_cast<const NMHDR*>(l);
  const char* names[] = {"", "setactive", "killactive", "apply", "reset"};
  // The notification code is the index into the table, so the table's order must follow the PSN_
  // values, which start at 1.
  g_log.push_back(PageName(hPage) + " " + names[header->code]);
  // A dialog procedure's return value only says that the message was handled. The answer itself
  // goes into DWLP_MSGRESULT, where TRUE refuses to leave the page.
  if (header->code == PSN_KILLACTIVE && g_keepPage && PageName(hPage) == "Summary")
    SetWindowLongPtr(hPage, DWLP_MSGRESULT, TRUE);
  return TRUE;
}

PROPSHEETHEADER Header(HWND parent) {
  PROPSHEETHEADER h;
  h.hwndParent = parent;
  h.pszCaption = "Debug Print Options";
  // The pairs hold pointers to string literals, so the titles and template names stay valid after
  // this temporary list is gone. A name such as #2030 refers to a template registered by number.
  for (const auto& [title, tpl] : std::vector<std::pair<const char*, const char*>>{
           {"Summary", "#2030"}, {"Inputs", "#2000"}, {"Intermediates", "#2010"}}) {
    PROPSHEETPAGE p;
    p.dwFlags = PSP_USETITLE;
    p.pszTemplate = tpl;
    p.pszTitle = title;
    p.pfnDlgProc = PageProc;
    h.pages.push_back(p);
  }
  return h;
}

class PropertySheetTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    g_log.clear();
    g_keepPage = false;
  }
};

TEST_F(PropertySheetTest, NotificationsComeInSheetOrderAndSkipPagesNeverShown) {
  struct Case {
    const char* name;
    std::function<void(HWND)> script;
    INT_PTR result;
    std::vector<std::string> log;
  };
  // The start common to all the cases: only the first page is created and activated when the sheet
  // opens.
  const std::vector<std::string> opened = {"Summary init", "Summary setactive"};
  const auto with = [&opened](std::vector<std::string> rest) {
    std::vector<std::string> all = opened;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  // Leaving a page sends it killactive before the next page is created. OK sends killactive to the
  // page on show and then apply to the created pages in sheet order, so Inputs hears nothing when
  // the user jumps from page 0 to page 2. Cancel sends reset to the created pages, without
  // killactive.
  const std::vector<Case> cases = {
      {"OK at once", [](HWND s) { headless::PressSheetOk(s); }, 1,
       with({"Summary killactive", "Summary apply"})},
      {"Cancel at once", [](HWND s) { headless::PressSheetCancel(s); }, 0, with({"Summary reset"})},
      {"OK on the third page",
       [](HWND s) {
         headless::ShowSheetPage(s, 2);
         headless::PressSheetOk(s);
       },
       1,
       with({"Summary killactive", "Intermediates init", "Intermediates setactive",
             "Intermediates killactive", "Summary apply", "Intermediates apply"})},
      {"Cancel on the third page",
       [](HWND s) {
         headless::ShowSheetPage(s, 2);
         headless::PressSheetCancel(s);
       },
       0,
       with({"Summary killactive", "Intermediates init", "Intermediates setactive", "Summary reset",
             "Intermediates reset"})},
      {"back to a page made before: no second init",
       [](HWND s) {
         headless::ShowSheetPage(s, 1);
         headless::ShowSheetPage(s, 0);
         headless::PressSheetOk(s);
       },
       1,
       with({"Summary killactive", "Inputs init", "Inputs setactive", "Inputs killactive",
             "Summary setactive", "Summary killactive", "Summary apply", "Inputs apply"})},
      {"Escape on a page cancels",
       [](HWND s) { headless::PressEscape(GetDlgItem(GetSheetPage(s, 0), 900)); }, 0,
       with({"Summary reset"})},
      {"the close box cancels", [](HWND s) { headless::Close(s); }, 0, with({"Summary reset"})},
  };
  for (const Case& c : cases) {
    g_log.clear();
    headless::ExpectPropertySheet("Debug Print Options", c.script);
    EXPECT_EQ(PropertySheet(Header(HWND{})), c.result) << c.name;
    EXPECT_THAT(g_log, ElementsAreArray(c.log)) << c.name;
  }
}

TEST_F(PropertySheetTest, APageMayKeepTheUserAndOKThenWaits) {
  g_keepPage = true;
  headless::ExpectPropertySheet("Debug Print Options", [](HWND s) {
    // The refusal comes before the target page is built, so page 1 still has no window.
    EXPECT_FALSE(headless::ShowSheetPage(s, 1));
    EXPECT_EQ(GetSheetCurrentPage(s), 0);
    EXPECT_EQ(GetSheetPage(s, 1), HWND{}) << "never created";
    headless::PressSheetOk(s);  // refused by the page as well
    g_keepPage = false;
    // Cancelling does not ask the page for leave: the log below ends in reset with no third
    // killactive.
    headless::PressSheetCancel(s);
  });
  EXPECT_EQ(PropertySheet(Header(HWND{})), 0);
  EXPECT_THAT(g_log, ElementsAre("Summary init", "Summary setactive", "Summary killactive",
                                 "Summary killactive", "Summary reset"));
}

TEST_F(PropertySheetTest, PagesShowTheirControlsAndBlockTheParent) {
  const HWND main = CreateWindow(STATIC_CLASS, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400,
                                 300, HWND{}, HMENU{}, HINSTANCE{}, nullptr);
  // Set by the script while the sheet is up and read after it has closed, which also shows that
  // the script ran.
  bool checked = false;
  headless::ExpectPropertySheet("Debug Print Options", [&](HWND s) {
    EXPECT_FALSE(IsWindowEnabled(main));
    EXPECT_EQ(ModalDepth(), 1);
    EXPECT_EQ(GetSheetPageCount(s), 3);
    EXPECT_EQ(GetSheetPageTitle(s, 2), "Intermediates");
    const HWND summary = GetSheetPage(s, 0);
    headless::Click(summary, 900);
    checked = headless::IsChecked(summary, 900);
    headless::ShowSheetPage(s, 1);
    EXPECT_FALSE(user::CanReach(GetDlgItem(summary, 900))) << "a hidden page is out of reach";
    headless::Click(s, IDOK);  // the sheet's own OK button
  });
  EXPECT_EQ(PropertySheet(Header(main)), 1);
  EXPECT_TRUE(checked);
  EXPECT_TRUE(IsWindowEnabled(main));
  EXPECT_EQ(ModalDepth(), 0);
}

TEST_F(PropertySheetTest, AMissingPageTemplateRefusesTheSheet) {
  PROPSHEETHEADER h = Header(HWND{});
  // Inputs would not be created until shown, yet its missing template stops the whole sheet up
  // front, before even Summary gets its init.
  h.pages[1].pszTemplate = "#4242";
  EXPECT_EQ(PropertySheet(h), -1);
  EXPECT_TRUE(g_log.empty());
}

}  // namespace
