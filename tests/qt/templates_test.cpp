// Every dialog template of the program as the Qt back end shows it: a picture of each under
// screenshots/templates/, and a layout a user can read in the font actually used. No two
// controls overlap, a control lies either wholly inside a group box's frame (clear of its
// caption) or wholly outside it, every control lies inside the client area, and every text
// fits its control (a static text may wrap within its height).
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/propsheet.h"
#include "platform/qt/qt_windows.h"
#include "platform/resource.h"
#include "platform/window.h"
#include "tests/qt/qt_fixture.h"

namespace {

using qtbackend::HwndOfWidget;
using qtbackend::WidgetOf;

// "&&" is a literal ampersand, a single '&' marks the mnemonic and is not drawn.
QString Drawn(const std::string& text) {
  const QString t = QString::fromStdString(text);
  QString out;
  for (qsizetype i = 0; i < t.size(); ++i) {
    if (t[i] == QLatin1Char('&') && i + 1 < t.size()) ++i;
    out += t[i];
  }
  return out;
}

std::string Label(const DialogTemplate& tpl) {
  std::string label =
      tpl.name.empty() ? "page_" + std::to_string(tpl.number) + "_" + tpl.caption : tpl.name;
  std::replace(label.begin(), label.end(), ' ', '_');
  return label;
}

std::string Describe(const DialogControl& c) {
  return "\"" + c.text + "\" (id " + std::to_string(c.id) + ")";
}

bool IsPage(const DialogTemplate& tpl) {
  return tpl.number != 0 && tpl.name.empty();
}

// One control as shown: its template entry and its widget.
struct Shown {
  const DialogControl* control;
  QWidget* widget;
  QRect rect;  // in the client area's coordinates
};

// The caption and the frame of a group box, as its style draws them.
struct GroupParts {
  QRect label;
  QRect frame;
};

GroupParts PartsOf(const QGroupBox& box, const QRect& at) {
  QStyleOptionGroupBox opt;
  opt.initFrom(&box);
  opt.rect = QRect(QPoint(0, 0), at.size());
  opt.text = box.title();
  opt.lineWidth = 1;
  opt.midLineWidth = 0;
  opt.textAlignment = box.alignment();
  opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  opt.features = QStyleOptionFrame::None;
  const QStyle* style = box.style();
  return {style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, &box)
              .translated(at.topLeft()),
          style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, &box)
              .translated(at.topLeft())};
}

bool IsGroup(const Shown& s) {
  return s.control->kind == ControlKind::GroupBox;
}

// Inside the frame's lines and clear of the caption.
bool InsideGroup(const QRect& r, const GroupParts& g) {
  return g.frame.adjusted(1, 1, -1, -1).contains(r) && !r.intersects(g.label);
}

void CheckTextFits(const Shown& s) {
  const DialogControl& c = *s.control;
  const QFontMetrics fm(s.widget->font());
  const QString text = Drawn(c.text);
  const int advance = fm.horizontalAdvance(text);
  const QStyle* style = s.widget->style();
  const int w = s.rect.width();
  const int h = s.rect.height();
  switch (c.kind) {
    case ControlKind::LText:
    case ControlKind::CText:
    case ControlKind::RText: {
      if (text.isEmpty() || advance <= w) {
        EXPECT_GE(h, fm.height()) << Describe(c) << " is cut off below";
        break;
      }
      const QRect wrapped = fm.boundingRect(QRect(0, 0, w, INT_MAX / 2), Qt::TextWordWrap, text);
      EXPECT_LE(wrapped.width(), w) << Describe(c) << " has a word wider than its control";
      EXPECT_LE(wrapped.height(), h)
          << Describe(c) << " needs " << wrapped.height() << " px of height, has " << h;
      break;
    }
    case ControlKind::CheckBox:
    case ControlKind::AutoCheckBox:
    case ControlKind::RadioButton:
    case ControlKind::AutoRadioButton: {
      const bool radio =
          c.kind == ControlKind::RadioButton || c.kind == ControlKind::AutoRadioButton;
      const int indicator =
          style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                             nullptr, s.widget);
      const int indicatorHeight = style->pixelMetric(
          radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr,
          s.widget);
      const int spacing = text.isEmpty()
                              ? 0
                              : style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                         : QStyle::PM_CheckBoxLabelSpacing,
                                                   nullptr, s.widget);
      const int needed = indicator + spacing + advance;
      EXPECT_LE(needed, w) << Describe(c) << " needs " << needed << " px, has " << w;
      EXPECT_GE(h, std::max(indicatorHeight, text.isEmpty() ? 0 : fm.height()))
          << Describe(c) << " is cut off below";
      break;
    }
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
      const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, s.widget);
      const int needed = advance + 2 * frame + 2 * fm.averageCharWidth();
      EXPECT_LE(needed, w) << Describe(c) << " needs " << needed << " px, has " << w;
      EXPECT_GE(h, fm.height() + 2 * frame) << Describe(c) << " is cut off below";
      break;
    }
    case ControlKind::GroupBox: {
      const GroupParts g = PartsOf(*static_cast<QGroupBox*>(s.widget), s.rect);
      EXPECT_TRUE(s.rect.contains(g.label))
          << Describe(c) << " caption needs " << g.label.width() << " px, has " << w;
      break;
    }
    case ControlKind::Edit: {
      // One line of text inside the frame.
      const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, s.widget);
      EXPECT_GE(h, fm.height() + 2 * frame) << Describe(c) << " is cut off below";
      break;
    }
    case ControlKind::ListBox:
    case ControlKind::ScrollBar:
      break;
  }
}

