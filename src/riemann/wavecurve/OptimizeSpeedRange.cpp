/*
 * Copies the computed speed bounds into the interval before notifying listeners.
 */
#include "riemann/wavecurve/OptimizeSpeedRange.h"

void OptimizeSpeedRange::make() {
  speedRange_.make();
  interval_.lower() = speedRange_.minSpeed();
  interval_.upper() = speedRange_.maxSpeed();
  notifier_.notify();
}
