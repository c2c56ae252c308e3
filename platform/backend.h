// The back end that shows the layer's state. The headless back end (the default) shows
// nothing and lets a test script answer every box and dialog; the Qt back end shows real
// widgets.
#pragma once

#include <string_view>

#include "platform/types.h"

class Backend {
 public:
  virtual ~Backend() = default;
  virtual int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption,
                             UINT type) = 0;
  virtual void WaitCursorChanged(bool shown) = 0;
};

// The back end in use; never null.
Backend& CurrentBackend();
// Installs a back end (the layer does not own it); nullptr puts the headless one back.
void SetBackend(Backend* backend);