void CheckLayout(const std::vector<Shown>& shown, const QSize& client) {
  const QRect area(QPoint(0, 0), client);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const Shown& a = shown[i];
    EXPECT_TRUE(area.contains(a.rect)) << Describe(*a.control) << " lies outside the dialog";
    CheckTextFits(a);
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const Shown& b = shown[j];
      if (!a.rect.intersects(b.rect)) continue;
      const std::string pair = Describe(*a.control) + " and " + Describe(*b.control);
      if (!IsGroup(a) && !IsGroup(b)) {
        ADD_FAILURE() << pair << " overlap";
        continue;
      }
      // One inside the other's frame (nested group boxes likewise).
      const auto inside = [](const Shown& inner, const Shown& group) {
        if (!IsGroup(group)) return false;
        const GroupParts g = PartsOf(*static_cast<QGroupBox*>(group.widget), group.rect);
        return InsideGroup(inner.rect, g);
      };
      EXPECT_TRUE(inside(a, b) || inside(b, a)) << pair << ": one straddles the other's frame";
    }
  }
}

// The controls of a dialog or page window with their widgets, in template order.
std::vector<Shown> ShownControls(const DialogTemplate& tpl, HWND hDlg) {
  const std::vector<HWND> children = GetChildWindows(hDlg);
  EXPECT_EQ(children.size(), tpl.controls.size());
  std::vector<Shown> shown;
  for (std::size_t i = 0; i < children.size() && i < tpl.controls.size(); ++i) {
    QWidget* w = WidgetOf(children[i]);
    EXPECT_NE(w, nullptr) << Describe(tpl.controls[i]);
    if (w) shown.push_back({&tpl.controls[i], w, w->geometry()});
  }
  return shown;
}

