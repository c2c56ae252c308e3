// Text and screen metrics measured from the user-interface font and the primary screen.
#pragma once

#include <QRect>

#include "platform/metrics.h"
#include "platform/types.h"

namespace qtbackend {

Metrics MeasureMetrics();

// Dialog base units of the user-interface font: the average width of the Latin letters and
// the line height. A template's x units are quarters of the first, its y units eighths of the
// second.
struct BaseUnits {
  int cx = 8;
  int cy = 16;
};
BaseUnits FontBaseUnits();

}  // namespace qtbackend
