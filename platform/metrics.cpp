/*
 * Keeps one process-wide Metrics value that is read by reference and replaced whole.
 */
#include "platform/metrics.h"

namespace {

Metrics g_metrics;

}  // namespace

const Metrics& CurrentMetrics() {
  return g_metrics;
}

void SetMetrics(const Metrics& metrics) {
  g_metrics = metrics;
}

void ResetMetrics() {
  g_metrics = Metrics{};
}
