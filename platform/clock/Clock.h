#pragma once
// The device clock (UTC) and the device's local time zone. The game reads them through currentClock(), so
// tests can put a FakeClock in place.

#include <cstdint>

namespace platform {

// A moment in the local time zone, broken down.
struct LocalTime {
    int year;     // e.g. 2026
    int month;    // 1..12
    int day;      // 1..31
    int hour;     // 0..23
    int minute;   // 0..59
    int second;   // 0..60
    int weekday;  // 0 Sunday .. 6 Saturday
    int offsetSeconds;  // local minus UTC at that moment
};

class Clock {
public:
    virtual ~Clock() = default;

    virtual int64_t utcMilliseconds() const = 0;
    // Local time minus UTC, in seconds, in force at the given UTC second (summer time included).
    virtual int localOffsetSeconds(int64_t utcSeconds) const = 0;

    int64_t utcSeconds() const;  // whole seconds since 1970-01-01 UTC, rounded down
    LocalTime toLocal(int64_t utcSeconds) const;
    // The UTC second at which the local day holding utcSeconds began.
    int64_t localMidnight(int64_t utcSeconds) const;
};

class SystemClock final : public Clock {
public:
    int64_t utcMilliseconds() const override;
    int localOffsetSeconds(int64_t utcSeconds) const override;
};

// A clock that moves only when told; its zone has one fixed offset.
class FakeClock final : public Clock {
public:
    explicit FakeClock(int64_t utcMilliseconds = 0, int offsetSeconds = 0)
        : now_(utcMilliseconds), offset_(offsetSeconds) {}

    int64_t utcMilliseconds() const override { return now_; }
    int localOffsetSeconds(int64_t) const override { return offset_; }

    void setUtcMilliseconds(int64_t value) { now_ = value; }
    void setUtcSeconds(int64_t value) { now_ = value * 1000; }
    void advanceMilliseconds(int64_t delta) { now_ += delta; }
    void setOffsetSeconds(int value) { offset_ = value; }

private:
    int64_t now_;
    int offset_;
};

Clock& currentClock();
void setCurrentClock(Clock* clock);  // nullptr goes back to the system clock

class ScopedClock {
public:
    explicit ScopedClock(Clock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

}  // namespace platform
