// Message boxes as QMessageBox.
#pragma once

#include <string_view>

#include "platform/types.h"

class QWidget;

namespace qtbackend {

// Shows a box and waits for its answer in a nested event loop. With no owner the box is a
// free top-level window, so every other window stays usable; with an owner widget it is modal
// to that window only.
int ShowMessageBox(QWidget* owner, std::string_view text, std::string_view caption, UINT type);

}  // namespace qtbackend
