// Dialogs from templates as QDialogs, and property sheets as a tabbed QDialog. The controls
// are children placed at their template rectangles (qt_windows.h scales them to the font).
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/dialog.h"
#include "platform/messagebox.h"
#include "platform/propsheet.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_widgets.h"
#include "platform/user.h"
#include "platform/window.h"

namespace qtbackend {
namespace {

QSize ScaledClientSize(HWND hwnd) {
  RECT client{};
  GetClientRect(hwnd, &client);
  const QRect r =
      Scaled(QRect(0, 0, client.right - client.left, client.bottom - client.top), ScaleOf(hwnd));
  return r.size();
}

// Escape, Enter and the close box go to the layer, which maps them to the commands the
// procedure expects; the dialog never closes itself.
template <class Base>
class ModalFrame : public Base, public LayerWidget {
 public:
  ModalFrame(HWND hwnd, QWidget* owner) : Base(owner), LayerWidget(hwnd) {
    const auto style = static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE));
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    // Only a system menu gives the close box.
    if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    this->setWindowFlags(flags);
  }
  QWidget* AsWidget() override { return this; }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Escape:
        Act([h = Hwnd()] { user::PressKey(h, VK_ESCAPE); });
        return;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        Act([h = Hwnd()] { user::PressKey(h, VK_RETURN); });
        return;
      default:
        Base::keyPressEvent(event);
    }
  }
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    Act([h = Hwnd()] { user::Close(h); });
  }
  // QDialog's own accept/reject paths (platform shortcuts) also go through the layer.
  void reject() override {
    Act([h = Hwnd()] { user::PressKey(h, VK_ESCAPE); });
  }
  template <class F>
  static void Act(F f) {
    const ActionScope scope;
    f();
  }
};

class Dialog final : public ModalFrame<QDialog> {
 public:
  using ModalFrame::ModalFrame;
  void Sync(WindowChange change) override {
    switch (change) {
      case WindowChange::Text:
        setWindowTitle(ToQString(GetWindowText(Hwnd())));
        break;
      case WindowChange::Geometry:
        setFixedSize(ScaledClientSize(Hwnd()));
        break;
      case WindowChange::Visibility:
        // Shown and hidden by its modal loop.
        break;
      case WindowChange::DefaultButton:
        for (HWND child : GetChildWindows(Hwnd())) {
          if (LayerWidget* w = LayerWidgetOf(child)) w->Sync(WindowChange::DefaultButton);
        }
        break;
      default:
        LayerWidget::Sync(change);
    }
  }
  void SyncAll() override {
    Sync(WindowChange::Text);
    Sync(WindowChange::Geometry);
  }
};

