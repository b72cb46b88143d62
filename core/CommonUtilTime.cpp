// The game clock: a base in seconds (first seeded by the device clock) plus accumulated frame time.

#include <cmath>

#include "core/CommonUtil.h"
#include "core/TimeUtils.h"
#include "platform/clock/Clock.h"

int64_t CommonUtil::GetOsTime() {
    // Milliseconds to whole seconds, truncating toward zero.
    return platform::currentClock().utcMilliseconds() / 1000;
}

int64_t CommonUtil::GetServerTime() {
    if (GameClockState::serverTime == 0) GameClockState::serverTime = GetOsTime();
    return GameClockState::serverTime;
}

int32_t CommonUtil::GetCurrentTime() {
    // The clock is a 32-bit count: the base is cut to 32 bits and the sum wraps like one.
    const uint32_t base = static_cast<uint32_t>(GetServerTime());
    const double running = std::floor(GameClockState::systemDeltaTime);
    const uint32_t whole = std::isfinite(running) ? static_cast<uint32_t>(static_cast<int64_t>(running)) : 0u;
    return static_cast<int32_t>(base + whole);
}

int32_t CommonUtil::GetCurrentDayTime() {
    // Midnight of the game clock's day, so a device clock that disagrees with the server cannot
    // move the daily reset.
    return static_cast<int32_t>(platform::currentClock().localMidnight(GetCurrentTime()));
}
