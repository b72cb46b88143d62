// Offline time gathered at start-up and the capped replay when the lobby opens.

#include "Fixture.h"
#include "platform/crypto/Md5.h"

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
    const std::vector<std::string>& opened = outlets.windows;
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

// Twelve hours of duels for a late-game player, kept digit for digit: the whole save afterwards, and the
// amounts the offline window shows. A change in the number type or the duel's arithmetic must not move
// it. The first player is the offline benchmark's; the second one's hits decide how many fights it wins;
// the third one's amounts lie far beyond 64 bits.
TEST_F(OfflineTest, TwelveHourReplayOfALateGamePlayerIsUnchanged) {
    struct Case {
        const char* attack;  // armor a hundredth of it, health a hundred times it
        bool fullBag;
        const char* startCoin;
        const char* shownExp;
        const char* shownCoin;
        int32_t kills;
        size_t saveSize;
        const char* saveDigest;
    };
    const Case cases[] = {
        {"1000000000000", true, "0", "1629307216228", "3258614432457", 9720, 51171, "93ae9aaf3f0aeba561f4dda608744a26"},
        {"2000000000", false, "0", "672054655981", "1344109311963", 4009, 30196, "7de952b980d20736c86c9d241993ac8b"},
        {"1000000000000000000000000000000", false, "1000000000000000000000000000000000000000", "1629307216228",
         "3258614432457", 9720, 51025, "66c22dc6553a1591f09bc1a849813bcc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attack);
        const BigInteger attack = BigInteger::parse(c.attack);
        DataManager::Instance().player = PlyPlayer::Create();
        PlyPlayer& p = player();
        p.choose_map_id = 25;
        p.choose_map_level = 60;
        p.pass_max_map_id = 25;
        p.pass_max_map_level = 60;
        p.tower_level = 40;
        p.halo_count = 24;
        p.ore_home_count = 3;
        p.coin = BigInteger::parse(c.startCoin);
        setProperty(p, 1, attack);
        setProperty(p, 2, attack / 100);
        setProperty(p, 3, attack * 100);
        setProperty(p, 5, 3000);
        setProperty(p, 7, 5000);
        setProperty(p, 8, 5000);
        setProperty(p, 11, 1500);
        if (c.fullBag) {
            platform::SeededRandom bagDraws(1);
            platform::ScopedRandom bagScope(bagDraws);
            dropEquip(p, 1001, 500);
        }
        p.offline_time = 20 * 3600;
        platform::SeededRandom seeded(3);
        platform::ScopedRandom scope(seeded);
        getOfflineReward(p);

        const ParamInfo& shown = DataManager::Instance().viewCallBackParam;
        EXPECT_EQ(shown.bigParam1.toString(), c.shownExp);
        EXPECT_EQ(shown.bigParam2.toString(), c.shownCoin);
        EXPECT_EQ(p.history_kill_monster, c.kills);
        const std::string save = p.saveToData().toJson();
        EXPECT_EQ(save.size(), c.saveSize);
        EXPECT_EQ(platform::md5Hex(save), c.saveDigest);
    }
}
