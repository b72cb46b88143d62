/*
 * Turns UTC readings into local dates and day boundaries, and keeps the one slot that decides
 * which clock the program reads. The calendar work rests on two virtual readings, the milliseconds
 * and the zone offset, so a substituted clock changes the derived values too. The slot only
 * borrows its clock, which must outlive its stay there.
 */
#include "platform/clock/Clock.h"

#include <ctime>

namespace platform {
namespace {

// Plain division truncates toward zero, which would put moments before 1970 in the wrong day: -1 /
// 86400 is 0, but here it gives -1, leaving second 86399 of that day.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void civilFromDays(int64_t days, int& year, int& month, int& day) {
    // Counts from 0000-03-01 instead, so that a leap day comes last in its year. Day 0 becomes
    // 719468: era 4, year 369 of it, day 306, which is 1 January 1970.
    days += 719468;
    const int64_t era = floorDiv(days, 146097);
    const int64_t doe = days - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

Clock*& currentSlot() {
    static Clock* slot = nullptr;
    return slot;
}

}  // namespace

int64_t Clock::utcSeconds() const { return floorDiv(utcMilliseconds(), 1000); }

LocalTime Clock::toLocal(int64_t utcSeconds) const {
    const int offset = localOffsetSeconds(utcSeconds);
    const int64_t local = utcSeconds + offset;
    const int64_t days = floorDiv(local, 86400);
    const int64_t inDay = local - days * 86400;
    LocalTime t{};
    civilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(inDay / 3600);
    t.minute = static_cast<int>(inDay / 60 % 60);
    t.second = static_cast<int>(inDay % 60);
    // The remainder lies in -6..6, so adding 11 keeps the sum positive; day 0 gives 4 and day -1
    // gives 3.
    t.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    t.offsetSeconds = offset;
    return t;
}

int64_t Clock::localMidnight(int64_t utcSeconds) const {
    const int offset = localOffsetSeconds(utcSeconds);
    const int64_t localDayStart = floorDiv(utcSeconds + offset, 86400) * 86400;
    // The offset at midnight may differ from the one now when summer time changed during the day.
    int64_t guess = localDayStart - offset;
    const int offsetThen = localOffsetSeconds(guess);
    if (offsetThen != offset) {
        const int64_t second = localDayStart - offsetThen;
        // Taken only if its own offset agrees; otherwise the first guess stands.
        if (localOffsetSeconds(second) == offsetThen) {
            guess = second;
        }
    }
    return guess;
}

int64_t SystemClock::utcMilliseconds() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

int SystemClock::localOffsetSeconds(int64_t utcSeconds) const {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) {
        return 0;
    }
    return static_cast<int>(local.tm_gmtoff);
}

Clock& currentClock() {
    static SystemClock system;
    Clock* slot = currentSlot();
    return slot != nullptr ? *slot : system;
}

void setCurrentClock(Clock* clock) { currentSlot() = clock; }

// Saves the raw slot, null included, so nested scopes must end in reverse order.
ScopedClock::ScopedClock(Clock& clock) : previous_(currentSlot()) { currentSlot() = &clock; }

ScopedClock::~ScopedClock() { currentSlot() = previous_; }

}  // namespace platform
