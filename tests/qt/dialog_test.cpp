// A dialog from a template, driven through the real Qt widgets: the procedure sees the same
// commands as when the headless back end runs the same actions, automatic radio buttons are
// never clicked by arrow keys, and a plain check box changes only when the program says so.
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/messagebox.h"
#include "platform/resource.h"
#include "platform/user.h"
#include "platform/window.h"
#include "tests/qt/qt_fixture.h"

namespace {

// Runs one registered template through DialogBox with different procedures and checks what they
// receive. DialogBox blocks until EndDialog, so the user's actions are queued with WhenIdle
// beforehand and run while the dialog is open. RecordingProc writes its commands and final
// readings into a Seen record, which lets the same session be repeated on the headless back end
// and compared. NestingProc opens dialogs from inside a command and logs the order in which they
// open and close.
constexpr int kNameEdit = 101;
constexpr int kConstant = 201;
constexpr int kTimeVarying = 202;
constexpr int kPlainBox = 301;
constexpr int kAutoBox = 302;

void RegisterTestTemplate() {
  // The static local makes the registration run once per process, although SetUp calls this before
  // each test.
  static const bool registered = RegisterDialogTemplate({
      .name = "QTTESTOPTIONS",
      .caption = "Test Options",
      .rect = {20, 20, 200, 118},
      .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
      .controls =
          {
              {ControlKind::LText, -1, "&Name:", {8, 10, 36, 10}},
              {ControlKind::Edit, kNameEdit, "", {48, 8, 80, 12}},
              {ControlKind::GroupBox, -1, "Form of W", {8, 28, 110, 46}},
              {ControlKind::AutoRadioButton, kConstant, "Constant", {16, 42, 90, 10}, WS_GROUP},
              {ControlKind::AutoRadioButton, kTimeVarying, "Time-varying", {16, 56, 90, 10}},
              {ControlKind::CheckBox, kPlainBox, "Plain box", {126, 42, 70, 10}, WS_GROUP},
              {ControlKind::AutoCheckBox, kAutoBox, "Automatic box", {126, 56, 70, 10}},
              {ControlKind::DefPushButton, IDOK, "OK", {40, 94, 50, 14}, WS_GROUP},
              {ControlKind::PushButton, IDCANCEL, "Cancel", {110, 94, 50, 14}},
          },
  });
  (void)registered;
}

// What the procedure saw and what it read on OK.
struct Seen {
  std::vector<std::string> messages;
  std::string name;
  bool timeVarying = false;
  bool autoBox = false;
  // No EndDialog call here passes this value, so it cannot be taken for a real result.
  INT_PTR result = -2;
};

// The procedure keeps a reference to the record, which must therefore outlive the dialog.
// RunDialog's local does, since DialogBox returns only when the dialog has ended.
DLGPROC RecordingProc(Seen& seen) {
  return [&seen](HWND hDlg, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    switch (message) {
      case WM_INITDIALOG:
        seen.messages.push_back("init");
        // The Qt edit shows this limit as its maxLength, which the first test checks.
        SendDlgItemMessage(hDlg, kNameEdit, EM_LIMITTEXT, 8, 0);
        // Marks Constant and clears the rest of the range 201 to 202, so the radio buttons of a
        // group need adjoining identifiers.
        CheckRadioButton(hDlg, kConstant, kTimeVarying, kConstant);
        return TRUE;
      case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        // Focus notifications depend on how the pointer travels; the rest must match.
        if (code == EN_SETFOCUS || code == EN_KILLFOCUS) return TRUE;
        // A click on Time-varying is logged as "202:0", as BN_CLICKED is 0.
        seen.messages.push_back(std::to_string(id) + ":" + std::to_string(code));
        // A plain check box reports the click but leaves its mark alone; the procedure turns it
        // over, so the first click checks it.
        if (id == kPlainBox) {
          CheckDlgButton(hDlg, kPlainBox,
                         IsDlgButtonChecked(hDlg, kPlainBox) ? BST_UNCHECKED : BST_CHECKED);
        }
        if (id == IDOK) {
          // The controls are read before EndDialog, while the dialog still has them.
          seen.name = GetDlgItemText(hDlg, kNameEdit, 8);
          seen.timeVarying = IsDlgButtonChecked(hDlg, kTimeVarying) == BST_CHECKED;
          seen.autoBox = IsDlgButtonChecked(hDlg, kAutoBox) == BST_CHECKED;
          EndDialog(hDlg, 1);
        } else if (id == IDCANCEL) {
          EndDialog(hDlg, 0);
        }
        return TRUE;
      }
      default:
        return FALSE;
    }
  };
}

Seen RunDialog() {
  Seen seen;
  // The name differs in case from the registered one, so the lookup has to ignore case.
  seen.result = DialogBox(HINSTANCE{}, "qtTestOptions", HWND{}, RecordingProc(seen));
  return seen;
}

