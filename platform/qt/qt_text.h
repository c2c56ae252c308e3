// Text between the layer (bytes, UTF-8 where it is valid) and Qt.
#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace qtbackend {

// Decodes UTF-8; a text that is not valid UTF-8 (an old file's Latin-1 names) is read as
// Latin-1, so no byte is lost or turned into a replacement mark.
QString ToQString(std::string_view text);
std::string FromQString(const QString& text);

}  // namespace qtbackend
