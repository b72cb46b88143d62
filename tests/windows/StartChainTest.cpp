/*
 * Boots the game against the server and follows the requests it makes before the start button
 * appears. Each answer lets the next request go out, so the tests check the order in which the
 * server received them, what the game logged and which window is open. One set of tests breaks
 * each step in turn and expects the chain to end there with the button still hidden. The last two
 * tests meet a newer app version, which stops the game before the chain begins.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "StartFixture.h"
#include "platform/device/Device.h"
#include "windows/start/UIStartView.h"
#include "windows/start/UIVersionView.h"

using windowstest::StartFixture;

namespace {

// False for no window, another kind of window, a missing button or an inactive one. It therefore
// does not show that the window is up, and the tests check that separately.
bool startButtonShown(UIBaseView* view) {
    auto* start = dynamic_cast<UIStartView*>(view);
    return start && start->StartGameBtn && start->StartGameBtn->gameObject().activeSelf();
}

// An absent item gives the size of the list, one past the last index.
std::size_t indexOf(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), item) - list.begin());
}

}  // namespace

TEST_F(StartFixture, TheChainAsksSwitchesThenAdvertThenTimeAndThenShowsTheStartButton) {
    // A fixed clock lets the stored server time be compared exactly.
    srv->setFixedTime(1'800'000'000);
    boot();
    ASSERT_TRUE(pump([&] { return window("UIStart") != nullptr; }));
    // The window opens before the chain has finished, so it has to start with the button hidden.
    EXPECT_FALSE(startButtonShown(window("UIStart")));
    ASSERT_TRUE(pump([&] { return startButtonShown(window("UIStart")); })) << ::testing::PrintToString(logs);

    const std::vector<std::string> sent = endpoints();
    EXPECT_LT(indexOf(sent, "gameinfo"), indexOf(sent, "getAdInfo"));
    EXPECT_LT(indexOf(sent, "getAdInfo"), indexOf(sent, "gettime"));
    // Closes a gap in the two checks above: an endpoint never sent has the list's size as its
    // index, so it would pass as the later one of a pair. Here the last one must really be in the
    // list.
    EXPECT_LT(indexOf(sent, "gettime"), sent.size());
    EXPECT_EQ(DataManager::Instance().serverTime, 1'800'000'000);
    EXPECT_EQ(DataManager::Instance().gameInfo.open_ad, 1);
    EXPECT_EQ(ChannelManager::Instance().appID, "vornakel-app");
    // The advert network's key is read, never logged.
    EXPECT_EQ(DataManager::Instance().gameInfo.topon_app_key, "vornakel-key");
    for (const std::string& l : logs) EXPECT_EQ(l.find("vornakel-key"), std::string::npos) << l;
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);

    auto* start = dynamic_cast<UIStartView*>(window("UIStart"));
    ASSERT_TRUE(start->StartGameBtn->press());
    EXPECT_TRUE(pump([&] { return window("UIStart") == nullptr && GameManager::Instance().lobbyScene != nullptr; }));
}

TEST_F(StartFixture, WithAdvertsOffTheChainStillRunsToTheStartButton) {
    // is_gm is set as well, so the check below can tell switches that arrived from defaults.
    ASSERT_TRUE(srv->setSwitches(R"({"game_info": {"open_ad": 0, "is_gm": 1}})"));
    boot();
    ASSERT_TRUE(pump([&] { return startButtonShown(window("UIStart")); })) << ::testing::PrintToString(logs);
    EXPECT_FALSE(logged("ChannelManager InitAD"));
    EXPECT_TRUE(ChannelManager::Instance().appID.empty());
    EXPECT_EQ(DataManager::Instance().gameInfo.is_gm, 1);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

// One endpoint of the chain together with the way it breaks and the traces expected from that.
struct BrokenStep {
    const char* endpoint;
    bool garble;               // answered with a body that is not JSON, else HTTP 500
    const char* loggedPrefix;  // what the window logs for it
    const char* notSent;       // the next step, which must never go out ("" for the last)
};

// gtest finds this by argument type, so it has to stay in the namespace of BrokenStep; failures
// then name the step in words.
void PrintTo(const BrokenStep& step, std::ostream* os) {
    *os << step.endpoint << (step.garble ? " garbled" : " fails");
}

class BrokenChainTest : public StartFixture, public ::testing::WithParamInterface<BrokenStep> {};

TEST_P(BrokenChainTest, StopsTheChainAndKeepsTheStartButtonHidden) {
    const BrokenStep& step = GetParam();
    server::ServerControls controls;
    (step.garble ? controls.garbleNext : controls.failNext) = -1;
    srv->setControls(step.endpoint, controls);
    boot();
    ASSERT_TRUE(pump([&] { return logged(step.loggedPrefix); })) << ::testing::PrintToString(logs);
    // Sixty frames are one second of game time, in which a request or button that should not come
    // would have the chance to.
    frames(60);
    EXPECT_NE(window("UIStart"), nullptr);
    EXPECT_FALSE(startButtonShown(window("UIStart")));
    // The last step has an empty string here, whose first character is the terminator, so there is
    // nothing to check for it.
    if (*step.notSent) {
        EXPECT_EQ(indexOf(endpoints(), step.notSent), endpoints().size());
    }
    // A garbled body must leave at least one message above plain log level, a failed request none.
    EXPECT_EQ(step.garble, !errors.empty()) << ::testing::PrintToString(errors);
}

// A garbled answer still arrives as a successful request, so its message comes from the success
// handler, not the failure one.
INSTANTIATE_TEST_SUITE_P(EachStep, BrokenChainTest,
                         ::testing::Values(BrokenStep{"gameinfo", false, "onGetGameInfoFail ", "getAdInfo"},
                                           BrokenStep{"getAdInfo", false, "onGetAdInfoFail ", "gettime"},
                                           BrokenStep{"gettime", false, "onGetServerTimeFail ", ""},
                                           BrokenStep{"gameinfo", true, "onGetGameInfoSuccess ", "getAdInfo"},
                                           BrokenStep{"getAdInfo", true, "onGetAdInfoSuccess ", "gettime"},
                                           BrokenStep{"gettime", true, "onGetServerTimeSuccess ", ""}),
                         [](const ::testing::TestParamInfo<BrokenStep>& info) {
                             // gtest needs a distinct name for each case, and each endpoint
                             // appears twice, so the ending tells them apart.
                             return std::string(info.param.endpoint) + (info.param.garble ? "_garbled" : "_fails");
                         });

TEST_F(StartFixture, WithTheServerStoppedTheGameStaysOnTheStartWindowAndLogsWhy) {
    // Stopped before the boot, so the very first request of the chain has nobody to answer it.
    srv->stop();
    boot();
    ASSERT_TRUE(pump([&] { return logged("onGetGameInfoFail "); })) << ::testing::PrintToString(logs);
    frames(60);
    EXPECT_NE(window("UIStart"), nullptr);
    EXPECT_FALSE(startButtonShown(window("UIStart")));
    // The prefix stops before Success or Fail, so it rules out either outcome of the advert
    // request.
    EXPECT_FALSE(logged("onGetAdInfo"));
}

TEST_F(StartFixture, ANewerAppVersionOpensTheVersionWindowAndNothingFurther) {
    ASSERT_TRUE(srv->setSwitches(R"({"app_version": "2", "tap_game_url": "https://store.example/update"})"));
    std::vector<std::vector<std::string>> launched;
    platform::setLinkLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    boot();
    ASSERT_TRUE(pump([&] { return window("UIVersion") != nullptr; }));
    frames(60);
    // The version check is the only request, so neither the login nor the chain has started.
    EXPECT_EQ(endpoints(), std::vector<std::string>{"checkgame"});
    EXPECT_EQ(window("UIStart"), nullptr);
    EXPECT_FALSE(logged("StartNormalLogin "));

    auto* version = dynamic_cast<UIVersionView*>(window("UIVersion"));
    ASSERT_NE(version, nullptr);
    ASSERT_TRUE(version->UpdateBtn->press());
    EXPECT_TRUE(pump([&] { return !launched.empty(); }));
    // The command and the link are separate arguments, and one press launches exactly once.
    EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", "https://store.example/update"}}));
    EXPECT_NE(window("UIVersion"), nullptr);  // never closed
    // The launcher is global and captures a local of this test, so it must be reset before the
    // test returns.
    platform::setLinkLauncher({});
}

TEST_F(StartFixture, AnUpdatePageThatIsNotAWebLinkIsNotOpened) {
    // The version is newer here too, so the window opens as usual and only the link differs.
    ASSERT_TRUE(srv->setSwitches(R"({"app_version": "2", "tap_game_url": "file:///etc/passwd"})"));
    int launches = 0;
    platform::setLinkLauncher([&](const std::vector<std::string>&) {
        ++launches;
        return true;
    });
    boot();
    ASSERT_TRUE(pump([&] { return window("UIVersion") != nullptr; }));
    ASSERT_TRUE(dynamic_cast<UIVersionView*>(window("UIVersion"))->UpdateBtn->press());
    // The press itself succeeds; these frames give a launch the time to happen before the count is
    // checked.
    frames(30);
    EXPECT_EQ(launches, 0);
    platform::setLinkLauncher({});
}
