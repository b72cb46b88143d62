// Offline time gathered at start-up and the capped replay when the lobby opens.

#include "Fixture.h"

class OfflineTest : public RulesFixture {};

TEST_F(OfflineTest, GathersAbsencesAndIgnoresClocksThatWentBack) {
    PlyPlayer& p = player();
    const int32_t now = static_cast<int32_t>(kStart);
    struct Case {
        int32_t calc, save;
        int32_t expectedOffline;
    } cases[] = {
        {now - 500, now - 300, 300},  // away 300 s
        {now + 10, now - 300, 0},     // now before the last computation
        {now - 100, now - 300, 0},    // saved before the last computation
        {now - 500, now + 60, 0},     // a save from the future
    };
    for (const Case& c : cases) {
        p.offline_time = 0;
        p.history_offline_time = 0;
        p.offline_calculate_time = c.calc;
        p.last_save_time = c.save;
        reculateOfflineTime(p);
        EXPECT_EQ(p.offline_time, c.expectedOffline);
        EXPECT_EQ(p.history_offline_time, c.expectedOffline);
        EXPECT_EQ(p.offline_calculate_time, c.expectedOffline ? now : c.calc);
    }
    // Two starts without a lobby in between add up.
    p.offline_calculate_time = now - 1000;
    p.last_save_time = now - 1000;
    reculateOfflineTime(p);
    advance(400);
    p.last_save_time = now + 100;
    reculateOfflineTime(p);
    EXPECT_EQ(p.offline_time, 1300);
}

TEST_F(OfflineTest, ReplayIsCappedAtTwelveHours) {
    std::vector<std::string> opened;
    PlayerNotice::openView = [&](const std::string& name) { opened.push_back(name); };
    auto replay = [&](int32_t offline) {
        DataManager::Instance().player = PlyPlayer::Create();
        PlyPlayer& p = player();
        p.offline_time = offline;
        platform::SeededRandom seeded(99);
        platform::ScopedRandom scope(seeded);
        gains.clear();
        getOfflineReward(p);
        return p;
    };
    const PlyPlayer twelve = replay(12 * 3600);
    const ParamInfo shownTwelve = DataManager::Instance().viewCallBackParam;
    const PlyPlayer twenty = replay(20 * 3600);
    const ParamInfo& shown = DataManager::Instance().viewCallBackParam;
    EXPECT_EQ(twenty.offline_time, 0);
    EXPECT_EQ(shown.intParam1, 43200);
    EXPECT_EQ(shown.intParam2, 1);
    EXPECT_EQ(twenty.coin, twelve.coin);
    EXPECT_EQ(twenty.history_kill_monster, twelve.history_kill_monster);
    EXPECT_EQ(shown.bigParam2, shownTwelve.bigParam2);
    EXPECT_GT(shown.bigParam1, BigInteger(0));
    EXPECT_GT(shown.bigParam2, BigInteger(0));
    // 38880 duel seconds: far more kills than a minute's worth, far fewer than one per second.
    EXPECT_GT(twenty.history_kill_monster, 1000);
    EXPECT_LT(twenty.history_kill_monster, 38880 / 3);
    EXPECT_EQ(opened, (std::vector<std::string>{"UIOffline", "UIOffline"}));

    const PlyPlayer none = replay(0);
    EXPECT_EQ(DataManager::Instance().viewCallBackParam.intParam1, 0);
    EXPECT_EQ(none.history_kill_monster, 0);
    EXPECT_EQ(opened.size(), 3u);  // opens even when nothing was earned
}

TEST_F(OfflineTest, ReplayCountsNinetyPercent) {
    PlyPlayer& p = player();
    // A map without a row: every fight is settled at once as an empty win, one kill per three seconds
    // (two idle, one settling) and no draw.
    p.choose_map_id = 99999;
    p.pass_max_map_id = 99999;
    p.offline_time = 20;
    platform::ScriptedRandom none;
    platform::ScopedRandom scope(none);
    getOfflineReward(p);
    // 18 seconds: six whole cycles. 20 would have started a seventh fight.
    EXPECT_EQ(p.history_kill_monster, 6);
    EXPECT_EQ(p.map_battle_state, 0);
    EXPECT_EQ(DataManager::Instance().viewCallBackParam.intParam1, 20);
}
