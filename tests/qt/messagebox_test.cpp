// Message boxes on the Qt back end: button sets, defaults, Escape, and an unowned box that
// leaves another window usable while it waits.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "platform/messagebox.h"
#include "platform/qt/qt_backend.h"
#include "tests/qt/qt_fixture.h"

namespace {

class QtMessageBoxTest : public QtBackendTest {};

// Finds the box through the visible top-level widgets, so it works only while MessageBox is
// waiting; it gives nullptr if no message box is up.
QMessageBox* ShownBox() {
  return qttest::TopLevel<QMessageBox>();
}

struct BoxCase {
  UINT type;
  QMessageBox::StandardButton press;  // NoButton: press Escape; Default: press Enter
  int expected;
};

TEST_F(QtMessageBoxTest, ButtonsEnterAndEscapeGiveTheLayerResults) {
  // MB_DEFBUTTON2 moves the default to the second button, so the same Enter that gives IDYES for a
  // plain MB_YESNO gives IDNO there. Escape on a box with just OK counts as OK.
  const BoxCase cases[] = {
      {MB_OK, QMessageBox::Ok, IDOK},
      {MB_OK, QMessageBox::NoButton, IDOK},
      {MB_OKCANCEL, QMessageBox::NoButton, IDCANCEL},
      {MB_YESNO, QMessageBox::No, IDNO},
      {MB_YESNO | MB_ICONQUESTION, QMessageBox::Default, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, QMessageBox::Default, IDNO},
      {MB_YESNOCANCEL | MB_ICONEXCLAMATION, QMessageBox::Yes, IDYES},
      {MB_YESNOCANCEL, QMessageBox::NoButton, IDCANCEL},
  };
  for (const BoxCase& c : cases) {
    QMessageBox::StandardButtons offered;
    // The action has to be queued before MessageBox is called, since that call blocks until the
    // box ends. Capturing locals by reference works because they outlive the wait.
    qttest::WhenIdle([&] {
      QMessageBox* box = ShownBox();
      ASSERT_NE(box, nullptr);
      offered = box->standardButtons();
      if (c.press == QMessageBox::NoButton) {
        QTest::keyClick(box, Qt::Key_Escape);
      } else if (c.press == QMessageBox::Default) {
        QTest::keyClick(box, Qt::Key_Return);
      } else {
        box->button(c.press)->click();
      }
    });
    EXPECT_EQ(MessageBox(HWND{}, "Save current changes?", "Pelki", c.type), c.expected)
        << "type " << c.type;
    // The set starts empty and is filled inside the action, so this also shows that the action ran
    // and found a box.
    EXPECT_TRUE(offered != QMessageBox::NoButton);
  }
}

TEST_F(QtMessageBoxTest, YesNoBoxRefusesEscapeAndTheCloseBox) {
  int attempts = 0;
  qttest::WhenIdle([&] {
    QMessageBox* box = ShownBox();
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Escape);
    box->close();
    // This is not a running count: 2 means the box was still visible after both Escape and
    // close(), 0 that one of them ended it.
    attempts = box->isVisible() ? 2 : 0;
    qttest::SaveScreenshot(*box, "messagebox_yesno");
    // Neither attempt ends the wait, so a real button has to be pressed for MessageBox to return.
    box->button(QMessageBox::No)->click();
  });
  EXPECT_EQ(MessageBox(HWND{}, "Do you want to continue plotting?", "Continue Plotting",
                       MB_YESNO | MB_ICONQUESTION),
            IDNO);
  EXPECT_EQ(attempts, 2);
}

TEST_F(QtMessageBoxTest, UnownedBoxLeavesOtherWindowsUsable) {
  QLineEdit other;
  other.setWindowTitle("Another window");
  other.show();
  qttest::Settle();

  bool typedWhileBoxWaits = false;
  qttest::WhenIdle([&] {
    QMessageBox* box = ShownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    other.activateWindow();
    QTest::keyClicks(&other, "1.5");
    // Both conditions are read before OK is clicked; afterwards the box is gone and the text alone
    // would not show that typing worked during the wait.
    typedWhileBoxWaits = other.text() == "1.5" && box->isVisible();
    qttest::SaveScreenshot(*box, "messagebox_unowned");
    box->button(QMessageBox::Ok)->click();
  });
  EXPECT_EQ(MessageBox(HWND{}, "Finished editing?", "Finished Editing", MB_OK), IDOK);
  EXPECT_TRUE(typedWhileBoxWaits);
}

}  // namespace
