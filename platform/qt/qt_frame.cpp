// Windows of the program's own classes: top-level frames with their menu bar and scroll
// bars, and child windows (row holders, panes). Their client area shows what the window's
// paints drew (qt_paint.h).
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <cstdlib>
#include <optional>

#include "platform/qt/qt_activation.h"
#include "platform/qt/qt_menus.h"
#include "platform/qt/qt_paint.h"
#include "platform/qt/qt_scroll.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_widgets.h"
#include "platform/user.h"
#include "platform/window.h"

namespace qtbackend {
namespace {

// The height of a window manager's title bar, which the window's own size does not count.
constexpr int kTitleAllowance = 32;

// A key that scrolls: a line or a page, or (toEnd) as far as the steps of `code` go.
struct ScrollKey {
  int bar;
  WORD code;
  bool toEnd = false;
};

std::optional<ScrollKey> ScrollKeyOf(int key) {
  switch (key) {
    case Qt::Key_Up:
      return ScrollKey{SB_VERT, SB_LINEUP};
    case Qt::Key_Down:
      return ScrollKey{SB_VERT, SB_LINEDOWN};
    case Qt::Key_Left:
      return ScrollKey{SB_HORZ, SB_LINELEFT};
    case Qt::Key_Right:
      return ScrollKey{SB_HORZ, SB_LINERIGHT};
    case Qt::Key_PageUp:
      return ScrollKey{SB_VERT, SB_PAGEUP};
    case Qt::Key_PageDown:
      return ScrollKey{SB_VERT, SB_PAGEDOWN};
    case Qt::Key_Home:
      return ScrollKey{SB_VERT, SB_PAGEUP, true};
    case Qt::Key_End:
      return ScrollKey{SB_VERT, SB_PAGEDOWN, true};
    default:
      return std::nullopt;
  }
}

// Translates the keys a client area passes on. Anything else gives nullopt, and Client leaves that
// key to Qt.
std::optional<WPARAM> VirtualKey(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Tab:
      return VK_TAB;
    default:
      if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
        // Qt's codes for digits and letters are their ASCII values, as are the virtual keys: Key_A
        // and 'A' are both 0x41, so no table is needed.
        return WPARAM(key);
      }
      return std::nullopt;
  }
}

// The frame decorations the window's style asks for; without a system menu there is no close
// box.
Qt::WindowFlags FlagsFor(DWORD style) {
  // CustomizeWindowHint switches off Qt's default decorations; only those added below appear.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  // WS_CAPTION is made of two bits, one of them WS_BORDER. Testing for non-zero would give a
  // merely bordered window a title bar, so the whole mask is compared.
  if ((style & WS_CAPTION) == WS_CAPTION) flags |= Qt::WindowTitleHint;
  if (style & WS_SYSMENU) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
  }
  // Without a caption and without a sizing border there is nothing left for the window manager to
  // draw.
  if ((style & WS_CAPTION) != WS_CAPTION && !(style & WS_THICKFRAME)) {
    flags |= Qt::FramelessWindowHint;
  }
  return flags;
}

// The client area: the window's painted image, white where nothing was painted.
class Client final : public QWidget {
 public:
  Client(HWND hwnd, QWidget* parent) : QWidget(parent), hwnd_(hwnd) {
    // Promises Qt that paintEvent covers every pixel, so Qt does not erase first; the white fill
    // there keeps the promise where the image is missing or smaller.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QImage& image = BackingImage(hwnd_);
    if (!image.isNull()) painter.drawImage(0, 0, image);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const ActionScope scope;
    // The position is relative to this widget, which starts below the menu bar, so it already is a
    // client coordinate.
    const QPoint p = event->position().toPoint();
    user::LeftClick(hwnd_, p.x(), p.y());
  }
  void keyPressEvent(QKeyEvent* event) override {
    const auto key = VirtualKey(event->key());
    // QWidget ignores the key, which lets it go on to the parent widget.
    if (!key) return QWidget::keyPressEvent(event);
    const ActionScope scope;
    user::PressKey(hwnd_, *key);
  }

