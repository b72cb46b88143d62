#include <gtest/gtest.h>

#include "core/CommonUtil.h"
#include "core/TimeUtils.h"
#include "platform/clock/Clock.h"
#include "tests/support/TimeZones.h"

namespace {

constexpr int64_t kNewYear2026 = 1767225600;  // 2026-01-01 00:00:00 UTC
constexpr int kChina = 8 * 3600;

class GameClockTest : public ::testing::Test {
protected:
    void SetUp() override { GameClockState::reset(); }
    void TearDown() override { GameClockState::reset(); }

    platform::FakeClock device{kNewYear2026 * 1000 + 999, kChina};
    platform::ScopedClock scoped{device};
};

TEST_F(GameClockTest, DeviceClockSeedsTheBaseOnceThenFrameTimeAdds) {
    EXPECT_EQ(CommonUtil::GetOsTime(), kNewYear2026);  // milliseconds truncated
    GameClockState::systemDeltaTime = 2.9;
    EXPECT_EQ(CommonUtil::GetCurrentTime(), kNewYear2026 + 2);
    EXPECT_EQ(GameClockState::serverTime, kNewYear2026);

    // Once seeded, the device clock no longer moves the game clock.
    device.setUtcSeconds(kNewYear2026 + 5000);
    EXPECT_EQ(CommonUtil::GetServerTime(), kNewYear2026);
    EXPECT_EQ(CommonUtil::GetCurrentTime(), kNewYear2026 + 2);
}

TEST_F(GameClockTest, ServerAnswerReplacesTheBase) {
    GameClockState::systemDeltaTime = 40.0;
    (void)CommonUtil::GetCurrentTime();
    // What the server-time answer does: new base, running seconds back to 0.
    GameClockState::serverTime = 1800000000;
    GameClockState::systemDeltaTime = 0.0;
    EXPECT_EQ(CommonUtil::GetCurrentTime(), 1800000000);
    GameClockState::systemDeltaTime = 3.7;
    EXPECT_EQ(CommonUtil::GetCurrentTime(), 1800000003);
}

TEST_F(GameClockTest, RunningSecondsKeepCountingAfterDaysOfFrames) {
    GameClockState::serverTime = kNewYear2026;
    // Seven days of 60 frames a second; a float accumulator stops moving long before that.
    const double frame = 1.0 / 60.0;
    for (int i = 0; i < 60 * 86400 * 7; ++i) GameClockState::systemDeltaTime += frame;
    EXPECT_NEAR(CommonUtil::GetCurrentTime(), kNewYear2026 + 7 * 86400, 1);
}

TEST_F(GameClockTest, BaseIsTakenAsThirtyTwoBits) {
    GameClockState::serverTime = (int64_t{1} << 31) + 5;
    EXPECT_EQ(CommonUtil::GetCurrentTime(), INT32_MIN + 5);
}

struct DayCase {
    int64_t gameClock;
    int offset;
    int64_t expectedMidnight;
};

TEST_F(GameClockTest, DayStartIsLocalMidnightOfTheGameClock) {
    const std::vector<DayCase> cases = {
        {kNewYear2026 + 3 * 3600, kChina, kNewYear2026 - kChina},                // 11:00 local, same day
        {kNewYear2026 + 16 * 3600, kChina, kNewYear2026 + 86400 - kChina},       // 00:00 local, next day
        {kNewYear2026 + 16 * 3600 - 1, kChina, kNewYear2026 - kChina},           // 23:59:59 local
        {kNewYear2026 + 3 * 3600, -5 * 3600, kNewYear2026 - 86400 + 5 * 3600},   // 22:00 the day before
        {kNewYear2026, 0, kNewYear2026},
    };
    for (const DayCase& c : cases) {
        device.setOffsetSeconds(c.offset);
        GameClockState::serverTime = c.gameClock;
        GameClockState::systemDeltaTime = 0.0;
        EXPECT_EQ(CommonUtil::GetCurrentDayTime(), c.expectedMidnight) << c.gameClock << " " << c.offset;
    }
}

// The daily reset compares this day start with the game clock: with a device date two days behind the
// server it must still be the server's day, else the reset would fire every second.
TEST_F(GameClockTest, DayStartIgnoresADeviceClockThatDisagrees) {
    device.setUtcSeconds(kNewYear2026 - 2 * 86400);
    GameClockState::serverTime = kNewYear2026 + 3600;
    GameClockState::systemDeltaTime = 0.0;
    const int32_t dayStart = CommonUtil::GetCurrentDayTime();
    EXPECT_EQ(dayStart, kNewYear2026 - kChina);
    EXPECT_LE(dayStart, CommonUtil::GetCurrentTime());
    EXPECT_GT(dayStart + 86400, CommonUtil::GetCurrentTime());
}

// Where clocks change the date is not 86400 seconds long, and where they skip midnight it begins later.
TEST_F(GameClockTest, DayStartAndNextDateAreTheirFirstExistingSeconds) {
    platform::SystemClock zoned;
    platform::ScopedClock scope(zoned);
    for (const ZoneDay& d : kZoneDays) {
        SCOPED_TRACE(std::string(d.zone) + " " + d.date + ", " + d.change);
        ASSERT_TRUE(ScopedTimeZone::installed(d.zone)) << "the zone database (tzdata) is not installed";
        ScopedTimeZone zone(d.zone);
        for (int64_t at : {d.start, d.start + 3 * 3600, (d.start + d.next) / 2, d.next - 3600, d.next - 1}) {
            GameClockState::serverTime = at;
            GameClockState::systemDeltaTime = 0.0;
            EXPECT_EQ(CommonUtil::GetCurrentDayTime(), d.start) << at;
            EXPECT_EQ(CommonUtil::GetNextDayTime(), d.next) << at;
        }
    }
}

TEST_F(GameClockTest, MillisecondsOfTheDeviceClock) {
    EXPECT_DOUBLE_EQ(TimeUtils::getMillisecond(), static_cast<double>(kNewYear2026 * 1000 + 999));
}

}  // namespace