template <class T>
T* ChildWithText(QWidget& dialog, const QString& text) {
  // Searches all levels below the dialog and compares the whole text; without a match the result
  // is null, which callers with several lookups assert together.
  for (T* w : dialog.findChildren<T*>()) {
    if (w->text() == text) return w;
  }
  return nullptr;
}

class QtDialogTest : public QtBackendTest {
 protected:
  void SetUp() override {
    QtBackendTest::SetUp();
    RegisterTestTemplate();
  }
};

TEST_F(QtDialogTest, WidgetsDriveTheProcedureAsTheHeadlessScriptDoes) {
  // Both flags start with the value that fails, so a callback that never runs or stops at an
  // assertion cannot pass.
  bool arrowClickedRadio = true;
  bool plainBoxFollowsProgram = false;
  qttest::WhenIdle([&] {
    auto* dialog = qttest::TopLevel<QDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Test Options");
    auto* edit = dialog->findChild<QLineEdit*>();
    auto* timeVarying = ChildWithText<QRadioButton>(*dialog, "Time-varying");
    auto* constant = ChildWithText<QRadioButton>(*dialog, "Constant");
    auto* plain = ChildWithText<QCheckBox>(*dialog, "Plain box");
    auto* automatic = ChildWithText<QCheckBox>(*dialog, "Automatic box");
    auto* ok = ChildWithText<QPushButton>(*dialog, "OK");
    ASSERT_TRUE(edit && timeVarying && constant && plain && automatic && ok);
    EXPECT_TRUE(constant->isChecked());
    EXPECT_EQ(edit->maxLength(), 8);

    QTest::keyClicks(edit, "1.5");
    // Goes through real mouse events at the widget, so the command comes from the same path a user
    // takes.
    QTest::mouseClick(timeVarying, Qt::LeftButton);
    // An arrow key moves nothing and clicks nothing.
    timeVarying->setFocus();
    QTest::keyClick(timeVarying, Qt::Key_Up);
    // Qt's own arrow handling would move the check to Constant, the neighbour above.
    arrowClickedRadio = constant->isChecked();
    QTest::mouseClick(plain, Qt::LeftButton);
    plainBoxFollowsProgram = plain->isChecked();
    automatic->click();
    qttest::SaveScreenshot(*dialog, "dialog_template");
    // Has to come last, because it ends the dialog.
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  const Seen qt = RunDialog();

  // The same user, headless.
  qtbackend::UninstallQtBackend();
  // The back end was just removed, so the next DialogBox takes its actions from this script, which
  // must be in place before RunDialog.
  headless::ExpectDialog("QTTESTOPTIONS", [](HWND hDlg) {
    const HWND edit = GetDlgItem(hDlg, kNameEdit);
    // Typing "1.5" changes the Qt edit three times, so the script replaces the text in three steps
    // to log as many changes.
    for (std::string typed : {"1", "1.", "1.5"}) user::ReplaceText(edit, typed);
    headless::Click(hDlg, kTimeVarying);
    headless::Click(hDlg, kPlainBox);
    headless::Click(hDlg, kAutoBox);
    headless::Click(hDlg, IDOK);
  });
  const Seen scripted = RunDialog();
  // Puts the back end back before the fixture's TearDown.
  qtbackend::InstallQtBackend();

  EXPECT_EQ(qt.result, 1);
  EXPECT_EQ(qt.name, "1.5");
  EXPECT_TRUE(qt.timeVarying);
  EXPECT_TRUE(qt.autoBox);
  EXPECT_FALSE(arrowClickedRadio);
  EXPECT_TRUE(plainBoxFollowsProgram);
  EXPECT_EQ(qt.messages, scripted.messages);
  EXPECT_EQ(qt.name, scripted.name);
  EXPECT_EQ(scripted.result, 1);
}

TEST_F(QtDialogTest, EscapeEnterAndTheCloseBoxGiveTheCommandsOfTheDialogManager) {
  struct KeyCase {
    const char* what;
    std::function<void(QDialog&)> act;
    INT_PTR result;
    std::string lastCommand;
  };
  // IDOK is 1 and IDCANCEL is 2, so "2:0" is a click on Cancel and "1:0" one on OK, even though no
  // button is touched. Enter reaches OK as the default button.
  const KeyCase cases[] = {
      {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 0, "2:0"},
      {"Enter in the edit",
       [](QDialog& d) { QTest::keyClick(d.findChild<QLineEdit*>(), Qt::Key_Return); }, 1, "1:0"},
      {"close box", [](QDialog& d) { d.close(); }, 0, "2:0"},
  };
  for (const KeyCase& c : cases) {
    // Capturing the loop's case by reference works because RunDialog blocks within the same pass.
    qttest::WhenIdle([&] {
      auto* dialog = qttest::TopLevel<QDialog>();
      ASSERT_NE(dialog, nullptr);
      c.act(*dialog);
    });
    const Seen seen = RunDialog();
    EXPECT_EQ(seen.result, c.result) << c.what;
    ASSERT_FALSE(seen.messages.empty());
    EXPECT_EQ(seen.messages.back(), c.lastCommand) << c.what;
  }
}

TEST_F(QtDialogTest, ControlsSitAtTheirTemplateRectanglesWithoutOverlapping) {
  qttest::WhenIdle([&] {
    auto* dialog = qttest::TopLevel<QDialog>();
    ASSERT_NE(dialog, nullptr);
    std::vector<QWidget*> controls;
    // Only direct children count; widgets that Qt nests inside a control would otherwise be taken
    // for controls.
    for (QWidget* w : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // The group box is left out because it surrounds the radio buttons and overlaps them by
      // design.
      if (w->isVisible() && !qobject_cast<QGroupBox*>(w)) controls.push_back(w);
    }
    // Nine template entries less the group box.
    EXPECT_EQ(controls.size(), 8u);
    for (std::size_t i = 0; i < controls.size(); ++i) {
      EXPECT_TRUE(dialog->rect().contains(controls[i]->geometry()));
      // Starting after i compares each of the 28 pairs once and no control with itself.
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
            << controls[i]->metaObject()->className() << " / "
            << controls[j]->metaObject()->className();
      }
    }
    // Every label and button shows its whole text.
    for (auto* label : dialog->findChildren<QLabel*>()) {
      EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    }
    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
      EXPECT_GE(button->width(), button->sizeHint().width() - 4) << button->text().toStdString();
    }
    // Without this the dialog would stay open and RunDialog would not return.
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  RunDialog();
}

// A dialog whose automatic box opens the same dialog again over it, and at the second level a
// message box over that one.
std::vector<std::string> g_nesting;

DLGPROC NestingProc(int depth) {
  // The depth is copied, so each open dialog keeps its own level while others run above it.
  return [depth](HWND hDlg, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    if (message == WM_INITDIALOG) {
      g_nesting.push_back("open " + std::to_string(depth));
      return TRUE;
    }
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return FALSE;
    if (LOWORD(wParam) == kAutoBox) {
      if (depth < 2) {
        // Runs inside the outer dialog's command and returns only when the inner dialog has ended,
        // so "close 2" comes before "close 1".
        DialogBox(HINSTANCE{}, "QTTESTOPTIONS", hDlg, NestingProc(depth + 1));
      } else {
        // MessageBox returns IDOK, which is 1, so this logs "box 1".
        g_nesting.push_back("box " + std::to_string(MessageBox(hDlg, "Nested", "Pelki", MB_OK)));
      }
    } else if (LOWORD(wParam) == IDOK) {
      g_nesting.push_back("close " + std::to_string(depth));
      // The outermost dialog has depth 1, the value the test expects from DialogBox.
      EndDialog(hDlg, depth);
    }
    return TRUE;
  };
}

QAbstractButton* Button(QDialog& dialog, const QString& text) {
  // The common base class covers check boxes and push buttons alike.
  return ChildWithText<QAbstractButton>(dialog, text);
}

TEST_F(QtDialogTest, BoxInsideADialogInsideADialogUnwindsInOrder) {
  // The log is global and would keep entries of an earlier run.
  g_nesting.clear();
  qttest::WhenIdle([&] {
    QDialog* first = qttest::TopLevel<QDialog>();
    ASSERT_NE(first, nullptr);
    // Each level queues the next level's actions before its own click, because that click does not
    // return until the window it opens is closed.
    qttest::WhenIdle([&, first] {
      QDialog* second = qttest::TopLevel<QDialog>();
      ASSERT_TRUE(second && second != first);
      EXPECT_EQ(second->parentWidget(), first);
      EXPECT_EQ(second->windowModality(), Qt::WindowModal);
      qttest::WhenIdle([] {
        auto* box = qttest::TopLevel<QMessageBox>();
        ASSERT_NE(box, nullptr);
        // Two dialogs and the message box.
        EXPECT_EQ(ModalDepth(), 3);
        box->button(QMessageBox::Ok)->click();
      });
      Button(*second, "Automatic box")->click();
      // Reached only after the message box has closed, so OK ends the second dialog with nothing
      // above it.
      Button(*second, "OK")->click();
    });
    Button(*first, "Automatic box")->click();
    Button(*first, "OK")->click();
  });
  EXPECT_EQ(DialogBox(HINSTANCE{}, "QTTESTOPTIONS", HWND{}, NestingProc(1)), 1);
  EXPECT_EQ(g_nesting,
            (std::vector<std::string>{"open 1", "open 2", "box 1", "close 2", "close 1"}));
  EXPECT_EQ(ModalDepth(), 0);
}

}  // namespace
