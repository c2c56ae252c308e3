#include "platform/qt/qt_messagebox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>

#include "platform/messagebox.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_windows.h"
#include "platform/window.h"

namespace qtbackend {
namespace {

// Each mask picks one hex digit of the type: 0x0124 splits into 0x0004 for the buttons, 0x0020 for
// the icon and 0x0100 for the default button.
constexpr UINT kButtonMask = 0x000F;
constexpr UINT kIconMask = 0x00F0;
constexpr UINT kDefaultMask = 0x0F00;

// A Yes/No box has no way out but its two buttons: Escape and the close box do nothing.
class LayerMessageBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  bool bNoEscape = false;
  // The window an unowned box is centred over and kept above.
  QPointer<QWidget> over;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (over && over->isVisible()) {
      const QRect area = over->frameGeometry();
      move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (bNoEscape && event->key() == Qt::Key_Escape) {
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (bNoEscape && !clickedButton()) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }
};

// The first and second buttons are the candidates for the default; the escape button also supplies
// the answer when the box ends without a click.
struct ButtonSet {
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton first;
  QMessageBox::StandardButton second;
  QMessageBox::StandardButton escape;  // NoButton: Escape is refused
};

ButtonSet ButtonsFor(UINT type) {
  switch (type & kButtonMask) {
    case MB_OKCANCEL:
      return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel,
              QMessageBox::Cancel};
    case MB_YESNOCANCEL:
      return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
              QMessageBox::No, QMessageBox::Cancel};
    case MB_YESNO:
      return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No,
              QMessageBox::NoButton};
    // A plain OK box and any button set not listed above get a single Ok, which serves as default
    // and escape button too.
    default:
      return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
  }
}

QMessageBox::Icon IconFor(UINT type) {
  switch (type & kIconMask) {
    case MB_ICONHAND:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONASTERISK:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

int ResultOf(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Yes:
      return IDYES;
    case QMessageBox::No:
      return IDNO;
    case QMessageBox::Cancel:
      return IDCANCEL;
    default:
      return IDOK;
  }
}

// The shown window of the layer's active window, or Qt's own active window.
QWidget* ActiveTopLevel() {
  if (QWidget* w = WidgetOf(GetActiveWindow()); w && w->window()->isVisible()) return w->window();
  return QApplication::activeWindow();
}

// A box without owner blocks nothing, but it opens on top of the window the user works in:
// it is that window's transient, not its child, so closing the window leaves the box alone.
void StandOver(LayerMessageBox& box, QWidget* window) {
  if (!window) return;
  box.over = window;
  box.winId();
  if (QWindow* handle = box.windowHandle()) handle->setTransientParent(window->windowHandle());
}

// The box is made wide enough for its whole title beside the frame's buttons (a box sizes
// itself to its text and buttons only).
void KeepTitleInView(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const int width = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()) * 5 / 4 + 130;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

QString FromView(std::string_view text) {
  // The length is passed because a string_view need not end in a null byte.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

int ShowMessageBox(QWidget* owner, std::string_view text, std::string_view caption, UINT type) {
  const ButtonSet set = ButtonsFor(type);
  LayerMessageBox box(IconFor(type), FromView(caption), FromView(text), set.buttons, owner);
  box.setObjectName(QStringLiteral("LayerMessageBox"));
  // A box has a title and, when it may be closed, a close box; nothing to minimise or size.
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     (set.escape == QMessageBox::NoButton ? Qt::WindowFlags()
                                                          : Qt::WindowCloseButtonHint));
  // A file name in the text must never be read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton((type & kDefaultMask) == MB_DEFBUTTON2 ? set.second : set.first);
  if (set.escape == QMessageBox::NoButton) {
    box.bNoEscape = true;
  } else {
    box.setEscapeButton(set.escape);
  }

  if (!owner) StandOver(box, ActiveTopLevel());
  KeepTitleInView(box);

  bool finished = false;
  QObject::connect(&box, &QMessageBox::finished, [&finished] { finished = true; });
  RunModal(box, owner, [&finished] { return finished; });

  QAbstractButton* const clicked = box.clickedButton();
  if (!clicked) return ResultOf(set.escape == QMessageBox::NoButton ? set.first : set.escape);
  return ResultOf(box.standardButton(clicked));
}

}  // namespace qtbackend
