/*
 * Reads the device clock; a double holds present-day milliseconds exactly.
 */
#include "core/TimeUtils.h"

#include "platform/clock/Clock.h"

double TimeUtils::getMillisecond() { return static_cast<double>(platform::currentClock().utcMilliseconds()); }
