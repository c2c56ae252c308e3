// A property sheet as a tabbed QDialog: tabs, page controls, OK and Cancel give the
// notifications in the order the headless run of the same actions gives.
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/messagebox.h"
#include "platform/propsheet.h"
#include "platform/resource.h"
#include "platform/window.h"
#include "tests/qt/qt_fixture.h"

namespace {

constexpr int kFirstPage = 7100;
constexpr int kSecondPage = 7110;
// The headless run clicks this id while the Qt run clicks the check box that findChild returns for
// the first page; both must be the same control, or the two logs differ.
constexpr int kAllBox = 7101;

void RegisterPages() {
  // The static initializer registers both templates on the first call; SetUp calls this for each
  // test, and later calls do nothing.
  static const bool registered = [] {
    DialogTemplate first;
    first.number = kFirstPage;
    first.caption = "Inputs";
    first.rect = {0, 0, 180, 80};
    first.controls = {
        {ControlKind::AutoCheckBox, kAllBox, "All inputs", {10, 10, 120, 10}, 0},
        {ControlKind::AutoCheckBox, kAllBox + 1, "System equations", {10, 26, 120, 10}, 0}};
    DialogTemplate second;
    second.number = kSecondPage;
    second.caption = "Intermediates";
    second.rect = {0, 0, 180, 80};
    second.controls = {
        {ControlKind::AutoCheckBox, kSecondPage + 1, "Riccati matrices", {10, 10, 120, 10}, 0}};
    return RegisterDialogTemplate(first) && RegisterDialogTemplate(second);
  }();
  (void)registered;
}

std::vector<std::string> g_log;

// Turns what a page receives into readable log lines such as "Inputs command 7101". The page
// record arrives as lParam of WM_INITDIALOG and is kept in DWLP_USER, because later messages do
// not carry it. A message that comes before that has no record and is logged under "?".
INT_PTR PageProc(HWND hPage, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtr(hPage, DWLP_USER, lParam);
    g_log.push_back(GetWindowText(hPage) + " init");
    return TRUE;
  }
  const auto* record = reinterpret_cast<const PROPSHEETPAGE*>(GetWindowLongPtr(hPage, DWLP_USER));
  const std::string name = record ? record->pszTitle : "?";
  if (message == WM_COMMAND) {
    g_log.push_back(name + " command " + std::to_string(LOWORD(wParam)));
    return TRUE;
  }
  if (message != WM_NOTIFY) return FALSE;
  const char* codes[] = {"", "setactive", "killactive", "apply", "reset"};
  // The notification code indexes the table directly, so it must lie between 0 and 4; code 2, for
  // instance, logs "killactive".
  g_log.push_back(name + " " + codes[reinterpret_cast<const NMHDR*>(lParam)->code]);
  return TRUE;
}

// Builds a new header for each run, so the Qt run and the headless run start from equal input. A
// page names its template by number, as in "#7100".
PROPSHEETHEADER Header() {
  PROPSHEETHEADER h;
  h.pszCaption = "Debug Print Options";
  for (const auto& [title, number] :
       {std::pair{"Inputs", kFirstPage}, std::pair{"Intermediates", kSecondPage}}) {
    PROPSHEETPAGE p;
    p.dwFlags = PSP_USETITLE;
    p.pszTemplate = "#" + std::to_string(number);
    p.pszTitle = title;
    p.pfnDlgProc = PageProc;
    h.pages.push_back(p);
  }
  return h;
}

class QtPropertySheetTest : public QtBackendTest {
 protected:
  void SetUp() override {
    QtBackendTest::SetUp();
    RegisterPages();
    g_log.clear();
  }
};

TEST_F(QtPropertySheetTest, TabsAndButtonsGiveTheHeadlessNotificationOrder) {
  struct Case {
    const char* name;
    bool ok;
  };
  // Each case performs the same actions twice, first through Qt widgets and then through the
  // headless script, and compares results and logs.
  for (const Case c : {Case{"OK", true}, Case{"Cancel", false}}) {
    g_log.clear();
    qttest::WhenIdle([&] {
      auto* sheet = qttest::TopLevel<QDialog>();
      ASSERT_NE(sheet, nullptr);
      EXPECT_EQ(sheet->windowTitle(), "Debug Print Options");
      auto* tabs = sheet->findChild<QTabWidget*>();
      ASSERT_NE(tabs, nullptr);
      ASSERT_EQ(tabs->count(), 2);
      EXPECT_EQ(tabs->tabText(1), "Intermediates");
      auto* all = tabs->widget(0)->findChild<QCheckBox*>();
      ASSERT_NE(all, nullptr);
      all->click();
      tabs->setCurrentIndex(1);
      qttest::Settle();
      if (c.ok) qttest::SaveScreenshot(*sheet, "property_sheet");
      auto* buttons = sheet->findChild<QDialogButtonBox*>();
      buttons->button(c.ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    const INT_PTR qtResult = PropertySheet(Header());
    // Copied now, because the headless run below writes to the same g_log.
    const std::vector<std::string> qtLog = g_log;

    g_log.clear();
    // With the back end removed, the second PropertySheet call is answered by the script instead
    // of a QDialog. The script has to be registered before that call.
    qtbackend::UninstallQtBackend();
    headless::ExpectPropertySheet("Debug Print Options", [&](HWND sheet) {
      headless::Click(GetSheetPage(sheet, 0), kAllBox);
      headless::ShowSheetPage(sheet, 1);
      if (c.ok) {
        headless::PressSheetOk(sheet);
      } else {
        headless::PressSheetCancel(sheet);
      }
    });
    const INT_PTR scriptedResult = PropertySheet(Header());
    // Installed again for the next case, and because TearDown expects to uninstall it.
    qtbackend::InstallQtBackend();

    EXPECT_EQ(qtResult, c.ok ? 1 : 0) << c.name;
    EXPECT_EQ(qtResult, scriptedResult) << c.name;
    EXPECT_EQ(qtLog, g_log) << c.name;
    // Two empty logs would also be equal, so a minimum length proves that notifications were
    // recorded at all.
    EXPECT_GT(qtLog.size(), 5u) << c.name;
  }
}

}  // namespace
