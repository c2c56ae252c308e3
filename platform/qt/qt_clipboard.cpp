/*
 * Mirrors text in both directions between the layer's clipboard and the system's: a change signal
 * pulls system text in, and PublishLayerClipboard pushes the layer's text out. Both record the
 * shared text in g_last, so text just taken in is not sent straight back. Publishing does nothing
 * until InstallClipboardMirror has run.
 */
#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <string>

#include "platform/messages.h"
#include "platform/qt/qt_text.h"
#include "platform/window.h"

namespace qtbackend {
namespace {

std::string g_last;  // the text both sides agree on
// setText can emit dataChanged at once; this keeps the echo from being taken in again.
bool g_publishing = false;
bool g_installed = false;
QMetaObject::Connection g_connection;

void TakeSystemClipboard() {
  if (g_publishing) return;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasText()) return;
  g_last = FromQString(data->text());
  SetClipboardText(g_last);
}

}  // namespace

void InstallClipboardMirror() {
  g_installed = true;
  g_last.clear();
  g_connection = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                                  &TakeSystemClipboard);
  TakeSystemClipboard();
}

void UninstallClipboardMirror() {
  QObject::disconnect(g_connection);
  g_installed = false;
}

void PublishLayerClipboard() {
  if (!g_installed || !IsClipboardFormatAvailable(CF_TEXT)) return;
  std::string text = GetClipboardText();
  if (text == g_last) return;
  g_last = std::move(text);
  g_publishing = true;
  QGuiApplication::clipboard()->setText(ToQString(g_last));
  g_publishing = false;
}

}  // namespace qtbackend
