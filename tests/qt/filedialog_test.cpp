// File dialogs on the Qt back end: the user types a bare name with All Files chosen in a
// folder other than the current one; the layer gets the full path with the default
// extension, the filter index, and the folder as the working directory. The dialog itself
// asks nothing (the layer's overwrite question is the only one).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "platform/filedialog.h"
#include "platform/headless.h"
#include "platform/messagebox.h"
#include "platform/qt/qt_backend.h"
#include "tests/qt/qt_fixture.h"

namespace {

class QtFileDialogTest : public QtBackendTest {
 protected:
  void SetUp() override {
    QtBackendTest::SetUp();
    start_ = std::filesystem::current_path();
  }
  void TearDown() override {
    std::filesystem::current_path(start_);
    QtBackendTest::TearDown();
  }
  std::filesystem::path start_;
};

OPENFILENAME ModelSaveRecord(std::string& path, std::string& title) {
  OPENFILENAME ofn;
  ofn.filters = {{"PELKI Files (*.plk)", " *.plk "}, {" All Files (*.*;*)", " *.*;* "}};
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = &path;
  ofn.lpstrFileTitle = &title;
  ofn.Flags = OFN_OVERWRITEPROMPT;
  ofn.lpstrDefExt = "txt";
  return ofn;
}

TEST_F(QtFileDialogTest, TypedNameGetsTheDefaultExtensionFilterAndFolderComeBack) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string folder = QDir(dir.path()).canonicalPath().toStdString();
  std::string path = folder + "/";
  std::string title;
  OPENFILENAME ofn = ModelSaveRecord(path, title);

  QStringList filtersShown;
  qttest::WhenIdle([&] {
    auto* dialog = qttest::TopLevel<QFileDialog>();
    ASSERT_NE(dialog, nullptr);
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(types && name);
    for (int i = 0; i < types->count(); ++i) filtersShown << types->itemText(i);
    types->setCurrentIndex(1);
    emit types->activated(1);
    name->setText(QStringLiteral("mymodel"));
    qttest::SaveScreenshot(*dialog, "filedialog_save");
    static_cast<QDialog*>(dialog)->accept();
  });
  ASSERT_TRUE(GetSaveFileName(ofn));
  EXPECT_EQ(path, folder + "/mymodel.txt");
  EXPECT_EQ(title, "mymodel.txt");
  EXPECT_EQ(ofn.nFilterIndex, 2u);
  EXPECT_EQ(std::filesystem::current_path().string(), folder);
  EXPECT_EQ(filtersShown, (QStringList{"PELKI Files (*.plk)", "All Files (*.*;*)"}));
}

TEST_F(QtFileDialogTest, ExistingFileIsAskedAboutOnceByTheLayer) {
  QTemporaryDir dir;
  const std::string folder = QDir(dir.path()).canonicalPath().toStdString();
  std::ofstream(folder + "/old.plk") << "x";
  std::string path = folder + "/old.plk";
  std::string title;
  OPENFILENAME ofn = ModelSaveRecord(path, title);

  int questions = 0;
  qttest::WhenIdle([&] {
    auto* dialog = qttest::TopLevel<QFileDialog>();
    ASSERT_NE(dialog, nullptr);
    // The layer's question is a message box that appears after the dialog is accepted.
    qttest::WhenIdle([&] {
      auto* box = qttest::TopLevel<QMessageBox>();
      ASSERT_NE(box, nullptr);
      ++questions;
      box->button(QMessageBox::Yes)->click();
    });
    static_cast<QDialog*>(dialog)->accept();
  });
  ASSERT_TRUE(GetSaveFileName(ofn));
  EXPECT_EQ(path, folder + "/old.plk");
  EXPECT_EQ(questions, 1);
}

}  // namespace