class Sheet final : public ModalFrame<QDialog> {
 public:
  Sheet(HWND hwnd, QWidget* owner) : ModalFrame(hwnd, owner) {
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    layout->addWidget(tabs_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    for (QAbstractButton* b : buttons->buttons()) {
      if (auto* push = qobject_cast<QPushButton*>(b)) push->setAutoDefault(false);
    }
    layout->addWidget(buttons);
    // The layer's own OK and Cancel children are mirrored here, out of sight: the button box
    // stands for them.
    parking_ = new QWidget(this);
    parking_->hide();
    connect(buttons, &QDialogButtonBox::accepted, this,
            [this] { Act([h = Hwnd()] { user::PressSheetButton(h, IDOK); }); });
    connect(buttons, &QDialogButtonBox::rejected, this,
            [this] { Act([h = Hwnd()] { user::PressSheetButton(h, IDCANCEL); }); });
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
      if (IsSyncing() || index < 0) return;
      const HWND h = Hwnd();
      Act([h, index] { user::ShowSheetPage(h, index); });
      // A page that keeps the user leaves the sheet where it was.
      if (IsWindow(h)) SyncPages();
    });
  }

  // Ctrl+Tab and Ctrl+Shift+Tab (and Ctrl+Page Down / Up) go round the pages, wherever the
  // keyboard focus is.
  void keyPressEvent(QKeyEvent* event) override {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    int step = 0;
    if (ctrl && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_PageDown)) step = 1;
    if (ctrl && (event->key() == Qt::Key_Backtab || event->key() == Qt::Key_PageUp)) step = -1;
    if (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier)) step = -step;
    if (step == 0 || tabs_->count() < 2) return ModalFrame::keyPressEvent(event);
    const int count = tabs_->count();
    tabs_->setCurrentIndex((tabs_->currentIndex() + step + count) % count);
  }

  // The sheet's own children: its OK and Cancel, kept out of sight, and each new page until
  // SyncPages puts it into its tab.
  QWidget* ClientArea() override { return parking_; }

  void Sync(WindowChange change) override {
    switch (change) {
      case WindowChange::Text:
        setWindowTitle(ToQString(GetWindowText(Hwnd())));
        break;
      case WindowChange::Visibility:
      case WindowChange::Geometry:
        break;
      default:
        SyncPages();
        LayerWidget::Sync(change);
    }
  }
  void SyncAll() override {
    Sync(WindowChange::Text);
    SyncPages();
  }

  // Puts each created page into its tab and shows the current one.
  void SyncPages() {
    const SyncGuard guard;
    const int count = GetSheetPageCount(Hwnd());
    while (int(containers_.size()) < count) {
      auto* container = new QWidget;
      tabs_->addTab(container, ToQString(GetSheetPageTitle(Hwnd(), int(containers_.size()))));
      containers_.push_back(container);
    }
    // Every tab has room for the largest page, created or not, so the sheet keeps one size.
    QSize largest = PageArea();
    for (std::size_t i = 0; i < containers_.size(); ++i) {
      const HWND page = GetSheetPage(Hwnd(), int(i));
      LayerWidget* w = page ? LayerWidgetOf(page) : nullptr;
      if (!w) continue;
      QWidget* widget = w->AsWidget();
      if (widget->parentWidget() != containers_[i]) {
        widget->setParent(containers_[i]);
        widget->move(0, 0);
      }
      widget->setVisible(true);
      largest = largest.expandedTo(widget->size());
    }
    for (QWidget* c : containers_) c->setMinimumSize(largest.expandedTo(c->minimumSize()));
    const int current = GetSheetCurrentPage(Hwnd());
    if (current >= 0 && current < tabs_->count()) tabs_->setCurrentIndex(current);
  }

 private:
  // The room the layer's sheet leaves for its pages: its client less the tab row, the margins
  // and the button row, in the pages' scale.
  QSize PageArea() const {
    const RECT page = GetSheetPageRect(Hwnd());
    return Scaled(QRect(0, 0, page.right - page.left, page.bottom - page.top), DialogScale())
        .size();
  }

  QTabWidget* tabs_ = nullptr;
  QWidget* parking_ = nullptr;
  std::vector<QWidget*> containers_;
};

// A page of a sheet: a child dialog shown inside its tab.
class Page final : public QWidget, public LayerWidget {
 public:
  Page(HWND hwnd, QWidget* parent) : QWidget(parent), LayerWidget(hwnd) {}
  QWidget* AsWidget() override { return this; }
  void Sync(WindowChange change) override {
    if (change == WindowChange::Geometry) {
      setFixedSize(ScaledClientSize(Hwnd()));
    } else if (change == WindowChange::Visibility) {
      // The sheet shows the page of the current tab.
    } else {
      LayerWidget::Sync(change);
    }
  }
  void SyncAll() override {
    Sync(WindowChange::Geometry);
    SyncEnabled();
  }
};

}  // namespace

LayerWidget* CreateDialogWidget(HWND hwnd, QWidget* owner) {
  return new Dialog(hwnd, owner);
}

LayerWidget* CreateSheetWidget(HWND hwnd, QWidget* owner) {
  return new Sheet(hwnd, owner);
}

LayerWidget* CreatePageWidget(HWND hwnd, LayerWidget& sheet) {
  auto* page = new Page(hwnd, sheet.ClientArea());
  if (auto* s = dynamic_cast<Sheet*>(&sheet)) {
    // Placed once the sheet knows the page's index (right after its creation).
    QMetaObject::invokeMethod(
        s, [s] { s->SyncPages(); }, Qt::QueuedConnection);
  }
  return page;
}

}  // namespace qtbackend