 private:
  HWND hwnd_;
};

class Frame final : public QWidget, public LayerWidget {
 public:
  Frame(HWND hwnd, QWidget* parent)
      : QWidget(parent, parent ? Qt::WindowFlags() : Qt::Window), LayerWidget(hwnd) {
    client_ = new Client(hwnd, this);
    const DWORD style = StyleOf(hwnd);
    // The style at creation decides whether a bar exists at all; later changes only show or hide
    // it.
    if (style & WS_VSCROLL) vbar_ = AddBar(Qt::Vertical, SB_VERT, vbridge_);
    if (style & WS_HSCROLL) hbar_ = AddBar(Qt::Horizontal, SB_HORZ, hbridge_);
    if (isWindow()) {
      setWindowFlags(FlagsFor(style));
      menuBar_ = new QMenuBar(this);
      menus_ = new MenuMirror(*menuBar_, hwnd);
      setAttribute(Qt::WA_DeleteOnClose, false);
    }
  }
  QWidget* AsWidget() override { return this; }
  QWidget* ClientArea() override { return client_; }

  void Sync(WindowChange change) override {
    switch (change) {
      case WindowChange::Text:
        if (isWindow()) setWindowTitle(ToQString(GetWindowText(Hwnd())));
        break;
      case WindowChange::Geometry:
        SyncGeometry();
        break;
      case WindowChange::Visibility:
        if (isWindow()) {
          const bool shown = (GetWindowLongPtr(Hwnd(), GWL_STYLE) & WS_VISIBLE) != 0;
          if (shown && !everShown_) {
            everShown_ = true;
            PlaceClearOfMenuBars();
          }
          setVisible(shown);
        } else {
          LayerWidget::Sync(change);
        }
        break;
      case WindowChange::Scroll:
        SyncScrollBars();
        break;
      case WindowChange::MenuBar:
        if (menus_) menus_->Build();
        Place();
        break;
      case WindowChange::Invalidated:
        // The layer sends WM_PAINT from its loop; the widget updates when that paint ends.
        break;
      case WindowChange::Activation:
        if (isWindow()) LayerActivated(*this);
        break;
      case WindowChange::Focus:
        if (!client_->hasFocus()) client_->setFocus(Qt::OtherFocusReason);
        break;
      default:
        LayerWidget::Sync(change);
    }
  }

