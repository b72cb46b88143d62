/*
 * These tests run the whole start-up through a GameLaunch component, with the online steps
 * installed as its services. Both wait until the game has started and the transport is idle, then
 * check the requests, the store ids and the token.
 */
#include <string>
#include <vector>

#include "OnlineFixture.h"
#include "core/GameLaunch.h"
#include "online/SimpleHttp.h"

using onlinetest::EngineLog;
using onlinetest::OnlineTest;

namespace {

std::vector<std::string> endpoints(const server::GameServer& srv) {
    std::vector<std::string> out;
    for (const server::ReceivedRequest& r : srv.received()) out.push_back(r.endpoint);
    return out;
}

}  // namespace

TEST_F(OnlineTest, StartUpSendsTheVersionCheckThenLogsTheDeviceInWithTheIssuedToken) {
    onlinetest::OnlineSteps steps;
    GameServices::install(&steps);
    // The started flag outlives a test, and a leftover true would satisfy the wait below too
    // early.
    GameLaunch::ResetStartGame();
    EngineLog log;
    eng->createObject("Launch")->addComponent<GameLaunch>();
    ASSERT_TRUE(pump([&] { return GameLaunch::hasStartedGame() && SimpleHttp::InstanceOrNull() == nullptr; }));
    EXPECT_EQ(endpoints(*srv), (std::vector<std::string>{"checkgame", "login"}));
    EXPECT_EQ(log.count("StartNormalLogin "), 1);
    EXPECT_EQ(DataManager::Instance().gameInfo.tap_game_id, "735102");
    const std::string issued = DataManager::Instance().token;
    EXPECT_EQ(issued.size(), 64u);
    for (const EngineLog::Line& l : log.lines) EXPECT_EQ(l.text.find(issued), std::string::npos) << l.text;
    // The steps object is local to the test, so the global pointer has to be cleared before it
    // goes out of scope.
    GameServices::install(nullptr);
    GameLaunch::ResetStartGame();
}

TEST_F(OnlineTest, AFailedVersionCheckSetsTheBuiltInStoreIdsAndStartUpGoesOn) {
    onlinetest::OnlineSteps steps;
    GameServices::install(&steps);
    GameLaunch::ResetStartGame();
    // Only the next checkgame request fails.
    srv->setControls("checkgame", [] {
        server::ServerControls c;
        c.failNext = 1;
        return c;
    }());
    DataManager::Instance().gameInfo.tap_game_id = "from-before";
    eng->createObject("Launch")->addComponent<GameLaunch>();
    ASSERT_TRUE(pump([&] { return GameLaunch::hasStartedGame() && SimpleHttp::InstanceOrNull() == nullptr; }));
    EXPECT_EQ(DataManager::Instance().gameInfo.tap_game_id, "735102");
    // The fallback comes from the settings, replacing what was there before.
    EXPECT_EQ(DataManager::Instance().gameInfo.tap_game_url, platform::Settings::instance().getString("tap_game_url"));
    GameServices::install(nullptr);
    GameLaunch::ResetStartGame();
}
