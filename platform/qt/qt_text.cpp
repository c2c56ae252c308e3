/*
 * Converts byte text to QString and back; as writing is always UTF-8, a lone byte E9 read as
 * Latin-1 returns as C3 A9.
 */
#include "platform/qt/qt_text.h"

#include <QStringDecoder>

namespace qtbackend {

QString ToQString(std::string_view text) {
  const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded = utf8(bytes);
  if (!utf8.hasError()) return decoded;
  return QString::fromLatin1(bytes);
}

std::string FromQString(const QString& text) {
  return text.toUtf8().toStdString();
}

}  // namespace qtbackend