INT_PTR QuietProc(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

void Picture(QWidget& window, const DialogTemplate& tpl) {
  QDir().mkpath(QStringLiteral(PELKI_SCREENSHOTS "/templates"));
  qttest::SaveScreenshot(window, "templates/" + Label(tpl));
}

void CheckDialog(const DialogTemplate& tpl) {
  bool seen = false;
  qttest::WhenIdle([&] {
    qttest::Settle();
    auto* dialog = qttest::TopLevel<QDialog>();
    ASSERT_NE(dialog, nullptr);
    const HWND hDlg = HwndOfWidget(dialog);
    seen = true;
    Picture(*dialog, tpl);
    CheckLayout(ShownControls(tpl, hDlg), dialog->size());
    EndDialog(hDlg, 0);
  });
  const std::string name = tpl.name;
  EXPECT_EQ(DialogBox(HINSTANCE{}, name, HWND{}, QuietProc), 0);
  EXPECT_TRUE(seen);
}

// A page is shown in a sheet of its own, as the program's sheets hold it.
void CheckPage(const DialogTemplate& tpl) {
  bool seen = false;
  qttest::WhenIdle([&] {
    qttest::Settle();
    auto* sheet = qttest::TopLevel<QDialog>();
    ASSERT_NE(sheet, nullptr);
    const HWND hSheet = HwndOfWidget(sheet);
    const HWND hPage = GetSheetPage(hSheet, 0);
    QWidget* page = WidgetOf(hPage);
    ASSERT_NE(page, nullptr);
    seen = true;
    Picture(*sheet, tpl);
    CheckLayout(ShownControls(tpl, hPage), page->size());
    // The sheet's button box stands for the layer's own OK and Cancel, which stay hidden.
    int shownOk = 0;
    for (const QPushButton* b : sheet->findChildren<QPushButton*>()) {
      shownOk += b->isVisibleTo(sheet) && b->text() == QStringLiteral("OK") ? 1 : 0;
    }
    EXPECT_EQ(shownOk, 1);
    SendMessage(hSheet, PSM_PRESSBUTTON, IDCANCEL, 0);
  });
  PROPSHEETHEADER header;
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW;
  header.pszCaption = "Debug Print Options";
  PROPSHEETPAGE p;
  p.dwFlags = PSP_USETITLE;
  p.pszTemplate = "#" + std::to_string(tpl.number);
  p.pszTitle = tpl.caption;
  p.pfnDlgProc = QuietProc;
  header.pages.push_back(p);
  EXPECT_EQ(PropertySheet(header), 0);
  EXPECT_TRUE(seen);
}

// The command a key sent to the focused control gave the dialog's procedure, or -1.
int g_commandId = -1;

INT_PTR RecordingProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return FALSE;
  g_commandId = LOWORD(wParam);
  EndDialog(hDlg, 1);
  return TRUE;
}

// The command Return gives, as the layer maps it: a focused push button, else the default
// button, else IDOK.
int ReturnCommand(HWND hDlg) {
  const HWND focus = GetFocus();
  const auto type = static_cast<DWORD>(GetWindowLongPtr(focus, GWL_STYLE)) & BS_TYPEMASK;
  if (GetParent(focus) == hDlg && GetClassName(focus) == "button" &&
      (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON)) {
    return GetDlgCtrlID(focus);
  }
  const auto def = static_cast<std::uintptr_t>(SendMessage(hDlg, DM_GETDEFID, 0, 0));
  return HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
}

// Presses `key` where the keyboard focus is, as a user does, once the dialog is up.
int CommandOfKey(const DialogTemplate& tpl, Qt::Key key) {
  g_commandId = -1;
  int expected = -2;
  qttest::WhenIdle([&] {
    qttest::Settle();
    auto* dialog = qttest::TopLevel<QDialog>();
    ASSERT_NE(dialog, nullptr);
    const HWND hDlg = HwndOfWidget(dialog);
    expected = key == Qt::Key_Escape ? IDCANCEL : ReturnCommand(hDlg);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no control has the keyboard";
    EXPECT_EQ(focus->window(), dialog) << "the keyboard is outside the dialog";
    QTest::keyClick(focus, key);
    if (IsWindow(hDlg) && !IsDialogEnded(hDlg)) EndDialog(hDlg, 0);
  });
  DialogBox(HINSTANCE{}, tpl.name, HWND{}, RecordingProc);
  EXPECT_EQ(g_commandId, expected);
  return g_commandId;
}

using QtTemplatesTest = QtBackendTest;

TEST_F(QtTemplatesTest, ReturnPressesTheDefaultButtonAndEscapeCancelsInEveryDialog) {
  for (const DialogTemplate* tpl : AllDialogTemplates()) {
    if (IsPage(*tpl)) continue;
    SCOPED_TRACE(Label(*tpl));
    CommandOfKey(*tpl, Qt::Key_Return);
    EXPECT_EQ(CommandOfKey(*tpl, Qt::Key_Escape), IDCANCEL);
  }
}

TEST_F(QtTemplatesTest, EveryTemplateShowsLegibleControlsApartInsideItsDialog) {
  const std::vector<const DialogTemplate*> all = AllDialogTemplates();
  // The program's dialogs and the five debug-print pages at the least.
  ASSERT_GE(all.size(), 30u);
  int pages = 0;
  for (const DialogTemplate* tpl : all) {
    SCOPED_TRACE(Label(*tpl));
    if (IsPage(*tpl)) {
      ++pages;
      CheckPage(*tpl);
    } else {
      CheckDialog(*tpl);
    }
  }
  EXPECT_EQ(pages, 5);
}

}  // namespace
