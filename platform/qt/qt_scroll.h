// A QScrollBar whose value the layer owns: the user's requests go to the layer as scroll
// codes and the bar then shows the position the program set (which may not move at all).
#pragma once

#include <QScrollBar>

#include "platform/types.h"

namespace qtbackend {

class ScrollBridge : public QObject {
 public:
  // `bar` is SB_HORZ / SB_VERT of `hwnd`, or SB_CTL when `hwnd` is a scroll-bar control.
  ScrollBridge(QScrollBar& scrollBar, HWND hwnd, int bar);
  // Shows the layer's range and position.
  void Sync();

 private:
  void OnAction(int action);
  void OnReleased();

  QScrollBar& scrollBar_;
  HWND hwnd_;
  int bar_;
};

}  // namespace qtbackend
