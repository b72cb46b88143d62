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

namespace {

constexpr int64_t kDay = 86400;

int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// The local date of a UTC second, as days since 1970-01-01.
int64_t localDay(const platform::Clock& clock, int64_t utc) {
    return floorDiv(utc + clock.localOffsetSeconds(utc), kDay);
}

// The first second at or after `from` whose local date is `day` or later. Between two clock changes the
// offset holds, so each pass either reaches the date's start under the offset in force or stops at the
// next clock change, found by bisection. Where the change skips midnight, its first second is the answer.
int64_t firstSecondOfDay(const platform::Clock& clock, int64_t from, int64_t day) {
    int64_t at = from;
    for (int pass = 0; pass < 4 && localDay(clock, at) < day; ++pass) {
        const int offset = clock.localOffsetSeconds(at);
        const int64_t start = day * kDay - offset;
        if (clock.localOffsetSeconds(start) == offset) return start;
        int64_t same = at;
        int64_t changed = start;
        while (changed - same > 1) {
            const int64_t mid = same + (changed - same) / 2;
            (clock.localOffsetSeconds(mid) == offset ? same : changed) = mid;
        }
        at = changed;
    }
    return at;
}

}  // namespace

int32_t CommonUtil::GetCurrentDayTime() {
    // The game clock's day, so a device clock that disagrees with the server cannot move the daily reset.
    const platform::Clock& clock = platform::currentClock();
    const int64_t now = GetCurrentTime();
    const int64_t today = localDay(clock, now);
    // Searched from a day before today's nominal midnight, which lies in an earlier date whatever the offsets.
    const int64_t before = today * kDay - clock.localOffsetSeconds(now) - kDay;
    return static_cast<int32_t>(firstSecondOfDay(clock, before, today));
}

int32_t CommonUtil::GetNextDayTime() {
    // From now rather than from the next date's nominal start: after clocks go back over midnight the
    // next date may already have begun once, and a change in the past would fire every second.
    const platform::Clock& clock = platform::currentClock();
    const int64_t now = GetCurrentTime();
    return static_cast<int32_t>(firstSecondOfDay(clock, now, localDay(clock, now) + 1));
}
