// The built-in controls as Qt widgets.
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextOption>

#include "platform/dialog.h"
#include "platform/messages.h"
#include "platform/qt/qt_scroll.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_widgets.h"
#include "platform/user.h"
#include "platform/window.h"

namespace qtbackend {
namespace {

QString TextOf(HWND hwnd) {
  return ToQString(GetWindowText(hwnd));
}

// A static's '&' marks a mnemonic and "&&" is a literal ampersand; QLabel shows both as is.
QString WithoutMnemonics(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // "&File" becomes "File" and "A && B" becomes "A & B": the character after an '&' is copied
    // without being tested itself. An '&' at the very end has nothing to mark and is kept.
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

// The program's multi-line texts end their lines with "\r\n"; Qt shows '\n'. A text the
// program set with bare '\n' keeps them.
bool UsesCrLf(const QString& layerText) {
  // A text with no line break counts as "\r\n" too, so the first line break a user types into an
  // empty edit reaches the layer in the program's usual form. Only a text with '\n' and no "\r\n"
  // gives false.
  return layerText.contains(QStringLiteral("\r\n")) || !layerText.contains(QLatin1Char('\n'));
}
QString ForDisplay(const QString& layerText) {
  QString t = layerText;
  return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
QString ForLayer(const QString& shown, bool crlf) {
  QString t = shown;
  return crlf ? t.replace(QLatin1Char('\n'), QStringLiteral("\r\n")) : t;
}

// The layer holds the text that counts. User edits go out through textEdited and ReplaceText,
// layer changes come in through Sync, and both directions compare before they write the selection,
// so that one change does not circle between them.
class LineEdit final : public QLineEdit, public LayerWidget {
 public:
  LineEdit(HWND hwnd, QWidget* parent) : QLineEdit(parent), LayerWidget(hwnd) {
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
      if (IsSyncing()) return;
      const ActionScope scope;
      // Kept in a local because ReplaceText can run program code that destroys the window and this
      // widget with it; after the call no member may be touched until IsWindow has confirmed the
      // handle.
      const HWND h = Hwnd();
      // The layer selects all to replace it; the widget keeps the user's caret meanwhile.
      typing_ = true;
      user::ReplaceText(h, FromQString(text));
      if (!IsWindow(h)) return;
      typing_ = false;
      TellSelection();
    });
    connect(this, &QLineEdit::selectionChanged, this, [this] { TellSelection(); });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { TellSelection(); });
  }
  QWidget* AsWidget() override { return this; }
  void Sync(WindowChange change) override {
    switch (change) {
      case WindowChange::Text: {
        const QString t = TextOf(Hwnd());
        // Setting an equal text would still move the caret and clear the undo history, so the
        // widget is written only on a real difference. A caret at 10 in a text cut to 4 characters
        // ends up at 4.
        if (t != text()) {
          const int cursor = cursorPosition();
          setText(t);
          setCursorPosition(std::min<int>(cursor, int(t.size())));
        }
        break;
      }
      case WindowChange::EditSelection: {
        if (typing_) break;
        DWORD start = 0;
        DWORD end = 0;
        SendMessage(Hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                    reinterpret_cast<LPARAM>(&end));
        // Selecting the same range again would put the caret at its end, even if the user had
        // dragged from right to left.
        if (Selection() == std::pair(start, end)) break;
        if (end > start) {
          setSelection(int(start), int(end - start));
        } else {
          setCursorPosition(int(start));
        }
        break;
      }
      case WindowChange::Style:
        SyncStyle();
        break;
      default:
        LayerWidget::Sync(change);
    }
  }
  void SyncAll() override {
    SyncStyle();
    Sync(WindowChange::Text);
    LayerWidget::SyncAll();
  }