  void SyncAll() override {
    // The order matters: menu and scroll bars come before the geometry because their sizes are
    // added to the client's, and visibility comes last so that the window first appears complete
    // and at its final size.
    Sync(WindowChange::Text);
    if (menus_) menus_->Build();
    SyncScrollBars();
    SyncGeometry();
    LayerWidget::SyncEnabled();
    Sync(WindowChange::Visibility);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (Border() == 0) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  void resizeEvent(QResizeEvent*) override {
    Place();
    if (IsSyncing() || !isWindow()) return;
    // The user resized the window: the layer's window grows by as much as the client did.
    RECT window{};
    RECT client{};
    GetWindowRect(Hwnd(), &window);
    GetClientRect(Hwnd(), &client);
    const QSize shown = ClientSize();
    const int dx = shown.width() - (client.right - client.left);
    const int dy = shown.height() - (client.bottom - client.top);
    if (dx == 0 && dy == 0) return;
    FollowDesktop({window.left, window.top, window.right + dx, window.bottom + dy});
  }
  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    // The desktop brought the window to the front: the layer's active window follows.
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow() &&
        !IsSyncing()) {
      DesktopActivated(Hwnd(), *this);
    }
  }
  void moveEvent(QMoveEvent*) override {
    if (IsSyncing() || !isWindow()) return;
    RECT window{};
    GetWindowRect(Hwnd(), &window);
    const QPoint at = pos();
    if (at.x() == window.left && at.y() == window.top) return;
    FollowDesktop({at.x(), at.y(), at.x() + (window.right - window.left),
                   at.y() + (window.bottom - window.top)});
  }
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    const ActionScope scope;
    user::Close(Hwnd());
  }
  // Keys that the focused control left alone scroll the window, as its scroll bars do.
  void keyPressEvent(QKeyEvent* event) override {
    const std::optional<ScrollKey> key = ScrollKeyOf(event->key());
    if (!key || !HasRange(key->bar)) return QWidget::keyPressEvent(event);
    const ActionScope scope;
    if (key->toEnd) {
      ScrollToEnd(key->bar, key->code);
    } else {
      user::Scroll(Hwnd(), key->bar, key->code);
    }
  }
  // Three lines a notch; Shift or a sideways wheel scrolls horizontally.
  void wheelEvent(QWheelEvent* event) override {
    const QPoint delta = event->angleDelta();
    const bool sideways =
        std::abs(delta.x()) > std::abs(delta.y()) || (event->modifiers() & Qt::ShiftModifier);
    const int bar = sideways ? SB_HORZ : SB_VERT;
    if (!HasRange(bar)) return event->ignore();
    wheelRest_ += delta.x() + delta.y();
    const int lines = 3 * (wheelRest_ / QWheelEvent::DefaultDeltasPerStep);
    wheelRest_ %= QWheelEvent::DefaultDeltasPerStep;
    const ActionScope scope;
    const HWND h = Hwnd();
    for (int i = 0; i < std::abs(lines) && IsWindow(h); ++i) {
      user::Scroll(h, bar, lines > 0 ? SB_LINEUP : SB_LINEDOWN);
    }
    event->accept();
  }

 private:
  // The desktop moved or resized the window (the user, or the window manager maximising or
  // restoring it): the layer follows, and the geometry it then reports is not sent back.
  void FollowDesktop(const RECT& windowRect) {
    const ActionScope scope;
    const bool outer = followingDesktop_;
    followingDesktop_ = true;
    user::MoveTo(Hwnd(), windowRect);
    followingDesktop_ = outer;
  }

  // A window shown for the first time leaves the menu bars of the windows already shown in
  // view: it opens below them, and the layer learns where it stands once it is on the screen.
  void PlaceClearOfMenuBars() {
    const QRect mine(pos(), size() + QSize(0, kTitleAllowance));
    int below = mine.top();
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* other = dynamic_cast<Frame*>(w);
      if (!other || other == this || !other->isVisible() || !other->menuBar_ ||
          !other->menuBar_->isVisible()) {
        continue;
      }
      const QRect bar(other->menuBar_->mapToGlobal(QPoint(0, 0)), other->menuBar_->size());
      if (bar.intersects(mine)) below = std::max(below, bar.bottom() + 1);
    }
    if (below == mine.top()) return;
    move(mine.left(), below);
    QTimer::singleShot(0, this, [this] {
      RECT window{};
      GetWindowRect(Hwnd(), &window);
      const QPoint at = pos();
      if (at.x() == window.left && at.y() == window.top) return;
      FollowDesktop({at.x(), at.y(), at.x() + (window.right - window.left),
                     at.y() + (window.bottom - window.top)});
    });
  }

  bool HasRange(int bar) const {
    if (!(bar == SB_VERT ? vbar_ : hbar_)) return false;
    int low = 0;
    int high = 0;
    GetScrollRange(Hwnd(), bar, &low, &high);
    return high > low;
  }

  // Home and End: page steps until the window's own scrolling stops moving (the windows
  // know line and page steps and thumb drops, whose meaning differs between windows).
  void ScrollToEnd(int bar, WORD code) {
    const HWND h = Hwnd();
    int low = 0;
    int high = 0;
    GetScrollRange(h, bar, &low, &high);
    for (int step = 0; step <= high - low && IsWindow(h); ++step) {
      const int before = GetScrollPos(h, bar);
      user::Scroll(h, bar, code);
      if (!IsWindow(h) || GetScrollPos(h, bar) == before) break;
    }
  }

  // The bridge is handed back through the reference, so a bar and its bridge are set together.
  QScrollBar* AddBar(Qt::Orientation orientation, int bar, ScrollBridge*& bridge) {
    auto* scrollBar = new QScrollBar(orientation, this);
    bridge = new ScrollBridge(*scrollBar, Hwnd(), bar);
    return scrollBar;
  }

  int MenuHeight() const {
    return menuBar_ && !menuBar_->actions().isEmpty() ? menuBar_->sizeHint().height() : 0;
  }
  int BarWidth(const QScrollBar* bar) const {
    return bar && !bar->isHidden() ? bar->sizeHint().width() : 0;
  }
  int BarHeight(const QScrollBar* bar) const {
    return bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
  }
  // A bordered child window (a caption strip, a button bar) has a one-pixel line round its
  // client area, as the layer counts it.
  int Border() const { return !isWindow() && (StyleOf(Hwnd()) & WS_BORDER) ? 1 : 0; }
  QSize ClientSize() const {
    return QSize(width() - BarWidth(vbar_) - 2 * Border(),
                 height() - MenuHeight() - BarHeight(hbar_) - 2 * Border());
  }

  void Place() {
    const int top = MenuHeight();
    if (menuBar_) {
      menuBar_->setVisible(top > 0);
      menuBar_->setGeometry(0, 0, width(), top);
    }
    const QSize client = ClientSize();
    const int b = Border();
    client_->setGeometry(b, top + b, client.width(), client.height());
    if (vbar_) vbar_->setGeometry(b + client.width(), top + b, BarWidth(vbar_), client.height());
    if (hbar_) {
      hbar_->setGeometry(b, top + b + client.height(), client.width(), BarHeight(hbar_));
    }
  }

  void SyncGeometry() {
    RECT client{};
    GetClientRect(Hwnd(), &client);
    const QSize clientSize(client.right - client.left, client.bottom - client.top);
    const QSize total(clientSize.width() + BarWidth(vbar_) + 2 * Border(),
                      clientSize.height() + MenuHeight() + BarHeight(hbar_) + 2 * Border());
    if (isWindow()) {
      // What the desktop set is shown already; a maximised window keeps the size it was
      // restored from, to go back to it.
      if (followingDesktop_ || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        Place();
        return;
      }
      RECT window{};
      GetWindowRect(Hwnd(), &window);
      move(window.left, window.top);
      // Only a sizing frame lets the user change the size.
      if (StyleOf(Hwnd()) & WS_THICKFRAME) {
        resize(total);
      } else {
        setFixedSize(total);
      }
    } else {
      const QRect r = ChildRect(Hwnd());
      setGeometry(QRect(r.topLeft(), total));
    }
    Place();
  }

  void SyncScrollBars() {
    const auto sync = [this](QScrollBar* bar, ScrollBridge* bridge, int which) {
      if (!bar) return;
      int low = 0;
      int high = 0;
      GetScrollRange(Hwnd(), which, &low, &high);
      // A bar with an empty range is hidden, as the program expects of its windows.
      bar->setHidden(high <= low);
      bridge->Sync();
    };
    sync(vbar_, vbridge_, SB_VERT);
    sync(hbar_, hbridge_, SB_HORZ);
    // Showing or hiding a bar changes the room left for the client.
    Place();
  }

  Client* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  MenuMirror* menus_ = nullptr;
  QScrollBar* vbar_ = nullptr;
  QScrollBar* hbar_ = nullptr;
  ScrollBridge* vbridge_ = nullptr;
  ScrollBridge* hbridge_ = nullptr;
  bool followingDesktop_ = false;
  bool everShown_ = false;
  int wheelRest_ = 0;
};

}  // namespace

LayerWidget* CreateFrameWidget(HWND hwnd, QWidget* parent) {
  return new Frame(hwnd, parent);
}

}  // namespace qtbackend
