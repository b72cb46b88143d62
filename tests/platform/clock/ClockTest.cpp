/*
 * Checks the clock classes against hand-worked UTC values. FakeClock takes its time in
 * milliseconds and a fixed zone offset in seconds, so its cases do not depend on the machine.
 * SystemClock takes its offset from the process time zone, which a fixture replaces through TZ and
 * puts back afterwards. The last test covers the process-wide current clock, which a ScopedClock
 * swaps for the length of a block.
 */
#include "platform/clock/Clock.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

using platform::FakeClock;
using platform::SystemClock;

// Weekdays count from Sunday as 0. The same instant falls on Saturday (6) at +8 and on Friday (5)
// at -10, and -1 must land one second before 1970 rather than be truncated to it.
TEST(ClockTest, LocalTimeBreakdownAcrossOffsetsAndBeforeTheEpoch) {
    struct Case {
        int64_t utc;
        int offset;
        int year, month, day, hour, minute, second, weekday;
    };
    const Case cases[] = {
        {1798277801, 8 * 3600, 2026, 12, 26, 17, 36, 41, 6},  // 2026-12-26T09:36:41Z, Saturday
        {1798277801, -10 * 3600, 2026, 12, 25, 23, 36, 41, 5},
        {-1, 0, 1969, 12, 31, 23, 59, 59, 3},
        {951782400, 0, 2000, 2, 29, 0, 0, 0, 2},
    };
    for (const Case& c : cases) {
        const platform::LocalTime t = FakeClock(0, c.offset).toLocal(c.utc);
        EXPECT_EQ(t.year, c.year) << c.utc;
        EXPECT_EQ(t.month, c.month) << c.utc;
        EXPECT_EQ(t.day, c.day) << c.utc;
        EXPECT_EQ(t.hour, c.hour) << c.utc;
        EXPECT_EQ(t.minute, c.minute) << c.utc;
        EXPECT_EQ(t.second, c.second) << c.utc;
        EXPECT_EQ(t.weekday, c.weekday) << c.utc;
        EXPECT_EQ(t.offsetSeconds, c.offset);
    }
}

TEST(ClockTest, LocalMidnightFollowsTheZoneNotUtc) {
    FakeClock clock(0, 8 * 3600);
    const int64_t t = 1798315200;  // 2026-12-26T20:00Z = 27th 04:00 at +8
    EXPECT_EQ(clock.localMidnight(t), 1798300800);  // 27th 00:00 at +8 = 26th 16:00Z
    // Midnight maps to itself, while one second earlier still belongs to the day before.
    EXPECT_EQ(clock.localMidnight(1798300800), 1798300800);
    EXPECT_EQ(clock.localMidnight(1798300799), 1798300800 - 86400);
}

TEST(ClockTest, FakeClockMovesOnlyWhenTold) {
    FakeClock clock(1500);
    EXPECT_EQ(clock.utcSeconds(), 1);
    clock.advanceMilliseconds(2600);
    EXPECT_EQ(clock.utcMilliseconds(), 4100);
    clock.setUtcMilliseconds(-1);
    EXPECT_EQ(clock.utcSeconds(), -1);  // rounded down, not toward zero
}

// Summer time from a POSIX rule, so no zone database is needed.
class SystemZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) {
            // Stays empty when TZ was not set, so that TearDown can tell unset from set to an
            // empty string.
            old_ = tz;
        }
        // POSIX offsets count westward, so CET-1 is one hour ahead of UTC.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override {
        old_ ? setenv("TZ", old_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }
    std::optional<std::string> old_;
};

// In March midnight lies 11 hours before noon, in October 13. Going back by noon's own offset
// would miss it by an hour: the March result would be 22:00Z, which is 23:00 on the 28th.
TEST_F(SystemZoneTest, OffsetAndMidnightOnDaysWhenSummerTimeChanges) {
    SystemClock clock;
    EXPECT_EQ(clock.localOffsetSeconds(1767225600), 3600);  // 2026-01-01
    EXPECT_EQ(clock.localOffsetSeconds(1783209600), 7200);  // 2026-07-05
    // 2026-03-29: clocks go forward at 02:00 local; noon local is 10:00Z; the day began at 23:00Z the day before.
    EXPECT_EQ(clock.localMidnight(1774778400), 1774738800);
    // 2026-10-25: clocks go back at 03:00 local; noon local is 11:00Z; the day began at 22:00Z the day before.
    EXPECT_EQ(clock.localMidnight(1792926000), 1792879200);
    EXPECT_EQ(clock.toLocal(1792926000).hour, 12);
}

TEST(ClockTest, SystemClockReadsTheDeviceClock) {
    const int64_t before = static_cast<int64_t>(std::time(nullptr));
    const int64_t now = SystemClock().utcSeconds();
    EXPECT_GE(now, before);
    EXPECT_LE(now, before + 60);
}

TEST(ClockTest, ScopedClockIsCurrentThenTheSystemClockReturns) {
    FakeClock fake(42000);
    {
        platform::ScopedClock scope(fake);
        EXPECT_EQ(platform::currentClock().utcSeconds(), 42);
    }
    // Any real time passes this bound, and the fake's 42 does not.
    EXPECT_GT(platform::currentClock().utcSeconds(), 1700000000);
}

}  // namespace