 private:
  std::pair<DWORD, DWORD> Selection() const {
    // Without a selection both ends are the caret, because selectionStart would return -1. With
    // "ell" selected in "hello" the result is 1 and 4.
    if (!hasSelectedText()) return {DWORD(cursorPosition()), DWORD(cursorPosition())};
    const auto start = DWORD(selectionStart());
    return {start, start + DWORD(selectedText().size())};
  }
  // The layer keeps the selection too: the program's cut, copy and paste act on it.
  void TellSelection() {
    // Qt moves the caret before it reports the new text; see the multi-line edit.
    if (IsSyncing() || text() != TextOf(Hwnd())) return;
    const auto [start, end] = Selection();
    // EM_SETSEL may come back as an EditSelection change; the guard keeps signals from that update
    // from being reported as the user's.
    const SyncGuard guard;
    SendMessage(Hwnd(), EM_SETSEL, WPARAM(start), LPARAM(end));
  }
  void SyncStyle() {
    const DWORD style = StyleOf(Hwnd());
    setReadOnly(style & ES_READONLY);
    setFrame((style & WS_BORDER) != 0);
    setAlignment((style & ES_RIGHT)    ? Qt::AlignRight
                 : (style & ES_CENTER) ? Qt::AlignHCenter
                                       : Qt::AlignLeft);
    const auto limit = SendMessage(Hwnd(), EM_GETLIMITTEXT, 0, 0);
    if (limit > 0 && limit < 32767) setMaxLength(int(limit));
  }
  bool typing_ = false;
};

// Positions in the layer count "\r\n" as two characters, in the widget '\n' as one.
int LayerPosition(const QString& shown, int position, bool crlf) {
  // In "a\nbc" the position before 'c' is 3; one '\n' lies before it, so the layer's position in
  // "a\r\nbc" is 4.
  return position + (crlf ? int(shown.left(position).count(QLatin1Char('\n'))) : 0);
}
int ShownPosition(const QString& layer, int position) {
  // The way back: position 4 in "a\r\nbc" has one pair before it and gives 3. No flag is needed,
  // since a text with bare '\n' contains no pairs to subtract.
  return position - int(layer.left(position).count(QStringLiteral("\r\n")));
}

// Works like LineEdit, with two differences. textChanged also fires when code sets the text, so
// the IsSyncing test is what tells the user's typing from an update, and text and positions are
// converted between the two line-end forms with crlf_.
class MultiLineEdit final : public QPlainTextEdit, public LayerWidget {
 public:
  MultiLineEdit(HWND hwnd, QWidget* parent) : QPlainTextEdit(parent), LayerWidget(hwnd) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
      if (IsSyncing()) return;
      const ActionScope scope;
      const HWND h = Hwnd();
      // The layer selects all to replace it; the widget keeps the user's caret meanwhile.
      typing_ = true;
      user::ReplaceText(h, FromQString(ForLayer(toPlainText(), crlf_)));
      if (!IsWindow(h)) return;
      typing_ = false;
      TellSelection();
    });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { TellSelection(); });
    connect(this, &QPlainTextEdit::selectionChanged, this, [this] { TellSelection(); });
  }
  QWidget* AsWidget() override { return this; }
  void SyncAll() override {
    SyncStyle();
    Sync(WindowChange::Text);
    LayerWidget::SyncAll();
    // In a dialog Tab moves to the next control, as it does from every other control there.
    setTabChangesFocus(GetDialogOf(Hwnd()) != HWND{});
  }
  void Sync(WindowChange change) override {
    switch (change) {
      case WindowChange::Text: {
        const QString layer = TextOf(Hwnd());
        // Updated even when the shown text stays the same, because the later conversions of text
        // and positions depend on it: "a\nb" and "a\r\nb" look alike in the widget.
        crlf_ = UsesCrLf(layer);
        const QString t = ForDisplay(layer);
        if (t != toPlainText()) {
          // A text cut to the limit keeps the caret near where the user was typing.
          const int caret = textCursor().position();
          setPlainText(t);
          QTextCursor c = textCursor();
          c.setPosition(std::min<int>(caret, int(t.size())));
          setTextCursor(c);
        }
        break;
      }
      case WindowChange::EditSelection: {
        if (typing_) break;
        DWORD start = 0;
        DWORD end = 0;
        SendMessage(Hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                    reinterpret_cast<LPARAM>(&end));
        const QString layer = TextOf(Hwnd());
        if (LayerSelection() == std::pair(start, end)) break;
        QTextCursor c = textCursor();
        // The first call moves anchor and caret together to the start; KeepAnchor then moves the
        // caret alone, which selects the range between. Equal ends give a plain caret.
        c.setPosition(ShownPosition(layer, int(start)));
        c.setPosition(ShownPosition(layer, int(end)), QTextCursor::KeepAnchor);
        setTextCursor(c);
        break;
      }
      case WindowChange::Style:
        SyncStyle();
        break;
      default:
        LayerWidget::Sync(change);
    }
  }

 protected:
  // In a dialog Enter belongs to the dialog (its default button) unless the edit wants it.
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && GetDialogOf(Hwnd()) != HWND{} && !(StyleOf(Hwnd()) & ES_WANTRETURN)) {
      // An ignored key event goes on to the parent widget, so Enter can reach the dialog without
      // adding a line here.
      event->ignore();
      return;
    }
    QPlainTextEdit::keyPressEvent(event);
  }

 private:
  std::pair<DWORD, DWORD> LayerSelection() const {
    const QString shown = toPlainText();
    const QTextCursor c = textCursor();
    return {DWORD(LayerPosition(shown, c.selectionStart(), crlf_)),
            DWORD(LayerPosition(shown, c.selectionEnd(), crlf_))};
  }
  void TellSelection() {
    // Qt moves the caret before it reports the new text; the layer hears of the caret once
    // it holds that text, or it would clamp the caret into the old one.
    if (IsSyncing() || ForLayer(toPlainText(), crlf_) != TextOf(Hwnd())) return;
    const auto [start, end] = LayerSelection();
    const SyncGuard guard;
    SendMessage(Hwnd(), EM_SETSEL, WPARAM(start), LPARAM(end));
  }
  void SyncStyle() {
    const DWORD style = StyleOf(Hwnd());
    setReadOnly(style & ES_READONLY);
    setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    setLineWrapMode((style & ES_AUTOHSCROLL) ? NoWrap : WidgetWidth);
    // Scroll bars only where the style asks for them: an edit without them is a plain box
    // (a grid cell, or a text whose window scrolls it).
    setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn
                                                    : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
    // QPlainTextEdit has no alignment setter of its own, so alignment goes through the document.
    // The current option is read, changed and written back to keep its other settings.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment((style & ES_RIGHT)    ? Qt::AlignRight
                        : (style & ES_CENTER) ? Qt::AlignHCenter
                                              : Qt::AlignLeft);
    document()->setDefaultTextOption(option);
  }
  // The line-end form of the layer's last text; true until one arrives, which matches what
  // UsesCrLf says of an empty text.
  bool crlf_ = true;
  bool typing_ = false;
};

