#include "platform/qt/qt_scroll.h"

#include "platform/messages.h"
#include "platform/qt/qt_windows.h"
#include "platform/user.h"
#include "platform/window.h"

namespace qtbackend {

ScrollBridge::ScrollBridge(QScrollBar& scrollBar, HWND hwnd, int bar)
    : QObject(&scrollBar), scrollBar_(scrollBar), hwnd_(hwnd), bar_(bar) {
  connect(&scrollBar_, &QAbstractSlider::actionTriggered, this, &ScrollBridge::OnAction);
  connect(&scrollBar_, &QAbstractSlider::sliderReleased, this, &ScrollBridge::OnReleased);
}

void ScrollBridge::Sync() {
  SyncGuard guard;
  int low = 0;
  int high = 0;
  GetScrollRange(hwnd_, bar_, &low, &high);
  scrollBar_.setRange(low, std::max(low, high));
  // The program's bars have no page size; a thumb of a tenth of the range reads as one.
  scrollBar_.setPageStep(std::max(1, (high - low) / 10));
  if (!scrollBar_.isSliderDown()) scrollBar_.setValue(GetScrollPos(hwnd_, bar_));
}

void ScrollBridge::OnAction(int action) {
  if (IsSyncing()) return;
  const ActionScope scope;
  WORD code = SB_ENDSCROLL;
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
      code = SB_LINEDOWN;
      break;
    case QAbstractSlider::SliderSingleStepSub:
      code = SB_LINEUP;
      break;
    case QAbstractSlider::SliderPageStepAdd:
      code = SB_PAGEDOWN;
      break;
    case QAbstractSlider::SliderPageStepSub:
      code = SB_PAGEUP;
      break;
    case QAbstractSlider::SliderToMinimum:
      code = SB_TOP;
      break;
    case QAbstractSlider::SliderToMaximum:
      code = SB_BOTTOM;
      break;
    case QAbstractSlider::SliderMove:
      // The thumb follows the mouse while it is dragged, whatever the program does.
      user::Scroll(hwnd_, bar_, SB_THUMBTRACK, scrollBar_.sliderPosition());
      return;
    default:
      return;
  }
  // Qt has moved the slider already; the layer decides where it really goes.
  user::Scroll(hwnd_, bar_, code, 0);
  if (IsWindow(hwnd_)) scrollBar_.setSliderPosition(GetScrollPos(hwnd_, bar_));
}

void ScrollBridge::OnReleased() {
  if (IsSyncing()) return;
  const ActionScope scope;
  const int dropped = scrollBar_.sliderPosition();
  user::Scroll(hwnd_, bar_, SB_THUMBPOSITION, dropped);
  if (!IsWindow(hwnd_)) return;
  user::Scroll(hwnd_, bar_, SB_ENDSCROLL, 0);
  if (IsWindow(hwnd_)) Sync();
}

}  // namespace qtbackend