// Buttons never change their own check state: the layer does (automatic kinds) or the program
// (plain kinds), and the widget shows it. Focus moves and arrow keys never click them.
template <class Base>
class CheckableButton final : public Base, public LayerWidget {
 public:
  CheckableButton(HWND hwnd, QWidget* parent) : Base(parent), LayerWidget(hwnd) {
    this->setCheckable(true);
    // Qt would otherwise uncheck sibling radio buttons by itself, although the layer decides which
    // one of a group is checked.
    this->setAutoExclusive(false);
    QObject::connect(this, &QAbstractButton::clicked, this, [this] {
      if (IsSyncing()) return;
      const ActionScope scope;
      const HWND h = Hwnd();
      user::Click(h);
      // Shows the layer's state after the click, whether or not the click changed it; the handle
      // is tested first because the program may have closed the window in response.
      if (IsWindow(h)) Sync(WindowChange::Check);
    });
  }
  QWidget* AsWidget() override { return this; }
  void Sync(WindowChange change) override {
    if (change == WindowChange::Text) {
      this->setText(TextOf(Hwnd()));
    } else if (change == WindowChange::Check) {
      this->setChecked(SendMessage(Hwnd(), BM_GETCHECK, 0, 0) == LRESULT(BST_CHECKED));
    } else {
      LayerWidget::Sync(change);
    }
  }
  void SyncAll() override {
    Sync(WindowChange::Text);
    Sync(WindowChange::Check);
    LayerWidget::SyncAll();
  }

 protected:
  // Qt calls this on a click, before it emits clicked. Left empty, it keeps the shown mark as it
  // was until Sync has asked the layer.
  void nextCheckState() override {}
};

class PushButton final : public QPushButton, public LayerWidget {
 public:
  PushButton(HWND hwnd, QWidget* parent) : QPushButton(parent), LayerWidget(hwnd) {
    // Enter is the dialog's to map (focused or default button), never Qt's own default logic.
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] {
      if (IsSyncing()) return;
      const ActionScope scope;
      // A click on OK or Cancel may close the dialog and delete this button, so nothing after the
      // call uses the widget.
      user::Click(Hwnd());
    });
  }
  QWidget* AsWidget() override { return this; }
  void Sync(WindowChange change) override {
    if (change == WindowChange::Text) {
      setText(TextOf(Hwnd()));
    } else if (change == WindowChange::Style || change == WindowChange::DefaultButton) {
      SyncDefault();
    } else {
      LayerWidget::Sync(change);
    }
  }
  void SyncAll() override {
    Sync(WindowChange::Text);
    SyncDefault();
    LayerWidget::SyncAll();
  }

 private:
  // The dialog's answer overrides the button's own style. If DM_GETDEFID reports id 1, the button
  // with id 1 is marked and one with id 2 is not, even if it has BS_DEFPUSHBUTTON. The style
  // decides outside a dialog or when no default id is reported.
  void SyncDefault() {
    bool isDefault = (StyleOf(Hwnd()) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    if (const HWND dlg = GetDialogOf(Hwnd())) {
      const auto defId = SendMessage(dlg, DM_GETDEFID, 0, 0);
      if (HIWORD(std::uintptr_t(defId)) == DC_HASDEFID) {
        isDefault = LOWORD(std::uintptr_t(defId)) == GetDlgCtrlID(Hwnd());
      }
    }
    setDefault(isDefault);
  }
};

class GroupBox final : public QGroupBox, public LayerWidget {
 public:
  GroupBox(HWND hwnd, QWidget* parent) : QGroupBox(parent), LayerWidget(hwnd) {
    // A frame drawn behind its sibling controls; it takes no clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }
  QWidget* AsWidget() override { return this; }
  void Sync(WindowChange change) override {
    if (change == WindowChange::Text) {
      setTitle(TextOf(Hwnd()));
    } else {
      LayerWidget::Sync(change);
    }
  }
  void SyncAll() override {
    Sync(WindowChange::Text);
    LayerWidget::SyncAll();
    lower();
  }
};

class Static final : public QLabel, public LayerWidget {
 public:
  Static(HWND hwnd, QWidget* parent) : QLabel(parent), LayerWidget(hwnd) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    const DWORD style = StyleOf(hwnd) & 0x3;
    setAlignment(Qt::AlignTop | (style == SS_CENTER  ? Qt::AlignHCenter
                                 : style == SS_RIGHT ? Qt::AlignRight
                                                     : Qt::AlignLeft));
  }
  QWidget* AsWidget() override { return this; }
  void Sync(WindowChange change) override {
    if (change == WindowChange::Text) {
      setText(WithoutMnemonics(TextOf(Hwnd())));
    } else {
      LayerWidget::Sync(change);
    }
  }
  void SyncAll() override {
    Sync(WindowChange::Text);
    LayerWidget::SyncAll();
  }
};

// The layer owns the items and the selection, and this widget is refilled from it. In a
// multiple-selection list a press is reported through itemPressed; in a single-selection list a
// changed row is reported through currentRowChanged, and the press that follows finds it already
// selected.
class ListBox final : public QListWidget, public LayerWidget {
 public:
  ListBox(HWND hwnd, QWidget* parent) : QListWidget(parent), LayerWidget(hwnd) {
    multi_ = (StyleOf(hwnd) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    setSelectionMode(multi_ ? MultiSelection : SingleSelection);
    connect(this, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
      if (IsSyncing() || !item) return;
      // A press in a single-selection list has already moved the current row.
      if (!multi_ && SendMessage(Hwnd(), LB_GETCURSEL, 0, 0) == row(item)) return;
      const ActionScope scope;
      const HWND h = Hwnd();
      user::SelectListItem(h, row(item));
      // In a multiple-selection list Qt toggles the row by itself; reading the layer again makes
      // the widget show the layer's result.
      if (IsWindow(h)) Sync(WindowChange::ListSelection);
    });
    connect(this, &QListWidget::currentRowChanged, this, [this](int current) {
      // Keyboard moves in a single-selection list; clicks come through itemPressed.
      if (IsSyncing() || multi_ || current < 0) return;
      if (SendMessage(Hwnd(), LB_GETCURSEL, 0, 0) == current) return;
      const ActionScope scope;
      user::SelectListItem(Hwnd(), current);
    });
  }
  QWidget* AsWidget() override { return this; }
  void Sync(WindowChange change) override {
    if (change == WindowChange::ListItems) {
      SyncItems();
    } else if (change == WindowChange::ListSelection) {
      SyncSelection();
    } else {
      LayerWidget::Sync(change);
    }
  }
  void SyncAll() override {
    SyncItems();
    LayerWidget::SyncAll();
  }

 private:
  void SyncItems() {
    const SyncGuard guard;
    clear();
    const auto count = SendMessage(Hwnd(), LB_GETCOUNT, 0, 0);
    for (WPARAM i = 0; LRESULT(i) < count; ++i) {
      const auto length = SendMessage(Hwnd(), LB_GETTEXTLEN, i, 0);
      // LB_GETTEXTLEN leaves out the terminating zero: "abc" needs 4 bytes and is cut back to 3
      // below. An error gives a one-byte buffer; the item is still added, so rows keep the layer's
      // numbering.
      std::string text(std::size_t(std::max<LRESULT>(length, 0)) + 1, '\0');
      SendMessage(Hwnd(), LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
      text.resize(std::strlen(text.c_str()));
      addItem(ToQString(text));
    }
    SyncSelection();
  }
  void SyncSelection() {
    const SyncGuard guard;
    if (multi_) {
      for (int i = 0; i < count(); ++i) {
        // Greater than zero, because LB_GETSEL reports an error as a negative number, which must
        // not select the row.
        item(i)->setSelected(SendMessage(Hwnd(), LB_GETSEL, WPARAM(i), 0) > 0);
      }
      return;
    }
    const auto current = SendMessage(Hwnd(), LB_GETCURSEL, 0, 0);
    if (current >= 0 && current < count()) {
      setCurrentRow(int(current));
    } else {
      clearSelection();
      // With no current row left, a later move to any row is a change and raises
      // currentRowChanged.
      setCurrentRow(-1);
    }
  }
  bool multi_ = false;
};

class ScrollBarControl final : public QScrollBar, public LayerWidget {
 public:
  ScrollBarControl(HWND hwnd, QWidget* parent)
      : QScrollBar((StyleOf(hwnd) & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent),
        LayerWidget(hwnd),
        bridge_(*this, hwnd, SB_CTL) {}
  QWidget* AsWidget() override { return this; }
  void Sync(WindowChange change) override {
    if (change == WindowChange::Scroll) {
      bridge_.Sync();
    } else {
      LayerWidget::Sync(change);
    }
  }
  void SyncAll() override {
    bridge_.Sync();
    LayerWidget::SyncAll();
  }

 private:
  // As a member it is built after the QScrollBar base it refers to and destroyed before it.
  ScrollBridge bridge_;
};

class ProgressBar final : public QProgressBar, public LayerWidget {
 public:
  ProgressBar(HWND hwnd, QWidget* parent) : QProgressBar(parent), LayerWidget(hwnd) {
    setTextVisible(false);
  }
  QWidget* AsWidget() override { return this; }
  void Sync(WindowChange change) override {
    if (change == WindowChange::Progress) {
      const auto low = SendMessage(Hwnd(), PBM_GETRANGE, TRUE, 0);
      const auto high = SendMessage(Hwnd(), PBM_GETRANGE, FALSE, 0);
      // The range is set before the position, because QProgressBar ignores a value outside its
      // range; max keeps the upper end from falling below the lower.
      setRange(int(low), int(std::max(low, high)));
      setValue(int(SendMessage(Hwnd(), PBM_GETPOS, 0, 0)));
    } else {
      LayerWidget::Sync(change);
    }
  }
  void SyncAll() override {
    Sync(WindowChange::Progress);
    LayerWidget::SyncAll();
  }
};

}  // namespace

// Class and style are read once, at creation, so a later style change cannot turn a control into
// another kind of widget. Null means the class is none of the built-in controls, and a caller must
// be ready for it. A parent, when given, owns the new widget.
LayerWidget* CreateControlWidget(HWND hwnd, QWidget* parent) {
  const DWORD style = StyleOf(hwnd);
  if (ClassIs(hwnd, EDIT_CLASS)) {
    if (style & ES_MULTILINE) return new MultiLineEdit(hwnd, parent);
    return new LineEdit(hwnd, parent);
  }
  if (ClassIs(hwnd, BUTTON_CLASS)) {
    switch (style & BS_TYPEMASK) {
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
        return new CheckableButton<QCheckBox>(hwnd, parent);
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON:
        return new CheckableButton<QRadioButton>(hwnd, parent);
      case BS_GROUPBOX:
        return new GroupBox(hwnd, parent);
      default:
        return new PushButton(hwnd, parent);
    }
  }
  if (ClassIs(hwnd, STATIC_CLASS)) return new Static(hwnd, parent);
  if (ClassIs(hwnd, LISTBOX_CLASS)) return new ListBox(hwnd, parent);
  if (ClassIs(hwnd, SCROLLBAR_CLASS)) return new ScrollBarControl(hwnd, parent);
  if (ClassIs(hwnd, PROGRESS_CLASS)) return new ProgressBar(hwnd, parent);
  return nullptr;
}

}  // namespace qtbackend
